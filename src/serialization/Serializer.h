#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

#include "platform/value/ByteArray.h"
#include "platform/value/Value.h"

namespace zt {

/// A value the codec cannot write, or bytes it cannot read.
class SerializationError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

/// The tagged value codec of the server protocol: a 16-bit tag, then a
/// payload whose layout the tag decides. One shared instance; its only state
/// is the record counter.
class Serializer {
  public:
    static constexpr int16_t NULL_MARKER = 'n';
    static constexpr int16_t MAP_MARKER = 'm';
    static constexpr int16_t ARRAY_MARKER = 'L';
    static constexpr int16_t LIST_MARKER = 'l';
    static constexpr int16_t BYTE_ARRAY_MARKER = 'a';
    static constexpr int16_t BASE_OBJECT_MARKER = 'b';
    static constexpr int16_t USE_ID_MARKER = 'i';
    static constexpr int16_t PRIMITIVE_STRING_MARKER = 'A';
    static constexpr int16_t PRIMITIVE_LONG_STRING_MARKER = 'Z';
    static constexpr int16_t PRIMITIVE_BYTE_MARKER = 'B';
    static constexpr int16_t PRIMITIVE_CHARACTER_MARKER = 'C';
    static constexpr int16_t PRIMITIVE_SHORT_MARKER = 'D';
    static constexpr int16_t PRIMITIVE_INT_MARKER = 'E';
    static constexpr int16_t PRIMITIVE_LONG_MARKER = 'F';
    static constexpr int16_t PRIMITIVE_FLOAT_MARKER = 'G';
    static constexpr int16_t PRIMITIVE_DOUBLE_MARKER = 'H';
    static constexpr int16_t PRIMITIVE_BOOLEAN_MARKER = 'I';
    static constexpr int16_t PRIMITIVE_DATE_UNIFORM_MARKER = 'J';
    static constexpr int16_t PRIMITIVE_DATE_FORM_MARKER = 'K';

    /// Texts of at most this many UTF-16 code units go out as short texts.
    static constexpr size_t MAX_SHORT_TEXT_UNITS = 21845;
    /// Lists, maps and records nested deeper than this are refused when read,
    /// so hostile input cannot exhaust the stack.
    static constexpr int MAX_DEPTH = 256;

    /// A new buffer holding exactly one tagged value.
    static pf::ByteArrayPtr serialize(const pf::Value& value);
    /// Appends one tagged value at the end of out and moves its position there.
    /// When it fails, out is left as it was. Texts that are not UTF-8 go out mended
    /// unless mendTexts is false (a server's side, which writes what it is given).
    static void serializeInto(pf::ByteArray& out, const pf::Value& value, bool mendTexts = true);
    /// Reads one tagged value at the stream's position and moves past it. Texts that are not UTF-8
    /// come out with U+FFFD for their bad bytes; mendedTexts, when given, grows by their number.
    static pf::Value deserialize(pf::ByteArray& stream, size_t* mendedTexts = nullptr);

    /// The shared codec instance.
    static Serializer& serializer();
    int nextId = 0;
};

}  // namespace zt
