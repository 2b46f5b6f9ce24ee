#include "measured/spectrum.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <new>
#include <string>
#include <system_error>
#include <utility>

#include "measured/jcamp.h"
#include "measured/pages.h"
#include "measured/textscan.h"
#include "measured/twocolumn.h"

namespace Measured {

namespace {

// Text may hold tabs, line ends and form feeds (bytes 9 to 13); any other
// control byte means binary data. Blocks without branches inside, which the
// compiler turns into vector instructions.
bool isBinary(std::string_view bytes)
{
    const auto *b = reinterpret_cast<const unsigned char *>(bytes.data());
    const std::size_t n = bytes.size();
    constexpr std::size_t kBlock = 4096;
    for (std::size_t start = 0; start < n; start += kBlock) {
        const std::size_t end = std::min(n, start + kBlock);
        unsigned bad = 0;
        for (std::size_t i = start; i < end; ++i)
            bad |= static_cast<unsigned>(b[i] < 9) | static_cast<unsigned>(static_cast<unsigned char>(b[i] - 14) < 18) |
                   static_cast<unsigned>(b[i] == 0x7F);
        if (bad)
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
    ReadResult result = refusal(VESMARQ_TR("Measured", "there is not enough memory to read the file"));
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
        return refusal(VESMARQ_TR("Measured", "the file is empty"));
    if (isBinary(bytes))
        return refusal(VESMARQ_TR("Measured", "the file is binary, not text"));
    return looksLikeJcamp(bytes) ? detail::readJcamp(bytes) : detail::readTwoColumns(bytes);
}

// The file's bytes straight into one buffer of the size it had (no zeroes
// written first, no copy through pieces). A file that grew meanwhile is read
// on, up to one byte past kMaxFileBytes.
bool readAll(std::FILE *file, std::size_t size, std::unique_ptr<char[]> &buffer, std::size_t &length)
{
    std::setvbuf(file, nullptr, _IONBF, 0);
    std::size_t capacity = size + 1;  // the extra byte tells a file that grew
    buffer.reset(new char[capacity]);
    detail::prepareForWriting(buffer.get(), capacity);
    length = 0;
    while (true) {
        length += std::fread(buffer.get() + length, 1, capacity - length, file);
        if (length < capacity || capacity > kMaxFileBytes)
            break;
        const std::size_t larger = std::min(capacity * 2, kMaxFileBytes + 1);
        std::unique_ptr<char[]> grown(new char[larger]);
        std::memcpy(grown.get(), buffer.get(), length);
        buffer = std::move(grown);
        capacity = larger;
    }
    return !std::ferror(file);
}

ReadResult readFile(const std::string &path)
{
    namespace fs = std::filesystem;
    std::error_code error;
    const fs::file_status status = fs::status(path, error);
    if (error || !fs::exists(status))
        return refusal(VESMARQ_TR("Measured", "the file does not exist"));
    if (!fs::is_regular_file(status))
        return refusal(VESMARQ_TR("Measured", "not a file that can be read: it is a folder or a device"));
    const std::uintmax_t size = fs::file_size(path, error);
    if (error)
        return refusal(VESMARQ_TR("Measured", "the file cannot be read"));
    if (size > kMaxFileBytes)
        return refusal(VESMARQ_TR("Measured", "the file is larger than 512 MB"));
    std::unique_ptr<std::FILE, int (*)(std::FILE *)> file(std::fopen(path.c_str(), "rb"), &std::fclose);
    if (!file)
        return refusal(VESMARQ_TR("Measured", "the file cannot be opened"));
    std::unique_ptr<char[]> buffer;
    std::size_t length = 0;
    if (!readAll(file.get(), static_cast<std::size_t>(size), buffer, length))
        return refusal(VESMARQ_TR("Measured", "the file cannot be read"));
    if (length > kMaxFileBytes)
        return refusal(VESMARQ_TR("Measured", "the file is larger than 512 MB"));
    const std::string_view bytes(buffer.get(), length);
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
