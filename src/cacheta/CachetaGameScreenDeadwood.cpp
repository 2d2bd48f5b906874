// The deadwood of a Chinchón or Gin Rummy hand on the rummy table: once both hands lie on the board,
// the cards each seat left outside its melds fly into a box of their own that grows around its middle,
// each card shows its points, the box's label counts them, and a title announces a chinchón, a gin, a
// big gin or an undercut. The labels' meeting is in CachetaGameScreenDeadwoodLabels.cpp.
#include <algorithm>

#include "cacheta/CachetaClips.h"
#include "cacheta/CachetaGameScreen.h"
#include "cacheta/CachetaTableLog.h"
#include "graphics/table/TableSound.h"
#include "graphics/util/AnimationPlayer.h"
#include "platform/display/TextField.h"
#include "platform/display/TextFormat.h"
#include "platform/tween/Tween.h"
#include "sound/GameSoundsFiles.h"

namespace zt {

namespace {

// Compares without regard to case, on a copy, so "conquian" matches too. The character is taken as
// unsigned because toupper is undefined for negative values other than EOF.
bool isSpanishDeckStyle(const std::string& style) {
    std::string s = style;
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::toupper(c); });
    return s == "ESPANHOL" || s == "TARVO_ESPANHOL" || s == "CONQUIAN";
}

}  // namespace

// Adds up whatever the list still holds, so melded cards must have left the hand lists before
// deadWoodAnimation asks. Empty entries are skipped and an empty list gives 0.
int CachetaGameScreen::getDeadWoodPoints(const Cards& list) const {
    int total = 0;
    for (const auto& c : list)
        if (c) total += deadWoodPoints(c->value());
    return total;
}

// The callback holds the object weakly: a tween still pending does not keep it alive, and an
// object already gone is simply skipped.
std::function<void()> CachetaGameScreen::setVisibleOnStart(const pf::DisplayObjectPtr& obj) {
    std::weak_ptr<pf::DisplayObject> weak = obj;
    return [weak] {
        if (auto o = weak.lock()) o->setVisible(true);
    };
}

std::function<void()> CachetaGameScreen::setInvisibleOnComplete(const pf::DisplayObjectPtr& obj) {
    std::weak_ptr<pf::DisplayObject> weak = obj;
    return [weak] {
        if (auto o = weak.lock()) o->setVisible(false);
    };
}

// Finds the pieces of both boxes by name and records their placement before any animation changes
// it. restoreDeadWoodBox returns to that record for each showing, so this must run while the
// pieces still stand as laid out. Pieces may be missing here; the methods that animate them test
// complete() first.
void CachetaGameScreen::initDeadwoodBoxes() {
    for (const bool north : {false, true}) {
        const std::string prefix = north ? "opp_deadwood_box_" : "deadwood_box_";
        RummyDeadwoodBox& box = north ? northDeadwoodBox_ : southDeadwoodBox_;
        box.left = getObj(prefix + "left");
        box.center = getObj(prefix + "center");
        box.right = getObj(prefix + "right");
        // An object of another class gives an empty label, and deadWoodAnimation then skips that
        // seat with a warning.
        box.label = std::dynamic_pointer_cast<RummyDeadwoodLabel>(
            getObj(north ? "deadwoodPointsOpp" : "deadwoodPoints"));
        box.recordOriginal();
        for (auto* piece : box.pieces())
            if (piece) piece->setVisible(false);
        if (box.label) box.label->setVisible(false);
    }
}

const RummyDeadwoodBox& CachetaGameScreen::deadwoodBoxOf(const std::string& seat) const {
    // Any seat other than "NORTH" gets the south box.
    return seat == "NORTH" ? northDeadwoodBox_ : southDeadwoodBox_;
}

pf::MovieClipPtr CachetaGameScreen::titlesClip() const {
    if (auto own = getObjAs<pf::MovieClip>("chinchonAnime")) return own;
    // A title shown once has moved to the top layer.
    return std::dynamic_pointer_cast<pf::MovieClip>(getObj("chinchonAnime", guiLayer.get()));
}

void CachetaGameScreen::scheduleDeadWoodAnimation() {
    queue(0.1, [this] {
        // A call still pending under the same key is dropped first, so scheduling twice in a row
        // shows the deadwood once.
        pf::Tween::killDelayedCallsTo({this, "deadWoodAnimation"});
        if (animTimeline)
            animTimeline->append(
                pf::Tween::delayedCall(16.0 / 30, [this] { deadWoodAnimation(); },
                                       {.owner = owner(), .key = {this, "deadWoodAnimation"}}));
    });
}

