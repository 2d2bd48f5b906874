// A hand from its start until the cards are in the players' hands: clearing the last hand, the dealer
// and blind buttons, the draw-poker deal and the sorting of the user's five cards, the change of cards,
// the redraw of a hand in progress on re-entry, and the card faces.
#include <algorithm>
#include <cctype>

#include "graphics/cards/CosmeticChoices.h"
#include "graphics/table/BuracoScoreboard.h"
#include "graphics/table/TableSound.h"
#include "graphics/table/TableText.h"
#include "platform/display/TextField.h"
#include "platform/tween/Ease.h"
#include "poker/PokerAmountText.h"
#include "poker/PokerClips.h"
#include "poker/PokerGameScreen.h"
#include "utils/Logger.h"
#include "utils/Register.h"
#include "utils/ZTStringUtils.h"

namespace zt {

namespace {

// The reference is bound on the first call and reused by later ones, so no logger is fetched
// before something here has a reason to log.
Logger& dealLog() {
    static Logger& l = Logger::getLogger("poker::PokerGameScreen");
    return l;
}

/// Where the rank text of a poker face stands for every rank but the ten.
double rankTextX() {
    // A scratch card is built once, on the first call, and the place of its rank text is kept for
    // the life of the program. Measuring a fresh card, not the one being adjusted, keeps the ten's
    // shift from adding up when a card is adjusted twice. A face without rank text gives 0.
    static const double x = [] {
        Card c(std::string("POKER"));
        return c.valueTxt() ? c.valueTxt()->x() : 0.0;
    }();
    return x;
}

}  // namespace

// A code is one suit letter out of o, c, p and e followed by two digits from 01 to 13: "o13"
// passes, "o14" fails on its rank and "o1" on its length. The tests run left to right, so the
// digits are known to be digits before std::stoi, which throws on text that is no number, sees
// them.
bool PokerGameScreen::knownCard(const std::string& call, const std::string& code) const {
    const bool ok = code.size() == 3 && std::string("ocpe").find(code[0]) != std::string::npos &&
                    std::isdigit(static_cast<unsigned char>(code[1])) &&
                    std::isdigit(static_cast<unsigned char>(code[2])) && std::stoi(code.substr(1)) >= 1 &&
                    std::stoi(code.substr(1)) <= 13;
    if (!ok) dealLog().warn("{}: \"{}\" names no card; it is dealt face down", call, code);
    return ok;
}

// ---------------------------------------------------------------- start of a hand

void PokerGameScreen::beginDistribution2(bool refresh) {
    // The figures of the round are zeroed at once, while the table itself is cleared in a queued
    // step, after the animations already waiting. Clearing and beginDistribution share that one
    // step, so nothing queued can fall between them.
    if (isTreino() && refresh) showBotChair();
    potCash = 0;
    highestBetValue = 0;
    communityDistributed = 0;
    for (const auto& seat : tempDirections) setRoundBet(seat, 0);
    pf::OwnerRef alive = owner();
    // The step may run after the screen is gone, so the owner reference is checked before any
    // member is touched. The other delayed callbacks here keep the same rule.
    queue(0.1, {}, [this, alive, refresh] {
        if (!alive.alive()) return;
        clearBoard(refresh);
        beginDistribution();
    });
}

// With refresh set, only the board cards, the result clips, the current-player marks and the
// dealer buttons go; the hand lists, bet texts, pot and slider keep what they show. Without it
// those are reset too.
void PokerGameScreen::clearBoard(bool refresh) {
    // Only what the last hand left on the table goes: cards of calls that came after the start of this
    // hand are still on their way in the queue, and stay listed.
    std::vector<CardPtr> coming;
    // Having a parent is what tells a card on the table from one still to come. With five cards
    // listed and three of them on the table, the three are taken off and the list keeps the other
    // two.
    for (const auto& card : communityCards) {
        if (card->parent())
            card->parent()->removeChild(card.get());
        else
            coming.push_back(card);
    }
    communityCards = coming;
    // The list is set again after clearLists, so the cards still on their way stay listed whatever
    // that call does to it.
    if (!refresh) {
        clearLists();
        communityCards = coming;
    }
    // The clips are looked up by name and each is tested before use, so a seat without one of them
    // is passed over and the rest is still reset.
    for (const auto& seat : tempDirections) {
        for (const char* prefix : {"show_gamet_", "show_game_", "win_gamet_", "win_game_"})
            if (auto o = seatObj(prefix, seat)) o->setVisible(false);
        if (auto back = seatObj("avatar_back_", seat)) back->setVisible(false);
        setAvatarOn(seat, true);
        if (auto hand = getHand(seat))
            if (auto bg = hand->getChild<pf::MovieClip>("background")) bg->gotoAndStop("off");
        updateHandFrame(seat, true);
        for (const char* t : {"nick", "value"})
            if (auto f = handText(seat, t)) f->setMouseEnabled(false);
        for (const char* prefix : {"current_", "dealer_button_"})
            if (auto o = seatObj(prefix, seat)) o->setVisible(false);
    }
    if (!refresh) {
        zerateAllPlayerBets();
        // A label of a seat out of use (a call that named it) goes with the hand as well.
        for (const auto& seat : PokerClips::seats())
            if (auto hand = getHand(seat))
                if (auto label = hand->getChildByName("label")) label->setVisible(false);
        if (auto v = tableText("pot_value")) v->setText("0");
        resetPot();
        resetBetSlider();
        allInMode = false;
    }
}

// Works on the seats in tempDirections only, which is why clearBoard hides the labels of the
// remaining seats itself. It changes what is displayed; the stored round bets are zeroed in
// beginDistribution2.
void PokerGameScreen::zerateAllPlayerBets() {
    for (const auto& seat : tempDirections) {
        if (auto hand = getHand(seat))
            if (auto label = hand->getChildByName("label")) label->setVisible(false);
        if (auto b = handText(seat, "betValue")) b->setText("");
        if (auto t = seatText("bet_value_", seat)) {
            t->setText("0");
            t->setVisible(false);
        }
        if (auto chip = seatObj("coin_bet_", seat)) chip->setVisible(false);
    }
}

// Goes through all of PokerClips::seats(), so a bet text at a seat outside tempDirections is reset
// as well. Only texts and clips change here: potCash is left alone, and the bet chips are hidden
// by zerateAllPlayerBets.
void PokerGameScreen::resetPot() {
    for (const auto& seat : PokerClips::seats())
        if (auto t = seatText("bet_value_", seat)) {
            t->setText("0");
            t->setVisible(false);
        }
    if (auto pot = getObj("pot")) pot->setVisible(false);
    if (auto v = tableText("pot_value")) {
        v->setVisible(false);
        v->setText("0");
    }
}

// The bet text is updated last, once the coin and the bar are back at their start.
void PokerGameScreen::resetBetSlider() {
    if (auto coin = getObj("coin")) coin->setX(coinBaseX1);
    if (auto slider = tableClip("bet_slider"))
        if (auto b = slider->getChildByName("bar")) b->setWidth(0);
    bar_.updateBetTextWithSlider();
}

// ---------------------------------------------------------------- dealer and blind buttons

void PokerGameScreen::setDealer(const pf::Value& dealer, const pf::Value& smallBlind,
                                const pf::Value& bigBlind, double cap) {
    // The cap is stored before the dealer is looked at, so a call with a null dealer still changes
    // maxBet and moves no button.
    if (!forThisGame("setDealer", true)) return;
    maxBet = cap;
    if (dealer.isNullish()) return;
    const std::string d = dealer.toText(), sb = smallBlind.toText(), bb = bigBlind.toText();
    // All three seats are checked before any is stored. One unknown seat therefore leaves the
    // previous dealer and blinds in place together, not a mix of old and new.
    if (!knownSeat("setDealer", d) || !knownSeat("setDealer", sb) || !knownSeat("setDealer", bb)) return;
    // The stored positions change now but the buttons move later, so the old seats are copied for
    // the callbacks, which would otherwise read the new ones and hide the wrong button.
    const std::string oldDealer = posDealer, oldSmall = posSmallBlind, oldBig = posBigBlind;
    posDealer = d;
    posSmallBlind = sb;
    posBigBlind = bb;
    std::vector<pf::AnimationPtr> group;
    // Adds one button's flight to the group. A travelling clip is shown while it moves and is then
    // replaced by the fixed button of the target seat, set to the same frame. If either clip is
    // missing, that button is skipped and the others still move. The lambda borrows the group by
    // reference, which is fine as it runs only inside this method; the tween callbacks hold copies
    // because they run later.
    const auto move = [&](const char* name, const std::string& target, const std::string& frame,
                          std::function<void()> started) {
        auto mover = tableClip(name);
        auto to = seatObj("dealer_button_", target);
        if (!mover || !to) return;
        pf::OwnerRef alive = owner();
        group.push_back(pf::Tween::to(*mover, 1, {{"x", to->x()}, {"y", to->y()}},
                                      {.onStart =
                                           [this, alive, mover, frame, started] {
                                               if (!alive.alive()) return;
                                               moveToTop(mover);
                                               mover->gotoAndStop(frame);
                                               mover->setVisible(true);
                                               if (started) started();
                                           },
                                       .onComplete =
                                           [this, alive, mover, target, frame] {
                                               if (!alive.alive()) return;
                                               mover->setVisible(false);
                                               if (auto b = std::dynamic_pointer_cast<pf::MovieClip>(
                                                       seatObj("dealer_button_", target))) {
                                                   b->gotoAndStop(frame);
                                                   b->setVisible(true);
                                               }
                                           },
                                       .owner = owner(),
                                       .overwrite = pf::Overwrite::None}));
    };
    // The old seat is empty until a first dealer or blind has been set, and then there is nothing
    // to hide.
    const auto hideOld = [this](const std::string& seat) {
        if (seat.empty()) return;
        if (auto b = seatObj("dealer_button_", seat)) b->setVisible(false);
    };
    // The old button goes when the flight starts and the new one appears when it lands. A seat
    // that keeps its role, say B before and B again, is thus hidden during the flight and shown
    // again at its end.
    move("button_dealer_anim", d, "dealer", [hideOld, oldDealer] { hideOld(oldDealer); });
    move("button_sb_anim", sb, "small", [hideOld, oldSmall] { hideOld(oldSmall); });
    // Each seat has a single fixed button clip for all three roles, so where two roles meet on one
    // seat, the flight that lands last decides the frame. From the second big blind on, the
    // target's clip is also set to its frame when the flight starts.
    move("button_bb_anim", bb, "big", [this, hideOld, oldBig, bb] {
        if (oldBig.empty()) return;
        if (auto b = std::dynamic_pointer_cast<pf::MovieClip>(seatObj("dealer_button_", bb)))
            b->gotoAndStop("big");
        hideOld(oldBig);
    });
    queueGroup(group);
}

// The draw game has no blinds, so one tween goes straight onto the timeline in place of a group.
// As in setDealer, the cap is taken even when the dealer is null.
void PokerGameScreen::setDealerClassic(const pf::Value& dealer, double cap) {
    if (!forThisGame("setDealerClassic", false)) return;
    maxBet = cap;
    if (dealer.isNullish()) return;
    const std::string d = dealer.toText();
    if (!knownSeat("setDealerClassic", d)) return;
    const std::string oldDealer = posDealer;
    // Stored before the clips are looked up, so the dealer's seat is right for later deals even if
    // the button cannot be animated.
    posDealer = d;
    auto mover = tableClip("button_dealer_anim");
    auto to = seatObj("dealer_button_", d);
    if (!mover || !to) return;
    pf::OwnerRef alive = owner();
    animTimeline->append(pf::Tween::to(
        *mover, 1, {{"x", to->x()}, {"y", to->y()}},
        {.onStart =
             [this, alive, mover, oldDealer] {
                 if (!alive.alive()) return;
                 moveToTop(mover);
                 mover->gotoAndStop("dealer");
                 mover->setVisible(true);
                 if (!oldDealer.empty())
                     if (auto b = seatObj("dealer_button_", oldDealer)) b->setVisible(false);
             },
         .onComplete =
             [this, alive, mover, d] {
                 if (!alive.alive()) return;
                 mover->setVisible(false);
                 if (auto b = std::dynamic_pointer_cast<pf::MovieClip>(seatObj("dealer_button_", d))) {
                     b->gotoAndStop("dealer");
                     b->setVisible(true);
                 }
             },
         .owner = owner(),
         .overwrite = pf::Overwrite::None}));
}

// ---------------------------------------------------------------- the draw deal

void PokerGameScreen::distributePokerClassic(const pf::ListPtr& positions, const pf::ListPtr& southHand,
                                             bool refresh) {
    // The folded mark is cleared before the list of positions is tested, so a call without
    // positions still ends the user's fold.
    if (!forThisGame("distributePokerClassic", false)) return;
    myUserFolded = false;
    if (!positions) return;
    // If no dealer has been set yet, seat A stands in, and this has to happen before the origin of
    // the deal is worked out.
    if (posDealer.empty()) posDealer = "A";
    const pf::Point origin = dealOrigin();
    std::vector<pf::AnimationPtr> group;
    std::shared_ptr<std::vector<CardPtr>> userClips;
    for (const auto& seat : dealtSeats("distributePokerClassic", positions)) {
        // The list is shared with the landing callbacks, which read it after this method has
        // returned. By then it holds all five cards and, for the user, already in sorted order.
        auto clips = std::make_shared<std::vector<CardPtr>>();
        if (seat == "A") {
            userClips = clips;
            fiveCardsTemp.clear();
        }
        for (int i = 0; i < 5; ++i) {
            // A user's card whose code is missing or unknown stays face down, as the others' do.
            const std::string code =
                seat == "A" ? userCardCode("distributePokerClassic", southHand, static_cast<size_t>(i)) : "";
            // "o01" only gives a face-down card some face to carry; faceUp below stays false for
            // it, so the card is turned over when it enters the table.
            auto card = createCard(code.empty() ? "o01" : code);
            card->setX(origin.x);
            card->setY(origin.y);
            clips->push_back(card);
            // This second list keeps the order of the deal, since the sort at the end reorders
            // only userClips.
            if (seat == "A") fiveCardsTemp.push_back(card);
            const bool faceUp = !code.empty();
            pf::OwnerRef alive = owner();
            // The delay grows by 0.1 per card, so the five cards of a seat leave at 0, 0.1, 0.2,
            // 0.3 and 0.4. On a refresh both times are 0 and the hand is simply there.
            dealMove(
                card, seatObj("card" + std::to_string(i + 1), seat), refresh ? 0 : 0.3, refresh ? 0 : 0.1 * i,
                group,
                [this, alive, card, seat, faceUp] {
                    // The card joins the table only when its own move starts, so until then it has
                    // no place in the display.
                    if (!alive.alive() || !gameScreen) return;
                    putCardOnTable(card, seat);
                    card->setVisible(true);
                    card->setRotation(0);
                    if (bar_.amIEnabled()) {
                        checkBoxesEnabled = true;
                        checkBoxMesaMode = true;
                        bar_.updateCheckboxes();
                    }
                    card->setFliped(!faceUp);
                    card->showCard(false);
                    if (faceUp) adjustCardValueAndSuit(card);
                },
                [this, alive, clips, seat, i] {
                    if (!alive.alive()) return;
                    // The first landing stores the whole hand, so the cards still in flight
                    // already count as held by the seat.
                    if (i == 0) holdCards(seat, *clips);
                    playCardSoundDistribution();
                    if (seat == "A" && i == 0 && bar_.amIEnabled()) {
                        checkBoxesEnabled = true;
                        checkBoxMesaMode = true;
                        bar_.updateCheckboxes();
                    }
                });
        }
    }
    queueGroup(group);
    // The sort goes into the queue right behind the deal, ahead of whatever later calls queue. The
    // user's list is sorted now, so the hand the first landing stores is the sorted one.
    if (!refresh && userClips) sortSouthHand(*userClips);
}

// Orders by rank and then by suit letter, with the ace above the king. For "c01" against "p13"
// only the first is an ace, so the result is false and the king goes first. For "e05" against
// "c05" the keys are "05e" and "05c", so the c card goes first. Codes of fewer than three
// characters are compared as plain text.
bool PokerGameScreen::orderCard(const std::string& a, const std::string& b) {
    if (a.size() < 3 || b.size() < 3) return a < b;
    const bool aceA = a.substr(1, 2) == "01", aceB = b.substr(1, 2) == "01";
    if (aceA != aceB) return aceB;
    const std::string ka = a.substr(1, 2) + a.substr(0, 1), kb = b.substr(1, 2) + b.substr(0, 1);
    return ka < kb;
}

// The list is reordered at once, in the caller's own vector; only the movement is queued. The sort
// is stable, so cards with the same code, such as several face-down "o01" cards, keep their order,
// and these rank as aces at the right end.
void PokerGameScreen::sortSouthHand(std::vector<CardPtr>& cards) {
    std::stable_sort(cards.begin(), cards.end(),
                     [](const CardPtr& x, const CardPtr& y) { return orderCard(x->value(), y->value()); });
    // Without the middle place there is nowhere to gather the cards, so the movement is left out,
    // but the list stays sorted.
    auto centre = seatObj("card3", "A");
    if (!centre) return;
    std::vector<pf::AnimationPtr> group;
    pf::OwnerRef alive = owner();
    for (size_t i = 0; i < cards.size(); ++i) {
        auto card = cards[i];
        auto place = seatObj("card" + std::to_string(i + 1), "A");
        if (!place) continue;
        // First half of the movement: the card goes to the middle place and is lifted to the top
        // there, so the overlap can change while the cards lie on one another.
        group.push_back(pf::Tween::to(
            *card, 0.3, {{"x", centre->x()}, {"y", centre->y()}, {"rotation", centre->rotation()}},
            {.onComplete =
                 [this, alive, card] {
                     if (alive.alive() && card->parent()) moveToTop(card);
                 },
             .owner = owner(),
             .overwrite = pf::Overwrite::None}));
        // Second half: the card spreads out to the place of its new index. The delay of 0.31 lets
        // the 0.3 gathering finish first, so the two tweens never pull the same card in different
        // directions.
        group.push_back(pf::Tween::to(*card, 0.3,
                                      {{"x", place->x()}, {"y", place->y()}, {"rotation", place->rotation()}},
                                      {.delay = 0.31,
                                       .onComplete =
                                           [this, alive] {
                                               if (alive.alive()) raiseAboveCards("A");
                                           },
                                       .owner = owner(),
                                       .overwrite = pf::Overwrite::None}));
    }
    queueGroup(group);
}

// ---------------------------------------------------------------- the change of cards

void PokerGameScreen::changeCards(const std::string& position, int cardsNum) {
    // First half of a change: it labels the seat and sends the old cards to the dealer. The hand
    // list is left as it is, because changeCards2 compares the new hand with it, and the count
    // stored here tells that call how many cards another seat gave up.
    if (!forThisGame("changeCards", false) || !knownSeat("changeCards", position)) return;
    if (!changedCards) changedCards = std::make_shared<std::map<std::string, int>>();
    (*changedCards)[position] = cardsNum;
    hideLoadingIcon();
    std::vector<pf::AnimationPtr> group;
    pf::OwnerRef alive = owner();
    group.push_back(raiseLabel(position, [this, alive, position, cardsNum] {
        if (!alive.alive()) return;
        if (auto label =
                std::dynamic_pointer_cast<pf::MovieClip>(getHand(position)->getChildByName("label"))) {
            label->gotoAndStop("trocou");
            if (auto t = label->getChild<pf::TextField>("texto"))
                t->setText(getString("changed", {std::to_string(cardsNum)}));
        }
    }));
    std::vector<CardPtr> leaving;
    const auto hand = handOf(position);
    // The user's leaving cards are the selected ones, wherever they lie in the hand and however
    // many cardsNum says.
    if (position == "A" && cardsNum > 0) {
        for (const auto& c : hand)
            if (c->selected()) leaving.push_back(c);
    } else {
        // For other seats the cards leave from the end. With five held and two changed, indices 4
        // and 3 go, which matches changeCards2 keeping the first three. A count above the hand
        // size stops at index 0.
        for (int i = static_cast<int>(hand.size()) - 1; i >= 0 && static_cast<int>(leaving.size()) < cardsNum;
             --i)
            leaving.push_back(hand[static_cast<size_t>(i)]);
    }
    const pf::Point origin = dealOrigin();
    for (const auto& card : leaving) {
        // Noted now, not when the tween starts, so a changeCards2 that arrives before the cards
        // have moved leaves them to finish their flight. The set holds bare pointers; the
        // callback's copy keeps the card alive until its entry is erased.
        leavingCards_.insert(card.get());
        group.push_back(pf::Tween::to(*card, 0.5, {{"x", origin.x}, {"y", origin.y}},
                                      {.onComplete =
                                           [this, alive, card] {
                                               // Taking the card off the table needs only the card
                                               // itself, so it is done even if the screen is gone;
                                               // the set belongs to the screen and needs the check.
                                               if (alive.alive()) leavingCards_.erase(card.get());
                                               if (card->parent()) card->parent()->removeChild(card.get());
                                           },
                                       .owner = owner(),
                                       .overwrite = pf::Overwrite::None}));
    }
    queueGroup(group);
}

// Second half of a change: it builds the new hand from the kept cards followed by the new ones,
// stores it at once and queues the deal of the new ones. For the user the kept cards are found by
// code; for other seats by the count from changeCards.
void PokerGameScreen::changeCards2(const std::string& position, const pf::ListPtr& hand) {
    if (!forThisGame("changeCards2", false) || !knownSeat("changeCards2", position)) return;
    hideLoadingIcon();
    // Stays 0 if no count was stored for the seat, in which case another seat keeps its cards and
    // is dealt none.
    int count = 0;
    if (changedCards) {
        auto it = changedCards->find(position);
        if (it != changedCards->end()) count = it->second;
    }
    if (!cardsInHand) cardsInHand = std::make_shared<std::map<std::string, std::vector<CardPtr>>>();
    const auto old = handOf(position);
    std::vector<CardPtr> fresh;
    struct Dealt {
        CardPtr card;
        int slot;
        bool faceUp;
    };
    std::vector<Dealt> dealt;
    if (position == "A") {
        std::vector<std::string> codes;
        if (hand)
            for (const auto& v : *hand) codes.push_back(v.toText());
        std::vector<std::string> newCodes;
        for (const auto& code : codes) {
            // A card whose code is still in the hand keeps its existing clip, so it stays on the
            // table and is not dealt again.
            auto kept =
                std::find_if(old.begin(), old.end(), [&](const CardPtr& c) { return c->value() == code; });
            if (kept != old.end())
                fresh.push_back(*kept);
            else
                newCodes.push_back(code);
        }
        size_t next = 0;
        // One new card is made for each old card that is gone, up to five, and fewer if the new
        // codes run out.
        for (size_t slot = 0; slot < old.size() && slot < 5; ++slot) {
            if (std::find(codes.begin(), codes.end(), old[slot]->value()) != codes.end()) continue;
            if (next >= newCodes.size()) break;
            // The new codes are taken from the back. With three cards kept and new codes x and y,
            // y is made first and gets slot 3, x gets slot 4, and they fly to places "card4" and
            // "card5".
            const std::string code = newCodes[newCodes.size() - 1 - next];
            ++next;
            // A new card of an unknown code is dealt face down, like the other seats' cards.
            const bool known = knownCard("changeCards2", code);
            auto card = createCard(known ? code : "o01");
            fresh.push_back(card);
            dealt.push_back({card, static_cast<int>(fresh.size()) - 1, known});
        }
        // A card the first half sent to the dealer leaves the table when it arrives there. Any other old
        // card the new hand does not keep goes at once: a second half that came alone would otherwise
        // leave it lying under the new cards for the rest of the hand
        // (PokerOddCallsTest.AChangeWithoutItsFirstHalfLeavesNoReplacedCardOnTheTable).
        for (const auto& c : old)
            if (std::find(fresh.begin(), fresh.end(), c) == fresh.end() && c->parent() &&
                !leavingCards_.count(c.get()))
                c->parent()->removeChild(c.get());
    } else {
        // Both bounds matter: a hand of five with a count of 2 keeps three, while a count above
        // the hand size keeps none instead of going negative. The loop for the new cards stops at
        // five in the same way.
        const int keep = std::max(0, std::min(static_cast<int>(old.size()), 5) - count);
        for (int i = 0; i < keep; ++i) fresh.push_back(old[static_cast<size_t>(i)]);
        for (int i = 0; i < count && keep + i < 5; ++i) {
            auto card = createCard();
            fresh.push_back(card);
            dealt.push_back({card, keep + i, false});
        }
    }
    (*cardsInHand)[position] = fresh;
    const pf::Point origin = dealOrigin();
    std::vector<pf::AnimationPtr> group;
    pf::OwnerRef alive = owner();
    for (const auto& [card, slot, faceUp] : dealt) {
        card->setX(origin.x);
        card->setY(origin.y);
        auto c = card;
        // The delay follows the slot, not the number of new cards: with three kept, the first new
        // card leaves at 0.3 and the second at 0.4.
        dealMove(
            card, seatObj("card" + std::to_string(slot + 1), position), 0.3, 0.1 * slot, group,
            [this, alive, c, position, faceUp] {
                if (!alive.alive() || !gameScreen) return;
                gameScreen->addChild(c);
                c->setVisible(true);
                c->setRotation(0);
                c->setFliped(!faceUp);
                c->showCard(false);
                if (position == "A") {
                    if (faceUp) adjustCardValueAndSuit(c);
                    // Lifting the user's other cards leaves the arriving one underneath them while
                    // it flies in.
                    for (const auto& k : handOf("A"))
                        if (k != c && k->parent()) moveToTop(k);
                }
                if (bar_.amIEnabled()) {
                    checkBoxesEnabled = true;
                    checkBoxMesaMode = true;
                    bar_.updateCheckboxes();
                }
            },
            [this, alive, position] {
                if (!alive.alive()) return;
                playCardSoundDistribution();
                raiseAboveCards(position);
            });
    }
    queueGroup(group);
    if (position == "A") {
        // Selection and highlight belong to the finished change. A kept card that stayed selected
        // would be counted among the leaving cards by the next changeCards.
        for (const auto& c : fresh) {
            c->setSelected(false);
            if (auto high = c->pokerHigh()) high->setVisible(false);
        }
        // The stored list is passed, not the local copy, so the seat's hand itself ends up sorted.
        // The call comes after the deal has been queued, so the cards are gathered only once they
        // have been dealt.
        sortSouthHand((*cardsInHand)["A"]);
    }
}

// ---------------------------------------------------------------- re-entry

void PokerGameScreen::refreshPlayerBet(const std::string& position, double bet) {
    // An unknown seat, an amount that cannot be shown or a bet of zero or less changes nothing:
    // neither the round bet nor the text or the chip.
    if (!knownSeat("refreshPlayerBet", position) || bet <= 0 || !amountShown("refreshPlayerBet", bet)) return;
    setRoundBet(position, bet);
    if (auto t = seatText("bet_value_", position)) {
        PokerAmountText::write(*t, PokerAmountText::format(bet));
        t->setVisible(true);
    }
    if (auto chip = seatObj("coin_bet_", position)) chip->setVisible(true);
}

// The user's cards become selectable again whatever the pot is; the pot text is touched only for a
// positive amount that can be shown.
void PokerGameScreen::endRefresh(double totalPot) {
    bar_.setCardsSelectable(true);
    if (totalPot > 0 && amountShown("endRefresh", totalPot)) setTotalPotText(totalPot, true);
}

// ---------------------------------------------------------------- sounds and faces

void PokerGameScreen::playCardSoundDistribution() {
    TableSound::play(getRandomElement(cardSoundsDistribution));
}

void PokerGameScreen::playCardSoundCommunity() {
    TableSound::play(getRandomElement(cardSoundsCommunity));
}

std::string PokerGameScreen::getCardType() const {
    // The key the look chooser writes (a placeholder user's choices live under its id).
    const std::string style = Register::getInstance().getString(CosmeticChoices::key("cardType_", gameType));
    // Falls back to the standard poker look when no choice is stored for this game type.
    return style.empty() ? Card::POKER : style;
}

// Board cards are changed whether or not they have reached the table, but hand cards only if they
// lie on it, and at most five per seat. The choice itself is not saved here.
void PokerGameScreen::changeCardType(const std::string& cardType) {
    for (const auto& c : communityCards) c->changeCardType(cardType);
    if (!cardsInHand) return;
    for (const auto& [seat, cards] : *cardsInHand)
        for (size_t i = 0; i < cards.size() && i < 5; ++i)
            if (cards[i]->parent()) cards[i]->changeCardType(cardType);
}

// Both place and spacing are set outright for every rank, so calling this again on the same card
// changes nothing. If the usual place is 24, a ten's text goes to 14 with a spacing of -3, and any
// other rank to 24 with 0. A null card or a face without rank text is passed over.
void PokerGameScreen::adjustCardValueAndSuit(const CardPtr& card) {
    auto rank = card ? card->valueTxt() : nullptr;
    if (!rank) return;
    const bool ten = card->getNumber() == "10";
    // The ten's two digits stand further left and closer together. The places are our own face's: its
    // rank and suit already stand where they belong, and the positions and spacing of a larger face
    // would put the rank on the top edge, the suits half off the card and the ten's digits over each
    // other (PokerSetUpTest.APokerFaceKeepsItsRankAndSuitOnTheCardAndTheTenStandsFurtherLeft).
    rank->setX(rankTextX() - (ten ? 10 : 0));
    pf::TextFormat f;
    f.letterSpacing = ten ? -3.0 : 0.0;
    rank->setTextFormat(f);
}

// Looks through the hands in seat order and returns the first match, or null; the community cards
// are not searched. A face-down card dealt as "o01" carries that code too, so it can be the one
// found for it.
CardPtr PokerGameScreen::getCard(const std::string& cardId) const {
    for (const auto& seat : PokerClips::seats())
        for (const auto& c : handOf(seat))
            if (c->value() == cardId) return c;
    return nullptr;
}

}  // namespace zt
