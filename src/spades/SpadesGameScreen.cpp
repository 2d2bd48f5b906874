/*
 * Adapts the trick table to Spades: it supplies the table clip, the named calls, the hand spacing
 * and the play rule, and the base classes use them through its methods. buildTable prepares the
 * spacing, lets the base build the table, and then readies the bid dialogs and the end-of-hand
 * panel. Seat names and pictures are passed on to that panel as they arrive, so it is filled
 * before it is shown. The layout methods give offsets from each seat's hand marker and depend on
 * orientation and card index.
 */
#include "spades/SpadesGameScreen.h"

#include "avatar/Avatar.h"
#include "graphics/cards/Card.h"
#include "graphics/table/BuracoScoreboard.h"
#include "graphics/table/TableText.h"
#include "platform/display/TextField.h"
#include "spades/SpadesClips.h"
#include "spades/SpadesGameMatchScreen.h"
#include "utils/Logger.h"

namespace zt {

Logger& spadesTableLog() {
    // The reference is looked up once and then reused by every caller.
    static Logger& l = Logger::getLogger("spades::SpadesGameScreen");
    return l;
}

SpadesGameScreen::SpadesGameScreen(const std::string& gameType, const std::string& roomType,
                                   const std::string& playerId, const pf::Value& extraArg, bool autoBot)
    : TrickGameScreen(gameType, roomType, playerId, extraArg, autoBot),
      matchScreen(std::make_shared<SpadesGameMatchScreen>()) {
    setName("SpadesGameScreen");
    // Spades has no held-back first turn: every turn shows as it comes.
    isFirstCurrentPlayerSet = true;
}

SpadesGameScreen::~SpadesGameScreen() = default;

const pf::MethodTable& SpadesGameScreen::spadesMethods() {
    // Built once, on first use. The calls are gathered from the general table to Spades, and the
    // four names are taken out last because the merged parts may have brought them in.
    static const pf::MethodTable table = [] {
        auto t = pf::MethodTable::of<SpadesGameScreen>();
        t.extend(GameScreen::tableMethods());
        TrickGameScreen::addTrickMethods(t);
        addSpadesMethods(t);
        // The skeleton's face-up mode and its server-side clean-ups are not Spades calls.
        return t.without({"turnFaceDown", "hideCards", "hideDiscards", "hideScreen"});
    }();
    return table;
}

void SpadesGameScreen::addSpadesMethods(pf::MethodTable& t) {
    // The strings are the names callers use and must stay as they are when a method is renamed;
    // "sortHand" already differs from its method, requestSort.
    t.add("createDeck", &SpadesGameScreen::createDeck)
        .add("distributeSpades", &SpadesGameScreen::distributeSpades)
        .add("handSorted", &SpadesGameScreen::handSorted)
        .add("endDistribution", &SpadesGameScreen::endDistribution)
        .add("sortHand", &SpadesGameScreen::requestSort)
        .add("playerBetting", &SpadesGameScreen::playerBetting)
        .add("needSetBid", &SpadesGameScreen::needSetBid)
        .add("setBid", &SpadesGameScreen::setBid)
        .add("refreshBid", &SpadesGameScreen::refreshBid)
        .add("showNewPlayTimeSpades", &SpadesGameScreen::showNewPlayTimeSpades)
        .add("playPiece", &SpadesGameScreen::playPiece)
        .add("endTurn", &SpadesGameScreen::endTurn)
        .add("updateScoreboard", &SpadesGameScreen::updateScoreboard)
        .add("endMatch", &SpadesGameScreen::endMatch)
        .add("beginRefresh", &SpadesGameScreen::beginRefresh)
        .add("refreshHand", &SpadesGameScreen::refreshHand)
        .add("refreshMeld", &SpadesGameScreen::refreshMeld)
        .add("refreshCaptured", &SpadesGameScreen::refreshCaptured)
        .add("refreshFirstHand", &SpadesGameScreen::refreshFirstHand)
        .add("endRefresh", &SpadesGameScreen::endRefresh);
}

pf::MovieClipPtr SpadesGameScreen::getGameScreen() {
    return SpadesClips::spadesScreen(isLandscape());
}

pf::MovieClipPtr SpadesGameScreen::clip(const std::string& name) const {
    return getObjAs<pf::MovieClip>(name);
}

// ---------------------------------------------------------------------- set-up

void SpadesGameScreen::buildTable() {
    // Set before the base builds, so that any offset asked for with isDistribution finds the step
    // of a full hand.
    southHandCardSpacing = southStep(HAND_CARDS);
    TrickGameScreen::buildTable();
    for (const char* name : {"bet_dialog_1", "bet_dialog_2"})
        if (auto dialog = clip(name)) Screen::translateTexts(dialog.get());
    delayOnRefresh = 7;
    // Comes before the next two lines because it may replace the clip; a frame or alpha set
    // earlier would be lost with the old one.
    matchScreen->setOrientation(isLandscape());
    matchScreen->matchScreen->gotoAndStop(isLandscape() ? "land" : "port");
    // The panel starts fully transparent, so adding it to the table does not show it yet.
    matchScreen->matchScreen->setAlpha(0);
}

void SpadesGameScreen::hideGameClips() {
    for (const auto& seat : directions) {
        const std::string s = TableText::lowerKey(seat);
        if (auto label = getObj("bet_" + s)) label->setVisible(false);
        // The penalty text is emptied and not hidden, so it appears again as soon as text is
        // written to it.
        if (auto penalty = getObjAs<pf::TextField>("penalidade_" + s)) penalty->setText("");
    }
    for (const char* name : {"bet_dialog_1", "bet_dialog_2", "betting_msg", "contract_pts"})
        if (auto o = getObj(name)) o->setVisible(false);
}

// ---------------------------------------------------------------------- seats

void SpadesGameScreen::seatShown(const std::string& seat, const std::string& nick) {
    // The name goes to the panel as each seat is shown; an unknown seat is ignored there.
    if (matchScreen) matchScreen->setPlayerNick(seat, nick);
}

void SpadesGameScreen::setAvatarImg(const std::string& userName, const pf::Value& avatarImg) {
    // The base call comes first, since the panel then copies the picture from the seat's avatar.
    GameScreen::setAvatarImg(userName, avatarImg);
    const std::string seat = getPosition(userName);
    if (auto a = getSeatAvatar(seat)) matchScreen->setPlayerImage(a);
}

std::string SpadesGameScreen::partnerOf(const std::string& seat) const {
    if (seat == "SOUTH") return "NORTH";
    if (seat == "NORTH") return "SOUTH";
    if (seat == "WEST") return "EAST";
    // Reached for EAST, and for any other name too.
    return "WEST";
}

// ---------------------------------------------------------------------- layout

double SpadesGameScreen::southStep(int cards) const {
    // Above seven cards the hand keeps its overall width: step times cards stays at 55 *
    // HAND_CARDS, or 43 * HAND_CARDS upright, so the gaps widen as cards are played. From seven
    // cards down the step is fixed at 85, so the hand shrinks instead.
    if (cards > 7) return (isLandscape() ? 55.0 : 43.0) * HAND_CARDS / cards;
    return 85;
}

double SpadesGameScreen::getOffsetXOnHand(const std::string& seat, int index, bool isDistribution) const {
    if (seat == "SOUTH") {
        // While dealing, the step of the full hand is used, so cards already laid do not shift as
        // the list grows; afterwards the step follows the cards still held.
        const double step =
            isDistribution ? southHandCardSpacing : southStep(static_cast<int>(southHandList.size()));
        // The fraction is dropped to give whole units: with a step of 85, index 3 stands at 255.
        return static_cast<int>(index * step);
    }
    // North's cards run leftwards from the marker: index 2 stands at -50 in landscape and -32
    // upright.
    if (seat == "NORTH") return isLandscape() ? -25 * index : -16 * index;
    return 0;
}

double SpadesGameScreen::getOffsetYOnHand(const std::string& seat, int index) const {
    // Upright with an advert strip the side hands close up (11 units a card, not 19), and West's hand
    // starts at its marker.
    const bool ads = getOrientationString() == "portrait_ads";
    const int step = ads ? 11 : 19;
    // East runs downwards and West upwards. With a step of 19, index 0 is at -113 for East and 113
    // for West, and index 12 at 115 and -115. With the advert strip West goes from 0 to -132 at
    // index 12.
    if (seat == "EAST") return step * index - 113;
    if (seat == "WEST") return -step * index + (ads ? 0 : 113);
    return 0;
}

// ---------------------------------------------------------------------- the local check

const TrickPlayRule& SpadesGameScreen::playRule() const {
    // The one rule object is shared by all tables and lives until the program ends, so the
    // returned reference stays valid.
    static const SpadesPlayRule rule;
    return rule;
}

void SpadesGameScreen::addGameFlags(TrickView& view) const {
    // Passes the table's own flag into the view, where it is called suitBroken.
    view.suitBroken = spadesLiberated;
}

}  // namespace zt
