/*
 * Implements a dynamically typed value whose conversions and comparisons follow ECMAScript-style
 * rules. The accessors with an "as" prefix and the handle getters answer with a default when the
 * kind differs, while the "to" methods convert. Text links many of the conversions: a list becomes
 * a number by way of toText and parseNumber, and a reference compared with a primitive is turned
 * into text first. Integer conversion in turn goes through toNumber and wraps to 32 bits.
 */
#include "platform/value/Value.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>

#include "platform/value/ByteArray.h"
#include "platform/value/Function.h"
#include "platform/value/List.h"
#include "platform/value/Map.h"
#include "platform/value/Object.h"
#include "platform/value/Record.h"

namespace pf {

namespace {
// The getters below return references, so a mismatch needs an object that outlives the call; these
// constants serve as that answer.
const std::string kEmptyText;
const ListPtr kNoList;
const MapPtr kNoMap;
const ByteArrayPtr kNoBytes;
const RecordPtr kNoRecord;
const FunctionPtr kNoFunction;
const ObjectPtr kNoObject;

bool isSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

// Reads a whole text as a number and gives NaN when any part of it doesn't fit. Surrounding white
// space is ignored, and a blank text is 0, which wholeNumber has to rule out for itself.
double parseNumber(const std::string& s) {
    size_t b = 0, e = s.size();
    while (b < e && isSpace(s[b])) ++b;
    while (e > b && isSpace(s[e - 1])) --e;
    if (b == e) return 0;
    std::string_view t(s.data() + b, e - b);
    // Hex digits are gathered in a double, so long ones don't overflow an integer: "0x1F" gives 1,
    // then 1 * 16 + 15 = 31. A bare "0x" falls through to the decimal path and ends as NaN, as
    // does a signed "-0x10", because parsing stops at the x.
    if (t.size() > 2 && t[0] == '0' && (t[1] == 'x' || t[1] == 'X')) {
        double r = 0;
        for (size_t i = 2; i < t.size(); ++i) {
            char c = t[i];
            int d = (c >= '0' && c <= '9')   ? c - '0'
                    : (c >= 'a' && c <= 'f') ? c - 'a' + 10
                    : (c >= 'A' && c <= 'F') ? c - 'A' + 10
                                             : -1;
            if (d < 0) return std::numeric_limits<double>::quiet_NaN();
            r = r * 16 + d;
        }
        return r;
    }
    std::string_view body = t;
    bool neg = false;
    // from_chars takes no leading plus, so the sign is removed here and applied at the end. A
    // second sign, as in "+-5", then fails the check on the first character.
    if (!body.empty() && (body[0] == '+' || body[0] == '-')) {
        neg = body[0] == '-';
        body.remove_prefix(1);
    }
    if (body == "Infinity") return neg ? -INFINITY : INFINITY;
    // from_chars also takes "inf" and "nan", which the runtime does not.
    if (body.empty() || !((body[0] >= '0' && body[0] <= '9') || body[0] == '.'))
        return std::numeric_limits<double>::quiet_NaN();
    double r = 0;
    auto [p, ec] = std::from_chars(body.data(), body.data() + body.size(), r, std::chars_format::general);
    // Parsing must reach the end of the text: "12px" stops after 12 and is therefore NaN.
    if (ec != std::errc() || p != body.data() + body.size()) return std::numeric_limits<double>::quiet_NaN();
    return neg ? -r : r;
}

// Wraps modulo 2^32 into the signed range: 4294967297 gives 1 and 3000000000 gives -1294967296.
// The reduction must come before the casts, since converting a double outside the target's range
// is undefined behaviour; NaN and the infinities have no remainder and give 0.
int32_t toInt32(double d) {
    if (!std::isfinite(d)) return 0;
    double t = std::trunc(d);
    double m = std::fmod(t, 4294967296.0);
    if (m < 0) m += 4294967296.0;
    return static_cast<int32_t>(static_cast<uint32_t>(m));
}
}  // namespace

std::string numberToText(double d) {
    if (std::isnan(d)) return "NaN";
    if (std::isinf(d)) return d > 0 ? "Infinity" : "-Infinity";
    // Negative zero compares equal to 0 and so loses its sign here.
    if (d == 0) return "0";
    // Shortest round-trip digits, then laid out as the runtime lays them out.
    char buf[64];
    auto res = std::to_chars(buf, buf + sizeof buf, d, std::chars_format::scientific);
    std::string sci(buf, res.ptr);
    bool neg = sci[0] == '-';
    if (neg) sci.erase(0, 1);
    size_t ePos = sci.find('e');
    std::string mant = sci.substr(0, ePos);
    int exp = std::stoi(sci.substr(ePos + 1));
    std::string digits;
    for (char c : mant)
        if (c != '.') digits += c;
    int k = static_cast<int>(digits.size());
    int n = exp + 1;  // position of the decimal point
    std::string out;
    // A whole number of up to 21 digits: 1500 has digits "15" and n = 4, so two zeros are
    // appended.
    if (k <= n && n <= 21) {
        out = digits + std::string(n - k, '0');
    } else if (0 < n && n <= 21) {
        // The point falls among the digits: 12.5 has digits "125" and n = 2.
        out = digits.substr(0, n) + "." + digits.substr(n);
    } else if (-6 < n && n <= 0) {
        // Small fractions keep plain notation down to 0.000001: 0.00015 has digits "15" and n =
        // -3, so three zeros follow the point.
        out = "0." + std::string(-n, '0') + digits;
    } else {
        // Everything else takes an exponent, with its sign written out and no padding: 1e21 gives
        // "1e+21" and 1e-7 gives "1e-7".
        int e = n - 1;
        std::string es = (e >= 0 ? "+" : "-") + std::to_string(std::abs(e));
        out =
            digits.size() == 1 ? digits + "e" + es : digits.substr(0, 1) + "." + digits.substr(1) + "e" + es;
    }
    return neg ? "-" + out : out;
}

// Sizes each character by its lead byte alone and doesn't check the bytes that follow. A four-byte
// character counts 2, for its surrogate pair. A lead cut off at the end of the text still counts
// in full, as the index merely passes the size and ends the loop.
size_t utf16Length(std::string_view s) {
    size_t n = 0;
    for (size_t i = 0; i < s.size();) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        if (c < 0x80) {
            i += 1;
            n += 1;
        } else if ((c >> 5) == 0x6) {
            i += 2;
            n += 1;
        } else if ((c >> 4) == 0xE) {
            i += 3;
            n += 1;
        } else if ((c >> 3) == 0x1E) {
            i += 4;
            n += 2;
        } else {
            i += 1;  // a stray byte counts as one replacement unit
            n += 1;
        }
    }
    return n;
}

