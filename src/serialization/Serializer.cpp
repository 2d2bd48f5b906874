/*
 * Turns values into a tagged big-endian byte format and back. Each value starts with a two-byte
 * marker that tells how the rest is laid out, and containers hold further values in the same form,
 * so Writer and Reader both work by recursion. Records travel as a class name and a field map, and
 * are built again through the record registry. A marker's width and byte order must agree on both
 * sides, so a change to one needs its match in the other. Both sides report failure by throwing.
 */
#include "serialization/Serializer.h"

#include <cmath>
#include <cstring>

#include "platform/loop/Trace.h"
#include "platform/value/Function.h"
#include "platform/value/List.h"
#include "platform/value/Map.h"
#include "platform/value/Object.h"
#include "platform/value/Record.h"
#include "platform/value/Utf8Text.h"

namespace zt {

namespace {

// Class names that start with the first prefix are looked up under the second, see Reader::record.
const char kOldTournamentPrefix[] = "com.nordel.mobile.graphics.tournament";
const char kTournamentPrefix[] = "com.nordel.mobile.tournament";

// Names a value for traces and error texts only; nothing here is written to the stream.
std::string typeNameOf(const pf::Value& v) {
    switch (v.kind()) {
        case pf::Value::Kind::List:
            return "Array";
        case pf::Value::Kind::Map:
            return "com.nordel.mobile.utils::Map";
        case pf::Value::Kind::Record:
            return v.record()->recordType().writeName();
        case pf::Value::Kind::Object:
            return v.object()->typeName();
        default:
            return v.kindName();
    }
}

/// One UTF-16 code unit as UTF-8 text; a lone surrogate becomes U+FFFD.
std::string codeUnitText(uint16_t cu) {
    // Each unit is converted alone, so a surrogate has no partner to join and cannot be encoded.
    const uint32_t cp = (cu >= 0xD800 && cu <= 0xDFFF) ? 0xFFFD : cu;
    std::string s;
    if (cp < 0x80) {
        s += static_cast<char>(cp);
    } else if (cp < 0x800) {
        s += static_cast<char>(0xC0 | (cp >> 6));
        s += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        // Three bytes take the bits 4 + 6 + 6: 0x20AC gives E2 82 AC.
        s += static_cast<char>(0xE0 | (cp >> 12));
        s += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (cp & 0x3F));
    }
    return s;
}

/// Bounds-checked big-endian reader over the bytes of a ByteArray.
class Reader {
  public:
    // The data pointer and length are taken once, so the array must not be resized while a Reader
    // works on it.
    explicit Reader(pf::ByteArray& s) : s_(s), p_(s.data()), n_(s.length()), pos_(s.position()) {}
    // The position goes back to the stream on a throw too, so after a failure it stands where
    // reading stopped.
    ~Reader() { s_.setPosition(pos_); }

