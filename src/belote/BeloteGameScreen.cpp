/*
 * Sets up the Belote table on top of the trick table. It builds the table of calls that can be
 * made by name, answers the layout questions of the base class through overrides, and clears the
 * state and clips that belong to one hand. Card positions, piles and the play rule are all
 * supplied this way, so the base class runs the general flow and this code only states where
 * Belote differs.
 */
#include "belote/BeloteGameScreen.h"

#include "belote/BeloteClips.h"
#include "belote/BeloteLog.h"
#include "graphics/table/BuracoScoreboard.h"
#include "graphics/table/TableText.h"
#include "platform/display/TextField.h"
#include "platform/loop/Timer.h"
#include "sueca/trick/TrickCardOrder.h"
#include "sueca/tricktable/TrickTimerBar.h"
#include "utils/Logger.h"

namespace zt {

// The logger is fetched at the first call, so it doesn't depend on the order in which static
// objects are set up, and later calls share it.
Logger& detail::belote::log() {
    static Logger& l = Logger::getLogger("belote::BeloteGameScreen");
    return l;
}

BeloteGameScreen::BeloteGameScreen(const std::string& gameType, const std::string& roomType,
                                   const std::string& playerId, const pf::Value& extraArg, bool autoBot)
    : TrickGameScreen(gameType, roomType, playerId, extraArg, autoBot) {
    setName("BeloteGameScreen");
}

// Defined here and not in the header because the class holds unique_ptr members to pf::Timer,
// which the header only declares. Destroying them needs the full type from Timer.h.
BeloteGameScreen::~BeloteGameScreen() = default;

const pf::MethodTable& BeloteGameScreen::beloteMethods() {
    static const pf::MethodTable table = [] {
        // The order matters: the general table's calls go in first, then the trick table's, then
        // Belote's, so that the most specific form of a name wins. The result is built once and
        // shared by all Belote tables.
        auto t = pf::MethodTable::of<BeloteGameScreen>();
        t.extend(GameScreen::tableMethods());
        TrickGameScreen::addTrickMethods(t);
        addBeloteMethods(t);
        return t;
    }();
    return table;
}

// Several public names lead to methods with a Belote suffix, such as "endTurn" to endTurnBelote; a
// caller must use the name in quotes. The default given for "onBid" fills its last argument, so a
// call with only a seat and a suit has `refresh` false.
void BeloteGameScreen::addBeloteMethods(pf::MethodTable& t) {
    // Belote's own forms of the trick table's calls take their places under the same names.
    t.add("distributeBelote", &BeloteGameScreen::distributeBelote)
        .add("showDeckTopCard", &BeloteGameScreen::showDeckTopCard)
        .add("handSorted", &BeloteGameScreen::handSortedBelote)
        .add("shuffleDeck", &BeloteGameScreen::shuffleDeck)
        .add("mustBid", &BeloteGameScreen::mustBid)
        .add("onBid", &BeloteGameScreen::onBid, {pf::Value(false)})
        .add("onBelote", &BeloteGameScreen::onBelote)
        .add("onRebelote", &BeloteGameScreen::onRebelote)
        .add("showNewPlayTimeBelote", &BeloteGameScreen::showNewPlayTimeBelote)
        .add("playPiece", &BeloteGameScreen::playPieceBelote)
        .add("endTurn", &BeloteGameScreen::endTurnBelote)
        .add("endMatch", &BeloteGameScreen::endMatch)
        .add("updateScoreboard", &BeloteGameScreen::updateScoreboard)
        .add("beginRefresh", &BeloteGameScreen::beginRefreshBelote)
        .add("refreshCaptured", &BeloteGameScreen::refreshCapturedBelote)
        .add("refreshDeckAndTopCard", &BeloteGameScreen::refreshDeckAndTopCard)
        .add("refreshTrunfo", &BeloteGameScreen::refreshTrunfo)
        .add("endRefresh", &BeloteGameScreen::endRefreshBelote);
}

// Draws the clip for this table's own orientation by calling the builder directly.
pf::MovieClipPtr BeloteGameScreen::getGameScreen() {
    return BeloteClips::beloteScreen(isLandscape());
}

void BeloteGameScreen::buildTable() {
    // Set before the base class builds the table, so that a hand laid out during the build already
    // has Belote's step.
    southHandCardSpacing = 60;
    TrickGameScreen::buildTable();
    for (const char* name : {"nos_txt", "nos_pts", "eles_txt", "eles_pts", "valendo_txt"})
        if (auto o = getObj(name)) o->setVisible(false);
    // The urgent blink of a turn light's bar stops for good after its last allowed pass.
    for (const char* seat : {"south", "west", "north", "east"})
        if (auto light = getObjAs<pf::MovieClip>(std::string("current_player_") + seat))
            TrickTimerBar::fitInto(*light);
    checkHints();
    updateHintTexts();
}

// ---------------------------------------------------------------------- layout

double BeloteGameScreen::getOffsetXOnHand(const std::string& seat, int index, bool) const {
    return getOffsetXUpdate(seat, index);  // a dealt card takes its place in the hand at once
}

double BeloteGameScreen::getOffsetYOnHand(const std::string& seat, int index) const {
    return getOffsetYUpdate(seat, index);
}

// Offsets start from the seat's hand marker with index 0 on it. South's eighth card lies 7 * 60 =
// 420 to the right and North's 140 to the left, while the side hands don't move in x.
double BeloteGameScreen::getOffsetXUpdate(const std::string& seat, int index) const {
    if (seat == "SOUTH") return index * southHandCardSpacing;
    if (seat == "NORTH") return index * -20.0;
    return 0;
}

// The side hands climb from their marker: the eighth card lies 140 above the first. South and
// North stay level.
double BeloteGameScreen::getOffsetYUpdate(const std::string& seat, int index) const {
    return seat == "WEST" || seat == "EAST" ? index * -20.0 : 0;
}

// Returns the pile itself, not a copy, so a caller that adds cards changes the team's pile.
// getPlayerArea makes the same split for the marker, and the two must agree or cards would fly to
// the other team's place.
std::vector<CardPtr>& BeloteGameScreen::getCapturedCards(const std::string& seat) {
    // One pile a partnership.
    return BeloteScore::isTeam1(seat) ? capturedSouth : capturedEast;
}

std::string BeloteGameScreen::getPlayerArea(const std::string& seat) const {
    return BeloteScore::isTeam1(seat) ? "captured_south" : "captured_east";
}

// One rule object, made at first use, serves every Belote table.
const TrickPlayRule& BeloteGameScreen::playRule() const {
    static const BelotePlayRule rule;
    return rule;
}

// Only the first three characters are compared, so "o01a00" and "o01b00" are the same card. A code
// shorter than three characters matches nothing, not even itself.
bool BeloteGameScreen::isSameCard(const std::string& held, const std::string& code) const {
    // The weights of nines and jacks are rewritten after the bid: suit and value name the card.
    return held.size() >= 3 && code.size() >= 3 && held.compare(0, 3, code, 0, 3) == 0;
}

void BeloteGameScreen::setText(const std::string& name, const std::string& text) {
    if (auto t = getObjAs<pf::TextField>(name)) t->setText(text);
}

// Gives null when there is no such clip, so callers have to check the result.
pf::MovieClipPtr BeloteGameScreen::clip(const std::string& name) const {
    return getObjAs<pf::MovieClip>(name);
}

// ---------------------------------------------------------------------- seats

void BeloteGameScreen::seatShown(const std::string& seat, const std::string& nick) {
    // The panel is kept for the table's life, so a seat's name and picture are handed on as soon
    // as the seat is shown and are in place before a hand ends.
    matchScreen.setPlayerNick(seat, nick);
}

// ---------------------------------------------------------------------- per-hand state

void BeloteGameScreen::resetHandFlags() {
    // Clears what belongs to a single hand: the belote announcement, the led suit and the running
    // points. The trump card, its suit and its owner are not touched here.
    southHandComplete = false;
    belotePts = 0;
    belotePosition.clear();
    southHasBelote = southAskedBelote = false;
    firstSuit.clear();
    setText("nos_pts", "0");
    setText("eles_pts", "0");
}

void BeloteGameScreen::beginDistribution() {
    TrickGameScreen::beginDistribution();
    updateTrunfoTable();
}

// The clips are only hidden and stay in the table, so the next hand can show the same ones again.
// A clip that isn't found is skipped.
void BeloteGameScreen::hideGameClips() {
    for (const char* name : {"first_suit", "contract_pts", "trunfo_back", "captured_south", "captured_east"})
        if (auto o = getObj(name)) o->setVisible(false);
    for (const char* seat : {"south", "north", "west", "east"})
        if (auto b = getObj(std::string("choice_baloon_") + seat)) b->setVisible(false);
    hideAllBidButtons();
}

void BeloteGameScreen::hideHandEndClips() {
    // A hand's end takes down the contract box and the trump box; the rest went with the last trick.
    for (const char* name : {"contract_pts", "trunfo_back"})
        if (auto o = getObj(name)) o->setVisible(false);
}

}  // namespace zt