// A value outside the int32 range is held as a double, which is exact up to 2^53 and rounded
// beyond that.
Value::Value(long long i) {
    if (i >= std::numeric_limits<int32_t>::min() && i <= std::numeric_limits<int32_t>::max())
        v_ = static_cast<int32_t>(i);
    else
        v_ = static_cast<double>(i);
}

// A large unsigned number becomes a Number too, not a UInt: 3000000000 is stored as a double.
Value::Value(unsigned long long u) {
    if (u <= static_cast<unsigned long long>(std::numeric_limits<int32_t>::max()))
        v_ = static_cast<int32_t>(u);
    else
        v_ = static_cast<double>(u);
}

// An empty pointer is stored as null, here and in the other handle constructors, so toText and
// call can dereference a held pointer without testing it.
Value::Value(ListPtr l) {
    if (l)
        v_ = std::move(l);
    else
        v_ = NullT{};
}
Value::Value(MapPtr m) {
    if (m)
        v_ = std::move(m);
    else
        v_ = NullT{};
}
Value::Value(ByteArrayPtr b) {
    if (b)
        v_ = std::move(b);
    else
        v_ = NullT{};
}
Value::Value(FunctionPtr f) {
    if (f)
        v_ = std::move(f);
    else
        v_ = NullT{};
}
Value Value::fromRecord(RecordPtr r) {
    Value v;
    if (r)
        v.v_ = std::move(r);
    else
        v.v_ = NullT{};
    return v;
}
Value Value::fromObject(ObjectPtr o) {
    Value v;
    if (o)
        v.v_ = std::move(o);
    else
        v.v_ = NullT{};
    return v;
}

