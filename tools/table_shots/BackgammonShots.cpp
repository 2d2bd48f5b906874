// The backgammon table in its states, driven from a fresh online table through its published methods
// as the server drives it: the opening roll-off, a crowded board with the markers of a selected
// checker, refused markers on a point and in the tray, doubles, the opponent's spent die beside its
// counting one, hits with checkers on both bars, bearing off, and the end of the match.
#include "TableShots.h"
#include "backgammon/BackgammonClips.h"
#include "backgammon/BackgammonGameScreen.h"
#include "graphics/matchend/MatchEndSeams.h"
#include "utils/ResourceBundle.h"

namespace zt::tools {

namespace {

// Builds each pictured backgammon state by sending a table the calls of a match and then running
// its clock. The roll-off seats the players and places the checkers itself; the other states go
// through board(), which takes a layout and leaves the turn with SOUTH, and then add a roll, a tap
// or a closing call. A state ends at the moment to be pictured, so the length of its last advance
// is part of the state. The registrar at the bottom hands the list over.
constexpr int kSettleMs = 2000;

/// Checkers by colour and point (30 the tray, 25 and 0 the bars).
using Layout = std::vector<std::pair<const char*, std::vector<int>>>;

// Both colours share one numbering: white runs down from 24 and black runs up from 1, so each
// white point p mirrors black's 25 - p (24 and 1, 13 and 12, 8 and 17, 6 and 19). Each colour has
// fifteen entries, one per checker, and a repeated number stacks checkers on that point.
const Layout& opening() {
    static const Layout l = {{"WHITE", {24, 24, 13, 13, 13, 13, 13, 8, 8, 8, 6, 6, 6, 6, 6}},
                             {"BLACK", {1, 1, 12, 12, 12, 12, 12, 17, 17, 17, 19, 19, 19, 19, 19}}};
    return l;
}

void seat(ShotContext& c) {
    c.call("enterPlayer", {"SOUTH", "ana", "av01"});
    c.call("enterPlayer", {"NORTH", "caio", "av03"});
    c.advance(kSettleMs);
}

/// A board in the middle of a match, the user to play.
void board(ShotContext& c, const Layout& layout) {
    seat(c);
    c.call("showBoardNumbers", {true});
    c.call("refreshStuff", {false});
    c.call("beginDistribution");
    // Checkers are created in list order, and a state that taps one by its number depends on that
    // order. The last argument is WHITE for black checkers too, so it does not carry the checker's
    // colour.
    for (const auto& [colour, points] : layout)
        for (int p : points) c.call("createPiece", {colour, p, "WHITE"});
    c.call("refreshCurrentPlayer", {"SOUTH"});
    c.call("setCurrentPlayer", {"SOUTH"});
    c.advance(kSettleMs);
}

// Rolls for the user only, since the colour is fixed to WHITE; a roll of the opponent has to call
// rollBothDices itself with BLACK.
void roll(ShotContext& c, int a, int b) {
    c.call("rollBothDices", {a, b, "WHITE"});
    c.advance(3000);
}

TableShots backgammonShots() {
    TableShots s;
    s.table = "backgammon";
    s.open = [](TableStage& stage) {
        BackgammonClips::registerAll();
        MatchEndSeams::install();
        // The list is rebuilt from the configuration on each open, so opening the table for many
        // states does not pile up repeated entries.
        ResourceBundle::portraitGames = ResourceBundle::getConf("portrait_games") + ",backgammon";
        return stage.open<BackgammonGameScreen>("BACKGAMMON", "GALERA");
    };
    s.shots = {
        {"rollOff", "both seats, the thirty checkers at their start, the roll-off die before the user",
         [](ShotContext& c) {
             seat(c);
             for (const auto& [colour, points] : opening())
                 for (int p : points) c.call("createPiece", {colour, p, "WHITE"});
             c.call("sweepstakePlayer", {"SOUTH"});
             c.call("setCurrentPlayer", {"SOUTH"});
             c.call("showBoardNumbers", {true});
             c.call("beginDistribution2");
             c.advance(5000);
         }},
        {"markers",
         "a crowded board (a column of seven folded), the thrown dice, a selected checker and its "
         "three markers 3, 5 and 3+5",
         [](ShotContext& c) {
             // The 13 column gives the three markers for 5 and 3: 13 - 3 = 10 is empty, 13 - 5 = 8
             // and 13 - 8 = 5 hold white checkers. Black must stay off these points for the
             // picture to hold.
             board(c, {{"WHITE", {24, 13, 13, 13, 13, 13, 13, 13, 8, 8, 6, 6, 6, 5, 4}},
                       {"BLACK", {1, 1, 12, 12, 12, 17, 17, 17, 19, 19, 19, 19, 20, 20, 22}}});
             roll(c, 5, 3);
         }},
        {"doubles",
         "a double of four: the markers 4, 4x2, 4x3 and 4x4, both counters at two uses, the doubles "
         "message",
         [](ShotContext& c) {
             board(c, {{"WHITE", {24, 24, 13, 13, 13, 13, 13, 8, 8, 8, 6, 6, 6, 6, 6}},
                       {"BLACK", {2, 2, 12, 12, 12, 12, 12, 17, 17, 17, 19, 19, 19, 19, 19}}});
             roll(c, 4, 4);
         }},
        {"refused",
         "a lone checker on 6 selected with 4 and 5 while others stand outside home: the 4 to 2, the 5 "
         "refused on the opponent's pair on 1 and 4+5 refused in the tray, both numbers light on red",
         [](ShotContext& c) {
             board(c, {{"WHITE", {24, 24, 13, 13, 13, 13, 13, 9, 9, 9, 8, 8, 8, 8, 6}},
                       {"BLACK", {1, 1, 12, 12, 12, 12, 12, 17, 17, 17, 19, 19, 19, 19, 19}}});
             roll(c, 4, 5);
             // The lone checker on 6 is the fifteenth and last white entry, hence the 15 in the
             // name; reordering the layout would tap another one. From 6, the 4 reaches 2, the 5
             // meets the black pair on 1, and 4+5 runs past the board while white checkers still
             // stand outside points 1 to 6.
             c.tap("peca_south15");
             c.advance(500);
         }},
        {"opponentSpent",
         "the opponent's 4 and 1 with its 1 spent first: the spent die rests clear of the 4 and its x1",
         [](ShotContext& c) {
             board(c, opening());
             c.call("setCurrentPlayer", {"NORTH"});
             c.advance(1500);
             c.call("rollBothDices", {4, 1, "BLACK"});
             c.advance(3000);
             // Black moves upwards, so 17 to 18 uses the 1 and leaves the 4 to play.
             c.call("movePiece", {17, 18, 2});
             c.advance(2000);
         }},
        {"bars", "a checker of each side on its bar, the user's bar checker selected with a hit marker",
         [](ShotContext& c) {
             // White enters from 25, so the 4 lands on 25 - 4 = 21, where a single black checker
             // can be hit, and the 2 lands on the empty 23.
             board(c, {{"WHITE", {25, 24, 13, 13, 13, 13, 8, 8, 8, 6, 6, 6, 6, 6, 5}},
                       {"BLACK", {0, 1, 12, 12, 12, 12, 17, 17, 17, 19, 19, 19, 19, 20, 21}}});
             roll(c, 4, 2);
         }},
        {"bearOff", "the user bearing off: borne-off checkers in both trays, the bear-off marker",
         [](ShotContext& c) {
             // All white checkers still on the board stand on 6 or lower, which bearing off
             // requires; the 6 then takes the checker on 6 off exactly.
             board(c, {{"WHITE", {30, 30, 30, 30, 30, 6, 5, 5, 4, 4, 3, 3, 2, 1, 1}},
                       {"BLACK", {30, 30, 30, 19, 20, 20, 21, 21, 22, 22, 23, 23, 24, 24, 24}}});
             roll(c, 6, 2);
         }},
        {"end", "the end-of-match screen of a won match",
         [](ShotContext& c) {
             board(c, opening());
             c.call("endGameBackgammon", {1, 0});
             c.advance(4000);
         }},
    };
    return s;
}

// Constructed during static initialisation, with no call from elsewhere. Nothing in this file has
// external linkage, so the object file must be linked in directly: a linker may drop it from a
// static library.
const TableShotsRegistrar backgammonPictures(TableShotsRegistrar::GAME,
                                             [] { return std::vector<TableShots>{backgammonShots()}; });

}  // namespace

}  // namespace zt::tools
