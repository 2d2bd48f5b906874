#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/value/ByteArray.h"
#include "platform/value/Function.h"
#include "platform/value/List.h"
#include "platform/value/Map.h"
#include "platform/value/Object.h"
#include "platform/value/Value.h"

namespace pf {

class Record;

/// Conversion between typed C++ values and Value, used by record fields and
/// by method tables. fromValue is lenient the runtime's way: a number becomes
/// an integer by truncation, null becomes zero or empty, a text is parsed.
template <class T, class Enable = void>
struct ValueTraits;

template <>
struct ValueTraits<Value> {
    static Value toValue(const Value& v) { return v; }
    static Value fromValue(const Value& v) { return v; }
};
template <>
struct ValueTraits<bool> {
    static Value toValue(bool b) { return Value(b); }
    static bool fromValue(const Value& v) { return v.toBoolean(); }
};
template <>
struct ValueTraits<int32_t> {
    static Value toValue(int32_t i) { return Value(i); }
    static int32_t fromValue(const Value& v) { return v.toInt(); }
};
template <>
struct ValueTraits<uint32_t> {
    static Value toValue(uint32_t i) { return Value(i); }
    static uint32_t fromValue(const Value& v) { return v.toUInt(); }
};
template <>
struct ValueTraits<int64_t> {
    static Value toValue(int64_t i) { return Value(static_cast<long long>(i)); }
    static int64_t fromValue(const Value& v) {
        if (v.isInt()) return v.asInt();
        if (v.isUInt()) return v.asUInt();
        double d = v.toNumber();
        if (!(d == d) || d > 9.2e18 || d < -9.2e18) return 0;
        return static_cast<int64_t>(d);
    }
};
template <>
struct ValueTraits<double> {
    static Value toValue(double d) { return Value(d); }
    static double fromValue(const Value& v) { return v.toNumber(); }
};
template <>
struct ValueTraits<float> {
    static Value toValue(float d) { return Value(static_cast<double>(d)); }
    static float fromValue(const Value& v) { return static_cast<float>(v.toNumber()); }
};
template <>
struct ValueTraits<std::string> {
    /// About the most text a list given for a text becomes.
    static constexpr size_t MAX_TEXT_OF_LIST = 64 * 1024;
    static Value toValue(const std::string& s) { return Value(s); }
    /// null and undefined become the empty text (not "null"); a list becomes its
    /// text, cut at MAX_TEXT_OF_LIST: a list of a hundred thousand elements in
    /// place of a message is never turned into a text of its own size.
    static std::string fromValue(const Value& v) {
        return v.isNullish() ? std::string() : v.toText(MAX_TEXT_OF_LIST);
    }
};
template <>
struct ValueTraits<ListPtr> {
    static Value toValue(const ListPtr& l) { return l ? Value(l) : Value::null(); }
    static ListPtr fromValue(const Value& v) { return v.list(); }
};
template <>
struct ValueTraits<MapPtr> {
    static Value toValue(const MapPtr& m) { return m ? Value(m) : Value::null(); }
    static MapPtr fromValue(const Value& v) { return v.map(); }
};
template <>
struct ValueTraits<ByteArrayPtr> {
    static Value toValue(const ByteArrayPtr& b) { return b ? Value(b) : Value::null(); }
    static ByteArrayPtr fromValue(const Value& v) { return v.bytes(); }
};
template <>
struct ValueTraits<FunctionPtr> {
    static Value toValue(const FunctionPtr& f) { return f ? Value(f) : Value::null(); }
    static FunctionPtr fromValue(const Value& v) { return v.function(); }
};
template <>
struct ValueTraits<Date> {
    static Value toValue(Date d) { return Value(d); }
    static Date fromValue(const Value& v) { return v.isDate() ? v.date() : Date{v.toNumber()}; }
};

/// Records and app objects by shared pointer.
template <class T>
struct ValueTraits<std::shared_ptr<T>, std::enable_if_t<std::is_base_of_v<Record, T>>> {
    static Value toValue(const std::shared_ptr<T>& r) { return r ? Value(r) : Value::null(); }
    static std::shared_ptr<T> fromValue(const Value& v) { return v.recordAs<T>(); }
};
template <class T>
struct ValueTraits<std::shared_ptr<T>,
                   std::enable_if_t<std::is_base_of_v<Object, T> && !std::is_base_of_v<Record, T>>> {
    static Value toValue(const std::shared_ptr<T>& o) { return o ? Value(o) : Value::null(); }
    static std::shared_ptr<T> fromValue(const Value& v) { return v.objectAs<T>(); }
};

/// Typed vectors travel as lists.
template <class T>
struct ValueTraits<std::vector<T>> {
    static Value toValue(const std::vector<T>& items) {
        auto l = std::make_shared<List>();
        l->reserve(items.size());
        for (const auto& i : items) l->push_back(ValueTraits<T>::toValue(i));
        return Value(l);
    }
    static std::vector<T> fromValue(const Value& v) {
        std::vector<T> out;
        if (!v.isList()) return out;
        out.reserve(v.list()->size());
        for (const auto& i : *v.list()) out.push_back(ValueTraits<T>::fromValue(i));
        return out;
    }
};

/// Optional values: null/undefined is none.
template <class T>
struct ValueTraits<std::optional<T>> {
    static Value toValue(const std::optional<T>& o) {
        return o ? ValueTraits<T>::toValue(*o) : Value::null();
    }
    static std::optional<T> fromValue(const Value& v) {
        if (v.isNullish()) return std::nullopt;
        return ValueTraits<T>::fromValue(v);
    }
};

/// Whether fromValue keeps what a value says, for the parameters of calls by name: a number from
/// outside must not wrap or lose its fraction on its way into a narrower type. The integer types
/// (bool aside) take only a whole number (Value::wholeNumber) of their range, and none past
/// MAX_EXACT_WHOLE, beyond which a double no longer names one whole number; lists of them and
/// optional ones take the same of their items. Every other type takes any value.
template <class T, class Enable = void>
struct ValueCheck {
    static bool keeps(const Value&) { return true; }
    static std::string expected() { return "any value"; }
};

/// The largest whole number a double holds exactly: past it, neighbouring whole numbers read alike.
inline constexpr double MAX_EXACT_WHOLE = 9007199254740991.0;

template <class T>
struct ValueCheck<T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>>> {
    static constexpr double lowest() {
        return std::max(static_cast<double>(std::numeric_limits<T>::min()), -MAX_EXACT_WHOLE);
    }
    static constexpr double highest() {
        return std::min(static_cast<double>(std::numeric_limits<T>::max()), MAX_EXACT_WHOLE);
    }
    static bool keeps(const Value& v) {
        // Null and undefined read as 0, as the runtime has always read them: a server may send a
        // null for "none" and rely on it.
        if (v.isNullish()) return true;
        const auto n = v.wholeNumber();
        return n && *n >= lowest() && *n <= highest();
    }
    static std::string expected() {
        return "a whole number from " + numberToText(lowest()) + " to " + numberToText(highest());
    }
};
template <class T>
struct ValueCheck<std::optional<T>> {
    static bool keeps(const Value& v) { return v.isNullish() || ValueCheck<T>::keeps(v); }
    static std::string expected() { return ValueCheck<T>::expected() + " or null"; }
};
template <class T>
struct ValueCheck<std::vector<T>> {
    static bool keeps(const Value& v) {
        if (!v.isList()) return true;
        for (const auto& item : *v.list())
            if (!ValueCheck<T>::keeps(item)) return false;
        return true;
    }
    static std::string expected() { return "a list of items each " + ValueCheck<T>::expected(); }
};

template <class T>
Value toValue(const T& t) {
    return ValueTraits<std::decay_t<T>>::toValue(t);
}
template <class T>
T fromValue(const Value& v) {
    return ValueTraits<std::decay_t<T>>::fromValue(v);
}
/// The value as a T when the conversion keeps what it says (ValueCheck), else none: for numbers
/// read by hand out of the lists and maps that come from outside.
template <class T>
std::optional<T> exactValue(const Value& v) {
    if (!ValueCheck<std::decay_t<T>>::keeps(v)) return std::nullopt;
    return fromValue<T>(v);
}

}  // namespace pf
