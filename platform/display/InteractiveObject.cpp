/*
 * Passes the focus request on to the object's stage, failing without one.
 */
#include "platform/display/InteractiveObject.h"

#include "platform/display/Stage.h"

namespace pf {

bool InteractiveObject::requestSoftKeyboard() {
    Stage* s = stage();
    if (!s) return false;
    s->setFocus(this);
    return true;
}

}  // namespace pf
