#include "measured/jcamp.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <exception>
#include <functional>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "measured/asdf.h"
#include "measured/pages.h"
#include "measured/textscan.h"

namespace Measured::detail {

namespace {

// The line ends in s[from, to): LF, CR LF (one end) and a lone CR. A plain
// loop the compiler turns into vector instructions.
std::size_t lineEndsIn(std::string_view s, std::size_t from, std::size_t to)
{
    if (from >= to)
        return 0;
    const auto *b = reinterpret_cast<const unsigned char *>(s.data());
    std::size_t count = 0;
    const std::size_t last = std::min(to, s.size() - 1);  // b[i + 1] stays inside s
    for (std::size_t i = from; i < last; ++i)
        count += static_cast<std::size_t>((b[i] == '\n') | ((b[i] == '\r') & (b[i + 1] != '\n')));
    for (std::size_t i = std::max(from, last); i < to; ++i)
        count += static_cast<std::size_t>(b[i] == '\n' || b[i] == '\r');
    return count;
}

// The number of the line that begins at an offset of the file, counted when
// asked: only messages need the numbers of the lines after a table, so its
// bytes are not read for them on the way.
class LineNumbers {
public:
    explicit LineNumbers(std::string_view bytes) : bytes_(bytes) {}

    std::size_t at(std::size_t lineStart) const
    {
        if (lineStart < counted_) {
            counted_ = 0;
            number_ = 1;
        }
        number_ += lineEndsIn(bytes_, counted_, lineStart);
        counted_ = lineStart;
        return number_;
    }

private:
    std::string_view bytes_;
    mutable std::size_t counted_ = 0;  // line ends before it are in number_
    mutable std::size_t number_ = 1;
};

// A labelled data record: "##LABEL= value" and the lines up to the next one.
struct Record {
    std::string label;       // upper case, without blanks, '-', '/' and '_' (which labels ignore)
    std::string_view value;  // the rest of the label's line, $$ comment removed, trimmed
    std::string_view body;   // the following lines up to the next label
    std::size_t lineStart = 0;  // offset of the label's line in the file
    const LineNumbers *lines = nullptr;

    std::size_t line() const { return lines->at(lineStart); }
    std::size_t bodyLine() const { return line() + 1; }
};

struct Block {
    std::size_t first = 0;  // index of its ##TITLE record
    std::size_t end = 0;    // one past its ##END record
    bool hasChildren = false;
};

struct Page {
    const Record *table = nullptr;
    const Record *nPoints = nullptr;
    const Record *first = nullptr;
    const Record *last = nullptr;
    const Record *factor = nullptr;
    const Record *units = nullptr;
};

// The list values of a block's header, split into their items.
struct Lists {
    std::vector<std::string> names;    // ##VAR_NAME
    std::vector<std::string> symbols;  // ##SYMBOL
    std::vector<std::string> types;    // ##VAR_TYPE
    std::vector<std::string> dims;     // ##VAR_DIM
    std::vector<std::string> units;    // ##UNITS
    std::vector<std::string> factors;  // ##FACTOR
    std::vector<std::string> firsts;   // ##FIRST
    std::vector<std::string> lasts;    // ##LAST
    std::vector<std::string> nucleus;  // ##.OBSERVE NUCLEUS, else ##.NUCLEUS
};

// The records of one block that the reader looks at (the first of each).
struct View {
    const Record *title = nullptr;
    const Record *dataType = nullptr;
    const Record *xUnits = nullptr;
    const Record *firstX = nullptr;
    const Record *lastX = nullptr;
    const Record *nPoints = nullptr;
    const Record *xFactor = nullptr;
    const Record *yFactor = nullptr;
    const Record *observeFrequency = nullptr;
    const Record *observeNucleus = nullptr;
    const Record *nucleus = nullptr;
    const Record *shiftReference = nullptr;
    const Record *numDim = nullptr;
    std::vector<const Record *> xyData;
    bool peaks = false;
    // ##NTUPLES
    const Record *ntuples = nullptr;
    const Record *varName = nullptr;
    const Record *symbol = nullptr;
    const Record *varType = nullptr;
    const Record *varDim = nullptr;
    const Record *units = nullptr;
    const Record *factor = nullptr;
    const Record *first = nullptr;
    const Record *last = nullptr;
    std::vector<Page> pages;
    Lists lists;
};

// Why a block is not read, most telling first; a refusal names the first of
// these found among all blocks.
enum class Verdict { Spectrum, Fid, MultiDimensional, OtherNucleus, NoPoints, NotNmr, Container };

struct Classified {
    Verdict verdict = Verdict::Container;
    Text::Message reason;
};

std::string normaliseLabel(std::string_view raw)
{
    std::string label;
    label.reserve(raw.size());
    for (const char c : raw) {
        if (c == ' ' || c == '\t' || c == '-' || c == '/' || c == '_')
            continue;
        label += upper(c);
    }
    return label;
}

// Upper case without blanks: how the reader compares values such as units.
std::string squeeze(std::string_view value)
{
    std::string out;
    out.reserve(value.size());
    for (const char c : value) {
        if (!isBlank(c))
            out += upper(c);
    }
    return out;
}

bool contains(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }

// Far more than any spectrum file holds (a Bruker file has about 1300); the
// cap keeps the records' memory bounded for any input.
constexpr std::size_t kMaxRecords = std::size_t{1} << 20;

// Whether the '#' at bytes[hash] begins a labelled data record ("##" after
// nothing but blanks on its line), and where that line starts.
bool recordAt(std::string_view bytes, std::size_t hash, std::size_t &lineStart)
{
    if (hash + 1 >= bytes.size() || bytes[hash + 1] != '#')
        return false;
    std::size_t start = hash;
    while (start > 0 && isBlank(bytes[start - 1]))
        --start;
    if (start > 0 && bytes[start - 1] != '\n' && bytes[start - 1] != '\r')
        return false;
    lineStart = start;
    return true;
}

// The '#' bytes of a text in order: from a list made beforehand, else by a
// search that skips data lines whole.
class Hashes {
public:
    Hashes(std::string_view bytes, const std::vector<std::size_t> *list) : bytes_(bytes), list_(list) {}

