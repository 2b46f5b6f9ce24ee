/*
 * Writes a picture as a PNG chunk by chunk: ChunkWriter frames each chunk with its length and CRC,
 * writeGreyPng writes the signature, IHDR and pHYs, then draws the picture in horizontal bands of
 * about 2 MB and passes each row to RowCompressor, which Up-filters it and deflates it into IDAT
 * chunks of up to 64 KB before IEND closes the file. saveInBackground runs a save on a private
 * thread pool and queues its result back to the application object's thread. On its first call it
 * connects aboutToQuit to waitForBackgroundSaves, so quitting blocks until every started save has
 * ended.
 */
#include "plot/greypng.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <utility>
#include <vector>

#include <QCoreApplication>
#include <QIODevice>
#include <QImage>
#include <QPainter>
#include <QPointer>
#include <QThreadPool>

#include <zlib.h>

namespace Plot {
namespace {

// PNG allows more; this keeps a saved picture of the largest plot window
// (32000 x 32000, saved at twice its size) and refuses nonsense.
constexpr int kMaxSide = 1 << 16;
// Rows drawn at a time: about 2 MB of grey pixels per band.
constexpr qsizetype kBandBytes = qsizetype{2} << 20;
// Compressed bytes per IDAT chunk.
constexpr std::size_t kChunkBytes = std::size_t{1} << 16;

void putBigEndian(std::vector<unsigned char> &out, std::uint32_t value)
{
    // Most significant byte first, so 258 gives the bytes 0, 0, 1, 2.
    for (const int shift : {24, 16, 8, 0})
        out.push_back(static_cast<unsigned char>(value >> shift));
}

// A PNG chunk: length, type, data and the CRC of type and data.
class ChunkWriter {
public:
    explicit ChunkWriter(QIODevice &device) : device_(device) {}

    bool write(const char (&type)[5], const unsigned char *data, std::size_t size)
    {
        std::vector<unsigned char> head;
        putBigEndian(head, static_cast<std::uint32_t>(size));
        head.insert(head.end(), type, type + 4);
        // The CRC starts at head.data() + 4, so it covers the type and the data but not the four
        // length bytes.
        uLong crc = crc32(0, head.data() + 4, 4);
        // A chunk without data, such as IEND with nullptr, leaves the CRC at that of its type
        // alone.
        if (size > 0)
            crc = crc32(crc, data, static_cast<uInt>(size));
        std::vector<unsigned char> tail;
        putBigEndian(tail, static_cast<std::uint32_t>(crc));
        return put(head.data(), head.size()) && put(data, size) && put(tail.data(), tail.size());
    }

private:
    bool put(const unsigned char *data, std::size_t size)
    {
        // Zero bytes count as written without touching the device, so a null pointer with size 0
        // is accepted.
        return size == 0 ||
               device_.write(reinterpret_cast<const char *>(data), static_cast<qint64>(size)) == qint64(size);
    }
    QIODevice &device_;
};

// Compresses filtered rows into IDAT chunks. Every row uses the Up filter
// (the difference to the row above, the first row against zeros): the plot's
// long vertical strokes and white areas become runs of zeros, which the
// run-length strategy compresses fast and well.
class RowCompressor {
public:
    RowCompressor(ChunkWriter &chunks, int width)
        : chunks_(chunks),
          previous_(static_cast<std::size_t>(width), 0),
          filtered_(static_cast<std::size_t>(width) + 1),
          out_(kChunkBytes)
    {
        // Level 6, a 15-bit window with the zlib header that IDAT data needs, memLevel 9; if this
        // fails, ok_ stays false and every later feed returns false.
        ok_ = deflateInit2(&stream_, 6, Z_DEFLATED, 15, 9, Z_RLE) == Z_OK;
    }
    RowCompressor(const RowCompressor &) = delete;
    RowCompressor &operator=(const RowCompressor &) = delete;
    ~RowCompressor() { deflateEnd(&stream_); }

    bool addRow(const unsigned char *row)
    {
        // Each row starts with its filter type byte, which is why filtered_ is one byte longer
        // than the row.
        filtered_[0] = 2;  // Up
        const std::size_t width = previous_.size();
        for (std::size_t x = 0; x < width; ++x)
            filtered_[x + 1] = static_cast<unsigned char>(row[x] - previous_[x]);
        // The raw row is kept, not the filtered one, because the next row is differenced against
        // the pixel values.
        std::memcpy(previous_.data(), row, width);
        return feed(filtered_.data(), filtered_.size(), Z_NO_FLUSH);
    }

    bool finish() { return feed(nullptr, 0, Z_FINISH); }

private:
    bool feed(unsigned char *data, std::size_t size, int flush)
    {
        if (!ok_)
            return false;
        stream_.next_in = data;
        stream_.avail_in = static_cast<uInt>(size);
        // used_ carries the fill of out_ across calls, so every IDAT chunk but the last holds
        // exactly kChunkBytes.
        for (;;) {
            stream_.next_out = out_.data() + used_;
            stream_.avail_out = static_cast<uInt>(out_.size() - used_);
            const int status = deflate(&stream_, flush);
            // A stream error latches ok_ to false, so every later row fails at once.
            if (status == Z_STREAM_ERROR)
                return ok_ = false;
            used_ = out_.size() - stream_.avail_out;
            // A full buffer becomes a chunk; at the end of the stream any remainder does too.
            if (used_ == out_.size() || (status == Z_STREAM_END && used_ > 0)) {
                if (!chunks_.write("IDAT", out_.data(), used_))
                    return ok_ = false;
                used_ = 0;
            }
            if (status == Z_STREAM_END)
                return true;
            // Without Z_FINISH, input fully consumed with output space to spare means deflate
            // wants nothing more now; with Z_FINISH the loop runs until Z_STREAM_END.
            if (stream_.avail_in == 0 && stream_.avail_out > 0 && flush != Z_FINISH)
                return true;
        }
    }

