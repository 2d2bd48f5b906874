/*
 * Walks an overlay clip through the guide's steps. The clip's frames repeat the same steps in
 * blocks, one block per screen layout: layoutFrame picks the block to start in and step turns a
 * frame back into its step. show opens the clip once and later puts it back where it was, while
 * next moves on, hides it or ends it. Ending clears the table's enableTutorial, which show and
 * onOwnDiscard test first.
 */
#include "scala40/Scala40Tutorial.h"

#include <algorithm>
#include <cctype>

#include "game/DIVUUser.h"
#include "graphics/cards/Card.h"
#include "graphics/screen/Screen.h"
#include "platform/display/TextField.h"
#include "scala40/Scala40GameScreen.h"
#include "scala40/Scala40TableLog.h"
#include "scala40/Scala40TutorialClips.h"
#include "utils/Register.h"
#include "utils/ResourceBundle.h"

namespace zt {

int Scala40Tutorial::step() const {
    if (!overlay_) return 0;
    // Frames count from 1, hence the shift before and after the remainder: with 12 steps, frame 14
    // is step 2. Without an overlay the step is 0.
    return (overlay_.frame() - 1) % Scala40TutorialClips::STEPS + 1;
}

int Scala40Tutorial::layoutFrame() const {
    constexpr int steps = Scala40TutorialClips::STEPS;
    // With 12 steps the blocks start at frames 1, 13, 25 and 37. The third is for a passport user
    // on an ultrawide screen, and the last for an unlisted label or a table without a game screen.
    if (Screen::isLandscape()) return 1;
    const std::string frame = table_.gameScreen ? table_.gameScreen->currentFrameLabel() : "";
    if (frame == "portrait" || frame == "ultrawide") {
        auto user = DIVUUser::getInstance();
        const bool vip = user && user->passportUser();
        return frame == "ultrawide" && vip ? 2 * steps + 1 : steps + 1;
    }
    return 3 * steps + 1;
}

void Scala40Tutorial::show() {
    if (!table_.enableTutorial || !table_.guiLayer) return;
    if (!overlay_) {
        Scala40TutorialClips::registerAll();
        if (!overlay_.open("TutorialScala40")) {
            scala40TableLog().warn("showTutorial: the tutorial clip is missing");
            return;
        }
        // The frame is chosen when the clip is made and not again, so a later show resumes at the
        // step reached.
        overlay_.goTo(layoutFrame());
        table_.sendInitTutorialEvent();
    }
    overlay_.putOn(*table_.guiLayer);
    translate();
    overlay_.show();
    overlay_.passTaps("btnText");
    overlay_.tap("exit", table_.owner(), [this](pf::Event& e) { table_.exitTutorial(&e); });
    wireButton();
    placeButton();
}

void Scala40Tutorial::next() {
    // An ended guide stays made but off the table: later draws do not end it again.
    if (!overlay_ || !overlay_.onTable()) return;
    // The step is read before the frame moves, so the tests below concern the step being left.
    const int k = step();
    if (k == Scala40TutorialClips::STEPS) {
        overlay_.detach();
        markSeen();
        table_.enableTutorial = false;
        table_.sendCompleteTutorialEvent();
        return;
    }
    if (k == 8)
        if (auto open = table_.getObj("scala40_open")) open->setVisible(true);
    if (k == 9) {
        // The user plays out the turn; the last steps come back at the user's next turn.
        overlay_.nextFrame();
        overlay_.hide();
    }
    // Step 9 has just moved on and hidden the overlay, so this test keeps the frame from advancing
    // twice.
    if (overlay_.visible()) {
        overlay_.nextFrame();
        wireButton();
        translate();
        if (step() != Scala40TutorialClips::TOUCHABLE_STEP) {
            overlay_.passTaps("msg");
            overlay_.passTaps("btnText");
        }
    }
    placeButton();
}

void Scala40Tutorial::onOwnDiscard() {
    if (!overlay_ || !table_.enableTutorial || overlay_.frame() == 1) return;
    // The user's discard moves the guide on like a press of its button, then hides it until the
    // next show.
    next();
    overlay_.hide();
}

void Scala40Tutorial::close(bool skipped) {
    if (skipped)
        table_.sendSkipTutorialEvent();
    else
        table_.sendCompleteTutorialEvent();
    overlay_.detach();
    markSeen();
    table_.enableTutorial = false;
}

void Scala40Tutorial::translate() const {
    for (const char* name : {"msg", "btnText", "exitText"}) {
        auto field = overlay_.childAs<pf::TextField>(name);
        if (!field) {
            // A label not found directly on the overlay is looked for inside the "exit" clip.
            if (auto exit = overlay_.childAs<pf::DisplayObjectContainer>("exit"))
                field = std::dynamic_pointer_cast<pf::TextField>(exit->getChildByName(name));
        }
        // The field's own text serves as the message key, so new frames need translating after
        // they are shown.
        if (field) field->setText(ResourceBundle::getI18nMessage(field->text()));
    }
}

void Scala40Tutorial::wireButton() {
    // The one step whose label takes touches lies over the button: a touch there is the button's.
    if (step() == Scala40TutorialClips::TOUCHABLE_STEP)
        overlay_.tap("btnText", table_.owner(), [this](pf::Event&) { table_.nextTutorialFrame(); });
    // Without a button to tap on this frame there is nothing to give press feedback to.
    if (!overlay_.tap("realButton", table_.owner(), [this](pf::Event&) { table_.nextTutorialFrame(); })) return;
    // The button answers a press as the app's buttons do.
    if (auto button = overlay_.child("realButton")) Screen::addFeedback(button.get());
}

void Scala40Tutorial::placeButton() const {
    overlay_.putButtonOnPlace("realButton", "bg");
}

void Scala40Tutorial::markSeen() const {
    // The key carries the game type in capitals, so "scala40" is stored as "tutorialSCALA40".
    std::string key = table_.getGameType();
    std::transform(key.begin(), key.end(), key.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    auto& store = Register::getInstance();
    store.setValue("tutorial" + key, pf::Value(true));
    store.save();
}

}  // namespace zt
