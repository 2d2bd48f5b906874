/*
 * Deals and sorts whole hands in one go, looks cards up by code and resets the seat pictures after
 * a match. dealTogether() and sortTogether() change the card lists at once and only then queue the
 * movement on animTimeline, so the lists run ahead of the screen until the tweens end.
 * codesNotOnTable() and cardOfSeat() read those lists, and so see a dealt card while it is still
 * flying.
 */
#include <algorithm>
#include <set>

#include "avatar/Avatar.h"
#include "graphics/cards/Card.h"
#include "graphics/table/TableText.h"
#include "platform/tween/Tween.h"
#include "sueca/tricktable/TrickGameScreen.h"

namespace zt {

void TrickGameScreen::dealTogether(const SeatCodes& hands,
                                   const std::function<bool(const std::string& seat)>& showsFace,
                                   std::function<void()> dealt) {
    std::vector<pf::AnimationPtr> flights;
    for (const auto& [seat, codes] : hands) {
        auto& hand = getHandList(seat);
        auto spot = marker("hand_" + TableText::lowerKey(seat));
        // Without a showsFace function every hand is dealt face down.
        const bool face = showsFace && showsFace(seat);
        // A face dealt to the user takes the corner of the hand being dealt.
        const int cornerFor =
            seat == myPlayerPos && face && laysOutCorners() ? static_cast<int>(codes.size()) : 0;
        for (const auto& code : codes) {
            if (deckList.empty()) break;  // a short deck deals what it holds
            // Deck cards are reused: the one at the back of the list takes on the dealt code,
            // whatever value it had.
            CardPtr card = deckList.back();
            deckList.pop_back();
            card->setValue(code);
            // The index sets both the place and the start time. Card 3 starts at 0.3 s and lands
            // at 0.55 s; seats count separately, so hands that start empty fill side by side.
            const int k = static_cast<int>(hand.size());
            hand.push_back(card);
            const pf::Point at = handPlace(seat, k, true);
            // The callbacks hold the card weakly, so a waiting flight does not keep it alive, and
            // they do nothing once it is gone.
            std::weak_ptr<Card> weak = card;
            flights.push_back(pf::Tween::to(
                *card, 0.25, {{"x", at.x}, {"y", at.y}, {"rotation", spot ? spot->rotation() : 0}},
                {.delay = 0.1 * k,
                 .onStart =
                     [this, weak, face, cornerFor] {
                         if (auto c = weak.lock()) {
                             moveToTop(c);
                             c->setVisible(true);
                             c->setFliped(!face);
                             if (cornerFor > 0) adjustCardValueAndSuit(c, cornerFor);
                             updateScoreboardIndex();
                             playCardSound();
                         }
                     },
                 .onComplete =
                     [weak] {
                         // The drag origin is taken on landing, because x and y before that are
                         // only points on the way.
                         if (auto c = weak.lock()) {
                             c->setInitialDragX(c->x());
                             c->setInitialDragY(c->y());
                         }
                     },
                 .owner = owner()}));
        }
    }
    if (!flights.empty()) animTimeline->appendMultiple(flights);
    // Appended after the flights, so it follows them; it is queued even when no card was dealt.
    if (dealt) animTimeline->append(pf::Tween::delayedCall(0, std::move(dealt), {.owner = owner()}));
}

}  // namespace zt

namespace zt {

void TrickGameScreen::sortTogether(const std::vector<std::string>& codes, std::function<void()> started) {
    std::vector<CardPtr> order;
    for (const auto& code : codes) {
        auto c = getCard(code);
        const bool south = std::find(southHandList.begin(), southHandList.end(), c) != southHandList.end();
        // Skips unknown codes, cards outside the hand and repeats, so order holds each hand card
        // at most once.
        if (c && south && std::find(order.begin(), order.end(), c) == order.end()) order.push_back(c);
    }
    // The new order is taken only if it covers the whole hand. With 10 cards held and 9 matched,
    // the old order stays and no card is lost.
    if (order.size() == southHandList.size()) southHandList = order;
    auto line = marker("hand_" + TableText::lowerKey(myPlayerPos));
    std::vector<pf::AnimationPtr> moves;
    for (size_t i = 0; i < southHandList.size(); ++i) {
        const pf::Point to = handPlace(myPlayerPos, static_cast<int>(i), false);
        pf::TweenVars vars{.owner = owner()};
        // Only the first move carries the callback, so it runs once, as the line begins to move.
        if (i == 0) vars.onStart = started;
        moves.push_back(pf::Tween::to(*southHandList[i], 0.5, {{"x", to.x}, {"y", line ? line->y() : to.y}},
                                      std::move(vars)));
    }
    // An empty hand has no tween to carry the callback, so it runs here, before the method
    // returns.
    if (moves.empty()) {
        if (started) started();
        return;
    }
    animTimeline->appendMultiple(moves);
}

std::vector<std::string> TrickGameScreen::codesNotOnTable(const std::vector<std::string>& codes) {
    std::set<std::string> held;
    for (auto* list : {&deckList, &southHandList, &westHandList, &northHandList, &eastHandList,
                       &capturedSouth, &capturedNorth, &capturedEast, &capturedWest})
        for (const auto& c : *list) held.insert(c->value());
    for (const char* seat : {"SOUTH", "NORTH", "EAST", "WEST"})
        if (auto c = getCardOnDiscard(seat)) held.insert(c->value());
    std::vector<std::string> fresh;
    // insert() succeeds only for a code not yet in the set, which also drops repeats within codes.
    // With A and B on the table, the input B, C, C gives just C, and the input order is kept.
    for (const auto& code : codes)
        if (held.insert(code).second) fresh.push_back(code);
    return fresh;
}

void TrickGameScreen::returnPicturesAfterMatch(bool move) {
    for (const auto& seat : directions) {
        auto picture = getSeatAvatar(seat);
        if (!picture) continue;
        // A seat without a nick keeps the visibility it had; if its picture is hidden, it is not
        // moved below.
        if (!getNickByPosition(seat).empty()) picture->setVisible(true);
        if (auto glow = picture->getChildByName("glow")) glow->setVisible(false);
        if (auto light = marker("current_player_" + TableText::lowerKey(seat))) light->setVisible(false);
        auto spot = marker("avatar_show_" + TableText::lowerKey(seat));
        if (!move || !spot || !picture->visible()) continue;
        pf::Tween::to(
            *picture, 1,
            {{"x", spot->x()}, {"y", spot->y()}, {"scaleX", spot->scaleX()}, {"scaleY", spot->scaleY()}},
            {.owner = owner()});
    }
}

void TrickGameScreen::onShowNewPlayTime(int playTime, const std::string& seat) {
    auto picture = getSeatAvatar(seat);
    if (!picture) return;
    if (seat == myPlayerPos)
        newCurrentPlayerAnim(picture, playTime, seat);
    else
        showNewPlayTime(playTime, seat, picture);
}

bool TrickGameScreen::isTableSeat(const std::string& seat) {
    return seat == "SOUTH" || seat == "NORTH" || seat == "WEST" || seat == "EAST";
}

CardPtr TrickGameScreen::cardOfSeat(const std::string& seat, const std::string& code) const {
    // Checked first so that getHandList() is asked only for one of the four seat names.
    if (!isTableSeat(seat)) return nullptr;
    for (const auto& c : getHandList(seat))
        if (c->value() == code) return c;
    return nullptr;
}

}  // namespace zt
