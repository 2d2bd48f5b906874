/*
 * Shows what helps the player during a hand: the trump and its chart, point badges on cards, the
 * selection frame and the hand's points. The stored hints switch chooses between two views of the
 * trump, the chart or a small icon, and decides whether badges appear. Dealing the trump runs from
 * distributeTrunfo through two queue steps to distributeLast, which sets trunfoSuit and starts the
 * reveal or the icon's flight; both end in sortHand. Badges depend on trunfoSuit and firstSuit,
 * and queued badge updates work on a copy of the trick because the engine may be ahead of the
 * picture.
 */
#include <algorithm>
#include <iterator>

#include "graphics/cards/Card.h"
#include "graphics/util/AnimationPlayer.h"
#include "platform/display/TextField.h"
#include "platform/loop/EventLoop.h"
#include "platform/tween/Tween.h"
#include "sueca/SuecaClips.h"
#include "sueca/SuecaGameScreen.h"
#include "sueca/system/SuecaRules.h"
#include "utils/Register.h"
#include "utils/ResourceBundle.h"

namespace zt {

namespace {

constexpr double TRUMP_FACE_UP_S = 1.5;
// Holds the queue for the whole hand-over: 1 s of waiting and 0.5 s of movement, with half a
// second to spare.
constexpr double HAND_OVER_S = 2;
constexpr double HAND_OVER_MOVE_AT_S = 1;
constexpr double HAND_OVER_MOVE_S = 0.5;
constexpr double ICON_FLIGHT_S = 1.5;
constexpr double REFRESH_FADE_S = 1;
constexpr int REVEAL_FPS = 30;
// At 30 frames a second the suit appears about two thirds of a second into the reveal, and the
// glow five frames later.
constexpr int REVEAL_SUIT_FRAME = 20;
constexpr int REVEAL_GLOW_FRAME = 25;

// Gives each game type its own setting: SUECA becomes sueca_hintsOn. The unsigned char parameter
// matters because tolower is undefined for negative values.
std::string suecaHintsKey(const std::string& gameType) {
    std::string key = gameType;
    std::transform(key.begin(), key.end(), key.begin(), [](unsigned char c) { return std::tolower(c); });
    return key + "_hintsOn";
}

}  // namespace

// ---------------------------------------------------------------------- the hints switch

bool SuecaGameScreen::hintsOn() const {
    // A setting that was never stored counts as on. Nothing is written here; checkHints stores the
    // default.
    const pf::Value v = Register::getInstance().getValue(suecaHintsKey(gameType));
    return v.isUndefined() || v.isNull() || v.toBoolean();
}

// The argument is ignored. checkHints reads the stored setting, so the new value must be in the
// register before this call.
void SuecaGameScreen::toggleHints(bool) {
    checkHints();
}

// Brings the table in line with the stored switch. Badges are renewed in any case, but the chart
// and the icon wait until a trump suit is known.
void SuecaGameScreen::checkHints() {
    auto& store = Register::getInstance();
    const std::string key = suecaHintsKey(gameType);
    if (const pf::Value v = store.getValue(key); v.isUndefined() || v.isNull()) store.setValue(key, true);
    updatePointsOnBoard();
    if (trunfoSuit.empty()) return;
    const bool on = hintsOn();
    if (auto chart = getObjAs<pf::MovieClip>("tabela")) {
        showChartFrame(*chart);
        chart->setVisible(on);
    }
    // The back goes with the icon, so it is hidden while the chart is shown.
    if (auto back = getObj("trunfo_back")) back->setVisible(!on);
    if (on) {
        if (auto icon = getObj("trunfo_moving")) icon->setVisible(false);
        return;
    }
    placeIconOnMatch();
}

// Uses trunfoSuit as the frame label, so callers make sure that it is set. The card faces are then
// written in the style of a card on the table.
void SuecaGameScreen::showChartFrame(pf::MovieClip& chart) {
    chart.gotoAndStop(trunfoSuit);
    // Any of the table's cards tells the deck style; before the first deal the faces stay as drawn.
    CardPtr card = trunfoCard;
    // trunfoCard is preferred; without it, the first card of the first list that has one is taken.
    for (const auto* list : {&southHandList, &westHandList, &northHandList, &eastHandList, &deckList})
        if (!card && !list->empty()) card = list->front();
    auto faces = chart.getChild<pf::DisplayObjectContainer>("faces");
    if (!card || !faces) return;
    // The face clips count from 1, so the first entry of CHART_NUMBERS goes to face1.
    for (size_t i = 0; i < std::size(SuecaClips::CHART_NUMBERS); ++i)
        if (auto face = faces->getChild<pf::TextField>("face" + std::to_string(i + 1)))
            face->setText(Card::faceText(SuecaClips::CHART_NUMBERS[i], gameType, card->cardTypeRegister()));
}

void SuecaGameScreen::changeCardType(const std::string& cardType) {
    // The base class goes first because showChartFrame takes the style from one of the cards.
    TrickGameScreen::changeCardType(cardType);
    if (auto chart = getObjAs<pf::MovieClip>("tabela"); chart && !trunfoSuit.empty()) showChartFrame(*chart);
}

// Puts the icon at its resting mark with the mark's scale. Alpha is left alone, so refreshTrunfo
// can fade the icon in after calling this.
void SuecaGameScreen::placeIconOnMatch() {
    auto icon = getObjAs<pf::MovieClip>("trunfo_moving");
    auto match = getObj("trunfo_match");
    if (!icon || !match) return;
    // A flight or a fade under way runs on to this place: its end asks for the sorted hand.
    icon->gotoAndStop(trunfoSuit);
    icon->setX(match->x());
    icon->setY(match->y());
    icon->setScaleX(match->scaleX());
    icon->setScaleY(match->scaleY());
    icon->setVisible(true);
    moveToTop(icon);
}

// ---------------------------------------------------------------------- follow suit and badges

bool SuecaGameScreen::isPlayableCard(const CardPtr& card) const {
    // Without a card or a led suit there is nothing to follow, so the answer is yes.
    if (!card || firstSuit.empty()) return true;
    if (SuecaRules::suitOf(card->value()) == firstSuit) return true;
    // Another suit is allowed when South holds none of the led one: with hearts led, a spade is
    // playable once no heart is left in the hand.
    return std::none_of(southHandList.begin(), southHandList.end(),
                        [this](const CardPtr& c) { return SuecaRules::suitOf(c->value()) == firstSuit; });
}

// Reads the discards as they lie now. Seats that have not played are left out, so highestCard sees
// between zero and four codes.
std::string SuecaGameScreen::getHighestCardOnBoard() const {
    std::vector<std::string> trick;
    for (const char* seat : {"SOUTH", "NORTH", "WEST", "EAST"})
        if (auto c = getCardOnDiscard(seat)) trick.push_back(c->value());
    return SuecaRules::highestCard(trick, trunfoSuit, firstSuit);
}

// Badges the cards South may play and clears the rest. A card is marked as winning if it would
// beat the best card now on the board.
void SuecaGameScreen::showPointsOnHand() {
    const std::string best = getHighestCardOnBoard();
    const bool hints = hintsOn();
    for (const auto& c : southHandList) {
        if (!hints || !isPlayableCard(c)) {
            c->showBelotePts(false);
            continue;
        }
        const std::string code = c->value();
        // On an empty board best is empty, and then no card is marked as winning.
        const bool winning = !best.empty() && SuecaRules::isCardHigherThan(code, best, trunfoSuit, firstSuit);
        c->showBelotePts(true, SuecaRules::cardPoints(code),
                         !trunfoSuit.empty() && SuecaRules::suitOf(code) == trunfoSuit, winning);
    }
}

// Gives four entries, null for a seat that has not played. The shared pointers keep the cards
// alive for queued steps that captured the list.
std::vector<CardPtr> SuecaGameScreen::trickCards() const {
    std::vector<CardPtr> trick;
    for (const char* seat : {"SOUTH", "NORTH", "WEST", "EAST"}) trick.push_back(getCardOnDiscard(seat));
    return trick;
}

// Uses the trick and lead of this moment; queued steps call the other overload with what they
// captured.
void SuecaGameScreen::updatePointsOnBoard() {
    updatePointsOnBoard(trickCards(), firstSuit);
}

// Works on the trick and lead it is given, not on the live discards. Hands and firstSuit play no
// part, so it can still draw a trick that the engine has left behind.
void SuecaGameScreen::updatePointsOnBoard(const std::vector<CardPtr>& trick, const std::string& ledSuit) {
    std::vector<std::string> codes;
    for (const auto& c : trick)
        if (c) codes.push_back(c->value());
    const std::string best = SuecaRules::highestCard(codes, trunfoSuit, ledSuit);
    const bool hints = hintsOn();
    for (const auto& c : trick) {
        if (!c) continue;
        const std::string code = c->value();
        // With hints off the first argument hides the badge, so the same loop serves both
        // settings.
        c->showBelotePts(hints, SuecaRules::cardPoints(code),
                         !trunfoSuit.empty() && SuecaRules::suitOf(code) == trunfoSuit, code == best);
    }
}

void SuecaGameScreen::trickWinnerShown(const std::vector<CardPtr>& trick, const std::string& ledSuit) {
    // The crown now marks the trick's winner.
    updatePointsOnBoard(trick, ledSuit);
}

void SuecaGameScreen::trickCardsLeaving() {
    hideCardPointsSouth();
}

void SuecaGameScreen::pilesRefreshed() {
    showPoints(true);
}

void SuecaGameScreen::hideCardPointsSouth() {
    for (const auto& c : southHandList) c->showBelotePts(false);
}

void SuecaGameScreen::refreshHints() {
    showPointsOnHand();
}

// Badges and frame go before the base class passes the play on, so whatever the play sets off
// finds the hand without them.
void SuecaGameScreen::propagateOnPlay(const CardPtr& card) {
    hideCardPointsSouth();
    showBlueCardFrame(nullptr, false);
    TrickGameScreen::propagateOnPlay(card);
}

void SuecaGameScreen::playPieceArrived() {
    // Whoever's card it is, South's choice is over for now.
    showBlueCardFrame(nullptr, false);
}

void SuecaGameScreen::cardLaid(const std::string& seat, const CardPtr&) {
    // Done at once and not through the queue, as South has no choice left to weigh.
    if (seat == myPlayerPos) hideCardPointsSouth();
    // The badges follow the card once it has landed and the trick has its lead, over the trick as it
    // lay when the card came: the engine may have ended it and begun the next before this card lands.
    animTimeline->append(pf::Tween::delayedCall(0,
                                                [this, trick = trickCards(), led = firstSuit] {
                                                    // An empty lead means this card came before its suit
                                                    // was announced; updateFirstCardPlayed then queues
                                                    // the badges itself.
                                                    if (!led.empty()) updatePointsOnBoard(trick, led);
                                                },
                                                {.owner = owner()}));
}

// ---------------------------------------------------------------------- the selection frame

void SuecaGameScreen::selectCard(const CardPtr& card) {
    onSelectCard(card);
    // Read after onSelectCard, which may have changed the selection. The frame appears on South's
    // turn for a card that follows suit; in other cases it is hidden.
    if (card && card->selected() && currentPlayerPosition == myPlayerPos)
        showBlueCardFrame(card, isPlayableCard(card));
    else
        showBlueCardFrame(nullptr, false);
}

void SuecaGameScreen::cardReturned(const CardPtr&) {
    showBlueCardFrame(nullptr, false);
}

// One frame serves every card. Passing no card, or false, hides it.
void SuecaGameScreen::showBlueCardFrame(const CardPtr& card, bool show) {
    auto frame = getObj("blue_card_frame");
    if (!frame) return;
    // A rise begun for an earlier card would otherwise go on moving the frame after it has been
    // placed on this one.
    pf::Tween::killTweensOf(*frame);
    if (!show || !card) {
        frame->setVisible(false);
        return;
    }
    // The rise is measured from this mark and not from the card, which may itself be moving.
    // Without the mark the frame stays where the card was.
    auto line = marker("hand_south");
    frame->setX(card->x());
    frame->setY(card->y());
    frame->setScaleX(card->scaleX());
    frame->setScaleY(card->scaleY());
    frame->setRotation(card->rotation());
    frame->setVisible(true);
    if (auto parent = card->parent()) {
        // Just above the card, under the cards laid on it.
        parent->addChild(frame);
        // The card's index is read after addChild, since adding the frame may shift it. A card at
        // 4 puts the frame at 5.
        parent->setChildIndex(frame, std::max(0, parent->getChildIndex(card) + 1));
    }
    // The card rises as it is chosen; the frame goes with it.
    if (line) pf::Tween::to(*frame, 0.3, {{"y", line->y() - RAISE_Y}}, {.owner = owner()});
}

// ---------------------------------------------------------------------- the trump

void SuecaGameScreen::distributeTrunfo(const std::string& seat, const std::string& code) {
    // Moves the last deck card into the seat's hand at once and leaves its showing to the queue.
    // An empty deck or an unknown seat changes nothing.
    if (deckList.empty() || !isTableSeat(seat)) return;
    auto card = deckList.back();
    // A code that is no card leaves the card on the deck, where the deal's clean-up finds it.
    if (!card->setValue(code)) return;
    deckList.pop_back();
    trunfoCard = card;
    auto& hand = getHandList(seat);
    // Taken before the card is added, so it is the card's own place: 9 after nine cards. The
    // queued step carries it because the hand may change before it runs.
    const int index = static_cast<int>(hand.size());
    hand.push_back(card);
    std::weak_ptr<Card> weak = card;
    // Two steps of the queue, each begun by its action: the card face up on the deck, then the hand-over.
    animTimeline->appendMultiple({pf::Tween::delayedCall(0,
                                                         [this, weak] {
                                                             if (auto c = weak.lock()) {
                                                                 moveToTop(c);
                                                                 c->setVisible(true);
                                                                 c->setFliped(false);
                                                                 playCardSound();
                                                             }
                                                         },
                                                         {.owner = owner()}),
                                  pf::Tween::delayedCall(TRUMP_FACE_UP_S, [] {}, {.owner = owner()})});
    // The tween in distributeLast is not on the queue, so the empty two-second call keeps later
    // steps back until the card has arrived.
    animTimeline->appendMultiple({pf::Tween::delayedCall(0,
                                                         [this, seat, weak, index] {
                                                             if (auto c = weak.lock())
                                                                 distributeLast(seat, c, index);
                                                         },
                                                         {.owner = owner()}),
                                  pf::Tween::delayedCall(HAND_OVER_S, [] {}, {.owner = owner()})});
}

// Runs from the queue once the trump has lain face up on the deck. It starts the card's move and,
// without waiting for it, the trump display.
void SuecaGameScreen::distributeLast(const std::string& seat, const CardPtr& card, int index) {
    const bool south = seat == myPlayerPos;
    const pf::Point to = handPlace(seat, index, true);
    auto m = marker("hand_" + TableText::lowerKey(seat));
    std::weak_ptr<Card> weak = card;
    pf::Tween::to(*card, HAND_OVER_MOVE_S,
                  {{"x", to.x},
                   {"y", to.y},
                   {"scaleX", m ? m->scaleX() : card->scaleX()},
                   {"scaleY", m ? m->scaleX() : card->scaleY()},
                   {"rotation", m ? m->rotation() : 0}},
                  {.delay = HAND_OVER_MOVE_AT_S,
                   .onStart =
                       [this, weak, south] {
                           // As the card sets off, it stays face up for South and turns face down
                           // for the other seats.
                           if (auto c = weak.lock()) c->setFliped(!south);
                           playCardSound();
                       },
                   .owner = owner()});
    // Set here rather than in distributeTrunfo, so steps queued earlier do not mark trumps too
    // soon. It must come before the display calls below, which use it as a frame label.
    trunfoSuit = SuecaRules::suitOf(card->value());
    // South's hand is complete with this card, so the sum covers all of it.
    if (south) owner().delayedCall(0.1, [this] { showMessagePointsOnHand(); });
    if (hintsOn())
        runTrunfoAnimation();
    else
        flyTrunfoIcon();
    showPoints(true);
}

// The player's callbacks use this screen, so it is cleared before the base class takes the table
// down.
void SuecaGameScreen::deInit() {
    if (trumpPlayer_) trumpPlayer_->clear(true, false);
    trumpPlayer_.reset();
    TrickGameScreen::deInit();
}

void SuecaGameScreen::runTrunfoAnimation() {
    // Shows the chart for the new suit and hides the icon before the reveal is laid on top.
    checkHints();
    auto reveal = getObjAs<pf::MovieClip>("trunfo_anim");
    // Without the clip there is no end callback, so the hand is sorted here.
    if (!reveal || !reveal->parent()) {
        sortHand();
        return;
    }
    auto suit = reveal->getChild<pf::MovieClip>("naipe");
    auto glow = reveal->getChild<pf::MovieClip>("naipe_fx");
    for (const auto& layer : {suit, glow})
        if (layer) {
            layer->gotoAndStop(trunfoSuit);
            // Both layers start hidden; the frame callback below brings them in.
            layer->setVisible(false);
        }
    if (auto word = reveal->getChild<pf::MovieClip>("text")) {
        const std::string locale = ResourceBundle::getUserPreferredLocale();
        // frameOfLabel gives 0 for a label the clip lacks. Such locales, and _es_ES, use the
        // _pt_BR lettering.
        word->gotoAndStop(locale == "_es_ES" || word->frameOfLabel(locale) == 0 ? "_pt_BR" : locale);
    }
    reveal->gotoAndStop(1);
    reveal->setVisible(true);
    moveToTop(reveal);
    // An earlier reveal is stopped first, so that its callbacks do not act on the clip along with
    // the new ones.
    if (trumpPlayer_) trumpPlayer_->clear(true, false);
    std::weak_ptr<pf::MovieClip> weak = reveal;
    trumpPlayer_ = AnimationPlayer::play(reveal, 1, -1, REVEAL_FPS, false, -1, [this, weak] {
        if (auto r = weak.lock()) {
            r->setVisible(false);
            r->gotoAndStop(1);
        }
        if (auto chart = getObjAs<pf::MovieClip>("tabela"); chart && !trunfoSuit.empty())
            showChartFrame(*chart);
        sortHand();
    });
    // Comparing with >= keeps a layer visible after its frame and still shows it if that exact
    // frame is skipped.
    trumpPlayer_->onFrameCallback = [weak, suit, glow] {
        auto r = weak.lock();
        if (!r) return;
        if (suit) suit->setVisible(r->currentFrame() >= REVEAL_SUIT_FRAME);
        if (glow) glow->setVisible(r->currentFrame() >= REVEAL_GLOW_FRAME);
    };
}

// The hints-off counterpart of the reveal: the icon starts at the centre mark and flies to its
// resting mark, taking on that mark's scale.
void SuecaGameScreen::flyTrunfoIcon() {
    auto icon = getObjAs<pf::MovieClip>("trunfo_moving");
    auto rest = getObj("trunfo_center");
    auto match = getObj("trunfo_match");
    if (!icon || !rest || !match) {
        sortHand();
        return;
    }
    // Must come before the icon is placed, because with hints off checkHints puts it at the end of
    // its flight. The lines below then move it back to the start.
    checkHints();
    pf::Tween::killTweensOf(*icon);
    icon->setAlpha(1);
    icon->gotoAndStop(trunfoSuit);
    icon->setX(rest->x());
    icon->setY(rest->y());
    icon->setScaleX(rest->scaleX());
    icon->setScaleY(rest->scaleY());
    icon->setVisible(true);
    moveToTop(icon);
    if (auto back = getObj("trunfo_back")) back->setVisible(true);
    pf::Tween::to(
        *icon, ICON_FLIGHT_S,
        {{"x", match->x()}, {"y", match->y()}, {"scaleX", match->scaleX()}, {"scaleY", match->scaleY()}},
        {.onComplete = [this] { sortHand(); }, .owner = owner()});
}

// Sets the trump without dealing a card, then fades in the chart or the icon after delayOnRefresh.
// The first character of the argument is the suit; an empty argument leaves the trump as it was.
void SuecaGameScreen::refreshTrunfo(const std::string& suitOrCode) {
    if (suitOrCode.empty()) return;
    trunfoSuit = suitOrCode.substr(0, 1);
    auto icon = getObj("trunfo_moving");
    // Stops an earlier flight or fade from working against the new position and alpha.
    if (icon) pf::Tween::killTweensOf(*icon);
    placeIconOnMatch();
    const double delay = delayOnRefresh;
    if (hintsOn()) {
        if (icon) icon->setVisible(false);
        if (auto chart = getObjAs<pf::MovieClip>("tabela")) {
            showChartFrame(*chart);
            chart->setAlpha(0);
            chart->setVisible(true);
            pf::Tween::to(*chart, REFRESH_FADE_S, {{"alpha", 1}}, {.delay = delay, .owner = owner()});
        }
        return;
    }
    if (!icon) return;
    icon->setAlpha(0);
    pf::Tween::to(*icon, REFRESH_FADE_S, {{"alpha", 1}},
                  {.delay = delay,
                   .onComplete =
                       [this] {
                           // The back appears when the icon's fade has finished, not together with
                           // it.
                           if (auto back = getObj("trunfo_back")) back->setVisible(true);
                       },
                   .owner = owner()});
}

// Takes the trump display and the selection frame off the table. trunfoSuit is not cleared here.
void SuecaGameScreen::hideTrumpArt() {
    if (trumpPlayer_) trumpPlayer_->clear(true, false);
    trumpPlayer_.reset();
    for (const char* name : {"trunfo_anim", "trunfo_moving", "trunfo_back", "tabela", "blue_card_frame"})
        if (auto o = getObj(name)) o->setVisible(false);
    // The icon rests on its centre mark until the next trump.
    if (auto icon = getObj("trunfo_moving"); icon && getObj("trunfo_center")) {
        pf::Tween::killTweensOf(*icon);
        // A fade cut short would leave the icon partly transparent for the next trump.
        icon->setAlpha(1);
        icon->setX(getObj("trunfo_center")->x());
        icon->setY(getObj("trunfo_center")->y());
    }
}

// ---------------------------------------------------------------------- the hand's points

void SuecaGameScreen::showMessagePointsOnHand() {
    // Call this when South's hand is complete, because the sum is taken from the list as it
    // stands.
    int sum = 0;
    for (const auto& c : southHandList) sum += SuecaRules::cardPoints(c->value());
    auto points = getObjAs<pf::TextField>("hand_points");
    if (points) {
        points->setText(getString("pointsInHand", {std::to_string(sum)}));
        points->setVisible(true);
    }
    auto note = getObj("hand_points_msg");
    // The note needs 10 points or fewer and another seat in firstPos: a sum of 10 shows it, 11
    // does not.
    if (note) note->setVisible(sum <= 10 && firstPos != myPlayerPos);
    // Replacing the timer drops the previous one, so a message shown again gets its full time.
    pointsTimer_ = std::make_unique<pf::Timer>(POINTS_MESSAGE_MS, 1, owner());
    pointsTimer_->addEventListener(
        pf::TimerEvent::TIMER_COMPLETE,
        [this](pf::Event&) {
            for (const char* name : {"hand_points", "hand_points_msg"})
                if (auto o = getObj(name)) o->setVisible(false);
        },
        owner());
    pointsTimer_->start();
}

// Plays the clip once above the table while its banner grows. Without a clip on the stage there is
// neither picture nor sound.
void SuecaGameScreen::playBandeirada() {
    auto clip = getObjAs<pf::MovieClip>("bandeirada");
    if (!clip || !clip->parent()) return;
    moveToTop(clip);
    clip->setVisible(true);
    auto banner = clip->getChildByName("banner");
    std::weak_ptr<pf::MovieClip> weak = clip;
    auto player = AnimationPlayer::play(clip, 1, -1, 30, false, -1, [weak] {
        if (auto c = weak.lock()) c->setVisible(false);
    });
    player->onFrameCallback = [weak, banner] {
        auto c = weak.lock();
        if (!c || !banner) return;
        // The scale rises with the frame number and stops at full size: frame 3 gives 0.2, and
        // from frame 15 on it stays at 1.
        const double grown = std::min(1.0, c->currentFrame() / 15.0);
        banner->setScaleX(grown);
        banner->setScaleY(grown);
    };
    TableSound::play(GameSoundsFiles::SUECA_BANDEIRADA_SFX);
}

}  // namespace zt
