#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace pf {

class List;
class Map;
class ByteArray;
class Record;
class Function;
class Object;

using ListPtr = std::shared_ptr<List>;
using MapPtr = std::shared_ptr<Map>;
using ByteArrayPtr = std::shared_ptr<ByteArray>;
using RecordPtr = std::shared_ptr<Record>;
using FunctionPtr = std::shared_ptr<Function>;
using ObjectPtr = std::shared_ptr<Object>;

/// A point in time, milliseconds since 1970-01-01 00:00 UTC.
struct Date {
    double ms = 0;
};

/// The runtime's dynamic value. Absent (undefined) and null are kept apart;
/// lists, byte arrays, maps, records, functions and objects are references
/// with identity. Used only where data is dynamic: calls, the codec, the store.
class Value {
  public:
    enum class Kind {
        Undefined,
        Null,
        Bool,
        Int,
        UInt,
        Number,
        Text,
        List,
        Bytes,
        Map,
        Record,
        Date,
        Function,
        Object
    };

    Value() = default;
    Value(std::nullptr_t) : v_(NullT{}) {}
    Value(bool b) : v_(b) {}
    Value(int i) : v_(static_cast<int32_t>(i)) {}
    Value(unsigned u) : v_(static_cast<uint32_t>(u)) {}
    Value(long long i);
    Value(long i) : Value(static_cast<long long>(i)) {}
    Value(unsigned long long u);
    Value(unsigned long u) : Value(static_cast<unsigned long long>(u)) {}
    Value(double d) : v_(d) {}
    Value(float f) : v_(static_cast<double>(f)) {}
    Value(const char* s) : v_(std::string(s)) {}
    Value(std::string s) : v_(std::move(s)) {}
    Value(std::string_view s) : v_(std::string(s)) {}
    Value(ListPtr l);
    Value(MapPtr m);
    Value(ByteArrayPtr b);
    Value(FunctionPtr f);
    Value(Date d) : v_(d) {}
    /// Any record type (derived from Record) or any other app object (derived from Object).
    template <class T, std::enable_if_t<std::is_base_of_v<Record, T>, int> = 0>
    Value(std::shared_ptr<T> r) : Value(fromRecord(std::static_pointer_cast<Record>(std::move(r)))) {}
    template <class T,
              std::enable_if_t<std::is_base_of_v<Object, T> && !std::is_base_of_v<Record, T>, int> = 0>
    Value(std::shared_ptr<T> o) : Value(fromObject(std::static_pointer_cast<Object>(std::move(o)))) {}

    static Value null() { return Value(nullptr); }
    static Value undefined() { return Value(); }
    static Value integer(int32_t i) { return Value(i); }
    static Value uinteger(uint32_t u) { return Value(u); }
    static Value number(double d) { return Value(d); }
    /// A new list holding the given items.
    static Value list(std::initializer_list<Value> items);
    static Value list(std::vector<Value> items);
    /// A new empty map.
    static Value newMap();
    static Value function(std::function<Value(const List&)> fn);

    Kind kind() const { return static_cast<Kind>(v_.index()); }
    const char* kindName() const;

    bool isUndefined() const { return kind() == Kind::Undefined; }
    bool isNull() const { return kind() == Kind::Null; }
    /// Null or absent.
    bool isNullish() const { return kind() <= Kind::Null; }
    bool isBool() const { return kind() == Kind::Bool; }
    bool isInt() const { return kind() == Kind::Int; }
    bool isUInt() const { return kind() == Kind::UInt; }
    /// Any of the three number kinds.
    bool isNumeric() const { return kind() == Kind::Int || kind() == Kind::UInt || kind() == Kind::Number; }
    bool isNumber() const { return kind() == Kind::Number; }
    bool isText() const { return kind() == Kind::Text; }
    bool isList() const { return kind() == Kind::List; }
    bool isBytes() const { return kind() == Kind::Bytes; }
    bool isMap() const { return kind() == Kind::Map; }
    bool isRecord() const { return kind() == Kind::Record; }
    bool isDate() const { return kind() == Kind::Date; }
    bool isFunction() const { return kind() == Kind::Function; }
    bool isObject() const { return kind() == Kind::Object; }
    /// A reference kind (list, bytes, map, record, function, object).
    bool isReference() const;

    // Exact accessors: the stored payload, or an empty/zero value for another kind.
    bool asBool() const;
    int32_t asInt() const;
    uint32_t asUInt() const;
    double asDouble() const;
    const std::string& text() const;
    const ListPtr& list() const;
    const MapPtr& map() const;
    const ByteArrayPtr& bytes() const;
    const RecordPtr& record() const;
    const FunctionPtr& function() const;
    const ObjectPtr& object() const;
    Date date() const;

    template <class T>
    std::shared_ptr<T> recordAs() const {
        return std::dynamic_pointer_cast<T>(record());
    }
    template <class T>
    std::shared_ptr<T> objectAs() const {
        return std::dynamic_pointer_cast<T>(object());
    }

    // Conversions with the runtime's rules.
    /// Truthiness: undefined, null, false, 0, NaN and "" are false.
    bool toBoolean() const;
    /// ToNumber: undefined -> NaN, null -> 0, bool -> 0/1, text parsed (blank -> 0, bad -> NaN).
    double toNumber() const;
    /// ToInt32: truncation toward zero modulo 2^32; NaN and infinities give 0.
    int32_t toInt() const;
    uint32_t toUInt() const;
    /// The whole number the value stands for, or none: an int, a uint, a finite double without a
    /// fraction, a boolean (0 or 1) or a text that reads as such a number. Null, undefined, NaN,
    /// the infinities, fractions, blank or wordy texts and references stand for none.
    std::optional<double> wholeNumber() const;
    /// String(v): "undefined", "null", "true", "3", "1.5", the text itself, "[1,2]" for lists...
    std::string toText() const;
    /// As toText, but the text a list makes stops at about maxBytes, an ellipsis
    /// ending it: the text of a list is as long as the list, which may come from outside.
    std::string toText(size_t maxBytes) const;

    /// Loose equality (==): null equals undefined, numbers equal texts that read
    /// as them, booleans compare as numbers, references by identity.
    bool looseEquals(const Value& other) const;
    /// Strict equality (===): same kind family; numbers compare numerically; references by identity.
    bool strictEquals(const Value& other) const;
    bool operator==(const Value& other) const { return strictEquals(other); }

    /// Length in UTF-16 code units of a text (0 for other kinds).
    size_t utf16Length() const;

    /// Calls a function value; undefined for any other kind.
    Value call(const List& args) const;

  private:
    struct NullT {};
    static Value fromRecord(RecordPtr r);
    static Value fromObject(ObjectPtr o);

    std::variant<std::monostate, NullT, bool, int32_t, uint32_t, double, std::string, ListPtr, ByteArrayPtr,
                 MapPtr, RecordPtr, Date, FunctionPtr, ObjectPtr>
        v_;
};

/// Text form of a double the way the runtime prints numbers ("3", "1.5", "1e+21", "NaN").
std::string numberToText(double d);
/// Length in UTF-16 code units of UTF-8 text.
size_t utf16Length(std::string_view utf8);

}  // namespace pf
