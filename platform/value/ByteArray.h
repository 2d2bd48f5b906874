#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/value/Value.h"

namespace pf {

/// Reading past the end of a byte array.
class EOFError : public std::runtime_error {
  public:
    EOFError() : std::runtime_error("Error #2030: End of file was encountered.") {}
};

/// Bytes with a read/write position and big-endian number access, as the
/// runtime's byte array.
class ByteArray {
  public:
    ByteArray() = default;
    explicit ByteArray(std::vector<uint8_t> bytes) : data_(std::move(bytes)) {}
    ByteArray(const uint8_t* p, size_t n) : data_(p, p + n) {}
    static ByteArrayPtr make() { return std::make_shared<ByteArray>(); }

    size_t length() const { return data_.size(); }
    void setLength(size_t n);
    size_t position() const { return pos_; }
    void setPosition(size_t p) { pos_ = p; }
    size_t bytesAvailable() const { return pos_ < data_.size() ? data_.size() - pos_ : 0; }
    const uint8_t* data() const { return data_.data(); }
    uint8_t* data() { return data_.data(); }
    const std::vector<uint8_t>& bytes() const { return data_; }
    std::vector<uint8_t>& bytes() { return data_; }
    void clear();
    /// Drops the bytes before the position (the position becomes 0).
    void compact();
    void reserve(size_t n) { data_.reserve(n); }

    int8_t readByte();
    uint8_t readUnsignedByte();
    bool readBoolean() { return readUnsignedByte() != 0; }
    int16_t readShort();
    uint16_t readUnsignedShort();
    int32_t readInt();
    uint32_t readUnsignedInt();
    float readFloat();
    double readDouble();
    /// 16-bit byte count, then UTF-8.
    std::string readUTF();
    std::string readUTFBytes(size_t n);
    /// Copies n bytes (all available when 0) into dest at offset, growing it.
    void readBytes(ByteArray& dest, size_t offset = 0, size_t n = 0);
    /// A view of the next n bytes, advancing the position.
    std::string_view readView(size_t n);

    void writeByte(int v);
    void writeBoolean(bool b) { writeByte(b ? 1 : 0); }
    void writeShort(int v);
    void writeInt(int32_t v);
    void writeUnsignedInt(uint32_t v);
    void writeFloat(float f);
    void writeDouble(double d);
    /// 16-bit byte count, then UTF-8; fails for texts over 65535 bytes.
    void writeUTF(std::string_view s);
    void writeUTFBytes(std::string_view s);
    void writeBytes(const uint8_t* p, size_t n);
    void writeBytes(const ByteArray& src, size_t offset = 0, size_t n = 0);

    std::string toString() const { return std::string(data_.begin(), data_.end()); }

  private:
    void need(size_t n) const {
        if (bytesAvailable() < n) throw EOFError();
    }
    uint8_t* grow(size_t n);

    std::vector<uint8_t> data_;
    size_t pos_ = 0;
};

}  // namespace pf
