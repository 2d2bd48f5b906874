#pragma once

#include <string>

namespace pf {

/// Base of app objects that may travel inside a Value by reference
/// (screens in a Map, listeners, view objects). The codec refuses them.
class Object {
  public:
    virtual ~Object() = default;
    virtual std::string typeName() const { return "Object"; }
    virtual std::string toString() const { return "[object " + typeName() + "]"; }
};

}  // namespace pf
