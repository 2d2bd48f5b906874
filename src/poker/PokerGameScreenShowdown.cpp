// How the poker table shows a fold and a check, deals the board cards, shows the order of hand types,
// shows the hands at the showdown with the winning cards marked, pays the pot, ends the hand and runs
// the turn bar.
#include <algorithm>
#include <cctype>

#include "avatar/Avatar.h"
#include "graphics/screen/Screen.h"
#include "graphics/table/TableSound.h"
#include "graphics/table/TableText.h"
#include "platform/display/TextField.h"
#include "platform/loop/EventLoop.h"
#include "platform/tween/Ease.h"
#include "poker/PokerClips.h"
#include "poker/PokerGameScreen.h"
#include "sound/GameSoundsFiles.h"
#include "utils/Logger.h"
#include "utils/ZTStringUtils.h"

namespace zt {

namespace {

Logger& showLog() {
    static Logger& l = Logger::getLogger("poker::PokerGameScreen");
    return l;
}

// The cast to unsigned char matters: toupper is undefined for negative values other than EOF, and
// a char above 127 may be negative. The text is changed byte by byte, so a letter encoded in
// several bytes is not handled as one letter.
std::string upperText(std::string s) {
    for (auto& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

// A null list holds nothing, so the showdown can pass its winner and kicker lists on without
// checking them.
bool listHas(const pf::ListPtr& list, const std::string& code) {
    if (!list) return false;
    return std::any_of(list->begin(), list->end(), [&](const pf::Value& v) { return v.toText() == code; });
}

}  // namespace

// ---------------------------------------------------------------- fold and check

void PokerGameScreen::run(const std::string& position) {
    if (!knownSeat("run", position)) return;
    // Set before the test for cards, so the fold is remembered even when the user holds none. A
    // new deal or a showdown clears it again.
    if (position == "A") myUserFolded = true;
    // The flights below work on this copy. The seat's entry in cardsInHand is not emptied by a
    // fold, which is what lets showLostCards find the user's cards afterwards.
    const auto cards = handOf(position);
    if (cards.empty()) return;
    hideLoadingIcon();
    std::vector<pf::AnimationPtr> group;
    pf::OwnerRef alive = owner();
    group.push_back(raiseLabel(
        position,
        [this, alive, position] {
            if (!alive.alive()) return;
            if (auto label =
                    std::dynamic_pointer_cast<pf::MovieClip>(getHand(position)->getChildByName("label"))) {
                label->gotoAndStop("correu");
                Screen::translateTexts(label.get());
            }
            TableSound::play(GameSoundsFiles::POKER_RUN_SFX);
        },
        [this, alive, position] {
            if (!alive.alive()) return;
            // Runs when the label has finished: the seat goes dark only after the fold has been
            // announced.
            updateHandFrame(position, false);
            if (auto hand = getHand(position))
                if (auto bg = hand->getChild<pf::MovieClip>("background")) bg->gotoAndStop("off");
            for (const char* prefix : {"current_", "avatar_back_"})
                if (auto o = seatObj(prefix, position)) o->setVisible(false);
            setAvatarOn(position, false);
            // Only the user's own fold locks the betting controls and offers the button for
            // looking at the folded cards.
            if (position == "A") {
                bar_.enableCheckboxes(false);
                bar_.enableBottomBar(false);
                if (auto see = tableClip("button_see_cards")) {
                    see->gotoAndStop("blue_on");
                    see->setMouseEnabled(true);
                    see->setVisible(true);
                    if (auto t = see->getChild<pf::TextField>("texto2")) t->setText(getString("seeCards"));
                }
            }
        }));
    const pf::Point origin = dealOrigin();
    for (const auto& card : cards) {
        // The place is noted before the flight. When the card reaches the dealer's point it is
        // hidden and put back, so whatever moves it next starts from the seat and not from the
        // dealer.
        const double x = card->x(), y = card->y();
        group.push_back(pf::Tween::to(*card, 0.5, {{"x", origin.x}, {"y", origin.y}},
                                      {.onComplete =
                                           [card, x, y] {
                                               card->setVisible(false);
                                               card->setX(x);
                                               card->setY(y);
                                           },
                                       .owner = owner(),
                                       .overwrite = pf::Overwrite::None}));
    }
    queueGroup(group);
}

// Brings the user's cards back face up after a fold. It relies on run having hidden them without
// removing them from the hand.
void PokerGameScreen::showLostCards() {
    const auto cards = handOf("A");
    for (size_t i = 0; i < cards.size(); ++i) {
        const auto& card = cards[i];
        card->setVisible(true);
        if (auto high = card->pokerHigh()) {
            high->gotoAndStop("hidden");
            high->setVisible(true);
        }
        if (card->selected()) card->onSelected();
        // The mark is set to "hidden" once more because onSelected may have run since the first
        // time.
        if (auto high = card->pokerHigh()) {
            high->gotoAndStop("hidden");
            high->setVisible(true);
        }
        // Hold'em places are named "cardt1", "cardt2" and those of the other game "card1", "card2"
        // and so on. A card with no matching place is made visible but is neither turned nor
        // moved.
        auto place = seatObj((isTexas() ? "cardt" : "card") + std::to_string(i + 1), "A");
        if (!place) continue;
        card->setFliped(false);
        card->showCard(false);
        card->setX(place->x());
        // The card starts 200 below its place and slides up: for a place at y 600 it goes from 800
        // to 600.
        card->setY(place->y() + 200);
        pf::Tween::to(*card, 0.5, {{"y", place->y()}}, {.owner = owner()});
    }
    bar_.setCardsSelectable(false);
}

// Announces a check in the way run announces a fold, but the cards stay where they are and the
// avatar is not dimmed, since the player remains in the hand.
void PokerGameScreen::check(const std::string& position) {
    if (!knownSeat("check", position)) return;
    hideLoadingIcon();
    pf::OwnerRef alive = owner();
    animTimeline->append(raiseLabel(
        position,
        [this, alive, position] {
            if (!alive.alive()) return;
            auto hand = getHand(position);
            if (auto label = hand ? hand->getChild<pf::MovieClip>("label") : nullptr) {
                label->gotoAndStop("mesa");
            }
            if (hand) Screen::translateTexts(hand.get());
            TableSound::play(GameSoundsFiles::PASS_OR_CHECK_SFX);
        },
        [this, alive, position] {
            if (!alive.alive()) return;
            // The user has acted, so the boxes for acting ahead are taken away until they are
            // offered again.
            if (position == "A") bar_.enableCheckboxes(false);
            if (auto hand = getHand(position))
                if (auto bg = hand->getChild<pf::MovieClip>("background")) bg->gotoAndStop("off");
            for (const char* prefix : {"current_", "avatar_back_"})
                if (auto o = seatObj(prefix, position)) o->setVisible(false);
        }));
}

// ---------------------------------------------------------------- board cards

void PokerGameScreen::distributeCommunityCard(const std::string& cardId, bool refresh) {
    // Both tests come before any change, so a call for the wrong game or with an unknown card
    // leaves the board and its counter as they were.
    if (!forThisGame("distributeCommunityCard", true) || !knownCard("distributeCommunityCard", cardId))
        return;
    removeGameLogo();
    // A counter of 0 with cards still listed means those cards are from the previous hand. They go
    // before the first new card is added.
    if (communityDistributed == 0 && !communityCards.empty()) {
        for (const auto& c : communityCards)
            if (c->parent()) c->parent()->removeChild(c.get());
        communityCards.clear();
    }
    // True when the card ends a betting round. The counter holds the cards already out: 0 is the
    // first of the flop, 3 the turn and 4 the river. At 1 and 2 the flop is still being laid and
    // no round has ended.
    const bool closes = communityDistributed == 0 || communityDistributed >= 3;
    std::vector<pf::AnimationPtr> group;
    if (closes)
        for (const auto& seat : PokerClips::seats()) group.push_back(fadeLabel(seat));
    static const char* places[] = {"flop1", "flop2", "flop3", "turn", "river"};
    // The index is capped, so a card past the fifth would go to the river's place instead of
    // reading beyond the array.
    auto place = getObj(places[std::min(communityDistributed, 4)]);
    // The pot is updated while the round bets still have their amounts, and only then are they set
    // to 0. A refresh skips both steps and leaves the bets alone.
    if (closes && !refresh) {
        updatePot(false);
        for (const auto& seat : tempDirections) setRoundBet(seat, 0);
    }
    auto card = createCard(cardId);
    const pf::Point origin = dealOrigin();
    card->setX(origin.x);
    card->setY(origin.y);
    // The card is listed and counted now, not when it lands. Calls that follow at once, as for the
    // three flop cards, thus find the next place while the earlier flights are still queued.
    communityCards.push_back(card);
    ++communityDistributed;
    pf::OwnerRef alive = owner();
    if (closes)
        group.push_back(step(0.1, 0, {}, [this, alive] {
            if (!alive.alive()) return;
            checkBoxMesaMode = true;
            bar_.enableCheckboxes(true);
        }));
    dealMove(card, place, refresh ? 0.1 : 0.3, 0, group,
             [this, alive, card] {
                 if (!alive.alive() || !gameScreen) return;
                 // Adding the card would leave it over the risk meter, so the meter is raised
                 // straight after.
                 gameScreen->addChild(card);
                 if (auto risk = getObj("risco")) moveToTop(risk);
                 card->setVisible(true);
                 card->setRotation(0);
                 card->setFliped(false);
                 card->showCard(false);
                 playCardSoundCommunity();
             },
             {});
    queueGroup(group);
}

// Turns up a seat's two cards in place, without moving them. The loop stops at the shorter of the
// hand held and the codes received; an unknown code leaves its card as it was while the others are
// still shown.
void PokerGameScreen::showCardsHand(const std::string& position, const pf::ListPtr& hand) {
    if (!knownSeat("showCardsHand", position) || !hand) return;
    const auto cards = handOf(position);
    for (size_t i = 0; i < 2 && i < cards.size() && i < hand->size(); ++i) {
        const std::string code = hand->at(i).toText();
        if (!knownCard("showCardsHand", code)) continue;
        cards[i]->setValue(code, getCardType());
        cards[i]->setFliped(false);
        cards[i]->showCard(false);
    }
}

void PokerGameScreen::showHandsOrder(int firstCardOfSequence, const std::string& bestHand,
                                     const std::string& secondHand, const std::string& thirdHand,
                                     const std::string& bestString, const std::string& secondString,
                                     const std::string& thirdString) {
    // Kept from third to best, the order in which toggleHandTypesDialog reads the first two
    // entries. An empty best string leaves the earlier order in force.
    if (!bestString.empty()) handsOrder = {thirdString, secondString, bestString};
    // Landscape has one line for everything, in the form "CARDS (best > second > third)", with the
    // hand names as received. Portrait splits it between two texts and puts the names in capitals
    // too.
    const std::string cards = upperText(getString("pokerCardsUsed", {std::to_string(firstCardOfSequence)}));
    if (isLandscape()) {
        if (auto t = tableText("order_label")) {
            t->setText(cards + " (" + bestHand + " > " + secondHand + " > " + thirdHand + ")");
            t->setVisible(true);
        }
        return;
    }
    auto labels = tableClip("order_labels");
    if (!labels) return;
    // The frame is chosen before the texts are looked up, so the ones written to are those of the
    // current orientation.
    labels->gotoAndStop(getOrientationString());
    if (auto t = labels->getChild<pf::TextField>("cards")) t->setText(cards);
    if (auto t = labels->getChild<pf::TextField>("hands"))
        t->setText(upperText(bestHand + " > " + secondHand + " > " + thirdHand));
    labels->setVisible(true);
}

// ---------------------------------------------------------------- showdown and the end of a hand

std::function<void()> PokerGameScreen::pileLanded(const pf::MovieClipPtr& pile) {
    // Builds the end callback shared by the single payout and the split. It holds the pile itself,
    // which stays alive for the whole flight. Its landing is what ends the showdown: with the flag
    // cleared, endMatch may start one again.
    pf::OwnerRef alive = owner();
    return [this, alive, pile] {
        if (!alive.alive()) return;
        showdownCalled = false;
        if (pile->parent()) pile->parent()->removeChild(pile.get());
        playCoinSound();
    };
}

void PokerGameScreen::showdown(const std::string& nick, const pf::MapPtr& handCards,
                               const pf::MapPtr& handTypes, const pf::ListPtr& winnerHand,
                               const pf::ListPtr& winnerKickers, bool lastWinner,
                               const pf::ListPtr& winners) {
    // Settles a hand in one queued group. A nick names a single winner who takes the whole pot;
    // with an empty nick the pot is split among the seats in winners. With lastWinner set, no
    // hands are shown and the payout starts without the long wait.
    myUserFolded = false;
    showdownCalled = true;
    std::string winnerSeat = nick.empty() ? "" : getPosition(nick);
    if (!nick.empty() && winnerSeat.empty())
        showLog().warn("showdown: \"{}\" sits at no seat of this table; the pot stays in the middle", nick);
    std::vector<std::string> sharing;
    if (winners)
        for (const auto& w : *winners) {
            const std::string seat = w.toText();
            if (!knownSeat("showdown", seat)) continue;
            // An empty seat is reported but still gets its share; only a name that is no seat is
            // dropped from the split.
            if (!playerByPosition->hasValue(seat))
                showLog().warn("showdown: a pot share goes to the empty seat {}", seat);
            sharing.push_back(seat);
        }
    const bool texas = isTexas();
    std::vector<pf::AnimationPtr> group;
    pf::OwnerRef alive = owner();
    if (!lastWinner && handCards) {
        for (const auto& seat : handCards->getKeys()) {
            if (!knownSeat("showdown", seat)) continue;
            const bool won =
                seat == winnerSeat || std::find(sharing.begin(), sharing.end(), seat) != sharing.end();
            // The name is built from the result and the game: a hold'em winner uses "win_gamet_"
            // plus the seat, a loser in the other game "show_game_" plus the seat.
            auto text = seatText(std::string(won ? "win_game" : "show_game") + (texas ? "t_" : "_"), seat);
            const std::string type =
                handTypes ? upperText(handTypes->get(seat).isNullish() ? "" : handTypes->get(seat).toText())
                          : "";
            // The text is written at once but shown only when its step runs, together with the
            // cards.
            if (text) text->setText(type);
            group.push_back(step(1, 0, [this, alive, text, won, winnerSeat] {
                if (!alive.alive()) return;
                if (text) {
                    // Above the cards that come to the showdown places.
                    moveToTop(text);
                    text->setVisible(true);
                }
                for (const char* name : {"order_label", "order_labels"})
                    if (auto o = getObj(name)) o->setVisible(false);
                if (won && winnerSeat == "A") TableSound::play(GameSoundsFiles::POKER_WIN_SFX);
                if (!won)
                    if (auto see = getObj("button_see_cards")) see->setVisible(false);
            }));
            const pf::Value codes = handCards->get(seat);
            const auto cards = handOf(seat);
            for (size_t j = 0; j < cards.size() && j < 5; ++j) {
                auto card = cards[j];
                // The user's cards already carry their values, so only other seats take codes from
                // the message. A code that is missing or unknown leaves the card with the value it
                // has.
                if (seat != "A" && codes.isList() && codes.list()->size() > j) {
                    const std::string code = codes.list()->at(j).toText();
                    if (knownCard("showdown", code)) card->setValue(code, getCardType());
                }
                // The cards wait 0.5 and travel for 1. They are turned as the flight starts, and
                // that is also when the marks for the winning cards are set.
                dealMove(card, seatObj((texas ? "showt" : "show") + std::to_string(j + 1), seat), 1, 0.5,
                         group,
                         [this, alive, card, winnerHand, winnerKickers] {
                             if (!alive.alive()) return;
                             card->setFliped(false);
                             card->showCard(false);
                             adjustCardValueAndSuit(card);
                             auto high = card->pokerHigh();
                             if (!high) return;
                             if (listHas(winnerKickers, card->value())) {
                                 high->gotoAndStop("kicker");
                                 high->setVisible(true);
                             }
                             // Tested after the kicker on purpose of the result: a card in both
                             // lists ends with the "win" mark.
                             if (listHas(winnerHand, card->value())) {
                                 high->gotoAndStop("win");
                                 high->setVisible(true);
                             }
                         },
                         {});
            }
        }
        // The board cards do not move, so their marks come as steps of their own. The order is the
        // same as for the hands, kicker first and win second.
        for (const auto& card : communityCards) {
            auto high = card->pokerHigh();
            if (!high) continue;
            if (listHas(winnerKickers, card->value()))
                group.push_back(step(1, 0, [high] {
                    high->gotoAndStop("kicker");
                    high->setVisible(true);
                }));
            if (listHas(winnerHand, card->value()))
                group.push_back(step(1, 0, [high] {
                    high->gotoAndStop("win");
                    high->setVisible(true);
                }));
        }
    }
    // As when a board card closes a round, the pot is updated before the round bets are zeroed.
    updatePot(false);
    for (const auto& seat : tempDirections) setRoundBet(seat, 0);
    // d is the length of the closing steps and w the wait before the payout. Shown hands stay
    // readable for 3 before the chips move; with lastWinner there is nothing to read, so w is 0.
    const double d = lastWinner ? 0.1 : 1, w = lastWinner ? 0 : 3;
    group.push_back(step(d, 0, [this, alive] {
        if (!alive.alive()) return;
        bar_.enableBottomBar(false);
        for (const auto& seat : PokerClips::seats())
            if (auto hand = getHand(seat))
                if (auto bg = hand->getChild<pf::MovieClip>("background")) bg->gotoAndStop("off");
        zerateAllPlayerBets();
        setTotalPotText(0, false);
        if (auto see = tableClip("button_see_cards")) {
            see->gotoAndStop("off");
            see->setMouseEnabled(false);
        }
    }));
    // A single winner is lit alone; without one, each seat that shares the pot is lit.
    std::vector<std::string> lit = winnerSeat.empty() ? sharing : std::vector<std::string>{winnerSeat};
    for (const auto& seat : lit)
        group.push_back(step(d, 0, [this, alive, seat] {
            if (!alive.alive()) return;
            if (auto back = std::dynamic_pointer_cast<pf::MovieClip>(seatObj("avatar_back_", seat))) {
                back->gotoAndStop(2);
                back->setVisible(true);
            }
            if (auto hand = getHand(seat))
                if (auto bg = hand->getChild<pf::MovieClip>("background")) bg->gotoAndStop("showdown");
        }));
    auto pot = getObj("pot");
    if (!winnerSeat.empty() && pot) {
        auto pile = PokerClips::pokerPilha();
        pile->setX(pot->x());
        pile->setY(pot->y());
        // The amount is fixed now, so the steps below pay what the pot held at this call even if
        // potCash changes before they run.
        const double paid = potCash.value_or(0);
        auto to = seatObj("anim_pot_ganho_", winnerSeat);
        // The pile appears 0.6 before it sets off: with w at 3 that is 2.4. With w at 0 the
        // difference would be negative, hence the lower limit of 0. The pot and its value are
        // hidden in the same step, so the pile takes their place.
        group.push_back(step(0, std::max(0.0, w - 0.6), [this, alive, pile, paid] {
            if (!alive.alive() || !gameScreen) return;
            gameScreen->addChild(pile);
            updateFichas(pile, paid, true);
            for (const char* name : {"pot", "pot_value"})
                if (auto o = getObj(name)) o->setVisible(false);
        }));
        group.push_back(step(0, w, [this, alive, pile, paid, winnerSeat] {
            if (alive.alive()) updateFichas(pile, paid, false, true, winnerSeat);
        }));
        if (to)
            group.push_back(pf::Tween::to(*pile, 1, {{"x", to->x() + 20}, {"y", to->y() + 20}},
                                          {.delay = w,
                                           .ease = pf::Ease::cubicOut,
                                           .onComplete = pileLanded(pile),
                                           .owner = owner(),
                                           .overwrite = pf::Overwrite::None}));
    } else if (pot) {
        for (const auto& seat : sharing) {
            auto pile = PokerClips::pokerPilha();
            pile->setX(pot->x());
            pile->setY(pot->y());
            auto to = getPokerAvatar(seat);
            if (!to) continue;
            // A seat in sharing can only have come from winners, so the list is not null here. The
            // divisor is the length of that whole list, dropped names included: a pot of 900 with
            // three entries gives piles of 300.
            const double shares = static_cast<double>(winners->size());
            group.push_back(pf::Tween::to(*pile, 1, {{"x", to->x()}, {"y", to->y()}},
                                          {.delay = w,
                                           .ease = pf::Ease::cubicOut,
                                           .onStart =
                                               [this, alive, pile, shares] {
                                                   if (!alive.alive() || !gameScreen) return;
                                                   gameScreen->addChild(pile);
                                                   updateFichas(pile, potCash.value_or(0) / shares);
                                                   for (const char* name : {"pot", "pot_value"})
                                                       if (auto o = getObj(name)) o->setVisible(false);
                                               },
                                           .onComplete = pileLanded(pile),
                                           .owner = owner(),
                                           .overwrite = pf::Overwrite::None}));
        }
        // Nobody to pay: the showdown ends with its steps.
        if (sharing.empty())
            group.push_back(step(0, w, {}, [this, alive] {
                // With nobody to pay there is no pile whose landing could clear the flag. Left
                // set, it would make endMatch skip its showdown.
                if (alive.alive()) showdownCalled = false;
            }));
    }
    // The winner's last bet goes back as a single chip, in addition to the pile from the pot.
    if (lastWinner && !winnerSeat.empty()) {
        auto from = seatObj("coin_bet_", winnerSeat);
        auto to = getPokerAvatar(winnerSeat);
        auto chip = PokerClips::pokerCoin();
        if (from && to) {
            // The moving chip copies the place and size of the bet chip, which is hidden as the
            // flight starts, so the bet seems to move off by itself.
            chip->setX(from->x());
            chip->setY(from->y());
            chip->setScale(from->scaleX());
            group.push_back(pf::Tween::to(*chip, 1, {{"x", to->x()}, {"y", to->y()}},
                                          {.delay = w,
                                           .ease = pf::Ease::cubicOut,
                                           .onStart =
                                               [this, alive, chip, winnerSeat] {
                                                   if (!alive.alive() || !gameScreen) return;
                                                   gameScreen->addChild(chip);
                                                   for (const char* prefix : {"coin_bet_", "bet_value_"})
                                                       if (auto o = seatObj(prefix, winnerSeat))
                                                           o->setVisible(false);
                                                   // With lastWinner the part that shows the hands is
                                                   // skipped together with its win sound, so the sound
                                                   // is played from here and is not heard twice.
                                                   if (winnerSeat == "A")
                                                       TableSound::play(GameSoundsFiles::POKER_WIN_SFX);
                                               },
                                           .onComplete =
                                               [this, alive, chip] {
                                                   if (!alive.alive()) return;
                                                   if (chip->parent())
                                                       chip->parent()->removeChild(chip.get());
                                                   playCoinSound();
                                               },
                                           .owner = owner(),
                                           .overwrite = pf::Overwrite::None}));
        }
    }
    queueGroup(group);
    // This and the hiding of the buttons happen at once, not in the queue: the user can't press a
    // betting button while the showdown is still waiting for earlier animations. Each call of
    // showdown counts one game.
    matchEnd().incrementPlayedGames();
    for (const char* name : {"button_run", "button_check", "button_call", "button_raise"})
        if (auto o = tableClip(name)) {
            o->setVisible(false);
            o->setMouseEnabled(false);
        }
}

void PokerGameScreen::endMatch(const pf::MapPtr& handCards, const pf::MapPtr& handTypes,
                               const pf::ListPtr& winnerHand, const pf::ListPtr& winnerKickers,
                               const pf::ListPtr& winners) {
    // Shows the hands only if no showdown is already under way and the game was not ended by time.
    // The nick is left empty, so the pot goes to the seats in winners.
    if (!showdownCalled && !turns().isGameEndedByTime())
        showdown("", handCards, handTypes, winnerHand, winnerKickers, false, winners);
    pf::OwnerRef alive = owner();
    // Queued behind the showdown's group, so the end of the match is handled after the hands and
    // the payout have been shown.
    queue(0.1, {}, [this, alive] {
        if (alive.alive()) onMatchEnded();
    });
}

void PokerGameScreen::onMatchEnded() {
    // Sent before the base class does its own work for the end of the match.
    propagateMethod("removeNoCash", pf::List::make());
    GameScreen::onMatchEnded();
}

// ---------------------------------------------------------------- the turn bar

void PokerGameScreen::showPokerPlayTime(int playTime, const std::string& pos) {
    if (!knownSeat("showPokerPlayTime", pos)) return;
    auto* loop = pf::EventLoop::currentOrNull();
    // The moment of the call is kept because the bar starts from the queue, possibly much later.
    // Without an event loop it is 0.
    timeCalled = loop ? static_cast<double>(loop->now()) : 0;
    // The old countdown is stopped right away, not in the queued step, so the previous turn's bar
    // does not run on while earlier animations finish.
    if (playTimeTween) {
        playTimeTween->kill();
        playTimeTween.reset();
    }
    pf::OwnerRef alive = owner();
    queue(0.1, {}, [this, alive, playTime, pos] {
        if (!alive.alive()) return;
        auto timer = tableClip("current_" + TableText::lowerKey(pos));
        auto bar = timer ? timer->getChildByName("bar") : nullptr;
        if (!bar) return;
        auto* l = pf::EventLoop::currentOrNull();
        // The time spent in the queue is taken off the turn. For a playTime of 15000 and a step
        // that runs 2000 later, 13000 is left and the bar empties in 13 seconds. With no loop the
        // wait counts as 0.
        const double passed = (l ? static_cast<double>(l->now()) : timeCalled) - timeCalled;
        bar->setWidth(100);
        timer->setVisible(true);
        const double left = std::max(0.0, playTime - passed) / 1000.0;
        // The turn ran out while waiting: the bar is shown empty and no tween is started.
        if (left <= 0) {
            bar->setWidth(0);
            return;
        }
        // The bar starts full at width 100 whatever time is left, and shrinks evenly. The tween is
        // stored so that the next turn or setGameEndedByTime can stop it.
        playTimeTween =
            pf::Tween::to(*bar, left, {{"width", 0}}, {.ease = pf::Ease::linear, .owner = owner()});
    });
}

// The countdown is stopped whichever value is passed; the flag itself is kept by the base class,
// and endMatch asks for it through turns() before it shows the hands.
void PokerGameScreen::setGameEndedByTime(bool ended) {
    GameScreen::setGameEndedByTime(ended);
    if (playTimeTween) {
        playTimeTween->kill();
        playTimeTween.reset();
    }
}

}  // namespace zt
