#pragma once

#include <string>
#include <vector>

#include "platform/display/DisplayObject.h"

namespace zt {

class Logger;
class Register;

/// Helpers every part of the application root shares, defined in Entry.cpp; their own
/// namespace keeps them clear of other libraries' helpers at link time.
namespace detail::entry {

Logger& entryLogger();
Register& store();
std::string lower(std::string s);
/// The non-empty items of a comma-separated list.
std::vector<std::string> commaList(const std::string& text);
void removeFromParent(const pf::DisplayObjectPtr& o);

}  // namespace detail::entry

}  // namespace zt
