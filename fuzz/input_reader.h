// Takes fixed-size values off the front of a fuzz input, as raw bytes, so that every bit pattern occurs.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

class InputReader {
public:
    InputReader(const std::uint8_t* data, std::size_t size) : data(data), left(size) {}

    // The next sizeof(T) bytes as a T; bytes past the end of the input read as zero.
    template <typename T>
    T next() {
        unsigned char bytes[sizeof(T)] = {};
        const std::size_t n = left < sizeof(T) ? left : sizeof(T);
        if (n != 0) std::memcpy(bytes, data, n);
        data += n;
        left -= n;
        T value;
        std::memcpy(&value, bytes, sizeof(T));
        return value;
    }

    bool empty() const { return left == 0; }
    const std::uint8_t* rest() const { return data; }
    std::size_t restSize() const { return left; }

private:
    const std::uint8_t* data;
    std::size_t left;
};
