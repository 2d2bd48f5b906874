/*
 * Deals a hand, lays cards on the table, moves them to the capture piles and rebuilds the whole
 * table after a refresh. The card lists change at once, while the matching flights, sounds and
 * counters are queued on animTimeline and play later; code that runs inside a queued call
 * therefore sees the lists as they stand at that moment. updatedCommunity holds the table as
 * already decided, and communityCards takes in a newly laid card when its flight starts.
 * beginDistribution sets the spacing that the deal reads, createDeck fills deckList, and
 * distributeCards then deals or restores and closes with endOfDeal.
 */
#include <algorithm>
#include <cmath>

#include "avatar/Avatar.h"
#include "graphics/cards/Card.h"
#include "graphics/table/BuracoScoreboard.h"
#include "graphics/table/TableSound.h"
#include "graphics/table/TableText.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/TextField.h"
#include "platform/tween/Ease.h"
#include "scopa/CaptureTableParts.h"
#include "scopa/ScopaClips.h"
#include "scopa/ScopaGameScreen.h"
#include "scopa/system/ScopaCards.h"
#include "sound/GameSoundsFiles.h"
#include "utils/Logger.h"

namespace zt {

namespace {

constexpr double HAND_FLIGHT_S = 0.5;
constexpr double TABLE_FLIGHT_S = 0.3;
// Delay between the rounds of a deal: the third card of each seat has index 2, starts after 0.2 s
// and lands after 0.7 s, counting the 0.5 s flight.
constexpr double PASS_STAGGER_S = 0.1;

}  // namespace

// ---------------------------------------------------------------------- lists

std::vector<CardPtr>& ScopaGameScreen::getHandList(const std::string& seat) {
    // The reference is to the live list, so callers push, erase and sort directly in the hand.
    auto it = handCards.find(seat);
    if (it != handCards.end()) return it->second;
    // A seat the table does not seat: an empty list of its own, never a new seat.
    static thread_local std::vector<CardPtr> none;
    // Cleared on each call because the list is shared by all unknown seats; a card pushed into it
    // is gone at the next such call.
    none.clear();
    return none;
}

CardPtr ScopaGameScreen::findCard(const std::string& cardId, const std::vector<CardPtr>& cards) {
    // Null entries are passed over, and the first card with the value wins. No match gives a null
    // pointer, which callers use as a plain yes or no.
    for (const auto& c : cards)
        if (c && c->value() == cardId) return c;
    return nullptr;
}

CardPtr ScopaGameScreen::findCardAllHands(const std::string& code) const {
    // Only seats in directions count, so with two seats the west and east hands are not searched.
    // The lookup uses find because this const method must not create entries.
    for (const auto& seat : directions) {
        auto it = handCards.find(seat);
        if (it == handCards.end()) continue;
        if (auto c = findCard(code, it->second)) return c;
    }
    return nullptr;
}

CardPtr ScopaGameScreen::createCard(const std::string&) {
    // The argument is not used: every card starts face down without a value from the caller, who
    // sets one later with setValue.
    return CaptureTableParts::faceDownCard(*this, cardsType);
}

// ---------------------------------------------------------------------- the start of a hand

void ScopaGameScreen::beginDistribution() {
    if (scoreboard) scoreboard->setVisible(true);
    std::vector<pf::AnimationPtr> group;
    for (const auto& seat : directions) {
        const std::string s = TableText::lowerKey(seat);
        auto avatar = getSeatAvatar(seat);
        // Ends any movement still running on the avatar, which would otherwise pull against the
        // one queued below.
        if (avatar) pf::Tween::killTweensOf(*avatar);
        if (firstDistribution && avatar)
            if (auto move =
                    CaptureTableParts::avatarToHand(*this, seat, 0.5, [this] { maybeShowTutorial(); }))
                group.push_back(move);
        // The frames, like the score block and the tips further down, fade in only for the first
        // deal; later hands find them already on the table.
        if (auto frame = firstDistribution ? part("capture_" + s + "_frame") : nullptr) {
            frame->setAlpha(0);
            frame->setVisible(true);
            group.push_back(pf::Tween::to(*frame, 0.5, {{"alpha", 1}}, {.owner = owner()}));
        }
    }
    if (firstDistribution) {
        if (auto block = getObjAs<pf::MovieClip>("scores")) {
            block->setAlpha(0);
            block->setVisible(true);
            // The label change waits for the fade to start, by which time the block may be gone,
            // hence the weak pointer and the null check inside the loop.
            std::weak_ptr<pf::MovieClip> weak = block;
            group.push_back(pf::Tween::to(*block, 0.5, {{"alpha", 1}},
                                          {.onStart =
                                               [weak] {
                                                   // The side labels read without a colon on the table.
                                                   auto b = weak.lock();
                                                   for (const char* name : {"us", "them"})
                                                       if (auto t = b ? b->getChild<pf::TextField>(name)
                                                                      : nullptr) {
                                                           std::string text = t->text();
                                                           std::erase(text, ':');
                                                           t->setText(text);
                                                       }
                                               },
                                           .owner = owner()}));
        }
        if (!isScopone())
            if (auto tips = getObjAs<pf::MovieClip>("tips")) {
                tips->gotoAndStop(isNapolitanCard() ? 1 : 3);
                tips->setAlpha(0);
                tips->setVisible(true);
                group.push_back(pf::Tween::to(*tips, 0.5, {{"alpha", 1}}, {.owner = owner()}));
            }
    }
    // Outside the first-deal condition, so the carpet gets its frame and logo again and fades in
    // for every hand.
    if (auto carpet = getObjAs<pf::MovieClip>("carpet")) {
        carpet->gotoAndStop(carpetFrame());
        setLogoVexaCarpet();
        carpet->setAlpha(0);
        carpet->setVisible(true);
        group.push_back(pf::Tween::to(*carpet, 0.5, {{"alpha", 1}}, {.owner = owner()}));
    }
    // One group for everything gathered above, so the pieces appear together and not one after
    // another.
    if (!group.empty()) animTimeline->appendMultiple(group);
    if (isScopone()) {
        // Set before any card is dealt, because moveCardToHand reads these offsets when it builds
        // each flight. The larger hands of this mode need closer spacing than the offsets set in
        // adjustLandscape.
        xPlayerHandOffset = landscape() ? 52 : 65;
        xHandOffset = 25;
        yHandOffset = 25;
    }
    if (auto sort = part("sort_button")) {
        sort->setVisible(isScopone());
        // This method runs for each hand, so the old handler is removed first; otherwise one more
        // would be added every time. Outside Scopone the button stays hidden and without a
        // handler.
        sort->removeEventListeners(pf::MouseEvent::MOUSE_DOWN);
        if (isScopone())
            sort->addEventListener(
                pf::MouseEvent::MOUSE_DOWN, [this](pf::Event&) { toggleSortMode(); }, owner());
    }
    GameScreen::beginDistribution();
}

void ScopaGameScreen::createDeck(int deckSize) {
    if (deckSize < 0 || deckSize > 40) {
        log().warn("createDeck: {} cards is no Scopa deck", deckSize);
        // An impossible size is brought into range instead of refused: 45 becomes 40 and -3
        // becomes 0.
        deckSize = std::clamp(deckSize, 0, 40);
    }
    // The counter stays hidden until updateDeckQuantity runs in a later step and finds cards to
    // count.
    hide("deck_quantity");
    hide("deck");
    CaptureTableParts::newDeck(*this, deckList, deckSize, [this] { return createCard(); });
    // deckNumber is the figure the counter shows. It is kept apart from the size of deckList
    // because it can fall in step with the animation.
    deckNumber = deckSize;
}

// ---------------------------------------------------------------------- deals

std::vector<std::string> ScopaGameScreen::dealingOrder(const std::string& first) const {
    // With two seats, only "SOUTH" puts south first. Any other text deals to north first,
    // including the empty string that distributeCards passes when the first position is not text.
    if (directions.size() == 2) {
        if (first == "SOUTH") return {"SOUTH", "NORTH"};
        return {"NORTH", "SOUTH"};
    }
    return CaptureTableParts::dealingOrder(first);
}

void ScopaGameScreen::distributeCards(const pf::MapPtr& hands, const pf::Value& firstPosition,
                                      const pf::Value& topDeckCard, const std::string& currentPlayer,
                                      const std::vector<std::string>& comunityCards,
                                      const pf::MapPtr& capturedCards, bool refresh, int defaultHandSize,
                                      const pf::MapPtr& scopaCards) {
    if (!hands) {
        log().warn("distributeCards without hands: ignored");
        return;
    }
    const auto order = dealingOrder(firstPosition.isText() ? firstPosition.text() : std::string());
    if (refresh) {
        refreshAll(hands, order, comunityCards, capturedCards, scopaCards);
        if (!currentPlayer.empty()) {
            // Noted before the turn is shown, because distributeComunityCards looks for a played
            // card in this seat's hand first.
            lastCurrentPlayerAlreadyReceived = currentPlayer;
            setCurrentPlayerTimeline(currentPlayer);
        }
    } else {
        animTimeline->append(pf::Tween::delayedCall(0, [this] { updateDeckQuantity(); }, {.owner = owner()}));
        if (isScopone() && landscape()) {
            // The second line is relative: it counts on beginDistribution having just set
            // xHandOffset to 25, which gives 22 here.
            yHandOffset = 20;
            xHandOffset -= 3;
        }
        // A hand size outside 0 to 10 is clamped, so 12 deals ten rounds at most and a negative
        // size deals nothing.
        dealHands(hands, order, std::clamp(defaultHandSize, 0, 10));
    }
    endOfDeal(topDeckCard, currentPlayer, refresh);
}

void ScopaGameScreen::dealHands(const pf::MapPtr& hands, const std::vector<std::string>& order,
                                int handSize) {
    std::map<std::string, std::vector<std::string>> codes;
    for (const auto& seat : order) codes[seat] = CaptureTableParts::codesOf(hands, seat);
    std::vector<pf::AnimationPtr> flights;
    // The outer loop runs over rounds and the inner one over seats, so each seat gets its first
    // card before anyone gets a second. A seat with a shorter list simply sits out the later
    // rounds.
    for (int p = 0; p < handSize; ++p)
        for (const auto& seat : order) {
            const auto& list = codes[seat];
            if (p >= static_cast<int>(list.size())) continue;
            auto card = CaptureTableParts::takeFromDeck(
                deckList, [this] { return createCard(); }, list[p], cardsType, log());
            if (!card) continue;
            // Counts only cards that were really handed out. Two seats with three cards each take
            // a full deck from 40 to 34.
            --deckNumber;
            flights.push_back(moveCardToHand(card, seat, p, p * PASS_STAGGER_S));
        }
    if (!flights.empty()) animTimeline->appendMultiple(flights);
}

void ScopaGameScreen::endOfDeal(const pf::Value& topDeckCard, const std::string& currentPlayer,
                                bool rebuilt) {
    // Queued behind the flights, because createWeights looks at which side of each card is
    // showing, and the own cards are turned over only when their flight starts.
    animTimeline->append(pf::Tween::delayedCall(0.1, [this] { createWeights(); }, {.owner = owner()}));
    // A rebuilt table has shown its turn already, which readies the own cards.
    if (currentPlayer == myPlayerPos && !rebuilt)
        animTimeline->append(pf::Tween::delayedCall(0.1,
                                                    [this] {
                                                        for (const auto& c : getHandList(myPlayerPos)) {
                                                            checkBelotePts(checkPlayOptions(c), c);
                                                            // The card was already enabled when its flight to
                                                            // the hand started, so it is disabled first and then
                                                            // enabled afresh now that its play options have been
                                                            // checked.
                                                            disableCardToPlay(c);
                                                            enableCardToPlay(c);
                                                        }
                                                    },
                                                    {.owner = owner()}));
    const std::string top = topDeckCard.isText() ? topDeckCard.text() : std::string();
    animTimeline->append(pf::Tween::delayedCall(0.3,
                                                [this, top] {
                                                    // The deck is looked at when this step plays, not
                                                    // when it is queued. The last card of deckList is
                                                    // the top one; it takes the value but stays flipped.
                                                    if (!deckList.empty() && !isScopone() && !top.empty()) {
                                                        auto c = deckList.back();
                                                        if (c->setValue(top, cardsType)) {
                                                            c->setFliped(true);
                                                            c->showCard(false);
                                                            c->setVisible(true);
                                                        }
                                                    }
                                                    // Sent whether or not a top card was set, so play
                                                    // also begins with an empty deck or in Scopone.
                                                    propagateMethod("onReadyToPlay");
                                                },
                                                {.owner = owner()}));
    // An empty step that only holds the timeline for another 0.1 s before whatever is appended
    // next.
    animTimeline->append(pf::Tween::delayedCall(0.1, [] {}, {.owner = owner()}));
}

pf::AnimationPtr ScopaGameScreen::moveCardToHand(const CardPtr& card, const std::string& seat, int index,
                                                 double delay) {
    card->setHighlight5(false);
    // The card belongs to the hand from this moment, before its flight plays, so code that runs
    // next already finds it there. Callers must pass a seat that has an entry in handCards.
    getHandList(seat).push_back(card);
    auto anchor = part("hand_" + TableText::lowerKey(seat));
    double x = anchor ? anchor->x() : 0, y = anchor ? anchor->y() : 0;
    // South grows to the right, north to the left and the side seats downwards. With an offset of
    // 90, the south card at index 2 lands 180 to the right of the anchor.
    if (seat == "SOUTH")
        x += index * xPlayerHandOffset;
    else if (seat == "NORTH")
        x -= index * xHandOffset;
    else
        y += index * yHandOffset;
    const bool mine = seat == myPlayerPos;
    std::weak_ptr<Card> weak = card;
    // The flight is returned, not queued, so the caller can group several. Without an anchor the
    // card goes to the origin at half scale.
    return pf::Tween::to(*card, HAND_FLIGHT_S,
                         {{"x", x},
                          {"y", y},
                          {"scaleX", anchor ? anchor->scaleX() : 0.5},
                          {"scaleY", anchor ? anchor->scaleY() : 0.5},
                          {"rotation", anchor ? anchor->rotation() : 0}},
                         {.delay = delay,
                          .onStart =
                              [this, weak, mine] {
                                  auto c = weak.lock();
                                  if (!c) return;
                                  c->setVisible(true);
                                  TableSound::play(GameSoundsFiles::SCOPA_CARD_TO_TABLE_SFX);
                                  // Only the player's own cards are turned over and made playable;
                                  // cards of other seats keep the side they were dealt with.
                                  if (mine) {
                                      c->setFliped(false);
                                      c->showCard();
                                      enableCardToPlay(c);
                                  }
                                  moveToTop(c);
                              },
                          .owner = owner()});
}

// ---------------------------------------------------------------------- the table's cards

void ScopaGameScreen::distributeToBoard(const std::string& pieceId, const std::vector<std::string>& list) {
    // Kept out of distributeComunityCards, which calls itself again for a play that came early and
    // has no need to repeat this.
    hideLoadingIcon();
    distributeComunityCards(pieceId, list);
}

void ScopaGameScreen::distributeComunityCards(const std::string& pieceId,
                                              const std::vector<std::string>& list) {
    // The card must be in the list sent with it, as its position there decides its slot on the
    // table.
    const auto at = std::find(list.begin(), list.end(), pieceId);
    if (at == list.end() || !ScopaCards::isScopaCode(pieceId)) {
        log().warn("distributeToBoard: {} is not among the table's cards", pieceId);
        return;
    }
    const int slot = static_cast<int>(at - list.begin());
    // Checks updatedCommunity and not communityCards, so a card whose flight is queued but has not
    // started also counts as lying on the table.
    if (findCard(pieceId, updatedCommunity)) {
        log().warn("distributeToBoard: {} already lies on the table", pieceId);
        return;
    }
    std::string from;
    // An empty "from" means the card comes from the deck; a seat name means it was played from
    // that hand. The steps below branch on this.
    CardPtr card = findCard(pieceId, getHandList(lastCurrentPlayerAlreadyReceived));
    if (card) {
        from = lastCurrentPlayerAlreadyReceived;
    } else if (std::any_of(directions.begin(), directions.end(),
                           [&](const std::string& seat) { return findCard(pieceId, getHandList(seat)); })) {
        // The play came ahead of its turn change: show the next seat's turn meanwhile, and place the
        // card once the seat named to play holds it.
        static const std::vector<std::string> round = {"SOUTH", "EAST", "NORTH", "WEST"};
        // The next seat is one further in the round: EAST leads to NORTH, and WEST at index 3
        // wraps to (3 + 1) % 4 = 0, SOUTH. A name not in the round also gives SOUTH.
        const auto named = std::find(round.begin(), round.end(), lastCurrentPlayerAlreadyReceived);
        setCurrentPlayerTimeline(named == round.end() ? round.front()
                                                      : round[(named - round.begin() + 1) % round.size()]);
        animTimeline->append(pf::Tween::delayedCall(OVERTAKEN_WAIT_S, [] {}, {.owner = owner()}));
        // The id and the list are copied into the call, since the caller's references may be gone
        // by then. The retry goes through every check again, so a card laid in the meantime is
        // refused as a duplicate.
        animTimeline->append(pf::Tween::delayedCall(
            OVERTAKEN_RETRY_S, [this, pieceId, list] { distributeComunityCards(pieceId, list); },
            {.owner = owner()}));
        return;
    }
    if (card) {
        auto& hand = getHandList(from);
        // The card is known to be in this list, as findCard has just taken it from there, so the
        // erase has a valid position.
        hand.erase(std::find(hand.begin(), hand.end(), card));
        if (from == myPlayerPos) disableCardToPlay(card);
        card->setHighlight(false);
        card->setHighlight2(false);
        card->setSelected(false);
    } else {
        if (!deckList.empty()) {
            card = deckList.back();
            deckList.pop_back();
        } else {
            log().warn("distributeToBoard: {} comes from an empty deck; a card is made", pieceId);
            card = createCard();
        }
        // Cards in the deck carry no known value, so the card gets its value only now, before it
        // is shown.
        card->setValue(pieceId, cardsType);
        // Queued so that the counter drops together with the card's flight, and held at zero when
        // the card had to be made.
        animTimeline->append(pf::Tween::delayedCall(0.1, [this] { deckNumber = std::max(0, deckNumber - 1); },
                                                    {.owner = owner()}));
    }
    const int before = static_cast<int>(updatedCommunity.size());
    // The slot is capped at the current size: slot 5 with three cards on the table inserts at 3,
    // the end. This comes before the flight is built, because moveCardToComunityCards appends any
    // card it does not find in updatedCommunity and would lose the slot.
    updatedCommunity.insert(updatedCommunity.begin() + std::min(slot, before), card);
    // A played card is placed for a table that includes it, a deck card for the cards already
    // there. Onto a table of four, a played card is laid out for 5 and a deck card for 4.
    animTimeline->append(moveCardToComunityCards(card, std::min(slot, before), false, 0.1,
                                                 from.empty() ? before : before + 1));
    animTimeline->append(pf::Tween::delayedCall(
        0, [] { TableSound::play(GameSoundsFiles::SCOPA_CARD_TO_TABLE_SFX); }, {.owner = owner()}));
    animTimeline->append(pf::Tween::delayedCall(0.1, [this] { updateDeckQuantity(); }, {.owner = owner()}));
    if (!from.empty()) {
        rearrangeHand(from);
        // In landscape a short row is centred on its card count, so each played card shifts the
        // others. In portrait the places change only above six cards, when the rows go from three
        // to four.
        if (landscape() || updatedCommunity.size() > 6) {
            animTimeline->append(pf::Tween::delayedCall(0.1, [this] { hideShadows(); }, {.owner = owner()}));
            arrangeCommunity(0, true);
        }
    }
}

pf::Point ScopaGameScreen::calculateCommunityXY(int p, int n) const {
    // A negative count means the cards in communityCards, which can be fewer than updatedCommunity
    // while flights are still waiting.
    if (n < 0) n = static_cast<int>(communityCards.size());
    const double S = xSpacer;
    auto anchor = [this](const char* name) {
        auto o = part(name);
        return o ? pf::Point{o->x(), o->y()} : pf::Point{0, 0};
    };
    pf::Point at;
    if (landscape()) {
        // From six cards on, landscape uses two compact rows: places 0 to 4 above, and place 5
        // starts the lower row at its own anchor.
        if (n >= 6) {
            at = p <= 4 ? pf::Point{anchor("community_card_compact").x + p * S,
                                    anchor("community_card_compact").y}
                        : pf::Point{anchor("community_card_compact_lower").x + (p - 5) * S,
                                    anchor("community_card_compact_lower").y};
        } else {
            const double m = (anchor("community_card").x + anchor("community_card_lower").x) / 2;
            // The first deal reserves room for four cards so that the row does not shift as they
            // arrive. With a spacing of 90, place 0 lies 135 left of the middle and place 3 lies
            // 135 right of it.
            const int count = firstDistribution ? 4 : n;
            at = {m + (p - (count - 1) / 2.0) * S, anchor("community_card").y};
        }
    } else if (n <= 6) {
        // Up to six cards in portrait lie three to a row. The lower anchor marks the last place of
        // its row, so place 3 starts two spacings to its left.
        at = p <= 2 ? pf::Point{anchor("community_card").x + p * S, anchor("community_card").y}
                    : pf::Point{anchor("community_card_lower").x - 2 * S + (p - 3) * S,
                                anchor("community_card_lower").y};
    } else {
        // Beyond six, four cards share a row at 0.8 of the spacing. With a spacing of 100, place 5
        // is the second of the lower row, at the anchor's x - 200 + 80.
        at = p <= 3 ? pf::Point{anchor("community_card").x + p * 0.8 * S, anchor("community_card").y}
                    : pf::Point{anchor("community_card_lower").x - 2 * S + (p - 4) * 0.8 * S,
                                anchor("community_card_lower").y};
    }
    // Drops the fractions that the centring and the 0.8 factor produce, so cards sit on whole
    // coordinates.
    return {std::trunc(at.x), std::trunc(at.y)};
}

pf::AnimationPtr ScopaGameScreen::moveCardToComunityCards(const CardPtr& card, int slot, bool arrange,
                                                          double delay, int length) {
    // A card already in the list keeps its position, so moving it again adds no second entry. A
    // new one goes to the end, whatever slot was asked for.
    if (std::find(updatedCommunity.begin(), updatedCommunity.end(), card) == updatedCommunity.end())
        updatedCommunity.push_back(card);
    const pf::Point at =
        calculateCommunityXY(slot, length < 0 ? static_cast<int>(updatedCommunity.size()) : length);
    auto row = part("community_card");
    std::weak_ptr<Card> weak = card;
    return pf::Tween::to(*card, TABLE_FLIGHT_S,
                         {{"x", at.x},
                          {"y", at.y},
                          {"rotation", row ? row->rotation() : 0},
                          {"scaleX", row ? row->scaleX() : 0.5},
                          {"scaleY", row ? row->scaleY() : 0.5}},
                         {.delay = delay,
                          .onStart =
                              [this, weak, arrange] {
                                  auto c = weak.lock();
                                  if (!c) return;
                                  c->setVisible(true);
                                  c->setFliped(false);
                                  if (!c->parent() && gameScreen) gameScreen->addChild(c);
                                  moveToTop(c);
                                  c->setMouseEnabled(true);
                                  c->setMouseChildren(false);
                                  c->setSelected(false);
                                  c->showCard();
                                  // A card passes through here again each time the table is
                                  // rearranged; removing the old handler keeps one click from
                                  // being answered several times.
                                  c->removeEventListeners(pf::MouseEvent::CLICK);
                                  c->addEventListener(
                                      pf::MouseEvent::CLICK,
                                      [this](pf::Event& e) { onCommunityCardPanelClicked(&e); }, owner());
                                  // A card newly laid joins communityCards as its flight starts.
                                  // The search is needed because refreshAll has put its cards
                                  // there already, and a mere rearrangement adds nothing.
                                  if (!arrange && std::find(communityCards.begin(), communityCards.end(),
                                                            c) == communityCards.end())
                                      communityCards.push_back(c);
                              },
                          .onComplete = [this] { updateDeckQuantity(); },
                          .owner = owner()});
}

void ScopaGameScreen::arrangeCommunity(double delay, bool handPlay) {
    animTimeline->append(pf::Tween::delayedCall(delay,
                                                [this] {
                                                    for (const auto& c : communityCards) {
                                                        c->setHighlight(false);
                                                        c->showCard(false);
                                                    }
                                                },
                                                {.owner = owner()}));
    std::vector<pf::AnimationPtr> flights;
    const int n = static_cast<int>(updatedCommunity.size());
    // A hand play in portrait is laid out for one card more. With six cards on the table that
    // makes 7, which selects the closer rows of four instead of rows of three.
    for (int i = 0; i < n; ++i)
        flights.push_back(
            moveCardToComunityCards(updatedCommunity[i], i, true, 0.1, handPlay && !landscape() ? n + 1 : n));
    if (!flights.empty()) animTimeline->appendMultiple(flights);
    upCards.clear();
}

void ScopaGameScreen::createShadow(const CardPtr& card) {
    auto shadow = ScopaClips::cardShadow(orientation());
    const auto at = std::find(updatedCommunity.begin(), updatedCommunity.end(), card);
    // A card on the table casts its shadow at its own slot; a card not yet there marks the next
    // free one at the end.
    const int slot = at == updatedCommunity.end() ? static_cast<int>(updatedCommunity.size())
                                                  : static_cast<int>(at - updatedCommunity.begin());
    const pf::Point p = calculateCommunityXY(slot);
    shadow->setX(p.x);
    shadow->setY(p.y);
    // The shadow has its full size when the row's scale is 0.5, so a row at 0.4 gives a shadow
    // scale of 0.8.
    if (auto row = part("community_card")) shadow->setScale(row->scaleX() / 0.5);
    shadow->setMouseEnabled(false);
    if (gameScreen) gameScreen->addChild(shadow);
    // The shadow was added last and would cover the card, so the card is raised above it again.
    moveToTop(card);
    cardShadows.push_back(shadow);
}

void ScopaGameScreen::hideShadows() {
    for (const auto& s : cardShadows) {
        // Hidden as well as detached, so a shadow still referenced elsewhere does not show.
        s->setVisible(false);
        if (s->parent()) s->parent()->removeChild(s.get());
    }
    cardShadows.clear();
    discardShadow = false;
}

// ---------------------------------------------------------------------- hands

pf::Point ScopaGameScreen::handSlot(const std::string& seat, int k) const {
    auto anchor = part("hand_" + TableText::lowerKey(seat));
    // getHandList is not const, hence the cast; only the size is read here.
    const int n = static_cast<int>(const_cast<ScopaGameScreen*>(this)->getHandList(seat).size());
    const int m = isScopone() ? 6 : 3;
    // Centres a small hand within the room for m cards. Outside Scopone a single card gets a shift
    // of 1, the middle of three places, and two cards get 0.5. Hands of m cards or more start at
    // the anchor.
    const double shift = n < m ? (m - n) / 2.0 : 0;
    double spacing = seat == "SOUTH" ? xPlayerHandOffset : seat == "NORTH" ? xHandOffset : yHandOffset;
    if (isScopone()) spacing *= 0.95;
    const double x = anchor ? anchor->x() : 0, y = anchor ? anchor->y() : 0;
    if (seat == "SOUTH") return {x + spacing * (k + shift), y};
    if (seat == "NORTH") return {x - spacing * (k + shift), y};
    return {x, y + spacing * (k + shift)};
}

void ScopaGameScreen::rearrangeHand(const std::string& seat, const pf::TimelinePtr& timeline, bool refresh) {
    auto& hand = getHandList(seat);
    // A hand that has just played its last card has nothing to lay out, and its spacing stays as
    // it was.
    if (hand.empty()) return;
    removeHints();
    const int n = static_cast<int>(hand.size());
    const bool land = landscape();
    // Fewer cards get more room: in landscape the south spacing is 62 for eight cards, 72 for
    // seven and 88 for six or fewer. Nine or ten cards keep the spacing they were dealt with.
    if (n <= 8) {
        const int col = n == 8 ? 0 : n == 7 ? 1 : 2;
        if (seat == "SOUTH") {
            const double south[3] = {land ? 62.0 : 75.0, land ? 72.0 : 87.0, land ? 88.0 : 105.0};
            xPlayerHandOffset = south[col];
        } else if (seat == "NORTH") {
            const double north[4] = {28, 33, 40, 43};
            xHandOffset = north[n == 8 ? 0 : n == 7 ? 1 : n == 6 ? 2 : 3];
        } else {
            const double side = n == 8   ? (land ? 25 : 28)
                                : n == 7 ? (land ? 30 : 33)
                                         : (isScopone() && land ? 35 : 40);
            yHandOffset = side;
        }
    }
    // In this mode only the spacing is brought up to date; the cards are not moved.
    if (refresh) return;
    auto anchor = part("hand_" + TableText::lowerKey(seat));
    std::vector<pf::AnimationPtr> flights;
    for (int k = 0; k < n; ++k) {
        // handSlot reads the spacing chosen above and the hand's present size, so a played card
        // must have left the list before this runs.
        const pf::Point at = handSlot(seat, k);
        std::weak_ptr<Card> weak = hand[k];
        flights.push_back(pf::Tween::to(
            *hand[k], 0.1, {{"x", at.x}, {"y", at.y}, {"rotation", anchor ? anchor->rotation() : 0}},
            {.delay = 0.1,
             .onStart =
                 [this, weak] {
                     if (auto c = weak.lock()) moveToTop(c);
                 },
             .owner = owner()}));
    }
    // toggleSortMode brings a timeline of its own, so sorting need not wait for the steps queued
    // on animTimeline.
    if (timeline)
        timeline->appendMultiple(flights);
    else
        animTimeline->appendMultiple(flights);
}

// ---------------------------------------------------------------------- piles and counters

pf::AnimationPtr ScopaGameScreen::moveCardToCaptureCards(const CardPtr& card, const std::string& seat,
                                                         double delay, double duration, bool scopaCard) {
    auto& pile = pileCards[seat];
    // Taken before the push, so the first card of a pile has index 0. pileEffect receives it to
    // place the card in relation to the anchor.
    const int index = static_cast<int>(pile.size());
    pile.push_back(card);
    auto anchor = part("capture_" + TableText::lowerKey(seat));
    // A captured card can no longer be chosen, so the handler it got on the table is removed along
    // with its mouse input.
    card->setMouseEnabled(false);
    card->removeEventListeners(pf::MouseEvent::CLICK);
    std::weak_ptr<Card> weak = card;
    // A card passed as scopaCard lies crosswise, 90 degrees from the pile's rotation, and is the
    // one kind left face up; the others are turned over when the flight starts.
    return pf::Tween::to(*card, duration,
                         {{"x", anchor ? CaptureTableParts::pileEffect(anchor->x(), index, 0.5) : 0},
                          {"y", anchor ? CaptureTableParts::pileEffect(anchor->y(), index, 0.25) : 0},
                          {"scaleX", anchor ? anchor->scaleX() : 0.3},
                          {"scaleY", anchor ? anchor->scaleY() : 0.3},
                          {"rotation", (anchor ? anchor->rotation() : 0) + (scopaCard ? 90 : 0)}},
                         {.delay = delay,
                          .ease = pf::Ease::quadInOut,
                          .onStart =
                              [this, weak, scopaCard] {
                                  auto c = weak.lock();
                                  if (!c) return;
                                  if (!c->parent() && gameScreen) gameScreen->addChild(c);
                                  moveToTop(c);
                                  c->setVisible(true);
                                  c->setFliped(!scopaCard);
                                  c->setSelected(false);
                                  c->setHighlight2(false);
                                  c->showBelotePts(false);
                                  c->showCard(false);
                              },
                          .owner = owner()});
}

void ScopaGameScreen::updateDeckQuantity() {
    auto counter = getObjAs<pf::MovieClip>("deck_quantity");
    if (!counter) return;
    // Reads deckNumber and not deckList, which can already be shorter while flights are waiting.
    // At zero, and always in Scopone, the counter is hidden.
    if (deckNumber > 0 && !isScopone()) {
        setText("points", std::to_string(deckNumber), counter.get());
        counter->setVisible(true);
        moveToTop(counter);
    } else {
        counter->setVisible(false);
    }
}

void ScopaGameScreen::updatePileQuantity(const std::string& seat) {
    auto counter = getObjAs<pf::MovieClip>("capture_" + TableText::lowerKey(seat) + "_quantity");
    if (!counter) return;
    // Uses find so that asking about a seat without a pile does not create one; such a seat counts
    // as zero and its counter is hidden.
    const auto it = pileCards.find(seat);
    const size_t n = it == pileCards.end() ? 0 : it->second.size();
    if (n > 0) {
        setText("points", std::to_string(n), counter.get());
        counter->setVisible(true);
        moveToTop(counter);
    } else {
        counter->setVisible(false);
    }
}

void ScopaGameScreen::createWeights() {
    // Goes through each hand in handCards, not only the seats in directions. A flipped card passes
    // false, so the points of cards lying face down are not shown.
    for (auto& [seat, hand] : handCards)
        for (const auto& c : hand) c->showBelotePts(!c->fliped(), c->getWeight(), false);
    for (const auto& c : communityCards) c->showBelotePts(!c->fliped(), c->getWeight(), false);
}

void ScopaGameScreen::showWeights() {
    for (const auto& c : getHandList(myPlayerPos)) c->showBelotePts(!c->fliped(), c->getWeight(), false);
}

void ScopaGameScreen::clearCards() {
    for (const auto& seat : directions) {
        // Detaches the cards from their parent before the list is emptied; clearing the list alone
        // would leave them on the screen. The capture piles and the deck are not touched here.
        for (const auto& c : getHandList(seat)) {
            c->setVisible(false);
            if (c->parent()) c->parent()->removeChild(c.get());
        }
        handCards[seat] = {};
    }
    for (const auto& c : communityCards) {
        c->setVisible(false);
        if (c->parent()) c->parent()->removeChild(c.get());
    }
    communityCards.clear();
    updatedCommunity.clear();
    upCards.clear();
    hideShadows();
}

// ---------------------------------------------------------------------- the restore

void ScopaGameScreen::refreshAll(const pf::MapPtr& hands, const std::vector<std::string>& order,
                                 const std::vector<std::string>& comunityCards,
                                 const pf::MapPtr& capturedCards, const pf::MapPtr& scopaCards) {
    std::vector<pf::AnimationPtr> flights;
    for (const auto& seat : order) {
        const auto codes = CaptureTableParts::codesOf(hands, seat);
        for (size_t k = 0; k < codes.size(); ++k) {
            // Restored cards are made new and not taken from deckList, and deckNumber does not
            // change here, so the deck's count has to be right beforehand.
            auto card = createCard();
            if (!card->setValue(codes[k], cardsType)) {
                log().warn("refresh: {} is no card", codes[k]);
                // A skipped code leaves its place in the hand empty, since the following cards
                // keep their own index k.
                continue;
            }
            flights.push_back(moveCardToHand(card, seat, static_cast<int>(k), 0.1));
        }
    }
    if (!flights.empty()) animTimeline->appendMultiple(flights);
    // Queued after the flights and in refresh mode, so it only sets the own hand's spacing for the
    // layouts that follow.
    animTimeline->append(
        pf::Tween::delayedCall(0, [this] { rearrangeHand(myPlayerPos, nullptr, true); }, {.owner = owner()}));
    for (size_t k = 0; k < comunityCards.size(); ++k) {
        auto card = createCard();
        if (!card->setValue(comunityCards[k], cardsType)) continue;
        communityCards.push_back(card);
        // Each card's slot is laid out for the cards laid before it.
        const int before = static_cast<int>(updatedCommunity.size());
        animTimeline->append(moveCardToComunityCards(card, static_cast<int>(k), false, 0.1, before));
        animTimeline->append(pf::Tween::delayedCall(
            0.1, [] { TableSound::play(GameSoundsFiles::SCOPA_CARD_TO_TABLE_SFX); }, {.owner = owner()}));
        animTimeline->append(pf::Tween::delayedCall(0.1, [this] { updateDeckQuantity(); }, {.owner = owner()}));
    }
    for (const auto& seat : order) {
        const auto codes = CaptureTableParts::codesOf(capturedCards, seat);
        const auto sweeps = CaptureTableParts::codesOf(scopaCards, seat);
        std::vector<pf::AnimationPtr> placed;
        for (const auto& code : codes) {
            auto card = createCard();
            if (!card->setValue(code, cardsType)) continue;
            const bool sweep = std::find(sweeps.begin(), sweeps.end(), code) != sweeps.end();
            // A duration of 0 puts the card on its pile without a visible flight; cards also named
            // in scopaCards are laid crosswise.
            placed.push_back(moveCardToCaptureCards(card, seat, 0.1, 0, sweep));
            // The score is built up again from the captured cards themselves, one at a time, as
            // the piles are restored.
            computeCardScore(card, seat);
        }
        if (!placed.empty()) animTimeline->appendMultiple(placed);
        animTimeline->append(
            pf::Tween::delayedCall(0.1, [this, seat] { updatePileQuantity(seat); }, {.owner = owner()}));
    }
    animTimeline->append(pf::Tween::delayedCall(0.1, [this] { updateDeckQuantity(); }, {.owner = owner()}));
}

// ---------------------------------------------------------------------- sorting (Scopone)

int ScopaGameScreen::orderCard(const CardPtr& a, const CardPtr& b, bool bySuit) {
    auto key = [bySuit](const CardPtr& c) {
        const std::string& v = c->value();
        // A value too short to split is compared whole, which also keeps substr within the text.
        if (v.size() < 3) return v;
        // By suit the first three characters serve as they are; otherwise the first moves behind
        // the next two, so x07 is compared as 07x. The comparison is of text, which orders
        // two-digit numbers correctly only with their leading zero.
        return bySuit ? v.substr(0, 3) : v.substr(1, 2) + v.substr(0, 1);
    };
    const std::string ka = key(a), kb = key(b);
    return ka < kb ? -1 : ka > kb ? 1 : 0;
}

void ScopaGameScreen::toggleSortMode() {
    // A press while the last sort is still laying the hand out does nothing.
    if (waitingForHandSort) return;
    // Set before any work and released by the last step on the sorting timeline.
    waitingForHandSort = true;
    sortBySuit = !sortBySuit;
    if (auto button = getObjAs<pf::MovieClip>("sort_button")) button->gotoAndPlay(1);
    auto& hand = getHandList(myPlayerPos);
    // Sorts the live hand list, so later layouts keep the new order. Being stable, it leaves cards
    // with equal keys in their previous order.
    std::stable_sort(hand.begin(), hand.end(),
                     [](const CardPtr& a, const CardPtr& b) { return orderCard(a, b, sortBySuit) < 0; });
    // Created at the first press and used again for later ones.
    if (!sorting) sorting = pf::Timeline::create({.owner = owner()});
    rearrangeHand(myPlayerPos, sorting);
    // Appended behind the flights, so the button answers again once the hand is laid out. With an
    // empty hand rearrangeHand adds nothing, and this step still releases the flag.
    sorting->append(pf::Tween::delayedCall(0, [this] { waitingForHandSort = false; }, {.owner = owner()}));
}

}  // namespace zt
