/*
 * Runs the passing of cards between the deal and the first trick. needToPassCards opens the
 * choice, and passCardsClicked sends the chosen codes without moving a card. moveCardsToChangePile
 * then takes the named cards out of a hand and slides them to the change pile, and
 * updateHandAfterPass brings all four hands to their new places. The steps share two flags:
 * changingCards lets the pass timers show at a table of bots, while changingCardsMode allows tap
 * selection and blocks dragging until the new hands stand. Movement is queued on animTimeline, but
 * hand lists and flags partly change at once, so the order inside each method matters.
 */
#include <algorithm>
#include <set>

#include "graphics/cards/Card.h"
#include "graphics/table/TableText.h"
#include "hearts/HeartsGameScreen.h"
#include "platform/display/MouseEvent.h"
#include "platform/tween/Tween.h"
#include "utils/Logger.h"

namespace zt {

namespace {

constexpr double PASS_OUT_S = 0.5;
constexpr double PASS_IN_S = 1;
constexpr double PASS_DIALOG_DELAY_S = 0.1;

}  // namespace

void HeartsGameScreen::needToPassCards() {
    // distributeHearts lowers this flag at each deal, so a repeated request within the same hand
    // does not reopen the choice.
    if (cardsAlreadyPassed) return;
    changingCards = true;
    changingCardsMode = true;
    // If the deal is still running, this covers only the cards South holds by now;
    // distributeHearts calls it again with changingCardsMode when the dealing ends.
    setPassSelectable(true);
    auto dialog = getObjAs<pf::MovieClip>("change_dialog");
    auto button = dialog ? dialog->getChild<pf::MovieClip>("pass_cards") : nullptr;
    if (button) {
        // Old click listeners go first, because a second request would otherwise stack another one
        // and a single click would run passCardsClicked twice.
        button->removeEventListeners(pf::MouseEvent::CLICK);
        button->addEventListener(
            pf::MouseEvent::CLICK, [this](pf::Event&) { passCardsClicked(); }, owner());
    }
    // Not queued: the choice opens whatever the timeline still shows.
    owner().delayedCall(PASS_DIALOG_DELAY_S, [this, dialog, button] {
        if (dialog) {
            dialog->setVisible(true);
            moveToTop(dialog);
        }
        if (button) button->gotoAndStop(2);
        // No current seat: the pass timers of several seats show at once.
        currentPlayerPosition.clear();
    });
}

void HeartsGameScreen::passCardsClicked() {
    if (cardsAlreadyPassed) return;
    std::vector<std::string> chosen;
    // The codes are gathered in hand order, not in the order they were tapped.
    for (const auto& c : southHandList)
        if (c->selected()) chosen.push_back(c->value());
    // The exact count also guards the fixed indices 0 to 2 used below. On a wrong count the dialog
    // and its listener stay, so the user can correct the choice and click again.
    if (chosen.size() != PASS_CARDS) {
        errorMessage("mustSelect3Cards");
        return;
    }
    if (auto dialog = getObjAs<pf::MovieClip>("change_dialog")) {
        dialog->setVisible(false);
        if (auto button = dialog->getChild<pf::MovieClip>("pass_cards"))
            button->removeEventListeners(pf::MouseEvent::CLICK);
    }
    // The cards stay in the hand here and cardsAlreadyPassed is still down; both change in
    // moveCardsToChangePile.
    propagateMethod("passCards",
                    pf::List::make({pf::Value(chosen[0]), pf::Value(chosen[1]), pf::Value(chosen[2])}));
}

void HeartsGameScreen::moveCardsToChangePile(const std::vector<std::string>& codes, const std::string& seat) {
    if (!isTableSeat(seat)) {
        heartsTableLog().warn("moveCardsToChangePile: no seat '{}'", seat);
        return;
    }
    const bool south = seat == myPlayerPos;
    if (south) {
        // Raised here and not at the click, so a pass the user never confirmed closes the choice
        // as well. From now on needToPassCards and passCardsClicked return at once.
        cardsAlreadyPassed = true;
        if (auto dialog = getObj("change_dialog")) dialog->setVisible(false);
        // Must run before cards are erased below: it walks southHandList to disable each card, and
        // a card already taken out would be missed.
        setPassSelectable(false);
    }
    // An empty list for South still closes the choice, but leaves changingCards as it was and
    // moves nothing.
    if (codes.empty()) return;
    if (south) changingCards = false;
    auto& hand = getHandList(seat);
    const std::string initial = TableText::lowerKey(seat).substr(0, 1);
    std::vector<pf::AnimationPtr> moves;
    int spot = 0;
    for (const auto& code : codes) {
        if (spot >= PASS_CARDS) break;
        auto card = getCard(code);
        // The card must be in this seat's own hand; one that exists elsewhere on the table is
        // refused like an unknown code.
        const auto at = card ? std::find(hand.begin(), hand.end(), card) : hand.end();
        if (at == hand.end()) {
            heartsTableLog().warn("moveCardsToChangePile: {} holds no card '{}'", seat, code);
            continue;
        }
        // The list shrinks now, not when the animation ends, so the loop further down already
        // spreads the remaining cards over the smaller hand.
        hand.erase(at);
        changePileCards.push_back(card);
        // The spot number rises only for an accepted card. If the second of three codes is
        // refused, the first and third take spots 1 and 2, with no gap.
        auto place = getObj("change_card_" + initial + std::to_string(++spot));
        std::weak_ptr<Card> weak = card;
        moves.push_back(pf::Tween::to(*card, PASS_OUT_S,
                                      {{"x", place ? place->x() : card->x()},
                                       {"y", place ? place->y() : card->y()},
                                       {"rotation", place ? place->rotation() : card->rotation()}},
                                      {.onStart =
                                           [this, weak, seat] {
                                               if (auto light =
                                                       getObj("current_player_" + TableText::lowerKey(seat)))
                                                   light->setVisible(false);
                                               if (auto a = getSeatAvatar(seat))
                                                   if (auto glow = a->getChildByName("glow"))
                                                       glow->setVisible(false);
                                               if (auto c = weak.lock()) {
                                                   moveToTop(c);
                                                   updateScoreboardIndex();
                                                   // Passed cards turn their backs up, the user's own
                                                   // included.
                                                   c->setFliped(true);
                                                   // onSelected toggles, so it is called only on a
                                                   // raised card; on any other it would select it.
                                                   if (c->selected()) c->onSelected();
                                               }
                                               playCardSound();
                                               // Every fifth card on its way takes down a message left from
                                               // the choice.
                                               if (playCardCounter == 4) {
                                                   // The count carries over between calls. Starting
                                                   // from 0, three cards from one seat and the first
                                                   // from the next bring it to 4, and that second
                                                   // seat's next card resets it here.
                                                   playCardCounter = 0;
                                                   hideErrorMessage();
                                               } else {
                                                   ++playCardCounter;
                                               }
                                           },
                                       .owner = owner()}));
    }
    auto m = getObj("hand_" + TableText::lowerKey(seat));
    for (size_t i = 0; i < hand.size(); ++i) {
        // Here South's hand keeps the marker's line in both orientations.
        const int k = static_cast<int>(i);
        // South's offset is cut to whole units after multiplying, so rounding does not add up
        // along the row. The step comes from the hand's size after the removal.
        const double x =
            seat == myPlayerPos
                ? (m ? m->x() : 0) + static_cast<int>(k * southStep(static_cast<int>(hand.size())))
                : handPlace(seat, k, false).x;
        pf::TweenVars vars{.owner = owner()};
        if (south) {
            // The user's ten left close up with corners for the smaller hand.
            std::weak_ptr<Card> weak = hand[i];
            // The size is read when the tween ends, so the corners fit the hand as it stands then.
            vars.onComplete = [this, weak] {
                if (auto c = weak.lock()) adjustCardValueAndSuit(c, static_cast<int>(southHandList.size()));
            };
        }
        moves.push_back(pf::Tween::to(*hand[i], PASS_OUT_S,
                                      {{"x", x},
                                       {"y", handPlace(seat, k, false).y},
                                       {"rotation", m ? m->rotation() : hand[i]->rotation()}},
                                      std::move(vars)));
    }
    // The leaving cards and those closing up start together as one group.
    if (!moves.empty()) animTimeline->appendMultiple(moves);
}

// Takes complete new hands, not just the cards received. Cards are looked up by code across the
// table, since they may come from a hand or from the change pile. The seats' lists are replaced
// only after the movement, so until then getHandList still gives the hands left by the pass.
void HeartsGameScreen::updateHandAfterPass(const std::vector<std::string>& south,
                                           const std::vector<std::string>& west,
                                           const std::vector<std::string>& north,
                                           const std::vector<std::string>& east) {
    std::vector<pf::AnimationPtr> moves;
    std::set<Card*> taken;
    std::vector<std::pair<std::string, std::vector<CardPtr>>> formed;
    for (const auto& [seat, codes] :
         {std::pair<std::string, const std::vector<std::string>*>{"SOUTH", &south},
          {"WEST", &west},
          {"NORTH", &north},
          {"EAST", &east}}) {
        std::vector<CardPtr> list;
        auto m = getObj("hand_" + TableText::lowerKey(seat));
        const bool face = seat == myPlayerPos;
        for (const auto& code : *codes) {
            auto card = findCard(code);
            // A null card is caught before the insert. A card named for two seats goes to the
            // first in the order south, west, north, east.
            if (!card || !taken.insert(card.get()).second) {
                heartsTableLog().warn("updateHandAfterPass: no card '{}' for {}", code, seat);
                continue;
            }
            // Counted from the accepted cards, so a refused code leaves no gap in the row.
            const int place = static_cast<int>(list.size());
            double dx = 0, dy = 0;
            // Offsets are measured from the seat's hand marker. For place 12, South gets 660 in
            // landscape or 516 upright, North 16 * 12 - 162 = 30, East 19 * 12 - 113 = 115 and
            // West 119.
            if (seat == "SOUTH") dx = place * (isLandscape() ? 55 : 43);
            if (seat == "NORTH") dx = 16 * place - 162;
            if (seat == "EAST") dy = 19 * place - 113;
            if (seat == "WEST") dy = 19 * place - 109;
            list.push_back(card);
            std::weak_ptr<Card> weak = card;
            moves.push_back(pf::Tween::to(*card, PASS_IN_S,
                                          {{"x", (m ? m->x() : 0) + dx},
                                           {"y", (m ? m->y() : 0) + dy},
                                           {"rotation", m ? m->rotation() : 0}},
                                          {.onStart =
                                               [this, weak, face] {
                                                   auto c = weak.lock();
                                                   if (!c) return;
                                                   moveToTop(c);
                                                   updateScoreboardIndex();
                                                   if (c->selected()) c->onSelected();
                                                   c->setVisible(true);
                                                   c->setFliped(!face);
                                                   // The full hand size is passed because southHandList
                                                   // does not yet hold the new cards at this moment.
                                                   if (face) adjustCardValueAndSuit(c, HAND_CARDS);
                                                   if (auto dialog = getObj("change_dialog"))
                                                       dialog->setVisible(false);
                                                   playCardSound();
                                               },
                                           .owner = owner()}));
        }
        formed.emplace_back(seat, std::move(list));
    }
    if (!moves.empty()) animTimeline->appendMultiple(moves);
    // The new hands stand when every card has arrived; then the server names the first player.
    animTimeline->append(pf::Tween::delayedCall(0,
                                                [this, formed] {
                                                    for (const auto& [seat, list] : formed)
                                                        getHandList(seat) = list;
                                                    // While this flag is up, turnShown and refreshHints
                                                    // leave southLocked alone, so the hand is unlocked
                                                    // here explicitly. The event goes last, so whatever
                                                    // it triggers finds the new hands in place.
                                                    changingCardsMode = false;
                                                    southLocked = false;
                                                    propagateMethod("onMustSetFirstPlayer", pf::List::make());
                                                },
                                                {.owner = owner()}));
}

}  // namespace zt
