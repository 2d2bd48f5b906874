// The Truco table's calls, answers, manilhas, signs and tutorial, each driven
// from a fresh online table through the table's published methods as the
// server drives it.
#include "TrucoShots.h"
#include "truco/TrucoClips.h"
#include "truco/TrucoGameScreen.h"
#include "utils/Register.h"
#include "utils/ResourceBundle.h"

namespace zt::tools {

namespace {

// Builds two sets of pictures, one for the Truco table and one for the Spanish table, with calls,
// answers and panels showing. The program's main opens a new table for a shot before running its
// function, so the function has to seat the players itself. Every shot but vira_signs does that
// through trucoDeal, which also deals a hand; vira_signs uses seatFour and begins the hand step by
// step. The event is then sent with c.call, and the clock moved on by a short, chosen time before
// the picture is taken.
constexpr int kSettleMs = 2000;

void seatFour(ShotContext& c) {
    const char* seats[4][3] = {{"SOUTH", "ana", "av01"},
                               {"WEST", "bia", "av02"},
                               {"NORTH", "caio", "av03"},
                               {"EAST", "duda", "av04"}};
    for (const auto& s : seats) c.call("enterPlayer", {s[0], s[1], s[2]});
    c.call("allPlayersLoaded");
    // The casual room offers invitations to a table being filled; they are not what these show.
    c.table.closeShareDialog();
    // Time for the avatars to walk to their seats before a hand begins.
    c.advance(kSettleMs);
}

}  // namespace

TableShots trucoCallsTableShots() {
    TableShots s;
    s.table = "truco4_calls";
    s.open = trucoOpener("TRUCO");
    s.shots = {
        {"truco_call", "west's truco bursting out beside west's seat, worth 3",
         [](ShotContext& c) {
             trucoDeal(c, 0, 0);
             // Callers are named by nickname, not by seat, so the name must be one that trucoDeal
             // seats: bia sits at west.
             c.call("trucoCalled", {3, true, "bia"});
             c.advance(700);
         }},
        {"answers", "north's accept balloon and east's run balloon beside their seats",
         [](ShotContext& c) {
             trucoDeal(c, 0, 0);
             c.call("trucoAnswered", {"ACCEPT", "caio"});
             c.call("trucoAnswered", {"RUNAWAY", "duda"});
             c.advance(700);
         }},
        {"accepted", "the green banner across the table: the team accepted",
         [](ShotContext& c) {
             trucoDeal(c, 0, 0);
             c.call("trucoAccepted", {3, false});
             c.advance(500);
         }},
        {"ran_away", "the red banner across the table: the team ran away",
         [](ShotContext& c) {
             trucoDeal(c, 0, 0);
             c.call("runawayTruco", {false});
             c.advance(500);
         }},
        {"vira_signs",
         "the vira, a 7, on its place; the manilhas panel naming the queens; the signs panel's "
         "four faces",
         [](ShotContext& c) {
             seatFour(c);
             // The flag is kept in the Register singleton, not in the table, and is turned on
             // before the hand begins.
             Register::getInstance().setValue("truco_hintsOn", pf::Value(true));
             // A hand begins: the hand panel with its signs shows.
             c.call("createDeck");
             c.call("beginDistribution");
             c.advance(2500);
             c.call("showVira", {"o07ao07"});
             // The outer braces are the argument list; the four numbers are wrapped in one list
             // value so that they arrive as a single argument.
             c.call("signsMappingAcquired", {pf::Value(pf::List::make({3, 1, 4, 2}))});
             c.advance(600);
         }},
        {"tutorial", "the tutorial's first page over the table: French or Spanish faces",
         [](ShotContext& c) {
             trucoDeal(c, 0, 0);
             c.call("setShowTutorial", {true});
             // Called on the screen itself, not by name through c.call; the cast holds because
             // trucoOpener opens a TrucoGameScreen.
             static_cast<TrucoGameScreen&>(c.table).tutorialOnUserTurn();
             c.advance(300);
         }},
    };
    return s;
}

TableShots trucoSpanishCallsTableShots() {
    TableShots s;
    s.table = "trucoespanhol_calls";
    s.open = trucoOpener("TRUCOESPANHOL");
    s.shots = {
        {"flor_call", "east's contra flor al resto bursting out beside east's seat",
         [](ShotContext& c) {
             trucoDeal(c, 0, 0);
             c.call("florCalled", {9, true, "duda", 30});
             c.advance(700);
         }},
        {"envido_call", "north's real envido bursting out beside north's seat",
         [](ShotContext& c) {
             trucoDeal(c, 0, 0);
             // The flag is false here because caio, at north, is the user's partner; the calls by
             // opponents, such as duda's flor above, pass true.
             c.call("envidoCalled", {5, false, "caio", 27});
             c.advance(700);
         }},
        {"manilhas", "the manilhas panel of the Spanish table: swords 1, clubs 1, swords 7, golds 7",
         [](ShotContext& c) {
             trucoDeal(c, 0, 0);
             // The Spanish table has a hints flag of its own, turned on before the panel is
             // refreshed.
             Register::getInstance().setValue("trucoespanhol_hintsOn", pf::Value(true));
             c.call("refreshManilhasTrucoEspanhol");
             c.advance(300);
         }},
    };
    return s;
}

}  // namespace zt::tools
