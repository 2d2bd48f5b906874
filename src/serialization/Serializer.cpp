#include "serialization/Serializer.h"

#include <cmath>
#include <cstring>

#include "platform/loop/Trace.h"
#include "platform/value/Function.h"
#include "platform/value/List.h"
#include "platform/value/Map.h"
#include "platform/value/Object.h"
#include "platform/value/Record.h"

namespace zt {

namespace {

const char kOldTournamentPrefix[] = "com.nordel.mobile.graphics.tournament";
const char kTournamentPrefix[] = "com.nordel.mobile.tournament";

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

/// Bounds-checked big-endian reader over the bytes of a ByteArray.
class Reader {
public:
    explicit Reader(pf::ByteArray& s) : s_(s), p_(s.data()), n_(s.length()), pos_(s.position()) {}
    ~Reader() { s_.setPosition(pos_); }

    void need(size_t k) const {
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
        return (uint32_t(q[0]) << 24) | (uint32_t(q[1]) << 16) | (uint32_t(q[2]) << 8) | uint32_t(q[3]);
    }
    uint64_t u64() {
        uint64_t hi = u32();
        return (hi << 32) | u32();
    }
    double f64() {
        uint64_t b = u64();
        double d;
        std::memcpy(&d, &b, 8);
        return d;
    }
    float f32() {
        uint32_t b = u32();
        float f;
        std::memcpy(&f, &b, 4);
        return f;
    }
    std::string text(size_t k) {
        need(k);
        std::string s(reinterpret_cast<const char*>(p_ + pos_), k);
        pos_ += k;
        return s;
    }
    /// A 32-bit signed count; a negative one is refused, and so is one that
    /// cannot fit in what is left (each item takes at least minItemBytes).
    size_t count(size_t minItemBytes) {
        int32_t c = static_cast<int32_t>(u32());
        if (c < 0) throw SerializationError("Negative length: " + std::to_string(c));
        if (static_cast<size_t>(c) > left() / std::max<size_t>(1, minItemBytes)) throw pf::EOFError();
        return static_cast<size_t>(c);
    }
    pf::Value value(int depth);

private:
    pf::ListPtr items(int depth) {
        size_t c = count(2);
        auto l = std::make_shared<pf::List>();
        l->reserve(c);
        for (size_t i = 0; i < c; ++i) l->push_back(value(depth + 1));
        return l;
    }
    pf::MapPtr mapFromPairs(int depth) {
        auto items_ = items(depth);
        auto m = std::make_shared<pf::Map>();
        for (size_t i = 0; i < items_->size(); i += 2) {
            pf::Value v = i + 1 < items_->size() ? (*items_)[i + 1] : pf::Value();
            m->put((*items_)[i].toText(), std::move(v));
        }
        return m;
    }
    pf::Value record(int depth);