    ChunkWriter &chunks_;
    z_stream stream_{};
    std::vector<unsigned char> previous_;
    std::vector<unsigned char> filtered_;
    std::vector<unsigned char> out_;
    std::size_t used_ = 0;
    bool ok_ = false;
};

QThreadPool &backgroundPool()
{
    static QThreadPool pool;
    return pool;
}

QString failureOf(const QIODevice &device)
{
    // Falls back to a generic text when the device gives no reason.
    return device.errorString().isEmpty() ? QCoreApplication::translate("Plot", "The file could not be written.") : device.errorString();
}

}  // namespace

QString writeGreyPng(QIODevice &device, const GreyPicture &picture)
{
    const int width = picture.pixels.width();
    const int height = picture.pixels.height();
    // The limit also keeps width times three bytes within an int for an RGB picture.
    if (width < 1 || height < 1 || width > kMaxSide || height > kMaxSide)
        return QCoreApplication::translate("Plot", "A picture of %1 x %2 pixels cannot be written.").arg(width).arg(height);
    // A ratio that is zero or negative draws as 1.
    const double ratio = picture.devicePixelRatio > 0 ? picture.devicePixelRatio : 1.0;

    ChunkWriter chunks(device);
    static constexpr unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (device.write(reinterpret_cast<const char *>(kSignature), 8) != 8)
        return failureOf(device);
    std::vector<unsigned char> header;
    putBigEndian(header, static_cast<std::uint32_t>(width));
    putBigEndian(header, static_cast<std::uint32_t>(height));
    // 8-bit grey (or RGB), deflate, adaptive filters, no interlace.
    header.insert(header.end(), {8, static_cast<unsigned char>(picture.colour ? 2 : 0), 0, 0, 0});
    std::vector<unsigned char> density;
    const auto dpm = static_cast<std::uint32_t>(std::max(1, picture.dotsPerMeter));
    putBigEndian(density, dpm);
    putBigEndian(density, dpm);
    density.push_back(1);  // per metre
    if (!chunks.write("IHDR", header.data(), header.size()) || !chunks.write("pHYs", density.data(), density.size()))
        return failureOf(device);

    const int bytesPerPixel = picture.colour ? 3 : 1;
    RowCompressor rows(chunks, width * bytesPerPixel);
    // A 1000-pixel grey width gives 2097152 / 1000 = 2097 rows a band, cut to the height; a
    // 64000-pixel RGB width gives 10 rows.
    const int bandRows = static_cast<int>(std::clamp<qsizetype>(kBandBytes / (width * bytesPerPixel), 1, height));
    QImage band(width, bandRows, picture.colour ? QImage::Format_RGB888 : QImage::Format_Grayscale8);
    band.setDevicePixelRatio(ratio);
    for (int top = 0; top < height; top += bandRows) {
        const int rowsHere = std::min(bandRows, height - top);
        // The band is cleared for every pass because draw paints the whole scene each time and
        // only the part inside the band lands in it.
        band.fill(Qt::white);
        {
            QPainter painter(&band);
            // Device row top of the picture is row 0 of the band.
            painter.translate(0, -static_cast<double>(top) / ratio);
            if (picture.draw)
                picture.draw(painter);
        }
        // In the last band only rowsHere rows belong to the picture; the rows below them are not
        // written.
        for (int y = 0; y < rowsHere; ++y)
            if (!rows.addRow(band.constScanLine(y)))
                return failureOf(device);
    }
    // finish must come before IEND so the deflate stream's last bytes land in an IDAT chunk.
    if (!rows.finish() || !chunks.write("IEND", nullptr, 0))
        return failureOf(device);
    return {};
}

void saveInBackground(std::function<QString()> save, QObject *context, std::function<void(const QString &reason)> done)
{
    static bool waitsAtQuit = false;
    if (!waitsAtQuit && QCoreApplication::instance()) {
        // Text is drawn with the application's fonts: every save must end
        // before the application object goes.
        QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, &waitForBackgroundSaves);
        waitsAtQuit = true;
    }
    // done runs only if context still exists when the result arrives.
    QPointer<QObject> receiver(context);
    backgroundPool().start([save = std::move(save), receiver, done = std::move(done)]() mutable {
        const QString reason = save();
        if (!done || !QCoreApplication::instance())
            return;
        // The result is queued to the application object, so done runs on that object's thread and
        // not on the pool's.
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [receiver, done = std::move(done), reason] {
                if (receiver)
                    done(reason);
            },
            Qt::QueuedConnection);
    });
}

void waitForBackgroundSaves() { backgroundPool().waitForDone(); }

}  // namespace Plot