    void need(size_t k) const {
        // The first test keeps the unsigned subtraction from wrapping when the position lies past
        // the end.
        if (pos_ > n_ || n_ - pos_ < k) throw pf::EOFError();
    }
    size_t left() const { return pos_ < n_ ? n_ - pos_ : 0; }
    uint8_t u8() {
        need(1);
        return p_[pos_++];
    }
    uint16_t u16() {
        need(2);
        uint16_t v = static_cast<uint16_t>((p_[pos_] << 8) | p_[pos_ + 1]);
        pos_ += 2;
        return v;
    }
    uint32_t u32() {
        need(4);
        const uint8_t* q = p_ + pos_;
        pos_ += 4;
        // Each byte is widened before its shift: a byte of 0x80 or more moved up 24 bits would not
        // fit a signed int.
        return (uint32_t(q[0]) << 24) | (uint32_t(q[1]) << 16) | (uint32_t(q[2]) << 8) | uint32_t(q[3]);
    }
    uint64_t u64() {
        // The high half is read in its own statement, because C++ does not fix the order in which
        // the two sides of | are evaluated.
        uint64_t hi = u32();
        return (hi << 32) | u32();
    }
    double f64() {
        uint64_t b = u64();
        double d;
        // Copying the bits reads them as a double without breaking the aliasing rules.
        std::memcpy(&d, &b, 8);
        return d;
    }
    float f32() {
        uint32_t b = u32();
        float f;
        std::memcpy(&f, &b, 4);
        return f;
    }
    /// A text of k bytes; bytes that are not UTF-8 become U+FFFD (and are counted), so that no text
    /// the app holds, shows or sends back is malformed.
    std::string text(size_t k) {
        need(k);
        std::string_view raw(reinterpret_cast<const char*>(p_ + pos_), k);
        pos_ += k;
        // The server's texts are ASCII nearly always: a short one is looked at in two loads, then the
        // full check only for the others, and what it found good is copied without another look.
        // A long text goes straight to the full check, which reads its ASCII runs by words too.
        if (k < 16 && pf::Utf8Text::isAscii(raw)) return std::string(raw);
        const size_t good = pf::Utf8Text::validPrefix(raw);
        if (good == k) return std::string(raw);
        // Counts texts, not bad bytes: one text with three broken places adds one.
        ++mendedTexts_;
        return pf::Utf8Text::mendedFrom(raw, good);
    }
    size_t mendedTexts() const { return mendedTexts_; }
    /// A 32-bit signed count; a negative one is refused, and so is one that
    /// cannot fit in what is left (each item takes at least minItemBytes).
    size_t count(size_t minItemBytes) {
        int32_t c = static_cast<int32_t>(u32());
        if (c < 0) throw SerializationError("Negative length: " + std::to_string(c));
        // Dividing what is left avoids the overflow that multiplying the count could cause. With
        // 10 bytes left and 2 per item, 5 passes and 6 is refused.
        if (static_cast<size_t>(c) > left() / std::max<size_t>(1, minItemBytes)) throw pf::EOFError();
        return static_cast<size_t>(c);
    }
    pf::Value value(int depth);

  private:
    pf::ListPtr items(int depth) {
        // An item takes at least its two-byte marker. The bound is checked before the reserve, so
        // a wrong length fails instead of asking for a huge list.
        size_t c = count(2);
        auto l = std::make_shared<pf::List>();
        l->reserve(c);
        for (size_t i = 0; i < c; ++i) l->push_back(value(depth + 1));
        return l;
    }
    /// A key: texts are read straight into a string, other kinds by their text.
    std::string key(int depth) {
        // Looks ahead at the marker and needs 4 bytes, enough for the marker and the length. With
        // fewer, or with another marker, nothing is consumed and value() reads the key from its
        // start.
        if (left() >= 4 && p_[pos_] == 0 && p_[pos_ + 1] == Serializer::PRIMITIVE_STRING_MARKER) {
            pos_ += 2;
            return text(u16());
        }
        return value(depth + 1).toText();
    }
    pf::MapPtr mapFromPairs(int depth) {
        // The count covers keys and values together, so three pairs are stored as 6.
        size_t c = count(2);
        auto m = std::make_shared<pf::Map>();
        m->reserve(c / 2 + 1);
        for (size_t i = 0; i < c; i += 2) {
            // The key is read in its own statement because it comes first in the stream, and the
            // order of evaluating call arguments is not fixed.
            std::string k = key(depth);
            // An odd count leaves the last key without a value: a count of 3 gives two entries,
            // the second with a default Value.
            m->put(std::move(k), i + 1 < c ? value(depth + 1) : pf::Value());
        }
        return m;
    }
    pf::Value record(int depth);