    pf::ByteArray& s_;
    const uint8_t* p_;
    size_t n_;
    size_t pos_;
};

pf::Value Reader::record(int depth) {
    u32();  // the record id is not used
    std::string cls = text(u16());
    if (cls.rfind(kOldTournamentPrefix, 0) == 0)
        cls = kTournamentPrefix + cls.substr(sizeof(kOldTournamentPrefix) - 1);
    const pf::RecordType* type = pf::RecordRegistry::instance().find(cls);
    if (!type) throw SerializationError("Unknown class to deserialize: " + cls);
    auto rec = type->create();
    auto fields = mapFromPairs(depth);
    for (const auto& [key, v] : fields->entries()) {
        if (type->isVersioned() && key == "VERSION") continue;
        if (const auto* f = type->findField(key))
            f->set(*rec, v);
        else
            pf::trace("Property not found: " + cls + "." + key);
    }
    return pf::Value(rec);
}

pf::Value Reader::value(int depth) {
    if (depth > Serializer::MAX_DEPTH) throw SerializationError("Nesting too deep");
    int16_t tag = static_cast<int16_t>(u16());
    switch (tag) {
        case Serializer::NULL_MARKER:
            return pf::Value::null();
        case Serializer::PRIMITIVE_BOOLEAN_MARKER:
            return pf::Value(u8() != 0);
        case Serializer::PRIMITIVE_BYTE_MARKER:
            return pf::Value(static_cast<int>(static_cast<int8_t>(u8())));
        case Serializer::PRIMITIVE_SHORT_MARKER:
            return pf::Value(static_cast<int>(static_cast<int16_t>(u16())));
        case Serializer::PRIMITIVE_INT_MARKER:
            return pf::Value(static_cast<int32_t>(u32()));
        case Serializer::PRIMITIVE_FLOAT_MARKER:
            return pf::Value(static_cast<double>(f32()));
        case Serializer::PRIMITIVE_LONG_MARKER:
        case Serializer::PRIMITIVE_DOUBLE_MARKER:
            return pf::Value(f64());
        case Serializer::PRIMITIVE_CHARACTER_MARKER: {
            uint16_t cu = u16();
            // One UTF-16 code unit as UTF-8; a lone surrogate becomes U+FFFD.
            uint32_t cp = (cu >= 0xD800 && cu <= 0xDFFF) ? 0xFFFD : cu;
            std::string s;
            if (cp < 0x80) {
                s += static_cast<char>(cp);
            } else if (cp < 0x800) {
                s += static_cast<char>(0xC0 | (cp >> 6));
                s += static_cast<char>(0x80 | (cp & 0x3F));
            } else {
                s += static_cast<char>(0xE0 | (cp >> 12));
                s += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
                s += static_cast<char>(0x80 | (cp & 0x3F));
            }
            return pf::Value(std::move(s));
        }
        case Serializer::PRIMITIVE_DATE_FORM_MARKER:
            return pf::Value(pf::Date{f64()});
        case Serializer::PRIMITIVE_STRING_MARKER:
            return pf::Value(text(u16()));
        case Serializer::PRIMITIVE_LONG_STRING_MARKER:
            return pf::Value(text(count(1)));
        case Serializer::ARRAY_MARKER:
        case Serializer::LIST_MARKER:
            return pf::Value(items(depth));
        case Serializer::MAP_MARKER:
            return pf::Value(mapFromPairs(depth));
        case Serializer::BYTE_ARRAY_MARKER: {
            size_t k = count(1);
            auto b = std::make_shared<pf::ByteArray>(p_ + pos_, k);
            pos_ += k;
            return pf::Value(b);
        }
        case Serializer::BASE_OBJECT_MARKER:
            return record(depth);
        case Serializer::USE_ID_MARKER:
            throw SerializationError("ID not implemented!");
        default: {
            std::string ch;
            if (tag >= 32 && tag < 127) ch = std::string(1, static_cast<char>(tag));
            else ch = "\\u" + std::to_string(static_cast<uint16_t>(tag));
            throw SerializationError("Unknown type to deserialize: " + ch);
        }
    }
}

void writeTag(pf::ByteArray& out, int16_t tag) { out.writeShort(tag); }

}  // namespace

Serializer& Serializer::serializer() {
    static Serializer s;
    return s;
}

pf::ByteArrayPtr Serializer::serialize(const pf::Value& value) {
    auto out = std::make_shared<pf::ByteArray>();
    serializer().write(*out, value);
    out->setPosition(0);
    return out;
}

void Serializer::serializeInto(pf::ByteArray& out, const pf::Value& value) {
    const size_t start = out.length();
    out.setPosition(start);
    try {
        serializer().write(out, value);
    } catch (...) {
        out.setLength(start);
        throw;
    }
}

pf::Value Serializer::deserialize(pf::ByteArray& stream) {
    Reader r(stream);
    return r.value(0);
}

void Serializer::writeMapPairs(pf::ByteArray& out, const pf::Map& m) {
    uint32_t n = m.length();
    out.writeUnsignedInt(n * 2);
    for (const auto& [k, v] : m.entries()) {
        if (v.isFunction()) continue;
        if (k.size() <= MAX_SHORT_TEXT_UNITS || pf::utf16Length(k) <= MAX_SHORT_TEXT_UNITS) {
            writeTag(out, PRIMITIVE_STRING_MARKER);
            out.writeUTF(k);
        } else {
            writeTag(out, PRIMITIVE_LONG_STRING_MARKER);
            out.writeUnsignedInt(static_cast<uint32_t>(k.size()));
            out.writeUTFBytes(k);
        }
        write(out, v);
    }
}

void Serializer::write(pf::ByteArray& out, const pf::Value& v) {
    using K = pf::Value::Kind;
    switch (v.kind()) {
        case K::Undefined:
        case K::Null:
            writeTag(out, NULL_MARKER);
            return;
        case K::Int:
            writeTag(out, PRIMITIVE_INT_MARKER);
            out.writeInt(v.asInt());
            return;
        case K::UInt:
            writeTag(out, PRIMITIVE_INT_MARKER);
            out.writeUnsignedInt(v.asUInt());
            return;
        case K::Bool:
            writeTag(out, PRIMITIVE_BOOLEAN_MARKER);
            out.writeByte(v.asBool() ? 1 : 0);
            return;
        case K::Number: {
            double d = v.asDouble();
            if (static_cast<double>(v.toInt()) == d) {
                writeTag(out, PRIMITIVE_FLOAT_MARKER);
                out.writeFloat(static_cast<float>(d));
            } else {
                writeTag(out, PRIMITIVE_LONG_MARKER);
                out.writeDouble(d);
            }
            return;
        }
        case K::Text: {
            const std::string& s = v.text();
            // Byte count bounds the code units, so short texts skip the count.
            if (s.size() <= MAX_SHORT_TEXT_UNITS || pf::utf16Length(s) <= MAX_SHORT_TEXT_UNITS) {
                writeTag(out, PRIMITIVE_STRING_MARKER);
                out.writeUTF(s);
            } else {
                writeTag(out, PRIMITIVE_LONG_STRING_MARKER);
                out.writeUnsignedInt(static_cast<uint32_t>(s.size()));
                out.writeUTFBytes(s);
            }
            return;
        }
        case K::Bytes: {
            const auto& b = *v.bytes();
            writeTag(out, BYTE_ARRAY_MARKER);
            out.writeUnsignedInt(static_cast<uint32_t>(b.length()));
            out.writeBytes(b.data(), b.length());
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
                writeTag(out, ARRAY_MARKER);
                out.writeUnsignedInt(static_cast<uint32_t>(l.size()));
                for (const auto& e : l) write(out, e);
                return;
            }
            case K::Map:
                writeTag(out, MAP_MARKER);
                writeMapPairs(out, *v.map());
                return;
            case K::Record: {
                const auto& rec = *v.record();
                const auto& type = rec.recordType();
                if (!type.isVersioned()) break;
                writeTag(out, BASE_OBJECT_MARKER);
                out.writeInt(nextId++);
                out.writeUTF(type.writeName());
                pf::Map fields;
                fields.put("VERSION", "1");
                for (const auto& f : type.fields()) fields.put(f.name, f.get(rec));
                writeMapPairs(out, fields);
                return;
            }
            default:
                break;
        }
    } catch (const SerializationError& e) {
        pf::trace("Serialization error for class: " + typeNameOf(v) + " - " + e.what());
        throw;
    }
    std::string name = typeNameOf(v);
    std::string err = "Unknown class to serialize: " + name;
    pf::trace("Serialization error for class: " + name + " - " + err);
    throw SerializationError(err);
}

}  // namespace zt
