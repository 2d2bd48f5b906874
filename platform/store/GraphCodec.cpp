/*
 * Turns a value and what it refers to into a byte string and back, depth first, as one tag byte
 * per value followed by that tag's payload. Writer and Reader mirror each other, so a change to
 * one switch needs its twin in the other. They also share a numbering that is not in the bytes:
 * lists, byte arrays, maps and records get ids 0, 1, 2 and so on in the order they are first met,
 * and a repeat is stored as just that id. Both sides must therefore number the same kinds at the
 * same moment, before the children.
 */
#include "platform/store/GraphCodec.h"

#include <cstring>
#include <unordered_map>
#include <vector>

#include "platform/loop/Trace.h"
#include "platform/value/ByteArray.h"
#include "platform/value/List.h"
#include "platform/value/Map.h"
#include "platform/value/Record.h"

namespace pf {

namespace {

// First byte of each encoded value; decode refuses any other, so a layout change that old readers
// would misread needs a new number here.
constexpr uint8_t FORMAT = 1;

// These numbers are part of the stored bytes: giving an existing tag another number makes earlier
// data read back as the wrong kind. New kinds need an unused number.
enum Tag : uint8_t {
    T_UNDEFINED = 0,
    T_NULL = 1,
    T_FALSE = 2,
    T_TRUE = 3,
    T_INT = 4,
    T_UINT = 5,
    T_NUMBER = 6,
    T_TEXT = 7,
    T_LIST = 8,
    T_BYTES = 9,
    T_MAP = 10,
    T_RECORD = 11,
    T_DATE = 12,
    T_REF = 13,
};

// Serves a single encode call, since the ids in ids_ only make sense within one output string.
class Writer {
  public:
    std::string out;

    void value(const Value& v, int depth) {
        // The outermost value has depth 0, so a value at depth 4000 is still written and one at
        // 4001 throws.
        if (depth > GraphCodec::MAX_DEPTH) throw StoreFormatError("value nested too deeply to store");
        switch (v.kind()) {
            case Value::Kind::Undefined:
                byte(T_UNDEFINED);
                return;
            case Value::Kind::Null:
                byte(T_NULL);
                return;
            case Value::Kind::Bool:
                byte(v.asBool() ? T_TRUE : T_FALSE);
                return;
            case Value::Kind::Int: {
                byte(T_INT);
                int32_t i = v.asInt();
                // Zigzag coding moves the sign to the lowest bit, so that small negative numbers
                // stay short as varints: -1 becomes 1, 1 becomes 2 and -3 becomes 5. The shift is
                // done unsigned to avoid signed overflow.
                varint((static_cast<uint32_t>(i) << 1) ^ static_cast<uint32_t>(i >> 31));
                return;
            }
            case Value::Kind::UInt:
                byte(T_UINT);
                varint(v.asUInt());
                return;
            case Value::Kind::Number:
                byte(T_NUMBER);
                real(v.asDouble());
                return;
            case Value::Kind::Text:
                byte(T_TEXT);
                text(v.text());
                return;
            case Value::Kind::Date:
                byte(T_DATE);
                real(v.date().ms);
                return;
            case Value::Kind::Function:
            case Value::Kind::Object:
                // Behaviour is not data: such values are not kept.
                byte(T_UNDEFINED);
                return;
            case Value::Kind::List: {
                const auto& l = v.list();
                // Two cases share this exit. A null pointer skips ref, and nullRef writes T_NULL;
                // a list met before has had its back-reference written by ref, and nullRef adds
                // nothing. Bytes, maps and records below use the same pattern.
                if (!l || ref(l)) return nullRef(l.get());
                byte(T_LIST);
                varint(l->size());
                for (const auto& item : *l) value(item, depth + 1);
                return;
            }
            case Value::Kind::Bytes: {
                const auto& b = v.bytes();
                if (!b || ref(b)) return nullRef(b.get());
                byte(T_BYTES);
                varint(b->length());
                out.append(reinterpret_cast<const char*>(b->data()), b->length());
                // The position follows the data because the reader restores it last, after filling
                // the array.
                varint(b->position());
                return;
            }
            case Value::Kind::Map: {
                const auto& m = v.map();
                if (!m || ref(m)) return nullRef(m.get());
                byte(T_MAP);
                size_t count = 0;
                // Entries holding functions are left out of a map, key included, so the count must
                // skip exactly what the loop below skips. In a list a function is written as
                // undefined instead, which keeps the later indexes in place.
                for (const auto& [k, item] : m->entries())
                    if (!item.isFunction()) ++count;
                varint(count);
                for (const auto& [k, item] : m->entries()) {
                    if (item.isFunction()) continue;
                    text(k);
                    value(item, depth + 1);
                }
                return;
            }
            case Value::Kind::Record: {
                const auto& r = v.record();
                if (!r || ref(r)) return nullRef(r.get());
                const RecordType& type = r->recordType();
                byte(T_RECORD);
                text(type.storedName());
                varint(type.fields().size());
                // Each field goes out with its name, so the reader matches by name and the order
                // of fields in the type may change between writing and reading.
                for (const auto& f : type.fields()) {
                    text(f.name);
                    value(f.get(*r), depth + 1);
                }
                return;
            }
        }
    }

