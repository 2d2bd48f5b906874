#pragma once

#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/value/List.h"
#include "platform/value/Value.h"

namespace pf {

/// A key of a Map: any value, held by its text form.
class MapKey {
  public:
    MapKey(const char* s) : text_(s) {}
    MapKey(std::string s) : text_(std::move(s)) {}
    MapKey(std::string_view s) : text_(s) {}
    MapKey(const Value& v) : text_(v.toText()) {}
    MapKey(int i) : text_(std::to_string(i)) {}
    MapKey(double d) : text_(numberToText(d)) {}
    const std::string& str() const { return text_; }
    std::string& str() { return text_; }

  private:
    std::string text_;
};

/// String-keyed table of values. A key given as any value is turned into its
/// text first, so put(1, x) and put("1", x) address one entry. Entries holding
/// a function are hidden from keys, values, length and the JSON form.
/// Iteration follows insertion order (callers may not rely on any order).
class Map {
  public:
    Map() = default;
    Map(std::initializer_list<std::pair<std::string, Value>> entries);
    static MapPtr make() { return std::make_shared<Map>(); }
    static MapPtr make(std::initializer_list<std::pair<std::string, Value>> entries) {
        return std::make_shared<Map>(entries);
    }

    void put(MapKey key, Value value);
    void putValue(const MapKey& key, Value value) { put(key, std::move(value)); }
    /// The stored value when present (even null), else the default.
    Value get(const MapKey& key, const Value& defaultValue = Value::null()) const;
    /// The stored value, or undefined.
    Value getValue(const MapKey& key) const;
    /// Present and not null (and not undefined).
    bool hasValue(const MapKey& key) const;
    /// Present at all (even holding null or a function).
    bool contains(const MapKey& key) const;
    void removeValue(const MapKey& key);
    /// When the stored value is falsy, stores and returns fn(); else returns it.
    Value computeIfAbsent(const MapKey& key, const std::function<Value()>& fn);

    std::vector<std::string> getKeys() const;
    std::vector<Value> getValues() const;
    std::vector<std::string> getKeysByValue(const Value& value) const;
    void removeByValue(const Value& value);
    uint32_t length() const;
    /// No entry at all, hidden entries included.
    bool isEmpty() const { return entries_.empty(); }
    void clear();
    void reserve(size_t n) { entries_.reserve(n); }

    std::string toString() const;
    std::string toJSON() const;

    /// Every entry, hidden ones included, in insertion order.
    const std::vector<std::pair<std::string, Value>>& entries() const { return entries_; }

  private:
    const Value* find(const std::string& key) const;
    void reindex();

    std::vector<std::pair<std::string, Value>> entries_;
    // Built only once the map grows, so small maps stay cheap to make.
    std::unordered_map<std::string, size_t> index_;
};

}  // namespace pf