Value Value::list(std::initializer_list<Value> items) {
    return Value(std::make_shared<List>(items));
}
Value Value::list(std::vector<Value> items) {
    return Value(std::make_shared<List>(std::move(items)));
}
Value Value::newMap() {
    return Value(std::make_shared<Map>());
}
Value Value::function(std::function<Value(const List&)> fn) {
    return Value(std::make_shared<Function>(std::move(fn)));
}

// The table is indexed by the variant's alternative, so its order must match the order of the
// alternatives; a new kind needs its name at the same position.
const char* Value::kindName() const {
    static const char* names[] = {"undefined", "null",   "Boolean",  "int",       "uint",
                                  "Number",    "String", "Array",    "ByteArray", "Map",
                                  "Record",    "Date",   "Function", "Object"};
    return names[v_.index()];
}

// A Date isn't counted here: it is held by value, and looseEquals treats it as a primitive.
bool Value::isReference() const {
    switch (kind()) {
        case Kind::List:
        case Kind::Bytes:
        case Kind::Map:
        case Kind::Record:
        case Kind::Function:
        case Kind::Object:
            return true;
        default:
            return false;
    }
}

bool Value::asBool() const {
    return kind() == Kind::Bool && std::get<bool>(v_);
}
// No conversion takes place, even between numeric kinds: a UInt or Number holding 5 answers 0
// here, while toInt answers 5.
int32_t Value::asInt() const {
    return kind() == Kind::Int ? std::get<int32_t>(v_) : 0;
}
uint32_t Value::asUInt() const {
    return kind() == Kind::UInt ? std::get<uint32_t>(v_) : 0;
}
double Value::asDouble() const {
    return kind() == Kind::Number ? std::get<double>(v_) : 0;
}
const std::string& Value::text() const {
    return kind() == Kind::Text ? std::get<std::string>(v_) : kEmptyText;
}
const ListPtr& Value::list() const {
    return kind() == Kind::List ? std::get<ListPtr>(v_) : kNoList;
}
const MapPtr& Value::map() const {
    return kind() == Kind::Map ? std::get<MapPtr>(v_) : kNoMap;
}
const ByteArrayPtr& Value::bytes() const {
    return kind() == Kind::Bytes ? std::get<ByteArrayPtr>(v_) : kNoBytes;
}
const RecordPtr& Value::record() const {
    return kind() == Kind::Record ? std::get<RecordPtr>(v_) : kNoRecord;
}
const FunctionPtr& Value::function() const {
    return kind() == Kind::Function ? std::get<FunctionPtr>(v_) : kNoFunction;
}
const ObjectPtr& Value::object() const {
    return kind() == Kind::Object ? std::get<ObjectPtr>(v_) : kNoObject;
}
Date Value::date() const {
    return kind() == Kind::Date ? std::get<Date>(v_) : Date{};
}

// Text is true unless empty, so "0" and "false" are true. The default covers dates and references,
// which are true whatever they hold, an empty list included.
bool Value::toBoolean() const {
    switch (kind()) {
        case Kind::Undefined:
        case Kind::Null:
            return false;
        case Kind::Bool:
            return std::get<bool>(v_);
        case Kind::Int:
            return std::get<int32_t>(v_) != 0;
        case Kind::UInt:
            return std::get<uint32_t>(v_) != 0;
        case Kind::Number: {
            double d = std::get<double>(v_);
            return d != 0 && !std::isnan(d);
        }
        case Kind::Text:
            return !std::get<std::string>(v_).empty();
        default:
            return true;
    }
}

