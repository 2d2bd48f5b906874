#pragma once

#include <functional>
#include <string>

namespace pf {
class Event;
}

namespace zt {
class Logger;
}

namespace zt::detail::falatrix {

/// The log of the messaging service, its invitations included.
Logger& logger();

/// Asks on top of the whole stage with "yes" and "no"; each answer takes the
/// dialog off first. The close button only takes it off. False when no screen
/// could show it (another option dialog of the screen is open, or none is active).
bool ask(const std::string& text, std::function<void(pf::Event&)> onYes,
         std::function<void(pf::Event&)> onNo = {}, const std::string& title = "");

}  // namespace zt::detail::falatrix
