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
    return (overlay_.frame() - 1) % Scala40TutorialClips::STEPS + 1;
}

int Scala40Tutorial::layoutFrame() const {
    constexpr int steps = Scala40TutorialClips::STEPS;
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
        overlay_.goTo(layoutFrame());
        table_.sendInitTutorialEvent();
    }
    overlay_.putOn(*table_.guiLayer);
    translate();
    placeClearOfMelds();
    overlay_.show();
    overlay_.passTaps("btnText");
    overlay_.tap("exit", table_.owner(), [this](pf::Event& e) { table_.exitTutorial(&e); });
    wireButton();
    placeButton();
}

void Scala40Tutorial::next() {
    // An ended guide stays made but off the table: later draws do not end it again.
    if (!overlay_ || !overlay_.onTable()) return;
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
    if (overlay_.visible()) {
        overlay_.nextFrame();
        wireButton();
        translate();
        placeClearOfMelds();
        if (step() != Scala40TutorialClips::TOUCHABLE_STEP) {
            overlay_.passTaps("msg");
            overlay_.passTaps("btnText");
        }
    }
    placeButton();
}

void Scala40Tutorial::onOwnDiscard() {
    if (!overlay_ || !table_.enableTutorial || overlay_.frame() == 1) return;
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

void Scala40Tutorial::placeClearOfMelds() const {
    auto clip = overlay_.clip();
    auto panel = overlay_.child("background");
    auto* stage = clip ? clip->stage() : nullptr;
    if (!panel || !stage || !clip->parent()) return;
    // The panel's own place if it covers nothing there, else the nearest place up or down the board,
    // whole on the screen, that covers none of the melds and none of the user's cards; where every
    // place covers some, the one that covers the least.
    clip->setY(0);
    const pf::Rectangle home = panel->getBounds(stage);
    const double perUnit = clip->parent()->localToGlobal({0, 1}).y - clip->parent()->localToGlobal({0, 0}).y;
    if (perUnit <= 0) return;
    double top = 0;
    if (auto board = table_.getObj("meldsArea")) top = board->getBounds(stage).y;
    const double bottom = stage->stageHeight();
    auto covered = [&](const pf::Rectangle& at) {
        double area = 0;
        auto add = [&](const CardPtr& card) {
            if (!card || !card->stage() || !card->visible()) return;
            const pf::Rectangle overlap = at.intersection(card->getBounds(stage));
            area += overlap.width * overlap.height;
        };
        for (const auto& meld : table_.meldsLocal)
            for (const auto& card : meld) add(card);
        for (const auto& card : table_.southHandList) add(card);
        return area;
    };
    double best = 0, least = covered(home);
    const double up = std::min(0.0, (top - home.y) / perUnit);
    const double down = std::max(0.0, (bottom - home.bottom()) / perUnit);
    // Nearer places first, so that the first that covers nothing is the nearest.
    for (double d = 2; least > 0 && (d <= down || -d >= up); d += 2)
        for (const double dy : {d, -d}) {
            if (dy > down || dy < up) continue;
            pf::Rectangle moved = home;
            moved.y += dy * perUnit;
            if (const double area = covered(moved); area < least) {
                least = area;
                best = dy;
            }
        }
    clip->setY(best);
}

void Scala40Tutorial::translate() const {
    for (const char* name : {"msg", "btnText", "exitText"}) {
        auto field = overlay_.childAs<pf::TextField>(name);
        if (!field) {
            if (auto exit = overlay_.childAs<pf::DisplayObjectContainer>("exit"))
                field = std::dynamic_pointer_cast<pf::TextField>(exit->getChildByName(name));
        }
        if (field) field->setText(ResourceBundle::getI18nMessage(field->text()));
    }
    // A message longer in the user's language takes a smaller size rather than running out of its box.
    if (auto msg = overlay_.childAs<pf::TextField>("msg")) {
        double size = msg->getTextFormat().size.value_or(20);
        while (size > 14 && msg->textHeight() > msg->height() - 2) {
            size -= 1;
            pf::TextFormat smaller;
            smaller.size = size;
            msg->setTextFormat(smaller);
            auto format = msg->defaultTextFormat();
            format.size = size;
            msg->setDefaultTextFormat(format);
        }
    }
}

void Scala40Tutorial::wireButton() {
    overlay_.tap("realButton", table_.owner(), [this](pf::Event&) { table_.nextTutorialFrame(); });
}

void Scala40Tutorial::placeButton() const {
    auto area = overlay_.child("realButton");
    auto place = overlay_.child("bg");
    if (!area || !place) return;
    // The touch area is unseen: the step's drawn button and its label show where it is.
    area->setX(place->x());
    area->setY(place->y());
}

void Scala40Tutorial::markSeen() const {
    std::string key = table_.getGameType();
    std::transform(key.begin(), key.end(), key.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    auto& store = Register::getInstance();
    store.setValue("tutorial" + key, pf::Value(true));
    store.save();
}

}  // namespace zt
