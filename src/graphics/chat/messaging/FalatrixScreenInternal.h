#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/display/DisplayObject.h"
#include "platform/display/MouseEvent.h"
#include "platform/loop/Owner.h"
#include "platform/value/Value.h"

namespace zt {
class Logger;
}

namespace zt::detail::falatrixScreen {

Logger& logger();
/// Runs fn on the target's event (a click by default), stopping it there.
void onTap(const pf::DisplayObjectPtr& target, const pf::Owner& owner, std::function<void()> fn,
           const char* type = pf::MouseEvent::CLICK);
/// The non-empty texts of a list value.
std::vector<std::string> texts(const pf::Value& list);
/// The stage has side bars (a tall portrait stage wider than the design).
bool hasSideBars();

}  // namespace zt::detail::falatrixScreen
