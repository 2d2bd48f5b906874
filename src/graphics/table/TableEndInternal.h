#pragma once

#include <string>

#include "platform/display/DisplayObjectContainer.h"

namespace zt::detail::tableEnd {

// The small helpers shared by the end, vote, leave and stake concerns of the tables.

std::string lower(std::string s);
std::string upper(std::string s);
void removeFromParent(const pf::DisplayObjectPtr& o);
/// The lobby's selected room is the tournament room (there the votes unblock the chat).
bool inTournamentRoom();
/// Sets the text of a named text field of the holder, when it has one.
void setText(const pf::DisplayObjectContainer* holder, const std::string& name, const std::string& text);

}  // namespace zt::detail::tableEnd
