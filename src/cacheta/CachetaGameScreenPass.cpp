// The Gin Rummy opening on the rummy table: the up-card may be taken or passed, first by the seat that
// plays first, then by the other; when both pass the first seat draws from the stock.
#include "cacheta/CachetaGameScreen.h"
#include "cacheta/CachetaTableLog.h"
#include "graphics/table/TableText.h"
#include "graphics/util/AnimationPlayer.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/TextField.h"
#include "platform/tween/Tween.h"
#include "utils/ResourceBundle.h"

namespace zt {

void CachetaGameScreen::offerPass(int which) {
    passOffered = which;
    if (auto pass = getObjAs<pf::MovieClip>("ginrummy_pass")) {
        pass->setVisible(true);
        // It opens: its closing played backwards.
        AnimationPlayer::play(pass,
                              {.initialFrame = "anim_end", .lastFrame = "pressed_end", .reverse = true});
    }
    if (!discardList.empty()) showHighlightOnTrashCard(discardList.back()->value());
}

void CachetaGameScreen::showPassButton() {
    // Two steps: the button waits for the deal's animations queued before it.
    queue(0.1, [this] { queue(0.1, [this] { offerPass(1); }); });
}

void CachetaGameScreen::showRePassButton() {
    showPassAction("NORTH");
    queue(0.1, [this] { offerPass(2); });
}

void CachetaGameScreen::onNeedBuyDeck() {
    showPassAction("NORTH");
    hidePassButton();
    // The button still shows while it shrinks away; bound still, a tap then would send a pass the referee
    // no longer takes and show a balloon for it (CachetaOnlineTest
    // APassButtonClosingAfterTheOtherSeatsSecondPassTakesNoPass).
    passOffered = 0;
    const uint64_t serial = ++highlightDeckSerial_;
    queue(1, [this, serial] {
        if (serial != highlightDeckSerial_ || deckList.empty()) return;
        highlightDeck(true, getTopDeckCard(), 1, serial);
    });
}

void CachetaGameScreen::highlightDeck(bool enable, const CardPtr& topCard, int time, uint64_t serial) {
    if (!topCard) return;
    const bool stillTop = !deckList.empty() && getTopDeckCard() == topCard;
    if (!stillTop || serial != highlightDeckSerial_) {
        if (topCard->highlight()) topCard->setHighlight(false);
        return;
    }
    topCard->setHighlight(enable);
    if (time >= 10) return;
    owner().delayedCall(0.2 * time, [this, enable, topCard, time, serial] {
        highlightDeck(!enable, topCard, time + 1, serial);
    });
}

void CachetaGameScreen::stopHighlightDeck() {
    ++highlightDeckSerial_;
    if (auto top = deckList.empty() ? nullptr : getTopDeckCard(); top && top->highlight())
        top->setHighlight(false);
}

void CachetaGameScreen::showPassAction(const std::string& seat) {
    const std::string s = TableText::lowerKey(seat);
    auto balloon = s.empty() ? nullptr : getObjAs<pf::MovieClip>("action_balloon_" + s);
    if (!balloon) {
        cachetaTableLog().debug("no action balloon for the seat \"{}\"", seat);
        return;
    }
    balloon->gotoAndStop("first");
    balloon->setVisible(true);
    if (auto holder = balloon->parent()) holder->setChildIndex(balloon.get(), holder->numChildren() - 1);
    if (auto color = std::dynamic_pointer_cast<pf::MovieClip>(balloon->getChildByName("balloonColor")))
        color->gotoAndStop("green");
    // The balloon opens, then says its word; each call closes it 2 s after itself.
    std::weak_ptr<pf::MovieClip> weak = balloon;
    AnimationPlayer::play(balloon, "first", "first_stop", 30, false, -1, [weak] {
        auto b = weak.lock();
        if (!b) return;
        if (auto text = std::dynamic_pointer_cast<pf::TextField>(b->getChildByName("balloonTxt")))
            text->setText(ResourceBundle::get("passed"));
    });
    owner().delayedCall(2, [weak] {
        auto b = weak.lock();
        if (!b) return;
        AnimationPlayer::play(b, "first_stop", "end", 30, false, -1, [weak] {
            if (auto closed = weak.lock()) closed->setVisible(false);
        });
    });
}

void CachetaGameScreen::hidePassButton() {
    if (auto pass = getObjAs<pf::MovieClip>("ginrummy_pass"); pass && pass->visible()) {
        std::weak_ptr<pf::MovieClip> weak = pass;
        AnimationPlayer::play(pass, "ready", "anim_end", 30, false, -1, [weak] {
            if (auto p = weak.lock()) p->setVisible(false);
        });
    }
    stopHighlightOnTrashCardTimeline();
}

void CachetaGameScreen::onPassClicked() {
    if (passOffered == 1)
        onPassClick();
    else if (passOffered == 2)
        onRePassClick();
}

void CachetaGameScreen::onPassClick() {
    sendPass("PASS");
}

void CachetaGameScreen::onRePassClick() {
    // The second pass ends the user's part of the opening: their turn's light goes at once.
    if (auto light = getObj("current_player_" + TableText::lowerKey(myPlayerPos))) {
        pf::Tween::killTweensOf(*light);
        light->setVisible(false);
    }
    sendPass("REPASS");
}

void CachetaGameScreen::sendPass(const std::string& kind) {
    // Every click goes to the referee, which refuses a pass already made.
    propagateMethod("onPlayMobile", pf::List::make({pf::Value(kind), pf::toValue(Ids{})}),
                    [this, kind](const pf::Value& reply) {
                        hideLoadingIcon();
                        hidePassButton();
                        // The answer is not looked at: the offer closes and the balloon tells the pass.
                        (void)reply;
                        showPassAction(myPlayerPos);
                        if (kind == "PASS") tutorial_.onOwnPass();
                    });
}

}  // namespace zt
