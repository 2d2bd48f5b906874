/*
 * Stores the text first, so change listeners read the new value.
 */
#include "graphics/component/ZTTextField.h"

namespace zt {

void ZTTextField::setText(const std::string& text) {
    pf::TextField::setText(text);
    dispatchEvent(pf::Event::CHANGE);
}

}  // namespace zt
