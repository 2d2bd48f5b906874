#pragma once

#include <functional>

#include "platform/display/DisplayObject.h"
#include "platform/display/MouseEvent.h"
#include "platform/loop/Owner.h"

namespace zt {

/// A tap on a control of the lobby chrome runs fn and goes no further up the display list, so that
/// a row's tap never reaches the screen under its menu.
inline void menuTap(const pf::DisplayObjectPtr& o, pf::Owner& owner, std::function<void()> fn) {
    if (!o) return;
    o->addEventListener(
        pf::MouseEvent::CLICK,
        [fn = std::move(fn)](pf::Event& e) {
            e.stopPropagation();
            fn();
        },
        owner);
}

}  // namespace zt