// Shows the knocker's seat first and the other one after it, since both fill the same queue in
// turn. Any knockerPlayer other than "SOUTH" puts NORTH first. A seat whose box is incomplete is
// skipped without holding up the other.
void CachetaGameScreen::deadWoodAnimation() {
    // A table being left has no queue any more.
    if (!animTimeline) return;
    // Both sums are taken before the loop because each seat's label also needs the opponent's
    // points. The -10 below replaces only this seat's own value; the sums stay as counted.
    const int southPoints = getDeadWoodPoints(southHandList);
    const int northPoints = getDeadWoodPoints(northHandList);
    const std::vector<std::string> order = knockerPlayer == "SOUTH"
                                               ? std::vector<std::string>{"SOUTH", "NORTH"}
                                               : std::vector<std::string>{"NORTH", "SOUTH"};
    for (const auto& seat : order) {
        RummyDeadwoodBox box = deadwoodBoxOf(seat);
        if (!box.complete() || !box.label) {
            cachetaTableLog().warn("deadWoodAnimation: the table has no deadwood box for {}", seat);
            continue;
        }
        const Cards cardsOfSeat = getHandList(seat);
        int points = seat == "NORTH" ? northPoints : southPoints;
        const int oppPoints = seat == "NORTH" ? southPoints : northPoints;
        // A knock without deadwood counts −10 in Chinchón, unless it is a chinchón.
        if (isChinchon() && seat == knockerPlayer && !showChinChonAnime && points == 0) points = -10;
        // The order matters. centerBox measures the centre piece at its restored width,
        // moveCardsToDeadWood needs the position centerBox leaves it at, and animeBox squeezes the
        // pieces to zero width, so it has to come last.
        restoreDeadWoodBox(box, seat == "NORTH");
        centerBox(box, static_cast<int>(cardsOfSeat.size()));
        moveCardsToDeadWood(cardsOfSeat, box.center);
        animeBox(box, cardsOfSeat, seat != knockerPlayer, points, oppPoints, seat);
    }
}

void CachetaGameScreen::restoreDeadWoodBox(const RummyDeadwoodBox& box, bool north) {
    box.restoreOriginal();
    for (auto* piece : box.pieces())
        if (auto clip = dynamic_cast<pf::MovieClip*>(piece)) clip->gotoAndStop(north ? 2 : 1);
}

// Works out the width the box will grow to and shifts all its pieces left by half the gain. With a
// width of 100, a minimum of 5 and 8 cards, it grows to 160 and moves 30 to the left. Hands at or
// below the minimum count as the minimum, and maxDeadWoodW caps the result.
void CachetaGameScreen::centerBox(const RummyDeadwoodBox& box, int cardCount) {
    const double width = box.center->width();
    const double grown = std::min(static_cast<double>(static_cast<int>(
                                      width * std::max(cardCount, MIN_NUMBER_OF_CARDS_DEADWOOD_BOX_SIZE) /
                                      MIN_NUMBER_OF_CARDS_DEADWOOD_BOX_SIZE)),
                                  static_cast<double>(maxDeadWoodW));
    // The box grows around its middle.
    const double dx = (width - grown) / 2;
    for (auto* piece : box.pieces()) piece->setX(piece->x() + dx);
}

void CachetaGameScreen::moveCardsToDeadWood(const Cards& list, const pf::DisplayObjectPtr& center) {
    pf::Tween::delayedCall(0.8, [] { TableSound::play(GameSoundsFiles::CHINCHON_SFX); }, {.owner = owner()});
    const bool landscape = Screen::isLandscape();
    // Both seats take their scale from the same reference object, so the two rows of cards end up
    // equal in size whatever scale the hands had.
    auto reference = getObj(landscape ? "deadWoodCardOpp" : "hand_south");
    if (list.empty() || !reference) return;
    const double s = reference->scaleX();
    const int n = static_cast<int>(list.size());
    const auto& sample = list.front();
    // Dividing by the current scale gives a width that does not depend on how large the card is
    // drawn now. A scale of zero gives 0 instead of a division by zero.
    const double unscaledWidth = sample->scaleX() != 0 ? sample->width() / std::abs(sample->scaleX()) : 0;
    // w: the card's width at the box's scale s.
    const double w = s * unscaledWidth;
    const double firstX = center->x() + s * w / 2 + (landscape ? 10 : 0);
    const double hitWidth = sample->hitbox() ? sample->hitbox()->width() : unscaledWidth;
    double step = hitWidth * s * (landscape ? 0.9 : 0.8);
    const double room = maxDeadWoodW - (landscape ? 60 : 50);
    // Cards overlap more when the row would exceed the room. With a maxDeadWoodW of 600 in
    // landscape the room is 540: ten cards at a step of 60 would need 600, so the step becomes 54.
    if (n * step > room) step = room / n;
    const double y = center->y() + center->height() / 2;
    std::vector<pf::AnimationPtr> group;
    for (int k = 0; k < n; ++k) {
        const auto& card = list[static_cast<size_t>(k)];
        std::weak_ptr<Card> weak = card;
        group.push_back(pf::Tween::to(*card, 0.3,
                                      {{"x", firstX + k * step},
                                       {"y", y},
                                       {"scaleX", reference->scaleX()},
                                       {"scaleY", reference->scaleY()}},
                                      {.delay = 0.033 * k,
                                       .ease = pf::Ease::cubicInOut,
                                       .onStart =
                                           [this, weak, n] {
                                               if (auto c = weak.lock()) onMoveToDeadWoodStart(c, n);
                                           },
                                       .onComplete =
                                           [this, weak] {
                                               if (auto c = weak.lock()) onMoveToDeadWoodComplete(c);
                                           },
                                       .owner = owner()}));
    }
    queueGroup(group);
}

