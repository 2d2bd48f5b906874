#pragma once

#include <string>

#include "platform/value/Value.h"

namespace zt {

/// The four drawing tools. Exactly one instance of each exists; tools are compared by identity.
class PaintToolType {
  public:
    static const PaintToolType ERASER;
    static const PaintToolType PINCEL;
    static const PaintToolType BRUSH;
    static const PaintToolType FILL;

    /// The tool of an id (0 to 3, as a number or a one-digit text) or of its upper-case name;
    /// anything else is logged and read as the eraser.
    static const PaintToolType& fromString(const pf::Value& value);

    const std::string& toString() const { return name_; }
    int getId() const { return id_; }

    bool operator==(const PaintToolType& other) const { return this == &other; }
    PaintToolType(const PaintToolType&) = delete;
    PaintToolType& operator=(const PaintToolType&) = delete;

  private:
    PaintToolType(int id, std::string name) : id_(id), name_(std::move(name)) {}
    int id_;
    std::string name_;
};

}  // namespace zt
