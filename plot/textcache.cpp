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
    QString font;  // QFont::key()
    QRgb colour = 0;
    int ratio = 1;  // device pixels per logical unit
    double x = 0;   // the baseline start, logical units
    double y = 0;
    bool operator==(const Key &) const = default;
};

struct KeyHash {
    std::size_t operator()(const Key &key) const
    {
        return qHashMulti(0, key.text, key.font, key.colour, key.ratio, key.x, key.y);
    }
};

// A rasterised text on white, with the logical position of its picture's
// top-left corner relative to the whole unit of the baseline start.
//
// The key holds the exact position: Qt's outlines of curved glyphs are not
// rasterised quite the same when shifted by whole pixels, so a picture is
// only reused where it was made (every repaint of a plot of the same size).
struct Entry {
    QImage picture;
    int left = 0;
    int top = 0;
};

std::mutex cacheMutex;
std::atomic<bool> cacheEnabled{true};
std::unordered_map<Key, Entry, KeyHash> &cache()
{
    static std::unordered_map<Key, Entry, KeyHash> entries;
    return entries;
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
    entry.picture = QImage(std::max(1, width) * key.ratio, std::max(1, height) * key.ratio, QImage::Format_RGB32);
    entry.picture.setDevicePixelRatio(key.ratio);
    entry.picture.fill(Qt::white);
    QPainter painter(&entry.picture);
    painter.setFont(font);
    painter.setPen(colour);
    // The text at the very position it has on the surface, the picture
    // shifted by whole units: Qt rasterises the same outline then.
    painter.translate(-(wholeX + entry.left), -(wholeY + entry.top));
    painter.drawText(QPointF(key.x, key.y), key.text);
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
    const bool cacheable = cacheEnabled && engine && engine->type() == QPaintEngine::Raster && ratio >= 1 && ratio <= 8 &&
                           isWhole(ratio) && painter.worldTransform().type() <= QTransform::TxTranslate &&
                           transform.m11() == ratio && transform.m22() == ratio && isWhole(transform.dx()) &&
                           isWhole(transform.dy()) && colour.alpha() == 255 && painter.opacity() == 1 &&
                           painter.compositionMode() == QPainter::CompositionMode_SourceOver &&
                           pixels * ratio >= qtGlyphCacheLimit();
    if (!cacheable || !(std::fabs(position.x()) < 1e6) || !(std::fabs(position.y()) < 1e6)) {
        painter.drawText(position, text);
        return;
    }
    const Key key{text, font.key(), colour.rgba(), static_cast<int>(ratio), position.x(), position.y()};

    Entry entry;
    {
        const std::lock_guard lock(cacheMutex);
        if (const auto found = cache().find(key); found != cache().end())
            entry = found->second;
    }
    if (entry.picture.isNull()) {
        entry = rasterise(key, font, colour);
        const std::lock_guard lock(cacheMutex);
        if (cache().size() >= kMaxEntries)
            cache().clear();
        cache().emplace(key, entry);
    }

    painter.save();
    painter.setCompositionMode(QPainter::CompositionMode_Darken);
    painter.drawImage(QPointF(std::floor(position.x()) + entry.left, std::floor(position.y()) + entry.top), entry.picture);
    painter.restore();
}

void setTextCacheEnabled(bool enabled)
{
    const std::lock_guard lock(cacheMutex);
    cacheEnabled = enabled;
    cache().clear();
}

}  // namespace Plot
