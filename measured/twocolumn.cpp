/*
 * Turns text of ppm and intensity pairs into a Spectrum, one line at a time through LineCursor,
 * with pairOf splitting each line into two numbers. Blank lines and those beginning with '#' are
 * skipped. Only the first other line may fail to be a pair, as a header; once it or any pair has
 * been seen, a failing line refuses the whole text with its line number. At least two and at most
 * maxPoints pairs are accepted.
 */
#include "measured/twocolumn.h"

#include <optional>
#include <string>
#include <utility>

#include "measured/textscan.h"

namespace Measured::detail {

namespace {

bool isSeparator(char c) { return c == ',' || c == ';'; }

std::string_view field(std::string_view text, std::size_t &pos)
{
    const std::size_t start = pos;
    while (pos < text.size() && !isBlank(text[pos]) && !isSeparator(text[pos]))
        ++pos;
    return text.substr(start, pos - start);
}

void skipBlanks(std::string_view text, std::size_t &pos)
{
    while (pos < text.size() && isBlank(text[pos]))
        ++pos;
}

// "ppm intensity", "ppm,intensity" or "ppm; intensity": two numbers and one
// separator, nothing else.
bool pairOf(std::string_view text, double &ppm, double &intensity)
{
    std::size_t pos = 0;
    // A field ends at a blank or separator, so "1.5,2" gives "1.5" here and "2" after the comma;
    // an empty field makes parseNumber fail.
    const std::optional<double> first = parseNumber(field(text, pos));
    skipBlanks(text, pos);
    if (pos < text.size() && isSeparator(text[pos])) {
        ++pos;
        skipBlanks(text, pos);
    }
    const std::optional<double> second = parseNumber(field(text, pos));
    skipBlanks(text, pos);
    // Anything left after the second number, such as a third column, makes the line fail.
    if (!first || !second || pos != text.size())
        return false;
    ppm = *first;
    intensity = *second;
    return true;
}

}  // namespace

ReadResult readTwoColumns(std::string_view bytes, std::size_t maxPoints)
{
    Spectrum spectrum;
    bool headerAllowed = true;
    LineCursor lines(bytes);
    Line line;
    while (lines.next(line)) {
        const std::string_view text = trim(line.text);
        if (text.empty() || text.front() == '#')
            continue;
        double ppm = 0;
        double intensity = 0;
        if (!pairOf(text, ppm, intensity)) {
            if (headerAllowed) {
                headerAllowed = false;
                continue;
            }
            return refusal(
                VESMARQ_TR("Measured", "the line %1 is not a pair of numbers (ppm, intensity)").arg(line.number));
        }
        headerAllowed = false;
        // Checked before the push, so the refusal comes with the pair after the maxPoints-th one
        // and the vectors never pass maxPoints.
        if (spectrum.ppm.size() == maxPoints)
            return refusal(
                VESMARQ_TR("Measured", "the text holds more than the %1 points that can be read").arg(maxPoints));
        spectrum.ppm.push_back(ppm);
        spectrum.intensity.push_back(intensity);
    }
    if (spectrum.ppm.empty())
        return refusal(
            VESMARQ_TR("Measured", "not a spectrum: the text holds no lines of two numbers (ppm, intensity)"));
    if (spectrum.ppm.size() == 1)
        return refusal(VESMARQ_TR("Measured", "the text holds only one point"));
    return ReadResult{std::move(spectrum), {}};
}

}  // namespace Measured::detail