double Value::toNumber() const {
    switch (kind()) {
        case Kind::Undefined:
            return std::numeric_limits<double>::quiet_NaN();
        case Kind::Null:
            return 0;
        case Kind::Bool:
            return std::get<bool>(v_) ? 1 : 0;
        case Kind::Int:
            return std::get<int32_t>(v_);
        case Kind::UInt:
            return std::get<uint32_t>(v_);
        case Kind::Number:
            return std::get<double>(v_);
        case Kind::Text:
            return parseNumber(std::get<std::string>(v_));
        case Kind::Date:
            return std::get<Date>(v_).ms;
        case Kind::List: {
            // The runtime reads a list through its text: [] is 0, [5] is 5.
            return parseNumber(toText());
        }
        default:
            return std::numeric_limits<double>::quiet_NaN();
    }
}

// A UInt keeps its bits, so 4294967295 becomes -1. Other kinds go through toNumber, and what reads
// as NaN ends as 0.
int32_t Value::toInt() const {
    switch (kind()) {
        case Kind::Int:
            return std::get<int32_t>(v_);
        case Kind::UInt:
            return static_cast<int32_t>(std::get<uint32_t>(v_));
        default:
            return toInt32(toNumber());
    }
}

// Passing through the signed form loses nothing: a Number of 3000000000 becomes -1294967296 in
// toInt, and the cast turns it back into 3000000000.
uint32_t Value::toUInt() const {
    if (kind() == Kind::UInt) return std::get<uint32_t>(v_);
    return static_cast<uint32_t>(toInt());
}

// A stricter reading than toNumber, for callers that must tell a real whole number from a
// fallback. 12 and "12" give 12, and a Bool gives 0 or 1; 12.5, "abc", "Infinity", null, dates and
// lists give nothing.
std::optional<double> Value::wholeNumber() const {
    switch (kind()) {
        case Kind::Int:
        case Kind::UInt:
        case Kind::Bool:
            return toNumber();
        case Kind::Number:
        case Kind::Text: {
            // A blank text reads as 0 to the runtime, but it names no number.
            if (isText() && std::all_of(text().begin(), text().end(), isSpace)) return std::nullopt;
            const double d = toNumber();
            if (!std::isfinite(d) || std::trunc(d) != d) return std::nullopt;
            return d;
        }
        default:
            return std::nullopt;
    }
}

namespace {

/// Appends the list's text; false once the bound is reached (the ellipsis then ends the text).
bool appendListText(std::string& out, const List& l, size_t maxBytes, int depth) {
    for (size_t i = 0; i < l.size(); ++i) {
        // The bound is tested before an element is added, so the text can run past maxBytes by the
        // last element's length. The depth limit is needed as well: a list whose first element is
        // itself would recurse without adding a byte, and the size test would never stop it.
        if (out.size() >= maxBytes || depth > 64) {
            out += "\u2026";
            return false;
        }
        if (i) out += ',';
        if (l[i].isNullish()) continue;
        if (l[i].isList()) {
            // A false result is passed up through every level, so the outer lists add nothing
            // after the ellipsis.
            if (!appendListText(out, *l[i].list(), maxBytes, depth + 1)) return false;
        } else {
            out += l[i].toText();
        }
    }
    return true;
}

}  // namespace

// The bound acts on lists alone; a long text comes back whole, so a caller that needs a hard limit
// must still cut the result, as MethodTable::shownArgument does.
std::string Value::toText(size_t maxBytes) const {
    if (!isList()) return toText();
    std::string out;
    appendListText(out, *list(), maxBytes, 0);
    return out;
}

