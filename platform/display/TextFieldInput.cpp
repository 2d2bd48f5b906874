// TextField: input settings, focus, caret and selection, typing, keys, the pointer and links.
#include "platform/display/TextField.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/display/Keyboard.h"
#include "platform/display/KeyboardEvent.h"
#include "platform/display/Stage.h"
#include "platform/display/TextEvent.h"
#include "platform/display/TextFieldInternal.h"
#include "platform/display/TextRestrict.h"
#include "platform/display/Utf8.h"
#include "platform/loop/Trace.h"

namespace pf {

using detail::text::kGutter;
using detail::text::normalizeNewlines;

// An unknown type is traced and the previous one stays.
void TextField::setType(const std::string& type) {
    if (type != "input" && type != "dynamic") {
        trace("TextField.type: unknown type \"" + type + "\"");
        return;
    }
    type_ = type;
    invalidate();
}

// The rule is checked only as the user types or pastes; text already in the field, or set by code,
// is not filtered. A null rule allows any character.
void TextField::setRestrict(const std::string& chars) {
    restrict_ = chars;
    restrictRule_ = chars.empty() ? nullptr : std::make_unique<TextRestrict>(chars);
}

void TextField::setDisplayAsPassword(bool v) {
    displayAsPassword_ = v;
    changed();
}

// The first index is the fixed end and the second the caret, so (5, 2) selects 2..5 with the caret
// at 2. Unlike setCaret, this does not scroll.
void TextField::setSelection(int beginIndex, int endIndex) {
    selAnchor_ = std::clamp(beginIndex, 0, length());
    caret_ = std::clamp(endIndex, 0, length());
    invalidate();
}

bool TextField::hasFocus() const {
    Stage* s = stage();
    return s && s->focus() == this;
}

std::string TextField::selectedText() const {
    int b = byteOf(selectionBeginIndex()), e = byteOf(selectionEndIndex());
    return text_.substr(static_cast<size_t>(b), static_cast<size_t>(e - b));
}

// With extend the anchor stays, so the selection grows or shrinks towards the caret; without it
// the selection collapses.
void TextField::setCaret(int unit, bool extend) {
    caret_ = std::clamp(unit, 0, length());
    if (!extend) selAnchor_ = caret_;
    scrollToCaret();
    invalidate();
}

void TextField::scrollToCaret() {
    // A caret after the last character counts as being on that character's line. The result counts
    // from 0 while scrollV_ counts from 1, hence the added 1 below.
    int line = getLineIndexOfChar(std::min(caret_, std::max(0, length() - 1)));
    if (line < 0) return;
    if (line + 1 < scrollV_)
        setScrollV(line + 1);
    else if (line + 1 > bottomScrollV())
        setScrollV(scrollV_ + (line + 1 - bottomScrollV()));
}

void TextField::paste(const std::string& text) {
    if (!isInput()) return;
    // A listener may destroy the field while the text goes in; the token tells, and no member may
    // be touched after that.
    auto alive = lifeToken();
    insertUserText(text, true);
    if (alive.expired()) return;
    TextEvent done(TextEvent::PASTE, true, false, text);
    done.pasted = true;
    dispatchEvent(done);
}

// Asks the listeners first, then filters the text, replaces the selection, moves the caret and
// announces the change.
void TextField::insertUserText(const std::string& raw, bool pasted) {
    if (!isInput()) return;
    std::string typed = normalizeNewlines(raw);
    auto alive = lifeToken();
    TextEvent ev(TextEvent::TEXT_INPUT, true, true, typed);
    ev.pasted = pasted;
    bool go = dispatchEvent(ev);
    if (alive.expired() || !go) return;
    // The selected characters will be replaced, so they count as free: a limit of 10, a length of
    // 8 and 3 selected leave room for 5. The selection is read after the event, since a listener
    // may have moved it. Text already over the limit can make the room negative, and then nothing
    // fits.
    int room =
        maxChars_ > 0 ? maxChars_ - (length() - (selectionEndIndex() - selectionBeginIndex())) : INT32_MAX;
    std::string accepted;
    int units = 0;
    for (char32_t cp : Utf8::decode(typed)) {
        if (cp == U'\n' && !multiline_) continue;
        if (cp != U'\n' && cp < 0x20) continue;
        // Line breaks skip the restrict rule; multiline_ alone decides about them.
        if (restrictRule_ && cp != U'\n' && !restrictRule_->allows(cp)) continue;
        // Input stops at the first character that does not fit. One of two units is left out whole
        // when only one unit is free.
        if (units + Utf8::units(cp) > room) break;
        Utf8::append(accepted, cp);
        units += Utf8::units(cp);
    }
    // When nothing passes the filter, the selection stays and no change event is sent.
    if (accepted.empty()) return;
    int b = selectionBeginIndex(), e = selectionEndIndex();
    // Typed text continues the format of the character before it, while replaceText takes the one
    // at the start of its range.
    TextFormat f = length() == 0 ? resolvedDefault() : formatAt(b > 0 ? b - 1 : 0);
    replaceRange(b, e, accepted, f);
    setCaret(b + units, false);
    Event change(Event::CHANGE, true);
    // This comes last: the listener sees the final text and caret, and may destroy the field.
    dispatchEvent(change);
}

// Select all and copy also work on fields that are not inputs; the keys after them need an input
// field.
void TextField::userKey(const KeyboardEvent& e) {
    Stage* s = stage();
    const int len = length();
    if (e.ctrlKey && e.keyCode == Keyboard::A && (selectable_ || isInput())) {
        setSelection(0, len);
        return;
    }
    if (e.ctrlKey && (e.keyCode == Keyboard::C || e.keyCode == Keyboard::X)) {
        // Hidden text never reaches the clipboard through these keys, and with nothing selected
        // the clipboard keeps its content.
        if (displayAsPassword_ || selectionBeginIndex() == selectionEndIndex()) return;
        if (s) s->setClipboardText(selectedText());
        // A cut in an input field goes on to the switch below, which erases what was just copied.
        if (e.keyCode == Keyboard::C || !isInput()) return;
    }
    if (!isInput()) return;
    // The change event may destroy the field, so callers must do nothing after this.
    auto erase = [&](int b, int en) {
        if (b == en) return;
        replaceRange(b, en, "", formatAt(b));
        setCaret(b, false);
        Event change(Event::CHANGE, true);
        dispatchEvent(change);
    };
    // Two units with the same byte are one character, so the step skips both. With the index 0, 1,
    // 1, 5, 6, going back from 3 reaches 2 and then 1.
    auto prevUnit = [&](int u) {
        --u;
        if (u > 0 && byteOf(u) == byteOf(u - 1)) --u;
        return std::max(0, u);
    };
    // The mirror of prevUnit: in the same index, going on from 1 passes 2 and reaches 3.
    auto nextUnit = [&](int u) {
        ++u;
        if (u < len && byteOf(u) == byteOf(u - 1)) ++u;
        return std::min(len, u);
    };
    bool hasSel = selectionBeginIndex() != selectionEndIndex();
    switch (e.keyCode) {
        case Keyboard::LEFT:
            // Without shift, an arrow key only collapses a selection to its near edge; the caret
            // does not move further.
            if (hasSel && !e.shiftKey)
                setCaret(selectionBeginIndex(), false);
            else
                setCaret(prevUnit(caret_), e.shiftKey);
            break;
        case Keyboard::RIGHT:
            if (hasSel && !e.shiftKey)
                setCaret(selectionEndIndex(), false);
            else
                setCaret(nextUnit(caret_), e.shiftKey);
            break;
        case Keyboard::HOME:
            setCaret(0, e.shiftKey);
            break;
        case Keyboard::END:
            setCaret(len, e.shiftKey);
            break;
        case Keyboard::BACKSPACE:
            if (hasSel)
                erase(selectionBeginIndex(), selectionEndIndex());
            else if (caret_ > 0)
                erase(prevUnit(caret_), caret_);
            break;
        case Keyboard::DELETE:
            if (hasSel)
                erase(selectionBeginIndex(), selectionEndIndex());
            else if (caret_ < len)
                erase(caret_, nextUnit(caret_));
            break;
        case Keyboard::ENTER:
            // Enter takes the path of typed text, so it can be cancelled and counts towards the
            // maximum length.
            if (multiline_) userTypes("\n");
            break;
        case Keyboard::X:
            if (e.ctrlKey && hasSel) erase(selectionBeginIndex(), selectionEndIndex());
            break;
        case Keyboard::V:
            if (e.ctrlKey && s) paste(s->clipboardText());
            break;
        default:
            break;
    }
}

void TextField::userPointer(double localX, double localY, bool extend) {
    if (!selectable_ && !isInput()) return;
    // The measured lines alone are not enough, because the Pango line is read from layout_ below.
    ensureLayout();
    double offY = scrollV_ > 1 ? lines_[static_cast<size_t>(scrollV_ - 1)].y : 0;
    double ly = localY - kGutter + offY;
    // A point below the text falls to the last line, and one above it to the first.
    size_t lineNo = lines_.size() - 1;
    for (size_t i = 0; i < lines_.size(); ++i)
        if (ly < lines_[i].y + lines_[i].height) {
            lineNo = i;
            break;
        }
    const Line& l = lines_[lineNo];
    double lx = localX - kGutter - lineOffsetX(l) - l.x;
    PangoLayoutLine* pl = pango_layout_get_line_readonly(layout_, static_cast<int>(lineNo));
    int index = 0, trailing = 0;
    pango_layout_line_x_to_index(pl, static_cast<int>(lx * PANGO_SCALE), &index, &trailing);
    int unit = unitOfDisplayByte(index);
    // A hit on the far half of a character puts the caret after it, two units on for a pair.
    if (trailing > 0) unit = std::min(length(), unit + (byteOf(unit + 1) == byteOf(unit) ? 2 : 1));
    setCaret(unit, extend);
}

void TextField::userClick(double localX, double localY) {
    int idx = getCharIndexAtPoint(localX, localY);
    if (idx < 0) return;
    // The address is copied, because a listener may change the runs it comes from.
    const std::string url = formatAt(idx).url.value_or("");
    if (url.empty()) return;
    // An "event:" link stays inside the app: "event:buy" sends "buy" to the listeners. Other links
    // go to the stage, and do nothing while the field is not on one.
    if (url.rfind("event:", 0) == 0) {
        TextEvent ev(TextEvent::LINK, true, false, url.substr(6));
        dispatchEvent(ev);
        return;
    }
    if (Stage* s = stage()) s->openURL(url);
}

}  // namespace pf
