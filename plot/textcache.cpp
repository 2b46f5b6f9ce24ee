#include "plot/textcache.h"

#include <atomic>
#include <cmath>
#include <mutex>
#include <unordered_map>

#include <QFontInfo>
#include <QHash>
#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QTransform>

namespace Plot {
namespace {

// Qt's raster engine caches glyphs below this size in device pixels (its
// QT_MAX_CACHED_GLYPH_SIZE, which the environment may change).
int qtGlyphCacheLimit()
{
    static const int limit = [] {
        const int chosen = qEnvironmentVariableIntValue("QT_MAX_CACHED_GLYPH_SIZE");
        return chosen > 0 ? chosen : 64;
    }();
    return limit;
}
constexpr std::size_t kMaxEntries = 512;

struct Key {
    QString text;
    QFont font;
    QRgb colour = 0;
    int ratio = 1;  // device pixels per logical unit
    double x = 0;   // the baseline start, logical units
    double y = 0;
    bool operator==(const Key &) const = default;
};

struct KeyHash {
    std::size_t operator()(const Key &key) const
    {
        return qHashMulti(0, key.text, key.colour, key.ratio, key.x, key.y);
    }
};

// A rasterised text: the pen colour times the coverage of each pixel
// (premultiplied), cropped to its ink, with the device position
// of its picture's top-left corner relative to the whole logical unit of the
// baseline start.
//
// The key holds the exact position: Qt's outlines of curved glyphs are not
// rasterised quite the same when shifted by whole pixels, so a picture is
// only reused where it was made (every repaint of a plot of the same size).
struct Entry {
    QImage picture;
    int left = 0;  // device pixels
    int top = 0;
    bool empty = false;  // a text without ink (spaces)
};

// The pictures made so far, shared by every thread that draws: a memo of
// rasterised text (each entry depends on its key alone), like Qt's own glyph
// cache; it holds nothing of any document.
struct Cache {
    std::mutex mutex;
    std::atomic<bool> enabled{true};
    std::unordered_map<Key, Entry, KeyHash> entries;
};

Cache &cache()
{
    static Cache shared;
    return shared;
}

Entry rasterise(const Key &key, const QFont &font, const QColor &colour)
{
    // The outline's extent, widened for the antialiased edges and for
    // hinting, which may move the drawn outline a little.
    const int margin = 2 + QFontInfo(font).pixelSize() / 16;
    const double wholeX = std::floor(key.x);
    const double wholeY = std::floor(key.y);
    QPainterPath outline;
    outline.addText(QPointF(key.x - wholeX, key.y - wholeY), font, key.text);
    const QRectF ink = outline.boundingRect();
    Entry entry;
    entry.left = static_cast<int>(std::floor(ink.left())) - margin;
    entry.top = static_cast<int>(std::floor(ink.top())) - margin;
    const int width = static_cast<int>(std::ceil(ink.right())) + margin - entry.left;
    const int height = static_cast<int>(std::ceil(ink.bottom())) + margin - entry.top;
    QImage picture(std::max(1, width) * key.ratio, std::max(1, height) * key.ratio,
                   QImage::Format_ARGB32_Premultiplied);
    picture.setDevicePixelRatio(key.ratio);
    picture.fill(Qt::transparent);
    {
        QPainter painter(&picture);
        painter.setFont(font);
        painter.setPen(colour);
        // The text at the very position it has on the surface, the picture
        // shifted by whole units: Qt rasterises the same outline then.
        painter.translate(-(wholeX + entry.left), -(wholeY + entry.top));
        painter.drawText(QPointF(key.x, key.y), key.text);
    }
    // Cropped to the pixels with ink (in whole logical units), since every
    // pixel costs a blend on each paint.
    int x0 = picture.width(), y0 = picture.height(), x1 = -1, y1 = -1;
    for (int y = 0; y < picture.height(); ++y) {
        const auto *row = reinterpret_cast<const QRgb *>(picture.constScanLine(y));
        for (int x = 0; x < picture.width(); ++x)
            if (qAlpha(row[x]) != 0) {
                x0 = std::min(x0, x);
                x1 = std::max(x1, x);
                y0 = std::min(y0, y);
                y1 = std::max(y1, y);
            }
    }
    entry.left *= key.ratio;
    entry.top *= key.ratio;
    if (x1 < 0) {
        entry.picture = QImage();  // nothing to draw
        entry.empty = true;
        return entry;
    }
    x0 -= x0 % key.ratio;
    y0 -= y0 % key.ratio;
    x1 += key.ratio - 1 - x1 % key.ratio;
    y1 += key.ratio - 1 - y1 % key.ratio;
    entry.picture = picture.copy(x0, y0, x1 - x0 + 1, y1 - y0 + 1);
    entry.picture.setDevicePixelRatio(key.ratio);
    entry.left += x0;
    entry.top += y0;
    return entry;
}

bool isWhole(double value) { return std::isfinite(value) && value == std::floor(value) && std::fabs(value) < 1e7; }

}  // namespace

void drawLargeText(QPainter &painter, const QPointF &position, const QString &text)
{
    const QPaintEngine *engine = painter.paintEngine();
    const QPaintDevice *device = painter.device();
    const double ratio = device ? device->devicePixelRatio() : 0.0;
    const QTransform transform = painter.deviceTransform();
    const QColor colour = painter.pen().color();
    const QFont font = painter.font();
    const int pixels = font.pixelSize() > 0 ? font.pixelSize() : QFontInfo(font).pixelSize();
    // Whole device pixels per unit and a whole-pixel translation, so that the
    // picture lands on the pixel grid exactly as the text would.
    const bool cacheable = cache().enabled && engine && engine->type() == QPaintEngine::Raster && ratio >= 1 &&
                           ratio <= 8 && isWhole(ratio) && painter.worldTransform().type() <= QTransform::TxTranslate &&
                           transform.m11() == ratio && transform.m22() == ratio && isWhole(transform.dx()) &&
                           isWhole(transform.dy()) && colour.alpha() == 255 && painter.opacity() == 1 &&
                           painter.compositionMode() == QPainter::CompositionMode_SourceOver &&
                           pixels * ratio >= qtGlyphCacheLimit();
    if (!cacheable || !(std::fabs(position.x()) < 1e6) || !(std::fabs(position.y()) < 1e6)) {
        painter.drawText(position, text);
        return;
    }
    const Key key{text, font, colour.rgba(), static_cast<int>(ratio), position.x(), position.y()};

    Entry entry;
    {
        const std::lock_guard lock(cache().mutex);
        if (const auto found = cache().entries.find(key); found != cache().entries.end())
            entry = found->second;
    }
    if (entry.picture.isNull() && !entry.empty) {
        entry = rasterise(key, font, colour);
        const std::lock_guard lock(cache().mutex);
        if (cache().entries.size() >= kMaxEntries)
            cache().entries.clear();
        cache().entries.emplace(key, entry);
    }

    if (entry.empty)
        return;
    const double ratioInverse = 1.0 / ratio;
    painter.drawImage(QPointF(std::floor(position.x()) + entry.left * ratioInverse,
                              std::floor(position.y()) + entry.top * ratioInverse),
                      entry.picture);
}

void setTextCacheEnabled(bool enabled)
{
    const std::lock_guard lock(cache().mutex);
    cache().enabled = enabled;
    cache().entries.clear();
}

}  // namespace Plot
