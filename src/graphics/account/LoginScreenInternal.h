#pragma once

// Helpers shared by the sources of LoginScreen (defined in LoginScreen.cpp).

#include <string>

#include "platform/display/DisplayObject.h"

namespace zt {

class DIVUSharedController;
class Logger;
class Register;

namespace detail::login {

/// The sign-in screen's log.
Logger& logger();
/// A copy of a text in lower case.
std::string lower(std::string s);
/// The device's stored settings.
Register& store();
/// The server connection, set up on first use.
DIVUSharedController& connection();
/// Takes an object off its parent, if it has one.
void removeFromParent(const pf::DisplayObjectPtr& o);

}  // namespace detail::login

}  // namespace zt
