// The Buraco table's melds: the listener `meldPlayed` keeps both sides'
// melds as ids and views, lays the whole side out again after every play
// (both sides in the Vexa column layout) and queues one group of moves,
// labels, arrows and the canastra and going-out animations on the table's
// animation timeline.
#include "buraco/BuracoMeldArea.h"

#include <algorithm>
#include <cmath>

#include "buraco/BuracoGameScreen.h"
#include "buraco/BuracoMeldRules.h"
#include "game/GameType.h"
#include "graphics/table/TableSound.h"
#include "graphics/util/AnimationPlayer.h"
#include "platform/tween/Tween.h"
#include "utils/Logger.h"

namespace zt {

namespace {

// Warnings go out under the table screen's logger name, so meld messages appear among the table's
// own. The logger is looked up on the first call and kept.
Logger& meldLog() {
    static Logger& l = Logger::getLogger("buraco::BuracoGameScreen");
    return l;
}

/// An id list sent by the referee, or none for an absent one (or anything that is not a list).
std::optional<std::vector<std::string>> refereeIdsOf(const pf::Value& v) {
    // An absent list and an empty one must stay apart: meldPlayed reads an absent hand as "not
    // sent" and an empty hand as the seat going out.
    if (!v.isList() || !v.list()) return std::nullopt;
    std::vector<std::string> ids;
    ids.reserve(v.list()->size());
    for (const auto& e : *v.list()) ids.push_back(e.toText());
    return ids;
}

/// The index of the side's meld that holds the view, -1 for none.
int meldIndexOf(const BuracoMeldSide& side, const CardPtr& card) {
    // Views are compared by pointer, not by card value, so two cards with the same id in different
    // melds are told apart.
    for (size_t i = 0; i < side.melds.size(); ++i)
        if (std::find(side.melds[i].begin(), side.melds[i].end(), card) != side.melds[i].end())
            return static_cast<int>(i);
    return -1;
}

// The ghost is recognised by its shape and value: a single-card meld whose card is "x00x00". It
// sits in the side's lists during meldPlayed and needs its own branch in the walk.
bool isGhostMeld(const std::vector<CardPtr>& meld) {
    return meld.size() == 1 && meld.front() && meld.front()->value() == "x00x00";
}

/// The types with canastras of 500 and 1000.
bool canasta1000(const std::string& t) {
    return t != GameType::TRANCA && t != GameType::TRANCAMANO && t != GameType::VEXABURACO &&
           t != GameType::VEXABURACOMANO;
}

}  // namespace

/// What one call of meldPlayed carries through the walk of a side.
struct BuracoMeldArea::MeldWalk {
    // The seat after the two-seat column renaming, so it can be "EAST" for a call that named
    // "NORTH".
    std::string pos;
    // The index after clamping to the end of the side's list, not the raw argument.
    int indexMeld = 0;
    bool refresh = false;
    // Neither list was sent and it is not a restore: the meld already in the lists is put back in
    // its place.
    bool relay = false;
    bool goingOut = false;
    bool columns = false;
    // A copy of the meld's views from before the lists are rewritten. A card missing from it
    // counts as newly laid.
    std::vector<CardPtr> oldViews;
    // Gathered by the whole walk and put on the timeline in one go at the end, with times inside
    // it counted from the same start.
    std::vector<pf::AnimationPtr> group;
    int meldsP = 0, meldsO = 0;
    // The seat whose hand gives the cards. With two seats it is "NORTH" even when pos is "EAST",
    // because the hand keeps its seat name.
    std::string handSeat;
    /// The play came from the local hand: the referee's hand is the local hand now.
    bool ownPlay = false;
};

BuracoMeldArea::BuracoMeldArea(BuracoGameScreen& table) : table_(table) {
    // The orientation is read once, here; a later change of orientation does not move this limit.
    meldLimitHorizontal = BuracoGameScreen::isLandscape() ? 1045 : 520;
}

bool BuracoMeldArea::isMeldSideMine(const std::string& pos) const {
    // NORTH is the partner at four seats but the opponent at two, so the same seat name leads to
    // different sides depending on the table.
    if (pos == "SOUTH") return true;
    return pos == "NORTH" && !table_.isTwoPlayers();
}

BuracoMeldSide& BuracoMeldArea::meldSide(const std::string& pos) {
    return isMeldSideMine(pos) ? southSide : northSide;
}

const BuracoMeldSide& BuracoMeldArea::meldSide(const std::string& pos) const {
    return isMeldSideMine(pos) ? southSide : northSide;
}

bool BuracoMeldArea::isMeldsInColumns() const {
    return (table_.gameType == GameType::VEXABURACO || table_.gameType == GameType::VEXABURACOMANO) &&
           table_.isLandscapeGame();
}

const std::vector<CardPtr>* BuracoMeldArea::getMeld(const std::string& seat, int index) const {
    return meldSide(seat).meld(index);
}

// The name "south" gives the local side and anything else the other one. The result refers to the
// live lists, so a later play changes it under a caller that keeps the reference.
const std::vector<std::vector<std::string>>& BuracoMeldArea::meldIdsOf(const std::string& side) const {
    return side == "south" ? southSide.meldsSystem : northSide.meldsSystem;
}

int BuracoMeldArea::getCardOnSouthMelds(const CardPtr& card) const {
    return meldIndexOf(southSide, card);
}

bool BuracoMeldArea::cardIsOnMelds(const CardPtr& card) const {
    return card && (meldIndexOf(southSide, card) >= 0 || meldIndexOf(northSide, card) >= 0);
}

std::vector<CardPtr> BuracoMeldArea::meldViews() const {
    std::vector<CardPtr> views;
    for (const auto* side : {&southSide, &northSide})
        for (const auto& meld : side->melds) views.insert(views.end(), meld.begin(), meld.end());
    return views;
}

// The new layer takes the old one's child index, read before the removal, so whatever stands above
// or below it keeps its order. Delayed steps that read the member when they run will use the new
// layer.
void BuracoMeldArea::renewCardsOnMeldsLayer() {
    cardsOnMeldsLayer->removeChildren();
    auto fresh = std::make_shared<pf::Sprite>();
    if (auto* parent = cardsOnMeldsLayer->parent()) {
        const int at = parent->getChildIndex(cardsOnMeldsLayer.get());
        parent->removeChild(cardsOnMeldsLayer.get());
        parent->addChildAt(fresh, at);
    }
    cardsOnMeldsLayer = fresh;
}

// The labels go up after the cards, which keeps them above the cards.
void BuracoMeldArea::raiseLayers() {
    if (!table_.gameScreen) return;
    table_.gameScreen->addChild(cardsOnMeldsLayer);
    table_.gameScreen->addChild(labelsLayer);
}

// Handles a play, a restore and a re-lay in one pass. It checks the input, rewrites the side's ids
// and views, adds the ghost, computes positions, walks the melds to collect animations, queues
// them and takes the ghost out again. The positions must be computed after the lists change and
// before the walk, which reads them.
void BuracoMeldArea::meldPlayed(const std::string& pos0, int indexMeld, const pf::Value& meldValue,
                                const pf::Value& handValue, bool refresh, bool dirtiedCleanCanasta,
                                bool playingRedThree) {
    (void)playingRedThree;
    // Comes before the checks, so a refused call still takes the loading icon away.
    table_.hideLoadingIcon();
    if (!table_.gameScreen) return;
    // Both sides and the hands are kept per seat: a name no seat has would land on the other team.
    if (!table_.pileView().knowsSeat(pos0, "meldPlayed")) return;
    BuracoHandView& hands = table_.handView();
    MeldWalk w;
    w.columns = isMeldsInColumns();
    // The column layout works on the names SOUTH and EAST, so the opponent at a two-seat table,
    // who sits at NORTH, is renamed for the melds. The hand keeps the real seat, worked out
    // further down.
    w.pos = w.columns && table_.isTwoPlayers() && pos0 == "NORTH" ? "EAST" : pos0;
    w.refresh = refresh;
    auto meld = refereeIdsOf(meldValue);
    const auto hand = refereeIdsOf(handValue);
    w.relay = !meld && !hand && !refresh;
    BuracoMeldSide& side = meldSide(w.pos);
    // A restore, or a call with just a hand, also ends here when the meld is absent; a re-lay is
    // the one case allowed to come without it.
    if (indexMeld < 0 || (!w.relay && !meld)) {
        meldLog().warn("meldPlayed without a meld or with a negative index: " + std::to_string(indexMeld));
        return;
    }
    if (meld && meld->empty()) {
        // No cards leave nothing to lay out, label or touch; the layouts assume at least one.
        meldLog().warn("meldPlayed with an empty meld for " + pos0 + " at " + std::to_string(indexMeld));
        return;
    }
    // A re-lay needs an existing meld. An index equal to the count, which means a new meld in a
    // play, has nothing to put back.
    if (w.relay && indexMeld >= side.count()) return;
    // With 3 melds on the side, index 3 is the normal new meld and passes, while index 5 is logged
    // and becomes 3.
    if (indexMeld > side.count()) {
        // A gap in the indices would leave melds without views: the new meld goes last.
        meldLog().warn("meldPlayed index " + std::to_string(indexMeld) + " past the side's " +
                       std::to_string(side.count()) + " melds");
        indexMeld = side.count();
    }
    w.indexMeld = indexMeld;
    if (meld) {
        const bool vexa =
            table_.gameType == GameType::VEXABURACO || table_.gameType == GameType::VEXABURACOMANO;
        // The Vexa types turn the id order round for a portrait play and for a landscape restore;
        // a portrait restore and a landscape play keep the order received. This comes before the
        // twos are moved, so that step works on the display order.
        if (vexa && ((!table_.isLandscapeGame() && !refresh) || (table_.isLandscapeGame() && refresh)))
            std::reverse(meld->begin(), meld->end());
        // Applies to melds of three or more cards at tables that allow trincas; shorter ones keep
        // their order.
        if (table_.allowsTrincas() && meld->size() > 2) *meld = BuracoMeldRules::send2ToEndOfMeld(*meld);
    }
    // 5-6: the seat's hand and the meld as it was.
    const std::string handSeat = w.pos == "EAST" && table_.isTwoPlayers() ? "NORTH" : w.pos;
    w.handSeat = handSeat;
    // Must be copied before the views are replaced below. A new meld has no old views, so all its
    // cards count as new.
    if (const auto* old = side.meld(indexMeld)) w.oldViews = *old;
    if (table_.isClosedPile()) {
        for (const auto& c : hands.handOf(handSeat))
            if (c) {
                c->setHighlight3(false);
                c->setHighlight4(false);
            }
    }
    // Needs the hand list as well as the seat: a restore or re-lay of the local side without a
    // hand leaves the stored hand alone.
    w.ownPlay = w.pos == "SOUTH" && hand;
    if (w.ownPlay) hands.setSouthHand(*hand);
    // An absent hand is not going out, and a restore never is, even with an empty hand.
    w.goingOut = !refresh && hand && hand->empty();
    // Tested after the local hand was stored, so a play that arrives before a deal still updates
    // that hand although no meld is laid.
    if (!meldListsExist) {
        // Before a deal there are no meld lists to lay the meld into: nothing is laid or shown.
        meldLog().warn("meldPlayed before any deal for " + pos0 + " at " + std::to_string(indexMeld));
        return;
    }
    // 7: the side's lists.
    if (!w.relay) {
        // An index equal to the count opens a new meld. Both lists grow together because the rest
        // of the code reads ids and views by the same index.
        if (indexMeld == side.count()) {
            side.melds.emplace_back();
            side.meldsSystem.emplace_back();
        }
        // The list sent is the complete meld, so it replaces the old ids and is not appended to
        // them.
        side.meldsSystem[static_cast<size_t>(indexMeld)] = *meld;
        std::vector<CardPtr> views;
        views.reserve(meld->size());
        for (const auto& id : *meld) {
            // The meld's own card, else the seat's (whatever ids the other hands carry).
            CardPtr v;
            // The search through the views already picked stops one view from standing for two
            // equal ids: the second id goes on to the next matching view, then to the hand.
            for (const auto& old : w.oldViews)
                if (old && old->value() == id && std::find(views.begin(), views.end(), old) == views.end()) {
                    v = old;
                    break;
                }
            if (!v) v = hands.takeFromHand(handSeat, id, hand ? &*hand : nullptr);
            if (v) {
                if (!v->selected()) v->setSelected(true);
            } else {
                // Neither the old meld nor the hand had a view for this id. The new one starts at
                // deck1 and stays hidden until walkMeldSide shows it.
                v = hands.makeCardView(id, table_.getObj("deck1"), false);
                v->setVisible(false);
                table_.gameScreen->addChild(v);
            }
            views.push_back(v);
        }
        side.melds[static_cast<size_t>(indexMeld)] = std::move(views);
    }
    // 8: the ghost meld marks where the team's next new meld starts.
    const bool ghostOnSide = !w.columns && &side == &southSide;
    if (ghostOnSide) {
        // The ghost goes into both lists so that the row layout gives it a place like a real meld;
        // step 15 reads that place and removes it.
        ensureGhostCard();
        if (side.melds.empty() || !isGhostMeld(side.melds.back())) {
            side.melds.push_back({ghostCard});
            side.meldsSystem.push_back({ghostCard->value()});
        }
    }
    // 9: positions.
    if (w.columns) {
        // Columns need both sides computed, because the walk below visits both. The row layout
        // computes and walks the played side alone.
        calculateAllXYsVertical(w.pos);
        calculateAllXYsVertical(isMeldSideMine(w.pos) ? "EAST" : "SOUTH");
        w.meldsP = southSide.count();
        w.meldsO = northSide.count();
        BuracoMeldLayout::compactTestColumns(w.meldsP, w.meldsO);
    } else {
        // Rows allowed: 2 in landscape, 3 in portrait with ads and 4 in portrait without them.
        const int lines = table_.isLandscapeGame() ? 2 : table_.hasAds() ? 3 : 4;
        calculateAllXYs(w.pos, 50, lines);
    }
    // 12: the walk.
    if (w.columns) {
        walkMeldSide(w, "SOUTH");
        walkMeldSide(w, "EAST");
    } else {
        walkMeldSide(w, w.pos);
    }
    // 13: the rest of the hand closes up, its marks fitted and its layers restacked. A restore
    // gives no hand: its two steps still take their place on the timeline and do nothing.
    if (!w.relay) {
        if (hand) {
            Tweens handMoves;
            hands.adjustCardsOnHand(handSeat, *hand, false, &handMoves);
            w.group.insert(w.group.end(), handMoves.begin(), handMoves.end());
        }
        // Ahead of the moves: the hand's marks fitted, then its layers restacked.
        const auto rest = hand;
        if (table_.animTimeline) {
            table_.animTimeline->append(pf::Tween::delayedCall(
                0.1,
                [this, handSeat, rest] {
                    // Uses the hand as this call received it, copied into the step, since later
                    // plays may have changed the hand by the time it runs.
                    if (rest) table_.handView().adjustCardsValueAndSuitOnHand(handSeat, *rest);
                },
                {.owner = table_.owner()}));
            table_.animTimeline->append(pf::Tween::delayedCall(0.1,
                                                               [this, handSeat, rest] {
                                                                   if (rest)
                                                                       table_.handView().sortCardLayers(
                                                                           handSeat, *rest);
                                                               },
                                                               {.owner = table_.owner()}));
        }
    }
    // 14: a restore runs at once; a play queues its group after the earlier events.
    if (refresh) {
        if (w.columns) {
            updateDivisaoCentral();
            for (const char* name : {"divisao_central", "divisao_central_new"})
                if (auto d = table_.getObj(name)) d->setX(divisaoCentralX);
        }
    } else {
        // The reaction belongs to training tables and to the local player's own turn, when the
        // play made a clean canastra dirty.
        if (table_.isTreino() && table_.isMyTurn() && dirtiedCleanCanasta) {
            w.group.push_back(pf::Tween::delayedCall(0.1, [this] { table_.attemptReactionDirty(); },
                                                     {.owner = table_.owner()}));
        }
        // A re-lay passes here too, with its corner-mark steps in the rows. An empty group is left
        // off the timeline.
        if (table_.animTimeline && !w.group.empty()) table_.animTimeline->appendMultiple(w.group);
    }
    // 15: the ghost card waits, hidden, where the next meld goes; its meld leaves the lists.
    if (ghostOnSide && !side.melds.empty() && isGhostMeld(side.melds.back())) {
        // The ghost is the last meld, so with two real melds it is index 2. Its place must be read
        // before the lists and positions are cut back to two entries.
        const int g = side.count() - 1;
        ghostCard->setX(getCardPositionX("SOUTH", g, 0));
        ghostCard->setY(getMeldY("SOUTH", g));
        ghostCard->setVisible(false);
        side.melds.pop_back();
        side.meldsSystem.pop_back();
        // Drops the position rows left over from the ghost, so the places have no more entries
        // than there are melds. It shortens a list but never lengthens it.
        auto trim = [&](std::vector<std::vector<double>>& v) {
            if (static_cast<int>(v.size()) > side.count()) v.resize(static_cast<size_t>(side.count()));
        };
        trim(side.places.meldsXs);
        trim(side.places.meldsYs);
        trim(side.places.meldArrowsXs);
        trim(side.places.meldArrowsYs);
    }
    // Reached by restores and re-lays of SOUTH as well, so these also clear the player's
    // selection.
    if (w.pos == "SOUTH") hands.clearSelection();
}

// Goes through the melds of one side and through each meld's ids in display order. It sends cards
// to their slots, then refreshes arrows, label and corner marks. Animations are collected in
// w.group; the caller decides whether to queue them.
void BuracoMeldArea::walkMeldSide(MeldWalk& w, const std::string& sideSeat) {
    BuracoMeldSide& side = meldSide(sideSeat);
    // Compares the sides themselves, not seat names, because SOUTH and a partner's NORTH share one
    // side.
    const bool played = &side == &meldSide(w.pos);
    const bool extra = TableLooks::getExtraAnimation();
    for (int i = 0; i < side.count(); ++i) {
        const bool ghost = isGhostMeld(side.melds[static_cast<size_t>(i)]);
        if (!ghost) updateEventBox(sideSeat, i);
        const bool thisMeld = played && i == w.indexMeld;
        // A re-lay moves the re-laid meld's cards only; every meld's arrows, label and marks come back.
        const bool walkCards = !w.relay || thisMeld;
        // Copies, because the delayed steps below keep the views and run after the side's lists
        // may have changed.
        const auto views = side.melds[static_cast<size_t>(i)];
        const auto ids = side.meldsSystem[static_cast<size_t>(i)];
        // The number of cards in the spotlight row: a meld going from 3 to 5 cards gives 2, which
        // animateBatida uses to centre them.
        int newCards = 0;
        if (thisMeld)
            for (const auto& id : ids)
                if (std::none_of(w.oldViews.begin(), w.oldViews.end(),
                                 [&](const CardPtr& c) { return c && c->value() == id; }))
                    ++newCards;
        bool restack = false, canastraShown = false;
        int k = 0, lastFlown = -1;
        for (size_t j = 0; walkCards && j < ids.size(); ++j) {
            auto it = std::find_if(views.begin(), views.end(),
                                   [&](const CardPtr& c) { return c && c->value() == ids[j]; });
            if (it == views.end()) continue;
            const CardPtr& card = *it;
            // Remembered before the move and restored after it, so a suit mark that was hidden
            // stays hidden.
            const bool suitHidden = card->naipeBuraco() && !card->naipeBuraco()->visible();
            card->setHighlight3(false);
            card->setHighlight4(false);
            double delay = 0;
            const bool isNew = std::none_of(w.oldViews.begin(), w.oldViews.end(),
                                            [&](const CardPtr& c) { return c == card; });
            if (thisMeld && !w.refresh && !w.relay && isNew) {
                // The old views are passed explicitly because the side already holds the new meld.
                // A brand new meld gives -1, no wild card.
                const int oldJoker = w.oldViews.empty() ? -1 : getJokerIndexOnMeld(sideSeat, i, &w.oldViews);
                const bool canastra = BuracoMeldRules::becameCanastra(
                    static_cast<int>(w.oldViews.size()), oldJoker, static_cast<int>(ids.size()),
                    getJokerIndexOnMeld(sideSeat, i), canasta1000(table_.gameType));
                // These cards stop at the spotlight first, so their move to the meld waits one
                // second, the length of that flight. The wait applies even when the extra
                // animation is switched off. Column layouts skip it.
                if ((canastra || w.goingOut) && !w.columns) {
                    delay = 1;
                    if (extra) animateBatida(card, k, newCards, w.group, 1, w.goingOut);
                    ++k;
                    restack = true;
                    lastFlown = static_cast<int>(j);
                    // The canastra test holds for each new card of the play, so the flag keeps the
                    // celebration to one per meld.
                    if (canastra && !canastraShown) {
                        canastraShown = true;
                        animateCanastra(sideSeat, i, views, ids, w.group);
                    }
                }
            }
            const int slot = static_cast<int>(j);
            const double x = getCardPositionX(sideSeat, i, slot);
            // In rows a meld shares one y; in columns each card has its own.
            const double y = w.columns ? getCardPositionY(sideSeat, i, slot) : getMeldY(sideSeat, i);
            // The ghost is set in place directly, with no tween, and is left out of the hand's
            // bookkeeping below.
            if (ghost) {
                card->setX(x);
                card->setY(y);
            } else {
                auto moves = moveCardToMeld(sideSeat, card, ids, i, slot, x, y, delay, w.refresh, w.ownPlay);
                if (!card->visible()) {
                    // A view made for the meld waits hidden on the stock until its move starts.
                    std::weak_ptr<Card> weak = card;
                    // Holds the card weakly, so a waiting step neither keeps a discarded view
                    // alive nor fails when it is gone.
                    auto show = [weak] {
                        if (auto c = weak.lock()) {
                            c->setVisible(true);
                            c->showCard(false);
                        }
                    };
                    if (w.refresh || w.relay)
                        show();
                    else
                        w.group.push_back(pf::Tween::delayedCall(delay, show, {.owner = table_.owner()}));
                }
                // The moves of a restore or re-lay are kept out of the group, so they do not wait
                // for earlier events on the timeline.
                if (!w.refresh && !w.relay) w.group.insert(w.group.end(), moves.begin(), moves.end());
            }
            if (suitHidden) card->hideSuitValue();
            if (!ghost) table_.handView().removeViewFromHand(w.handSeat, card);
        }
        if (thisMeld && w.goingOut) {
            // The going-out clip is placed by the last card that went through the spotlight. In
            // columns no card does, so slot 0 is used.
            const int flown = lastFlown >= 0 ? lastFlown : 0;
            const double bx = getCardPositionX(sideSeat, i, flown) - 229.45;
            const double by =
                (w.columns ? getCardPositionY(sideSeat, i, flown) : getMeldY(sideSeat, i)) + 153.45;
            // The position is worked out now, while the clip is looked up when the step runs, half
            // a second after the one-second flight ends.
            w.group.push_back(pf::Tween::delayedCall(1.5,
                                                     [this, bx, by] {
                                                         auto clip = table_.getObjAs<pf::MovieClip>(
                                                             "animacao_batida");
                                                         if (!clip || !table_.gameScreen) return;
                                                         table_.gameScreen->addChild(clip);
                                                         clip->setX(bx);
                                                         clip->setY(by);
                                                         clip->setVisible(true);
                                                         AnimationPlayer::play(clip, 2);
                                                     },
                                                     {.owner = table_.owner()}));
        }
        // The spotlight flight moves cards onto the GUI layer, so the whole meld is added again in
        // order, which restores the overlap of its cards.
        if (restack) {
            w.group.push_back(pf::Tween::delayedCall(1.7,
                                                     [this, views] {
                                                         for (const auto& c : views)
                                                             cardsOnMeldsLayer->addChild(c);
                                                     },
                                                     {.owner = table_.owner()}));
        }
        if (!ghost) {
            placeMeldArrows(sideSeat, i, w.refresh, w.relay);
            auto label = showMeldSize(sideSeat, views, i, w.refresh, 0, w.relay);
            if (!w.relay && !w.refresh) w.group.insert(w.group.end(), label.begin(), label.end());
            // The corner marks fit the meld's spacing once the cards have started moving.
            const double spacing =
                w.columns || table_.isLandscapeGame()
                    ? side.places.distanceCards
                    : (ids.size() > 1 ? getCardPositionX(sideSeat, i, 1) - getCardPositionX(sideSeat, i, 0)
                                      : side.places.distanceCards);
            // Copied out of w because the step may run after meldPlayed has returned, when w no
            // longer exists.
            const bool columns = w.columns, relay = w.relay;
            auto fit = [this, sideSeat, i, views, spacing, columns, relay] {
                if (columns)
                    adjustCardsValueAndSuitOnMeldVertical(sideSeat, views, i, !relay);
                else
                    adjustCardsValueAndSuitOnMeld(sideSeat, i, views, spacing);
            };
            // A re-lay in columns fits its marks at once; the other cases wait 0.1 seconds.
            if (w.relay && w.columns)
                fit();
            else
                w.group.push_back(pf::Tween::delayedCall(0.1, fit, {.owner = table_.owner()}));
            // Compact rows use narrow arrows. The size check covers a meld that has no arrow
            // entry.
            if (!w.columns && isCompactMode(sideSeat) && i < static_cast<int>(side.meldArrows.size())) {
                for (auto& a : side.meldArrows[static_cast<size_t>(i)])
                    if (a) {
                        a->setWidth(12);
                        a->setHeight(30);
                    }
            }
        }
    }
}

// Centres the n cards around cx. In landscape with n = 3, centring is 100 and the cards stand at
// 475, 575 and 675. In portrait, more than six cards share 600 units: n = 8 gives a spacing of 75
// and runs from 87.5 to 612.5.
void BuracoMeldArea::animateBatida(const CardPtr& card, int k, int n, std::vector<pf::AnimationPtr>& group,
                                   double t, bool goingOut) {
    double cx = 575, cy = 280, spacing = 100, centring = (n - 1) * 50.0;
    if (!table_.isLandscapeGame()) {
        cx = 350;
        cy = 500;
        if (n > 6) {
            spacing = 600.0 / n;
            centring = (n - 1) * (600.0 / n) / 2;
        }
    }
    // Played once, by the first card. The delay is t - 1, so the walk's t of 1 starts it
    // immediately; a t below 1 would give a negative delay.
    if (goingOut && k == 0)
        group.push_back(pf::Tween::delayedCall(t - 1, [] { TableSound::play("buraco_sfx_bater_b.mp3"); },
                                               {.owner = table_.owner()}));
    std::weak_ptr<Card> weak = card;
    pf::TweenVars vars{.ease = pf::Ease::quartOut, .owner = table_.owner()};
    // The change of layer waits for the tween's start, so a queued card stays where it was until
    // its turn comes.
    vars.onStart = [this, weak] {
        auto c = weak.lock();
        if (!c) return;
        c->setHighlight3(false);
        c->setHighlight4(false);
        table_.guiLayer->addChild(c);
        c->setVisible(true);
        c->showCard(false);
    };
    group.push_back(pf::Tween::to(
        *card, t,
        {{"x", cx + k * spacing - centring}, {"y", cy}, {"rotation", -10}, {"scaleX", 1}, {"scaleY", 1}},
        vars));
}

// Runs a wave along the finished row, then a sound and a clip. Card j rises 12 units at 2 + 0.1 *
// j seconds and starts back 0.2 later: card 6 rises at 2.6 and starts down at 2.8. The times leave
// room for the spotlight flight before the wave.
void BuracoMeldArea::animateCanastra(const std::string& sideSeat, int indexMeld,
                                     const std::vector<CardPtr>& views, const std::vector<std::string>& ids,
                                     std::vector<pf::AnimationPtr>& group) {
    const int len = static_cast<int>(ids.size());
    const double rowY = getMeldY(sideSeat, indexMeld);
    for (size_t j = 0; j < views.size(); ++j) {
        const double start = 2 + 0.1 * static_cast<double>(j);
        group.push_back(
            pf::Tween::to(*views[j], 0.2, {{"y", rowY - 12}}, {.delay = start, .owner = table_.owner()}));
        group.push_back(
            pf::Tween::to(*views[j], 0.2, {{"y", rowY}}, {.delay = start + 0.2, .owner = table_.owner()}));
    }
    // A wild card found in the meld makes it dirty, which rules out the 500 and 1000 effects
    // whatever the length.
    const bool dirty = getJokerIndexOnMeld(sideSeat, indexMeld, &views) != -1;
    const bool big = canasta1000(table_.gameType) && !dirty;
    std::string sound = "buraco_sfx_limpa_b.mp3";
    // j sets how far into the wave the sound falls. A clean meld of 7 gives j = 2 and plays at 2.6
    // seconds; a dirty one gives j = 1 and plays at 2.5. A clean 14 at a 500/1000 type gives j = 8
    // and plays at 3.2.
    int j = len - 5;
    if (dirty) {
        sound = "buraco_sfx_suja_c.mp3";
        j = len - 6;
    } else if (big && len == 14) {
        sound = "buraco_sfx_1000_b.mp3";
        j = len - 6;
    } else if (big && len == 13) {
        sound = "buraco_sfx_500_b.mp3";
        j = len - 7;
    }
    group.push_back(pf::Tween::delayedCall(2.4 + 0.1 * j, [sound] { TableSound::play(sound); },
                                           {.owner = table_.owner()}));
    const std::string clipName = dirty              ? "anim_canastra_suja"
                                 : big && len >= 13 ? "anim_canastra_1000"
                                                    : "anim_canastra_limpa";
    // len / 2 is the middle slot, slot 3 for seven cards, so the clip is centred on the row.
    const double cx = getCardPositionX(sideSeat, indexMeld, len / 2), cy = rowY + 45;
    // Starts 0.1 seconds after the last card begins to rise: 2.7 for seven cards.
    group.push_back(pf::Tween::delayedCall(2 + 0.1 * len,
                                           [this, clipName, cx, cy] {
                                               auto clip = table_.getObjAs<pf::MovieClip>(clipName);
                                               if (!clip || !table_.gameScreen) return;
                                               clip->setX(cx);
                                               clip->setY(cy);
                                               table_.gameScreen->addChild(clip);
                                               clip->setVisible(true);
                                               AnimationPlayer::play(clip, 2);
                                           },
                                           {.owner = table_.owner()}));
    if (table_.isTreino() && table_.getCurrentPlayerPosition() == "SOUTH")
        group.push_back(pf::Tween::delayedCall(0.1, [this] { table_.attemptReactionCanasta(); },
                                               {.owner = table_.owner()}));
}

// Arrows and touch boxes are taken off the display while the lists still name them, before
// clearForDeal. Card views are not taken off here, so a caller that needs them from meldViews
// should ask first.
void BuracoMeldArea::clearMeldArea(bool forDeal) {
    meldListsExist = forDeal;
    for (BuracoMeldSide* side : {&southSide, &northSide}) {
        for (auto& pair : side->meldArrows)
            for (auto& a : pair)
                if (a && a->parent()) a->parent()->removeChild(a);
        for (auto& b : side->meldEventBoxes)
            if (b && b->parent()) b->parent()->removeChild(b);
        side->clearForDeal();
    }
    dropLabels();
}

// Melds without a label are skipped, so a position in the result is not a meld index.
std::vector<pf::MovieClipPtr> BuracoMeldArea::meldLabels() const {
    std::vector<pf::MovieClipPtr> out;
    for (const BuracoMeldSide* side : {&southSide, &northSide})
        for (const auto& l : side->labels)
            if (l) out.push_back(l);
    return out;
}

void BuracoMeldArea::dropLabels() {
    for (BuracoMeldSide* side : {&southSide, &northSide}) {
        // Labels and their extensions are removed from whatever parent they have now, since they
        // can stand on different layers.
        for (const auto* list : {&side->labels, &side->labelExtensions})
            for (const auto& l : *list) {
                if (!l) continue;
                l->setVisible(false);
                l->stop();
                if (l->parent()) l->parent()->removeChild(l);
            }
        // The four lists are emptied together because they describe the same labels; leaving one
        // filled would pair old sizes or states with new labels.
        side->labels.clear();
        side->labelExtensions.clear();
        side->labelSizes.clear();
        side->extensionStates.clear();
    }
}

// Leaves the meld lists themselves alone; clearMeldArea empties those. The ghost is detached
// before its pointer is dropped, or it would stay on the display with no way to reach it from
// here.
void BuracoMeldArea::resetForNewTable() {
    dropLabels();
    reachedMaxLines = false;
    if (ghostCard && ghostCard->parent()) ghostCard->parent()->removeChild(ghostCard);
    ghostCard.reset();
}

}  // namespace zt
