// Zip archives for the update tests, written field by field after the zip
// format (APPNOTE 6.3): one stored entry, optionally with zip64 records and an
// archive comment. The data can be a block repeated many times, sent by the
// test server without ever being held whole.
#pragma once

#include <QByteArray>

#include <array>
#include <cstdint>

namespace TestZip {

// Continues a running CRC-32: the input is inverted on entry and the result on exit, so feeding
// data in pieces, starting from 0, gives the same value as feeding it whole.
inline std::uint32_t crc32(std::uint32_t crc, const QByteArray &data)
{
    // The 256-entry lookup table is computed once, on the first call, by running each byte value
    // through eight shift-and-xor steps.
    static const std::array<std::uint32_t, 256> table = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t n = 0; n < 256; ++n) {
            std::uint32_t c = n;
            for (int k = 0; k < 8; ++k)
                c = c & 1 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    crc = ~crc;
    for (const char byte : data)
        crc = table[(crc ^ std::uint8_t(byte)) & 0xFF] ^ (crc >> 8);
    return ~crc;
}

// Appends integers in little-endian order; each call returns *this, so the fields of a record
// chain in file order.
class Writer {
public:
    QByteArray bytes;
    Writer &u16(std::uint64_t v) { return put(v, 2); }
    Writer &u32(std::uint64_t v) { return put(v, 4); }
    Writer &u64(std::uint64_t v) { return put(v, 8); }
    Writer &raw(const QByteArray &b)
    {
        bytes += b;
        return *this;
    }

private:
    // Only the n low bytes of v are written, lowest first; for example, put(0x0102, 2) appends 02
    // 01.
    Writer &put(std::uint64_t v, int n)
    {
        for (int i = 0; i < n; ++i)
            bytes += char((v >> (8 * i)) & 0xFF);
        return *this;
    }
};

// The bytes before and after the entry's data.
struct Layout {
    QByteArray head;
    QByteArray tail;
};

// A zip of one stored entry name whose data is block repeated count times.
inline Layout storedZip(const QByteArray &name, const QByteArray &block, qint64 count, bool zip64 = false,
                        const QByteArray &comment = {})
{
    // The CRC is run over count copies of block, one copy at a time, so the full data is never
    // built.
    std::uint32_t crc = 0;
    for (qint64 i = 0; i < count; ++i)
        crc = crc32(crc, block);
    // Computed in 64 bits, so a block repeated many times can exceed 4 GiB without overflow.
    const std::uint64_t size = std::uint64_t(block.size()) * std::uint64_t(count);
    const std::uint32_t mark32 = 0xFFFFFFFF;
    const std::uint16_t version = zip64 ? 45 : 20;
    const std::uint16_t dosTime = 0x4800, dosDate = 0x5B27;  // 9:00, 7 September 2025

    // In the zip64 form, both 32-bit sizes are all ones. The real sizes go into a 20-byte extra
    // field: a 4-byte header with id 1 and length 16, then two 8-byte sizes.
    Writer local;
    local.u32(0x04034b50).u16(version).u16(0).u16(0).u16(dosTime).u16(dosDate).u32(crc);
    if (zip64)
        local.u32(mark32).u32(mark32).u16(name.size()).u16(20).raw(name).u16(1).u16(16).u64(size).u64(size);
    else
        local.u32(size).u32(size).u16(name.size()).u16(0).raw(name);

    // The data lies between the local header and the directory, so the directory starts at header
    // length plus data size.
    const std::uint64_t directoryOffset = std::uint64_t(local.bytes.size()) + size;
    Writer directory;
    // The high byte 3 of "version made by" marks a Unix host, so the external attribute below is
    // read as a Unix mode; 0100644 is a regular file with mode 644.
    directory.u32(0x02014b50).u16(0x0300 | version).u16(version).u16(0).u16(0).u16(dosTime).u16(dosDate).u32(crc);
    // The central entry's extra field is 28 bytes: a 4-byte header and three 8-byte values, the
    // two sizes and the local header offset 0. The 32-bit offset field is set to all ones to point
    // there.
    if (zip64)
        directory.u32(mark32)
            .u32(mark32)
            .u16(name.size())
            .u16(28)
            .u16(0)
            .u16(0)
            .u16(0)
            .u32(0100644u << 16)
            .u32(mark32)
            .raw(name)
            .u16(1)
            .u16(24)
            .u64(size)
            .u64(size)
            .u64(0);
    else
        directory.u32(size).u32(size).u16(name.size()).u16(0).u16(0).u16(0).u16(0).u32(0100644u << 16).u32(0).raw(name);
    const std::uint64_t directorySize = std::uint64_t(directory.bytes.size());

    Writer end;
    if (zip64) {
        // The zip64 end record follows the directory directly; the locator written after it stores
        // this offset.
        const std::uint64_t record = directoryOffset + directorySize;
        // 44 is the record's 56 bytes minus the 12 bytes of signature and this size field.
        end.u32(0x06064b50)
            .u64(44)
            .u16(0x0300 | version)
            .u16(version)
            .u32(0)
            .u32(0)
            .u64(1)
            .u64(1)
            .u64(directorySize)
            .u64(directoryOffset);
        end.u32(0x07064b50).u32(0).u64(record).u32(1);
        // The classic end record keeps only all-ones markers, so a reader must follow the locator
        // to the zip64 record.
        end.u32(0x06054b50).u16(0).u16(0).u16(0xFFFF).u16(0xFFFF).u32(mark32).u32(mark32);
    } else {
        end.u32(0x06054b50).u16(0).u16(0).u16(1).u16(1).u32(directorySize).u32(directoryOffset);
    }
    end.u16(comment.size()).raw(comment);
    // head is everything before the data and tail everything after it, so a server can send the
    // repeated block between them.
    return {local.bytes, directory.bytes + end.bytes};
}

inline QByteArray makeZip(const QByteArray &name, const QByteArray &data, bool zip64 = false,
                          const QByteArray &comment = {})
{
    const Layout l = storedZip(name, data, 1, zip64, comment);
    return l.head + data + l.tail;
}

}  // namespace TestZip
