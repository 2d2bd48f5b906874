// The Buraco family tables' score: the points dialog mid-hand and the
// end-of-hand score sheet, for four seats (Buraco, Vexa) and two (Tranca).
#include <memory>

#include "BuracoShots.h"
#include "buraco/BuracoClips.h"
#include "buraco/BuracoGameScreen.h"
#include "utils/ResourceBundle.h"

namespace zt::tools {

namespace {

// Puts the Buraco family's two score displays on screen, the points dialog and the end-of-hand
// sheet, for tables of four and of two seats. scoreShots() makes both states for one game type,
// and its twoSeats flag runs through seat() and endHand() to decide which players, hands and teams
// are sent. The scores are fixed figures passed to the table, not worked out from the cards sent
// with them. buracoScoreShots() returns the three tables to its caller and registers nothing
// itself.
pf::ListPtr ids(std::initializer_list<const char*> v) {
    auto l = std::make_shared<pf::List>();
    for (const char* s : v) l->push_back(pf::Value(s));
    return l;
}

void seat(ShotContext& c, bool twoSeats) {
    c.call("enterPlayer", {"SOUTH", "ana", "av01"});
    c.call("enterPlayer", {"NORTH", "bia", "av02"});
    if (!twoSeats) {
        c.call("enterPlayer", {"WEST", "caio", "av03"});
        c.call("enterPlayer", {"EAST", "duda", "av04"});
    }
    // Every seat taken: the table offers no bots to fill them, nor the invitation.
    c.call("allPlayersLoaded");
    // Comes after the last enterPlayer and allPlayersLoaded, so that no invitation lies over the
    // pictured score.
    c.table.closeShareDialog();
}

// TOTAL is the plain sum of the seven arguments, so penalties must come in negative. The second
// side at four seats gives 130 + 0 + 100 + 0 + 0 - 100 - 45 = 85. The two special canastas are
// fixed at 0 and stay out of the sum.
pf::Value lines(int meld, int clean, int dirty, int red, int bonus, int foot, int hand) {
    return pf::Value(pf::Map::make({{"MELD", pf::Value(meld)},
                                    {"PURE_CANASTA", pf::Value(clean)},
                                    {"DIRTY_CANASTA", pf::Value(dirty)},
                                    {"500_CANASTA", pf::Value(0)},
                                    {"1000_CANASTA", pf::Value(0)},
                                    {"RED_THREE", pf::Value(red)},
                                    {"WINNER_BONUS", pf::Value(bonus)},
                                    {"FOOT", pf::Value(foot)},
                                    {"CARDS_IN_HAND", pf::Value(hand)},
                                    {"TOTAL", pf::Value(meld + clean + dirty + red + bonus + foot + hand)}}));
}

/// The second hand of a match: the user's side went out with two canastas.
void endHand(ShotContext& c, bool twoSeats) {
    seat(c, twoSeats);
    auto m = pf::Map::make();
    m->put("SOUTH", pf::Value(ids({})));
    m->put("NORTH", pf::Value(ids({"c05a00", "o12b00", "e01a00"})));
    if (!twoSeats) {
        m->put("WEST", pf::Value(ids({"p09a00", "p10a00"})));
        m->put("EAST", pf::Value(ids({"o04b00"})));
    }
    // With four seats NORTH is the user's partner, so bia stands in team1; with two seats she is
    // the opponent and makes up team2 alone.
    m->put("team1", pf::Value(twoSeats ? ids({"ana"}) : ids({"ana", "bia"})));
    m->put("team2", pf::Value(twoSeats ? ids({"bia"}) : ids({"caio", "duda"})));
    // Only the two-seat game scores red threes here, which changes the hand but not the match
    // totals below: the user's side makes 845 with four seats and 1045 with two, so its 1645 means
    // 800 or 600 before this hand.
    m->put("scores1", lines(245, 400, 100, twoSeats ? 200 : 0, 100, 0, 0));
    m->put("scores2", lines(130, 0, 100, twoSeats ? -100 : 0, 0, -100, -45));
    m->put("T1", pf::Value(pf::Map::make({{"TOTAL_POINTS", pf::Value(1645)}})));
    m->put("T2", pf::Value(pf::Map::make({{"TOTAL_POINTS", pf::Value(985)}})));
    m->put("canEndGame", pf::Value(false));
    m->put("firstMortoTeam", pf::Value("SOUTH"));
    c.call("endMatch", {pf::Value(m)});
    // Well beyond the 700 and 2200 ms at which BuracoShots.cpp pictures the cards being counted
    // after the same call, so that the sheet has had time to follow.
    c.advance(6500);
}

TableShots scoreShots(const std::string& table, const std::string& gameType, bool twoSeats) {
    TableShots s;
    s.table = table;
    // gameType is captured by copy because the function is stored in the result and runs after the
    // reference parameter may be gone.
    s.open = [gameType](TableStage& stage) {
        BuracoClips::registerAll();
        // Sets the list back to the configured one, which also drops a game that another table's
        // open function added in the same run.
        ResourceBundle::portraitGames = ResourceBundle::getConf("portrait_games");
        return stage.open<BuracoGameScreen>(gameType, "GALERA");
    };
    s.shots = {
        {"points",
         "the points dialog over the table: both sides' breakdown, match points and the leader's cup",
         [twoSeats](ShotContext& c) {
             seat(c, twoSeats);
             // The hand under way: its melds have lists to join once a card is dealt.
             c.call("createDeck", {86});
             c.call("beginDistribution");
             // 85 is the stock left after this one card, one less than the 86 the deck was created
             // with.
             c.call("distributeBuraco", {"SOUTH", "e13b00", 85, ids({"e13b00"}), "a"});
             c.advance(3000);
             auto melds = [](std::initializer_list<std::initializer_list<const char*>> ms) {
                 auto out = std::make_shared<pf::List>();
                 for (auto m : ms) out->push_back(pf::Value(ids(m)));
                 return pf::Value(out);
             };
             // The first list holds a clean run of seven, 3 to 9, and a run of three. The second
             // holds a dirty run of seven, where p02a00 stands in for the missing seven of its
             // suit, so the dialog has both kinds of canasta to count.
             c.call("refreshMelds",
                    {melds({{"c03a00", "c04a00", "c05a00", "c06a00", "c07a00", "c08a00", "c09a00"},
                            {"e10a00", "e11a00", "e12a00"}}),
                     melds({{"o05b00", "o06b00", "p02a00", "o08b00", "o09b00", "o10b00", "o11b00"}})});
             c.call("updateScore", {640, 215});
             c.call("updatePreviousPoints", {1000, 770});
             // The score panel opens it; the panel sits under the table's menu icons for now.
             static_cast<BuracoGameScreen&>(c.table).showDialogPoints();
             c.advance(1500);
         }},
        {"sheet",
         "the end-of-hand score sheet: rows of both sides, totals before and after, players, Next with its "
         "countdown",
         [twoSeats](ShotContext& c) { endHand(c, twoSeats); }},
    };
    return s;
}

}  // namespace

// Called by the registrar in BuracoShots.cpp. The names end in "score" to keep these tables apart
// from buraco4, tranca2 and vexa4, which are registered in the same list.
std::vector<TableShots> buracoScoreShots() {
    return {scoreShots("buraco4score", "BURACO", false), scoreShots("tranca2score", "TRANCAMANO", true),
            scoreShots("vexa4score", "VEXABURACO", false)};
}

}  // namespace zt::tools
