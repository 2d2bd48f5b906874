/*
 * Pairs a raw object pointer with a weak life token, so get() answers null once that token has
 * expired.
 */
#include "platform/display/DisplayRef.h"

#include "platform/display/DisplayObject.h"

namespace pf {

DisplayRef::DisplayRef(const DisplayObject* object)
    : object_(const_cast<DisplayObject*>(object)),
      life_(object ? object->lifeToken() : std::weak_ptr<const void>()) {}

DisplayObject* DisplayRef::get() const {
    return life_.expired() ? nullptr : object_;
}

}  // namespace pf
