/*
 * Keeps a trick table's card clips in per-seat lists, trick spots and piles, and prepares the
 * table clip around them. Set-up hides the markers, empties the lists and attaches the tap
 * listeners; server calls then arrive through the method table and work on the same lists. A
 * card's list entry and its place on the table clip are separate, so code that drops a card has to
 * handle both. Most steps tolerate a missing marker or scoreboard, and the virtual hooks let a
 * game change piles, tap surfaces, card matching and the play rule.
 */
#include "sueca/tricktable/TrickGameScreen.h"

#include <algorithm>

#include "connection/DIVUSharedController.h"
#include "extension/AdvertsExtension.h"
#include "extension/ExtensionManager.h"
#include "graphics/cards/Card.h"
#include "graphics/shell/Entry.h"
#include "graphics/table/BuracoScoreboard.h"
#include "graphics/table/TableSound.h"
#include "graphics/table/TableText.h"
#include "platform/display/MouseEvent.h"
#include "sound/GameSoundsFiles.h"

namespace zt {

namespace {

const std::vector<std::string>& trickSeats() {
    static const std::vector<std::string> seats = {"SOUTH", "WEST", "NORTH", "EAST"};
    return seats;
}

}  // namespace

TrickGameScreen::TrickGameScreen(const std::string& gameType, const std::string& roomType,
                                 const std::string& playerId, const pf::Value& extraArg, bool autoBot)
    : GameScreen(gameType, roomType, playerId, extraArg, autoBot) {}

TrickGameScreen::~TrickGameScreen() = default;

// The server's "errorMessage" is bound to serverErrorMessage, not to errorMessage, so that a
// refused play can release playSent before the text shows. The -1 pairs are for the two points
// arguments, where -1 means that none were given.
void TrickGameScreen::addTrickMethods(pf::MethodTable& t) {
    t.add("createDeck", &TrickGameScreen::createDeck)
        .add("handSorted", &TrickGameScreen::handSorted)
        .add("turnFaceDown", &TrickGameScreen::turnFaceDown)
        .add("playPiece", &TrickGameScreen::playPiece)
        .add("endTurn", &TrickGameScreen::endTurn, {pf::Value(-1), pf::Value(-1)})
        .add("hideScreen", &TrickGameScreen::hideScreen)
        .add("hideCards", &TrickGameScreen::hideCards)
        .add("hideDiscards", &TrickGameScreen::hideDiscards)
        .add("beginRefresh", &TrickGameScreen::beginRefresh)
        .add("refreshHand", &TrickGameScreen::refreshHand)
        .add("refreshMeld", &TrickGameScreen::refreshMeld)
        .add("refreshCaptured", &TrickGameScreen::refreshCaptured, {pf::Value(-1), pf::Value(-1)})
        .add("endRefresh", &TrickGameScreen::endRefresh)
        .add("errorMessage", &TrickGameScreen::serverErrorMessage);
}

void TrickGameScreen::serverErrorMessage(const std::string& msg) {
    // The server answers a refused play with its message alone. A hand that kept its touches may play
    // again now; the others wait for South's next turn, which opens the hand.
    if (keepsHandWhilePlaySent()) playSent = false;
    errorMessage(msg);
}

// ---------------------------------------------------------------------- set-up

void TrickGameScreen::buildTable() {
    if (auto ad = marker("default_ad")) {
        // The upright layout with the advert strip shows its own picture there until a banner comes.
        const auto* server = DIVUSharedController::getInstance();
        ad->setVisible(getOrientationString() == "portrait_ads" && server && server->isConnected() &&
                       !ExtensionManager::getAds().getBannerDimension());
    }
    if (scoreboard) {
        scoreboard->init(gameType, this);
        scoreboard->closeScoreboard();
        scoreboard->setGameLogo(getGameLogo(), gameType);
    }
    hideLoadingIcon();
    // The play area is hidden along with the others here and made visible again just below with
    // zero alpha.
    for (const char* name : {"deck", "errorMessage", "playArea"})
        if (auto o = marker(name)) o->setVisible(false);
    if (auto area = marker("playArea")) {
        // The drop zone is read, not drawn.
        area->setVisible(true);
        area->setAlpha(0);
    }
    for (const auto& seat : trickSeats()) {
        const std::string s = TableText::lowerKey(seat);
        // Only the "avatar_hide_" clip with the suffix "2" is hidden; the one without it stays
        // visible and is sent to its placeholder frame until a player enters.
        for (const std::string& name : {"avatar_game_" + s, "avatar_show_" + s, "avatar_hide_" + s + "2",
                                        "discard_" + s, "captured_" + s, "hand_" + s, "current_player_" + s})
            if (auto o = marker(name)) o->setVisible(false);
        if (auto avatar = getObjAs<pf::MovieClip>("avatar_hide_" + s)) avatar->gotoAndStop("placeHolder");
        if (seat != "SOUTH")
            if (auto balloon = marker("baloon_" + s)) balloon->setVisible(false);
    }
    hideGameClips();
    clearLists();
    // The raised card is played by a tap on the table surface.
    for (const auto& surface : tapSurfaces())
        if (surface)
            surface->addEventListener(
                pf::MouseEvent::CLICK, [this](pf::Event& e) { onClickedBoard(&e); }, owner());
    // Comes last so that the scoreboard ends above whatever set-up has touched.
    updateScoreboardIndex();
}

std::vector<pf::DisplayObjectPtr> TrickGameScreen::tapSurfaces() const {
    // The felt: a tap anywhere on it plays the raised card.
    return {table};
}

pf::DisplayObjectPtr TrickGameScreen::marker(const std::string& name) const {
    return getObj(name);
}

// A game with no portrait layout counts as landscape whatever way the screen is turned.
bool TrickGameScreen::isLandscape() const {
    return !Entry::isPortraitGameEnabled(gameType) || Screen::isLandscape();
}

// ---------------------------------------------------------------------- seats

void TrickGameScreen::enterPlayer(const std::string& position, const std::string& nick,
                                  const std::string& avatar) {
    // The result holds seat, nick and avatar in that order. The steps below use these values, not
    // the arguments, so the scoreboard, the picture and the base class agree on who sits where.
    const auto shown = seats().handleBotAndAvatarNicks(position, nick, avatar);
    const std::string& seat = shown[0];
    seatShown(seat, shown[1]);
    if (scoreboard) {
        const std::string& who = shown[1];
        if (seat == "SOUTH")
            scoreboard->southPlayer = who;
        else if (seat == "NORTH")
            scoreboard->northPlayer = who;
        else if (seat == "EAST")
            scoreboard->eastPlayer = who;
        else if (seat == "WEST")
            scoreboard->westPlayer = who;
        scoreboard->updateTeamNames();
    }
    if (auto picture = getObjAs<pf::MovieClip>("avatar_hide_" + TableText::lowerKey(seat)))
        picture->gotoAndStop("inGame");
    GameScreen::enterPlayer(seat, shown[1], shown[2]);
}

std::string TrickGameScreen::vipBadge(const std::string& seat) const {
    return seat == "NORTH" || seat == "EAST" ? "top_right" : "bottom_right";
}

void TrickGameScreen::setUserVip(const std::string& position, bool isVip) {
    GameScreen::setUserVip(position, isVip);
    if (auto a = getObjAs<pf::MovieClip>("avatar_hide_" + TableText::lowerKey(position)))
        if (auto b = a->getChildByName(vipBadge(position))) b->setVisible(isVip);
}

void TrickGameScreen::hideHand(const std::string& position) {
    if (auto a = getObjAs<pf::MovieClip>("avatar_hide_" + TableText::lowerKey(position))) {
        a->gotoAndStop("inGame");
        // The badge is cleared as the player leaves, otherwise the next one to take the seat would
        // show it until setUserVip is called.
        if (auto b = a->getChildByName(vipBadge(position))) b->setVisible(false);
    }
    GameScreen::hideHand(position);
}

std::string TrickGameScreen::getBeganAvatarEnter(const std::string& pos) const {
    return "avatar_game_" + TableText::lowerKey(pos);
}

// ---------------------------------------------------------------------- lists

std::vector<CardPtr>& TrickGameScreen::getHandList(const std::string& seat) {
    // Lowering the key lets "NORTH" and "north" reach the same list. A misspelt seat is not
    // reported: it falls through to South's hand.
    const std::string s = TableText::lowerKey(seat);
    if (s == "north") return northHandList;
    if (s == "east") return eastHandList;
    if (s == "west") return westHandList;
    return southHandList;
}

const std::vector<CardPtr>& TrickGameScreen::getHandList(const std::string& seat) const {
    // Casting away const changes nothing here, as the other overload only picks a list; both
    // versions thus share one seat look-up.
    return const_cast<TrickGameScreen*>(this)->getHandList(seat);
}

std::vector<CardPtr>& TrickGameScreen::getCapturedCards(const std::string& seat) {
    const std::string s = TableText::lowerKey(seat);
    if (s == "north") return capturedNorth;
    if (s == "east") return capturedEast;
    if (s == "west") return capturedWest;
    return capturedSouth;
}

std::string TrickGameScreen::getPlayerArea(const std::string& seat) const {
    return "captured_" + TableText::lowerKey(seat);
}

// Null while the seat has no card on the trick.
CardPtr TrickGameScreen::getCardOnDiscard(const std::string& seat) const {
    const std::string s = TableText::lowerKey(seat);
    if (s == "north") return discardNorth;
    if (s == "east") return discardEast;
    if (s == "west") return discardWest;
    return discardSouth;
}

// Replaces the stored pointer only: a card that held the spot before stays on the table clip until
// takeOffTable is called for it. Passing null empties the spot.
void TrickGameScreen::setDiscardCard(const std::string& seat, const CardPtr& card) {
    const std::string s = TableText::lowerKey(seat);
    if (s == "north")
        discardNorth = card;
    else if (s == "east")
        discardEast = card;
    else if (s == "west")
        discardWest = card;
    else
        discardSouth = card;
    // A card on the trick takes no touches: a tap on it is a tap on the table under it.
    if (card) {
        card->setMouseEnabled(false);
        card->setMouseChildren(false);
    }
}

// Looks through the hands only, not the trick or the piles. The first match wins, so if two hands
// hold clips that match the code, South's is returned.
CardPtr TrickGameScreen::getCard(const std::string& code) const {
    for (const char* seat : {"SOUTH", "NORTH", "WEST", "EAST"})
        for (const auto& c : getHandList(seat))
            if (isSameCard(c->value(), code)) return c;
    return nullptr;
}

// The clip is not on the table yet: the caller adds it with putOnTable and puts it in a list.
CardPtr TrickGameScreen::createCard(const std::string& code) {
    auto card = std::make_shared<Card>(gameType);
    card->setValue(code.empty() ? placeholderCode() : code);
    card->setFliped(true);
    // Only South's playable cards take touches (enableCardToPlay).
    card->setMouseEnabled(false);
    card->setMouseChildren(false);
    if (auto deck = marker("deck")) {
        // Starting in the deck's scale and rotation lets the card look like part of the deck; with
        // no deck marker it keeps its own.
        card->setScale(deck->scaleX());
        card->setRotation(deck->rotation());
    }
    return card;
}

void TrickGameScreen::putOnTable(const CardPtr& card) {
    if (card && gameScreen) gameScreen->addChild(card);
}

void TrickGameScreen::takeOffTable(const CardPtr& card) {
    // Removal goes through the card's actual parent, which need not be the table clip. A null card
    // or one without a parent is skipped, so a repeated call does no harm.
    if (card && card->parent()) card->parent()->removeChild(card.get());
}

void TrickGameScreen::clearLists() {
    // Every table, Hearts too, takes its hand and trick cards off here: a refresh mid-hand would
    // otherwise show each dealt card twice (HeartsTableTest.ARefreshOverTheDealtHandsShowsEachCardOnce).
    for (const char* seat : {"SOUTH", "NORTH", "WEST", "EAST"}) {
        // Clips come off before the lists are emptied, because the lists are how they are found
        // here.
        for (const auto& c : getHandList(seat)) takeOffTable(c);
        // A game may give two seats the same pile through its override; the second visit then
        // finds cards that are already off the table and skips them.
        for (const auto& c : getCapturedCards(seat)) takeOffTable(c);
        takeOffTable(getCardOnDiscard(seat));
    }
    // A deal refused under the weak-hand rule leaves its undealt clip in the deck.
    for (const auto& c : deckList) takeOffTable(c);
    // These are the skeleton's own lists. An override of getCapturedCards that returns a different
    // list has to empty it itself, or it keeps cards that are no longer on the table.
    for (auto* list : {&southHandList, &westHandList, &northHandList, &eastHandList, &deckList,
                       &capturedSouth, &capturedNorth, &capturedEast, &capturedWest})
        list->clear();
    discardSouth = discardNorth = discardEast = discardWest = nullptr;
    // The list held a reference to the chosen card and so does this field; left set, it would name
    // a card that is in no hand. Turn and play flags such as playSent are not reset here.
    selectedCard = nullptr;
}

void TrickGameScreen::updateScoreboardIndex() {
    if (scoreboard) moveToTop(scoreboard);
}

void TrickGameScreen::updateSouthHandLayers() {
    // Raising the cards in list order puts the last one on top, so each overlaps the card before
    // it. The scoreboard is raised afterwards, or the hand would cover it.
    for (const auto& c : southHandList) moveToTop(c);
    updateScoreboardIndex();
}

void TrickGameScreen::playCardSound() {
    TableSound::play(GameSoundsFiles::PLAY_CARD_SFX);
}

const TrickPlayRule& TrickGameScreen::playRule() const {
    // One rule object serves every table that keeps the default, which works because the rule has
    // no data of its own. An override must also return an object that outlives the call, since
    // callers receive a reference.
    static const TrickPlayRule followSuit;
    return followSuit;
}

}  // namespace zt
