// The Truco table's pile, deal, hand and card play: by tap and by drag, face
// up or face down (the flip button), the play and hide hints, card styles.
#include <algorithm>

#include "game/DIVUUser.h"
#include "graphics/cards/Card.h"
#include "graphics/cards/CosmeticChoices.h"
#include "graphics/table/BuracoScoreboard.h"
#include "graphics/util/ClipArt.h"
#include "platform/display/ClipLibrary.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "platform/tween/Tween.h"
#include "sound/GameSoundsFiles.h"
#include "truco/TrucoClips.h"
#include "truco/TrucoGameScreen.h"
#include "utils/Logger.h"
#include "utils/Register.h"
#include "utils/RemoteConfigFirebase.h"
#include "utils/ResourceBundle.h"

#include "graphics/table/TableCardViews.h"
#include "graphics/table/TableSound.h"

namespace zt {

namespace {

// distribute2 takes one card from the back of the pile per dealt card, so four hands of three use
// 12 of these 15.
constexpr int PILE_SIZE = 15;
// The id a pile card carries until distribute2 gives it a real one. It has exactly six characters,
// so setPieceId hands it to the card whole and does not cut it to four.
constexpr const char* PLACEHOLDER = "o01a01";
/// The fixed card places of the landscape playing frames, relative to the hand panel.
constexpr double LANDSCAPE_CARD_Y = 205.85;
// Indexed by the card's position in the user's hand. gotoMark stops at three places, which keeps
// the index in range.
constexpr double LANDSCAPE_CARD_X[3] = {170.2, 291.6, 413.05};
// In milliseconds. checkDrag divides it by 1000 because the delayed call takes seconds, so 800
// becomes 0.8.
constexpr double LONG_PRESS_MS = 800;

Logger& cardsLog() {
    return Logger::getLogger("truco::TrucoGameScreen");
}

// When this is off, showPlayAndHideHelp returns before it touches the two hints, even when it is
// asked to hide them.
bool hintsSwitchOn() {
    return RemoteConfigFirebase::isConfEnabled("SHOW_PLAY_AND_HIDE_HELP", true);
}

// Accepts null, so the result of a getObj lookup can be passed straight in when a frame lacks the
// object.
void cardsShow(const pf::DisplayObjectPtr& o, bool visible) {
    if (o) o->setVisible(visible);
}

/// The style without its final deck letter ("ESPANHOLa" gives "ESPANHOL").
std::string withoutDeckLetter(std::string style) {
    // back() on an empty string is undefined behaviour, and the style is empty when no choice has
    // been stored.
    if (!style.empty()) {
        const char last = style.back();
        // One letter at most is removed, so a style name that itself ends in a or b must be passed
        // with its deck letter.
        if (last == 'a' || last == 'b' || last == 'A' || last == 'B') style.pop_back();
    }
    return style;
}

}  // namespace

void TrucoGameScreen::addCardMethods(pf::MethodTable& t) {
    t.add("createDeck", &TrucoGameScreen::createDeck, {false})
        .add("distribute2", &TrucoGameScreen::distribute2, {false});
}

std::string TrucoGameScreen::cardTypeKey() const {
    return CosmeticChoices::key("cardType_", gameType);
}

// The delay counts from the end of what animTimeline already holds, not from the call. Callers
// rely on this to run a step after the card flights queued before it.
void TrucoGameScreen::queueStep(double delay, std::function<void()> fn) {
    animTimeline->append(pf::Tween::delayedCall(delay, std::move(fn), {.owner = owner()}));
}

// ================================================================ the pile

void TrucoGameScreen::createDeck(bool refresh) {
    if (!allCards.empty()) {
        // The cards of the last hand leave once the queue reaches this point, not while they still fly.
        auto old = allCards;
        // The lambda holds its own copy of the list, which keeps the old cards alive after
        // allCards is cleared below.
        queueStep(0.1, [this, old] {
            for (const auto& c : old) removeDiscardPile(c);
        });
        // The map is keyed by card address. Entries go now, while the cards still exist, because a
        // new card could later be created at a freed address and would inherit a stale id.
        for (const auto& c : old) pieceIds_.erase(c.get());
        allCards.clear();
    }
    // Undealt cards leave the table at once, unlike dealt ones, which wait for the queued step
    // above.
    clearDeck();
    auto place = getObj("deck");
    for (int i = 0; i < PILE_SIZE; ++i) {
        // Face down from the start, without the turning animation.
        auto card = TableCardViews::make(gameType, true, place, [this](Card& c) {
            c.setMouseEnabled(false);
            setPieceId(c, PLACEHOLDER);
        });
        // The first pile is built hidden and initStuffFirstDist reveals it. Later piles show
        // immediately.
        card->setVisible(!firstDist);
        if (gameScreen) gameScreen->addChild(card);
        // The card goes into two lists: deck shrinks as cards are dealt, while allCards keeps the
        // full set so that the next createDeck can remove dealt cards too.
        deck.push_back(card);
        allCards.push_back(card);
    }
    if (!refresh) shuffleDeck();
    fromRefresh = refresh;
    // Comes after the loop because changeCardType restyles the cards found in deck, which must
    // already be filled.
    if (isEspanhol()) forceSpanishCards();
}

// Takes the undealt cards off their parent, empties the pile and drops the tap listener. Cards
// already dealt are no longer in deck and are not touched.
void TrucoGameScreen::clearDeck() {
    for (const auto& c : deck)
        if (c && c->parent()) c->parent()->removeChild(c.get());
    deck.clear();
    disarmPileTap();
}

void TrucoGameScreen::forceSpanishCards() {
    auto& store = Register::getInstance();
    const std::string spanish = std::string(Card::ESPANHOL) + "a";
    // Without a signed-in user no choice is kept: the Spanish faces come back with every pile.
    if (DIVUUser::getInstance() && !store.getString(cardTypeKey()).empty()) return;
    // Reached when no user is signed in or no style is stored. The style saved below makes the
    // next pile of a signed-in user return early, so a later choice is not overwritten.
    changeCardType(spanish);
    store.setValue(cardTypeKey(), spanish);
    store.save();
}

// ================================================================ the start of a hand

void TrucoGameScreen::beginDistribution() {
    // The per-hand state is reset here before any card is dealt. The deal itself comes later
    // through distribute2, which needs the hands empty because it uses their size as the place
    // index.
    discard.clear();
    currentTurn = 0;
    trucoLevel = 1;
    opponentAskEnvido = opponentAskFlor = opponentAskTruco = envidoAlreadyPlayed = askTruco = false;
    if (scoreboard) scoreboard->setVisible(true);
    for (const auto& seat : directions) {
        // The cards lose their play handling before the list is cleared, since their views can
        // stay on the table until the queue removes them.
        for (const auto& card : hands[seat]) disableCardToPlay(card);
        hands[seat].clear();
    }
    // On the first deal nothing is still animating, so the scoreboard resets directly. Later
    // resets go through the queue and wait for the animations of the previous hand.
    if (firstDist) {
        if (scoreboard) scoreboard->resetScoreboard(isMineiro());
    } else {
        queueStep(0.1, [this] {
            if (scoreboard) scoreboard->resetScoreboard(isMineiro());
        });
    }
    // The frame is changed before the truco button is looked up, so that the label is set on the
    // button that belongs to this frame.
    changePlayerHandFrameTo("1", false);
    if (playerHand) {
        if (auto placeholder = getObjAs<pf::DisplayObjectContainer>("truco_button", playerHand.get()))
            if (auto label = getObjAs<pf::MovieClip>("texto", placeholder.get())) label->gotoAndStop("truco");
    }
    setTrucoBtnText();
    cardsShow(playerHand, true);
    // Added once and kept for later hands. A second listener would make one tap on the play area
    // call onPlayCard twice.
    if (!playAreaTapListener_)
        if (auto area = getObj("playArea"))
            playAreaTapListener_ = area->on<pf::MouseEvent>(
                pf::MouseEvent::CLICK, [this](pf::MouseEvent& e) { onPlayCard(&e); }, owner());
    // firstDist is cleared just after this call, so the opening steps run once and the piles that
    // follow are created visible.
    if (firstDist) initStuffFirstDist();
    firstDist = false;
    // Armed once per hand. onCardAnimStart plays the deal sound for the first card that moves and
    // clears the flag.
    playDistSound = true;
    if (isMineiro() || isEspanhol()) {
        // The setting is kept per variant, under the lower-case game type followed by "_hintsOn".
        const bool hints = Register::getInstance().getBoolean(lowerCase(gameType) + "_hintsOn");
        cardsShow(getObj("manilhas_panel"), hints);
        if (isMineiro()) {
            updateManilhasTrucoMineiro();
        } else {
            envidoLevel = florLevel = 0;
            updateManilhasTrucoEspanhol();
        }
    }
    GameScreen::beginDistribution();
}

void TrucoGameScreen::initStuffFirstDist() {
    // The table is complete: the timers go, the scoreboard and the signs open on the first game.
    turns().toggleCurrentPlayerLights(false);
    if (firstGame) {
        if (scoreboard) scoreboard->openHalfScoreBoard();
        // The construction tucked the landscape signs panel away; the first deal brings it out.
        if (isLandscape())
            if (auto panel = getSmilePanel()) smilePanelClicked(getObj("close", panel.get()));
    }
    // The pile of a game after the first was built hidden as well.
    for (const auto& c : allCards) c->setVisible(true);
    // The avatars move from their construction places to the mini places. The moves are collected
    // first and queued as one group, ahead of the deal that is queued afterwards.
    std::vector<pf::AnimationPtr> moves;
    for (const auto& seat : directions) {
        auto avatar = getObj("avatar_hide_" + seat);
        auto mini = getObj("avatar_mini_" + seat);
        // A seat without both objects has nothing to move and is skipped, which also covers seats
        // that the current table does not show.
        if (!avatar || !mini) continue;
        moves.push_back(pf::Tween::to(*avatar, 1,
                                      {{"x", mini->x()},
                                       {"y", mini->y()},
                                       {"rotation", mini->rotation()},
                                       {"scaleX", mini->scaleX()},
                                       {"scaleY", mini->scaleY()},
                                       {"alpha", mini->alpha()}},
                                      {.onComplete =
                                           [this] {
                                               // This runs once per avatar that arrives. The
                                               // repeats do no harm, as they set the same
                                               // visibility again.
                                               if (isTwoPlayers()) return;
                                               for (const auto& s : directions)
                                                   cardsShow(getObj("smile_" + s), true);
                                           },
                                       .owner = owner()}));
    }
    if (!moves.empty()) animTimeline->appendMultiple(moves);
    TableSound::stopLoop();
}

// ================================================================ the deal

void TrucoGameScreen::distribute(const std::string& pos, const std::string& piece) {
    distribute2(pos, piece, false);
}

// Returns null for an unknown seat or an index past its last mark. distribute2 reads that null as
// "no place for this card".
pf::DisplayObjectPtr TrucoGameScreen::handMark(const std::string& seat, size_t n) const {
    auto it = handsMark.find(seat);
    if (it == handsMark.end() || n >= it->second.size()) return nullptr;
    return it->second[n];
}

// The cards are held weakly, so one that has been destroyed is skipped. Mouse input is switched
// off along with the listener, which matters to the order of calls in distribute2.
void TrucoGameScreen::disarmPileTap() {
    for (auto& [weak, id] : pileTaps_)
        if (auto c = weak.lock()) {
            c->removeEventListener(id);
            c->setMouseEnabled(false);
        }
    pileTaps_.clear();
}

// Keeps the tap on the top card alone. It runs again after a card is taken off, so the tap moves
// down the pile with the deal.
void TrucoGameScreen::armPileTap() {
    disarmPileTap();
    if (deck.empty() || !deck.back()) return;
    const auto& top = deck.back();
    top->setMouseEnabled(true);
    pileTaps_.emplace_back(
        top, top->on<pf::MouseEvent>(
                 pf::MouseEvent::CLICK, [this](pf::MouseEvent& e) { onPlayCardFliped(&e); }, owner()));
}

void TrucoGameScreen::distribute2(const std::string& pos, const std::string& piece, bool refresh) {
    if (!seats().acceptsSeat("distribute", pos)) return;
    auto& hand = hands[pos];
    // The size before the card is added is its place index: 0 for the first card, 2 for the third.
    // It is captured by value because the hand will have grown by the time the queued callbacks
    // run.
    const size_t n = hand.size();
    auto target = handMark(pos, n);
    if (deck.empty()) {
        cardsLog().warn("distribute {} {}: the pile is empty", pos, piece);
        return;
    }
    auto card = deck.back();
    deck.pop_back();
    card->setMouseEnabled(false);
    // Must come before the user's card is enabled below. The dealt card was the armed top, and
    // disarming it turns its mouse input off.
    armPileTap();
    const bool mine = pos == myPlayerPos;
    if (target) {
        setPieceId(*card, piece);
        // Brings the card to the front of its parent, so that it flies above the cards still on
        // the pile.
        if (card->parent()) card->parent()->setChildIndex(card.get(), card->parent()->numChildren() - 1);
        // Queued callbacks hold the card weakly and do nothing if it has gone before they run.
        std::weak_ptr<Card> weak = card;
        if (refresh) {
            // A refresh puts the card straight on its mark without a flight, but still through the
            // queue, so it keeps its order among the other queued steps.
            queueStep(0.1, [this, weak, target, mine, pos, n] {
                auto c = weak.lock();
                if (!c) return;
                TableCardViews::standOn(*c, *target);
                c->setVisible(true);
                if (mine) c->setMouseEnabled(true);
                onCardAnimStart(c);
                if (mine)
                    cardSentToHand(c, n);
                else
                    onOtherCardsDistributed(c, pos);
                // Restores the answer buttons of a truco call that was open when the table was
                // refreshed.
                if (opponentAskTruco) showAnswerTrucoButtons();
            });
        } else {
            if (mine) {
                card->setMouseEnabled(true);
                // Set when the card is queued, before it flies, and cleared by cardSentToHand when
                // the third card lands. Drags are refused in between.
                distributing = true;
            }
            animTimeline->append(pf::Tween::to(*card, 0.15,
                                               {{"x", target->x()},
                                                {"y", target->y()},
                                                {"rotation", target->rotation()},
                                                {"scaleX", target->scaleX()},
                                                {"scaleY", target->scaleY()},
                                                {"alpha", target->alpha()}},
                                               {.onStart =
                                                    [this, weak] {
                                                        if (auto c = weak.lock()) onCardAnimStart(c);
                                                    },
                                                .onComplete =
                                                    [this, weak, mine, pos, n] {
                                                        auto c = weak.lock();
                                                        if (!c) return;
                                                        if (mine)
                                                            cardSentToHand(c, n);
                                                        else
                                                            onOtherCardsDistributed(c, pos);
                                                    },
                                                .owner = owner()}));
        }
    } else {
        // A fourth card for a seat has no place: it is counted and stays on the pile.
        cardsLog().warn("distribute {} {}: the seat holds {} cards already", pos, piece, n);
    }
    hand.push_back(card);
    stopPlayTime(myPlayerPos);
    // Filled once: while no vira card is held, the dealt card takes the slot and the signs panel
    // is updated. Later cards find it set and skip this.
    if (!currentViraCard) {
        currentViraCard = card;
        if (isMineiro()) updateManilhasTrucoMineiro();
        if (isEspanhol()) updateManilhasTrucoEspanhol();
    }
}

// A card is made visible when its move starts. The sound flag limits the deal sound to one per
// hand, however many cards follow.
void TrucoGameScreen::onCardAnimStart(const std::shared_ptr<Card>& card) {
    if (card) card->setVisible(true);
    if (playDistSound) TableSound::play(GameSoundsFiles::TRUCO_DISTRIBUTE_SFX);
    playDistSound = false;
}

void TrucoGameScreen::cardSentToHand(const std::shared_ptr<Card>& card, size_t n) {
    // The index 2 means the third and last card of the hand has arrived. Only then is the
    // controller told that the user is ready and dragging released.
    if (n == 2) {
        propagateMethod("onReadyToPlay");
        distributing = false;
        if (!isMyturn) {
            changePlayerHandFrameTo("3", false);
            // In landscape the cards must follow the panel to the idle marks of frame 3. In
            // portrait the cards are not moved here.
            if (isLandscape()) gotoMark("idle_card_");
        }
    }
    // In the iron hand the user's own cards lie face down as well; otherwise they are turned up.
    card->setFliped(isInIronHand());
}

void TrucoGameScreen::onOtherCardsDistributed(const std::shared_ptr<Card>& card, const std::string& seat) {
    // The partner's hand shows while the user's team decides its hand of eleven.
    if (myTeamIsInElevenHand && seat == "NORTH" && !isTwoPlayers() && !isInIronHand()) card->setFliped(false);
}

// ================================================================ the user's cards move

std::string TrucoGameScreen::currentMarkSet() const {
    // Maps the panel's frame to the marks that belong to it. With an orientation string of
    // "landscape", the label "landscape3" gives "idle_card_". Other labels, or no panel, give
    // "card_".
    const std::string label = playerHand ? playerHand->currentLabel() : std::string();
    if (label == orientationString + "2") return "mini_card_";
    if (label == orientationString + "3") return "idle_card_";
    return "card_";
}

// Moves the user's cards to the three marks with the given name prefix and returns the tweens. If
// the panel or one of the marks is missing, it returns an empty list and moves nothing.
std::vector<pf::TweenPtr> TrucoGameScreen::gotoMark(const std::string& mark,
                                                    std::function<void()> onCompleted, double duration,
                                                    bool play) {
    if (!playerHand) return {};
    std::vector<pf::DisplayObjectPtr> places;
    for (int i = 0; i < 3; ++i) {
        auto p = getObj(mark + std::to_string(i), playerHand.get());
        if (!p) return {};
        places.push_back(p);
    }
    // The marks only supply position, rotation, scale and alpha, so they are hidden to keep them
    // from showing under the cards.
    for (const auto& p : places) p->setVisible(false);
    const std::string label = playerHand->currentLabel();
    const bool fixedPlaces = label.find("landscape1") != std::string::npos;
    auto& mine = hands[myPlayerPos];
    // Shared by the callbacks of this group, so that the drag lock is lifted by the last card to
    // arrive and not by the first.
    auto running = std::make_shared<size_t>(0);
    std::vector<pf::TweenPtr> moves;
    for (size_t i = 0; i < mine.size() && i < places.size(); ++i) {
        const auto& card = mine[i];
        const auto& place = places[i];
        double x = 0, y = 0;
        if (isLandscape()) {
            if (fixedPlaces) {
                // The constants are offsets from the panel. With the panel at x 100 and y 50, the
                // first card goes to 270.2, 255.85.
                x = playerHand->x() + LANDSCAPE_CARD_X[i];
                y = playerHand->y() + LANDSCAPE_CARD_Y;
            } else {
                // The frame's places are read as points of the table screen.
                const pf::Point at = localToGlobal({place->x(), place->y()});
                x = playerHand->x() + at.x;
                y = playerHand->y() + at.y;
            }
        } else {
            x = place->x() + 0.3;
            y = place->y();
        }
        // An earlier move of the same card would otherwise keep writing the same properties and
        // pull it elsewhere.
        pf::Tween::killTweensOf(*card);
        ++*running;
        moves.push_back(pf::Tween::to(*card, duration,
                                      {{"x", x},
                                       {"y", y},
                                       {"rotation", place->rotation()},
                                       {"scaleX", place->scaleX()},
                                       {"scaleY", place->scaleY()},
                                       {"alpha", place->alpha()}},
                                      {.onUpdate = [this] { dragLocked = true; },
                                       .onComplete =
                                           [this, running, onCompleted] {
                                               if (--*running == 0) dragLocked = false;
                                               // Runs once per card, so with three cards in hand
                                               // the caller's function is called three times.
                                               if (onCompleted) onCompleted();
                                           },
                                       .owner = owner()}));
    }
    if (play && !moves.empty()) {
        if (!handTimeline) handTimeline = pf::Timeline::create({.owner = owner()});
        // Locks at once instead of waiting for the first onUpdate, so no drag can begin in the
        // gap. An empty hand leaves the lock as it was.
        dragLocked = true;
        handTimeline->appendMultiple(std::vector<pf::AnimationPtr>(moves.begin(), moves.end()));
    }
    return moves;
}

void TrucoGameScreen::lockDrag() {
    dragLocked = true;
}

void TrucoGameScreen::unlockDrag() {
    dragLocked = false;
}

// ================================================================ selection and hints

void TrucoGameScreen::setPieceId(Card& card, const std::string& id) {
    // The full id is kept here because the card may receive only its first four characters, while
    // the controller is sent the full one through pieceIdOf. An eight-character id is cut to four;
    // a six-character one passes whole.
    pieceIds_[&card] = id;
    // The card reads the suit, the value and the deck letter; the id's second half repeats them.
    card.setValue(id.size() > 6 ? id.substr(0, 4) : id);
}

// Falls back to the card's own value when no id was recorded or the entry was dropped with an old
// pile.
std::string TrucoGameScreen::pieceIdOf(const Card& card) const {
    auto it = pieceIds_.find(&card);
    return it != pieceIds_.end() ? it->second : card.value();
}

// Matches by address among the user's cards, so an event from another seat's card or from the pile
// gives null.
std::shared_ptr<Card> TrucoGameScreen::ownCard(const pf::EventDispatcher* target) const {
    auto it = hands.find(myPlayerPos);
    if (it == hands.end() || !target) return nullptr;
    for (const auto& c : it->second)
        if (c.get() == target) return c;
    return nullptr;
}

// Returning the first match is enough, because selectCard drops the other selections before it
// sets a new one.
std::shared_ptr<Card> TrucoGameScreen::getSelectedCard() const {
    auto it = hands.find(myPlayerPos);
    if (it == hands.end()) return nullptr;
    for (const auto& c : it->second)
        if (c->selected()) return c;
    return nullptr;
}

void TrucoGameScreen::onSelectCard(const std::shared_ptr<Card>& card) {
    canSave = false;
    // No play hint appears while a truco call is open or the decision on the hand of eleven is
    // pending, as the user has to answer first.
    if (!(isInElevenHand && waitingElevenHandResponse) && !askTruco) showPlayAndHideHelp(true);
    selectCard(card);
}

void TrucoGameScreen::selectCard(const std::shared_ptr<Card>& card) {
    if (!card) return;
    TableSound::play(GameSoundsFiles::TRUCO_SELECT_CARD_SFX);
    // onSelected is called both to drop and to set a selection, so it is guarded by selected(). A
    // card that is already selected therefore stays selected when tapped again.
    for (const auto& c : hands[myPlayerPos])
        if (c != card && c->selected()) c->onSelected();
    if (!card->selected()) card->onSelected();
}

void TrucoGameScreen::hideCardMarks() {
    for (const auto& c : hands[myPlayerPos]) {
        cardsShow(c->cardMeldMark(), false);
        cardsShow(c->cardPoints(), false);
    }
}

void TrucoGameScreen::showPlayAndHideHelp(bool on) {
    if (!hintsSwitchOn()) return;
    const bool play = on && turns().myTurn && helpEnabled && canPlayCard;
    // Requires everything the play hint requires, and a round after the first, since onPlayCard
    // refuses a hidden card in round 0. The iron hand and the Spanish variant are left out because
    // onFlipCard turns no card there.
    const bool hide = play && currentTurn != 0 && !isInIronHand() && !isEspanhol();
    auto playHelp = getObjAs<pf::DisplayObjectContainer>("play_help");
    auto hideHelp = getObjAs<pf::DisplayObjectContainer>("hide_help");
    auto caption = [](const std::shared_ptr<pf::DisplayObjectContainer>& help, const std::string& key,
                      double width) {
        // A hint already on show keeps its text, which avoids laying it out again with every
        // selection.
        if (!help || help->visible()) return;
        if (auto text = help->getChild<pf::TextField>("subtitle")) {
            text->setText(ResourceBundle::get(key));
            ClipArt::balanceLines(*text, width);
        }
    };
    if (play) caption(playHelp, "trucoPlayCardHelp", TrucoClips::PLAY_HELP_TEXT_W);
    if (hide) caption(hideHelp, "trucoHideCardHelp", TrucoClips::HIDE_HELP_TEXT_W);
    cardsShow(playHelp, play);
    cardsShow(hideHelp, hide);
}

void TrucoGameScreen::toggleHints(bool on) {
    cardsShow(getObj("manilhas_panel"), on);
    // Set before the call below, because showPlayAndHideHelp reads it to decide whether the hints
    // may appear.
    helpEnabled = on;
    togglePlayAndHideCardHelp(on);
}

void TrucoGameScreen::togglePlayAndHideCardHelp(bool on) {
    if (!on) {
        showPlayAndHideHelp(false);
        return;
    }
    // Switching the hints on shows them at once only if a card is already selected; otherwise they
    // wait for onSelectCard.
    if (getSelectedCard() && !(isInElevenHand && waitingElevenHandResponse) && !askTruco)
        showPlayAndHideHelp(true);
}

void TrucoGameScreen::onSelectCardMidTrucoCalled(pf::Event*) {
    errorMessage("trucoNeedTakeAction");
}

// ================================================================ dragging

void TrucoGameScreen::attachStageRelease() {
    // One stage listener serves all drags and ends a drag even if the button is released away from
    // the card. Without a stage nothing is stored, so the next press tries again.
    if (stageReleaseListener_) return;
    auto* s = stage();
    if (!s) return;
    stageReleaseListener_ = s->on<pf::MouseEvent>(
        pf::MouseEvent::MOUSE_UP,
        [this](pf::MouseEvent& e) {
            if (cardDragged) mouseUpCard(cardDragged, &e);
        },
        owner());
}

void TrucoGameScreen::mouseDownHandler(pf::MouseEvent& e) {
    auto card = ownCard(e.currentTarget());
    if (!card) return;
    attachStageRelease();
    // Set before the lock checks, so the stage release still reaches mouseUpCard for a press that
    // started no drag.
    cardDragged = card;
    if (dragLocked || distributing || askTruco || !isMyturn || !canPlayCard) return;
    if (gameScreen) moveToTop(card);
    // Drops a frame listener left from an earlier press, so that checkDrag runs once per frame for
    // the card.
    stopDragCheck(card);
    std::weak_ptr<Card> weak = card;
    dragCheckListeners_[card.get()] = card->addEventListener(
        pf::Event::ENTER_FRAME,
        [this, weak](pf::Event&) {
            if (auto c = weak.lock()) checkDrag(c);
        },
        owner());
    // The starting point for checkDrag, which compares positions frame by frame to tell a held
    // card from a moving one.
    oldX = card->x();
    oldY = card->y();
    card->startDrag();
}

void TrucoGameScreen::mouseUpHandler(pf::MouseEvent& e) {
    if (dragLocked || distributing || askTruco || !isMyturn) return;
    auto card = ownCard(e.currentTarget());
    // If the event's target is not one of the user's cards, the card pressed last is released
    // instead.
    mouseUpCard(card ? card : cardDragged, &e);
}

bool TrucoGameScreen::overPlayArea(const Card& card) const {
    auto area = getObj("playArea");
    auto box = card.getHitBox();
    if (!area || !box || !gameScreen) return false;
    // Both boxes are measured in the coordinates of gameScreen, as bounds taken in different
    // spaces could not be compared.
    return box->getBounds(gameScreen.get()).intersects(area->getBounds(gameScreen.get()));
}

// While dragging, the wider "deckArea" counts as well, so the card turns early. On release
// mouseUpCard passes false and accepts the "deck" object alone.
bool TrucoGameScreen::overPile(const Card& card, bool withDeckArea) const {
    auto box = card.getHitBox();
    if (!box || !gameScreen) return false;
    const pf::Rectangle r = box->getBounds(gameScreen.get());
    for (const char* name : {"deck", "deckArea"}) {
        if (!withDeckArea && std::string(name) == "deckArea") continue;
        if (auto zone = getObj(name))
            if (r.intersects(zone->getBounds(gameScreen.get()))) return true;
    }
    return false;
}

// Runs on each frame of a drag. It updates the highlight, turns the card by its position and
// watches for a long press.
void TrucoGameScreen::checkDrag(const std::shared_ptr<Card>& card) {
    canSave = false;
    const bool overArea = overPlayArea(*card);
    const bool highlighted = overArea && isMyturn && !inTruco;
    if (card->highlight() != highlighted) card->setHighlight(highlighted);
    const bool pile = overPile(*card, true);
    // Over the pile the card turns face down, and it turns up again on leaving. A card turned with
    // the flip button is exempt and stays face down wherever it is dragged.
    if (pile) {
        card->setAlpha(1);
        if (!card->fliped()) onFlipCard(card);
    } else if (card->fliped() && !flippedWithFlipButton && canUnflip) {
        onFlipCard(card);
    }
    const bool still = card->x() == oldX && card->y() == oldY;
    if (still && !highlighted && !pile) {
        // The armed flag stays set after the timer fires, so a card held still gets one button and
        // not a new one per frame. Moving it clears the flag and a new long press can begin.
        if (!pressTimerArmed_ && !isInIronHand() && !isEspanhol()) {
            pressTimerArmed_ = true;
            std::weak_ptr<Card> weak = card;
            pressTime = owner().delayedCall(LONG_PRESS_MS / 1000, [this, weak] {
                if (auto c = weak.lock()) showFlipButtonOn(c);
            });
        }
    } else {
        cancelPressTimer();
        removeFlipButtonFrom(card.get());
    }
    oldX = card->x();
    oldY = card->y();
}

void TrucoGameScreen::cancelPressTimer() {
    pressTime.cancel();
    pressTime = {};
    pressTimerArmed_ = false;
}

void TrucoGameScreen::showFlipButtonOn(const std::shared_ptr<Card>& card) {
    // One card at most carries the button, so the previous holder loses it first.
    if (auto holder = flipButtonCard_.lock()) removeFlipButtonFrom(holder.get());
    // A new button for every long press: it turns as it appears.
    flipButton = pf::ClipLibrary::createAs<pf::MovieClip>("FlipCardButton");
    // The position is in the card's own coordinates, since the button becomes its child and moves
    // with it.
    flipButton->setX(-2);
    flipButton->setY(-360);
    flipButton->setWidth(152);
    flipButton->setHeight(219);
    flipButton->setVisible(true);
    flipButton->setAlpha(1);
    card->addChild(flipButton);
    flipButtonCard_ = card;
    flipButton->on<pf::MouseEvent>(
        pf::MouseEvent::MOUSE_DOWN, [this](pf::MouseEvent& e) { flipPressed(e); }, owner());
    // The fade of an earlier button must stop, or its completion could remove the new button from
    // the same card.
    if (flipButtonTimeline) flipButtonTimeline->kill();
    flipButtonTimeline = pf::Timeline::create({.owner = owner()});
    std::weak_ptr<Card> weak = card;
    // The button stays for two seconds, fades for one, and is removed from the card after three.
    flipButtonTimeline->append(pf::Tween::to(*flipButton, 1, {{"alpha", 0}},
                                             {.delay = 2,
                                              .onComplete =
                                                  [this, weak] {
                                                      if (auto c = weak.lock()) removeFlipButtonFrom(c.get());
                                                  },
                                              .owner = owner()}));
}

void TrucoGameScreen::removeFlipButtonFrom(const Card* card) {
    // Does nothing unless this very card holds the button, so checkDrag can call it freely for a
    // card that has none.
    if (!flipButton || !card || flipButton->parent() != card) return;
    const_cast<Card*>(card)->removeChild(flipButton.get());
    flipButtonCard_.reset();
}

// Safe to call without a running check: a card with no entry in the map is left alone.
void TrucoGameScreen::stopDragCheck(const std::shared_ptr<Card>& card) {
    auto it = dragCheckListeners_.find(card.get());
    if (it == dragCheckListeners_.end()) return;
    card->removeEventListener(it->second);
    dragCheckListeners_.erase(it);
}

// Ends a press or drag: a card over the play area or the pile is played, otherwise the hand slides
// back to its marks.
void TrucoGameScreen::mouseUpCard(const std::shared_ptr<Card>& card, pf::MouseEvent* e) {
    if (card) stopDragCheck(card);
    cancelPressTimer();
    if (auto bar = getObj("current_player_south")) moveToTop(bar);
    if (card) cardDragged = card;
    // Read before the play, so that a refused card returns to the marks of the frame that was on
    // show at release.
    const std::string marks = currentMarkSet();
    auto dragged = cardDragged;
    if (dragged) {
        dragged->stopDrag();
        const bool onTable = (overPlayArea(*dragged) || overPile(*dragged, false)) && isMyturn && !inTruco;
        if (onTable) {
            // onPlayCard takes the selected card, not the dragged one, so the dragged card has to
            // be selected first.
            selectCard(dragged);
            if (onPlayCard(e)) {
                // The play was sent, so the rest of the hand is disabled too. The card itself
                // stays until the controller's playPiece.
                for (const auto& c : hands[myPlayerPos]) disableCardToPlay(c);
            } else {
                gotoMark(marks, {}, 0.1);
            }
        } else {
            gotoMark(marks, {}, 0.1);
        }
    }
    // Once this is empty, a later stage release finds no card and does not handle the same drag
    // again.
    cardDragged.reset();
    if (e) GameScreen::mouseUpHandler(*e);
}

// ================================================================ face down

void TrucoGameScreen::onFlipCard(const std::shared_ptr<Card>& card) {
    if (!card) return;
    if (isInIronHand() || isEspanhol()) {
        cardsLog().info("onFlipCard: no card turns in the iron hand nor in the Spanish variant");
        return;
    }
    card->setFliped(!card->fliped());
    // A card just turned down may be turned up again; one just turned up leaves nothing to undo.
    canUnflip = card->fliped();
    // At most one card of the hand lies face down, so turning one down turns the others up.
    if (card->fliped())
        for (const auto& c : hands[myPlayerPos])
            if (c != card && c->fliped()) c->setFliped(false);
    TableSound::play(GameSoundsFiles::TRUCO_HIDE_CARD_SFX);
    if (auto* p = card->parent()) p->setChildIndex(card.get(), p->numChildren() - 1);
}

void TrucoGameScreen::flipPressed(pf::MouseEvent& e) {
    if (flipButton) flipButton->setVisible(false);
    // The button sits on the card, so without this the same press could go on to the card and
    // start a drag.
    e.stopImmediatePropagation();
    // Tells checkDrag that the user chose this side, so leaving the pile area does not turn the
    // card back.
    flippedWithFlipButton = !flippedWithFlipButton;
    // Copied now because flipButtonCard_ can be reset before the queued step runs.
    std::weak_ptr<Card> weak = flipButtonCard_;
    queueStep(0.1, [this, weak] {
        if (auto c = weak.lock()) onFlipCard(c);
    });
}

// Handles a tap on the pile. A face-up selected card is turned down and then played; one already
// face down is turned up again and not played.
void TrucoGameScreen::onPlayCardFliped(pf::Event*) {
    if (isInIronHand()) return;
    auto card = getSelectedCard();
    if (!card) {
        errorMessage("nocardselected");
        return;
    }
    // Names the pending turn, so that a second quick tap cancels it instead of turning the card
    // twice.
    const pf::CallKey turnKey{this, "turnCard"};
    std::weak_ptr<Card> weak = card;
    if (!card->fliped()) {
        pf::Tween::killDelayedCallsTo(turnKey);
        animTimeline->append(pf::Tween::delayedCall(0.1,
                                                    [this, weak] {
                                                        if (auto c = weak.lock()) onFlipCard(c);
                                                    },
                                                    {.owner = owner(), .key = turnKey}));
        // Queued after the turn, because onPlayCard looks at the card's side to decide whether
        // this is a hidden play.
        queueStep(0.1, [this] { onPlayCard(); });
        canUnflip = true;
    } else if (canUnflip) {
        pf::Tween::killDelayedCallsTo(turnKey);
        animTimeline->append(pf::Tween::delayedCall(0.1,
                                                    [this, weak] {
                                                        if (auto c = weak.lock()) onFlipCard(c);
                                                    },
                                                    {.owner = owner(), .key = turnKey}));
        canUnflip = false;
    }
}

// ================================================================ the play

void TrucoGameScreen::hideCard(const std::shared_ptr<Card>& card) {
    propagateMethod("onPieceSelection",
                    pf::List::make({pf::Value(pieceIdOf(*card)), pf::Value(3), pf::Value(true)}));
}

void TrucoGameScreen::sendPlay(const Card& card) {
    // The card leaves the hand only with the controller's playPiece: a refused card simply stays,
    // and the hand waits for the controller's next call.
    propagateMethod("trucoPlay", pf::List::make({pf::Value(pieceIdOf(card))}), [](const pf::Value&) {});
}

// Plays the selected card. True means the play went out and the hand should be locked; false
// covers refusals and also a card sent during an open truco call, where the hand stays usable.
bool TrucoGameScreen::onPlayCard(pf::Event* e) {
    if (!isMyturn || !canPlayCard || waitingElevenHandResponse) return false;
    auto card = getSelectedCard();
    if (!card) {
        errorMessage("nocardselected");
        return false;
    }
    const bool iron = isInIronHand();
    // A hidden card is refused in round 0, except in the iron hand, where the user's cards all lie
    // face down anyway.
    const bool hiddenFirstRound = card->fliped() && currentTurn == 0 && !iron;
    if (!askTruco && !hiddenFirstRound) {
        // The loading icon is for waiting on a controller that is not local; a local game skips
        // it.
        if (!localSystem) showLoadingIcon(e);
        // The hide request goes out before the play itself. Round 0 sends none, nor does the iron
        // hand in training, although the card is face down there.
        if (currentTurn != 0 && card->fliped() && !(iron && isTreino())) {
            // The tutorial teaches face-up play: its alert replaces the hide request.
            if (!tutorialRefusesHiddenPlay()) hideCard(card);
        }
        sendPlay(*card);
        showPlayAndHideHelp(false);
        // Blocks a second play, since onPlayCard returns at its first check while this is false.
        canPlayCard = false;
        flippedWithFlipButton = false;
        tutorialOnCardPlayed();
        return true;
    }
    // Reached when a truco call is open or a hidden card was tried in round 0. An active truco is
    // checked first, so its message wins if both apply.
    if (inTruco) {
        errorMessage("youCantPlay");
    } else if (hiddenFirstRound) {
        // The refused card is turned up again through the queue, after a turn that may still be
        // pending there.
        card->setHighlight(false);
        std::weak_ptr<Card> weak = card;
        queueStep(0.1, [weak] {
            if (auto c = weak.lock()) c->setFliped(false);
        });
        errorMessage("cantplayflipped");
    } else {
        // A truco call is open: the controller decides whether the play stands.
        sendPlay(*card);
        showPlayAndHideHelp(false);
    }
    return false;
}

// ================================================================ card styles

void TrucoGameScreen::changeCardType(const std::string& style) {
    auto restyle = [&style](const std::vector<std::shared_ptr<Card>>& cards) {
        TableCardViews::restyle(cards, style);
    };
    // The style is applied to the hands, the discards, the vira card and the undealt pile, so a
    // change in mid-hand leaves no mixed styles.
    restyle(hands[myPlayerPos]);
    restyle(discard);
    if (viraCard) viraCard->changeCardType(style);
    restyle(hands["NORTH"]);
    if (!isTwoPlayers()) {
        restyle(hands["EAST"]);
        restyle(hands["WEST"]);
    }
    restyle(deck);
    // The signs panel shows cards as well, so it is rebuilt by the method of the current variant.
    if (isMineiro())
        updateManilhasTrucoMineiro();
    else if (isEspanhol())
        updateManilhasTrucoEspanhol();
    else
        updateManilhasTruco();
}

void TrucoGameScreen::changeCardsToFrenchCards(pf::Event*) {
    isFrechCardSelected = true;
    const std::string stored =
        DIVUUser::getInstance() ? Register::getInstance().getString(cardTypeKey()) : std::string();
    const std::string rest = withoutDeckLetter(stored);
    // Another French style the user has chosen is kept. A stored "ESPANHOLa" is reduced to
    // "ESPANHOL", matches, and is replaced by the traditional style with deck letter a.
    if (stored.empty() || rest == Card::ESPANHOL || rest == Card::CONQUIAN)
        changeCardTypeBySelection(std::string(Card::TRADICIONAL) + "a");
    nextTutorialFrame();
}

void TrucoGameScreen::changeCardsToSpanishCards(pf::Event*) {
    isFrechCardSelected = false;
    const std::string stored =
        DIVUUser::getInstance() ? Register::getInstance().getString(cardTypeKey()) : std::string();
    const std::string rest = withoutDeckLetter(stored);
    // The mirror of the French case: a stored Spanish or Conquian style stays as it is, and other
    // styles or no choice give the Spanish one.
    if (stored.empty() || (rest != Card::ESPANHOL && rest != Card::CONQUIAN))
        changeCardTypeBySelection(std::string(Card::ESPANHOL) + "a");
    nextTutorialFrame();
}

void TrucoGameScreen::changeCardTypeBySelection(const std::string& style) {
    for (const char* name : {"frenchCardSelected", "spanishCardSelected"}) tutorial.untap(name);
    changeCardType(style);
    auto& store = Register::getInstance();
    // Stored after the table is restyled. forceSpanishCards finds this entry with the next pile
    // and leaves a signed-in user's choice alone.
    store.setValue(cardTypeKey(), style);
    store.save();
}

// ================================================================ seats

void TrucoGameScreen::enterPlayer(const std::string& position, const std::string& nick,
                                  const std::string& avatar) {
    // Returns the seat, name and avatar to show, which can differ from the arguments, so the code
    // below uses these three.
    const auto shown = seats().handleBotAndAvatarNicks(position, nick, avatar);
    const std::string& seat = shown[0];
    const std::string& name = shown[1];
    // With two players the NORTH opponent is written to the scoreboard's east name, because the
    // two teams then have one player each.
    if (scoreboard) {
        if (seat == "SOUTH")
            scoreboard->southPlayer = name;
        else if (seat == "NORTH")
            (isTwoPlayers() ? scoreboard->eastPlayer : scoreboard->northPlayer) = name;
        else if (seat == "EAST")
            scoreboard->eastPlayer = name;
        else if (seat == "WEST")
            scoreboard->westPlayer = name;
        scoreboard->updateTeamNames();
    }
    GameScreen::enterPlayer(seat, name, shown[2]);
}

void TrucoGameScreen::setUserVip(const std::string& position, bool isVip) {
    GameScreen::setUserVip(position, isVip);
    // The avatar's "bottom_left" child follows the VIP state; hideHand turns it off again when the
    // hand is hidden.
    if (auto avatar = getObjAs<pf::DisplayObjectContainer>("avatar_hide_" + lowerCase(position)))
        cardsShow(avatar->getChildByName("bottom_left"), isVip);
}

void TrucoGameScreen::hideHand(const std::string& position) {
    GameScreen::hideHand(position);
    if (auto avatar = getObjAs<pf::DisplayObjectContainer>("avatar_hide_" + lowerCase(position)))
        cardsShow(avatar->getChildByName("bottom_left"), false);
}

void TrucoGameScreen::hidePlayTime(const std::string&) {
    // Only the user's own timer is ever hidden here, whatever seat is named.
    auto accept = playerHand ? getObj("accept_button", playerHand.get()) : nullptr;
    // The timer display stays while the accept button is visible, or during the user's turn when
    // automatic play is off, because an action is still expected.
    if (!((accept && accept->visible()) || (isMyturn && !turns().isAutomaticPlayEnabled())))
        GameScreen::hidePlayTime(myPlayerPos);
    // The running time is stopped in both cases, even when the display was kept.
    stopPlayTime(myPlayerPos);
}

}  // namespace zt