std::string Value::toText() const {
    switch (kind()) {
        case Kind::Undefined:
            return "undefined";
        case Kind::Null:
            return "null";
        case Kind::Bool:
            return std::get<bool>(v_) ? "true" : "false";
        case Kind::Int:
            return std::to_string(std::get<int32_t>(v_));
        case Kind::UInt:
            return std::to_string(std::get<uint32_t>(v_));
        case Kind::Number:
            return numberToText(std::get<double>(v_));
        case Kind::Text:
            return std::get<std::string>(v_);
        case Kind::List: {
            // Nested null and undefined print as empty, as the runtime's join does.
            std::string out;
            // Nested lists are joined without brackets, so the structure is lost: [1, null, [2,
            // 3]] gives "1,,2,3".
            const auto& l = *std::get<ListPtr>(v_);
            for (size_t i = 0; i < l.size(); ++i) {
                if (i) out += ',';
                if (!l[i].isNullish()) out += l[i].toText();
            }
            return out;
        }
        case Kind::Bytes:
            return std::get<ByteArrayPtr>(v_)->toString();
        case Kind::Map:
            return std::get<MapPtr>(v_)->toString();
        case Kind::Record:
            return "[object " + std::get<RecordPtr>(v_)->recordType().writeName() + "]";
        case Kind::Date:
            return numberToText(std::get<Date>(v_).ms);
        case Kind::Function:
            return "function Function() {}";
        case Kind::Object:
            return std::get<ObjectPtr>(v_)->toString();
    }
    return {};
}

bool Value::strictEquals(const Value& o) const {
    // Numeric kinds compare by value, so Int 1 equals Number 1. NaN equals nothing, itself
    // included.
    if (isNumeric() && o.isNumeric()) return toNumber() == o.toNumber();
    if (kind() != o.kind()) return false;
    switch (kind()) {
        case Kind::Undefined:
        case Kind::Null:
            return true;
        case Kind::Bool:
            return std::get<bool>(v_) == std::get<bool>(o.v_);
        case Kind::Text:
            return std::get<std::string>(v_) == std::get<std::string>(o.v_);
        case Kind::Date:
            return std::get<Date>(v_).ms == std::get<Date>(o.v_).ms;
        // From here on handles compare by identity: two separate lists with the same elements are
        // not equal.
        case Kind::List:
            return list() == o.list();
        case Kind::Bytes:
            return bytes() == o.bytes();
        case Kind::Map:
            return map() == o.map();
        case Kind::Record:
            return record() == o.record();
        case Kind::Function:
            return function() == o.function();
        case Kind::Object:
            return object() == o.object();
        default:
            return false;
    }
}

bool Value::looseEquals(const Value& o) const {
    // Null and undefined equal each other and nothing else, so null doesn't equal 0 although
    // toNumber turns it into 0.
    if (isNullish() || o.isNullish()) return isNullish() && o.isNullish();
    if (kind() == o.kind() || (isNumeric() && o.isNumeric())) return strictEquals(o);
    auto primitive = [](const Value& v) { return v.isNumeric() || v.isBool() || v.isText() || v.isDate(); };
    if (primitive(*this) && primitive(o)) {
        if (isText() && o.isText()) return text() == o.text();
        // Mixed primitives meet as numbers: true equals 1, "1" equals 1, and a date equals its
        // millisecond count.
        return toNumber() == o.toNumber();
    }
    // A reference against a primitive compares through its text form.
    if (isReference() != o.isReference()) {
        // Against text the two texts are compared; against another primitive the reference's text
        // is read as a number. [5] equals 5 through "5", and an empty list equals false, since its
        // empty text reads as 0.
        const Value& ref = isReference() ? *this : o;
        const Value& prim = isReference() ? o : *this;
        if (prim.isText()) return ref.toText() == prim.text();
        return Value(ref.toText()).toNumber() == prim.toNumber();
    }
    // Two references of different kinds remain, and those are never equal.
    return false;
}

size_t Value::utf16Length() const {
    return kind() == Kind::Text ? pf::utf16Length(std::get<std::string>(v_)) : 0;
}

Value Value::call(const List& args) const {
    // Calling a value that isn't a function gives undefined instead of throwing; an exception from
    // the function itself passes through to the caller.
    if (kind() != Kind::Function) return Value();
    return (*std::get<FunctionPtr>(v_))(args);
}

}  // namespace pf
