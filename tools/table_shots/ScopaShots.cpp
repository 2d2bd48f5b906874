// The Scopa and Scopone tables in their states, driven from fresh online tables through their published
// methods as the server drives them: a one-against-one deal, the capture choice panels (five of them),
// a sweep with its banner, a crowded table of four seats, and the end-of-hand panel.
#include "ScopaCrowdedTable.h"
#include "TableShots.h"
#include "graphics/table/BuracoScoreboard.h"
#include "platform/value/Convert.h"
#include "scopa/ScopaClips.h"
#include "scopa/ScopaGameScreen.h"
#include "utils/ResourceBundle.h"

namespace zt::tools {

namespace {

using Codes = std::vector<std::string>;

// A seat given with no codes still gets its key, with an empty list as the value; dealMano uses
// this for the two empty piles.
pf::Value seatMap(const std::vector<std::pair<std::string, Codes>>& seats) {
    auto m = pf::Map::make();
    for (const auto& [seat, codes] : seats) m->put(seat, pf::toValue(codes));
    return pf::Value(m);
}

// In the codes the last two digits are the card's weight: equal to its number up to seven, then 8,
// 9 and 10 for 11, 12 and 13. The default hand of NORTH holds p01a01, c05a05 and e06a06, so a
// caller whose board or south hand uses one of these must pass its own `north`, as the choices
// picture does for e06a06.
void dealMano(ShotContext& c, const Codes& south, const Codes& board,
              const Codes& north = {"p01a01", "c05a05", "e06a06"}) {
    c.call("enterPlayer", {"SOUTH", "ana", "av01"});
    c.call("enterPlayer", {"NORTH", "bia", "av02"});
    c.advance(2000);
    c.call("beginDistribution");
    c.call("createDeck", {40});
    c.call("distributeCards", {seatMap({{"SOUTH", south}, {"NORTH", north}}), "SOUTH", "p13a10", "SOUTH",
                               pf::toValue(board), seatMap({{"SOUTH", {}}, {"NORTH", {}}}), false, 3});
    // The board is sent with distributeCards and then card by card, each call with the complete
    // list and not just the cards laid so far. An empty board makes no calls here.
    for (const auto& code : board) c.call("distributeToBoard", {code, pf::toValue(board)});
    c.call("setCurrentPlayer", {"SOUTH"});
    c.advance(10000);
}

/// An online table of the game, in both orientations.
TableShots shotsOf(const std::string& gameType) {
    // Sets the name and the opening but leaves `shots` empty for the caller to fill. Any type
    // other than "SCOPA" is named scopone.
    TableShots s;
    s.table = gameType == "SCOPA" ? "scopa" : "scopone";
    // The type is captured by value because the function stored here is run after shotsOf has
    // returned, when a reference to the parameter would dangle.
    s.open = [gameType](TableStage& stage) {
        ScopaClips::registerAll();
        // Both games are added whichever one is opened, and the assignment replaces the previous
        // value of the shared list.
        ResourceBundle::portraitGames = ResourceBundle::getConf("portrait_games") + ",scopa,scopone";
        return stage.open<ScopaGameScreen>(gameType, "GALERA");
    };
    return s;
}

TableShots scopaShots() {
    TableShots s = shotsOf("SCOPA");
    s.shots = {
        {"deal", "two seats, the user's three cards face up with their weights, four table cards, the deck",
         [](ShotContext& c) {
             dealMano(c, {"o07a07", "c03a03", "e11a08"}, {"e03a03", "p04a04", "c02a02", "o05a05"});
         }},
        {"scoreboard", "the scoreboard opened over the deal: the game's logo, both players, the match clock",
         [](ShotContext& c) {
             dealMano(c, {"o07a07", "c03a03", "e11a08"}, {"e03a03", "p04a04", "c02a02", "o05a05"});
             // If the table has no scoreboard the step is skipped, and the picture shows the deal
             // alone.
             if (c.table.scoreboard) c.table.scoreboard->openScoreBoard();
             c.advance(1500);
         }},
        {"choices", "the user's seven raised over five capture panels, each with its small cards",
         [](ShotContext& c) {
             // The cards are picked for their sums to seven: two ones and two sixes make 1 + 6 in
             // four ways, and the two and the five that follow add 2 + 5. NORTH's hand is given so
             // that it holds those two cards and none already on the board.
             dealMano(c, {"o07a07", "c11a08", "p12a09"}, {"o01a01", "c01a01", "e06a06", "p06a06"},
                      {"c02a02", "e05a05", "p01a01"});
             // North lays two cards: six on the table.
             c.call("setCurrentPlayer", {"NORTH"});
             // The list already contains the card being laid: five codes here, six in the next
             // call.
             c.call("distributeToBoard",
                    {"c02a02", pf::toValue(Codes{"o01a01", "c01a01", "e06a06", "p06a06", "c02a02"})});
             c.call(
                 "distributeToBoard",
                 {"e05a05", pf::toValue(Codes{"o01a01", "c01a01", "e06a06", "p06a06", "c02a02", "e05a05"})});
             // The turn has to be back with the user before the seven is pressed below.
             c.call("setCurrentPlayer", {"SOUTH"});
             c.advance(4000);
             // The cast is unchecked. It holds because the opening function in shotsOf always
             // opens a ScopaGameScreen.
             auto& table = static_cast<ScopaGameScreen&>(c.table);
             // The press goes straight to the table's own handler. If the seven were not found in
             // the hand, nothing would be pressed and no panel would open.
             if (auto card = ScopaGameScreen::findCard("o07a07", table.getHandList("SOUTH")))
                 table.onCardPressed(card);
             c.advance(1000);
         }},
        {"sweep", "the sweep banner over the table, the capturing card flying to the pile",
         [](ShotContext& c) {
             // Only two cards lie on the table, 3 and 4, so the seven takes both and leaves it
             // empty, which is what makes the capture a sweep.
             dealMano(c, {"o07a07", "c03a03", "e11a08"}, {"e03a03", "p04a04"});
             c.call("capture", {"SOUTH", "o07a07", pf::toValue(Codes{"e03a03", "p04a04"}), true});
             // Short on purpose: the banner and the flight are passing states, and a longer wait
             // would miss them.
             c.advance(1500);
         }},
        {"tutorial", "the tutorial's fifth step over the dealt table: its text, next and exit buttons",
         [](ShotContext& c) {
             dealMano(c, {"o07a07", "c03a03", "e11a08"}, {"e03a03", "p04a04", "c02a02", "o05a05"});
             auto& table = static_cast<ScopaGameScreen&>(c.table);
             table.enableTutorial = true;
             table.showTutorial();
             // showTutorial puts up the first step, so four advances reach the fifth.
             for (int step = 1; step < 5; ++step) table.nextTutorialFrame();
             c.advance(1000);
         }},
        {"endOfHand", "the end-of-hand panel with the rows of the count and the match totals",
         [](ShotContext& c) {
             dealMano(c, {"o07a07", "c03a03", "e11a08"}, {"e03a03", "p04a04", "c02a02", "o05a05"});
             // The total is summed from the five rows, so the panel always adds up: the first side
             // has 2 + 1 + 1 + 1 + 0 = 5 and the second 1. The match points sent below are the
             // same 5 and 1, so a change to a row calls for a change there.
             auto side = [](int scopas, int cards, int diamonds, int sette, int prim) {
                 return pf::Value(pf::Map::make({{"SCOPAS", scopas},
                                                 {"MORE_CARDS", cards},
                                                 {"DIAMONDS", diamonds},
                                                 {"SETTEBELLO", sette},
                                                 {"PRIMIERA", prim},
                                                 {"TOTAL", scopas + cards + diamonds + sette + prim}}));
             };
             c.call("endMatch", {pf::Map::make({{"T1", side(2, 1, 1, 1, 0)},
                                                {"T2", side(0, 0, 0, 0, 1)},
                                                {"gamePoints1", pf::Map::make({{"GAME_POINTS", 5}})},
                                                {"gamePoints2", pf::Map::make({{"GAME_POINTS", 1}})}})});
             c.advance(4000);
         }},
    };
    return s;
}

TableShots scoponeShots() {
    TableShots s = shotsOf("SCOPONE");
    s.shots = {
        {"crowded", "four seats with nine cards each, eight table cards in two rows, piles with sweeps",
         [](ShotContext& c) {
             // The shared rebuild knows nothing of ShotContext and takes any function that sends a
             // call. Capturing `c` by reference is fine as the function is used only while this
             // lambda runs.
             rebuildCrowdedScopone([&c](const std::string& m, const pf::List& a) { c.call(m, a); });
             // The rebuild sends all its calls without a pause, so this wait covers the whole of
             // it.
             c.advance(12000);
         }},
    };
    return s;
}

// One registration brings in two tables, since the games share a screen class but are opened with
// different types.
const TableShotsRegistrar scopaPictures(TableShotsRegistrar::GAME, [] {
    return std::vector<TableShots>{scopaShots(), scoponeShots()};
});

}  // namespace

}  // namespace zt::tools
