#include "measured/spectrum.h"

#include <algorithm>
#include <cstdint>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <new>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "measured/jcamp.h"
#include "measured/pages.h"
#include "measured/textscan.h"
#include "measured/twocolumn.h"

namespace Measured {

namespace {

// Text may hold tabs, line ends and form feeds (bytes 9 to 13); any other
// control byte means binary data. Blocks without branches inside, which the
// compiler turns into vector instructions. With allowSub, the DOS
// end-of-file mark (0x1A) is let through, for the caller to judge.
bool hasControlBytes(const unsigned char *b, std::size_t n, bool allowSub)
{
    constexpr std::size_t kBlock = 4096;
    const unsigned sub = allowSub ? 0x1Au : 0x100u;
    for (std::size_t start = 0; start < n; start += kBlock) {
        const std::size_t end = std::min(n, start + kBlock);
        unsigned bad = 0;
        for (std::size_t i = start; i < end; ++i)
            bad |= static_cast<unsigned>(b[i] < 9) |
                   (static_cast<unsigned>(static_cast<unsigned char>(b[i] - 14) < 18) & static_cast<unsigned>(b[i] != sub)) |
                   static_cast<unsigned>(b[i] == 0x7F);
        if (bad)
            return true;
    }
    return false;
}

bool isBinary(std::string_view bytes)
{
    return hasControlBytes(reinterpret_cast<const unsigned char *>(bytes.data()), bytes.size(), false);
}

// More '#' bytes than the records of any spectrum file begin with: past
// these the list is dropped (its memory stays bounded) and the records are
// searched for.
constexpr std::size_t kMaxHashes = std::size_t{1} << 21;

// The checks of a file made piece by piece as it is read, while each piece
// is still in the cache: control bytes other than 0x1A, where the first 0x1A
// is (only a run of them at the end is allowed), and where the '#' bytes
// are, which begin the JCAMP-DX records.
struct ControlBytes {
    bool other = false;
    std::size_t firstSub = SIZE_MAX;
    std::vector<std::size_t> hashes;
    bool hashesKept = true;

    void check(const char *data, std::size_t offset, std::size_t n)
    {
        other = other || hasControlBytes(reinterpret_cast<const unsigned char *>(data), n, true);
        if (firstSub == SIZE_MAX) {
            if (const void *sub = std::memchr(data, 0x1A, n))
                firstSub = offset + static_cast<std::size_t>(static_cast<const char *>(sub) - data);
        }
        for (std::size_t from = 0; hashesKept && from < n;) {
            const void *hash = std::memchr(data + from, '#', n - from);
            if (!hash)
                break;
            const auto at = static_cast<std::size_t>(static_cast<const char *>(hash) - data);
            if (hashes.size() == kMaxHashes) {
                hashesKept = false;
                std::vector<std::size_t>().swap(hashes);
                break;
            }
            hashes.push_back(offset + at);
            from = at + 1;
        }
    }
    // Whether the text (the file's bytes from `begin`, without the BOM, up
    // to `end`, without the 0x1A at its end) is binary.
    bool binary(std::size_t end) const { return other || firstSub < end; }
};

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

// The file's text; checked tells whether it is binary when that is known
// already (from the bytes as read).
ReadResult readText(std::string_view bytes, const ControlBytes *checked = nullptr)
{
    const char *const start = bytes.data();
    if (bytes.substr(0, 3) == "\xEF\xBB\xBF")
        bytes.remove_prefix(3);
    // Old DOS files end with an end-of-file mark.
    while (!bytes.empty() && bytes.back() == 0x1A)
        bytes.remove_suffix(1);
    if (isEmpty(bytes))
        return refusal(VESMARQ_TR("Measured", "the file is empty"));
    if (checked ? checked->binary(static_cast<std::size_t>(bytes.data() + bytes.size() - start)) : isBinary(bytes))
        return refusal(VESMARQ_TR("Measured", "the file is binary, not text"));
    if (!looksLikeJcamp(bytes))
        return detail::readTwoColumns(bytes);
    if (!checked || !checked->hashesKept)
        return detail::readJcamp(bytes);
    // The offsets were taken in the whole file, with its byte order mark.
    const auto mark = static_cast<std::size_t>(bytes.data() - start);
    if (mark == 0)
        return detail::readJcamp(bytes, &checked->hashes);
    std::vector<std::size_t> hashes;
    hashes.reserve(checked->hashes.size());
    for (const std::size_t at : checked->hashes)
        hashes.push_back(at - mark);
    return detail::readJcamp(bytes, &hashes);
}

// The file's bytes straight into one buffer of the size it had (no zeroes
// written first, no copy), in pieces that are checked for control bytes as
// they come in. A file that grew meanwhile is read on, up to one byte past
// kMaxFileBytes.
bool readAll(std::FILE *file, std::size_t size, std::unique_ptr<char[]> &buffer, std::size_t &length,
             ControlBytes &control)
{
    constexpr std::size_t kPiece = std::size_t{256} << 10;
    std::setvbuf(file, nullptr, _IONBF, 0);
    std::size_t capacity = size + 1;  // the extra byte tells a file that grew
    buffer.reset(new char[capacity]);
    detail::prepareForWriting(buffer.get(), capacity);
    length = 0;
    while (true) {
        while (length < capacity) {
            const std::size_t read = std::fread(buffer.get() + length, 1, std::min(kPiece, capacity - length), file);
            control.check(buffer.get() + length, length, read);
            length += read;
            if (read == 0)
                break;
        }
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
    ControlBytes control;
    if (!readAll(file.get(), static_cast<std::size_t>(size), buffer, length, control))
        return refusal(VESMARQ_TR("Measured", "the file cannot be read"));
    if (length > kMaxFileBytes)
        return refusal(VESMARQ_TR("Measured", "the file is larger than 512 MB"));
    const std::string_view bytes(buffer.get(), length);
    return readText(bytes, &control);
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
