// The start of play and each deal of the rummy table: the avatars to their playing places, the piles,
// the cards flying into the hands, Cacheta's turned card and its jokers, the points of each seat and
// the on-good marks.
#include <algorithm>
#include <cmath>

#include "cacheta/CachetaGameScreen.h"
#include "cacheta/CachetaTableLog.h"
#include "graphics/cards/CosmeticChoices.h"
#include "graphics/screen/Screen.h"
#include "graphics/table/BuracoScoreboard.h"
#include "graphics/table/TableSound.h"
#include "graphics/table/TableText.h"
#include "platform/display/TextField.h"
#include "platform/loop/EventLoop.h"
#include "platform/tween/Tween.h"
#include "sound/GameSoundsFiles.h"
#include "utils/Register.h"
#include "utils/ResourceBundle.h"
#include "utils/WireNumber.h"
#include "utils/ZTStringUtils.h"

namespace zt {

namespace {

// Lays out a hand as a series of queued steps: the old table is cleared, the deck is created, and
// each card joins its hand list at once while its flight plays later. The lists therefore run
// ahead of the screen, and slots and size checks go by the lists. Both ways a deal can finish pass
// through finishDealStep, which orders the user's hand and can open it through endDistribution.
// Points come in through updatePoints, which keeps the map for later callbacks and counts each
// seat's clip to its new value. The dealSelectable_ flag, reset for each deal, keeps the hand from
// being settled twice.
std::string twoDigits(int n) {
    return (n < 10 ? "0" : "") + std::to_string(n);
}

// Ace reads the same in both languages; only the three court cards change letter for the French
// locale. Values from 2 to 10 are printed as numbers.
std::string jokerValueText(int value) {
    const bool french = ResourceBundle::getUserPreferredLocale() == "_fr_FR";
    if (value == 1) return "A";
    if (value == 11) return french ? "V" : "J";
    if (value == 12) return french ? "D" : "Q";
    if (value == 13) return french ? "R" : "K";
    return std::to_string(value);
}

constexpr uint32_t JOKER_RED = 13372928;

}  // namespace

// ---------------------------------------------------------------------- start of play

void CachetaGameScreen::beginDistributionCacheta(const Ids& positions,
                                                 const pf::MapPtr& initialPlayersByPosition, bool refresh) {
    // Taps stay off while the avatars move and the cards fly; finishDealStep and endDistribution
    // turn them on again.
    isCardsSelectable = false;
    if (scoreboard) scoreboard->setVisible(true);
    // A refresh may come with a new seating, which replaces the stored one before any avatar
    // moves.
    if (refresh && initialPlayersByPosition) playerByPosition = initialPlayersByPosition;
    std::vector<pf::AnimationPtr> moves;
    for (const auto& seat : positions) {
        const std::string s = TableText::lowerKey(seat);
        auto avatar = getObj("avatar_hide_" + s);
        auto mini = getObj("avatar_mini_" + s);
        if (!avatar || !mini) continue;
        // An avatar already in its playing place gets no tween.
        if (avatar->x() == mini->x() && avatar->y() == mini->y()) continue;
        // The avatar may still be moving from an earlier call, and two tweens would pull it to
        // different places.
        pf::Tween::killTweensOf(*avatar);
        std::weak_ptr<pf::DisplayObject> weak = avatar;
        moves.push_back(pf::Tween::to(
            *avatar, refresh ? 0.1 : 1,
            {{"x", mini->x()}, {"y", mini->y()}, {"scaleX", mini->scaleX()}, {"scaleY", mini->scaleY()}},
            {.onStart =
                 [weak] {
                     if (auto a = weak.lock()) a->setVisible(true);
                 },
             .owner = owner()}));
        if (isChinchonOrGinRummy()) updateScoreBoardPointsChinChonOrGinRummy(seat, 0);
    }
    queueGroup(moves);
    GameScreen::beginDistribution();
}

// ---------------------------------------------------------------------- a deal

void CachetaGameScreen::distributeCardsCacheta(int size, const Ids& discardPile, const pf::MapPtr& hands,
                                               const std::string& firstPosition, const pf::Value& vira,
                                               const pf::Value& topDeckCard, bool refresh,
                                               const std::string& currentPlayer, const pf::MapPtr& points,
                                               bool playerOnGood) {
    (void)currentPlayer;
    // Both sizes come from outside, so they are checked against the deck before anything on the
    // table changes. A call that fails the check leaves the present hand as it is.
    if (!WireNumber::fits(size, DECK_CARDS, "distributeCardsCacheta") ||
        !WireNumber::fits(static_cast<double>(discardPile.size()), DECK_CARDS,
                          "distributeCardsCacheta discard"))
        return;
    // Cards already in the game mean that an earlier hand must be gathered in first; a first deal
    // skips those steps and starts sooner.
    const bool redeal = !allCardsInGame.empty();
    auto area = getObj("melds_area_south");
    const bool meldsShown = area && area->visible();
    // A deal pending from an earlier call is withdrawn: its steps would lay out cards given away now.
    for (const char* name : {"createDeck", "distributeCardsCachetaTimeline"})
        pf::Tween::killDelayedCallsTo({this, name});
    // Puts a step on the timeline under the key (this, name), the same key that the withdrawal
    // above looks for. A new step that must not outlive a second deal needs its name in that list
    // too.
    auto keyed = [this](double delay, const char* name, std::function<void()> fn) {
        if (animTimeline)
            animTimeline->append(
                pf::Tween::delayedCall(delay, std::move(fn), {.owner = owner(), .key = {this, name}}));
    };
    // A delay of 0 makes clearLists empty the lists as well as fade the cards. Chinchón and Gin
    // Rummy skip this step here.
    if (redeal && !isChinchonOrGinRummy()) queue(0, [this] { clearLists(0); });
    // The boxes close at once, beside the queue.
    if (redeal && meldsShown)
        queue(0, [this] {
            // The closing tweens are collected but not queued, so the following steps do not wait
            // for them.
            std::vector<pf::AnimationPtr> closing;
            hideBoxes(closing, 0);
        });
    // With melds on the table the gathering waits 0.4 instead of 0.1 seconds, which gives the
    // boxes time to close.
    if (redeal) queue(meldsShown ? 0.4 : 0.1, [this] { moveCardsToDeck(); });
    keyed(redeal && meldsShown ? 0.5 : 0.2, "createDeck",
          [this, size, discardPile, refresh] { createDeck(size, discardPile, refresh); });
    // Anything that is not text becomes an empty id, which the later steps read as no turned card
    // and no known top card.
    const std::string viraId = vira.isText() ? vira.toText() : "";
    const std::string top = topDeckCard.isText() ? topDeckCard.toText() : "";
    keyed(redeal && meldsShown ? 0.6 : 0.3, "distributeCardsCachetaTimeline",
          [this, size, hands, firstPosition, viraId, top, refresh, points, playerOnGood] {
              distributeCardsCachetaTimeline(size, hands, firstPosition, viraId, top, refresh, points,
                                             playerOnGood);
          });
}

void CachetaGameScreen::distributeCardsCachetaTimeline(int, const pf::MapPtr& hands,
                                                       const std::string& firstPosition,
                                                       const std::string& vira,
                                                       const std::string& topDeckCard, bool refresh,
                                                       const pf::MapPtr& points, bool playerOnGood) {
    // What belongs to the last hand is reset before the first card is dealt. The hand lists must
    // be empty here, because moveCardToHand takes a card's slot from the number of cards already
    // in the list.
    knockerPlayer.clear();
    showCardsTween.reset();
    showChinChonAnime = false;
    if (auto titles = titlesClip()) titles->setVisible(false);
    southHandList.clear();
    northHandList.clear();
    westHandList.clear();
    eastHandList.clear();
    // The last hand's count is not this hand's: the new one comes with the new hand's first meld scan,
    // and till then the old "30 pts" would stand on the new hand (CachetaKnockPointsTest
    // ANewDealNeverShowsTheLastHandsCount).
    if (auto knock = getKnockButton(); knock && isChinchonOrGinRummy())
        if (auto t = std::dynamic_pointer_cast<pf::TextField>(knock->getChildByName("bater_pts")))
            t->setText("");
    // Lets endDistribution settle the hand once more for this deal.
    dealSelectable_ = false;
    updateOnGoodButton(1);
    onGoodResult(playerOnGood);
    // The turn order starts at the first seat and runs south, west, north, east in Cacheta; an
    // unknown seat name counts as east. The other games use only south and north.
    std::vector<std::string> order;
    if (isCacheta()) {
        if (firstPosition == "SOUTH")
            order = {"SOUTH", "WEST", "NORTH", "EAST"};
        else if (firstPosition == "WEST")
            order = {"WEST", "NORTH", "EAST", "SOUTH"};
        else if (firstPosition == "NORTH")
            order = {"NORTH", "EAST", "SOUTH", "WEST"};
        else
            order = {"EAST", "SOUTH", "WEST", "NORTH"};
    } else {
        order = firstPosition == "SOUTH" ? std::vector<std::string>{"SOUTH", "NORTH"}
                                         : std::vector<std::string>{"NORTH", "SOUTH"};
    }
    // Cards of the same round leave together and each round starts 0.1 seconds after the one
    // before. In a hand of nine the last round leaves at 0.8 and lands at 1.05 seconds. A refresh
    // drops the gaps and shortens the flights.
    const double gap = refresh ? 0 : 0.1, flight = refresh ? 0.1 : 0.25;
    const int handSize = getDefaultHandSize();
    auto handOf = [&hands](const std::string& seat) {
        Ids ids;
        if (hands && hands->hasValue(seat)) ids = pf::ValueTraits<Ids>::fromValue(hands->get(seat));
        return ids;
    };
    std::vector<pf::AnimationPtr> group;
    for (int i = 0; i < handSize; ++i)
        for (const auto& seat : order) {
            const Ids ids = handOf(seat);
            // A seat without cards in the map is passed over, so fewer players can use the same
            // order.
            if (ids.empty()) continue;
            distributeHand(seat, ids, static_cast<size_t>(i), group, i * gap, flight);
        }
    // A refresh can arrive between a draw and a discard, when one seat holds a card more than the
    // normal hand. That extra card is dealt here, after the full rounds.
    if (refresh)
        for (const auto& seat : order) {
            const Ids ids = handOf(seat);
            if (static_cast<int>(ids.size()) == handSize + 1)
                distributeHand(seat, ids, static_cast<size_t>(handSize), group, handSize * gap, flight);
        }
    // Returns the knock button and the jokers panel to their starting look and place within the
    // same group as the flights.
    if (isChinchonOrGinRummy())
        group.push_back(step(0.1, [this] {
            if (auto knock = getKnockButton()) {
                setKnockFrame(1);
                if (auto t = std::dynamic_pointer_cast<pf::TextField>(knock->getChildByName("bater_txt")))
                    t->setText(getString("goOut"));
                knock->setX(knockButtonOriginalX_);
            }
            if (auto panel = getObj("jokers_panel")) panel->setX(jokersPanelOriginalX_);
        }));
    queueGroup(group);
    // Chinchón has one fixed joker, so its id is written out here. Gin Rummy clears the list, and
    // Cacheta fills it only once the turned card has landed.
    if (isChinchon()) {
        if (auto panel = getObjAs<pf::MovieClip>("jokers_panel")) panel->gotoAndStop(2);
        showJokers({"o01a01"});
        updatePoints(points, refresh, false);
    } else if (isGinRummy()) {
        jokers.clear();
        updatePoints(points, refresh, false);
    } else {
        jokers.clear();
    }
    if (isCacheta() && !vira.empty()) {
        // Taken only after the loops above, since distributeHand picks its deck cards while the
        // group is being built, not when it plays.
        auto turned = removeCardFromDeck();
        if (!turned) {
            cachetaTableLog().warn("distributeCardsCacheta: no card left for the turned card");
            return;
        }
        setCardValue(turned, vira);
        auto place = getObj("vira");
        std::weak_ptr<Card> weak = turned;
        // Without a "vira" place on the stage, each property is tweened to the card's own present
        // value, so the card stays put but the callbacks still run.
        auto flight2 = pf::Tween::to(
            *turned, refresh ? 0 : 0.4,
            {{"x", place ? place->x() : turned->x()},
             {"y", place ? place->y() : turned->y()},
             {"rotation", place ? place->rotation() : 0},
             {"scaleX", place ? place->scaleX() : turned->scaleX()},
             {"scaleY", place ? place->scaleY() : turned->scaleY()},
             {"alpha", place ? place->alpha() : turned->alpha()}},
            {.delay = 0.1,
             .onStart =
                 [this, weak, topDeckCard] {
                     auto c = weak.lock();
                     if (!c) return;
                     auto topCard = !deckList.empty() && !topDeckCard.empty() ? getTopDeckCard() : nullptr;
                     if (topCard && gameScreen) {
                         // The top card receives its value and is raised before the turned card is
                         // placed, so that it covers it.
                         setCardValue(topCard, topDeckCard);
                         topCard->setVisible(true);
                         moveToTop(topCard);
                         auto lowest = getBottomDeckCard();
                         // The turned card goes in at the depth of the lowest deck card, which
                         // leaves it sticking out from under the pile. If that card is not a child
                         // of gameScreen, the bottom of the screen's list is used.
                         const int at = lowest && lowest->parent() == gameScreen.get()
                                            ? gameScreen->getChildIndex(lowest.get())
                                            : 0;
                         if (c->parent()) c->parent()->removeChild(c);
                         gameScreen->addChildAt(c, std::max(0, at));
                     } else {
                         moveToTop(c);
                     }
                     c->setFliped(false);
                     c->showCard(false);
                     c->setVisible(true);
                 },
             .onComplete =
                 [this, weak, vira] {
                     // The jokers are shown only when the card has landed, so the panel does not
                     // give them away early. The weights depend on whether a local engine exists.
                     showJokers(jokersOfVira(vira, engine != nullptr));
                     finishDealStep();
                     if (auto c = weak.lock()) c->setVisible(true);
                 },
             .owner = owner()});
        if (animTimeline) animTimeline->append(flight2);
        viraCard = turned;
        updatePoints(points, refresh, true);
        // Here the deal finishes in the flight's onComplete, so the closing step at the end of the
        // method must not be queued as well.
        return;
    }
    // The value is set at once, but the card is made visible only in the step queued below.
    if (auto topCard = !deckList.empty() && !topDeckCard.empty() ? getTopDeckCard() : nullptr)
        setCardValue(topCard, topDeckCard);
    queue(1, [this, refresh] {
        if (auto topCard = deckList.empty() ? nullptr : getTopDeckCard()) topCard->setVisible(true);
        finishDealStep();
        tutorial_.onDealt(refresh);
    });
}

// The common end of a deal, reached from the turned card's flight or from the last queued step.
void CachetaGameScreen::finishDealStep() {
    auto tweens = orderCards(southHandList, true);
    // A hand already in place starts no move: it becomes selectable at once, so the user is never
    // left with a hand that takes no taps after an offline deal.
    if (tweens.empty()) endDistribution(southHandList);
    propagateMethod("onReadyToPlay", pf::List::make());
    showSortButton();
    // The turn may have been announced while the cards were still flying. If it was the user's,
    // the hand is opened now, as that announcement will not be repeated here.
    if (isCacheta() && lastCurrentPlayerAlreadyReceived == myPlayerPos) isCardsSelectable = true;
}

// The jokers are the two cards of the next rank in both suits of the turned card's colour, each
// from packs a and b. An id is a suit letter, two digits of value, a pack letter and two digits of
// weight. "o07" followed by its pack and weight gives o08a08, o08b08, c08a08 and c08b08, or weight
// 07 instead of 08 with localWeights. Ids under three characters give no jokers.
CachetaGameScreen::Ids CachetaGameScreen::jokersOfVira(const std::string& vira, bool localWeights) {
    if (vira.size() < 3) return {};
    const char suit = vira[0];
    int value = std::atoi(vira.substr(1, 2).c_str());
    // After the king comes the ace: 13 becomes 1.
    value = value >= 13 ? 1 : value + 1;
    const bool red = suit == 'o' || suit == 'c';
    const std::string first = red ? "o" : "e", second = red ? "c" : "p";
    // Local weights run one below the value, and the ace, which would get 0, goes to 13. A turned
    // king therefore gives o01a13 with local weights and o01a01 without.
    int weight = localWeights ? value - 1 : value;
    if (weight == 0) weight = 13;
    const std::string v = twoDigits(value), w = twoDigits(weight);
    return {first + v + "a" + w, first + v + "b" + w, second + v + "a" + w, second + v + "b" + w};
}

// The list is stored even when the panel is missing. An empty list leaves the panel as it stands.
void CachetaGameScreen::showJokers(const Ids& ids) {
    jokers = ids;
    auto panel = getObjAs<pf::MovieClip>("jokers_panel");
    if (!panel || ids.empty()) return;
    const int value = std::atoi(ids[0].substr(1, 2).c_str());
    auto setSuit = [&](const char* name, const std::string& frame) {
        if (auto s = std::dynamic_pointer_cast<pf::MovieClip>(panel->getChildByName(name)))
            s->gotoAndStop(frame);
    };
    auto setValue = [&](const char* name, const std::string& text, uint32_t colour) {
        if (auto t = std::dynamic_pointer_cast<pf::TextField>(panel->getChildByName(name))) {
            t->setText(text);
            t->setTextColor(colour);
        }
    };
    if (isChinchon()) {
        // The panel reads the stored style itself: the game-only key counts when no user record exists.
        const std::string style =
            ZTStringUtils::toUpperCase(
                Register::getInstance().getString(CosmeticChoices::key("cardType_", gameType), "ESPANHOL"));
        // Without a stored choice the default makes this true, so the joker is drawn with the
        // Spanish suit and a black 1 instead of a red A.
        const bool spanish =
            style.find("ESPANHOL") != std::string::npos || style.find("CONQUIAN") != std::string::npos;
        setSuit("joker1_suit", spanish ? "o_esp_noframe" : "o");
        setValue("joker1_value", spanish ? "1" : "A", spanish ? 0 : JOKER_RED);
        Screen::translateTexts(panel.get());
    } else {
        // Follows the order built by jokersOfVira: entries 0 and 1 are the two packs of the first
        // suit, so the second suit is at entry 2. A shorter list shows the first suit twice.
        const std::string a = ids[0].substr(0, 1), b = ids.size() > 2 ? ids[2].substr(0, 1) : a;
        setSuit("joker1_suit", a);
        setSuit("joker2_suit", b);
        const uint32_t colour = a == "e" || a == "p" ? 0 : JOKER_RED;
        setValue("joker1_value", jokerValueText(value), colour);
        setValue("joker2_value", jokerValueText(value), colour);
    }
    panel->setVisible(true);
}

// Deals the i-th card of one hand by adding its moves to the caller's group. An index past the end
// or an empty id is logged and skipped, so a short hand does not stop the deal.
void CachetaGameScreen::distributeHand(const std::string& position, const Ids& hand, size_t i,
                                       std::vector<pf::AnimationPtr>& tweens, double delay, double duration) {
    if (i >= hand.size() || hand[i].empty()) {
        cachetaTableLog().warn("pieceId is null");
        return;
    }
    const std::string& id = hand[i];
    // A card already in the hand is moved as it is. Only a card taken from the deck fills pieceId,
    // which tells onStartMoveCardToHand to give it its value and its deck look before it flies.
    CardPtr card = getCardAtList(id, getHandList(position));
    std::string pieceId;
    if (card) {
        cachetaTableLog().info("distributeHand: {} is already in the hand of {}", id, position);
    } else {
        card = getTopDeckCard(true, false);
        if (!card) return;
        setCardValue(card, id);
        pieceId = id;
    }
    for (auto& t : moveCardToHand(card, position, delay, duration, true, false, pieceId)) tweens.push_back(t);
}

// Position of the index-th card of a seat, measured from the seat's hand anchor. Without an anchor
// the result is the origin.
pf::Point CachetaGameScreen::slotOf(const std::string& position, int index) const {
    auto anchor = getObj("hand_" + TableText::lowerKey(position));
    if (!anchor) return {0, 0};
    return {anchor->x() + getOffsetXUpdate(position, index), anchor->y() + getOffsetYUpdate(position, index)};
}

// South's hand grows to the right and north's to the left, each from its own margin. East and west
// are stacked vertically, so their x offset is 0.
double CachetaGameScreen::getOffsetXUpdate(const std::string& position, int k) const {
    const std::string p = TableText::lowerKey(position);
    if (p == "south") return k * southHandCardSpacing + southHandCardsMargin;
    if (p == "north") return -k * otherHandsCardSpacing + northHandCardsMargin;
    return 0;
}

// The side hands grow along y. With a spacing of 20, card 3 of east stands at 60 − 113 = −53. West
// in landscape is mirrored, so its card 3 stands at 53; in portrait it runs like east.
double CachetaGameScreen::getOffsetYUpdate(const std::string& position, int k) const {
    const std::string p = TableText::lowerKey(position);
    if (p == "east") return k * otherHandsCardSpacing - 113;
    if (p == "west")
        return Screen::isLandscape() ? -k * otherHandsCardSpacing + 113 : k * otherHandsCardSpacing - 113;
    return 0;
}

// Uses the current hand size as the index, which is the slot the next card will take. The cast is
// needed because getHandList is called on a non-const object; only the size is read.
double CachetaGameScreen::getOffsetXDistribution(const std::string& position) const {
    auto& self = const_cast<CachetaGameScreen&>(*this);
    return getOffsetXUpdate(position, static_cast<int>(self.getHandList(position).size()));
}

double CachetaGameScreen::getOffsetYDistribution(const std::string& position) const {
    auto& self = const_cast<CachetaGameScreen&>(*this);
    return getOffsetYUpdate(position, static_cast<int>(self.getHandList(position).size()));
}

std::vector<pf::AnimationPtr> CachetaGameScreen::moveCardToHand(const CardPtr& card,
                                                                const std::string& position, double delay,
                                                                double duration, bool addToHandList,
                                                                bool sort, const std::string& pieceId) {
    if (!card) return {};
    // With more than 30 steps waiting on the timeline the flight is cut to 0.1 seconds, so that
    // the table can catch up.
    if (animTimeline && animTimeline->getChildren().size() > 30 && duration >= 0.1) duration = 0.1;
    auto anchor = getObj("hand_" + TableText::lowerKey(position));
    // Read before the card joins the list: the old size is the index of the new last slot.
    const pf::Point to = slotOf(position, static_cast<int>(getHandList(position).size()));
    Cards& list = getHandList(position);
    const int handSize = getDefaultHandSize();
    const bool south = position == "SOUTH";
    if (addToHandList) {
        // This branch handles a drawn card, the one that takes the user's full hand to one more.
        // The sort runs on a copy and only yields the card's place, so the order the user has
        // given the other cards is kept.
        if (south && sort && static_cast<int>(list.size()) == handSize) {
            Cards sorted = list;
            sorted.push_back(card);
            std::stable_sort(sorted.begin(), sorted.end(),
                             [this](const CardPtr& a, const CardPtr& b) { return orderCard(a, b); });
            size_t target =
                static_cast<size_t>(std::find(sorted.begin(), sorted.end(), card) - sorted.begin());
            // Tells whether card k belongs to the same marked meld as the card before it: both
            // marks are visible and stand on the same frame.
            auto continuesMeld = [&list](size_t k) {
                if (k == 0 || k >= list.size()) return false;
                auto mark = list[k]->cardMeldMark();
                auto before = list[k - 1]->cardMeldMark();
                return mark && before && mark->visible() && before->visible() &&
                       mark->currentFrame() == before->currentFrame();
            };
            if (target > 0 && target < list.size()) {
                // Moves the place to the right until it no longer splits a meld. With a meld at
                // indexes 2 to 4, a target of 3 becomes 5, while a target of 2 already lies before
                // the meld and stays.
                size_t k = target;
                while (k < list.size() && continuesMeld(k)) ++k;
                target = k;
            }
            list.insert(list.begin() + static_cast<long>(std::min(target, list.size())), card);
        } else {
            list.push_back(card);
        }
    }
    // The size is tested after the insertion. The whole hand has to make room, so orderCards
    // supplies the moves for all cards and the single flight below is not used.
    if (south && sort && static_cast<int>(list.size()) == handSize + 1) {
        card->setHighlight3(true);
        card->setInitialDragX(-1);
        card->setInitialDragY(-1);
        adjustCard10(card);
        playCardSound();
        // The layout's own moves turn the drawn card face up and let it be played.
        return orderCards(list, false);
    }
    // A card fresh from the deck may still carry a tween from its earlier use, such as a fade from
    // clearLists, which would work against the new flight.
    if (!pieceId.empty()) pf::Tween::killTweensOf(*card);
    std::weak_ptr<Card> weak = card;
    return {pf::Tween::to(*card, duration,
                          {{"x", to.x},
                           {"y", to.y},
                           {"scaleX", anchor ? anchor->scaleX() : card->scaleX()},
                           {"scaleY", anchor ? anchor->scaleY() : card->scaleY()},
                           {"rotation", anchor ? anchor->rotation() : 0}},
                          {.delay = delay,
                           .ease = pf::Ease::quadInOut,
                           .onStart =
                               [this, weak, position, pieceId] {
                                   if (auto c = weak.lock()) onStartMoveCardToHand(c, position, pieceId);
                               },
                           .onComplete =
                               [this, weak, position, handSize] {
                                   auto c = weak.lock();
                                   if (c && isTutorial && position == "SOUTH" && toDiscardTutorial &&
                                       c->value() == toDiscardTutorial->value()) {
                                       c->setHighlight3(true);
                                       c->showCard(false);
                                   }
                                   // The list is filled when the flights are built, so in a normal
                                   // deal this holds at each landing of a south card and not just
                                   // at the last one.
                                   if (position == myPlayerPos &&
                                       static_cast<int>(southHandList.size()) == handSize)
                                       scheduleMeldDetection(0.2);
                               },
                           .owner = owner()})};
}

// Dresses the card at the moment it leaves, not when the flight is built, so cards waiting for
// their turn still look like part of the deck. The alpha is restored first because clearLists may
// have faded the card to 0.
void CachetaGameScreen::onStartMoveCardToHand(const CardPtr& card, const std::string& position,
                                              const std::string& pieceId) {
    card->setAlpha(1);
    if (!pieceId.empty()) {
        // The position is put back after adjustDeckCard, so that the flight starts from where the
        // card is standing.
        const double x = card->x(), y = card->y();
        adjustDeckCard(card);
        card->setX(x);
        card->setY(y);
        if (card->value() != pieceId) setCardValue(card, pieceId);
        adjustCard10(card);
        card->setMouseEnabled(false);
    }
    // A mark from the card's last meld would otherwise travel into the new hand.
    if (card->cardMeldMark()) card->cardMeldMark()->setVisible(false);
    card->setVisible(true);
    moveToTop(card);
    // Only the user's own cards are turned up, unless FORCE_FACEUP applies to all seats.
    const bool faceUp = position == myPlayerPos || FORCE_FACEUP();
    card->setFliped(!faceUp);
    card->showCard(false);
    if (position == myPlayerPos)
        enableCardToPlay(card);
    else
        disableCardToPlay(card);
    if (position == "NORTH") updateScoreboardIndex();
    playCardSound();
}

void CachetaGameScreen::endDistribution(const Cards& hand) {
    // Once per deal even when the hand became selectable early (Cacheta's current seat): skipped, the
    // hand list would keep the dealt order under the sorted cards, and the next draw's layout would
    // put them back out of order.
    if (isCardsSelectable && dealSelectable_) return;
    dealSelectable_ = true;
    // Built in a separate list because hand may be southHandList itself. Raising the cards one by
    // one makes their overlap follow the hand's order, and getCard swaps each for the card
    // registered under its value.
    Cards ordered;
    for (const auto& c : hand) {
        if (!c) continue;
        moveToTop(c);
        if (auto found = getCard(c->value())) ordered.push_back(found);
    }
    isCardsSelectable = true;
    // If no card could be found, the existing hand is kept rather than emptied.
    if (!ordered.empty()) southHandList = ordered;
}

// The same step for a hand given as ids; ids without a card are dropped.
void CachetaGameScreen::endDistributionCall(const Ids& hand) {
    Cards cards;
    for (const auto& id : hand)
        if (auto card = getCard(id)) cards.push_back(card);
    endDistribution(cards);
}

void CachetaGameScreen::onSelectCard(const CardPtr& card) {
    if (!isCardsSelectable || !card) return;
    // A tap on a card that lies outside the user's hand, such as one in a pile, has no effect
    // here.
    if (std::find(southHandList.begin(), southHandList.end(), card) == southHandList.end()) return;
    const double now = static_cast<double>(pf::EventLoop::current().now());
    // Ignores a tap that follows too closely on taking this card from the discard pile, so one
    // quick double tap does not both take and select it. For a card taken at 10000, a tap at 10499
    // is dropped and one at 10500 counts.
    if (!buying && card->value() == lastCardBoughtFromDiscard && now - lastCardBoughtTime < 500) {
        cachetaTableLog().warn("onSelectCard: the card just taken from the discard pile");
        return;
    }
    removeBoughtCardHighlight();
    card->onSelected();
    playCardSound();
}

// The mark is set on a drawn card by moveCardToHand. Any selection that goes through removes it
// from the whole hand.
void CachetaGameScreen::removeBoughtCardHighlight() {
    for (const auto& c : southHandList)
        if (c && c->highlight3()) c->setHighlight3(false);
}

void CachetaGameScreen::playCardSound() {
    TableSound::play(GameSoundsFiles::PLAY_CARD_SFX);
}

// ---------------------------------------------------------------------- clearing the table

void CachetaGameScreen::initLists() {
    deckList.clear();
    discardList.clear();
    southHandList.clear();
    northHandList.clear();
    westHandList.clear();
    eastHandList.clear();
}

// Fades all visible cards, not just those in the deck, together with the closing of the boxes.
// Only a delay of 0 empties the lists, and it does so at once, without waiting for the fades.
void CachetaGameScreen::clearLists(double delay) {
    std::vector<pf::AnimationPtr> fades;
    if (!deckList.empty())
        for (const auto& [id, card] : cards) {
            if (!card || !card->visible() || card->alpha() <= 0) continue;
            std::weak_ptr<Card> weak = card;
            fades.push_back(pf::Tween::to(*card, 4.0 / 30, {{"alpha", 0}},
                                          {.delay = delay,
                                           .onComplete =
                                               [weak] {
                                                   // A card at alpha 0 is also hidden, so that it no
                                                   // longer counts as visible on the next pass through
                                                   // this loop.
                                                   if (auto c = weak.lock()) c->setVisible(false);
                                               },
                                           .owner = owner()}));
        }
    hideBoxes(fades, delay);
    queueGroup(fades);
    if (delay == 0) initLists();
    // The marks vanish immediately whatever the delay, and their scale is reset because
    // setPlayersOnGood may have been caught halfway through its growth.
    for (auto& [seat, icon] : naBoaIcons) {
        icon->setVisible(false);
        icon->setScale(1);
    }
}

// ---------------------------------------------------------------------- points

int CachetaGameScreen::getMaxPoints() const {
    if (maxDuration > 0) return maxDuration;
    return isChinchon() ? 100 : 50;
}

// The map is stored at once, while the clips follow 0.1 seconds later, either in the queue or
// independently of it. A null map changes nothing and keeps the points already stored.
void CachetaGameScreen::updatePoints(const pf::MapPtr& points, bool refresh, bool useTimeLine) {
    if (!points) return;
    playersPoints = points;
    auto work = [this, points, refresh] { updatePointsStep(points, refresh); };
    if (useTimeLine)
        queue(0.1, work);
    else
        pf::Tween::delayedCall(0.1, work, {.owner = owner()});
}

void CachetaGameScreen::updatePointsStep(const pf::MapPtr& points, bool refresh) {
    if (!isPifPaf())
        for (const auto& seat : points->getKeys()) {
            const int value = WireNumber::toIntOr(points->get(seat), 0, "updatePoints " + seat);
            auto clip = getPointsClip(seat);
            if (isChinchonOrGinRummy()) {
                updateScoreBoardPointsChinChonOrGinRummy(seat, value);
            } else if (scoreboard) {
                scoreboard->updatePlayerPointsCacheta(seat, value);
            }
            if (!clip) continue;
            // A new game's 0 shows even on a clip that already reads 0 (counted down at the last end).
            if (isChinchonOrGinRummy() && value == 0) clip->setVisible(true);
            // On a refresh in Cacheta, a seat with 0 points does not get its clip shown again.
            if (refresh && isCacheta() && value == 0) continue;
            auto counter = std::dynamic_pointer_cast<RummyPointsClip>(clip);
            // shownValue is stored without its sign, so a clip showing −10 also holds 10. That is
            // why 10 is not taken as already shown.
            if (counter && counter->shownValue == value && value != 10) continue;
            clip->setVisible(true);
            if (!counter || !counter->hasPoints) {
                // The first points of a clip are shown as they are; later ones are counted.
                if (counter) {
                    counter->hasPoints = true;
                    counter->myPoints = value;
                }
                // These are the two ends of gaugeFrame's range: Cacheta starts with a full gauge
                // and counts down, the others start empty and count up.
                clip->gotoAndStop(isCacheta() ? 19 : 95);
                updateDigits(clip, value);
                continue;
            }
            // Keeps a running count from starting again. In Chinchón both labels report the same
            // points on arrival, and the second call finds the clip already on its way to that
            // value.
            if (counter->targetPoints == value) continue;
            growToCount(counter, value);
            if (isCacheta() && value == 0) {
                std::weak_ptr<pf::MovieClip> weak = clip;
                // A Cacheta seat that has dropped to 0 keeps its clip for six seconds, long enough
                // for the count to be seen.
                pf::Tween::delayedCall(6,
                                       [weak] {
                                           if (auto c = weak.lock()) c->setVisible(false);
                                       },
                                       {.owner = owner()});
            }
        }
    // A missing entry becomes −1, because 0 would mean a lost game in Cacheta and Pif Paf.
    const int mine = points->hasValue(myPlayerPos)
                         ? WireNumber::toIntOr(points->get(myPlayerPos), -1, "updatePoints " + myPlayerPos)
                         : -1;
    // In Chinchón the limit itself is still allowed: with 100, a player at 100 plays on and one at
    // 101 has lost. Gin Rummy shows no such message here.
    if ((isChinchon() && mine > getMaxPoints()) || ((isCacheta() || isPifPaf()) && mine == 0))
        queue(0, [this] { errorMessage(getString("youLost")); });
}

// Writes the points with the limit behind them, such as "37/100", and returns only the "/100"
// part.
std::string CachetaGameScreen::updateScoreBoardPointsChinChonOrGinRummy(const std::string& direction,
                                                                        int points) {
    const std::string target = "/" + std::to_string(getMaxPoints());
    // The user's points stand in the scoreboard's "east" slot.
    if (scoreboard)
        scoreboard->updatePlayerPointsCacheta(direction == "SOUTH" ? "EAST" : direction,
                                              std::to_string(points) + target);
    return target;
}

// First of three stages: grow, count, shrink back. Stopping the old tweens also stops an
// unfinished count, and targetPoints lets updatePointsStep recognise the new one.
void CachetaGameScreen::growToCount(const RummyPointsClipPtr& clip, int points) {
    pf::Tween::killTweensOf(*clip);
    moveToTop(clip);
    clip->targetPoints = points;
    std::weak_ptr<RummyPointsClip> weak = clip;
    // The clip grows by 30% and moves by 15% of its size, which keeps its centre in place: 100
    // wide becomes 130, shifted 15 to the left.
    pf::Tween::to(*clip, 4.0 / 30,
                  {{"scaleX", clip->scaleX() * 1.3},
                   {"scaleY", clip->scaleY() * 1.3},
                   {"x", clip->x() - 0.15 * clip->width()},
                   {"y", clip->y() - 0.15 * clip->height()}},
                  {.ease = pf::Ease::cubicOut,
                   .onComplete =
                       [this, weak, points] {
                           if (auto c = weak.lock()) updateAvatarPoints(c, points);
                       },
                   .owner = owner()});
}

void CachetaGameScreen::updateAvatarPoints(const RummyPointsClipPtr& clip, int points) {
    const int frame = clip->currentFrame();
    clip->gotoAndStop(1);
    clip->gotoAndStop(frame);
    // The digits are written after the frame jumps, since updateDigits looks up the number label
    // in the clip as it stands at that moment.
    updateDigits(clip, static_cast<int>(clip->myPoints));
    std::weak_ptr<RummyPointsClip> weak = clip;
    pf::Tween::to(*clip, 10.0 / 30, {{"myPoints", points}},
                  {.delay = 8.0 / 30,
                   .ease = pf::Ease::quadOut,
                   .onUpdate =
                       [this, weak] {
                           if (auto c = weak.lock()) updateDigits(c, static_cast<int>(c->myPoints));
                       },
                   .onComplete =
                       [this, weak] {
                           auto c = weak.lock();
                           if (!c) return;
                           // The gauge moves in one step at the end of the count, and the digits
                           // are written again after the frame change.
                           c->gotoAndStop(gaugeFrame(c->myPoints));
                           updateDigits(c, static_cast<int>(c->myPoints));
                           // Returns to the stored original size and place instead of undoing the
                           // growth, so a clip interrupted halfway and grown again does not end up
                           // larger or displaced.
                           pf::Tween::to(*c, 4.0 / 30,
                                         {{"scaleX", c->originalScaleX},
                                          {"scaleY", c->originalScaleY},
                                          {"x", c->originalX},
                                          {"y", c->originalY}},
                                         {.delay = 10.0 / 30, .ease = pf::Ease::cubicIn, .owner = owner()});
                       },
                   .owner = owner()});
}

// Maps points to frames 95 (none) down to 19 (at the limit or above). In Chinchón with a limit of
// 100, 50 points give frame 57; in Cacheta with a limit of 5, 3 points give 49. Outside Cacheta
// the clamp holds negative points at 95: −10 would otherwise give 102.
int CachetaGameScreen::gaugeFrame(double points) const {
    int limit = getMaxPoints();
    if (isCacheta()) limit = roomType == "TREINO" || roomType == "GALERA" ? 10 : 5;
    const double shown = std::min(points, static_cast<double>(limit));
    const int frame = static_cast<int>(95 - 76 * shown / std::max(1, limit));
    return isCacheta() ? frame : std::clamp(frame, 19, 95);
}

// Serves both the deadwood labels and the points clips. Only the latter have shownValue, which
// updatePointsStep compares with incoming points.
void CachetaGameScreen::updateDigits(const pf::MovieClipPtr& clip, int value) {
    if (auto label = std::dynamic_pointer_cast<pf::MovieClip>(clip->getChildByName("number_label")))
        updateGinRummyNumber(value, label);
    if (auto counter = std::dynamic_pointer_cast<RummyPointsClip>(clip))
        counter->shownValue = std::abs(value);
}

// The label's frame is the number of places, and a digit's frame is the digit plus 1, with frame
// 11 for the minus sign. So 47 uses label frame 2 with digits on 5 and 8, and −10 uses label frame
// 3 with 11, 2 and 1. There is room for −99 to 999.
void CachetaGameScreen::updateGinRummyNumber(int value, const pf::MovieClipPtr& label) {
    if (!label) return;
    auto digit = [&label](const char* name, int frame) {
        if (auto d = std::dynamic_pointer_cast<pf::MovieClip>(label->getChildByName(name)))
            d->gotoAndStop(frame);
    };
    const int magnitude = std::abs(value);
    if (value <= -10) {
        label->gotoAndStop(3);
        digit("digit1", 11);
        digit("digit2", magnitude / 10 % 10 + 1);
        digit("digit3", magnitude % 10 + 1);
    } else if (value < 0) {
        label->gotoAndStop(2);
        digit("digit1", 11);
        digit("digit2", magnitude + 1);
    } else if (value >= 100) {
        label->gotoAndStop(3);
        digit("digit1", value / 100 % 10 + 1);
        digit("digit2", value / 10 % 10 + 1);
        digit("digit3", value % 10 + 1);
    } else if (value >= 10) {
        label->gotoAndStop(2);
        digit("digit1", value / 10 + 1);
        digit("digit2", value % 10 + 1);
    } else {
        label->gotoAndStop(1);
        digit("digit1", value + 1);
    }
}

// ---------------------------------------------------------------------- on-good marks and refreshes

void CachetaGameScreen::setPlayersOnGood(const Ids& positions) {
    for (const auto& seat : positions) {
        auto it = naBoaIcons.find(seat);
        if (it == naBoaIcons.end()) continue;
        it->second->setVisible(true);
        // Starts small so that the elastic growth to full size is visible; seats without an icon
        // are skipped.
        it->second->setScale(0.2);
        pf::Tween::to(*it->second, 0.3, {{"scaleX", 1}, {"scaleY", 1}},
                      {.ease = pf::Ease::elasticOutWith(1, 0.4), .owner = owner()});
    }
}

void CachetaGameScreen::beginRefresh() {
    GameScreen::beginDistribution();
    clearLists();
}

void CachetaGameScreen::endRefresh() {
    // dealSelectable_ is left alone, so a deal still in progress can settle its hand in
    // endDistribution.
    isCardsSelectable = true;
}

}  // namespace zt
