// The takes and the feet: a seat drawing from the stock, taking the pile or
// its foot, the feet and their markers at the seats that took them (and as a
// restore finds them), and a foot that becomes the stock.
#include <algorithm>

#include "buraco/BuracoGameScreen.h"
#include "buraco/BuracoPileView.h"
#include "graphics/cards/Card.h"
#include "graphics/util/AnimationPlayer.h"
#include "platform/display/MovieClip.h"
#include "platform/display/TextField.h"
#include "utils/Logger.h"
#include "utils/ResourceBundle.h"

namespace zt {

namespace {

// The slot a taken card flies to. For an id the hand does not list it falls back to the last slot:
// a hand of 12 gives 11, and an empty hand gives -1. With a repeated id the first place wins.
int indexIn(const std::vector<std::string>& hand, const std::string& id) {
    auto it = std::find(hand.begin(), hand.end(), id);
    return it == hand.end() ? static_cast<int>(hand.size()) - 1 : static_cast<int>(it - hand.begin());
}

// Does nothing when the counter is null, is not a container or has no "size" field, so callers can
// pass a looked-up object unchecked.
void setCounter(const pf::DisplayObjectPtr& counter, const std::string& text) {
    auto c = std::dynamic_pointer_cast<pf::DisplayObjectContainer>(counter);
    if (!c) return;
    if (auto t = c->getChild<pf::TextField>("size")) t->setText(text);
}

}  // namespace

bool BuracoPileView::knowsSeat(const std::string& pos, const char* listener) const {
    const auto dirs = table_.getDirections();
    // At a two-player table EAST is accepted even when the table's directions do not list it. The
    // listeners that use this check make it their first step, so a call for an unknown seat
    // changes nothing.
    if (std::find(dirs.begin(), dirs.end(), pos) != dirs.end() || (table_.isTwoPlayers() && pos == "EAST"))
        return true;
    Logger::getLogger("buraco::BuracoGameScreen")
        .warn(std::string(listener) + " for a seat this table lacks: " + pos);
    return false;
}

// Gives a seat its foot. The list passed in is treated as the seat's whole new hand: it becomes
// the south hand, and each card's index in it is the slot it flies to.
void BuracoPileView::moveFootToHand(const std::string& pos, const std::vector<std::string>& foot) {
    if (!knowsSeat(pos, "moveFootToHand")) return;
    auto foot1 = table_.getObjAs<pf::MovieClip>("foot1");
    // Foot 1 goes first while it shows; hidden or missing, it leaves foot 2. After a restore with
    // one foot left only foot1 is visible, so that one is picked.
    const int footNumber = foot1 && foot1->visible() ? 1 : 2;
    auto pile = footNumber == 1 ? foot1 : table_.getObjAs<pf::MovieClip>("foot2");
    Tweens group;
    BuracoHandView& hands = table_.handView();
    pf::OwnerRef alive = table_.owner();
    // The clip starts when the group gets its turn, not at the call. Clip or pile may be missing,
    // and a clip of a single frame is shown without being played.
    group.push_back(pf::Tween::delayedCall(0,
                                           [this, alive, pile] {
                                               if (!alive.alive()) return;
                                               auto clip =
                                                   ResourceBundle::getUserPreferredLocale() == "_pt_BR"
                                                       ? table_.getObjAs<pf::MovieClip>("animacao_morto")
                                                       : pile;
                                               if (!clip) return;
                                               clip->setVisible(true);
                                               if (table_.gameScreen) table_.gameScreen->addChild(clip);
                                               if (clip->totalFrames() > 1) AnimationPlayer::play(clip, 2);
                                           },
                                           {.owner = table_.owner()}));
    if (pos == "SOUTH") {
        // Put on the timeline ahead of the group, so animations already queued still run with the
        // old south hand and the flights below start with the new one. The tutorial check follows
        // it, as it has to see that new hand.
        table_.animTimeline->append(pf::Tween::delayedCall(0,
                                                           [this, alive, foot] {
                                                               if (alive.alive())
                                                                   table_.handView().setSouthHand(foot);
                                                           },
                                                           {.owner = table_.owner()}));
        table_.animTimeline->append(
            pf::Tween::delayedCall(0,
                                   [this, alive] {
                                       if (alive.alive()) table_.tutorial().checkCurrentPlayerTutorialLogic();
                                   },
                                   {.owner = table_.owner()}));
    }
    // The seat's cards stay its own; the foot's cards are new views, face down on the foot pile,
    // from where they fly with the rest.
    const auto held = hands.viewsOf(pos, foot);
    for (size_t i = 0; i < foot.size(); ++i) {
        auto view = held[i];
        if (!view) {
            view = hands.makeCardView(foot[i], pile, true);
            if (table_.gameScreen) table_.gameScreen->addChild(view);
        }
        BuracoHandView::HandMove m;
        m.origin = "foot";
        // The cards leave 0.9 into their move, after the clip that starts at 0 has had time to
        // show.
        m.delay = 0.9;
        m.footNumber = footNumber;
        group.push_back(hands.moveCardToHand(pos, view, static_cast<int>(i), foot, m));
        hands.addToHand(pos, view);
    }
    // At a training table the bots may answer the user's foot in the chat.
    if (pos == "SOUTH" && table_.isTreino())
        group.push_back(pf::Tween::delayedCall(0.1,
                                               [this, alive] {
                                                   if (alive.alive()) table_.attemptReactionFoot();
                                               },
                                               {.owner = table_.owner()}));
    table_.appendGroup(group);
}

// Starts a seat's take of the pile: it settles the turn's flags, tells the hints and the tutorial,
// and leaves the flights to moveDiscardToHand.
void BuracoPileView::boughtDiscardPile(const std::string& pos, const std::vector<std::string>& hand,
                                       const std::vector<std::string>& taken) {
    if (!knowsSeat(pos, "boughtDiscardPile")) return;
    BuracoHandView& hands = table_.handView();
    // Has to be read before the next line sets the flag. The first take of a turn finds
    // boughtThisTurn false and gives true; a second take in the same turn gives false.
    firstBuy = !table_.boughtThisTurn;
    table_.boughtThisTurn = true;
    table_.boughtThisTurnDiscard = true;
    if (pos == "SOUTH") {
        hands.setSouthHand(hand);
        hands.stopCounterPulse();
        table_.hints().onSouthTook(false);
    }
    // The tutorial hears of the take before the take's moves are queued.
    if (pos == table_.myPlayerPos) table_.tutorial().checkBoughtTutorialLogic();
    // The flag travels by value into each move, because a later stock draw sets the member back to
    // false while these flights may still be queued.
    moveDiscardToHand(pos, hand, taken, firstBuy);
}

// Finds a view for each taken card, in order of preference: the pile's own, a free one, then a new
// one at the pile's place. All the flights go into one group. The search runs at the call, before
// onPileCardTaken empties graphicDiscard.
void BuracoPileView::moveDiscardToHand(const std::string& pos, const std::vector<std::string>& hand,
                                       const std::vector<std::string>& taken, bool first) {
    Tweens group;
    BuracoHandView& hands = table_.handView();
    table_.hideLoadingIcon();
    // Views already claimed by this take. When an id is listed twice, the second search passes
    // over the first view and finds the other copy, so one view is not sent on two flights.
    std::vector<CardPtr> fromPile;
    for (size_t n = 0; n < taken.size(); ++n) {
        // The pile's own view of the card first: a hand may hold a card of the same id.
        CardPtr view;
        for (const auto& c : graphicDiscard)
            if (c && c->value() == taken[n] &&
                std::find(fromPile.begin(), fromPile.end(), c) == fromPile.end()) {
                view = c;
                break;
            }
        if (!view) view = hands.freeView(taken[n]);
        if (!view) {
            // A pile card the table never showed (a restore in between): it comes from the pile's place.
            view = hands.makeCardView(taken[n], table_.getObj("discard"), false);
            if (table_.gameScreen) table_.gameScreen->addChild(view);
        }
        BuracoHandView::HandMove m;
        m.origin = "discard";
        // Places count from 0 in the order of taken. onPileCardTaken recognises the last card by
        // place == size - 1: with three cards, that is place 2.
        m.discardPlace = static_cast<int>(n);
        m.discardSize = static_cast<int>(taken.size());
        m.firstBuy = first;
        group.push_back(hands.moveCardToHand(pos, view, indexIn(hand, taken[n]), hand, m));
        fromPile.push_back(view);
    }
    table_.appendGroup(group);
    hands.adjustCardsOnHand(pos, hand);
}

// Plays a draw from the stock: a new face-down view on "deck1", one flight to the card's slot, and
// the hand moved to make room. The count and top card of the stock are not changed here; they
// travel with the move.
void BuracoPileView::boughtFromDrawDeck(const std::string& pos, const std::string& cardId,
                                        const std::vector<std::string>& hand, const std::string& topCard,
                                        int size, bool red3Sys) {
    if (!knowsSeat(pos, "boughtFromDrawDeck")) return;
    BuracoHandView& hands = table_.handView();
    if (pos == "SOUTH") {
        hands.setSouthHand(hand);
        // The pile must be back in place before the drawn card flies: an opened pile is put back,
        // otherwise only its selection is cleared.
        if (table_.pileGestures().isShowingDiscard())
            table_.pileGestures().putDiscardBack();
        else
            table_.pileGestures().desselectDiscardCards();
    }
    // A red3Sys draw does not count as the turn's take. If the seat then takes the pile,
    // boughtDiscardPile still finds the flag false and treats it as the first take.
    if (!red3Sys) table_.boughtThisTurn = true;
    // Clears what an earlier pile take left, so isFirstBuy does not answer true for a stock draw.
    firstBuy = false;
    if (pos == "SOUTH") {
        hands.stopCounterPulse();
        table_.hints().onSouthTook(red3Sys);
    }
    if (pos == table_.myPlayerPos) table_.tutorial().checkBoughtTutorialLogic();
    auto deck = table_.getObj("deck1");
    // A drawn card is a new card: hidden hands may carry its placeholder id already.
    auto view = hands.makeCardView(cardId, deck, true);
    // Shrinks relative to the view's own scale: a view at 0.5 starts from 0.3.
    view->setScaleX(view->scaleX() * 0.6);
    view->setScaleY(view->scaleY() * 0.6);
    BuracoHandView::HandMove m;
    m.origin = "deck1";
    m.topCard = topCard;
    // Stays at -1 when the caller gave no size.
    m.deckSize = size;
    Tweens group{hands.moveCardToHand(pos, view, indexIn(hand, cardId), hand, m)};
    table_.appendGroup(group);
    // Face down on the stock, it waits there for its flight.
    view->setVisible(true);
    // Added only when it has no parent yet, so a view that already has its place among the layers
    // keeps it.
    if (table_.gameScreen && !view->parent()) table_.gameScreen->addChild(view);
    // The view joins the hand before the adjustment, so the seat's views already match the ids in
    // hand when the cards are laid out.
    hands.addToHand(pos, view);
    hands.adjustCardsOnHand(pos, hand);
}

// Runs once per card as its flight starts. A closed pile on the first take counts down: from 3,
// three cards leave 2, 1 and 0. Any other take drops the counter to 0 with the first card, and the
// following cards just repeat that.
void BuracoPileView::onPileCardTaken(const CardPtr& card, bool first, int discardPlace, int takenSize) {
    auto counter = table_.getObj("count_discard_back");
    if (table_.isClosedPile() && first) {
        // On a closed pile's first take the last card of the take gets a different highlight from
        // the rest: of three, places 0 and 1 get highlight 4 and place 2 gets highlight 3.
        if (discardPlace == takenSize - 1)
            card->setHighlight3(true);
        else
            card->setHighlight4(true);
        discardSize = std::max(0, discardSize - 1);
        setCounter(counter, std::to_string(discardSize));
    } else {
        discardSize = 0;
        setCounter(counter, "0");
        if (takenSize == 1)
            card->setHighlight4(true);
        else
            card->setHighlight3(true);
    }
    // Only the pile's list is emptied. The cards live on through the shared pointers that their
    // flights hold, and the later cards of the same take find the list already empty.
    graphicDiscard.clear();
}

// ================================================================ feet

void BuracoPileView::updateFoot(const std::string& pos, int chosenFootNumber) {
    // The object names use lower-case seats, so "SOUTH" with foot 1 becomes "foot_south1".
    std::string seat;
    for (char ch : pos) seat += static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    // One foot was taken: it leaves the table and the seat shows the marker with that number. EAST
    // with 2 hides foot2, shows "foot_east2" and hides "foot_east1".
    if (chosenFootNumber == 1 || chosenFootNumber == 2) {
        if (auto f = table_.getObj("foot" + std::to_string(chosenFootNumber))) f->setVisible(false);
        if (auto m = table_.getObj("foot_" + seat + "1")) m->setVisible(chosenFootNumber == 1);
        if (auto m = table_.getObj("foot_" + seat + "2")) m->setVisible(chosenFootNumber == 2);
        return;
    }
    // Zero puts both feet back on the table, whatever the seat; other numbers are ignored.
    if (chosenFootNumber == 0) {
        if (auto f = table_.getObj("foot1")) f->setVisible(true);
        if (auto f = table_.getObjAs<pf::MovieClip>("foot2")) {
            // Taking foot 2 may have played its clip forward, so it is rewound before it shows
            // again. The label is checked first because a back without "b" must keep its frame.
            f->gotoAndStop(1);
            if (auto back = f->getChild<pf::MovieClip>("back"); back && back->frameOfLabel("b") > 0)
                back->gotoAndStop("b");
            f->setVisible(true);
        }
        table_.updateDeckAndFootCardBack();
    }
}

void BuracoPileView::refreshFoots(bool southFoot, bool northFoot, bool eastFoot, bool westFoot, int footsLeft,
                                  bool loadGame) {
    const double delay = BuracoGameScreen::getRefreshDelay();
    // Alpha drops to 0 right away and rises after the refresh delay. Visibility is a separate
    // matter: a hidden object goes through the fade too and ends opaque, ready for a later call
    // that only shows it.
    auto fadeIn = [this, delay](const pf::DisplayObjectPtr& o) {
        if (!o) return;
        o->setAlpha(0);
        pf::Tween::to(*o, 1, {{"alpha", 1}}, {.delay = delay, .owner = table_.owner()});
    };
    // A restore knows that a seat took a foot but not which one, so each seat has one fixed marker
    // here: number 1 for south and north, number 2 for east and west.
    const std::pair<const char*, bool> markers[] = {{"foot_south1", southFoot},
                                                    {"foot_north1", northFoot},
                                                    {"foot_east2", eastFoot},
                                                    {"foot_west2", westFoot}};
    for (const auto& [name, took] : markers) {
        auto m = table_.getObj(name);
        if (!m) continue;
        m->setVisible(took);
        fadeIn(m);
    }
    auto foot1 = table_.getObj("foot1");
    auto foot2 = table_.getObjAs<pf::MovieClip>("foot2");
    // With 2 left both feet show, with 1 only foot1, with 0 neither.
    if (foot1) foot1->setVisible(footsLeft > 0);
    if (foot2) {
        foot2->setVisible(false);
        if (footsLeft == 2) {
            foot2->gotoAndStop(1);
            if (auto back = foot2->getChild<pf::MovieClip>("back"); back && back->frameOfLabel("b") > 0)
                back->gotoAndStop("b");
            foot2->setVisible(true);
        }
    }
    table_.updateDeckAndFootCardBack();
    fadeIn(foot1);
    fadeIn(foot2);
    // The sort button comes back once the restored hand has faded in (a saved game's own restore
    // keeps the hand as it was saved).
    table_.owner().delayedCall(delay + 1, [this, loadGame] {
        auto button = table_.getObj("sort_button");
        if (!button || button->visible() || loadGame) return;
        BuracoHandView& hands = table_.handView();
        hands.showSortButton();
        hands.setWaitingForHandSort(false);
        BuracoHandView::sortBySuit = true;
        hands.toggleSortMode(nullptr, false);
    });
}

// Turns the remaining foot into the new stock. The foot is chosen as in moveFootToHand, foot1
// while visible and foot2 otherwise, and the animation clip must carry the same number.
void BuracoPileView::moveFootToDeck() {
    auto foot1 = table_.getObj("foot1");
    const bool first = foot1 && foot1->visible();
    auto foot = first ? foot1 : table_.getObj("foot2");
    auto anim = table_.getObjAs<pf::MovieClip>(first ? "anim_morto_monte1" : "anim_morto_monte2");
    if (anim && table_.isVexaBuraco()) anim->setVisible(false);
    pf::OwnerRef alive = table_.owner();
    // Both steps count from the same point of the timeline: the stock changes 1.8 s on, with or
    // without the foot's animation before it.
    std::vector<pf::AnimationPtr> steps;
    // Only with extra animations on. The clip takes the foot's place at 0.5 and has until 1.8, so
    // 1.3, before the next step hides it.
    if (TableLooks::getExtraAnimation())
        steps.push_back(
            pf::Tween::delayedCall(0.5,
                                   [this, alive, foot, anim] {
                                       if (!alive.alive()) return;
                                       if (foot) foot->setVisible(false);
                                       if (anim && table_.gameScreen) {
                                           table_.gameScreen->addChild(anim);
                                           anim->setVisible(true);
                                           anim->gotoAndPlay(2);
                                       }
                                       for (const char* n : {"count_back", "deck_area"})
                                           if (auto o = table_.getObj(n); o && table_.gameScreen)
                                               table_.gameScreen->addChild(o);
                                   },
                                   {.owner = table_.owner()}));
    steps.push_back(
        pf::Tween::delayedCall(1.8,
                               [this, alive, foot] {
                                   if (!alive.alive()) return;
                                   // Hidden here as well, because the step at 0.5 may have been
                                   // left out.
                                   if (foot) foot->setVisible(false);
                                   for (const char* n : {"anim_morto_monte1", "anim_morto_monte2"})
                                       if (auto o = table_.getObj(n)) o->setVisible(false);
                                   for (const char* n : {"deck1", "deck2"})
                                       if (auto o = table_.getObj(n)) o->setVisible(true);
                                   // An absolute count, not an addition: the stock restarts at 11
                                   // whatever it showed before.
                                   setDeckSize(11);
                               },
                               {.owner = table_.owner()}));
    table_.animTimeline->appendMultiple(steps);
}

void BuracoPileView::recordFootPlacesOnce() {
    // Portrait tables with the sort button lift the feet above it; the designed places are kept
    // from the first reset so that later resets do not lift them again.
    if (BuracoGameScreen::isLandscape() || !table_.hasSortButton() || !table_.gameScreen) return;
    // The order is tied to footPlaces, as slot i holds the designed y of names[i]. Reordering or
    // inserting names would mix up the places kept from the first reset.
    const char* names[5] = {"foot1", "foot2", "anim_morto_monte1", "anim_morto_monte2", "animacao_morto"};
    auto button = table_.gameScreen->getChildByName("sort_button");
    // Without a button the lift is 0 and the objects go back to their recorded places.
    const double lift = button ? button->height() : 0;
    for (int i = 0; i < 5; ++i) {
        auto o = table_.gameScreen->getChildByName(names[i]);
        if (!o) continue;
        // Zero marks a place not recorded yet. With a designed y of 500 and a button 60 high, the
        // first reset stores 500 and sets 440; the next one starts from 500 again and gives 440,
        // not 380.
        if (footPlaces[i] == 0) footPlaces[i] = o->y();
        o->setY(footPlaces[i] - lift);
    }
}

}  // namespace zt
