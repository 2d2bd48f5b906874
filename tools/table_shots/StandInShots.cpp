// The states of the stand-in four-seat table, each driven from a fresh table
// through the table's published methods as the server drives it.
#include "TableShots.h"
#include "platform/value/Map.h"
#include "support/StandInTable.h"

namespace zt::tools {

namespace {

// Long enough for the avatars to walk in (1 s wait, 0.5 s walk) and fades to end.
constexpr int kSettleMs = 2000;

void seatUser(ShotContext& c) {
    c.call("enterPlayer", {"SOUTH", "ana", "av01"});
    c.advance(kSettleMs);
}

void seatFour(ShotContext& c) {
    c.call("enterPlayer", {"SOUTH", "ana", "av01"});
    c.call("enterPlayer", {"WEST", "bia", "av02"});
    c.call("enterPlayer", {"NORTH", "caio", "av03"});
    c.call("enterPlayer", {"EAST", "duda", "av04"});
    c.call("allPlayersLoaded");
    c.advance(kSettleMs);
}

void confirming(ShotContext& c) {
    seatFour(c);
    c.call("beginConfirmation");
    c.advance(1000);
}

/// Dealt, the user's turn 6 s into its 20 s.
void inPlay(ShotContext& c) {
    confirming(c);
    c.call("beginDistribution");
    c.call("setTableNumber", {12});
    c.call("setCurrentPlayer", {"SOUTH"});
    c.advance(6000);
}

}  // namespace

TableShots standInTableShots() {
    TableShots s;
    s.table = "standin4";
    s.open = [](TableStage& stage) { return stage.open<test::StandInGameTable>("SUECA", "GALERA"); };
    s.shots = {
        {"waiting",
         "the felt, the game logo with the waiting line, the user seated at south, three empty chairs",
         seatUser},
        {"confirming", "four seats filled and the begin button fading in with its countdown", confirming},
        {"in_play",
         "four seats, no waiting display, the user's turn with south's light and timer bar running", inPlay},
        {"other_turn", "east's turn: east's light and bar, south's put out",
         [](ShotContext& c) {
             inPlay(c);
             c.call("setCurrentPlayer", {"EAST"});
             c.advance(4000);
         }},
        {"menu_open", "in play with the side menu open over the table",
         [](ShotContext& c) {
             inPlay(c);
             c.table.showMenu();
             c.advance(800);
         }},
        {"scoreboard_open", "in play with the scoreboard open: both teams, points, table 12, the match clock",
         [](ShotContext& c) {
             inPlay(c);
             // The arrow steps the board: closed, half open, open.
             for (int i = 0; i < 2 && c.tap("closeButton"); ++i) c.advance(1200);
         }},
        {"vote", "in play with the vote screen: bia proposes to annul the match",
         [](ShotContext& c) {
             inPlay(c);
             c.call("onEndFriendlyPropose",
                    {"p2", pf::Map::make({{"p1", "ana"}, {"p2", "bia"}, {"p3", "caio"}, {"p4", "duda"}}),
                     "p1", "bia"});
             c.advance(800);
         }},
    };
    return s;
}

namespace {
const TableShotsRegistrar standInPictures(TableShotsRegistrar::FRAMEWORK,
                                          [] { return std::vector<TableShots>{standInTableShots()}; });
}  // namespace

}  // namespace zt::tools
