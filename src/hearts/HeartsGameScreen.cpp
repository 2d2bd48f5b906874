/*
 * Sets up the Hearts table on top of the trick table: it lists the calls the table answers, builds
 * and labels its clips, seats the players and works out where the cards of each hand lie.
 * buildTable makes the end-of-hand panel, and enterPlayer then passes names on to it. Card places
 * come from a seat and an index, with one path for dealing and one for a hand laid out again. Both
 * share South's card step, which the second path recomputes from the hand's present size. The
 * per-hand flags reach the play rule through the view that addGameFlags fills.
 */
#include "hearts/HeartsGameScreen.h"

#include "avatar/Avatar.h"
#include "graphics/cards/Card.h"
#include "graphics/table/BuracoScoreboard.h"
#include "graphics/table/TableSeats.h"
#include "graphics/table/TableText.h"
#include "hearts/HeartsClips.h"
#include "hearts/HeartsGameMatchScreen.h"
#include "platform/display/TextField.h"
#include "platform/tween/Tween.h"
#include "utils/Logger.h"

namespace zt {

namespace {

const char* const HEARTS_SEATS[] = {"SOUTH", "WEST", "NORTH", "EAST"};

// Gives the seat part of a change spot's name, which hideGameClips completes with a number from 1
// to PASS_CARDS.
std::string seatInitial(const std::string& seat) {
    return TableText::lowerKey(seat).substr(0, 1);
}

}  // namespace

// Kept outside the unnamed namespace because the header declares it for other sources to use.
Logger& heartsTableLog() {
    static Logger& l = Logger::getLogger("hearts::HeartsGameScreen");
    return l;
}

HeartsGameScreen::HeartsGameScreen(const std::string& gameType, const std::string& roomType,
                                   const std::string& playerId, const pf::Value& extraArg, bool autoBot)
    : TrickGameScreen(gameType, roomType, playerId, extraArg, autoBot) {
    setName("HeartsGameScreen");
    // The same order as the end-of-hand panel's positions().
    directions = {"SOUTH", "WEST", "NORTH", "EAST"};
    // Hearts has no held-back first turn: every turn shows as it comes.
    isFirstCurrentPlayerSet = true;
}

HeartsGameScreen::~HeartsGameScreen() = default;

// The table is built once, on the first call, and shared by all instances. The unwanted names are
// taken out last, after every group has been added, so it does not matter which group brought them
// in.
const pf::MethodTable& HeartsGameScreen::heartsMethods() {
    static const pf::MethodTable table = [] {
        auto t = pf::MethodTable::of<HeartsGameScreen>();
        t.extend(GameScreen::tableMethods());
        TrickGameScreen::addTrickMethods(t);
        addHeartsMethods(t);
        // The skeleton's face-up mode and its server-side clean-ups are not Hearts calls.
        return t.without({"turnFaceDown", "hideCards", "hideDiscards", "hideScreen"});
    }();
    return table;
}

// The strings are the names calls arrive under, and they need not match the method: "sortHand"
// goes to requestSort, which calls sortHand() without arguments.
void HeartsGameScreen::addHeartsMethods(pf::MethodTable& t) {
    t.add("distributeHearts", &HeartsGameScreen::distributeHearts)
        .add("handSorted", &HeartsGameScreen::handSorted)
        .add("sortHand", &HeartsGameScreen::requestSort)
        .add("needToPassCards", &HeartsGameScreen::needToPassCards)
        .add("moveCardsToChangePile", &HeartsGameScreen::moveCardsToChangePile)
        .add("updateHandAfterPass", &HeartsGameScreen::updateHandAfterPass)
        .add("showNewPlayTimeHearts", &HeartsGameScreen::showNewPlayTimeHearts, {pf::Value("")})
        .add("playPiece", &HeartsGameScreen::playPiece)
        .add("endTurn", &HeartsGameScreen::endTurn)
        .add("updatePoints", &HeartsGameScreen::updatePoints)
        .add("endMatch", &HeartsGameScreen::endMatch)
        .add("endGameHearts", &HeartsGameScreen::endGameHearts)
        .add("beginRefresh", &HeartsGameScreen::beginRefresh)
        .add("refreshHand", &HeartsGameScreen::refreshHand)
        .add("refreshMeld", &HeartsGameScreen::refreshMeld)
        .add("refreshFirstHand", &HeartsGameScreen::refreshFirstHand)
        .add("refreshCaptured", &HeartsGameScreen::refreshCaptured)
        .add("endRefresh", &HeartsGameScreen::endRefresh);
}

pf::MovieClipPtr HeartsGameScreen::getGameScreen() {
    return HeartsClips::heartsScreen(isLandscape());
}

// ---------------------------------------------------------------------- set-up

void HeartsGameScreen::buildTable() {
    // Dealing uses the step of a full hand from the first card on: 55 in landscape, 43 upright. It
    // is set before the base class builds its part.
    southHandCardSpacing = southStep(HAND_CARDS);
    TrickGameScreen::buildTable();
    if (scoreboard) scoreboard->setVisible(false);  // the first hand shows it
    if (auto dialog = getObjAs<pf::MovieClip>("change_dialog")) {
        if (auto button = dialog->getChild<pf::MovieClip>("pass_cards")) {
            if (auto content = button->getChild<pf::MovieClip>("content"))
                if (auto label = content->getChild<pf::TextField>("text"))
                    label->setText(getString("change"));
            Screen::addButtonFeedback(button.get());
        }
    }
    setLabel("table_points", "cards_label", getString("cards"));
    changingCardsMode = false;
    // Each build makes a fresh panel for the present orientation, with no scores yet. Until the
    // first build the pointer is null, which is why enterPlayer tests it.
    matchScreen = std::make_shared<HeartsGameMatchScreen>(isLandscape());
}

void HeartsGameScreen::hideGameClips() {
    for (const char* seat : HEARTS_SEATS) {
        const std::string s = TableText::lowerKey(seat);
        for (int i = 1; i <= PASS_CARDS; ++i)
            if (auto spot = getObj("change_card_" + seatInitial(seat) + std::to_string(i)))
                spot->setVisible(false);
        if (auto label = getObj(s + "_points")) label->setVisible(false);
        // The counter's text is itself the running sum that later tricks are added to, so it has
        // to go back to "0" and not merely be hidden.
        setLabel(s + "_count_points", "pts", "0");
        if (auto counter = getObj(s + "_count_points")) counter->setVisible(false);
    }
    for (const char* name : {"change_dialog", "table_points"})
        if (auto o = getObj(name)) o->setVisible(false);
}

// Does nothing when the clip or its text child is absent, so callers need not check first.
void HeartsGameScreen::setLabel(const std::string& clip, const std::string& child, const std::string& text) {
    if (auto holder = getObjAs<pf::MovieClip>(clip))
        if (auto t = holder->getChild<pf::TextField>(child)) t->setText(text);
}

// ---------------------------------------------------------------------- seats

void HeartsGameScreen::enterPlayer(const std::string& position, const std::string& nick,
                                   const std::string& avatar) {
    // From here on only the returned seat, nick and avatar are used, so the panel, the scoreboard
    // and the base class all show the same player.
    const auto shown = seats().handleBotAndAvatarNicks(position, nick, avatar);
    const std::string& seat = shown[0];
    if (matchScreen) matchScreen->setPlayerNick(seat, shown[1]);
    if (scoreboard) scoreboard->enterPlayerCacheta(seat, shown[1]);
    if (auto picture = getObjAs<pf::MovieClip>("avatar_hide_" + TableText::lowerKey(seat)))
        picture->gotoAndStop("inGame");
    // Names GameScreen outright, so an override in TrickGameScreen would not run.
    GameScreen::enterPlayer(seat, shown[1], shown[2]);
}

void HeartsGameScreen::setUserVip(const std::string& position, bool isVip) {
    GameScreen::setUserVip(position, isVip);
    // EAST's badge sits in another corner; hideHand has to pick the same one or the badge would
    // stay lit.
    const std::string badge = position == "EAST" ? "top_right" : "bottom_right";
    if (auto a = getObjAs<pf::MovieClip>("avatar_hide_" + TableText::lowerKey(position)))
        if (auto b = a->getChildByName(badge)) b->setVisible(isVip);
}

// Forgets the player and puts the VIP badge out, so the next one at this seat does not inherit it.
void HeartsGameScreen::hideHand(const std::string& position) {
    playerByPosition->removeValue(position);
    GameScreen::hideHand(position);
    const std::string badge = position == "EAST" ? "top_right" : "bottom_right";
    if (auto a = getObjAs<pf::MovieClip>("avatar_hide_" + TableText::lowerKey(position)))
        if (auto b = a->getChildByName(badge)) b->setVisible(false);
}

// ---------------------------------------------------------------------- layout

double HeartsGameScreen::southStep(int cards) const {
    // Above seven cards the step grows as the hand shrinks, so count times step stays at 715 in
    // landscape and 559 upright: in landscape 13 cards give 55, 10 give 71.5 and 8 give 89.375.
    // Seven or fewer use a fixed 85, which also keeps an empty hand away from the division.
    if (cards > 7) return (isLandscape() ? 55.0 : 43.0) * HAND_CARDS / cards;
    return 85;
}

double HeartsGameScreen::getOffsetXOnHand(const std::string& seat, int index, bool isDistribution) const {
    // While dealing, the step must not follow the growing hand, or each card would be placed with
    // a different spacing.
    if (isDistribution) return getOffsetXDistribution(seat, index);
    // South's step is recomputed for the hand as it is now, in both orientations.
    const double offset = getOffsetXUpdate(seat, index);
    if (seat != "SOUTH" || isLandscape()) return offset;
    // Upright, the hand stays centred on the screen whatever its size.
    auto m = getObj("hand_south");
    // The centred x is a place on the screen while callers expect an offset from the "hand_south"
    // marker, so the marker's x is taken off. The step used was refreshed by getOffsetXUpdate just
    // above, so that call has to come first.
    return getSouthHandPositionX(index, static_cast<int>(southHandList.size())) - (m ? m->x() : 0);
}

double HeartsGameScreen::getOffsetYOnHand(const std::string& seat, int index) const {
    return getOffsetYUpdate(seat, index);
}

// South's offset is cut to a whole number: index 3 at step 71.5 gives 214. North's thirteen cards
// run from -162 to 30.
double HeartsGameScreen::getOffsetXDistribution(const std::string& seat, int index) const {
    if (seat == "SOUTH") return static_cast<int>(index * southHandCardSpacing);
    if (seat == "NORTH") return 16 * index - 162;
    return 0;
}

// Only the side hands spread vertically: over thirteen cards EAST runs from -113 to 115 and WEST
// from -109 to 119.
double HeartsGameScreen::getOffsetYDistribution(const std::string& seat, int index) const {
    if (seat == "EAST") return 19 * index - 113;
    if (seat == "WEST") return 19 * index - 109;
    return 0;
}

double HeartsGameScreen::getOffsetXUpdate(const std::string& seat, int index) const {
    if (seat == "SOUTH") {
        // Stores the step as well as using it, although the method is const; getSouthHandPositionX
        // reads the stored value afterwards.
        southHandCardSpacing = southStep(static_cast<int>(southHandList.size()));
        return static_cast<int>(index * southHandCardSpacing);
    }
    return getOffsetXDistribution(seat, index);
}

double HeartsGameScreen::getOffsetYUpdate(const std::string& seat, int index) const {
    return getOffsetYDistribution(seat, index);
}

double HeartsGameScreen::getSouthHandPositionX(int index, int handSize) const {
    const double step = southHandCardSpacing;
    // The 320 is half the upright width of 640. For 13 cards at step 43, index 0 gives 320 - 279.5
    // + 25 = 65.5, cut to 65, and index 12 gives 581.
    return static_cast<int>(320 - handSize * step / 2 + index * step + 25);
}

void HeartsGameScreen::close(bool showParent) {
    // Runs before the base class closes, while the table's clips are still in place for the tweens
    // to act on.
    pf::Tween::killTweensOf(*this, true);
    TrickGameScreen::close(showParent);
}

// ---------------------------------------------------------------------- the local check

const TrickPlayRule& HeartsGameScreen::playRule() const {
    // One rule object serves all tables, so it must hold nothing about a particular hand; that
    // comes in through the view.
    static const HeartsPlayRule rule;
    return rule;
}

// Copies the flags as they stand at this moment; a view filled earlier does not follow later
// changes.
void HeartsGameScreen::addGameFlags(TrickView& view) const {
    view.firstCardPlay = firstCardPlay;
    view.suitBroken = heartsLiberated;
}

CardPtr HeartsGameScreen::findCard(const std::string& code) const {
    // A card found here wins over one with the same code among the change spots.
    if (auto c = getCard(code)) return c;
    for (const auto& c : changePileCards)
        if (c->value() == code) return c;
    return nullptr;
}

}  // namespace zt
