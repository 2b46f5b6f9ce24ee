#pragma once

// Small text helpers shared by the readers: lines with their numbers (LF,
// CRLF or lone CR line ends), trimming, and strict number parsing that does
// not depend on the locale.

#include <charconv>
#include <cstddef>
#include <optional>
#include <string_view>
#include <system_error>

namespace Measured::detail {

struct Line {
    std::string_view text;  // without its line end
    std::size_t number;     // 1-based
    std::size_t offset;     // of the line's first byte in the scanned text
    std::size_t next;       // offset of the following line
};

class LineCursor {
public:
    explicit LineCursor(std::string_view bytes, std::size_t firstNumber = 1) : bytes_(bytes), number_(firstNumber) {}

    bool next(Line &line)
    {
        const std::size_t size = bytes_.size();
        if (pos_ >= size)
            return false;
        std::size_t end = pos_;
        while (end < size && bytes_[end] != '\n' && bytes_[end] != '\r')
            ++end;
        line.text = bytes_.substr(pos_, end - pos_);
        line.number = number_++;
        line.offset = pos_;
        if (end < size) {
            if (bytes_[end] == '\r' && end + 1 < size && bytes_[end + 1] == '\n')
                ++end;
            ++end;
        }
        line.next = end;
        pos_ = end;
        return true;
    }

private:
    std::string_view bytes_;
    std::size_t pos_ = 0;
    std::size_t number_;
};

inline bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\f' || c == '\v'; }

inline std::string_view trim(std::string_view s)
{
    std::size_t begin = 0;
    std::size_t end = s.size();
    while (begin < end && isBlank(s[begin]))
        ++begin;
    while (end > begin && isBlank(s[end - 1]))
        --end;
    return s.substr(begin, end - begin);
}

// The text before a JCAMP-DX "$$" comment.
inline std::string_view withoutComment(std::string_view s)
{
    const std::size_t at = s.find("$$");
    return at == std::string_view::npos ? s : s.substr(0, at);
}

inline char upper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

// The whole of s (blanks around it allowed) as a finite decimal number with an
// optional sign and exponent; nothing otherwise ("inf", "nan" and hexadecimal
// are not numbers here).
inline std::optional<double> parseNumber(std::string_view s)
{
    s = trim(s);
    if (!s.empty() && s.front() == '+')
        s.remove_prefix(1);
    if (s.empty() || !((s.front() >= '0' && s.front() <= '9') || s.front() == '.' || s.front() == '-'))
        return std::nullopt;
    if (s.front() == '-' && (s.size() < 2 || !((s[1] >= '0' && s[1] <= '9') || s[1] == '.')))
        return std::nullopt;
    double value = 0;
    const auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), value, std::chars_format::general);
    if (ec != std::errc() || ptr != s.data() + s.size())
        return std::nullopt;
    return value;
}

}  // namespace Measured::detail
