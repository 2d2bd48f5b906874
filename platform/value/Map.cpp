/*
 * Keeps entries in insertion order in a vector, searched linearly while small and through a hash
 * index of positions from kIndexFrom entries on. An empty index_ means "scan", so put, removal and
 * clear must keep the index in step with the vector. Entries holding functions are left out of
 * keys, values, length and JSON, but look-ups by key or value still find them.
 */
#include "platform/value/Map.h"

#include <nlohmann/json.hpp>

#include "platform/value/ByteArray.h"

namespace pf {

namespace {
constexpr size_t kIndexFrom = 12;

nlohmann::json toJson(const Value& v, int depth);

nlohmann::json mapToJson(const Map& m, int depth) {
    nlohmann::json o = nlohmann::json::object();
    // Undefined entries are omitted here, whereas in a list they become null so that later items
    // keep their places.
    for (const auto& [k, v] : m.entries())
        if (!v.isFunction() && !v.isUndefined()) o[k] = toJson(v, depth + 1);
    return o;
}

nlohmann::json toJson(const Value& v, int depth) {
    if (depth > 64) return nullptr;  // cycles and absurd nesting end as null
    switch (v.kind()) {
        case Value::Kind::Bool:
            return v.asBool();
        case Value::Kind::Int:
            return v.asInt();
        case Value::Kind::UInt:
            return v.asUInt();
        case Value::Kind::Number: {
            double d = v.asDouble();
            // JSON has no form for NaN or infinity.
            if (!std::isfinite(d)) return nullptr;
            return d;
        }
        case Value::Kind::Text:
            return v.text();
        case Value::Kind::List: {
            nlohmann::json a = nlohmann::json::array();
            for (const auto& i : *v.list())
                a.push_back(i.isFunction() || i.isUndefined() ? nullptr : toJson(i, depth + 1));
            return a;
        }
        case Value::Kind::Map:
            // Depth is passed on unchanged because mapToJson adds one for its children.
            return mapToJson(*v.map(), depth);
        case Value::Kind::Date:
            return v.date().ms;
        default:
            return nullptr;
    }
}
}  // namespace

// A repeated key keeps its first place and takes the last value.
Map::Map(std::initializer_list<std::pair<std::string, Value>> entries) {
    for (const auto& [k, v] : entries) put(k, v);
}

// The pointer aims into the vector, so adding or removing entries may invalidate it.
const Value* Map::find(const std::string& key) const {
    if (!index_.empty()) {
        auto it = index_.find(key);
        return it == index_.end() ? nullptr : &entries_[it->second].second;
    }
    for (const auto& e : entries_)
        if (e.first == key) return &e.second;
    return nullptr;
}

void Map::reindex() {
    index_.clear();
    // Below the threshold the index stays empty, which sends find() back to scanning.
    if (entries_.size() < kIndexFrom) return;
    index_.reserve(entries_.size() * 2);
    for (size_t i = 0; i < entries_.size(); ++i) index_.emplace(entries_[i].first, i);
}

void Map::put(MapKey mk, Value value) {
    // An existing key is overwritten in place, so neither its order nor the index changes.
    if (auto* v = const_cast<Value*>(find(mk.str()))) {
        *v = std::move(value);
        return;
    }
    entries_.emplace_back(std::move(mk.str()), std::move(value));
    // The 11th entry is only appended; the 12th indexes all twelve at once, and later ones add
    // just themselves.
    if (!index_.empty())
        index_.emplace(entries_.back().first, entries_.size() - 1);
    else if (entries_.size() == kIndexFrom)
        reindex();
}

Value Map::get(const MapKey& key, const Value& def) const {
    const Value* v = find(key.str());
    return v ? *v : def;
}

Value Map::getValue(const MapKey& key) const {
    const Value* v = find(key.str());
    return v ? *v : Value();
}

// Unlike contains(), this is false for a key that is present but holds null or undefined.
bool Map::hasValue(const MapKey& key) const {
    const Value* v = find(key.str());
    return v && !v->isNullish();
}

bool Map::contains(const MapKey& key) const {
    return find(key.str()) != nullptr;
}

void Map::removeValue(const MapKey& mk) {
    const std::string& key = mk.str();
    for (size_t i = 0; i < entries_.size(); ++i) {
        if (entries_[i].first == key) {
            entries_.erase(entries_.begin() + static_cast<long>(i));
            // Erasing shifts every later position down by one, so the index is rebuilt whole;
            // going from 12 entries to 11 leaves it empty.
            if (!index_.empty()) reindex();
            return;
        }
    }
}

Value Map::computeIfAbsent(const MapKey& key, const std::function<Value()>& fn) {
    const Value* v = find(key.str());
    // A stored value that reads as false, such as 0, counts as absent: fn runs and its result
    // replaces it.
    if (v && v->toBoolean()) return *v;
    Value r = fn();
    put(key, r);
    return r;
}

std::vector<std::string> Map::getKeys() const {
    std::vector<std::string> out;
    out.reserve(entries_.size());
    for (const auto& [k, v] : entries_)
        if (!v.isFunction()) out.push_back(k);
    return out;
}

std::vector<Value> Map::getValues() const {
    std::vector<Value> out;
    out.reserve(entries_.size());
    for (const auto& [k, v] : entries_)
        if (!v.isFunction()) out.push_back(v);
    return out;
}

std::vector<std::string> Map::getKeysByValue(const Value& value) const {
    std::vector<std::string> out;
    for (const auto& [k, v] : entries_)
        if (v.looseEquals(value)) out.push_back(k);
    return out;
}

void Map::removeByValue(const Value& value) {
    // Keys are collected before the first removal, so the entries aren't changed while being
    // walked.
    for (const auto& k : getKeysByValue(value)) removeValue(k);
}

uint32_t Map::length() const {
    uint32_t n = 0;
    for (const auto& e : entries_)
        if (!e.second.isFunction()) ++n;
    return n;
}

void Map::clear() {
    entries_.clear();
    index_.clear();
}

std::string Map::toString() const {
    std::string out = "{";
    bool first = true;
    for (const auto& [k, v] : entries_) {
        if (!first) out += ", ";
        first = false;
        out += k + "=" + v.toText();
    }
    return out + "}";
}

std::string Map::toJSON() const {
    // nlohmann::json objects sort their keys, so the text is in key order, not insertion order.
    return mapToJson(*this, 0).dump();
}

}  // namespace pf
