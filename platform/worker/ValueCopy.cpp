/*
 * Copies a value's graph by recursion, with a table from the address of each source already met to
 * its copy. Each container is looked up there first, so a list reached by two paths is copied once
 * and both paths share the result. The table and the list of held sources live for one top-level
 * call.
 */
#include "platform/worker/ValueCopy.h"

#include <unordered_map>
#include <vector>

#include "platform/value/ByteArray.h"
#include "platform/value/List.h"
#include "platform/value/Map.h"
#include "platform/value/Record.h"

namespace pf {

namespace {

class Copier {
  public:
    Value copy(const Value& v) {
        switch (v.kind()) {
            case Value::Kind::List:
                return copyList(v.list());
            case Value::Kind::Map:
                return copyMap(v.map());
            case Value::Kind::Bytes:
                return copyBytes(v.bytes());
            case Value::Kind::Record:
                return copyRecord(v.record());
            case Value::Kind::Function:
                throw CopyError("A function cannot be sent to another thread");
            case Value::Kind::Object:
                throw CopyError("An object (" + (v.object() ? v.object()->typeName() : std::string("null")) +
                                ") cannot be sent to another thread");
            default:
                return v;  // plain values are copies already
        }
    }

  private:
    // Null when the source has not been met yet in this copy.
    const Value* seen(const void* p) const {
        auto it = done_.find(p);
        return it == done_.end() ? nullptr : &it->second;
    }
    /// Field getters may hand out fresh objects: each source is held until
    /// the copy ends, so no later object can take its address.
    void hold(const Value& source) { held_.push_back(source); }

    Value copyList(const ListPtr& l) {
        if (!l) return Value::null();
        if (auto* s = seen(l.get())) return *s;
        hold(Value(l));
        auto out = std::make_shared<List>();
        // Entered before the items are copied: a list that contains itself then finds its own
        // unfinished copy here, where it would otherwise recurse without end. Maps and records
        // follow the same order.
        done_.emplace(l.get(), Value(out));
        out->reserve(l->size());
        for (const auto& item : *l) out->push_back(copy(item));
        return Value(out);
    }

    Value copyMap(const MapPtr& m) {
        if (!m) return Value::null();
        if (auto* s = seen(m.get())) return *s;
        hold(Value(m));
        auto out = std::make_shared<Map>();
        done_.emplace(m.get(), Value(out));
        for (const auto& [k, item] : m->entries()) {
            // A function directly in a map is skipped, while one in a list or a record field
            // throws. A map with a = 1 and f = a function arrives with a alone.
            if (item.isFunction()) continue;  // hidden entries stay behind
            out->put(k, copy(item));
        }
        return Value(out);
    }

    Value copyBytes(const ByteArrayPtr& b) {
        if (!b) return Value::null();
        if (auto* s = seen(b.get())) return *s;
        hold(Value(b));
        auto out = std::make_shared<ByteArray>(b->bytes());
        out->setPosition(b->position());
        Value v(out);
        // Bytes hold no other values, so no cycle can pass through here and the entry can wait
        // until the copy is complete.
        done_.emplace(b.get(), v);
        return v;
    }

    Value copyRecord(const RecordPtr& r) {
        if (!r) return Value::null();
        if (auto* s = seen(r.get())) return *s;
        hold(Value(r));
        const RecordType& type = r->recordType();
        // Compares descriptors by address, not just by name: a record whose name is registered to
        // a different descriptor takes the map path below.
        if (RecordRegistry::instance().find(type.writeName()) == &type) {
            RecordPtr out = type.create();
            Value v(out);
            done_.emplace(r.get(), v);
            // Fields go through the descriptor's getters and setters, and the new instance is
            // already in the table, so a field that leads back to this record gets the new
            // instance.
            for (const auto& f : type.fields()) f.set(*out, copy(f.get(*r)));
            return v;
        }
        auto out = std::make_shared<Map>();
        Value v(out);
        done_.emplace(r.get(), v);
        for (const auto& f : type.fields()) out->put(f.name, copy(f.get(*r)));
        return v;
    }

    std::unordered_map<const void*, Value> done_;
    std::vector<Value> held_;
};

}  // namespace

// Each call starts with an empty table, so sharing is kept within one call only: copying the same
// list in two calls gives two separate lists.
Value copyForThread(const Value& value) {
    return Copier().copy(value);
}

}  // namespace pf
