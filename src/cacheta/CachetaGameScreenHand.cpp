// The user's hand on the rummy table: its order (by number or by suit, or the user's own), the meld
// marks the engine's meld scan finds in it, and the knock button with its dead wood.
#include <algorithm>

#include "cacheta/CachetaGameScreen.h"
#include "cacheta/CachetaTableLog.h"
#include "cacheta/system/CachetaMelds.h"
#include "graphics/screen/Dialog.h"
#include "graphics/screen/Screen.h"
#include "graphics/table/TableText.h"
#include "graphics/util/AnimationPlayer.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/TextField.h"
#include "platform/tween/Tween.h"
#include "utils/ResourceBundle.h"

namespace zt {

namespace {

// Builds one comma-separated text of the card ids, skipping nulls, for example "o01,o02". The
// order of the cards is part of the text, so the same cards in another order give a different
// result.
std::string joined(const CachetaGameScreen::Cards& hand) {
    std::string text;
    for (const auto& c : hand) {
        if (!c) continue;
        if (!text.empty()) text += ",";
        text += c->value();
    }
    return text;
}

// A missing clip, a missing child or a child of another type is passed over silently, since the
// cast then yields null.
void setText(const pf::MovieClipPtr& clip, const char* name, const std::string& text) {
    if (!clip) return;
    if (auto t = std::dynamic_pointer_cast<pf::TextField>(clip->getChildByName(name))) t->setText(text);
}

void showLocaleFrame(const pf::MovieClipPtr& clip) {
    if (!clip) return;
    if (auto label = std::dynamic_pointer_cast<pf::MovieClip>(clip->getChildByName("label")))
        label->gotoAndStop(ResourceBundle::getLocaleFrame());
}

}  // namespace

// ---------------------------------------------------------------------- order

bool CachetaGameScreen::orderCard(const CardPtr& a, const CardPtr& b) const {
    // Sort key made of the first three characters. For the value "o07" it is "o07" by suit and
    // "07o" by number, so the suit only breaks ties between equal numbers. Anything after the
    // third character is ignored: cards that differ only there compare equal, and the stable sort
    // leaves them in the order they had.
    auto key = [this](const CardPtr& c) {
        const std::string& v = c->value();
        if (v.size() < 3) return v;
        return orderBySuit ? v.substr(0, 3) : v.substr(1, 2) + v.substr(0, 1);
    };
    // Both cards are dereferenced by the key, so a hand that is to be sorted must hold no null
    // entries.
    return key(a) < key(b);
}

// Sorts the caller's list in place when asked, then builds a move for each card that is not yet at
// its slot. The returned list holds only those moves, so it can be empty.
std::vector<pf::AnimationPtr> CachetaGameScreen::orderCards(Cards& hand, bool sort) {
    if (sort)
        std::stable_sort(hand.begin(), hand.end(),
                         [this](const CardPtr& a, const CardPtr& b) { return orderCard(a, b); });
    std::vector<pf::AnimationPtr> tweens;
    auto anchor = getObj("hand_south");
    // Copied after the sort, so that endDistribution receives the order decided here even if the
    // list changes before the last move starts.
    const Cards snapshot = hand;
    bool lastMoves = false;
    for (size_t k = 0; k < hand.size(); ++k) {
        CardPtr card = hand[k] ? getCardAtList(hand[k]->value(), hand) : nullptr;
        if (!card || !card->stage()) {
            // A skipped card still uses up its index, so its slot stays empty and the others don't
            // close up. If it is the final one, lastMoves stays false and the hand is finished at
            // the end of this method.
            cachetaTableLog().warn("orderCards: a card of the hand is not on the table");
            continue;
        }
        // Done before the place check, so cards that need no move are raised in hand order too and
        // the overlap stays right.
        moveToTop(card);
        const pf::Point to = slotOf(myPlayerPos, static_cast<int>(k));
        // A card still marked fliped never counts as in place, even on its exact slot, because the
        // start of its move is what clears that mark.
        const bool inPlace = !card->fliped() && card->x() == to.x && card->y() == to.y &&
                             (!anchor || card->scaleY() == anchor->scaleY());
        if (inPlace) continue;
        // Only the card at the final index carries the end of the deal, for example k = 8 in a
        // hand of nine.
        const bool last = k + 1 == hand.size();
        lastMoves = lastMoves || last;
        // The callbacks hold the card weakly, so a pending move does not keep alive a card that
        // has been dropped meanwhile.
        std::weak_ptr<Card> weak = card;
        tweens.push_back(pf::Tween::to(*card, 0.4,
                                       {{"x", to.x},
                                        {"y", to.y},
                                        {"scaleX", anchor ? anchor->scaleX() : card->scaleX()},
                                        {"scaleY", anchor ? anchor->scaleY() : card->scaleY()},
                                        {"rotation", anchor ? anchor->rotation() : 0}},
                                       {.onStart =
                                            [this, weak, last, snapshot] {
                                                auto c = weak.lock();
                                                if (!c) return;
                                                c->setFliped(false);
                                                c->showCard(false);
                                                if (last) endDistribution(snapshot);
                                            },
                                        .onComplete =
                                            [this, weak] {
                                                // The card becomes playable only once it has landed,
                                                // whereas the deal ends as soon as the last card
                                                // starts moving.
                                                if (auto c = weak.lock()) enableMyCardToPlay(c, myPlayerPos);
                                            },
                                        .owner = owner()}));
    }
    // The last card already in its place starts no move: the hand still becomes the dealt hand
    // (and selectable) now, offline as online.
    if (!hand.empty() && !lastMoves) endDistribution(snapshot);
    return tweens;
}

void CachetaGameScreen::handSorted(const std::string& position, const Ids& hand) {
    // All checks run inside the queued step, so they see the hand as it is when its turn comes,
    // not as it was when the message arrived.
    queue(0.1, [this, position, hand] {
        if (position != "SOUTH") return;
        Cards ordered;
        for (const auto& id : hand)
            if (auto c = getCardAtList(id, southHandList)) ordered.push_back(c);
        // Ids not found in the hand were dropped above, so nine ids with one unknown give eight
        // cards and the table's own order is left alone.
        if (ordered.size() != southHandList.size()) {
            cachetaTableLog().warn("handSorted: the server's hand differs from the table's");
            return;
        }
        // Outside a deal the list keeps its order; only the places follow the server's.
        const Cards kept = southHandList;
        // The list has to be copied before this call, because orderCards runs endDistribution at
        // once when the last card is already in place. No sort is asked for, as the order given is
        // the one to show.
        auto tweens = orderCards(ordered, false);
        if (dealSelectable_) southHandList = kept;
        queueGroup(tweens);
    });
}

void CachetaGameScreen::showSortButton() {
    auto button = getObjAs<pf::MovieClip>("sort_button");
    if (!button) return;
    button->setVisible(true);
    // Clearing the old listener first keeps repeated calls from stacking handlers; two of them
    // would flip the order twice per press and change nothing.
    button->removeEventListeners(pf::MouseEvent::MOUSE_DOWN);
    button->on<pf::MouseEvent>(
        pf::MouseEvent::MOUSE_DOWN, [this](pf::MouseEvent&) { toggleSortMode(); }, owner());
}

void CachetaGameScreen::toggleSortMode() {
    // Must be flipped before orderCards runs, since orderCard reads it for every comparison.
    orderBySuit = !orderBySuit;
    if (auto button = getObjAs<pf::MovieClip>("sort_button")) button->gotoAndPlay(1);
    orderCards(southHandList, true);
}

void CachetaGameScreen::updateSouthHandLayers() {
    if (!gameScreen) return;
    for (const auto& c : southHandList)
        if (c) gameScreen->addChild(c);
}

// ---------------------------------------------------------------------- meld marks

void CachetaGameScreen::scheduleMeldDetection(double delay) {
    // Dropping the pending call under the same key leaves a single scan, timed from the latest
    // request. The hand is read when the delay ends, so the scan gets the cards held then.
    pf::Tween::killDelayedCallsTo({this, "showMeldsInHand"});
    pf::Tween::delayedCall(delay, [this] { showMeldsInHand(southHandList); },
                           {.owner = owner(), .key = {this, "showMeldsInHand"}});
}

void CachetaGameScreen::showMeldsInHand(const Cards& hand) {
    const std::string text = joined(hand);
    // Scans only a hand that is non-empty, differs from the last one scanned and still matches the
    // current south hand, order included. A re-sorted hand therefore counts as new.
    if (text.empty() || text == lastHandAnalized || joined(southHandList) != text) return;
    lastHandAnalized = text;
    Ids ids;
    for (const auto& c : hand) {
        if (!c) continue;
        ids.push_back(c->value());
        // onMeldsDetected only switches marks on, so a card that has left its meld loses its mark
        // here.
        if (c->cardMeldMark()) c->cardMeldMark()->setVisible(false);
    }
    const Cards kept = hand;
    // The reply may come after the screen is gone, so this is checked before any member is
    // touched.
    pf::OwnerRef alive = owner();
    pf::List args = {pf::toValue(ids), pf::toValue(jokers), pf::Value(isChinchonOrGinRummy()),
                     pf::Value(isChinchon()), pf::Value(!isGinRummy())};
    meldSearch_.runSearch(
        "getMelds", args,
        [this, alive, kept](const pf::Value& reply) {
            if (!alive.alive()) return;
            std::vector<Ids> melds;
            // A reply that is not a list counts as no melds; the knock button is still brought up
            // to date.
            if (reply.isList()) melds = pf::fromValue<std::vector<Ids>>(reply);
            onMeldsDetected(melds, kept);
        },
        [](const std::string& error) { cachetaTableLog().warn("meld scan failed: {}", error); });
}

void CachetaGameScreen::onMeldsDetected(const std::vector<Ids>& melds, const Cards& hand) {
    int n = 1;
    for (const auto& meld : melds) {
        for (const auto& id : meld) {
            auto it = cards.find(id);
            if (it == cards.end() || !it->second || !it->second->stage()) continue;
            auto mark = it->second->cardMeldMark();
            if (!mark) continue;
            const bool tarvo = it->second->cardTypeRegister().find("TARVO") != std::string::npos;
            // The first three melds get frames 1, 2 and 3, or 4, 5 and 6 when the card type
            // contains TARVO.
            mark->gotoAndStop(n % 4 + (tarvo ? 3 : 0));
            mark->setVisible(true);
        }
        ++n;
    }
    if (isMyTurn()) {
        // Has to follow the loop above, because the points are worked out from which marks are
        // visible.
        const KnockPoints p = updateKnockButtonPoints(hand);
        if (p.cardsInMelds >= minCardsToKnock && p.deadWood <= maxDeadWood && !buying) {
            enableKnockButton(p.deadWood, p.cardsInMelds);
        } else if (isChinchonOrGinRummy()) {
            if (auto knock = getKnockButton()) {
                setKnockFrame(1);
                setText(knock, "bater_txt", getString("goOut"));
                setText(knock, "bater_pts", std::to_string(p.deadWood) + " pts");
            }
        }
    } else if (isChinchonOrGinRummy()) {
        updateKnockButtonPoints(hand);
    }
}

int CachetaGameScreen::deadWoodPoints(const std::string& cardId) const {
    // Every game other than Chinchón is counted with the gin rummy points.
    return CachetaMelds::getCardPointsChinChon(cardId, isChinchon() ? "CHINCHON" : "GINRUMMY");
}

CachetaGameScreen::KnockPoints CachetaGameScreen::updateKnockButtonPoints(const Cards& hand) {
    KnockPoints p;
    int largest = 0;
    for (const auto& c : hand) {
        if (!c) continue;
        if (c->cardMeldMark() && c->cardMeldMark()->visible()) {
            ++p.cardsInMelds;
            continue;
        }
        const int points = deadWoodPoints(c->value());
        p.deadWood += points;
        // On the user's own turn the costliest loose card is left out, as the one to discard.
        // Loose cards worth 10, 4 and 2 give 16 - 10 = 6 then, but 16 while another player is on
        // turn.
        if (isMyTurn()) largest = std::max(largest, points);
    }
    p.deadWood -= largest;
    if (isChinchonOrGinRummy())
        if (auto knock = getKnockButton()) {
            if (p.deadWood > 0) {
                // Frame 1 means too much dead wood, frame 2 means within the limit. At zero, gin
                // rummy shows frame 40, while Chinchón keeps the frame it has.
                setKnockFrame(p.deadWood > maxDeadWood ? 1 : 2);
            } else if (isGinRummy()) {
                setKnockFrame(40);
                showLocaleFrame(knock);
            }
            // The points follow the hand on every look, none included: a gin left an earlier count standing.
            setText(knock, "bater_pts", std::to_string(p.deadWood) + " pts");
        }
    return p;
}

void CachetaGameScreen::enableKnockButton(int points, int cardsInMelds) {
    auto knock = getKnockButton();
    if (!knock) return;
    if (isChinchonOrGinRummy()) {
        // Ten melded cards play frames 40 to 77, eleven play 78 to 115, and any other count plays
        // 2 to 39. Only the last case writes the points.
        const int from = cardsInMelds == 10 ? 40 : cardsInMelds == 11 ? 78 : 2;
        if (from == 2) setText(knock, "bater_pts", std::to_string(points) + " pts");
        // Stops the player of an earlier call before a new one is stored below.
        setKnockFrame(from);
        showLocaleFrame(knock);
        if (knock->parent()) knockPlayer_ = AnimationPlayer::play(knock, from, from + 37, 30);
        return;
    }
    // Removes pulses left from an earlier call, so they don't pile up on the button.
    pf::Tween::killTweensOf(*knock);
    moveToTop(knock);
    for (double at : {0.5, 2.0}) {
        std::weak_ptr<pf::MovieClip> weak = knock;
        // Growing takes 0.3 s and its end starts the way back, so the first pulse runs from 0.5 to
        // 1.1 s. Overwrite::None lets the second tween wait beside the first although both change
        // the same properties.
        pf::Tween::to(*knock, 0.3, {{"scaleX", 1.5}, {"scaleY", 1.5}},
                      {.delay = at,
                       .onComplete =
                           [this, weak] {
                               if (auto k = weak.lock())
                                   pf::Tween::to(*k, 0.3, {{"scaleX", 1}, {"scaleY", 1}}, {.owner = owner()});
                           },
                       .owner = owner(),
                       .overwrite = pf::Overwrite::None});
    }
}

pf::MovieClipPtr CachetaGameScreen::getKnockButton() const {
    return getObjAs<pf::MovieClip>(isChinchonOrGinRummy() ? "ginrummy_knock" : "cacheta_na_boa");
}

void CachetaGameScreen::setKnockFrame(int frame) {
    // A running player would move the clip off the requested frame, so it is cleared first.
    if (knockPlayer_) {
        knockPlayer_->clear(true, false);
        knockPlayer_.reset();
    }
    if (auto knock = getKnockButton()) knock->gotoAndStop(frame);
}

// ---------------------------------------------------------------------- the knock button

void CachetaGameScreen::onGoodClicked() {
    auto knock = getKnockButton();
    if (isMyTurn()) {
        showLoadingIcon();
        // Hidden while the answer is pending; the refusal and error paths below show it again.
        if (knock) knock->setVisible(false);
        if (isChinchonOrGinRummy()) {
            // A tap while the drawn card is still on its way to the hand is tried again once it is there.
            knockRepeat_.cancel();
            if (static_cast<int>(southHandList.size()) == getDefaultHandSize() && !buying)
                knockRepeat_ = owner().delayedCall(0.4, [this] { onGoodClicked(); });
            Ids melded;
            for (const auto& c : southHandList)
                if (c && c->cardMeldMark() && c->cardMeldMark()->visible()) melded.push_back(c->value());
            hideLoadingIcon();
            // Six marked cards, such as two melds of three, are played directly from the marks on
            // screen. With fewer, the search below decides.
            if (melded.size() >= 6) {
                cachetaPlay(nullptr, "BOARD_CLIKED", melded);
                return;
            }
            // The best melds by points over the whole hand, the gold aces wild in Chinchón; an ace
            // may follow a king in both games.
            Ids normal, jokers;
            // The local jokers list hides the jokers that showMeldsInHand passes to its scan; in
            // gin rummy it stays empty.
            for (const auto& c : southHandList) {
                if (!c) continue;
                const std::string& id = c->value();
                const bool goldAce = isChinchon() && c->getSuit() == "o" && c->getNumber() == "01";
                (goldAce ? jokers : normal).push_back(id);
            }
            pf::OwnerRef alive = owner();
            pf::List args = {pf::toValue(normal), pf::toValue(jokers), pf::Value(3), pf::Value(4),
                             pf::Value(true),     pf::Value(isChinchon()), pf::Value(true)};
            meldSearch_.runSearch(
                "getBestMeldsByPoints", args,
                [this, alive](const pf::Value& reply) {
                    if (!alive.alive()) return;
                    Ids ids;
                    if (reply.isList())
                        for (const auto& meld : pf::fromValue<std::vector<Ids>>(reply))
                            ids.insert(ids.end(), meld.begin(), meld.end());
                    if (isChinchon() && southHandList.empty()) return;
                    // The same minimum as for the marks. A reply that is not a list leaves ids
                    // empty and is refused here too.
                    if (ids.size() < 6) {
                        // The refusal takes the place of whatever dialog is open.
                        if (Screen::co && Screen::co->parent())
                            Screen::co->parent()->removeChild(Screen::co.get());
                        errorMessage("cantGoOut2");
                        if (auto k = getKnockButton()) k->setVisible(true);
                        return;
                    }
                    cachetaPlay(nullptr, "BOARD_CLIKED", ids);
                },
                [this, alive](const std::string& error) {
                    if (!alive.alive()) return;
                    cachetaTableLog().warn("knock search failed: {}", error);
                    if (auto k = getKnockButton()) k->setVisible(true);
                });
            return;
        }
        // Outside Chinchón and gin rummy, knocking takes two steps: the first click asks to be on
        // good, and once onGoodResult has set isOnGood the next click goes out. Pif Paf skips the
        // first step.
        if (isPifPaf() || isOnGood) {
            removeBoughtCardHighlight();
            propagateMethod("onGoOutPlayMobile", pf::List::make(), [this](const pf::Value& r) {
                onGoOutResult(r.toBoolean());
                tutorial_.onKnockAnswer(r.toBoolean());
            });
            return;
        }
        propagateMethod("onOnGoodClikedMobile", pf::List::make(), [this](const pf::Value& r) {
            onGoodResult(r.toBoolean());
            tutorial_.onOnGoodAnswer(r.toBoolean());
        });
        return;
    }
    // Out of turn, only a player already on good may go out; anyone else gets the error message.
    if (isOnGood) {
        showLoadingIcon();
        propagateMethod("onGoOutJump", pf::List::make(),
                        [this](const pf::Value& r) { onGoOutJumpResult(r.toBoolean()); });
        return;
    }
    errorMessage("notyourturn");
}

void CachetaGameScreen::updateOnGoodButton(int n) {
    auto knock = getKnockButton();
    if (!knock) return;
    if (isChinchonOrGinRummy()) {
        showLocaleFrame(knock);
        return;
    }
    auto text = std::dynamic_pointer_cast<pf::MovieClip>(knock->getChildByName("cacheta_na_boa_text"));
    if (!text) return;
    const std::string kind = isCacheta() && n == 1 ? "ready" : "knock";
    const std::string label = kind + ResourceBundle::getLocaleFrame();
    // Falls back to the Brazilian Portuguese label when the clip has no frame for the current
    // locale.
    text->gotoAndStop(text->frameOfLabel(label) > 0 ? label : kind + "_pt_BR");
}

void CachetaGameScreen::onGoodResult(bool result) {
    isOnGood = result;
    hideLoadingIcon();
    auto knock = getKnockButton();
    if (result) {
        // Passing 2 selects the "knock" label, since "ready" needs n to be 1.
        updateOnGoodButton(2);
        if (knock) {
            knock->play();
            knock->setVisible(true);
        }
    } else if (isMyTurn() && !isChinchonOrGinRummy() && knock) {
        // A refusal brings back the button that onGoodClicked hid, provided it is still the user's
        // turn.
        knock->setVisible(true);
    }
}

}  // namespace zt
