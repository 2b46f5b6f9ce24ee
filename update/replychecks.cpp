#include "update/replychecks.h"

#include <QChar>
#include <QList>
#include <QString>
#include <QStringDecoder>

#include <cstdint>
#include <vector>

namespace Update {

namespace {

bool isDigit(uint c) { return c >= '0' && c <= '9'; }

// Reads the version form over the decoded characters; see versionFromReply.
class VersionGrammar {
public:
    explicit VersionGrammar(const QList<uint> &text) : text_(text) {}

    bool matches()
    {
        if (digits() == 0)
            return false;
        int parts = 1;
        while (take('.')) {
            if (digits() == 0)
                return false;
            ++parts;
        }
        if (parts < 2 || !take(' ') || !word() || !take(' '))
            return false;
        const qsizetype dayStart = pos_;
        const qsizetype dayDigits = digits();
        if (dayDigits < 1 || dayDigits > 2)
            return false;
        int day = 0;
        for (qsizetype i = dayStart; i < pos_; ++i)
            day = day * 10 + int(text_[i] - '0');
        if (day < 1 || day > 31 || !take(',') || !take(' ') || digits() != 4)
            return false;
        return pos_ == text_.size();
    }

private:
    bool take(uint c)
    {
        if (pos_ < text_.size() && text_[pos_] == c) {
            ++pos_;
            return true;
        }
        return false;
    }
    qsizetype digits()
    {
        const qsizetype start = pos_;
        while (pos_ < text_.size() && isDigit(text_[pos_]))
            ++pos_;
        return pos_ - start;
    }
    // A letter, then letters and combining marks.
    bool word()
    {
        if (pos_ >= text_.size() || !QChar::isLetter(text_[pos_]))
            return false;
        ++pos_;
        while (pos_ < text_.size() && (QChar::isLetter(text_[pos_]) || QChar::isMark(text_[pos_])))
            ++pos_;
        return true;
    }