void CachetaGameScreen::onMoveToDeadWoodStart(const CardPtr& card, int totalCards) {
    playCardSound();
    disableCardToPlay(card);
    // Spanish-style cards leave here, with only the sound and the lock applied; the raising, the
    // index shift and the turn below are for the other decks.
    if (isSpanishDeckStyle(card->cardTypeRegister())) return;
    moveToTop(card);
    adjustCardToNormal(card);
    if (totalCards >= 9) {
        // Packed close, the index moves left to stay clear of the next card.
        const bool ten = card->getNumber() == "10";
        // The shift grows with the size of the hand: with 10 cards an index moves by 16, and a
        // ten's by 17, as its two digits take more room. Hands under 9 cards are not shifted.
        const double shift = totalCards * (ten ? 1.7 : 1.6);
        if (card->valueTxt()) card->valueTxt()->setX(card->valueTxt()->x() - shift);
        if (card->suit()) card->suit()->setX(card->suit()->x() - shift);
        if (ten && card->valueTxt()) {
            pf::TextFormat narrow;
            narrow.letterSpacing = TEN_LETTER_SPACING;
            card->valueTxt()->setTextFormat(narrow);
        }
    }
    // Turns the card face up as it leaves, so a hand that was hidden can be read on its way to the
    // box.
    card->setFliped(false);
    card->showCard(false);
    card->setHighlight3(false);
}

// Puts a number clip with the card's points into the card's own parent, where the card's
// coordinates apply directly. A card that has no parent by then gets no number.
void CachetaGameScreen::onMoveToDeadWoodComplete(const CardPtr& card) {
    auto parent = card->parent();
    if (!parent) return;
    auto number = CachetaClips::ginRummyNumber();
    updateGinRummyNumber(deadWoodPoints(card->value()), number);
    const bool landscape = Screen::isLandscape();
    number->setScale(landscape ? 0.15 : 0.25);
    number->setX(card->x());
    // Placed after the scaling, because height() has to be the scaled one. With a height of 20 in
    // landscape and a card at y 300, the number starts at 269 and rises to 249.
    number->setY(card->y() - number->height() - (landscape ? 11 : 15));
    parent->addChild(number);
    pf::Tween::to(*number, 0.16, {{"y", number->y() - number->height()}},
                  {.ease = pf::Ease::quadOut, .owner = owner()});
    std::weak_ptr<pf::MovieClip> weak = number;
    pf::Tween::to(*number, 0.16, {{"alpha", 0}},
                  {.delay = 1.2,
                   .ease = pf::Ease::quadOut,
                   .onComplete =
                       [weak] {
                           // The number is taken out of the display list once faded, or each
                           // showing would leave its clips behind. The parent is tested because
                           // the clip may have been removed earlier.
                           if (auto n = weak.lock(); n && n->parent()) n->parent()->removeChild(n);
                       },
                   .owner = owner()});
}

