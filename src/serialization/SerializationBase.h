#pragma once

#include "platform/value/Map.h"
#include "platform/value/Record.h"

namespace zt {

/// Base of records that travel as a class name and a field map carrying
/// "VERSION" = "1". A type's record table lists its public fields.
class SerializationBase : public pf::Record {
  public:
    static constexpr const char* VERSION = "VERSION";

    /// A new map with "VERSION" = "1" and every field.
    pf::MapPtr toMap() const;
    /// Sets each field named by a key; unknown keys write a console line.
    void fromMap(const pf::Map& map);
    /// The wire class name.
    const std::string& getClassName() const { return recordType().writeName(); }
};

}  // namespace zt
