#pragma once

#include <string>

#include "graphics/screen/ScreenInternal.h"
#include "graphics/table/TurnsInternal.h"
#include "platform/display/DisplayObjectContainer.h"

namespace zt::detail::tableEnd {

// The small helpers shared by the end, vote, leave and stake concerns of the tables.

// One case change and one removal for the whole library: a source that takes in several helper sets
// (or shares a unity batch with one that does) then sees a single function of each name.
using screen::removeFromParent;
using turns::lower;
using turns::upper;
/// The lobby's selected room is the tournament room (there the votes unblock the chat).
bool inTournamentRoom();
/// Sets the text of a named text field of the holder, when it has one.
void setText(const pf::DisplayObjectContainer* holder, const std::string& name, const std::string& text);

}  // namespace zt::detail::tableEnd