  private:
    // Id of each object written so far, by address.
    std::unordered_map<const void*, uint64_t> ids_;
    // Objects are told apart by address, so each one written stays alive until
    // the end: a field that hands out a fresh list each time must not free it
    // and let a later object reuse its address.
    std::vector<std::shared_ptr<const void>> keep_;

    /// Writes a back-reference when the object was written before; otherwise
    /// gives it the next id and returns false so that it is written in full.
    template <class P>
    bool ref(const std::shared_ptr<P>& sp) {
        // The size is taken before the insertion, so the first object gets id 0, matching its
        // index in the reader's objects_.
        auto [it, fresh] = ids_.try_emplace(sp.get(), ids_.size());
        if (fresh) {
            keep_.push_back(sp);
            return false;
        }
        byte(T_REF);
        varint(it->second);
        return true;
    }
    // Completes the shared exit of the container cases: writes only when the pointer is null, as
    // otherwise ref has already written.
    void nullRef(const void* p) {
        if (!p) byte(T_NULL);
    }
    void byte(uint8_t b) { out.push_back(static_cast<char>(b)); }
    // Seven bits per byte, lowest group first, with the high bit set on all but the last byte: 300
    // is written as AC 02.
    void varint(uint64_t v) {
        while (v >= 0x80) {
            byte(static_cast<uint8_t>(v | 0x80));
            v >>= 7;
        }
        byte(static_cast<uint8_t>(v));
    }
    // Stores the bit pattern, highest byte first whatever the machine's byte order, so negative
    // zero and NaN bits survive: 1.0 starts with 3F F0.
    void real(double d) {
        uint64_t bits;
        std::memcpy(&bits, &d, sizeof bits);
        for (int i = 7; i >= 0; --i) byte(static_cast<uint8_t>(bits >> (i * 8)));
    }
    void text(const std::string& s) {
        varint(s.size());
        out.append(s);
    }
};

// Reads one encoded graph from a view it does not own, so the bytes must stay alive while it
// works. Damage it detects ends in a StoreFormatError from fail.
class Reader {
  public:
    explicit Reader(std::string_view in) : in_(in) {}

    Value value(int depth) {
        if (depth > GraphCodec::MAX_DEPTH) fail("nested too deeply");
        uint8_t tag = byte();
        switch (tag) {
            case T_UNDEFINED:
                return Value();
            case T_NULL:
                return Value::null();
            case T_FALSE:
                return Value(false);
            case T_TRUE:
                return Value(true);
            case T_INT: {
                uint64_t z = varint();
                // A varint can carry 64 bits, so a larger number is refused here instead of being
                // silently cut to 32.
                if (z > 0xFFFFFFFFull) fail("bad integer");
                uint32_t u = static_cast<uint32_t>(z);
                // Undoes the zigzag: the lowest bit becomes a mask of all zeros or all ones. For 5
                // this is 2 xor FFFFFFFF, which is -3.
                return Value::integer(static_cast<int32_t>((u >> 1) ^ (~(u & 1) + 1)));
            }
            case T_UINT: {
                uint64_t u = varint();
                if (u > 0xFFFFFFFFull) fail("bad unsigned integer");
                return Value::uinteger(static_cast<uint32_t>(u));
            }
            case T_NUMBER:
                return Value::number(real());
            case T_TEXT:
                return Value(text());
            case T_DATE:
                return Value(Date{real()});
            case T_REF: {
                uint64_t id = varint();
                // Only objects already begun have an entry, so a reference forward in the stream
                // is refused.
                if (id >= objects_.size()) fail("reference to an unknown object");
                return objects_[id];
            }
            case T_LIST: {
                auto l = std::make_shared<List>();
                // Registered before its items are read: an item may refer back to this list, and
                // objects inside it must get later ids, as in the writer.
                objects_.push_back(Value(l));
                uint64_t n = count();
                l->reserve(n);
                for (uint64_t i = 0; i < n; ++i) l->push_back(value(depth + 1));
                return Value(l);
            }
            case T_BYTES: {
                auto b = std::make_shared<ByteArray>();
                objects_.push_back(Value(b));
                uint64_t n = count();
                auto raw = take(n);
                b->writeBytes(reinterpret_cast<const uint8_t*>(raw.data()), raw.size());
                uint64_t pos = varint();
                // A position past the end is pulled back to the length: 9 in an array of 5 bytes
                // becomes 5.
                b->setPosition(pos > n ? n : pos);
                return Value(b);
            }
            case T_MAP: {
                auto m = std::make_shared<Map>();
                objects_.push_back(Value(m));
                uint64_t n = count();
                for (uint64_t i = 0; i < n; ++i) {
                    std::string k = text();
                    m->put(k, value(depth + 1));
                }
                return Value(m);
            }
            case T_RECORD:
                return record(depth);
            default:
                fail("unknown tag");
        }
    }

