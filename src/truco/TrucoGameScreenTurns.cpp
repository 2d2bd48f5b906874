// The Truco table's turns and timers, cards played, rounds won and tied, the
// end of a hand and of the game, the glass break and the cat.
#include <algorithm>
#include <cctype>
#include <cmath>

#include "avatar/Avatar.h"
#include "graphics/cards/Card.h"
#include "graphics/cards/CosmeticChoices.h"
#include "graphics/shell/Entry.h"
#include "graphics/table/BuracoScoreboard.h"
#include "graphics/table/TableSound.h"
#include "graphics/util/AnimationPlayer.h"
#include "platform/display/ClipLibrary.h"
#include "platform/display/MouseEvent.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"
#include "sound/GameSoundsFiles.h"
#include "system/SysContainer2.h"
#include "truco/TrucoGameScreen.h"
#include "truco/offline/TrucoGame.h"
#include "utils/Logger.h"
#include "utils/Random.h"
#include "utils/Register.h"

namespace zt {

namespace {

/// The timer bar's x when full and when empty.
constexpr double BAR_FULL = -46.5;
// From full to empty the bar slides 100.05 to the left. The ease is linear, so at half time its x
// is -96.525.
constexpr double BAR_EMPTY = -146.55;
/// The glass-break clip's end signal, sent when its cracks have spread.
constexpr const char* GLASS_BREAK_STOP = "stop";
/// The answering team's bars while a call waits, in seconds.
constexpr double CALL_TIMER_S = 15;

Logger& turnsLog() {
    return Logger::getLogger("truco::TrucoGameScreen");
}

/// The queued steps of the call timer, cancelled by a later timer display and by the end of a hand.
pf::CallKey callTimerKey(const TrucoGameScreen* table) {
    // The key pairs the table's address with a name, so a kill made by one table leaves the steps
    // of another alone.
    return {table, "trucoCalledPlayTimer"};
}

// Gives null when the light is missing, and the callers test the result before they move the bar.
pf::MovieClipPtr barOf(const pf::MovieClipPtr& light) {
    return light ? light->getChild<pf::MovieClip>("bar") : nullptr;
}

pf::MovieClipPtr glowOf(const std::shared_ptr<Avatar>& avatar) {
    return avatar ? avatar->getChild<pf::MovieClip>("glow") : nullptr;
}

// Takes null quietly, because the clips looked up by seat or by name may be absent from a layout.
void turnsShow(const pf::DisplayObjectPtr& o, bool visible) {
    if (o) o->setVisible(visible);
}

// Copies the place of another clip into tween targets. The order matters: playPiece overwrites
// entries 0 and 1 as x and y, so those two must stay first. Without alpha, the moving card keeps
// its own transparency on its way to the deck.
pf::TweenProps placeProps(const pf::DisplayObject& to, bool withAlpha = true) {
    pf::TweenProps p = {{"x", to.x()},
                        {"y", to.y()},
                        {"rotation", to.rotation()},
                        {"scaleX", to.scaleX()},
                        {"scaleY", to.scaleY()}};
    if (withAlpha) p.push_back({"alpha", to.alpha()});
    return p;
}

// Turns the list from the wire into seat names; a null list gives an empty result.
std::vector<std::string> seatsOf(const pf::ListPtr& list) {
    std::vector<std::string> out;
    if (list)
        for (const auto& v : *list) out.push_back(v.toText());
    return out;
}

}  // namespace

// Binds each method to the name it is called by, so the strings are part of the interface and must
// not change along with a C++ rename.
void TrucoGameScreen::addTurnMethods(pf::MethodTable& t) {
    t.add("showNewPlayTimeTruco", &TrucoGameScreen::showNewPlayTimeTruco)
        .add("setCurrentPlayerImpl", &TrucoGameScreen::setCurrentPlayerImpl)
        .add("showNewPlayTimeTrucoImpl", &TrucoGameScreen::showNewPlayTimeTrucoImpl)
        .add("playPiece", &TrucoGameScreen::playPiece)
        .add("endTurn", &TrucoGameScreen::endTurn)
        .add("endTurnTied", &TrucoGameScreen::endTurnTied, {true})
        .add("updateScoreLigth", &TrucoGameScreen::updateScoreLigth, {true})
        .add("sumTurn", &TrucoGameScreen::sumTurn)
        .add("endMatch", &TrucoGameScreen::endMatch);
}

std::string TrucoGameScreen::lowerCase(std::string s) {
    // The cast to unsigned char is needed because tolower is undefined for negative values, which
    // a signed char can hold for letters outside ASCII.
    for (auto& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// In a game of two NORTH is the opponent; in a game of four NORTH is the partner. The match is
// exact, so "south" in lower case belongs to no team here.
bool TrucoGameScreen::isMyTeam(const std::string& seat) const {
    return seat == "SOUTH" || (!isTwoPlayers() && seat == "NORTH");
}

// A game type without a portrait layout counts as landscape however the device is held.
bool TrucoGameScreen::isLandscape() const {
    return Entry::isPortraitGameEnabled(gameType) ? Screen::isLandscape() : true;
}

// ================================================================ the turn passes

void TrucoGameScreen::setCurrentPlayer(const std::string& position) {
    // The training game is saved before the user's next call, unless the user's team called truco.
    if (position == myPlayerPos && !isTrucoCalledByMyTeam) canSave = true;
    // canSave changes at once, but the turn itself changes in a queued step, so that it falls in
    // behind the steps already waiting there.
    queueStep(0.1, [this, position] { setCurrentPlayerImpl(position); });
}

// Runs for each change of turn, whoever is next. It first clears the lights of all seats, then
// sets the user's cards, the avatar glow and the truco panel according to whether the turn is the
// user's.
void TrucoGameScreen::setCurrentPlayerImpl(const std::string& position) {
    const bool mine = position == myPlayerPos;
    // The same answer is kept in two places, here and in the object behind turns(); both must
    // change together.
    turns().myTurn = isMyturn = mine;
    turns().updateBankTimerVisibility(position);
    TableSound::stopLoop();
    for (const auto& seat : directions) stopPlayTime(seat);
    turns().resetPlayerBadConnection();
    removeGameLogo();
    // showNewPlayTimeTrucoImpl compares its seat with this value and drops the timer of another
    // seat, so the turn has to change before the timer's step runs.
    currentPlayerPosition = position;
    turns().lastChangeCurrentPlayer = static_cast<double>(pf::EventLoop::current().wallNow());
    auto& myCards = hands[myPlayerPos];
    // While the user still owes an answer about the hand of eleven, the cards stay locked even on
    // the user's own turn.
    const bool elevenDecisionDue = isInElevenHand && waitingElevenHandResponse;
    for (const auto& c : myCards) {
        if (mine && !elevenDecisionDue)
            enableCardToPlay(c);
        else
            disableCardToPlay(c);
    }
    // The shuffle took touches from every pile card after the deal armed the top one; a card's drawn
    // parts take no tap of their own, so the top card takes touches again for the user's turn.
    if (mine) armPileTap();
    // The flag is cleared before the call, so the options open once and not again on the next
    // turn.
    if (mine && stakes().showingProInfo) {
        stakes().showingProInfo = false;
        stakes().onShowRankeadaProOptions(true);
    }
    // In the iron hand the user's cards lie face down, otherwise face up. Cards that already lie
    // the right way are skipped, so they do not flip again each turn.
    const bool iron = isInIronHand();
    for (const auto& c : myCards)
        if (c->fliped() != iron) c->setFliped(iron);
    // With automatic play enabled the glow is not lit here; the timer displays light it
    // themselves.
    if (!turns().isAutomaticPlayEnabled()) {
        auto avatar = getSeatAvatar(position);
        turnsShow(glowOf(avatar), true);
        if (mine) newCurrentPlayerAnim(avatar, -1, position);
    }
    if (mine) {
        stakes().alreadyBet = false;
        queueStep(0.1, [this] { vibrateAndSound(); });
        if (isEspanhol() && (canPlayEnvido() || canPlayFlor())) setupCardMark();
        canPlayCard = true;
        tutorialOnUserTurn();
    }
    // Frame "1" comes up on the user's turn, except in the first round of a hand of eleven. On
    // another seat's turn the buttons are parked, unless a refresh has just brought back the table
    // with the opponent's call still open.
    if (mine && !(isInElevenHand && currentTurn == 0)) {
        changePlayerHandFrameTo("1", true);
    } else if (!mine && !isInElevenHand && !(opponentAskTruco && fromRefresh)) {
        // Another seat plays: the panel keeps its frame and its dialog; only the buttons go.
        parkTrucoButtons();
        fromRefresh = false;
    }
    // The first turn of the user ends the deal. A card enabled earlier gets no second listener
    // from this pass, since enableCardToPlay checks for one.
    if (mine && distributing) {
        distributing = false;
        for (const auto& c : myCards) enableCardToPlay(c);
    }
}

// Adds to the inherited signal a step for the pile: the last card of the deck is shown and raised
// to the front. It may be hidden at this point, because shuffleDeck leaves only one card in three
// visible.
void TrucoGameScreen::vibrateAndSound() {
    GameScreen::vibrateAndSound();
    if (deck.empty()) return;
    const auto& top = deck.back();
    top->setVisible(true);
    if (auto* p = top->parent()) p->setChildIndex(top.get(), p->numChildren() - 1);
}

// Makes a card playable and may be called repeatedly. The map holds one listener per card, and
// dragging is set up together with that listener, so a repeated call adds neither twice.
void TrucoGameScreen::enableCardToPlay(const std::shared_ptr<Card>& card) {
    if (!card) return;
    if (!cardPressListeners_.count(card.get())) {
        // The listener belongs to the card itself; a strong pointer inside it would make the card
        // keep itself alive.
        std::weak_ptr<Card> weak = card;
        cardPressListeners_[card.get()] = card->on<pf::MouseEvent>(
            pf::MouseEvent::MOUSE_DOWN,
            [this, weak](pf::MouseEvent&) {
                if (auto c = weak.lock()) onSelectCard(c);
            },
            owner());
        initDragger(*card);
    }
    // Stands outside the check above because shuffleDeck switches touches off without removing the
    // listener, so a card can be listed and still be deaf to taps.
    card->setMouseEnabled(true);
}

// Undoes enableCardToPlay. The map is keyed by the card's bare address, so the entry has to go
// when a card is put away. The card's mouseEnabled flag is left as it was.
void TrucoGameScreen::disableCardToPlay(const std::shared_ptr<Card>& card) {
    if (!card) return;
    auto it = cardPressListeners_.find(card.get());
    if (it == cardPressListeners_.end()) return;
    card->removeEventListener(it->second);
    cardPressListeners_.erase(it);
    deinitDragger(*card);
}

// ================================================================ turn timers

void TrucoGameScreen::stopPlayTime(const std::string& pos) {
    // Only hides the light and the glow. A bar tween that is still running goes on unseen until it
    // ends or someone kills it.
    turnsShow(getPlayerLight(pos), false);
    turnsShow(glowOf(getSeatAvatar(pos)), false);
}

void TrucoGameScreen::showNewPlayTimeTruco(int playTime, const std::string& pos) {
    // The hand-of-eleven decision names the user's seat in lower case: a seat is a seat in any case.
    const bool known = std::any_of(directions.begin(), directions.end(),
                                   [&pos](const std::string& s) { return lowerCase(s) == lowerCase(pos); });
    // acceptsSeat is asked only about a name that matches no seat in either case; a refused seat
    // gets no timer.
    if (!known && !seats().acceptsSeat("showNewPlayTimeTruco", pos)) return;
    queueStep(0.1, [this, playTime, pos] { showNewPlayTimeTrucoImpl(playTime, pos); });
}

// Lights one seat and starts its countdown. The other seats are darkened and older countdowns are
// dropped first, so that two timers do not compete for the same bar.
void TrucoGameScreen::showNewPlayTimeTrucoImpl(int playTime, const std::string& pos) {
    // The turn may have moved on while this step was queued, and then the timer is stale. In a
    // hand of eleven the check is waived, since the decision can be timed for a seat that is not
    // the current one.
    if (pos != currentPlayerPosition && !isInElevenHand) return;
    // A call timer still in the queue would otherwise run after this display and relight the
    // answering team.
    pf::Tween::killDelayedCallsTo(callTimerKey(this));
    auto light = getPlayerLight(pos);
    auto bar = barOf(light);
    if (bar) pf::Tween::killTweensOf(*bar);
    // Only the user's countdown is stored here. It carries an update callback, which would go on
    // reporting the old turn if the tween were not killed.
    if (turns().playTimeTween) {
        turns().playTimeTween->kill();
        turns().playTimeTween.reset();
    }
    for (const auto& seat : directions) {
        // Compared without case, so that a seat given as "south" does not switch off its own light
        // under the name "SOUTH".
        if (lowerCase(seat) == lowerCase(pos)) continue;
        stopPlayTime(seat);
    }
    if (bar) bar->setX(BAR_FULL);
    // The training game shows no time bar, but the glow below still marks whose turn it is.
    if (!isTreino()) turnsShow(light, true);
    auto avatar = getSeatAvatar(pos);
    turnsShow(glowOf(avatar), true);
    if (pos == myPlayerPos) {
        // A negative time means a turn without a limit: the light and glow stay on, the bar stays
        // full and no countdown starts.
        if (playTime < 0) return;
        if (avatar) {
            const double sx = avatar->scaleX(), sy = avatar->scaleY();
            pf::Tween::to(*avatar, 0.2, {{"scale", 2}}, {.owner = owner()});
            // The second half of a pulse: the avatar grows to scale 2 in 0.2 seconds, then returns
            // to the scale read beforehand, ending at 0.4. Overwrite::None keeps this tween from
            // cancelling the growth that is still under way when it is created.
            pf::Tween::to(*avatar, 0.2, {{"scaleX", sx}, {"scaleY", sy}},
                          {.delay = 0.2, .owner = owner(), .overwrite = pf::Overwrite::None});
        }
        if (!bar) return;
        bar->gotoAndStop(1);
        const double start = static_cast<double>(pf::EventLoop::current().now());
        std::weak_ptr<pf::MovieClip> weakBar = bar;
        // playTime is in milliseconds and the tween wants seconds, so 20000 runs for 20 seconds.
        // The user's tween also passes its start and length to onTimerUpdate as it goes, which the
        // other seats' countdown does not do.
        turns().playTimeTween = pf::Tween::to(
            *bar, playTime / 1000.0, {{"x", BAR_EMPTY}},
            {.ease = pf::Ease::linear,
             .onStart =
                 [weakBar] {
                     if (auto b = weakBar.lock()) b->setX(BAR_FULL);
                 },
             .onUpdate = [this, start, playTime, avatar] { turns().onTimerUpdate(start, playTime, avatar); },
             .owner = owner()});
        return;
    }
    // Another seat is being timed, so the user's bar must stop as well; the kill further up only
    // reached the bar of the seat in pos.
    if (auto southBar = barOf(getPlayerLight(myPlayerPos))) pf::Tween::killTweensOf(*southBar);
    if (playTime < 0 || !bar) return;
    std::weak_ptr<pf::MovieClip> weakBar = bar;
    // This tween is not stored. The next display for the same seat finds it through the bar and
    // kills it there.
    pf::Tween::to(*bar, playTime / 1000.0, {{"x", BAR_EMPTY}},
                  {.ease = pf::Ease::linear,
                   .onStart =
                       [weakBar] {
                           if (auto b = weakBar.lock()) b->setX(BAR_FULL);
                       },
                   .owner = owner()});
}

// The flag tells who made the call: true when the other team called and the user's team has to
// answer.
void TrucoGameScreen::trucoCalledPlayTimer(bool opponent) {
    animTimeline->append(pf::Tween::delayedCall(0.1, [this, opponent] { trucoCalledPlayTimerImpl(opponent); },
                                                {.owner = owner(), .key = callTimerKey(this)}));
}

// The team that has to answer is lit and the calling team goes dark. With four players and a call
// by the opponents, south and north glow while west and east are switched off.
void TrucoGameScreen::trucoCalledPlayTimerImpl(bool opponent) {
    const bool two = isTwoPlayers();
    const std::vector<std::string> mineSeats =
        two ? std::vector<std::string>{"south"} : std::vector<std::string>{"south", "north"};
    const std::vector<std::string> otherSeats =
        two ? std::vector<std::string>{"north"} : std::vector<std::string>{"west", "east"};
    const auto& answering = opponent ? mineSeats : otherSeats;
    const auto& calling = opponent ? otherSeats : mineSeats;
    for (const auto& seat : calling) stopPlayTime(seat);
    for (const auto& seat : answering) turnsShow(glowOf(getSeatAvatar(seat)), true);
    tutorialOnCallTimer();
    // The bars run only under automatic play; without it the answering seats just glow.
    if (!turns().isAutomaticPlayEnabled()) return;
    for (const auto& seat : answering) {
        auto light = getPlayerLight(seat);
        auto bar = barOf(light);
        if (!bar) continue;
        pf::Tween::killTweensOf(*bar);
        bar->setX(BAR_FULL);
        turnsShow(light, true);
        std::weak_ptr<pf::MovieClip> weakBar = bar;
        // Each answering seat gets its own bar over the same 15 seconds, so partners count down
        // side by side.
        pf::Tween::to(*bar, CALL_TIMER_S, {{"x", BAR_EMPTY}},
                      {.ease = pf::Ease::linear,
                       .onStart =
                           [weakBar] {
                               if (auto b = weakBar.lock()) b->setX(BAR_FULL);
                           },
                       .owner = owner()});
    }
}

// ================================================================ a card played

bool TrucoGameScreen::isManilha(const std::string& pieceId) const {
    // A piece id is one suit letter and two digits, so "p04" reads as suit p and value 4. Anything
    // shorter or without the digits is no manilha, which also covers an empty id.
    if (pieceId.size() < 3 || !std::isdigit(static_cast<unsigned char>(pieceId[1])) ||
        !std::isdigit(static_cast<unsigned char>(pieceId[2])))
        return false;
    const char suit = pieceId[0];
    const int value = (pieceId[1] - '0') * 10 + (pieceId[2] - '0');
    // Here the four manilhas are fixed cards, so the vira plays no part: p04, c07, e01 and o07.
    if (isMineiro())
        return (suit == 'p' && value == 4) || (suit == 'c' && value == 7) || (suit == 'e' && value == 1) ||
               (suit == 'o' && value == 7);
    // The Spanish game has a fixed set too, but with p01 and e07 in place of p04 and c07.
    if (isEspanhol())
        return (suit == 'p' && value == 1) || (suit == 'e' && value == 7) || (suit == 'e' && value == 1) ||
               (suit == 'o' && value == 7);
    // The ranks in rising order, used as a ring: the manilha is the rank after the vira's, in any
    // suit. The order is not numeric, because 12 comes before 11 and the 1, 2 and 3 stand above
    // the 13.
    static const int order[] = {4, 5, 6, 7, 12, 11, 13, 1, 2, 3};
    std::shared_ptr<Card> vira = viraCard ? viraCard : getObjAs<Card>("flop");
    // With no vira on the table, or one whose face is not known yet, no card counts as a manilha.
    if (!vira || pieceIdOf(*vira).empty()) return false;
    const int viraValue = vira->number();
    const auto* at = std::find(std::begin(order), std::end(order), viraValue);
    if (at == std::end(order)) return false;
    // The remainder closes the ring. A vira of 7 is at index 3, so the manilha is 12; a vira of 3
    // is at index 9, and (9 + 1) % 10 leads back to index 0, the 4.
    const int next = order[(at - std::begin(order) + 1) % 10];
    return value == next;
}

// The zap is one particular manilha: e01 in the Spanish game, the one of suit p elsewhere. With a
// vira of 7 that is p12. The first check also guarantees three characters, so reading pieceId[0]
// is valid.
bool TrucoGameScreen::isZap(const std::string& pieceId) const {
    if (!isManilha(pieceId)) return false;
    if (isEspanhol()) return pieceId.rfind("e01", 0) == 0;
    return pieceId[0] == 'p';
}

std::shared_ptr<Card> TrucoGameScreen::takeFromHand(const std::string& seat, const std::string& pieceId) {
    auto& hand = hands[seat];
    auto it = std::find_if(hand.begin(), hand.end(), [&](const auto& c) { return pieceIdOf(*c) == pieceId; });
    // The server may give the other seats' clips codes of its own: their first card stands in.
    if (it == hand.end() && seat != myPlayerPos && !hand.empty()) it = hand.begin();
    if (it == hand.end()) return nullptr;
    // Copied before the erase, which invalidates the iterator and drops the hand's own pointer.
    auto card = *it;
    hand.erase(it);
    return card;
}

// Shows a card played by any seat. info holds the seat and, optionally, whether the card is played
// face down. The state changes at once, while all the movement goes to the animation timeline as
// one group.
void TrucoGameScreen::playPiece(const std::string& pieceId, const pf::ListPtr& info) {
    const std::string seat = info && !info->empty() ? (*info)[0].toText() : std::string();
    if (!seats().acceptsSeat("playPiece", seat)) return;
    hideLoadingIcon();
    TableSound::stopLoop();
    bool faceDown = info && info->size() > 1 && (*info)[1].toBoolean();
    const bool iron = isInIronHand();
    // In the iron hand the user's cards are face down until played, so the played card is turned
    // up whatever the message says.
    if (iron) faceDown = false;
    if (isEspanhol()) hideCardMarks();
    auto& hand = hands[seat];
    // A message about a card that is no longer in the user's hand, such as a repeated one, ends
    // here before it can lock the hand or play a sound.
    if (seat == myPlayerPos &&
        std::none_of(hand.begin(), hand.end(), [&](const auto& c) { return pieceIdOf(*c) == pieceId; }))
        return;
    canPlayCard = false;
    // A card played face down has no value in the round, so it gets neither the manilha sound nor
    // the zap effects.
    const bool manilha = !faceDown && isManilha(pieceId);
    const bool zap = manilha && isZap(pieceId);
    if (manilha) TableSound::play(GameSoundsFiles::PLAY_MANILHA_SFX);
    if (zap && seat == myPlayerPos && isTreino()) attemptReactionZap();
    auto card = takeFromHand(seat, pieceId);
    if (!card) {
        turnsLog().warn("playPiece {} {}: the seat holds no card", seat, pieceId);
        return;
    }
    // The name records who played the card; endTurnTied compares it with the winning seats to tell
    // winners from losers.
    card->setName(seat);
    stopDragCheck(card);
    card->stopDrag();
    disableCardToPlay(card);
    card->setMouseEnabled(false);
    if (card->selected()) card->onSelected();
    card->setHighlight(false);
    cancelPressTimer();
    removeFlipButtonFrom(card.get());
    // A tween still moving the card within the hand would pull against the move to the discard
    // place.
    if (seat == myPlayerPos) pf::Tween::killTweensOf(*card);

    std::weak_ptr<Card> weak = card;
    // Shows the real face when the card sets off, not when the message arrives, so an opponent's
    // card is not revealed while earlier animations are still running. It also lifts the card to
    // the game screen, above what is already there.
    auto takeFace = [this, weak, pieceId, faceDown] {
        auto c = weak.lock();
        if (!c) return;
        if (gameScreen) gameScreen->addChild(c);
        setPieceId(*c, pieceId);
        if (c->fliped() != faceDown) c->setFliped(faceDown);
        c->setVisible(true);
        const auto& sounds = cardSounds();
        TableSound::play(
            sounds[static_cast<size_t>(SysContainer2::rd().nextIndex(static_cast<int>(sounds.size())))]);
    };
    std::vector<pf::AnimationPtr> group;
    bool flown = false;
    double moveDelay = 0.1;
    if (zap) {
        moveDelay = 1;
        // The user's own team gets the cat, the partner's zap in a game of four included. A zap by
        // the other team flies to the middle at four times its size and breaks the glass.
        if (isMyTeam(seat) && (seat == myPlayerPos || isMyturn || !isTwoPlayers())) {
            group.push_back(pf::Tween::delayedCall(0, [this] { trucoGatoAnim(); }, {.owner = owner()}));
        } else {
            // The flight already turns the card over, so the later move to the discard place must
            // not call takeFace a second time.
            flown = true;
            const bool land = isLandscape();
            group.push_back(pf::Tween::to(
                *card, 0.4,
                {{"x", land ? 566.4 : 329},
                 {"y", land ? 320 : 560},
                 {"rotation", land ? 90 : 0},
                 {"scaleX", card->scaleX() * 4},
                 {"scaleY", card->scaleY() * 4}},
                {.onStart = takeFace, .onComplete = [this] { onZapBreakScreen(); }, .owner = owner()}));
        }
    }
    if (auto place = getObj("discard_" + seat)) {
        // Tilts the card so that the discards do not lie exactly square. A draw of 0.25 gives -5
        // degrees, 0.5 gives no tilt and 0.75 gives 5.
        const double offset = SysContainer2::rd().getNext() * 20 - 10;
        pf::TweenProps props = {{"x", place->x()},           {"y", place->y()},
                                {"scaleX", place->scaleX()}, {"scaleY", place->scaleY()},
                                {"alpha", place->alpha()},   {"rotation", place->rotation() + offset}};
        pf::TweenVars vars{.delay = moveDelay, .owner = owner()};
        if (!flown) vars.onStart = takeFace;
        // The fly and the move share the card: neither cuts the other short.
        vars.overwrite = pf::Overwrite::None;
        group.push_back(pf::Tween::to(*card, 0.4, props, vars));
    } else {
        // Without a discard place the card does not travel, but its face still has to be shown.
        group.push_back(pf::Tween::delayedCall(moveDelay, takeFace, {.owner = owner()}));
    }
    // Listed at once, before the card has moved, because the end of the round may be handled while
    // this animation is still waiting.
    discard.push_back(card);
    if (seat == myPlayerPos) {
        changePlayerHandFrameTo("1", false);
        for (auto& m : gotoMark("card_", {}, 0.1, false)) group.push_back(m);
    } else {
        // The card is already out of the hand, so those left close the gap: with three cards and
        // the first one played, the old second and third go to places 0 and 1.
        for (size_t i = 0; i < hand.size(); ++i) {
            auto place = getObj("hand_" + seat + "_" + std::to_string(i));
            if (!place) continue;
            pf::Tween::killTweensOf(*hand[i]);
            // The seat's places are given in the table screen's space.
            const pf::Point at = localToGlobal({place->x(), place->y()});
            pf::TweenProps props = placeProps(*place);
            // Relies on placeProps putting x and y first; the rotation and scale of the place are
            // used as they are.
            props[0].second = at.x;
            props[1].second = at.y;
            group.push_back(pf::Tween::to(*hand[i], 1, props, {.owner = owner()}));
        }
    }
    // The group starts together and each tween's delay sets its moment. For an opponent's zap the
    // flight takes 0 to 0.4 seconds, and the move to the discard place 1 to 1.4.
    animTimeline->appendMultiple(group);
    showPlayAndHideHelp(false);
}

// ================================================================ the zap

void TrucoGameScreen::onZapBreakScreen() {
    if (!glassBreak) glassBreak = pf::ClipLibrary::createAs<pf::MovieClip>("GlassBreakMovie");
    // Clears the fade and the timer of an earlier break, then begins the one second wait of a new
    // fade. The alpha is therefore reset after this call, since the last fade left the clip nearly
    // transparent.
    glassBreakEndAnime();
    TableSound::play(GameSoundsFiles::TRUCO_GLASS_BREAK_SFX);
    glassBreak->setAlpha(1);
    glassBreak->setRotation(isLandscape() ? 0 : 90);
    // Turned by 90 degrees, the clip extends to the left of its origin, so in portrait the origin
    // moves to x 640 to bring it back into view.
    glassBreak->setX(isLandscape() ? 0 : 640);
    glassBreak->setY(0);
    if (gameScreen) gameScreen->addChild(glassBreak);
    glassBreak->gotoAndPlay(1);
    // The clip is kept from one break to the next, so without this removal each zap would add
    // another listener.
    if (glassBreakListener_) glassBreak->removeEventListener(glassBreakListener_);
    glassBreakListener_ = glassBreak->addEventListener(
        GLASS_BREAK_STOP, [this](pf::Event&) { glassBreakEndAnime(); }, owner());
    if (glassBreakTween) glassBreakTween->kill();
    // Ends the effect after 2 seconds even if the clip sends no end signal.
    glassBreakTween = pf::Tween::delayedCall(2, [this] { glassBreakEndAnime(); }, {.owner = owner()});
    Screen::vibrate(300);
}

// Waits a second, fades in 0.2 seconds and takes the clip off the screen. Each call restarts the
// wait: a signal at 0.5 seconds puts the removal at 1.7. The clip itself stays in glassBreak for
// the next zap.
void TrucoGameScreen::glassBreakEndAnime() {
    if (!glassBreak) return;
    // A later fade takes over from one still running.
    pf::Tween::killTweensOf(*glassBreak);
    std::weak_ptr<pf::MovieClip> weak = glassBreak;
    pf::Tween::to(*glassBreak, 0.2, {{"alpha", 0.2}},
                  {.delay = 1,
                   .onComplete =
                       [weak] {
                           auto g = weak.lock();
                           if (g && g->parent()) g->parent()->removeChild(g.get());
                       },
                   .owner = owner()});
    // The end is now under way, so the timer must not come later and start the fade again.
    if (glassBreakTween) {
        glassBreakTween->kill();
        glassBreakTween.reset();
    }
}

void TrucoGameScreen::trucoGatoAnim() {
    // A cat from an earlier zap may still be playing; it is taken off so that two are not shown
    // together.
    if (trucoGatoAnimMC) {
        trucoGatoAnimMC->setVisible(false);
        if (auto* p = trucoGatoAnimMC->parent()) p->removeChild(trucoGatoAnimMC.get());
        trucoGatoAnimMC.reset();
    }
    auto cat = pf::ClipLibrary::createAs<pf::MovieClip>("TrucoGato");
    if (!cat) return;
    cat->gotoAndStop(isLandscape() ? "landscape" : "portrait");
    animationLayer->addChild(cat);
    trucoGatoAnimMC = cat;
    std::weak_ptr<pf::MovieClip> weak = cat;
    auto removeCat = [this, weak] {
        auto c = weak.lock();
        if (c && c->parent()) c->parent()->removeChild(c.get());
        // The member is cleared only if it still holds this cat, so the late end of an old
        // animation cannot drop a newer one.
        if (c && trucoGatoAnimMC == c) trucoGatoAnimMC.reset();
    };
    if (auto anim = cat->getChild<pf::MovieClip>("anim"))
        AnimationPlayer::play(anim, 1, anim->totalFrames(), 30, false, -1, removeCat);
    else
        removeCat();
    Screen::scaleObj(cat);
    TableSound::play(GameSoundsFiles::TRUCO_ZAP_SFX);
}

// Collects all cards on the pile, then riffles them twice. All tweens are built up front and
// appended as one group; the order on screen comes from their delays alone.
void TrucoGameScreen::shuffleDeck() {
    auto place = getObj("deck");
    if (!place) return;
    std::vector<pf::AnimationPtr> moves;
    const double dx = place->x(), dy = place->y();
    for (size_t i = 0; i < allCards.size(); ++i) {
        const auto& card = allCards[i];
        std::weak_ptr<Card> weak = card;
        const double stagger = static_cast<double>(i) * 0.01;
        // Cards 0, 3, 6 and so on stay visible once gathered and the rest are hidden, since they
        // would only lie beneath one another.
        const bool keepShown = i % 3 == 0;
        // Gather on the pile, face down, each a hundredth of a second after the one before.
        moves.push_back(pf::Tween::to(*card, 0.25, {{"x", dx}, {"y", dy}, {"rotation", 0}},
                                      {.delay = stagger,
                                       .onStart =
                                           [this, weak, place] {
                                               auto c = weak.lock();
                                               if (!c) return;
                                               c->setScaleX(place->scaleX());
                                               c->setScaleY(place->scaleY());
                                               if (!c->fliped()) {
                                                   // The last-flip mark is set before the flip it goes
                                                   // with.
                                                   c->setLastFlip(!Card::supportsRotation());
                                                   c->setFliped(true);
                                               }
                                               c->setMouseEnabled(false);
                                               playCardSound();
                                           },
                                       .onComplete =
                                           [weak, keepShown] {
                                               if (auto c = weak.lock()) c->setVisible(keepShown);
                                           },
                                       .owner = owner(),
                                       .overwrite = pf::Overwrite::None}));
        // Two riffles: out to either side and up, then back onto the pile.
        for (int riffle = 0; riffle < 2; ++riffle) {
            // Card 10 has a stagger of 0.1, so it gathers at 0.1, goes out at 0.9 and returns at
            // 1.2; in the second riffle it goes out at 1.5, returns at 1.8 and lies still at 1.95.
            const double start = 0.8 + riffle * 0.6 + stagger;
            // Even cards go right and odd ones left. With the pile at (300, 400), card 0 goes to
            // (355, 345) and card 1 to (245, 345).
            const double outX = std::round(dx + (i % 2 == 0 ? 55 : -55)), outY = std::round(dy - 55);
            // One card in ten makes a noise; a sound for each would start a hundredth of a second
            // after the last.
            const bool sounds = i % 10 == 0;
            // A different card comes to the front as each riffle closes, so the top of the pile
            // visibly changes.
            const size_t frontCard = riffle == 0 ? 5 : 0;
            auto sound = [this, sounds] {
                if (sounds) playCardSound();
            };
            // Five tweens per card are created together: the gathering, then out and back twice.
            // Overwrite::None lets them wait for their turns without cancelling one another.
            moves.push_back(pf::Tween::to(
                *card, 0.15, {{"x", outX}, {"y", outY}, {"rotation", 0}},
                {.delay = start, .onStart = sound, .owner = owner(), .overwrite = pf::Overwrite::None}));
            moves.push_back(pf::Tween::to(*card, 0.15, {{"x", dx}, {"y", dy}},
                                          {.delay = start + 0.3,
                                           .onStart =
                                               [weak, sound, i, frontCard] {
                                                   sound();
                                                   auto c = weak.lock();
                                                   if (c && i == frontCard)
                                                       if (auto* p = c->parent())
                                                           p->setChildIndex(c.get(), p->numChildren() - 1);
                                               },
                                           .owner = owner(),
                                           .overwrite = pf::Overwrite::None}));
        }
    }
    if (!moves.empty()) animTimeline->appendMultiple(moves);
}

void TrucoGameScreen::playCardSound() {
    TableSound::play(GameSoundsFiles::PLAY_CARD_SFX);
}

// ================================================================ the end of a round

void TrucoGameScreen::endTurn(const std::string& pos) {
    // A round with one winner is handled as a tie with a single seat, so both kinds share the same
    // path.
    endTurnTied(pf::List::make({pf::Value(pos)}), true);
}

// More than one winning card means a tied round: all are raised and marked alike. For a single
// card the marking depends on whether it is a manilha, and the sound also on myTeamWonTurn, which
// endTurnTied sets before it queues this step.
void TrucoGameScreen::highlightWinnerCard(const std::vector<std::shared_ptr<Card>>& cards) {
    if (cards.empty()) return;
    auto toFront = [](const std::shared_ptr<Card>& c) {
        if (auto* p = c->parent()) p->setChildIndex(c.get(), p->numChildren() - 1);
    };
    if (cards.size() > 1) {
        TableSound::play(GameSoundsFiles::VAZA_DRAW_SFX);
        for (const auto& c : cards) {
            toFront(c);
            c->setHighlightVazaDraw(true);
        }
        return;
    }
    const auto& c = cards.front();
    toFront(c);
    const bool won = myTeamWonTurn;
    if (isManilha(pieceIdOf(*c))) {
        c->setHighlightVazaWinnerManilha(true);
        TableSound::play(won ? GameSoundsFiles::VAZA_WINNER_SFX : GameSoundsFiles::VAZA_LOSER_SFX);
    } else {
        c->setHighlightVazaWinnerSimples(true);
        TableSound::play(won ? GameSoundsFiles::VAZA_SIMPLES_SFX : GameSoundsFiles::VAZA_LOSER_SFX);
    }
}

// Ends a round in queued stages: the winning cards are marked, a pause of 1.2 seconds follows,
// then the score light changes and the losing cards leave, then the winning cards, and a last
// second of rest. The discard list and round count change at once, ahead of the animation.
void TrucoGameScreen::endTurnTied(const pf::ListPtr& positions, bool updateScore) {
    const auto seats = seatsOf(positions);
    myTeamWonTurn = std::any_of(seats.begin(), seats.end(), [this](const auto& s) { return isMyTeam(s); });
    // Read before the increment at the end, so the delayed score light marks the round just
    // finished and not the next one.
    const int round = static_cast<int>(currentTurn);
    auto listed = pf::List::make();
    for (const auto& s : seats) listed->push_back(pf::Value(s));
    auto place = getObj("deck");
    std::vector<pf::AnimationPtr> markerAndLosers, winnersMoves;
    std::vector<std::shared_ptr<Card>> winners;
    if (updateScore)
        markerAndLosers.push_back(pf::Tween::delayedCall(
            0.1, [this, listed, round] { updateScoreLigth(listed, round, false); }, {.owner = owner()}));
    for (const auto& card : discard) {
        // The card's name is the seat that played it, set in playPiece. In a tie several cards
        // match.
        const bool won = std::find(seats.begin(), seats.end(), card->name()) != seats.end();
        std::weak_ptr<Card> weak = card;
        auto remove = [this, weak] {
            if (auto c = weak.lock()) removeDiscardPile(c);
        };
        if (!place) {
            // Without a deck place there is nowhere to fly to, so the cards are just removed, the
            // losing ones 0.3 seconds into their stage.
            markerAndLosers.push_back(pf::Tween::delayedCall(won ? 0 : 0.3, remove, {.owner = owner()}));
            continue;
        }
        pf::TweenProps props = placeProps(*place, false);
        if (won) {
            winners.push_back(card);
            winnersMoves.push_back(
                pf::Tween::to(*card, 0.4, props, {.onComplete = remove, .owner = owner()}));
        } else {
            markerAndLosers.push_back(pf::Tween::to(*card, 0.4, props,
                                                    {.delay = 0.3,
                                                     .onStart =
                                                         [this, weak] {
                                                             auto c = weak.lock();
                                                             if (!c) return;
                                                             // The card gets a fixed face before it is turned
                                                             // over, so the face it was played with is gone from
                                                             // the clip.
                                                             setPieceId(*c, "o01");
                                                             if (!c->fliped()) c->setFliped(true);
                                                         },
                                                     .onComplete = remove,
                                                     .owner = owner()}));
        }
    }
    // Captures its own list of winners, because discard is emptied before this step runs. With no
    // winning card the step does nothing.
    queueStep(0, [this, winners] { highlightWinnerCard(winners); });
    queueStep(1.2, [] {});
    if (!markerAndLosers.empty()) animTimeline->appendMultiple(markerAndLosers);
    if (!winnersMoves.empty()) animTimeline->appendMultiple(winnersMoves);
    turns().removePlayerLight();
    queueStep(1, [] {});
    discard.clear();
    // Agrees with the delayed score light, which sets the count from its round: after round 0 this
    // gives 1, and updateScoreLigth later sets 0 + 1 again.
    ++currentTurn;
}

void TrucoGameScreen::updateScoreLigth(const pf::ListPtr& positions, int turn, bool reenter) {
    // A hand has three rounds; any other index from the wire would only wrap the round count.
    if (turn < 0 || turn > 2) {
        turnsLog().warn("updateScoreLigth for round {}, which a hand has not got: dropped", turn);
        return;
    }
    const auto seats = seatsOf(positions);
    const unsigned round = static_cast<unsigned>(turn);
    if (scoreboard) {
        // Two seats or more mean a tie, and both sides get the same light. With one seat the
        // winner's side gets 2 and the other 3: NORTH in a game of four lights side 0 with 2 and
        // side 1 with 3.
        if (seats.size() >= 2) {
            scoreboard->updateTurnLigth({0, 1}, round, 4);
        } else {
            const bool mine = !seats.empty() && isMyTeam(seats.front());
            scoreboard->updateTurnLigth({mine ? 0 : 1}, round, 2);
            scoreboard->updateTurnLigth({mine ? 1 : 0}, round, 3);
        }
    }
    // On returning to a hand in progress no deal will follow, so the deal is declared over and the
    // user's cards are made playable here.
    if (reenter) {
        distributing = false;
        hideErrorMessage();
        propagateMethod("onReadyToPlay");
        for (const auto& c : hands[myPlayerPos]) enableCardToPlay(c);
    }
    // Set from the argument and not incremented, so the same message received twice leaves the
    // same count.
    currentTurn = static_cast<unsigned>(turn + 1);
}

// Moves on to the next round without touching the score lights or the cards.
void TrucoGameScreen::sumTurn() {
    ++currentTurn;
}

// Puts a card away: off the screen, not playable and face down. It does not touch the lists that
// hold the card, so callers may use it while looping over them and must empty them themselves.
void TrucoGameScreen::removeDiscardPile(const std::shared_ptr<Card>& card) {
    if (!card) return;
    stopDragCheck(card);
    if (auto* p = card->parent()) p->removeChild(card.get());
    disableCardToPlay(card);
    if (!card->fliped()) {
        card->setLastFlip(true);
        card->setFliped(true);
    }
}

// ================================================================ the end of a hand

void TrucoGameScreen::endMatch() {
    turnsShow(getObj("manilhas_panel"), false);
    if (isEspanhol()) updateSpanishDialog(false);
    auto place = getObj("deck");
    std::vector<pf::AnimationPtr> moves;
    for (const auto& seat : directions) {
        for (const auto& card : hands[seat]) {
            // Locked before the flight begins, so a card on its way to the deck cannot be played.
            disableCardToPlay(card);
            std::weak_ptr<Card> weak = card;
            auto remove = [this, weak] {
                if (auto c = weak.lock()) removeDiscardPile(c);
            };
            if (place)
                moves.push_back(pf::Tween::to(*card, 0.4, placeProps(*place, false),
                                              {.onComplete = remove, .owner = owner()}));
            else
                moves.push_back(pf::Tween::delayedCall(0, remove, {.owner = owner()}));
        }
        // The list is emptied at once, while the cards are still to move; the animation steps
        // refer to the cards themselves and not to the hand.
        hands[seat].clear();
    }
    if (!moves.empty()) animTimeline->appendMultiple(moves);
    isTrucoCalledByMyTeam = askTruco = false;
    const int64_t now = pf::EventLoop::current().now();
    // An ad is considered only in training, outside the tutorial, more than 30 seconds after
    // startTime, and then only when the draw out of eleven gives 0 or 1.
    if (isTreino() && !tutorialEnabled && hasAds() && now - startTime > 30000 &&
        SysContainer2::rd().nextIndex(11) < 2) {
        queueStep(0.1, [this] {
            // When no ad is shown the step ends here and the timeline runs on. Otherwise it
            // pauses, so the next deal waits until continueAfterAd, and startTime begins a new
            // interval.
            if (!interstitial_.show(owner(), AD_WAIT_S, [this] { continueAfterAd(); })) return;
            startTime = pf::EventLoop::current().now();
            animTimeline->pause();
        });
    }
    pf::Tween::killDelayedCallsTo(callTimerKey(this));
}

void TrucoGameScreen::continueAfterAd() {
    interstitial_.cancel();
    if (animTimeline) animTimeline->resume();
}

// ================================================================ the end of the match

void TrucoGameScreen::endGame(const pf::MapPtr& gameInfo) {
    // The tutorial's last page takes the end-of-match screen's place.
    if (tutorialHoldsEndGame()) return;
    // Leaves two seconds before the final screen, or four when the coin animation has to play
    // first.
    double delay = 2;
    if (roomType == "RANKEADAPRO" && TableLooks::getExtraAnimation()) {
        const auto points = boardScores();
        if (isTwoPlayers())
            stakes().rankeadaProCoinsAnimation(
                pf::Map::make({{"SOUTH", pf::Value(points[0])}, {"NORTH", pf::Value(points[1])}}), true);
        else
            stakes().rankeadaProCoinsAnimation(
                pf::Map::make({{"TEAM1", pf::Value(points[0])}, {"TEAM2", pf::Value(points[1])}}), false);
        delay = 4;
    }
    // A repeated end replaces the one still waiting, so the final screen is not opened twice.
    endGameTrucoTask_.cancel();
    endGameTrucoTask_ = owner().delayedCall(delay, [this, gameInfo] { endGameTruco(gameInfo); });
    // Read now, because endGameTruco resets the scoreboard when it runs.
    if (scoreboard) turns().matchTime = scoreboard->getCurrentMatchTime();
    if (isEspanhol()) updateSpanishDialog(false);
}

// The first number belongs to the user's team, the second to the other. Without a scoreboard the
// table's own count is used.
std::array<int, 2> TrucoGameScreen::boardScores() const {
    if (scoreboard) return scoreboard->getScores();
    return {teamScores[0], teamScores[1]};
}

void TrucoGameScreen::endGameTruco(const pf::MapPtr&) {
    firstDist = true;
    // onGameEnded does nothing while this flag is set, so it has to be cleared before the end of
    // the game is reported.
    gameBegan = false;
    firstGame = false;
    askTruco = inTruco = isInElevenHand = myTeamIsInElevenHand = false;
    if (viraCard && viraCard->parent()) viraCard->parent()->removeChild(viraCard.get());
    viraCard.reset();
    TableSound::stopLoop();
    for (const auto& c : discard) removeDiscardPile(c);
    discard.clear();
    clearDeck();
    // The end screen shows the points the scoreboard shows, not those of the match information.
    const auto points = boardScores();
    // Cleared only after points was taken; the other way round the final screen would show no
    // points for either team.
    teamScores[0] = teamScores[1] = 0;
    if (scoreboard) {
        scoreboard->resetScoreboard(isMineiro());
        scoreboard->updateScore(0, 0);
        scoreboard->setVisible(false);
    }
    // Team 1 is the user's and must match points[0], just as team 2 matches points[1].
    const std::vector<std::string> team1 =
        isTwoPlayers() ? std::vector<std::string>{"SOUTH"} : std::vector<std::string>{"SOUTH", "NORTH"};
    const std::vector<std::string> team2 =
        isTwoPlayers() ? std::vector<std::string>{"NORTH"} : std::vector<std::string>{"WEST", "EAST"};
    auto info = matchEnd().teamsFinalInfo(team1, team2, points);
    gameScreenToCloseAfterInterestial = std::dynamic_pointer_cast<GameScreen>(self());
    for (const auto& seat : directions) stopPlayTime(seat);
    openFinalScreen(info);
    GameScreen::endGame(info);
}

void TrucoGameScreen::setFinalScreenRankingData(const pf::MapPtr& map, const std::string& points) {
    GameScreen::setFinalScreenRankingData(map, points);
}

void TrucoGameScreen::onGameEnded() {
    // Leaves the table alone if a new game has already begun or there is no screen to change.
    if (gameBegan || !gameScreen) return;
    turnsShow(getObj("flop"), false);
    turnsShow(playerHand, false);
    turns().toggleCurrentPlayerLights(false);
    if (scoreboard) scoreboard->setVisible(false);
    // Shown before the loop below, which skips hidden avatars and would otherwise leave the user's
    // in its place.
    turnsShow(getObj("avatar_hide_south"), true);
    for (const auto& seat : directions) turnsShow(getObj("smile_" + seat), false);
    if (!isTreino()) {
        for (const auto& seat : directions) {
            auto avatar = getObj("avatar_hide_" + seat);
            auto rest = getObj("avatar_show_" + seat);
            // A seat without both clips, or with its avatar hidden, has nothing to move.
            if (!avatar || !rest || !avatar->visible()) continue;
            pf::Tween::to(
                *avatar, 1,
                {{"x", rest->x()}, {"y", rest->y()}, {"scaleX", rest->scaleX()}, {"scaleY", rest->scaleY()}},
                {.owner = owner()});
        }
    }
    GameScreen::onGameEnded();
}

// ================================================================ tear-down and other hooks

void TrucoGameScreen::deInit() {
    for (const auto& c : allCards) removeDiscardPile(c);
    allCards.clear();
    // Killed before the pointer is dropped, so that no step runs on a table whose hands are
    // already gone.
    if (handTimeline) handTimeline->kill();
    handTimeline.reset();
    if (flipButtonTimeline) flipButtonTimeline->kill();
    flipButtonTimeline.reset();
    cancelPressTimer();
    handsMark.clear();
    hands.clear();
    playerHand.reset();
    // The listener sits on the stage and not on a card, so clearing the cards does not remove it.
    // It must go while the stage can still be reached from here.
    if (stageReleaseListener_)
        if (auto* s = stage()) s->removeEventListener(stageReleaseListener_);
    stageReleaseListener_ = 0;
    endGameTrucoTask_.cancel();
    interstitial_.cancel();
    // The engine is detached first: it makes no further move and its timers end; the save keeps it.
    if (engine) engine->setGui({});
    GameScreen::deInit();
    // Released after the inherited tear-down, because notifyServerGameEnded checks this pointer to
    // stay silent in training.
    engine.reset();
}

void TrucoGameScreen::notifyServerGameEnded() {
    // The training engine is detached at the tear-down and hears nothing of it: a quit would empty
    // the match that the save still has to write.
    if (engine) return;
    GameScreen::notifyServerGameEnded();
}

// The tags passed in are ignored; the table builds its own list and adds one for the variant.
void TrucoGameScreen::initMatchmakingTags(const std::vector<std::string>&) {
    std::vector<std::string> tags = {"geral", "cartas", "trucos"};
    if (isPaulista()) tags.push_back("trucopaulista");
    if (isMineiro()) tags.push_back("trucomineiro");
    GameScreen::initMatchmakingTags(tags);
}

void TrucoGameScreen::languageChanged() {
    GameScreen::languageChanged();
    setTrucoBtnText();
    setTrucoPanelText();
    // The Spanish game has its own deck, so the user's choice of card type is applied only in the
    // other variants.
    if (isEspanhol()) {
        changeCardType(Card::ESPANHOL);
        return;
    }
    changeCardType(CosmeticChoices::getCardType(gameType));
}

void TrucoGameScreen::setBallonPosition(const pf::DisplayObjectPtr&, const std::string&) {
    // The balloons stay where the table clip puts them.
}

// Both teams must stand at the special score together: 10 to 10 in the mineiro game, 11 to 11
// otherwise. At 11 to 10 it is no iron hand, and the Spanish game has none.
bool TrucoGameScreen::isInIronHand() const {
    if (isEspanhol()) return false;
    const int special = isMineiro() ? 10 : 11;
    return teamScores[0] == special && teamScores[1] == special;
}

}  // namespace zt