// Opens one box in stages: the left piece, the right piece beside it, then the centre growing
// between them while the label starts. It uses animTimeline and the box's pieces and label without
// testing them, so deadWoodAnimation's checks must come first. The flag last is set for the seat
// that did not knock.
void CachetaGameScreen::animeBox(const RummyDeadwoodBox& box, const Cards& list, bool last, int points,
                                 int oppPoints, const std::string& position) {
    const int m = std::max(static_cast<int>(list.size()), MIN_NUMBER_OF_CARDS_DEADWOOD_BOX_SIZE);
    const double originalScaleX = box.original[1].scaleX;
    double targetScale = originalScaleX * m / MIN_NUMBER_OF_CARDS_DEADWOOD_BOX_SIZE;
    double grownWidth = static_cast<int>(box.center->width() * m / MIN_NUMBER_OF_CARDS_DEADWOOD_BOX_SIZE);
    // Width and scale are capped together so they keep matching. If the width would be 160 and
    // maxDeadWoodW is 150, a target scale of 1.6 becomes 1.5.
    if (grownWidth > maxDeadWoodW) {
        targetScale *= maxDeadWoodW / grownWidth;
        grownWidth = maxDeadWoodW;
    }
    // Only now, after the centre's width has been read above; at scale zero it could no longer be
    // measured.
    for (auto* piece : box.pieces()) piece->setScaleX(0);
    auto left = box.left, center = box.center, right = box.right;
    animTimeline->append(
        pf::Tween::to(*left, 0.16, {{"scaleX", originalScaleX}},
                      {.ease = pf::Ease::linear, .onStart = setVisibleOnStart(left), .owner = owner()}));
    std::weak_ptr<pf::DisplayObject> weakLeft = left, weakRight = right, weakCenter = center;
    animTimeline->append(pf::Tween::to(*right, 0.16, {{"scaleX", originalScaleX}},
                                       {.ease = pf::Ease::linear,
                                        .onStart =
                                            [weakLeft, weakRight] {
                                                auto l = weakLeft.lock();
                                                auto r = weakRight.lock();
                                                if (!l || !r) return;
                                                // Set when this tween starts and not earlier,
                                                // because the left piece has its full width only
                                                // once its own tween is done. The 1 makes the two
                                                // pieces overlap slightly.
                                                r->setX(l->x() + l->width() - 1);
                                                r->setVisible(true);
                                            },
                                        .owner = owner()}));
    std::vector<pf::AnimationPtr> group;
    group.push_back(pf::Tween::to(*center, 11.0 / 30, {{"scaleX", targetScale}},
                                  {.ease = pf::Ease::quartOut,
                                   .onStart = setVisibleOnStart(center),
                                   .onUpdate =
                                       [weakCenter, weakRight, m] {
                                           auto c = weakCenter.lock();
                                           auto r = weakRight.lock();
                                           // The right piece has no position tween of its own; it
                                           // follows the centre's growing edge at each update. It
                                           // is pulled back by half the card count plus 1, which
                                           // is 6 for ten cards.
                                           if (c && r) r->setX(c->x() + c->width() - m / 2.0 - 1);
                                       },
                                   .owner = owner()}));
    auto label = box.label;
    label->setVisible(false);
    // A Chinchón label of 0 or -10 is centred, except for the knocker of a chinchón; other labels
    // sit near the right end. The position is computed from the final width, since the box is
    // still closed at this moment.
    const bool centred =
        isChinchon() && (points == -10 || points == 0) && (!showChinChonAnime || position != knockerPlayer);
    label->setX(centred ? center->x() + grownWidth / 2 - label->width() / 2 : center->x() + grownWidth - 30);
    group.push_back(step(8.0 / 30, [this, label, points, oppPoints, last] {
        playLabelAnimation(label, points, oppPoints, last);
    }));
    // The knocker's title goes with the first box, while an undercut is announced with the second,
    // when both seats' points are on show. The count and the flag are cleared after use so that
    // they do not carry over into a later showing.
    if (!last) {
        playGinRummyAnimes(totalKnockerCardsMelded, group, position, false);
        totalKnockerCardsMelded = 0;
    } else if (undercut) {
        playGinRummyAnimes(totalKnockerCardsMelded, group, position, true);
        undercut = false;
    }
    queueGroup(group);
    // An empty step that holds the queue for about 0.83 s, so the next seat's box does not open on
    // top of this one's count.
    queue(25.0 / 30, [] {});
}

// Adds a title to the caller's group, or nothing. In Gin Rummy 10 melded cards give "gin" and 11
// give "biggin"; 9 give no title unless it is an undercut. Chinchón is tested first, so there the
// title is "chinchon" in each case.
void CachetaGameScreen::playGinRummyAnimes(int totalCards, std::vector<pf::AnimationPtr>& group,
                                           const std::string& pos, bool isUndercut) {
    if (!((isGinRummy() && totalCards >= 10) || showChinChonAnime || isUndercut)) return;
    const std::string title = isChinchon()       ? "chinchon"
                              : isUndercut       ? "undercut"
                              : totalCards == 11 ? "biggin"
                                                 : "gin";
    const double hold = showChinChonAnime ? 4 : isUndercut ? 2 : 6;
    group.push_back(step(0.1, [this, title, hold, pos] {
        // The title runs on its own timer, so the queue waits for the short step alone and not for
        // the whole time the title is held.
        pf::Tween::delayedCall(0.6, [this, title, hold, pos] { showTitle(title, hold, pos); },
                               {.owner = owner()});
    }));
}

