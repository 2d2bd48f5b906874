#pragma once

// Helpers shared by the seat, tween, match-start and bots sources of GameScreen.

#include <string>

#include "graphics/screen/ScreenInternal.h"
#include "graphics/table/TurnsInternal.h"
#include "platform/display/DisplayObject.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/loop/Event.h"
#include "platform/tween/Tween.h"

namespace zt::detail::waiting {

// One case change and one removal for the whole library: a source that takes in several helper sets
// (or shares a unity batch with one that does) then sees a single function of each name.
using screen::removeFromParent;
using turns::lower;
using turns::upper;
bool hasText(const std::string& text, const std::string& part);
/// Takes off the dialog whose button the event reached (the nearest Dialog above it).
void closeDialogOf(pf::Event& e);
/// Sets the text of the named text field of the clip, when it has one.
void setLabel(pf::DisplayObjectContainer& clip, const std::string& name, const std::string& text);
/// The same for a button's label: the font shrinks from `size` until the text fits the field.
void setButtonLabel(pf::DisplayObjectContainer& clip, const std::string& text, double size = 26);
/// The tween properties that take an object to another's place: position, turn, scale and opacity.
pf::TweenProps placeOf(const pf::DisplayObject& to);

}  // namespace zt::detail::waiting
