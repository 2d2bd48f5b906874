#pragma once

#include <functional>

#include "graphics/shell/ShellLayout.h"
#include "platform/display/DisplayObject.h"
#include "platform/loop/Owner.h"

namespace zt {

/// A tap on a control of the lobby chrome runs fn and goes no further up the display list, so that
/// a row's tap never reaches the screen under its menu.
inline void menuTap(const pf::DisplayObjectPtr& o, pf::Owner& owner, std::function<void()> fn) {
    ShellLayout::onTap(o, owner, std::move(fn));
}

}  // namespace zt
