#pragma once

#include <functional>
#include <string>

#include "platform/display/DisplayObject.h"
#include "platform/display/MovieClip.h"
#include "platform/loop/Owner.h"

namespace zt {

/// Small helpers the shell's screens share to drive their layout clips.
class ShellLayout {
  public:
    /// Whether an on-screen keyboard covers part of the stage, so that forms
    /// move up above it. A desktop types on its own keyboard: false.
    static bool softKeyboardCoversStage;

    /// Runs fn on a click on the object (none: nothing), for as long as the owner lives.
    static void onClick(const pf::DisplayObjectPtr& object, const pf::Owner& owner, std::function<void()> fn);
    /// Runs fn on a click on the object and stops the click there, so that a control's tap never reaches
    /// the clip under it (none: nothing).
    static void onTap(const pf::DisplayObjectPtr& object, const pf::Owner& owner, std::function<void()> fn);
    /// Puts a picture of the brand on the frame of the user's locale
    /// ("_pt_BR" 1, "_en_US" 2, "_es_ES" 3, "_de_DE" 4, "_it_IT" 5, "_fr_FR" 6).
    static void gotoLocale(pf::MovieClip& clip);
    /// The offset of local time from UTC in minutes, counted as UTC minus local (180 three hours behind).
    static int timezoneOffsetMinutes();
    /// Whether the weekly play streak is on (remote "STREAK_ENABLED", on by default outside production).
    static bool streakEnabled();
    /// Sends a clip to its frame "vexa" (the product's look of buttons and backgrounds).
    static void labelButtonTarvo(const pf::DisplayObjectPtr& clip);
    /// Centres a form's input again on the height of its field's box (the group's "face").
    static void centreInField(pf::DisplayObject& input);
};

}  // namespace zt