    pf::ByteArray& s_;
    const uint8_t* p_;
    size_t n_;
    size_t pos_;
    size_t mendedTexts_ = 0;
};

pf::Value Reader::record(int depth) {
    // It must still be read, or the class name would start four bytes too early.
    u32();  // the record id is not used
    std::string cls = text(u16());
    // Searching backwards from index 0 can match only at the start, so this is a prefix test. The
    // sizeof below includes the closing zero, hence the minus one.
    if (cls.rfind(kOldTournamentPrefix, 0) == 0)
        cls = kTournamentPrefix + cls.substr(sizeof(kOldTournamentPrefix) - 1);
    const pf::RecordType* type = pf::RecordRegistry::instance().find(cls);
    // The fields are still unread here, so an unknown class fails the whole read instead of being
    // skipped.
    if (!type) throw SerializationError("Unknown class to deserialize: " + cls);
    auto rec = type->create();
    auto fields = mapFromPairs(depth);
    // A record type names itself by its wire class name, which may differ from the name read.
    const std::string& named = type->isVersioned() ? type->writeName() : cls;
    for (const auto& [key, v] : fields->entries()) {
        // The writer adds this entry to versioned records itself; without the skip it could be
        // traced as an unknown property.
        if (type->isVersioned() && key == "VERSION") continue;
        if (const auto* f = type->findField(key))
            f->set(*rec, v);
        else
            pf::trace("Property not found: " + named + "." + key);
    }
    return pf::Value(rec);
}

pf::Value Reader::value(int depth) {
    // The outermost value has depth 0 and each container passes depth + 1 to its contents, which
    // bounds the recursion and so the stack used.
    if (depth > Serializer::MAX_DEPTH) throw SerializationError("Nesting too deep");
    int16_t tag = static_cast<int16_t>(u16());
    switch (tag) {
        case Serializer::NULL_MARKER:
            return pf::Value::null();
        case Serializer::PRIMITIVE_BOOLEAN_MARKER:
            return pf::Value(u8() != 0);
        case Serializer::PRIMITIVE_BYTE_MARKER:
            // The cast to a signed byte comes first so that the sign survives: 0xFF gives -1, not
            // 255. Shorts are treated the same way below.
            return pf::Value(static_cast<int>(static_cast<int8_t>(u8())));
        case Serializer::PRIMITIVE_SHORT_MARKER:
            return pf::Value(static_cast<int>(static_cast<int16_t>(u16())));
        case Serializer::PRIMITIVE_INT_MARKER:
            return pf::Value(static_cast<int32_t>(u32()));
        case Serializer::PRIMITIVE_FLOAT_MARKER:
            return pf::Value(static_cast<double>(f32()));
        case Serializer::PRIMITIVE_LONG_MARKER:
        case Serializer::PRIMITIVE_DOUBLE_MARKER:
            // Both markers carry an eight-byte double, so a value under the long marker is not
            // read as an integer.
            return pf::Value(f64());
        case Serializer::PRIMITIVE_CHARACTER_MARKER:
            return pf::Value(codeUnitText(u16()));
        case Serializer::PRIMITIVE_DATE_FORM_MARKER:
            return pf::Value(pf::Date{f64()});
        case Serializer::PRIMITIVE_STRING_MARKER:
            return pf::Value(text(u16()));
        case Serializer::PRIMITIVE_LONG_STRING_MARKER:
            // The long form has a 32-bit length, checked against the bytes left; the short form
            // above has 16 bits and relies on the check in text().
            return pf::Value(text(count(1)));
        case Serializer::ARRAY_MARKER:
        case Serializer::LIST_MARKER:
            return pf::Value(items(depth));
        case Serializer::MAP_MARKER:
            return pf::Value(mapFromPairs(depth));
        case Serializer::BYTE_ARRAY_MARKER: {
            size_t k = count(1);
            // count(1) has already made sure that k bytes are left, so the pointer range needs no
            // further check.
            auto b = std::make_shared<pf::ByteArray>(p_ + pos_, k);
            pos_ += k;
            return pf::Value(b);
        }
        case Serializer::BASE_OBJECT_MARKER:
            return record(depth);
        case Serializer::USE_ID_MARKER:
            // References to earlier objects are refused, so an object that occurs twice has to be
            // written out twice.
            throw SerializationError("ID not implemented!");
        default:
            throw SerializationError("Unknown type to deserialize: " +
                                     codeUnitText(static_cast<uint16_t>(tag)));
    }
}

/// Appends big-endian numbers to a byte vector.
class Writer {
  public:
    Writer(std::vector<uint8_t>& v, bool mendTexts) : v_(v), mend_(mendTexts) {}
    void u8(uint8_t b) { v_.push_back(b); }
    void u16(uint16_t x) {
        uint8_t b[2] = {static_cast<uint8_t>(x >> 8), static_cast<uint8_t>(x)};
        v_.insert(v_.end(), b, b + 2);
    }
    void u32(uint32_t x) {
        uint8_t b[4] = {static_cast<uint8_t>(x >> 24), static_cast<uint8_t>(x >> 16),
                        static_cast<uint8_t>(x >> 8), static_cast<uint8_t>(x)};
        v_.insert(v_.end(), b, b + 4);
    }
    void u64(uint64_t x) {
        // The high half goes first, as Reader::u64 expects.
        u32(static_cast<uint32_t>(x >> 32));
        u32(static_cast<uint32_t>(x));
    }
    void raw(const void* p, size_t n) {
        const auto* b = static_cast<const uint8_t*>(p);
        v_.insert(v_.end(), b, b + n);
    }
    void tag(int16_t t) { u16(static_cast<uint16_t>(t)); }
    /// A text under A (short) or Z (long), by its UTF-16 length; one that is not UTF-8 goes out
    /// mended, so that every frame's texts can be decoded.
    void text(const std::string& given) {
        std::string mended;
        // With mending off, the text counts as wholly good and its bytes go out as given. Plain
        // ASCII takes the same path, since it is valid UTF-8 already.
        const size_t good =
            !mend_ || pf::Utf8Text::isAscii(given) ? given.size() : pf::Utf8Text::validPrefix(given);
        const bool bad = good < given.size();
        if (bad) mended = pf::Utf8Text::mendedFrom(given, good);
        const std::string& s = bad ? mended : given;
        // The byte count bounds the code units, so most texts skip the count.
        if (s.size() <= Serializer::MAX_SHORT_TEXT_UNITS ||
            pf::utf16Length(s) <= Serializer::MAX_SHORT_TEXT_UNITS) {
            tag(Serializer::PRIMITIVE_STRING_MARKER);
            u16(static_cast<uint16_t>(s.size()));
        } else {
            tag(Serializer::PRIMITIVE_LONG_STRING_MARKER);
            u32(static_cast<uint32_t>(s.size()));
        }
        raw(s.data(), s.size());
    }
    void value(const pf::Value& v, int& nextId);
    void mapPairs(const pf::Map& m, int& nextId);

