/*
 * Turns presses on the drawn keys into a short guess line and sends the finished guess to the
 * server. The text lives in the table's input field and not in this class: line() reads it and
 * setLine() writes it, moving the caret along. prepare() must run once the table's screen exists,
 * as it sets the length limit and attaches the key listeners. The one piece of state kept here is
 * the hold timer, which backspace starts and its release cancels.
 */
#include "sketch/SketchKeyboard.h"

#include "graphics/screen/Screen.h"
#include "graphics/table/TableSound.h"
#include "platform/display/MouseEvent.h"
#include "platform/tween/Tween.h"
#include "sketch/SketchClips.h"
#include "sketch/SketchGameScreen.h"
#include "sound/GameSoundsFiles.h"
#include "utils/ZTStringUtils.h"

namespace zt {

namespace {

constexpr double kDimS = 0.1;

}  // namespace

pf::MovieClipPtr SketchKeyboard::clip() const {
    return table_.gameScreen ? table_.gameScreen->getChild<pf::MovieClip>("keyboard") : nullptr;
}

std::shared_ptr<pf::TextField> SketchKeyboard::input() const {
    auto box = table_.gameScreen ? table_.gameScreen->getChild<pf::MovieClip>("chatText") : nullptr;
    return box ? box->getChild<pf::TextField>("inputText") : nullptr;
}

std::string SketchKeyboard::line() const {
    auto in = input();
    return in ? in->text() : std::string();
}

void SketchKeyboard::prepare() {
    auto k = clip();
    if (!k) return;
    if (auto in = input()) in->setMaxChars(static_cast<int>(MAX_CHARS));
    if (auto letters = k->getChild<pf::MovieClip>("letters")) {
        // Keys are matched to letters by child index, so the order of the children in the clip
        // must agree with keyOrder(). Surplus keys or letters are left out.
        const auto& order = SketchClips::keyOrder();
        for (int i = 0; i < letters->numChildren() && i < static_cast<int>(order.size()); ++i) {
            auto key = std::dynamic_pointer_cast<pf::MovieClip>(letters->getChildAt(i));
            if (!key) continue;
            const char letter = order[static_cast<size_t>(i)];
            if (auto t = key->getChild<pf::TextField>("letter")) t->setText(std::string(1, letter));
            key->addEventListener(
                pf::MouseEvent::MOUSE_DOWN, [this, letter](pf::Event&) { pressLetter(letter); },
                table_.owner());
        }
    }
    if (auto enterKey = k->getChildByName("enter"))
        enterKey->addEventListener(
            pf::MouseEvent::MOUSE_DOWN, [this](pf::Event&) { enter(); }, table_.owner());
    if (auto back = k->getChildByName("backspace")) {
        back->addEventListener(
            pf::MouseEvent::MOUSE_DOWN, [this](pf::Event&) { backspacePressed(); }, table_.owner());
        back->addEventListener(
            pf::MouseEvent::MOUSE_UP, [this](pf::Event&) { backspaceReleased(); }, table_.owner());
    }
}

void SketchKeyboard::setVisible(bool on) {
    if (auto k = clip()) k->setVisible(on);
}

void SketchKeyboard::showGuessLine(bool on) {
    auto box = table_.gameScreen ? table_.gameScreen->getChild<pf::MovieClip>("chatText") : nullptr;
    if (!box) return;
    for (const char* name : {"inputText", "inputBg", "carret"})
        if (auto part = box->getChildByName(name)) part->setVisible(on);
}

void SketchKeyboard::setLine(const std::string& text) {
    if (auto in = input()) in->setText(text);
    placeCaret();
}

void SketchKeyboard::placeCaret() {
    auto box = table_.gameScreen ? table_.gameScreen->getChild<pf::MovieClip>("chatText") : nullptr;
    auto in = input();
    auto caret = box ? box->getChildByName("carret") : nullptr;
    if (!in || !caret) return;
    // The caret stands two units in from the left, plus the width of the first text line. An empty
    // line counts as width 0 without being measured.
    caret->setX(2 + (in->text().empty() ? 0 : in->getLineMetrics(0).width));
}

// Blinks a key from full to half alpha and back, 0.1 seconds each way. Alpha is reset first, so a
// quick second press starts from full. The callback holds the key weakly and checks the owner,
// because either may be gone when the first half ends.
void SketchKeyboard::dim(const pf::DisplayObjectPtr& key) {
    if (!key) return;
    key->setAlpha(1);
    pf::Tween::to(*key, kDimS, {{"alpha", 0.5}},
                  {.onComplete =
                       [weak = std::weak_ptr<pf::DisplayObject>(key), owner = table_.owner().ref()] {
                           auto k = weak.lock();
                           if (k && owner.alive()) pf::Tween::to(*k, kDimS, {{"alpha", 1}});
                       },
                   .owner = table_.owner()});
}

// With ten characters in the line a press does nothing, not even blink or vibrate. The letter must
// be an upper-case A to Z, since the key's name is worked out from it: 'C' gives "key_c".
void SketchKeyboard::pressLetter(char letter) {
    if (line().size() >= MAX_CHARS) return;
    setLine(line() + letter);
    if (auto k = clip())
        if (auto letters = k->getChild<pf::MovieClip>("letters"))
            dim(letters->getChildByName(std::string("key_") + static_cast<char>(letter - 'A' + 'a')));
    Screen::vibrate(20);
}

void SketchKeyboard::backspacePressed() {
    // Cancelling first leaves at most one timer running, so an earlier press cannot clear the line
    // later.
    hold_.cancel();
    hold_ = table_.owner().delayedCall(HOLD_TO_CLEAR_MS / 1000.0, [this] { clearLine(); });
    const std::string t = ZTStringUtils::trim(line());
    if (auto k = clip()) dim(k->getChildByName("backspace"));
    // Removing the last letter goes through clearLine, which gives the long vibration; a longer
    // line such as "ABC" becomes "AB" with the short one.
    if (t.size() <= 1) {
        clearLine();
        return;
    }
    setLine(t.substr(0, t.size() - 1));
    Screen::vibrate(20);
}

void SketchKeyboard::backspaceReleased() {
    hold_.cancel();
    hold_ = {};
}

void SketchKeyboard::clearLine(bool vibrate) {
    setLine("");
    if (vibrate) Screen::vibrate(200);
}

void SketchKeyboard::enter() {
    const std::string t = ZTStringUtils::trim(line());
    // A line of blanks is emptied silently and nothing is sent.
    if (t.empty()) {
        clearLine(false);
        return;
    }
    table_.propagateMethod("onUserMessage", pf::List::make({t}));
    setLine("");
    TableSound::play(GameSoundsFiles::CLICK_SFX);
    if (auto k = clip()) dim(k->getChildByName("enter"));
    Screen::vibrate(20);
    if (auto* s = table_.stage()) s->setFocus(nullptr);
}

}  // namespace zt