    // The first at or after from; false when there is none.
    bool next(std::size_t from, std::size_t &hash)
    {
        if (list_) {
            while (at_ < list_->size() && (*list_)[at_] < from)
                ++at_;
            if (at_ == list_->size() || (*list_)[at_] >= bytes_.size())
                return false;
            hash = (*list_)[at_];
            return true;
        }
        const void *found = std::memchr(bytes_.data() + from, '#', bytes_.size() - from);
        if (!found)
            return false;
        hash = static_cast<std::size_t>(static_cast<const char *>(found) - bytes_.data());
        return true;
    }

private:
    std::string_view bytes_;
    const std::vector<std::size_t> *list_;
    std::size_t at_ = 0;
};

// The records are found by their "##" alone; their line numbers are counted
// when asked.
bool splitRecords(std::string_view bytes, const std::vector<std::size_t> *hashList, const LineNumbers &lines,
                  std::vector<Record> &records, Text::Message &error)
{
    std::size_t bodyStart = 0;
    std::size_t from = 0;
    Hashes hashes(bytes, hashList);
    while (from < bytes.size()) {
        std::size_t hash = 0;
        if (!hashes.next(from, hash))
            break;
        std::size_t start = 0;
        from = hash + 1;
        if (!recordAt(bytes, hash, start))
            continue;
        if (records.size() == kMaxRecords) {
            error = VESMARQ_TR("Measured",
                               "the file holds more than %1 labelled data records, more than a spectrum file has")
                        .arg(kMaxRecords);
            return false;
        }
        if (!records.empty())
            records.back().body = bytes.substr(bodyStart, start - bodyStart);
        std::size_t end = hash + 2;
        while (end < bytes.size() && bytes[end] != '\n' && bytes[end] != '\r')
            ++end;
        const std::string_view rest = bytes.substr(hash + 2, end - hash - 2);
        const std::size_t equals = rest.find('=');
        Record record;
        record.label = normaliseLabel(rest.substr(0, equals));
        if (equals != std::string_view::npos)
            record.value = trim(withoutComment(rest.substr(equals + 1)));
        record.lineStart = start;
        record.lines = &lines;
        records.push_back(std::move(record));
        if (end < bytes.size() && bytes[end] == '\r' && end + 1 < bytes.size() && bytes[end + 1] == '\n')
            ++end;
        bodyStart = from = std::min(end + 1, bytes.size());
    }
    if (!records.empty())
        records.back().body = bytes.substr(std::min(bodyStart, bytes.size()));
    return true;
}

// Blocks from ##TITLE to ##END; a compound (LINK) block holds blocks of its
// own, and JCAMP-DX nests no deeper than that.
bool findBlocks(const std::vector<Record> &records, std::vector<Block> &blocks, Text::Message &error)
{
    if (records.empty() || records.front().label != "TITLE") {
        error = VESMARQ_TR("Measured", "not a JCAMP-DX file: it does not begin with ##TITLE=");
        return false;
    }
    std::vector<std::size_t> open;
    for (std::size_t i = 0; i < records.size(); ++i) {
        const std::string &label = records[i].label;
        if (label == "TITLE") {
            if (open.size() >= 2) {
                error = VESMARQ_TR("Measured", "the file nests blocks more deeply than JCAMP-DX allows (line %1)")
                            .arg(records[i].line());
                return false;
            }
            if (!open.empty())
                blocks[open.back()].hasChildren = true;
            open.push_back(blocks.size());
            blocks.push_back(Block{i, i, false});
        } else if (label == "END") {
            if (open.empty()) {
                error = VESMARQ_TR("Measured", "the file is damaged: the ##END= on line %1 closes no block")
                            .arg(records[i].line());
                return false;
            }
            blocks[open.back()].end = i + 1;
            open.pop_back();
        }
    }
    if (!open.empty()) {
        error = VESMARQ_TR("Measured", "the file is truncated: it ends before ##END=");
        return false;
    }
    return true;
}

void keep(const Record *&slot, const Record &record)
{
    if (!slot)
        slot = &record;
}

void noteHeader(View &view, const Record &r)
{
    const std::string &l = r.label;
    if (l == "TITLE")
        keep(view.title, r);
    else if (l == "DATATYPE")
        keep(view.dataType, r);
    else if (l == "XUNITS")
        keep(view.xUnits, r);
    else if (l == "FIRSTX")
        keep(view.firstX, r);
    else if (l == "LASTX")
        keep(view.lastX, r);
    else if (l == "NPOINTS")
        keep(view.nPoints, r);
    else if (l == "XFACTOR")
        keep(view.xFactor, r);
    else if (l == "YFACTOR")
        keep(view.yFactor, r);
    else if (l == ".OBSERVEFREQUENCY")
        keep(view.observeFrequency, r);
    else if (l == ".OBSERVENUCLEUS")
        keep(view.observeNucleus, r);
    else if (l == ".NUCLEUS")
        keep(view.nucleus, r);
    else if (l == ".SHIFTREFERENCE")
        keep(view.shiftReference, r);
    else if (l == "NUMDIM")
        keep(view.numDim, r);
    else if (l == "XYDATA")
        view.xyData.push_back(&r);
    else if (l == "XYPOINTS" || l == "PEAKTABLE" || l == "PEAKASSIGNMENTS")
        view.peaks = true;
}

bool noteTuples(View &view, const Record &r)
{
    const std::string &l = r.label;
    if (l == "VARNAME")
        keep(view.varName, r);
    else if (l == "SYMBOL")
        keep(view.symbol, r);
    else if (l == "VARTYPE")
        keep(view.varType, r);
    else if (l == "VARDIM")
        keep(view.varDim, r);
    else if (l == "UNITS")
        keep(view.units, r);
    else if (l == "FACTOR")
        keep(view.factor, r);
    else if (l == "FIRST")
        keep(view.first, r);
    else if (l == "LAST")
        keep(view.last, r);
    else
        return false;
    return true;
}

bool notePage(Page &page, const Record &r)
{
    const std::string &l = r.label;
    if (l == "DATATABLE")
        keep(page.table, r);
    else if (l == "NPOINTS")
        keep(page.nPoints, r);
    else if (l == "FIRST")
        keep(page.first, r);
    else if (l == "LAST")
        keep(page.last, r);
    else if (l == "FACTOR")
        keep(page.factor, r);
    else if (l == "UNITS")
        keep(page.units, r);
    else
        return false;
    return true;
}

View viewOf(const std::vector<Record> &records, const Block &block)
{
    enum class Section { Header, Tuples, Page };
    View view;
    Section section = Section::Header;
    for (std::size_t i = block.first; i < block.end; ++i) {
        const Record &r = records[i];
        if (r.label == "NTUPLES" && section == Section::Header) {
            keep(view.ntuples, r);
            section = Section::Tuples;
            continue;
        }
        if (r.label == "ENDNTUPLES") {
            section = Section::Header;
            continue;
        }
        if (r.label == "PAGE" && section != Section::Header) {
            view.pages.emplace_back();
            section = Section::Page;
            continue;
        }
        if (section == Section::Page && notePage(view.pages.back(), r))
            continue;
        if (section == Section::Tuples && noteTuples(view, r))
            continue;
        noteHeader(view, r);
    }
    return view;
}

// Far more items than a list of a spectrum file holds (one per variable); the
// cap keeps a list's memory bounded for any input.
constexpr std::size_t kMaxListItems = std::size_t{1} << 16;

Text::Message tooManyItems(std::string_view name)
{
    return VESMARQ_TR("Measured", "%1 lists more than %2 items, more than a spectrum file has")
        .arg(std::string(name))
        .arg(kMaxListItems);
}

// text split at commas and trimmed, at most kMaxListItems pieces; the pieces
// view text.
bool splitAtCommas(std::string_view text, std::string_view name, std::vector<std::string_view> &items,
                   Text::Message &error)
{
    items.clear();
    std::size_t start = 0;
    while (true) {
        if (items.size() == kMaxListItems) {
            error = tooManyItems(name);
            return false;
        }
        const std::size_t comma = text.find(',', start);
        items.push_back(trim(text.substr(start, comma - start)));
        if (comma == std::string_view::npos)
            return true;
        start = comma + 1;
    }
}

// A list value (##SYMBOL= X, R, I) with its continuation lines, split at
// commas and trimmed; no record gives no items. name is the label as the
// file's reader knows it, for the refusal of an overlong list.
bool listOf(const Record *record, std::string_view name, std::vector<std::string> &items, Text::Message &error)
{
    items.clear();
    if (!record)
        return true;
    std::string text(record->value);
    LineCursor lines(record->body);
    Line line;
    while (lines.next(line)) {
        const std::string_view more = trim(withoutComment(line.text));
        if (!more.empty()) {
            text += ' ';
            text += more;
        }
    }
    std::vector<std::string_view> pieces;
    if (!splitAtCommas(text, name, pieces, error))
        return false;
    items.assign(pieces.begin(), pieces.end());
    return true;
}

// Every list of a block's header, each read once.
bool readLists(View &view, Text::Message &error)
{
    Lists &l = view.lists;
    const Record *nucleus = view.observeNucleus ? view.observeNucleus : view.nucleus;
    return listOf(view.varName, "##VAR_NAME", l.names, error) && listOf(view.symbol, "##SYMBOL", l.symbols, error) &&
           listOf(view.varType, "##VAR_TYPE", l.types, error) && listOf(view.varDim, "##VAR_DIM", l.dims, error) &&
           listOf(view.units, "##UNITS", l.units, error) && listOf(view.factor, "##FACTOR", l.factors, error) &&
           listOf(view.first, "##FIRST", l.firsts, error) && listOf(view.last, "##LAST", l.lasts, error) &&
           listOf(nucleus, view.observeNucleus ? "##.OBSERVE NUCLEUS" : "##.NUCLEUS", l.nucleus, error);
}

bool isProton(std::string_view nucleus)
{
    std::string n;
    for (const char c : nucleus) {
        if (c != '^' && !isBlank(c))
            n += upper(c);
    }
    return n == "1H" || n == "H1" || n == "H" || n == "PROTON";
}

int dimensionsOf(const View &view)
{
    if (view.numDim) {
        const std::optional<double> n = parseNumber(view.numDim->value);
        if (n && *n >= 2 && *n <= 9)
            return static_cast<int>(*n);
    }
    const std::string type = view.dataType ? squeeze(view.dataType->value) : std::string();
    if (contains(type, "DNMR") || (view.ntuples && contains(squeeze(view.ntuples->value), "DNMR"))) {
        if (!type.empty() && type[0] >= '2' && type[0] <= '9')
            return type[0] - '0';
        return 2;
    }
    int independent = 0;
    for (const std::string &kind : view.lists.types) {
        if (squeeze(kind) == "INDEPENDENT")
            ++independent;
    }
    return independent >= 2 ? independent : 1;
}

bool isFid(const View &view)
{
    if (view.dataType && contains(squeeze(view.dataType->value), "FID"))
        return true;
    if (view.ntuples && contains(squeeze(view.ntuples->value), "FID"))
        return true;
    if (view.xUnits) {
        const std::string units = squeeze(view.xUnits->value);
        if (units == "SECONDS" || units == "SECOND" || units == "SEC" || units == "S")
            return true;
    }
    for (const std::string &name : view.lists.names) {
        const std::string n = squeeze(name);
        if (contains(n, "FID") || n == "TIME")
            return true;
    }
    return false;
}

Classified classify(const View &view, bool hasChildren)
{
    const std::string type = view.dataType ? squeeze(view.dataType->value) : std::string();
    if (hasChildren || type == "LINK")
        return {Verdict::Container, {}};
    if (isFid(view))
        return {Verdict::Fid, VESMARQ_TR("Measured", "not a spectrum: this is a free induction decay (FID)")};
    if (!view.dataType)
        return {Verdict::NotNmr, VESMARQ_TR("Measured", "not an NMR spectrum: the file gives no ##DATA TYPE")};
    if (!contains(type, "NMR"))
        return {
            Verdict::NotNmr,
            VESMARQ_TR("Measured", "not an NMR spectrum: ##DATA TYPE is %1").arg(std::string(view.dataType->value))};
    if (const int dimensions = dimensionsOf(view); dimensions > 1)
        return {Verdict::MultiDimensional,
                VESMARQ_TR("Measured", "not a one-dimensional spectrum: this is a %1D spectrum").arg(dimensions)};
    if (const std::vector<std::string> &names = view.lists.nucleus; !names.empty()) {
        if (!names.front().empty() && !isProton(names.front())) {
            std::string shown;
            for (const char c : names.front()) {
                if (c != '^')
                    shown += c;
            }
            return {Verdict::OtherNucleus, VESMARQ_TR("Measured", "not a ¹H spectrum: the nucleus is %1").arg(shown)};
        }
    }
    if (contains(type, "PEAK") || contains(type, "ASSIGNMENT") || (view.xyData.empty() && !view.ntuples && view.peaks))
        return {Verdict::NoPoints, VESMARQ_TR("Measured", "not a spectrum: the file holds only a peak table")};
    if (view.xyData.empty() && !view.ntuples)
        return {Verdict::NoPoints,
                VESMARQ_TR("Measured", "the file holds no spectrum data (no ##XYDATA or ##NTUPLES)")};
    return {Verdict::Spectrum, {}};
}

// What the data table needs besides its lines.
struct Axis {
    std::string_view units;  // of X, as the file gives them
    double first = 0;        // X of the first and last points, in those units
    double last = 0;
    std::size_t count = 0;
    std::string countLabel;  // where the count comes from, for messages
    double xFactor = 1;
    double yFactor = 1;
    const Record *data = nullptr;
    std::size_t fileBytes = 0;  // the size of the whole file
    std::size_t allowed = 0;    // the most points a file of that size may hold
};

Axis axisFor(std::size_t fileBytes)
{
    Axis axis;
    axis.fileBytes = fileBytes;
    axis.allowed = fileBytes > kPointsAnyFile / kMaxPointsPerByte ? fileBytes * kMaxPointsPerByte : kPointsAnyFile;
    return axis;
}

bool numberOf(const Record *record, std::string_view label, double &out, Text::Message &error)
{
    if (!record) {
        error = VESMARQ_TR("Measured", "the file gives no %1").arg(std::string(label));
        return false;
    }
    const std::optional<double> value = parseNumber(record->value);
    if (!value) {
        error = VESMARQ_TR("Measured", "%1 is not a number").arg(std::string(label));
        return false;
    }
    out = *value;
    return true;
}

bool countOf(std::string_view text, std::string_view label, std::size_t &out, Text::Message &error)
{
    const std::optional<double> value = parseNumber(text);
    if (!value || *value < 0 || std::floor(*value) != *value) {
        error = VESMARQ_TR("Measured", "%1 is not a count of points").arg(std::string(label));
        return false;
    }
    if (*value > static_cast<double>(kMaxPoints)) {
        error = VESMARQ_TR("Measured", "the file gives %1 points in %2, more than the %3 that can be read")
                    .arg(std::string(text))
                    .arg(std::string(label))
                    .arg(kMaxPoints);
        return false;
    }
    if (*value < 2) {
        error = VESMARQ_TR("Measured", "the file gives fewer than two points in %1").arg(std::string(label));
        return false;
    }
    out = static_cast<std::size_t>(*value);
    return true;
}

// ##.SHIFT REFERENCE= kind, compound, point (1-based), ppm.
bool shiftReferenceOf(const Record &record, std::size_t count, std::size_t &point, double &ppm, Text::Message &error)
{
    std::string_view text = record.value;
    if (text.size() >= 2 && text.front() == '(' && text.back() == ')')
        text = text.substr(1, text.size() - 2);
    std::vector<std::string_view> fields;
    if (!splitAtCommas(text, "##.SHIFT REFERENCE", fields, error))
        return false;
    const std::optional<double> index = fields.size() >= 4 ? parseNumber(fields[fields.size() - 2]) : std::nullopt;
    const std::optional<double> shift = fields.size() >= 4 ? parseNumber(fields.back()) : std::nullopt;
    if (!index || !shift || std::floor(*index) != *index) {
        error =
            VESMARQ_TR("Measured",
                       "##.SHIFT REFERENCE cannot be read: it should give the kind, the compound, a point and its ppm");
        return false;
    }
    if (*index < 1 || *index > static_cast<double>(count)) {
        error = VESMARQ_TR("Measured", "##.SHIFT REFERENCE names point %1, outside the spectrum's %2 points")
                    .arg(std::string(fields[fields.size() - 2]))
                    .arg(count);
        return false;
    }
    point = static_cast<std::size_t>(*index) - 1;
    ppm = *shift;
    return true;
}

// How the points' X values become shifts.
struct Placement {
    bool hz = false;          // X in Hz, else in ppm
    bool referenced = false;  // Hz from the spectrum's edge, placed by ##.SHIFT REFERENCE
    double first = 0;         // X of the first point
    double step = 0;          // from one point to the next
    double observe = 0;       // MHz
    double referencePpm = 0;  // the shift of the reference point
    double referencePoint = 0;
};

// Tables of more points than this have their shifts made while their
// ordinates are decoded on a second thread.
constexpr std::size_t kShiftsApart = std::size_t{1} << 20;

// The shift of each point, in ppm; false when one is not finite.
bool shiftsOf(const Placement &p, std::size_t count, std::vector<double> &ppm)
{
    ppm.reserve(count);
    prepareForWriting(ppm.data(), count * sizeof(double));
    // In blocks, which the compiler turns into vector instructions: the
    // index of point base + k is the double base plus the double k, exactly.
    const auto fill = [count, &ppm](auto shiftOf) {
        constexpr std::size_t kBlock = 256;
        double block[kBlock];
        for (std::size_t base = 0; base < count; base += kBlock) {
            const std::size_t n = std::min(kBlock, count - base);
            const auto first = static_cast<double>(base);
            bool finite = true;
            for (std::size_t k = 0; k < n; ++k) {
                block[k] = shiftOf(first + static_cast<double>(static_cast<std::int32_t>(k)));
                finite &= std::isfinite(block[k]);
            }
            if (!finite)
                return false;
            ppm.insert(ppm.end(), block, block + n);
        }
        return true;
    };
    if (!p.hz)
        return fill([&p](double i) { return p.first + p.step * i; });
    // Bruker counts Hz from the spectrum's edge, not from 0 ppm: the
    // reference point places the axis.
    if (p.referenced)
        return fill([&p](double i) { return p.referencePpm + p.step * (i - p.referencePoint) / p.observe; });
    return fill([&p](double i) { return (p.first + p.step * i) / p.observe; });
}

ReadResult assemble(const View &view, const Axis &axis)
{
    Text::Message error;
    const std::string units = squeeze(axis.units);
    const bool hz = units == "HZ";
    if (!hz && units != "PPM")
        return refusal(VESMARQ_TR("Measured", "the X axis is in %1, not in Hz or ppm").arg(std::string(axis.units)));
    double observe = 0;
    if (view.observeFrequency) {
        const std::optional<double> mhz = parseNumber(view.observeFrequency->value);
        if (!mhz || !(*mhz > 0))
            return refusal(VESMARQ_TR("Measured", "##.OBSERVE FREQUENCY is not a frequency in MHz"));
        observe = *mhz;
    } else if (hz) {
        return refusal(
            VESMARQ_TR("Measured", "the file gives X in Hz but no ##.OBSERVE FREQUENCY to turn it into ppm"));
    }
    if (!(axis.xFactor != 0))
        return refusal(VESMARQ_TR("Measured", "the X factor is zero"));
    if (axis.first == axis.last)
        return refusal(VESMARQ_TR("Measured", "the X axis has no width: the first and last points have the same X"));
    const double step = (axis.last - axis.first) / static_cast<double>(axis.count - 1);
    if (!std::isfinite(step))
        return refusal(VESMARQ_TR("Measured", "the X axis is too wide to represent"));
    std::size_t referencePoint = 0;
    double referencePpm = 0;
    const bool referenced = hz && view.shiftReference;
    if (referenced && !shiftReferenceOf(*view.shiftReference, axis.count, referencePoint, referencePpm, error))
        return refusal(error);

    const Placement placement{
        hz, referenced, axis.first, step, observe, referencePpm, static_cast<double>(referencePoint)};
    // A large table's shifts are made while its ordinates are decoded on a
    // second thread, when all its points are to be stored anyway (so the
    // memory is what the result takes); the refusals stay in their order.
    std::vector<double> ppm;
    bool shiftsMade = false;
    bool shiftsFinite = true;
    std::exception_ptr shiftsFailed;
    std::function<void()> makeShifts;
    if (axis.count > kShiftsApart && axis.count <= axis.allowed) {
        makeShifts = [&placement, &axis, &ppm, &shiftsMade, &shiftsFinite, &shiftsFailed] {
            shiftsMade = true;
            try {
                shiftsFinite = shiftsOf(placement, axis.count, ppm);
            } catch (...) {
                shiftsFailed = std::current_exception();
            }
        };
    }

    // No more than the file's size allows is stored; the rest is counted.
    Ordinates ordinates = decodeTable(axis.data->body, axis.data->bodyLine(), std::min(axis.count, axis.allowed),
                                      XAxis{axis.first, step, axis.xFactor}, axis.yFactor, Decoding::Fast, makeShifts);
    if (!ordinates.error.empty())
        return refusal(std::move(ordinates.message));
    if (ordinates.count != axis.count)
        return refusal(VESMARQ_TR("Measured", "the file gives %1 points in %2 but holds %3")
                          .arg(axis.count)
                          .arg(axis.countLabel)
                          .arg(std::to_string(ordinates.count)));
    if (axis.count > axis.allowed)
        return refusal(
            VESMARQ_TR("Measured", "the file's data expand to %1 points, more than the %2 a file of %3 bytes may hold")
                .arg(axis.count)
                .arg(axis.allowed)
                .arg(axis.fileBytes));
    if (ordinates.tooLarge)
        return refusal(VESMARQ_TR("Measured", "the spectrum holds an intensity too large to represent"));

    Spectrum spectrum;
    spectrum.observeMHz = observe;
    spectrum.title = view.title ? std::string(view.title->value) : std::string();
    spectrum.intensity = std::move(ordinates.values);
    if (!shiftsMade)
        shiftsFinite = shiftsOf(placement, axis.count, ppm);
    else if (shiftsFailed)
        std::rethrow_exception(shiftsFailed);
    if (!shiftsFinite)
        return refusal(VESMARQ_TR("Measured", "the X axis is too wide to represent"));
    spectrum.ppm = std::move(ppm);
    return ReadResult{std::move(spectrum), {}};
}

ReadResult readXyData(const View &view, Axis axis)
{
    const Record *data = nullptr;
    const Record *otherForm = nullptr;
    for (const Record *r : view.xyData) {
        const std::string form = squeeze(r->value);
        if (form == "(X++(Y..Y))" || form == "(X++(R..R))") {
            data = r;
            break;
        }
        if (form != "(X++(I..I))" && !otherForm)
            otherForm = r;
    }
    if (!data) {
        if (otherForm)
            return refusal(
                VESMARQ_TR("Measured", "the data form %1 of ##XYDATA is not read").arg(std::string(otherForm->value)));
        return refusal(VESMARQ_TR("Measured", "the file holds only the imaginary part of the spectrum"));
    }
    Text::Message error;
    if (!view.xUnits)
        return refusal(VESMARQ_TR("Measured", "the file gives no ##XUNITS"));
    axis.units = view.xUnits->value;
    if (!view.nPoints)
        return refusal(VESMARQ_TR("Measured", "the file gives no ##NPOINTS"));
    axis.countLabel = "##NPOINTS";
    if (!countOf(view.nPoints->value, axis.countLabel, axis.count, error) ||
        !numberOf(view.firstX, "##FIRSTX", axis.first, error) || !numberOf(view.lastX, "##LASTX", axis.last, error))
        return refusal(error);
    if (view.xFactor && !numberOf(view.xFactor, "##XFACTOR", axis.xFactor, error))
        return refusal(error);
    if (view.yFactor && !numberOf(view.yFactor, "##YFACTOR", axis.yFactor, error))
        return refusal(error);
    axis.data = data;
    return assemble(view, axis);
}

// The form "(X++(R..R)), XYDATA" of a page's ##DATA TABLE: the symbols of X
// and of the ordinates.
bool tableForm(std::string_view value, std::string &x, std::string &y)
{
    const std::string form = squeeze(value);
    const std::size_t open = form.find("++(");
    const std::size_t dots = form.find("..", open == std::string::npos ? 0 : open);
    const std::size_t close = form.find("))", dots == std::string::npos ? 0 : dots);
    if (form.empty() || form[0] != '(' || open == std::string::npos || dots == std::string::npos ||
        close == std::string::npos)
        return false;
    x = form.substr(1, open - 1);
    y = form.substr(open + 3, dots - open - 3);
    const std::string y2 = form.substr(dots + 2, close - dots - 2);
    const std::string rest = form.substr(close + 2);
    return !x.empty() && !y.empty() && y == y2 && (rest.empty() || rest == ",XYDATA");
}

// The page chosen for the spectrum and the places of its variables in the
// ##SYMBOL list.
struct Chosen {
    const Page *page = nullptr;
    std::size_t x = 0;
    std::size_t y = 0;
};

// The real part: the page whose ordinates are named .../REAL, else the first
// page that is not an imaginary part. Each symbol is looked up in an index
// made once, so many pages over a long list cost no more than their number.
ReadResult choosePage(const View &view, Chosen &chosen)
{
    const std::vector<std::string> &symbols = view.lists.symbols;
    std::unordered_map<std::string, std::size_t> index;
    index.reserve(symbols.size());
    for (std::size_t i = 0; i < symbols.size(); ++i)
        index.try_emplace(squeeze(symbols[i]), i);  // the first of equal symbols counts
    Chosen plain;
    const Record *otherForm = nullptr;
    for (const Page &page : view.pages) {
        std::string x;
        std::string y;
        if (!page.table)
            continue;
        if (!tableForm(page.table->value, x, y)) {
            if (!otherForm)
                otherForm = page.table;
            continue;
        }
        const auto xi = index.find(x);
        const auto yi = index.find(y);
        if (xi == index.end() || yi == index.end())
            return refusal(
                VESMARQ_TR("Measured", "the data table on line %1 names a variable that ##SYMBOL does not list")
                    .arg(page.table->line()));
        const std::vector<std::string> &names = view.lists.names;
        const std::string name = yi->second < names.size() ? squeeze(names[yi->second]) : std::string();
        if (contains(name, "IMAG"))
            continue;
        if (contains(name, "REAL")) {
            chosen = Chosen{&page, xi->second, yi->second};
            return {};
        }
        if (!plain.page)
            plain = Chosen{&page, xi->second, yi->second};
    }
    chosen = plain;
    if (chosen.page)
        return {};
    if (otherForm)
        return refusal(VESMARQ_TR("Measured", "the data table form %1 is not read").arg(std::string(otherForm->value)));
    return refusal(VESMARQ_TR("Measured", "the file's ##NTUPLES holds no page with the spectrum's real part"));
}

// Item index of a list, when the list has it and it is not empty.
std::optional<std::string> itemOf(const std::vector<std::string> &items, std::size_t index)
{
    if (index < items.size() && !items[index].empty())
        return items[index];
    return std::nullopt;
}

// The lists that apply to the chosen page: its own where it gives them, read
// once, else those of the ##NTUPLES header.
struct PageLists {
    Lists own;
    const std::vector<std::string> *units = nullptr;
    const std::vector<std::string> *firsts = nullptr;
    const std::vector<std::string> *lasts = nullptr;
    const std::vector<std::string> *factors = nullptr;
};

bool pageListsOf(const Page &page, const Lists &header, PageLists &lists, Text::Message &error)
{
    const auto pick = [&error](const Record *record, std::string_view name, std::vector<std::string> &own,
                               const std::vector<std::string> &fallback, const std::vector<std::string> *&chosen) {
        chosen = record ? &own : &fallback;
        return !record || listOf(record, name, own, error);
    };
    Lists &own = lists.own;
    return pick(page.units, "##UNITS", own.units, header.units, lists.units) &&
           pick(page.first, "##FIRST", own.firsts, header.firsts, lists.firsts) &&
           pick(page.last, "##LAST", own.lasts, header.lasts, lists.lasts) &&
           pick(page.factor, "##FACTOR", own.factors, header.factors, lists.factors);
}

// The X axis of the chosen page: units, first and last X, the factors.
ReadResult axisOf(const View &view, const Chosen &chosen, const PageLists &lists, Axis &axis)
{
    const std::string &xSymbol = view.lists.symbols[chosen.x];
    if (!itemOf(*lists.units, chosen.x))
        return refusal(VESMARQ_TR("Measured", "the file gives no ##UNITS for %1").arg(xSymbol));
    axis.units = (*lists.units)[chosen.x];  // the lists outlive the axis
    const std::optional<std::string> first = itemOf(*lists.firsts, chosen.x);
    const std::optional<std::string> last = itemOf(*lists.lasts, chosen.x);
    if (!first || !last)
        return refusal(VESMARQ_TR("Measured", "the file gives no ##FIRST and ##LAST for %1").arg(xSymbol));
    const std::optional<double> firstX = parseNumber(*first);
    const std::optional<double> lastX = parseNumber(*last);
    if (!firstX || !lastX)
        return refusal(VESMARQ_TR("Measured", "##FIRST or ##LAST of %1 is not a number").arg(xSymbol));
    axis.first = *firstX;
    axis.last = *lastX;
    for (const auto &[index, target] : {std::pair{chosen.x, &axis.xFactor}, std::pair{chosen.y, &axis.yFactor}}) {
        if (const std::optional<std::string> factor = itemOf(*lists.factors, index)) {
            const std::optional<double> value = parseNumber(*factor);
            if (!value)
                return refusal(VESMARQ_TR("Measured", "##FACTOR of %1 is not a number").arg(view.lists.symbols[index]));
            *target = *value;
        }
    }
    return {};
}

ReadResult readNtuples(const View &view, Axis axis)
{
    if (view.lists.symbols.empty())
        return refusal(VESMARQ_TR("Measured", "the file's ##NTUPLES gives no ##SYMBOL"));
    Chosen chosen;
    if (ReadResult refused = choosePage(view, chosen); !refused.error.empty())
        return refused;
    PageLists lists;
    Text::Message error;
    if (!pageListsOf(*chosen.page, view.lists, lists, error))
        return refusal(error);
    if (ReadResult refused = axisOf(view, chosen, lists, axis); !refused.error.empty())
        return refused;
    if (chosen.page->nPoints) {
        axis.countLabel = "##NPOINTS";
        if (!countOf(chosen.page->nPoints->value, axis.countLabel, axis.count, error))
            return refusal(error);
    } else {
        const std::optional<std::string> dim = itemOf(view.lists.dims, chosen.y);
        if (!dim)
            return refusal(
                VESMARQ_TR("Measured", "the file gives no ##VAR_DIM for %1").arg(view.lists.symbols[chosen.y]));
        axis.countLabel = "##VAR_DIM";
        if (!countOf(*dim, axis.countLabel, axis.count, error))
            return refusal(error);
    }
    axis.data = chosen.page->table;
    return assemble(view, axis);
}

}  // namespace

ReadResult readJcamp(std::string_view bytes, const std::vector<std::size_t> *hashes)
{
    const LineNumbers lines(bytes);
    std::vector<Record> records;
    std::vector<Block> blocks;
    Text::Message error;
    if (!splitRecords(bytes, hashes, lines, records, error) || !findBlocks(records, blocks, error))
        return refusal(error);
    Classified best;
    for (const Block &block : blocks) {
        if (block.hasChildren)
            continue;
        View view = viewOf(records, block);
        if (!readLists(view, error))
            return refusal(error);
        Classified verdict = classify(view, block.hasChildren);
        if (verdict.verdict == Verdict::Spectrum)
            return view.ntuples ? readNtuples(view, axisFor(bytes.size())) : readXyData(view, axisFor(bytes.size()));
        if (verdict.verdict < best.verdict)
            best = std::move(verdict);
    }
    if (best.verdict == Verdict::Container)
        return refusal(VESMARQ_TR("Measured", "the file holds no spectrum"));
    return refusal(best.reason);
}

}  // namespace Measured::detail