  private:
    std::vector<uint8_t>& v_;
    bool mend_;
};

void Writer::mapPairs(const pf::Map& m, int& nextId) {
    u32(m.length() * 2);
    for (const auto& [k, v] : m.entries()) {
        if (v.isFunction()) continue;
        // Keys go out as tagged texts, so a short one meets the quick path in Reader::key.
        text(k);
        value(v, nextId);
    }
}

void Writer::value(const pf::Value& v, int& nextId) {
    using K = pf::Value::Kind;
    switch (v.kind()) {
        case K::Undefined:
        // Undefined and null share one marker, so an undefined value comes back as null.
        case K::Null:
            tag(Serializer::NULL_MARKER);
            return;
        case K::Int:
            tag(Serializer::PRIMITIVE_INT_MARKER);
            u32(static_cast<uint32_t>(v.asInt()));
            return;
        case K::UInt:
            tag(Serializer::PRIMITIVE_INT_MARKER);
            u32(v.asUInt());
            return;
        case K::Bool:
            tag(Serializer::PRIMITIVE_BOOLEAN_MARKER);
            u8(v.asBool() ? 1 : 0);
            return;
        case K::Number: {
            double d = v.asDouble();
            if (static_cast<double>(v.toInt()) == d) {
                tag(Serializer::PRIMITIVE_FLOAT_MARKER);
                float f = static_cast<float>(d);
                uint32_t bits;
                std::memcpy(&bits, &f, 4);
                u32(bits);
            } else {
                // A number with a fraction, such as 2.5, takes this branch and keeps all 64 bits.
                // The reader takes this marker as a double.
                tag(Serializer::PRIMITIVE_LONG_MARKER);
                uint64_t bits;
                std::memcpy(&bits, &d, 8);
                u64(bits);
            }
            return;
        }
        case K::Text:
            text(v.text());
            return;
        case K::Bytes: {
            const auto& b = *v.bytes();
            tag(Serializer::BYTE_ARRAY_MARKER);
            u32(static_cast<uint32_t>(b.length()));
            raw(b.data(), b.length());
            return;
        }
        default:
            break;
    }
    // Containers: a failure inside is reported by every enclosing level.
    try {
        switch (v.kind()) {
            case K::List: {
                const auto& l = *v.list();
                tag(Serializer::ARRAY_MARKER);
                u32(static_cast<uint32_t>(l.size()));
                // Elements carry their own markers, so one list can mix kinds.
                for (const auto& e : l) value(e, nextId);
                return;
            }
            case K::Map:
                tag(Serializer::MAP_MARKER);
                mapPairs(*v.map(), nextId);
                return;
            case K::Record: {
                const auto& rec = *v.record();
                const auto& type = rec.recordType();
                // Records of unversioned types can be read but not written. This break leaves only
                // the switch and reaches the throw below the try, so this level traces the error
                // once.
                if (!type.isVersioned()) break;
                tag(Serializer::BASE_OBJECT_MARKER);
                // Each record takes the next number, nested ones after the record that holds them.
                // Reader::record ignores it.
                u32(static_cast<uint32_t>(nextId++));
                u16(static_cast<uint16_t>(type.writeName().size()));
                raw(type.writeName().data(), type.writeName().size());
                pf::Map fields;
                fields.put("VERSION", "1");
                for (const auto& f : type.fields()) fields.put(f.name, f.get(rec));
                mapPairs(fields, nextId);
                return;
            }
            default:
                break;
        }
    } catch (const SerializationError& e) {
        // Rethrowing lets each outer container add its own line: a bad value in a list inside a
        // map traces the value, then the list, then the map.
        pf::trace("Serialization error for class: " + typeNameOf(v) + " - " + e.what());
        throw;
    }
    // Reached by kinds with no branch above and by unversioned records. The throw lies outside the
    // try, so the catch of this same call does not report it again.
    std::string name = typeNameOf(v);
    std::string err = "Unknown class to serialize: " + name;
    pf::trace("Serialization error for class: " + name + " - " + err);
    throw SerializationError(err);
}

}  // namespace

