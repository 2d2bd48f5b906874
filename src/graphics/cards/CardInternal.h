#pragma once

#include <string>

#include "platform/display/MovieClip.h"
#include "platform/display/TextField.h"
#include "platform/loop/Owner.h"

namespace zt {

class Logger;

// Small helpers that the sources of Card share.
namespace detail::card {

Logger& cardLog();
/// Goes to the label when the clip has it; otherwise the clip stays where it is.
bool gotoLabel(pf::MovieClip* clip, const std::string& label);
void setText(const pf::TextFieldPtr& tf, const std::string& text);
/// Plays a clip from a frame to its last at a frame rate of its own, on the card's clock.
void playRun(pf::MovieClip* clip, int from, double fps, pf::OwnerRef owner);

}  // namespace detail::card

}  // namespace zt
