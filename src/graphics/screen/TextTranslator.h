#pragma once

#include <cstdint>

#include "platform/display/DisplayObjectContainer.h"
#include "platform/loop/Event.h"

namespace zt {

/// The services every screen uses on its drawn clips: translation of the
/// texts placed in them (written in the base language) into the user's
/// language, by reverse lookup of the text; and press feedback for their
/// buttons (a short fade and a click sound).
class TextTranslator {
  public:
    /// Translates the text fields under the container; with the flag, also
    /// gives feedback to its direct child clips (never while a table runs).
    static void translateTexts(pf::DisplayObjectContainer* container, bool addButtonFeedBack = false);
    static void translateTextsToBaseLocale(pf::DisplayObjectContainer* container);
    /// Feedback for every clip of the subtree that qualifies.
    static void addButtonFeedback(pf::DisplayObject* container);
    /// Feedback for the clip if it qualifies (has a click or mouse-up
    /// handler, is no card, is under 500 high and is not marked); a marked
    /// clip loses its press fade and button mark.
    static void addFeedback(pf::DisplayObject* clip);
    /// The press fade and the click sound, without conditions.
    static void addClickListeners(pf::DisplayObject& object);
    static void removeClickListeners(pf::DisplayObject& object);
    /// Marks (or unmarks) a clip as one that never gets press feedback.
    static void setDisableClickFeedback(pf::DisplayObject& clip, bool disable);
    static bool disableClickFeedback(const pf::DisplayObject& clip);
    /// Whether the object carries the press fade now.
    static bool hasFeedback(const pf::DisplayObject& object);

    static void onButtonDown(pf::Event& e);
    static void onButtonDownSound(pf::Event& e);
    static void onTextFieldDown(pf::Event& e);
    /// One press fade at a time for the whole app.
    static bool fadeRunning();
    static void reset();

  private:
    static void fade(pf::DisplayObject& target);
    static int64_t fadeUntil_;
};

}  // namespace zt