Serializer& Serializer::serializer() {
    // Built on first use and shared by all callers; the record counter it holds runs on from one
    // call to the next.
    static Serializer s;
    return s;
}

pf::ByteArrayPtr Serializer::serialize(const pf::Value& value) {
    std::vector<uint8_t> bytes;
    bytes.reserve(64);
    // The bytes are local, so a failure simply drops what was written so far.
    Writer(bytes, true).value(value, serializer().nextId);
    return std::make_shared<pf::ByteArray>(std::move(bytes));
}

void Serializer::serializeInto(pf::ByteArray& out, const pf::Value& value, bool mendTexts) {
    auto& bytes = out.bytes();
    // Writing starts at the end of the array, whatever its current position is.
    const size_t start = bytes.size();
    try {
        Writer(bytes, mendTexts).value(value, serializer().nextId);
    } catch (...) {
        // Markers and lengths may already be in the array when a nested value fails. Cutting back
        // to the old size keeps earlier content whole and leaves no half-written value.
        bytes.resize(start);
        out.setPosition(start);
        throw;
    }
    out.setPosition(bytes.size());
}

pf::Value Serializer::deserialize(pf::ByteArray& stream, size_t* mendedTexts) {
    Reader r(stream);
    // Reads one value and leaves the position just after it, so repeated calls read values that
    // follow each other.
    pf::Value v = r.value(0);
    // Added to the caller's total, not assigned, so one counter can serve several reads and must
    // start at a set value. A read that throws adds nothing.
    if (mendedTexts) *mendedTexts += r.mendedTexts();
    return v;
}

}  // namespace zt
