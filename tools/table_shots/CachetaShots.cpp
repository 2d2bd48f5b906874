// The rummy table in its states, driven from a fresh online table through its published methods as the
// server drives it: a Cacheta deal with the turned card and its jokers, a crowded discard pile in the
// middle of a hand, a Cacheta hand laid down at its end, and a Gin Rummy deal and knock.
#include "TableShots.h"
#include "cacheta/CachetaClips.h"
#include "cacheta/CachetaGameScreen.h"
#include "graphics/matchend/MatchEndSeams.h"
#include "utils/Register.h"
#include "utils/ResourceBundle.h"

namespace zt::tools {

namespace {

using Ids = std::vector<std::string>;

// Both deals wait this long between seating the last player and starting the distribution, so the
// seats have time to settle before cards move.
constexpr int kSettleMs = 2000;

// Builds the keyed arguments the table's methods take, such as seat to name, seat to hand or seat
// to points. The entries hold pf::Value, so strings, integers and ready-made values can all be
// written in the same braces; callers wrap the result in pf::Value to pass it on.
pf::MapPtr map(const std::vector<std::pair<std::string, pf::Value>>& entries) {
    auto m = pf::Map::make();
    for (const auto& [k, v] : entries) m->put(k, v);
    return m;
}

// The four hands hold nine different cards each, 36 in all, with no id repeated. They carry "a"
// where the turned card and the stock cards carry "b", so west's p07a06 and the turned p07b07 stay
// two separate cards. The later scripts discard and meld these exact ids, so a card changed here
// must be changed there too.
const Ids kSouth = {"o03a02", "o04a03", "o05a04", "c09a08", "e09a08", "p09a08", "c13a12", "e01a13", "p12a11"};
const Ids kWest = {"o06a05", "c02a01", "e04a03", "p05a04", "o10a09", "c11a10", "e12a11", "p07a06", "o13a12"};
const Ids kNorth = {"c03a02", "e06a05", "p02a01", "o07a06", "c08a07", "e10a09", "p11a10", "o12a11", "c01a13"};
const Ids kEast = {"e02a01", "p03a02", "o08a07", "c05a04", "e07a06", "p13a12", "o11a10", "c12a11", "e13a12"};

// Brings a fresh table to the user's first turn; every Cacheta shot starts from it. The order is
// seats, settling time, start of the distribution, hands, then the turn. It must run on a table
// where nobody has been seated yet.
void seatAndDealCacheta(ShotContext& c) {
    c.call("enterPlayer", {"SOUTH", "ana", "av01"});
    c.call("enterPlayer", {"WEST", "bia", "av02"});
    c.call("enterPlayer", {"NORTH", "caio", "av03"});
    c.call("enterPlayer", {"EAST", "duda", "av04"});
    c.advance(kSettleMs);
    c.call("beginDistributionCacheta",
           {pf::toValue(Ids{"SOUTH", "WEST", "NORTH", "EAST"}),
            pf::Value(map({{"SOUTH", "ana"}, {"WEST", "bia"}, {"NORTH", "caio"}, {"EAST", "duda"}})), false});
    auto hands = map({{"SOUTH", pf::toValue(kSouth)},
                      {"WEST", pf::toValue(kWest)},
                      {"NORTH", pf::toValue(kNorth)},
                      {"EAST", pf::toValue(kEast)}});
    auto points = map({{"SOUTH", 10}, {"WEST", 10}, {"NORTH", 10}, {"EAST", 10}});
    // The total is 104, two packs of 52, against 52 in dealGinRummy. After the hands come the
    // turned card, p07b07, and the card on top of the stock, c06b06, which has to be the first one
    // drawn in crowdedPile.
    c.call("distributeCardsCacheta", {104, pf::toValue(Ids{}), pf::Value(hands), "SOUTH", "p07b07", "c06b06",
                                      false, "SOUTH", pf::Value(points), false});
    c.call("setCurrentPlayer", {"SOUTH"});
    c.advance(6000);
}

// Plays one full round and the user's second draw. South ends with ten cards: nine dealt, plus
// c06b06, less p12a11, plus e05b04. No time is advanced between the turns, so the single wait at
// the end has to cover all of them.
void crowdedPile(ShotContext& c) {
    seatAndDealCacheta(c);
    // Each stock draw names the card taken and then the one that comes to the top, so the draws
    // form a chain: c06b06 uncovers p10b09, which west takes next. A draw added or removed has to
    // keep that chain whole.
    c.call("boughtFromDrawDeck", {"SOUTH", "c06b06", "p10b09"});
    // The number is the size of the discard pile once this card lies on it.
    c.call("discardCard", {"SOUTH", "p12a11", 1, true});
    c.call("setCurrentPlayer", {"WEST"});
    c.call("boughtFromDrawDeck", {"WEST", "p10b09", "o02b01"});
    c.call("discardCard", {"WEST", "o13a12", 2, true});
    c.call("setCurrentPlayer", {"NORTH"});
    // North takes west's king from the discard pile, not the stock. The pile falls from 2 to 1 and
    // north's own discard brings it back to 2, while the top of the stock stays o02b01 for east.
    c.call("boughtDiscardPile", {"NORTH", "o13a12"});
    c.call("discardCard", {"NORTH", "c01a13", 2, true});
    c.call("setCurrentPlayer", {"EAST"});
    c.call("boughtFromDrawDeck", {"EAST", "o02b01", "e05b04"});
    c.call("discardCard", {"EAST", "e13a12", 3, true});
    c.call("setCurrentPlayer", {"SOUTH"});
    c.call("boughtFromDrawDeck", {"SOUTH", "e05b04", "c07b06"});
    c.advance(6000);
}

/// The user discards and goes out with three melds.
void goOutSouth(ShotContext& c) {
    crowdedPile(c);
    // The fourth card on the pile. It takes south from ten cards to nine, exactly the nine laid
    // down in the next call. No time is advanced after that, so each shot picks its own moment of
    // the animation.
    c.call("discardCard", {"SOUTH", "e01a13", 4, true});
    c.call("moveHandToBoard", {"SOUTH",
                               pf::toValue(std::vector<Ids>{{"o03a02", "o04a03", "o05a04"},
                                                            {"c09a08", "e09a08", "p09a08"},
                                                            {"e05b04", "c06b06", "c13a12"}}),
                               pf::Value(map({{"SOUTH", 10}, {"WEST", 8}, {"NORTH", 8}, {"EAST", 8}}))});
}

// Brings a fresh table to the user's first decision in Gin Rummy, with two seats and ten cards
// each. South's hand is already three groups of three plus e09a08, which lets both endings follow
// in very few calls.
void dealGinRummy(ShotContext& c) {
    c.call("enterPlayer", {"SOUTH", "ana", "av01"});
    c.call("enterPlayer", {"NORTH", "caio", "av03"});
    c.advance(kSettleMs);
    c.call("beginDistributionCacheta", {pf::toValue(Ids{"SOUTH", "NORTH"}),
                                        pf::Value(map({{"SOUTH", "ana"}, {"NORTH", "caio"}})), false});
    const Ids south = {"o02a01", "o03a02", "o04a03", "c07a06", "e07a06",
                       "p07a06", "c11a10", "c12a11", "c13a12", "e09a08"};
    const Ids north = {"p02a01", "p03a02", "e04a03", "o08a07", "c08a07",
                       "e10a09", "p11a10", "o12a11", "c01a13", "p13a12"};
    // Gin Rummy has no turned card, so null stands in its place. The next argument, o05a04, is the
    // top of the stock, and the call below lays that same card out as the up-card.
    c.call(
        "distributeCardsCacheta",
        {52, pf::toValue(Ids{}),
         pf::Value(map({{"SOUTH", pf::toValue(south)}, {"NORTH", pf::toValue(north)}})), "SOUTH",
         pf::Value::null(), "o05a04", false, "SOUTH", pf::Value(map({{"SOUTH", 12}, {"NORTH", 31}})), false});
    // The up-card goes down as a discard made by "deck" instead of a seat, giving a pile of 1.
    // This has to come before ginKnock, where south takes that card.
    c.call("discardCard", {"deck", "o05a04", 1, true});
    c.call("setCurrentPlayer", {"SOUTH"});
    c.call("showPassButton");
    c.advance(6000);
}

/// The user takes the up-card and knocks with every card melded: a gin.
void ginKnock(ShotContext& c) {
    dealGinRummy(c);
    c.call("boughtDiscardPile", {"SOUTH", "o05a04"});
    // Taking o05a04 makes eleven cards and emptied the pile, so this discard is again number 1.
    // The ten left are the run from o02a01 to o05a04, the three sevens and the run from c11a10 to
    // c13a12: 4 + 3 + 3, with no loose card.
    c.call("discardCard", {"SOUTH", "e09a08", 1, false});
    // One value serves both lay-downs and endMatch, so the three calls report the same totals.
    const pf::Value points(map({{"SOUTH", 37}, {"NORTH", 31}}));
    c.call("moveHandToBoard", {"SOUTH",
                               pf::toValue(std::vector<Ids>{{"o02a01", "o03a02", "o04a03", "o05a04"},
                                                            {"c07a06", "e07a06", "p07a06"},
                                                            {"c11a10", "c12a11", "c13a12"}}),
                               points});
    c.call("moveHandToBoard", {"NORTH", pf::toValue(std::vector<Ids>{{"o08a07", "c08a07"}}), points});
    c.call("endMatch", {points});
}

/// The user knocks keeping the nine of spades (9); north lays two melds down and keeps 27.
void knockWithDeadwood(ShotContext& c) {
    dealGinRummy(c);
    const pf::Value points(map({{"SOUTH", 19}, {"NORTH", 31}}));
    c.call("moveHandToBoard", {"SOUTH",
                               pf::toValue(std::vector<Ids>{{"o02a01", "o03a02", "o04a03"},
                                                            {"c07a06", "e07a06", "p07a06"},
                                                            {"c11a10", "c12a11", "c13a12"}}),
                               points});
    // North's loose cards are o08a07, c08a07, c01a13 and p13a12, which count 8 + 8 + 1 + 10 = 27.
    // Moving a card into or out of these groups changes the count that the captions of the
    // deadwood shots quote.
    c.call("moveHandToBoard",
           {"NORTH",
            pf::toValue(std::vector<Ids>{{"p02a01", "p03a02", "e04a03"}, {"e10a09", "p11a10", "o12a11"}}),
            points});
    c.call("endMatch", {points});
}

// Builds the picture set for one of the two games, which share a screen class. Any name other than
// "CACHETA" gets the Gin Rummy shots.
TableShots cachetaShots(const std::string& game) {
    TableShots s;
    s.table = game == "CACHETA" ? "cacheta" : "ginrummy";
    // The name is captured by value because the lambda outlives this call, and the parameter may
    // refer to a temporary string.
    s.open = [game](TableStage& stage) {
        CachetaClips::registerAll();
        MatchEndSeams::install();
        // Starts from the configured list, not from the current portraitGames, so opening tables
        // repeatedly does not pile up names. It also replaces whatever another table's open had
        // set, and it is done before the screen is created.
        ResourceBundle::portraitGames = ResourceBundle::getConf("portrait_games") + ",cacheta,ginrummy";
        return stage.open<CachetaGameScreen>(game, "GALERA");
    };
    if (game == "CACHETA") {
        s.shots = {
            {"deal",
             "four seats, the user's nine cards sorted along the bottom, the others' backs, the turned card "
             "under the stock and the jokers panel",
             [](ShotContext& c) { seatAndDealCacheta(c); }},
            {"goOutJump",
             "with the extra animation, the user's melds standing large in a row below the discard area on "
             "their way to the board",
             [](ShotContext& c) {
                 // Register is a shared instance, so the flag is turned off again after the wait;
                 // otherwise it would carry over into later shots. The 2300 stops while the melds
                 // are still on their way, where goOut waits 9000 to show them landed.
                 Register::getInstance().setValue("extraAnimation", pf::Value(true));
                 goOutSouth(c);
                 c.advance(2300);
                 Register::getInstance().setValue("extraAnimation", pf::Value(false));
             }},
            {"tutorial",
             "the lesson's first step: its panel with the mascot over the dimmed table, next and skip",
             [](ShotContext& c) {
                 c.call("setShowTutorial", {true});
                 seatAndDealCacheta(c);
             }},
            {"tutorialDraw",
             "the lesson's drawing step at the user's turn: the small panel between the top hand and the "
             "piles, clear of the points, the hand and the buttons",
             [](ShotContext& c) {
                 c.call("setShowTutorial", {true});
                 seatAndDealCacheta(c);
                 // The number of taps is tied to the order of the lesson's steps: five lead to the
                 // drawing step here, two to the run step in tutorialSequence. A step added before
                 // either one changes its count.
                 for (int i = 0; i < 5; ++i) {
                     c.tap("realButton");
                     c.advance(300);
                 }
                 c.call("setCurrentPlayer", {"SOUTH"});
                 c.advance(1500);
             }},
            {"midHand", "a discard pile of a few cards, the user holding ten cards after a draw",
             [](ShotContext& c) { crowdedPile(c); }},
            {"goOut", "the user's three melds on the board, the other hands shown face up, the points",
             [](ShotContext& c) {
                 goOutSouth(c);
                 c.call("endMatch",
                        {pf::Value(map({{"SOUTH", 10}, {"WEST", 8}, {"NORTH", 8}, {"EAST", 8}}))});
                 c.advance(9000);
             }},
        };
    } else {
        s.shots = {
            {"deal", "two seats, ten cards each, the up-card on the discard pile, the pass button",
             [](ShotContext& c) { dealGinRummy(c); }},
            {"tutorialSequence", "the lesson's run step: its panel with the run over the dimmed table",
             [](ShotContext& c) {
                 c.call("setShowTutorial", {true});
                 dealGinRummy(c);
                 for (int i = 0; i < 2; ++i) {
                     c.tap("realButton");
                     c.advance(300);
                 }
                 c.advance(1500);
             }},
            {"passed", "both passed: north's balloon below its avatar says so",
             [](ShotContext& c) {
                 dealGinRummy(c);
                 c.call("onNeedBuyDeck");
                 c.advance(500);
             }},
            {"stockBlink", "after both passes the stock's top card blinks (here lit) for the user's draw",
             [](ShotContext& c) {
                 dealGinRummy(c);
                 c.call("onNeedBuyDeck");
                 // A blink is lit only part of the time, so this wait picks the phase as well as
                 // the moment; the passed shot stops the same script at 500, while the balloon
                 // shows.
                 c.advance(1900);
             }},
            {"deadwood",
             "after a knock with deadwood: each seat's loose cards in its box, the labels counting 9 and 27",
             [](ShotContext& c) {
                 knockWithDeadwood(c);
                 c.advance(7000);
             }},
            {"deadwoodMeet", "the labels met: north's 27 less the user's 9 on its way to the user's points",
             [](ShotContext& c) {
                 knockWithDeadwood(c);
                 // Same script as the deadwood shot, stopped 2600 later: by then the labels 9 and
                 // 27 have met and 27 - 9 = 18 is moving to the user's points.
                 c.advance(9600);
             }},
            {"ginTitle", "a gin: the title over the user's empty box, north's deadwood counted",
             [](ShotContext& c) {
                 ginKnock(c);
                 c.advance(9000);
             }},
            {"knock", "both hands laid in the meld areas after a knock",
             [](ShotContext& c) {
                 dealGinRummy(c);
                 ginKnock(c);
                 c.advance(9000);
             }},
            {"endScreen", "the end of the game after a gin: the user's and north's faces, names and points",
             [](ShotContext& c) {
                 ginKnock(c);
                 c.advance(9000);
                 c.call("endGame", {pf::Value::null()});
                 c.advance(3000);
             }},
        };
    }
    return s;
}

// Constructing this object at start-up is what registers both sets. Nothing else refers to it, and
// everything here has internal linkage, so the object file itself must be linked into the program
// for the pictures to exist.
const TableShotsRegistrar cachetaPictures(TableShotsRegistrar::GAME, [] {
    return std::vector<TableShots>{cachetaShots("CACHETA"), cachetaShots("GINRUMMY")};
});

}  // namespace

}  // namespace zt::tools
