#pragma once

#include <memory>

namespace pf {

class DisplayObject;

/// A weak reference to a display object, however it is held: get() answers
/// null once the object is gone.
class DisplayRef {
  public:
    DisplayRef() = default;
    explicit DisplayRef(const DisplayObject* object);
    DisplayObject* get() const;
    explicit operator bool() const { return get() != nullptr; }
    bool is(const DisplayObject* o) const { return o && get() == o; }
    void reset() {
        object_ = nullptr;
        life_.reset();
    }

  private:
    DisplayObject* object_ = nullptr;
    std::weak_ptr<const void> life_;
};

}  // namespace pf