    const QList<uint> &text_;
    qsizetype pos_ = 0;
};

// The dot-separated parts of the number at the start of text, as digit runs.
std::vector<std::string_view> numberParts(std::string_view text)
{
    std::vector<std::string_view> parts;
    std::size_t i = 0;
    for (;;) {
        const std::size_t start = i;
        while (i < text.size() && isDigit(uint(static_cast<unsigned char>(text[i]))))
            ++i;
        if (i == start)
            break;
        parts.push_back(text.substr(start, i - start));
        if (i + 1 < text.size() && text[i] == '.' && isDigit(uint(static_cast<unsigned char>(text[i + 1]))))
            ++i;
        else
            break;
    }
    return parts;
}

// Compares two runs of decimal digits as whole numbers, without a limit on
// their length.
int compareDigits(std::string_view a, std::string_view b)
{
    auto significant = [](std::string_view d) {
        const std::size_t first = d.find_first_not_of('0');
        return first == std::string_view::npos ? std::string_view() : d.substr(first);
    };
    a = significant(a);
    b = significant(b);
    if (a.size() != b.size())
        return a.size() < b.size() ? -1 : 1;
    const int c = a.compare(b);
    return c < 0 ? -1 : c > 0 ? 1 : 0;
}

// Little-endian fields of the zip format.
std::uint64_t le(const unsigned char *p, int bytes)
{
    std::uint64_t v = 0;
    for (int i = bytes - 1; i >= 0; --i)
        v = v << 8 | p[i];
    return v;
}

constexpr std::uint32_t kEndSignature = 0x06054b50;        // end of central directory
constexpr std::uint32_t kZip64EndSignature = 0x06064b50;   // zip64 end of central directory
constexpr std::uint32_t kLocatorSignature = 0x07064b50;    // zip64 end of central directory locator
constexpr std::uint32_t kDirectorySignature = 0x02014b50;  // central directory file header
constexpr std::size_t kEndSize = 22;
constexpr std::size_t kLocatorSize = 20;
constexpr std::size_t kZip64EndSize = 56;
constexpr std::size_t kDirectoryHeaderSize = 46;

// Whether the end record at end (its comment already checked) describes a
// central directory inside the file.
bool directoryInside(const unsigned char *data, std::size_t end)
{
    const unsigned char *record = data + end;
    std::uint64_t disk = le(record + 4, 2);
    std::uint64_t directoryDisk = le(record + 6, 2);
    std::uint64_t entries = le(record + 10, 2);
    std::uint64_t directorySize = le(record + 12, 4);
    std::uint64_t directoryOffset = le(record + 16, 4);
    std::uint64_t limit = end;  // the directory ends before this offset

    const bool locator = end >= kLocatorSize && le(data + end - kLocatorSize, 4) == kLocatorSignature;
    if (locator) {
        const std::size_t at = end - kLocatorSize;
        const std::uint64_t zip64 = le(data + at + 8, 8);
        if (le(data + at + 4, 4) != 0 || le(data + at + 16, 4) > 1)
            return false;  // a split archive (some writers count its disks as 0)
        if (zip64 > at || at - zip64 < kZip64EndSize || le(data + zip64, 4) != kZip64EndSignature)
            return false;
        const unsigned char *record64 = data + zip64;
        disk = le(record64 + 16, 4);
        directoryDisk = le(record64 + 20, 4);
        entries = le(record64 + 32, 8);
        directorySize = le(record64 + 40, 8);
        directoryOffset = le(record64 + 48, 8);
        limit = zip64;
    } else if (entries == 0xFFFF || directorySize == 0xFFFFFFFF || directoryOffset == 0xFFFFFFFF) {
        return false;  // zip64 values without the zip64 record
    }
    if (disk != 0 || directoryDisk != 0 || entries == 0)
        return false;
    if (directoryOffset > limit || directorySize > limit - directoryOffset)
        return false;
    return directorySize >= kDirectoryHeaderSize && le(data + directoryOffset, 4) == kDirectorySignature;
}

}  // namespace

std::optional<std::string> versionFromReply(QByteArrayView reply)
{
    QByteArrayView bytes = reply;
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes = bytes.sliced(3);
    bytes = bytes.trimmed();
    if (bytes.isEmpty() || bytes.size() > 4 * kVersionTextLimit)
        return std::nullopt;
    // A second byte-order mark is a character like any other, and not allowed.
    QStringDecoder decoder(QStringDecoder::Utf8,
                           QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    const QString text = decoder(bytes);
    if (decoder.hasError())
        return std::nullopt;
    const QList<uint> chars = text.toUcs4();
    if (chars.size() > kVersionTextLimit || !VersionGrammar(chars).matches())
        return std::nullopt;
    return std::string(bytes.data(), std::size_t(bytes.size()));
}

int compareVersions(std::string_view a, std::string_view b)
{
    const std::vector<std::string_view> pa = numberParts(a);
    const std::vector<std::string_view> pb = numberParts(b);
    for (std::size_t i = 0; i < pa.size() || i < pb.size(); ++i) {
        const int c =
            compareDigits(i < pa.size() ? pa[i] : std::string_view(), i < pb.size() ? pb[i] : std::string_view());
        if (c != 0)
            return c;
    }
    return 0;
}

bool isCompleteZip(const unsigned char *data, std::size_t size)
{
    if (size < kEndSize)
        return false;
    // The record's comment (at most 65535 bytes) must reach exactly to the end,
    // so the record lies within the last kEndSize + 65535 bytes; the last one
    // that fits is the archive's.
    const std::size_t lowest = size > kEndSize + 0xFFFF ? size - kEndSize - 0xFFFF : 0;
    for (std::size_t at = size - kEndSize + 1; at-- > lowest;) {
        if (le(data + at, 4) == kEndSignature && at + kEndSize + le(data + at + 20, 2) == size)
            return directoryInside(data, at);
    }
    return false;
}

}  // namespace Update
