/*
 * Copies a record's fields to and from a map by walking its record table, so a field added to the
 * table needs no change here.
 */
#include "serialization/SerializationBase.h"

#include "platform/loop/Trace.h"

namespace zt {

pf::MapPtr SerializationBase::toMap() const {
    auto m = pf::Map::make();
    m->put(VERSION, "1");
    for (const auto& f : recordType().fields()) m->put(f.name, f.get(*this));
    return m;
}

void SerializationBase::fromMap(const pf::Map& map) {
    const auto& type = recordType();
    // A field whose key is absent keeps its value.
    for (const auto& [key, value] : map.entries()) {
        if (const auto* f = type.findField(key))
            f->set(*this, value);
        else
            pf::trace("Property not found: " + type.writeName() + "." + key);
    }
}

}  // namespace zt
