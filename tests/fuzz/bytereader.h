// Turns a fuzzer's bytes into values: each take<T>() consumes sizeof(T) bytes
// (little-endian, raw bits), and an input that runs out reads as zeros.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace Fuzz {

class ByteReader {
public:
    ByteReader(const std::uint8_t *data, std::size_t size) : data_(data), size_(size) {}

    template <typename T>
    T take()
    {
        unsigned char bytes[sizeof(T)] = {};
        for (std::size_t i = 0; i < sizeof(T) && pos_ < size_; ++i)
            bytes[i] = data_[pos_++];
        T value;
        std::memcpy(&value, bytes, sizeof(T));
        return value;
    }

private:
    const std::uint8_t *data_;
    std::size_t size_;
    std::size_t pos_ = 0;
};

}  // namespace Fuzz
