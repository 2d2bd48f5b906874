/*
 * Runs the bidding as the table shows it: it asks South for a bid, records every seat's bid and
 * keeps the bid labels and the contract panel level with the tricks won. needSetBid opens the
 * first dialog, where South either takes a double nil unseen or looks at the cards and moves on to
 * the numbered buttons of the second. Both paths close the dialogs, send one message through
 * propagateMethod and make the cards selectable. The bids and wins maps are shared with the play
 * and restore code, and setBid and refreshBid redraw the displays after writing to them.
 */
#include <algorithm>

#include "graphics/cards/Card.h"
#include "graphics/table/TableText.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/TextField.h"
#include "platform/tween/Tween.h"
#include "spades/SpadesGameScreen.h"
#include "utils/Logger.h"
#include "utils/ZTStringUtils.h"

namespace zt {

namespace {

constexpr double BID_STEP_S = 0.1;
constexpr double LABEL_FADE_S = 1;
// One int carries every kind of bid: 1 to 13 is a number of tricks, 0 is nil, -1 is double nil,
// and anything below -1 is a bid not made yet. Tests for "has bid" therefore compare against -1,
// not against 0.
constexpr int DOUBLE_NIL = -1;

// Replaces the click handler instead of adding one. The dialogs are opened again hand after hand,
// and without the removal one click would run the handlers of earlier openings too and send
// several bids.
void listen(const pf::MovieClipPtr& button, std::function<void()> onClick, const pf::OwnerRef& owner) {
    if (!button) return;
    button->removeEventListeners(pf::MouseEvent::CLICK);
    button->addEventListener(
        pf::MouseEvent::CLICK, [onClick = std::move(onClick)](pf::Event&) { onClick(); }, owner);
    button->setMouseEnabled(true);
    Screen::addButtonFeedback(button.get());
}

// Accepts null, which closeBidDialogs relies on when a dialog's child is not a MovieClip.
void unlisten(const pf::MovieClipPtr& button) {
    if (button) button->removeEventListeners(pf::MouseEvent::CLICK);
}

}  // namespace

// For example, betText(3, 4) gives "3/4", betText(0, 0) gives "0/0" for a nil and betText(1, -1)
// gives "1/00" for a double nil.
std::string SpadesGameScreen::betText(int tricks, int bid) {
    return std::to_string(tricks) + "/" + (bid == DOUBLE_NIL ? std::string("00") : std::to_string(bid));
}

// ---------------------------------------------------------------------- who bids, and South's bid

void SpadesGameScreen::playerBetting(const std::string& text) {
    // The text is set by a step of the timeline, not by the call itself, so it takes its turn
    // behind the animations queued before it.
    animTimeline->append(pf::Tween::delayedCall(BID_STEP_S, [] {},
                                                {.onStart =
                                                     [this, text] {
                                                         if (auto msg =
                                                                 getObjAs<pf::TextField>("betting_msg")) {
                                                             msg->setText(text);
                                                             msg->setVisible(true);
                                                             moveToTop(msg);
                                                         }
                                                     },
                                                 .owner = owner()}));
}

void SpadesGameScreen::needSetBid(int limit) {
    animTimeline->append(pf::Tween::delayedCall(
        BID_STEP_S, [] {},
        {.onStart =
             [this, limit] {
                 // Stored for seeCardsSelected, which decides from it which numbered buttons South
                 // may press.
                 bidLimit = limit;
                 auto first = clip("bet_dialog_1");
                 if (!first) return;
                 first->setVisible(true);
                 moveToTop(first);
                 listen(
                     first->getChild<pf::MovieClip>("double_nil"), [this] { doubleNilSelected(); }, owner());
                 listen(
                     first->getChild<pf::MovieClip>("see_cards"), [this] { seeCardsSelected(); }, owner());
             },
         .owner = owner()}));
}

// South commits to a double nil before seeing the hand, so the message goes out first and the
// cards are turned up only afterwards.
void SpadesGameScreen::doubleNilSelected() {
    closeBidDialogs();
    propagateMethod("onDoubleNil", pf::List::make());
    faceUpSouthCards();
    setCardsSelectable(true);
}

// Second stage of the bid: South has given up the double nil in exchange for seeing the cards.
// Nothing is sent yet; onBetButtonClicked does that once a number or nil is chosen.
void SpadesGameScreen::seeCardsSelected() {
    auto first = clip("bet_dialog_1");
    if (first) {
        first->setVisible(false);
        unlisten(first->getChild<pf::MovieClip>("double_nil"));
        unlisten(first->getChild<pf::MovieClip>("see_cards"));
    }
    if (auto second = clip("bet_dialog_2")) {
        second->setVisible(true);
        moveToTop(second);
        for (int i = 1; i <= HAND_CARDS; ++i) {
            auto button = second->getChild<pf::MovieClip>("button" + std::to_string(i));
            if (!button) continue;
            if (auto value = button->getChild<pf::TextField>("value")) value->setText(std::to_string(i));
            // Cleared for every button before the limit is tested, so a button that is now beyond
            // the limit keeps no handler from an earlier hand.
            unlisten(button);
            // With a bidLimit of 8, buttons 1 to 8 get a handler and 9 to 13 go to their "off"
            // frame and ignore the mouse.
            if (i <= bidLimit) {
                button->gotoAndStop(1);
                listen(
                    button, [this, i] { onBetButtonClicked(i); }, owner());
            } else {
                button->gotoAndStop("off");
                button->setMouseEnabled(false);
            }
        }
        // Nil stays open whatever the limit is, as a bid of 0 always fits in it.
        if (auto nil = second->getChild<pf::MovieClip>("buttonNil")) {
            nil->gotoAndStop(1);
            if (auto value = nil->getChild<pf::TextField>("value")) value->setText(getString("nil"));
            listen(
                nil, [this] { onBetButtonClicked(0); }, owner());
        }
    }
    faceUpSouthCards();
}

// Takes 0 for nil or 1 to 13 for tricks. The dialogs close first, which also removes their
// handlers, so a second click cannot send another bid.
void SpadesGameScreen::onBetButtonClicked(int bid) {
    closeBidDialogs();
    propagateMethod("onSetBid", pf::List::make({pf::Value(bid)}));
    setCardsSelectable(true);
}

// Hides both dialogs whichever one is open and strips the click handlers from their direct
// children.
void SpadesGameScreen::closeBidDialogs() {
    for (const char* name : {"bet_dialog_1", "bet_dialog_2"}) {
        auto dialog = clip(name);
        if (!dialog) continue;
        dialog->setVisible(false);
        for (int i = 0; i < dialog->numChildren(); ++i)
            unlisten(std::dynamic_pointer_cast<pf::MovieClip>(dialog->getChildAt(i)));
    }
}

// Answers for South when the time runs out, by the same path as a click: double nil while the
// first dialog is open, nil while the second is. With neither open it does nothing, so a timer
// that outlives South's answer, or that was started for a turn of play, has no effect.
void SpadesGameScreen::onBidTimeOut() {
    auto first = clip("bet_dialog_1");
    auto second = clip("bet_dialog_2");
    if (first && first->visible())
        doubleNilSelected();
    else if (second && second->visible())
        onBetButtonClicked(0);
}

void SpadesGameScreen::faceUpSouthCards() {
    for (const auto& c : southHandList) {
        c->setFliped(false);
        adjustCardValueAndSuit(c, static_cast<int>(southHandList.size()));
    }
}

// ---------------------------------------------------------------------- bids and their displays

void SpadesGameScreen::setBid(const std::string& seat, int bid) {
    // An unknown seat is refused here because bids[seat] would otherwise create an entry for it.
    if (!isTableSeat(seat)) {
        spadesTableLog().warn("setBid: no seat '{}'", seat);
        return;
    }
    animTimeline->append(
        pf::Tween::delayedCall(BID_STEP_S, [] {},
                               {.onStart =
                                    [this, seat, bid] {
                                        // Written inside the queued step, so the stored bid and
                                        // its label change together; until the step runs, the seat
                                        // still counts as not having bid.
                                        bids[seat] = bid;
                                        if (auto msg = getObj("betting_msg")) msg->setVisible(false);
                                        if (auto label = clip("bet_" + TableText::lowerKey(seat))) {
                                            if (auto t = label->getChild<pf::TextField>("bet"))
                                                t->setText(betText(0, bid));
                                            label->setVisible(true);
                                            moveToTop(label);
                                        }
                                        updateBidsColor(seat);
                                        updateBetTexts();
                                    },
                                .owner = owner()}));
}

// Restores one seat's tricks and bid. Unlike setBid it writes the maps at once, because
// refreshHand and endRefresh read them directly during the same restore; only the label's fade-in
// waits on the timeline.
void SpadesGameScreen::refreshBid(const std::string& seat, int tricks, int bid) {
    if (!isTableSeat(seat)) {
        spadesTableLog().warn("refreshBid: no seat '{}'", seat);
        return;
    }
    wins[seat] = tricks;
    bids[seat] = bid;
    auto label = clip("bet_" + TableText::lowerKey(seat));
    if (label) {
        if (auto t = label->getChild<pf::TextField>("bet")) t->setText(betText(tricks, bid));
        label->setVisible(true);
        label->setAlpha(0);
        animTimeline->insert(
            pf::Tween::to(*label, LABEL_FADE_S, {{"alpha", 1}}, {.delay = delayOnRefresh, .owner = owner()}));
    }
    updateBidsColor(seat);
    updateBetTexts();
}

// Colours both partners' labels alike, from the pair's tricks against the pair's bids. With bids
// of 4 and 3, the labels stay red at 6 tricks together and turn green at 7.
void SpadesGameScreen::updateBidsColor(const std::string& seat) {
    const std::string partner = partnerOf(seat);
    int tricks = 0, bid = 0;
    for (const auto& s : {seat, partner}) {
        tricks += wins[s];
        // Looked up with find, since bids[s] would insert a 0 and a seat that has not bid would
        // then pass for a nil bidder in updateBetTexts.
        const auto it = bids.find(s);
        if (it != bids.end()) bid += it->second;
    }
    for (const auto& s : {seat, partner})
        if (auto label = clip("bet_" + TableText::lowerKey(s)))
            label->gotoAndStop(tricks >= bid ? "green" : "red");
}

void SpadesGameScreen::updateBetTexts() {
    // A seat counts as bid once its bid has arrived (a restore's "not yet" is no bid).
    for (const auto& seat : directions) {
        const auto it = bids.find(seat);
        // One seat without a bid is enough to hide the whole panel, so no partial contract is ever
        // shown. Past this loop, each seat in directions has an entry in bids.
        if (it == bids.end() || it->second < DOUBLE_NIL) {
            if (auto panel = getObj("contract_pts")) panel->setVisible(false);
            return;
        }
    }
    auto side = [this](const char* a, const char* b, int& tricks, int& bid) {
        tricks = wins[a] + wins[b];
        // A double nil is stored as -1 and must add nothing to the contract: bids of 4 and -1 make
        // a contract of 4, not 3.
        bid = std::max(0, bids[a]) + std::max(0, bids[b]);
    };
    int usTricks = 0, usBid = 0, themTricks = 0, themBid = 0;
    side("SOUTH", "NORTH", usTricks, usBid);
    side("WEST", "EAST", themTricks, themBid);
    if (auto panel = clip("contract_pts")) {
        panel->setVisible(true);
        if (auto t = panel->getChild<pf::TextField>("usPts"))
            t->setText(std::to_string(usTricks) + "/" + std::to_string(usBid));
        if (auto t = panel->getChild<pf::TextField>("themPts"))
            t->setText(std::to_string(themTricks) + "/" + std::to_string(themBid));
        if (auto us = panel->getChild<pf::MovieClip>("usContract"))
            us->gotoAndStop(usTricks >= usBid ? "ataque" : "defesa");
        if (auto them = panel->getChild<pf::MovieClip>("themContract"))
            them->gotoAndStop(themTricks >= themBid ? "ataque" : "defesa");
    }
    // A nil or double nil is broken by the bidder's own first trick, so the seat's own count is
    // tested and not the pair's. The text is only a display and changes no score.
    for (const auto& seat : directions) {
        if (wins[seat] < 1) continue;
        const int bid = bids[seat];
        if (bid != 0 && bid != DOUBLE_NIL) continue;
        if (auto penalty = getObjAs<pf::TextField>("penalidade_" + TableText::lowerKey(seat)))
            penalty->setText(bid == 0 ? "-100" : "-200");
    }
}

// Puts both sides back on the "defesa" frame and writes their captions; the figures are left to
// updateBetTexts.
void SpadesGameScreen::resetContractPanel() {
    auto panel = clip("contract_pts");
    if (!panel) return;
    for (const char* name : {"usContract", "themContract"})
        if (auto frame = panel->getChild<pf::MovieClip>(name)) frame->gotoAndStop("defesa");
    if (auto t = panel->getChild<pf::TextField>("usTxt"))
        t->setText(ZTStringUtils::toUpperCase(getString("we")));
    if (auto t = panel->getChild<pf::TextField>("themTxt"))
        t->setText(ZTStringUtils::toUpperCase(getString("they")));
}

}  // namespace zt