// Plays the title's opening, holds it, then plays its ending and hides it. The clip is first set
// to the frame named by the title, and the child of the same name is looked up after that. Without
// such a child the clip just stands still for the hold and is hidden.
void CachetaGameScreen::showTitle(const std::string& title, double hold, const std::string& pos) {
    auto anime = titlesClip();
    if (!anime) return;
    anime->gotoAndStop(title);
    auto seatCenter = getObj(pos == "NORTH" ? "opp_deadwood_box_center" : "deadwood_box_center");
    auto southCenter = getObj("deadwood_box_center");
    if (seatCenter && southCenter) anime->setY(seatCenter->y() + southCenter->height() / 2);
    // Moves the clip to the top layer, above the cards; this is why titlesClip has a second place
    // to look on the next showing.
    guiLayer->addChild(anime);
    anime->setVisible(true);
    auto child = std::dynamic_pointer_cast<pf::MovieClip>(anime->getChildByName(title));
    if (child) AnimationPlayer::play(child, 2, title == "undercut" ? 29 : 25, 30);
    pf::Tween::delayedCall(0.8, [] { TableSound::play(GameSoundsFiles::CHINCHON_SFX); }, {.owner = owner()});
    std::weak_ptr<pf::MovieClip> weakAnime = anime, weakChild = child;
    pf::Tween::delayedCall(hold,
                           [weakAnime, weakChild] {
                               auto a = weakAnime.lock();
                               auto c = weakChild.lock();
                               if (!a) return;
                               if (!c) {
                                   a->setVisible(false);
                                   return;
                               }
                               // Continues from frame 25 to the end, and only then hides the whole
                               // clip, so the closing part is seen in full.
                               AnimationPlayer::play(c, 25, c->totalFrames(), 30, false, -1, [weakAnime] {
                                   if (auto done = weakAnime.lock()) done->setVisible(false);
                               });
                           },
                           {.owner = owner()});
}

// ---------------------------------------------------------------------- closing the boxes

void CachetaGameScreen::hideBox(const RummyDeadwoodBox& box, std::vector<pf::AnimationPtr>& tweens,
                                double delay, bool south) {
    // Adds the closing tweens to the caller's list, which the caller has to run. The label is not
    // needed: an empty one gives a weak pointer that never locks.
    if (!box.complete()) return;
    // South starts a little ahead of north: with a delay of 0 they close after about 0.07 s and
    // 0.17 s.
    delay += south ? 2.0 / 30 : 5.0 / 30;
    std::weak_ptr<RummyDeadwoodLabel> weakLabel = box.label;
    auto area = getObjAs<pf::MovieClip>(south ? "melds_area_south" : "melds_area_north");
    std::weak_ptr<pf::MovieClip> weakArea = area;
    for (const auto& piece : {box.left, box.center, box.right}) {
        pf::TweenVars vars{.delay = delay,
                           .ease = pf::Ease::linear,
                           .onComplete = setInvisibleOnComplete(piece),
                           .owner = owner()};
        // Only the left piece carries this, so hiding the label and closing the melds area happen
        // once per box and not once for each of the three pieces.
        if (piece == box.left)
            vars.onStart = [weakLabel, weakArea] {
                if (auto l = weakLabel.lock()) l->setVisible(false);
                auto a = weakArea.lock();
                if (!a || !a->parent()) return;
                AnimationPlayer::play(a, 12, 23, 30, false, -1, [weakArea] {
                    if (auto done = weakArea.lock()) done->setVisible(false);
                });
            };
        // The box closes through scaleY, which animeBox does not set. The next showing depends on
        // restoreDeadWoodBox to bring the height back.
        tweens.push_back(pf::Tween::to(*piece, 2.0 / 30, {{"scaleY", 0}}, vars));
    }
}

// The south box's left piece stands for both boxes: it becomes visible when that box opens and
// hidden when it has closed. Called before the opening or after the closing, this adds no tweens.
void CachetaGameScreen::hideBoxes(std::vector<pf::AnimationPtr>& tweens, double delay) {
    auto first = getObj("deadwood_box_left");
    if (!first || !first->visible()) return;
    hideBox(southDeadwoodBox_, tweens, delay, true);
    hideBox(northDeadwoodBox_, tweens, delay, false);
}

}  // namespace zt
