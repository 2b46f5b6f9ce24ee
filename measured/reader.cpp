#include "measured/spectrum.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <new>
#include <string>
#include <system_error>
#include <utility>

#include "measured/jcamp.h"
#include "measured/textscan.h"
#include "measured/twocolumn.h"

namespace Measured {

namespace {

ReadResult refuse(std::string reason) { return ReadResult{std::nullopt, std::move(reason)}; }

// Text may hold tabs, line ends and form feeds; any other control byte
// means binary data.
bool isBinary(std::string_view bytes)
{
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        if ((byte < 0x20 && byte != '\t' && byte != '\n' && byte != '\r' && byte != '\f' && byte != '\v') ||
            byte == 0x7F)
            return true;
    }
    return false;
}

bool isEmpty(std::string_view bytes)
{
    for (const char c : bytes) {
        if (!detail::isBlank(c) && c != '\n' && c != '\r')
            return false;
    }
    return true;
}

bool looksLikeJcamp(std::string_view bytes)
{
    detail::LineCursor lines(bytes);
    detail::Line line;
    while (lines.next(line)) {
        const std::string_view text = detail::trim(line.text);
        if (text.empty() || text.substr(0, 2) == "$$")
            continue;
        return text.substr(0, 2) == "##";
    }
    return false;
}

ReadResult outOfMemory()
{
    ReadResult result{std::nullopt, "there is not enough memory to read the file"};
    result.outOfMemory = true;
    return result;
}

ReadResult readText(std::string_view bytes)
{
    if (bytes.substr(0, 3) == "\xEF\xBB\xBF")
        bytes.remove_prefix(3);
    // Old DOS files end with an end-of-file mark.
    while (!bytes.empty() && bytes.back() == 0x1A)
        bytes.remove_suffix(1);
    if (isEmpty(bytes))
        return refuse("the file is empty");
    if (isBinary(bytes))
        return refuse("the file is binary, not text");
    return looksLikeJcamp(bytes) ? detail::readJcamp(bytes) : detail::readTwoColumns(bytes);
}

ReadResult readFile(const std::string &path)
{
    namespace fs = std::filesystem;
    std::error_code error;
    const fs::file_status status = fs::status(path, error);
    if (error || !fs::exists(status))
        return refuse("the file does not exist");
    if (!fs::is_regular_file(status))
        return refuse("not a file that can be read: it is a folder or a device");
    const std::uintmax_t size = fs::file_size(path, error);
    if (error)
        return refuse("the file cannot be read");
    if (size > kMaxFileBytes)
        return refuse("the file is larger than 512 MB");
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return refuse("the file cannot be opened");
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(size));
    // Read in pieces, so a file that grows while it is read stays bounded.
    std::string piece(std::size_t{1} << 16, '\0');
    while (in) {
        in.read(piece.data(), static_cast<std::streamsize>(piece.size()));
        bytes.append(piece.data(), static_cast<std::size_t>(in.gcount()));
        if (bytes.size() > kMaxFileBytes)
            return refuse("the file is larger than 512 MB");
    }
    if (in.bad())
        return refuse("the file cannot be read");
    return readText(bytes);
}

}  // namespace

ReadResult readSpectrum(std::string_view bytes)
{
    try {
        return readText(bytes);
    } catch (const std::bad_alloc &) {
        return outOfMemory();
    }
}

ReadResult readSpectrumFile(const std::string &path)
{
    try {
        return readFile(path);
    } catch (const std::bad_alloc &) {
        return outOfMemory();
    }
}

}  // namespace Measured
