/*
 * Reads and writes binary data at one shared position, high byte first. Each fixed-size read
 * checks the remaining bytes before touching them and throws EOFError without moving the position;
 * signed and float reads reuse the unsigned ones or copy raw bits. Writes get their room from
 * grow(), which overwrites existing bytes and extends the array only past its end.
 */
#include "platform/value/ByteArray.h"

#include <cstring>

namespace pf {

// Added bytes are zero; shrinking pulls the position back to the new end.
void ByteArray::setLength(size_t n) {
    data_.resize(n);
    if (pos_ > n) pos_ = n;
}

void ByteArray::clear() {
    data_.clear();
    pos_ = 0;
}

// With 10 bytes and position 4, the last 6 move to the front.
void ByteArray::compact() {
    if (pos_ == 0) return;
    if (pos_ >= data_.size()) {
        data_.clear();
    } else {
        data_.erase(data_.begin(), data_.begin() + static_cast<long>(pos_));
    }
    pos_ = 0;
}

// Returns where to write n bytes and advances past them: length 10, position 8 and n 4 give length
// 12 and position 12. A position beyond the end leaves a zero-filled gap. The pointer holds only
// until the next resize.
uint8_t* ByteArray::grow(size_t n) {
    if (pos_ + n > data_.size()) data_.resize(pos_ + n);
    uint8_t* p = data_.data() + pos_;
    pos_ += n;
    return p;
}

int8_t ByteArray::readByte() {
    return static_cast<int8_t>(readUnsignedByte());
}

uint8_t ByteArray::readUnsignedByte() {
    need(1);
    return data_[pos_++];
}

int16_t ByteArray::readShort() {
    return static_cast<int16_t>(readUnsignedShort());
}

uint16_t ByteArray::readUnsignedShort() {
    need(2);
    // Bytes 0x12, 0x34 read as 0x1234.
    uint16_t v = static_cast<uint16_t>((data_[pos_] << 8) | data_[pos_ + 1]);
    pos_ += 2;
    return v;
}

int32_t ByteArray::readInt() {
    return static_cast<int32_t>(readUnsignedInt());
}

uint32_t ByteArray::readUnsignedInt() {
    need(4);
    const uint8_t* p = data_.data() + pos_;
    uint32_t v = (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | uint32_t(p[3]);
    pos_ += 4;
    return v;
}

float ByteArray::readFloat() {
    uint32_t bits = readUnsignedInt();
    float f;
    // Copying the bits avoids the undefined behaviour of reading them through a float pointer.
    std::memcpy(&f, &bits, 4);
    return f;
}

double ByteArray::readDouble() {
    need(8);
    uint64_t bits = 0;
    for (int i = 0; i < 8; ++i) bits = (bits << 8) | data_[pos_ + i];
    pos_ += 8;
    double d;
    std::memcpy(&d, &bits, 8);
    return d;
}

std::string ByteArray::readUTF() {
    size_t n = readUnsignedShort();
    return readUTFBytes(n);
}

std::string ByteArray::readUTFBytes(size_t n) {
    auto v = readView(n);
    return std::string(v);
}

// The view points into this array, so it must not be used after a write or resize that may
// reallocate.
std::string_view ByteArray::readView(size_t n) {
    need(n);
    std::string_view v(reinterpret_cast<const char*>(data_.data() + pos_), n);
    pos_ += n;
    return v;
}

void ByteArray::readBytes(ByteArray& dest, size_t offset, size_t n) {
    if (n == 0) n = bytesAvailable();
    need(n);
    if (dest.data_.size() < offset + n) dest.data_.resize(offset + n);
    std::memcpy(dest.data_.data() + offset, data_.data() + pos_, n);
    pos_ += n;
}

void ByteArray::writeByte(int v) {
    *grow(1) = static_cast<uint8_t>(v);
}

void ByteArray::writeShort(int v) {
    uint8_t* p = grow(2);
    p[0] = static_cast<uint8_t>(v >> 8);
    p[1] = static_cast<uint8_t>(v);
}

void ByteArray::writeInt(int32_t v) {
    writeUnsignedInt(static_cast<uint32_t>(v));
}

void ByteArray::writeUnsignedInt(uint32_t v) {
    uint8_t* p = grow(4);
    p[0] = static_cast<uint8_t>(v >> 24);
    p[1] = static_cast<uint8_t>(v >> 16);
    p[2] = static_cast<uint8_t>(v >> 8);
    p[3] = static_cast<uint8_t>(v);
}

void ByteArray::writeFloat(float f) {
    uint32_t bits;
    std::memcpy(&bits, &f, 4);
    writeUnsignedInt(bits);
}

void ByteArray::writeDouble(double d) {
    uint64_t bits;
    std::memcpy(&bits, &d, 8);
    uint8_t* p = grow(8);
    // Fills from the last byte backwards, taking the low byte each time, so the highest ends up
    // first.
    for (int i = 7; i >= 0; --i) {
        p[i] = static_cast<uint8_t>(bits);
        bits >>= 8;
    }
}

void ByteArray::writeUTF(std::string_view s) {
    // Checked before anything is written, so a text too long for its 16-bit count leaves the array
    // unchanged.
    if (s.size() > 65535) throw std::range_error("Error #2006: The supplied index is out of bounds.");
    writeShort(static_cast<int>(s.size()));
    writeUTFBytes(s);
}

void ByteArray::writeUTFBytes(std::string_view s) {
    if (s.empty()) return;
    std::memcpy(grow(s.size()), s.data(), s.size());
}

void ByteArray::writeBytes(const uint8_t* p, size_t n) {
    if (n == 0) return;
    std::memcpy(grow(n), p, n);
}

void ByteArray::writeBytes(const ByteArray& src, size_t offset, size_t n) {
    if (offset > src.length()) return;
    if (n == 0) n = src.length() - offset;
    // A count past the end is cut: length 10, offset 6 and n 9 copy 4 bytes.
    n = std::min(n, src.length() - offset);
    // Copy first: src may be this array.
    std::vector<uint8_t> tmp(src.data_.begin() + static_cast<long>(offset),
                             src.data_.begin() + static_cast<long>(offset + n));
    writeBytes(tmp.data(), tmp.size());
}

}  // namespace pf
