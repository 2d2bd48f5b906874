/*
 * Copies a graph of platform values so that objects can be told apart by address. Each call makes
 * one Freezer, which walks the graph depth first and sends lists, maps and records to their own
 * copier; other kinds pass through unchanged. The copiers share a table from original address to
 * copy, and a store that keeps the originals alive during the walk. Copied records take their type
 * from a process-wide cache guarded by a mutex.
 */
#include "savegame/StableGraph.h"

#include <map>
#include <memory>
#include <mutex>
#include <unordered_map>
#include <vector>

#include "platform/value/List.h"
#include "platform/value/Map.h"
#include "platform/value/Record.h"

namespace zt {

namespace {

/// A record of another type's alias that holds the values of its fields.
class FrozenRecord : public pf::Record {
  public:
    const pf::RecordType& recordType() const override { return *type; }
    // Must be set before recordType() is called, which dereferences it. It points into the cache
    // of frozenTypeOf, which never erases an entry.
    const pf::RecordType* type = nullptr;
    // Holds one value per field, in the order of the original type's fields(), since the getters
    // read by position.
    std::vector<pf::Value> values;
};

/// One record type per original type: the same names, fields read from the frozen values.
const pf::RecordType& frozenTypeOf(const pf::RecordType& original) {
    static std::mutex mutex;
    static std::map<const pf::RecordType*, std::unique_ptr<pf::RecordType>> types;
    std::lock_guard lock(mutex);
    auto& slot = types[&original];
    if (!slot) {
        slot = std::make_unique<pf::RecordType>(
            pf::RecordType::of<FrozenRecord>(original.writeName(), original.readNames()));
        // Each getter captures its index, so the third field reads values[2] whatever its name.
        // The setter does nothing, so a write through the type leaves the frozen value as it was.
        for (size_t i = 0; i < original.fields().size(); ++i)
            slot->field(
                original.fields()[i].name,
                [i](const pf::Record& r) { return static_cast<const FrozenRecord&>(r).values[i]; },
                [](pf::Record&, const pf::Value&) {});
    }
    return *slot;
}

class Freezer {
  public:
    pf::Value freeze(const pf::Value& v) {
        switch (v.kind()) {
            case pf::Value::Kind::List:
                return list(v);
            case pf::Value::Kind::Map:
                return map(v);
            case pf::Value::Kind::Record:
                return record(v);
            default:
                return v;
        }
    }

  private:
    const pf::Value* seen(const void* p) {
        auto it = done_.find(p);
        return it == done_.end() ? nullptr : &it->second;
    }

    pf::Value list(const pf::Value& v) {
        const auto& l = v.list();
        if (!l) return v;
        if (auto* s = seen(l.get())) return *s;
        held_.push_back(v);
        auto out = std::make_shared<pf::List>();
        pf::Value result(out);
        // Registered before the items are visited, so that a cycle ends: a list that contains
        // itself meets its own address here and gets the copy still being filled.
        done_.emplace(l.get(), result);
        out->reserve(l->size());
        for (const auto& item : *l) out->push_back(freeze(item));
        return result;
    }

    pf::Value map(const pf::Value& v) {
        const auto& m = v.map();
        if (!m) return v;
        if (auto* s = seen(m.get())) return *s;
        held_.push_back(v);
        auto out = std::make_shared<pf::Map>();
        pf::Value result(out);
        done_.emplace(m.get(), result);
        // Keys are carried over as they are; only the items are frozen.
        for (const auto& [k, item] : m->entries()) out->put(k, item.isFunction() ? item : freeze(item));
        return result;
    }

    pf::Value record(const pf::Value& v) {
        const auto& r = v.record();
        if (!r) return v;
        if (auto* s = seen(r.get())) return *s;
        held_.push_back(v);
        auto out = std::make_shared<FrozenRecord>();
        pf::Value result(out);
        done_.emplace(r.get(), result);
        const pf::RecordType& type = r->recordType();
        out->type = &frozenTypeOf(type);
        out->values.reserve(type.fields().size());
        for (const auto& f : type.fields()) {
            pf::Value fieldValue = f.get(*r);
            // A getter may return a list that nothing else owns. Without this hold it could be
            // freed after the loop step, and a later list at the same address would be found in
            // done_ and get the wrong copy.
            held_.push_back(fieldValue);
            out->values.push_back(freeze(fieldValue));
        }
        return result;
    }

    // Keyed by the original's address, which identifies an object only while held_ keeps that
    // object alive.
    std::unordered_map<const void*, pf::Value> done_;
    std::vector<pf::Value> held_;
};

}  // namespace

pf::Value StableGraph::freeze(const pf::Value& value) {
    return Freezer().freeze(value);
}

}  // namespace zt