    bool atEnd() const { return pos_ == in_.size(); }

  private:
    std::string_view in_;
    size_t pos_ = 0;
    // Objects in the order they were begun; the index is the id that T_REF carries.
    std::vector<Value> objects_;

    // Reads a record into its registered type or, when the name is not registered, into a map with
    // the same field names.
    Value record(int depth) {
        std::string name = text();
        const RecordType* type = RecordRegistry::instance().find(name);
        Value self;
        std::shared_ptr<Record> rec;
        std::shared_ptr<Map> fallback;
        if (type) {
            rec = type->create();
            self = Value(rec);
        } else {
            // An unknown type keeps its data as a map rather than losing it.
            trace("store: unknown record type " + name + ", read as a map");
            fallback = std::make_shared<Map>();
            self = Value(fallback);
        }
        objects_.push_back(self);
        uint64_t n = count();
        for (uint64_t i = 0; i < n; ++i) {
            std::string field = text();
            // Read even if the field turns out to be unknown: this moves past its bytes and
            // registers any objects inside it, which later references may need.
            Value v = value(depth + 1);
            if (fallback) {
                fallback->put(field, v);
            } else if (const RecordField* f = type->findField(field)) {
                // A stored field the type does not have is dropped, and a field absent from the
                // bytes keeps what create() gave it.
                f->set(*rec, v);
            }
        }
        return self;
    }

    [[noreturn]] void fail(const char* what) {
        throw StoreFormatError(std::string("stored value damaged: ") + what);
    }
    uint8_t byte() {
        if (pos_ >= in_.size()) fail("truncated");
        return static_cast<uint8_t>(in_[pos_++]);
    }
    uint64_t varint() {
        uint64_t v = 0;
        // Ten bytes cover 64 bits; if the tenth still announces another, the number is refused.
        for (int shift = 0; shift < 64; shift += 7) {
            uint8_t b = byte();
            v |= static_cast<uint64_t>(b & 0x7F) << shift;
            if (!(b & 0x80)) return v;
        }
        fail("bad length");
    }
    /// A count of items, each taking at least one byte, so it cannot exceed what is left.
    uint64_t count() {
        uint64_t n = varint();
        // Checked before anyone uses the number, so a damaged count cannot make the list case
        // reserve a huge amount of memory.
        if (n > in_.size() - pos_) fail("count past the end");
        return n;
    }
    std::string_view take(uint64_t n) {
        // Compares with what is left instead of adding n to pos_, as that sum could wrap around
        // for a huge n.
        if (n > in_.size() - pos_) fail("truncated");
        auto s = in_.substr(pos_, n);
        pos_ += n;
        return s;
    }
    double real() {
        uint64_t bits = 0;
        for (int i = 0; i < 8; ++i) bits = (bits << 8) | byte();
        double d;
        std::memcpy(&d, &bits, sizeof d);
        return d;
    }
    std::string text() { return std::string(take(varint())); }
};

}  // namespace

std::string GraphCodec::encode(const Value& value) {
    Writer w;
    w.out.push_back(static_cast<char>(FORMAT));
    w.value(value, 0);
    // The explicit move is needed because out is a member, which a return statement would
    // otherwise copy.
    return std::move(w.out);
}

Value GraphCodec::decode(std::string_view bytes) {
    // The empty check must come first, since the next test reads byte 0.
    if (bytes.empty() || static_cast<uint8_t>(bytes[0]) != FORMAT)
        throw StoreFormatError("stored value damaged: unknown format");
    Reader r(bytes.substr(1));
    Value v = r.value(0);
    // Leftover bytes mean the input is not exactly one value, so the result is refused even though
    // it was read.
    if (!r.atEnd()) throw StoreFormatError("stored value damaged: trailing bytes");
    return v;
}

}  // namespace pf
