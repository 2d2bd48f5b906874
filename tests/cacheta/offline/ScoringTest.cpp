// Going out, the knock and the points of each variant, against hand-worked examples.
#include <gtest/gtest.h>

#include "CachetaFixture.h"
#include "platform/value/Convert.h"

namespace zt::test {
namespace {

using Ids = std::vector<std::string>;

/// The user holds `south` after the draw, the other seats their hands; jokers are the variant's
/// (none in Cacheta, so that the cases read plainly).
void userToGoOut(CachetaRig& rig, const std::string& type, const Ids& south, const Ids& north) {
    rig.start(type);
    auto& e = *rig.engine;
    // Clears the jokers the deal has chosen, since a joker could fill a gap and turn loose cards
    // into a meld.
    if (type == "CACHETA" || type == "PIFPAF") {
        e.currentJokerNumber = -1;
        e.currentJokerSuits.clear();
    }
    rig.setTurn("SOUTH");
    // Puts the user past the draw, the half of the turn in which discarding, going out and
    // knocking are tried.
    e.buying = false;
    rig.setHand("SOUTH", south);
    // An empty list leaves NORTH the hand it was dealt, which is random to the test; pass one when
    // the result depends on it.
    if (!north.empty()) rig.setHand("NORTH", north);
    // Cleared last, so that a test sees only the calls made by its own move.
    rig.table->clear();
}

// Counts with the engine's own function. Tests use it for an opponent's deadwood, so they check
// how the score is put together and not the value of single cards.
int points(const std::string& type, const Ids& cards) {
    return CachetaMelds::points(cards, type);
}

// ---------------------------------------------------------------------- Cacheta and Pife

const Ids kNineMelded = {"c02a01", "c03a02", "c04a03", "p05a04", "p06a05",
                         "p07a06", "e09a08", "e10a09", "e11a10"};

// Takes a by value, so the shared constant hands stay as they are.
Ids plus(Ids a, const Ids& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Passing the whole hand to kTrash means going out. The seats start at 10: with a discard the
// others drop to 9, without one to 8, and the one who goes out keeps 10.
TEST(CachetaScoringTest, GoingOutCostsOneWithADiscardAndTwoWithout) {
    struct Case {
        const char* name;
        Ids hand;
        int others;
        bool discards;
    };
    // o13 fits none of the three runs and becomes the discard. e12 lengthens e09 to e11 into a run
    // of four, so nothing is left to discard.
    const std::vector<Case> cases = {
        {"nine melded and one discarded", plus(kNineMelded, {"o13a12"}), 9, true},
        {"all ten melded", plus(kNineMelded, {"e12a11"}), 8, false}};
    for (const auto& c : cases) {
        CachetaRig rig;
        userToGoOut(rig, "CACHETA", c.hand, {});
        EXPECT_TRUE(rig.user(kTrash, c.hand).toBoolean()) << c.name;
        auto& e = *rig.engine;
        for (const char* seat : {"WEST", "NORTH", "EAST"})
            EXPECT_EQ(e.playersPoints[seat], c.others) << c.name;
        EXPECT_EQ(e.playersPoints["SOUTH"], 10) << c.name;
        // With all ten cards melded no discardCard may reach the table; the hand goes straight to
        // the board.
        const Ids expected = c.discards ? Ids{"discardCard", "moveHandToBoard", "endMatch"}
                                        : Ids{"moveHandToBoard", "endMatch"};
        EXPECT_EQ(rig.table->names({"discardCard", "moveHandToBoard", "endMatch"}), expected) << c.name;
        EXPECT_TRUE(e.matchEnded) << c.name;
    }
}

TEST(CachetaScoringTest, TwoCardsOutsideMeldsCannotGoOut) {
    CachetaRig rig;
    // Only c02 to c04 and p05 to p07 are melds here. e09, e10, o13 and c09 stay loose, and a
    // single discard can't take them all.
    const Ids hand = {"c02a01", "c03a02", "c04a03", "p05a04", "p06a05",
                      "p07a06", "e09a08", "e10a09", "o13a12", "c09a08"};
    userToGoOut(rig, "CACHETA", hand, {});
    EXPECT_FALSE(rig.user(kTrash, hand).toBoolean());
    EXPECT_EQ(rig.errors(), Ids{"cantGoOut"});
    EXPECT_FALSE(rig.engine->matchEnded);
    // A refused move leaves the hand as it was, down to the order of its cards.
    EXPECT_EQ(rig.engine->handIds("SOUTH"), hand);
}

// NORTH goes out while the user has a single point left. The user's seat is dropped from
// positions, and the end of the match becomes the end of the game, with iLost and no new deal.
TEST(CachetaScoringTest, TheUserLeavingEndsTheGameWithALoss) {
    for (const char* type : {"CACHETA", "PIFPAF"}) {
        CachetaRig rig;
        userToGoOut(rig, type, kNineMelded, plus(kNineMelded, {"e12a11"}));
        auto& e = *rig.engine;
        e.playersPoints["SOUTH"] = 1;
        // userToGoOut() has given the turn to SOUTH; NORTH needs it, with its draw done, before it
        // can go out.
        rig.setTurn("NORTH");
        e.buying = false;
        bool out = false;
        // goOut() reports through its callback. out starts false, so the check also fails if the
        // callback hasn't run by the time goOut() returns.
        e.goOut({}, [&](bool ok) { out = ok; });
        EXPECT_TRUE(out) << type;
        // Points stop at zero: in Cacheta ten melded cards cost 2, and 1 - 2 is kept as 0, not as
        // -1.
        EXPECT_EQ(e.playersPoints["SOUTH"], 0) << type;
        EXPECT_FALSE(std::count(e.positions.begin(), e.positions.end(), "SOUTH")) << type;
        rig.callEngine("onEndMatch");
        EXPECT_EQ(rig.table->names({"endGame", "iWon", "iLost"}), (Ids{"endGame", "iLost"})) << type;
        // The variant's tutorial mark is set by finishing a game, even a lost one.
        EXPECT_TRUE(rig.marks->count(std::string("tutorial") + type)) << type;
    }
}

// The mark ending in coins records that the prize has been paid. When it is already there the win
// is still announced, but as iWon(false) and after setDontPayTutorial.
TEST(CachetaScoringTest, TheTutorialPrizeIsPaidOnce) {
    for (bool paidBefore : {false, true}) {
        CachetaRig rig;
        // Inserted before start(), so the engine finds the mark from the beginning of the game.
        if (paidBefore) rig.marks->insert("tutorialPIFPAFcoins");
        rig.start("PIFPAF", 1, true);
        auto& e = *rig.engine;
        ASSERT_TRUE(e.tutorial);
        e.currentJokerNumber = -1;
        rig.setTurn("SOUTH");
        e.buying = false;
        const Ids hand = plus(kNineMelded, {"e12a11"});
        rig.setHand("SOUTH", hand);
        ASSERT_TRUE(rig.user(kTrash, hand).toBoolean());
        // Drops the calls of going out, leaving those made by onEndMatch().
        rig.table->clear();
        rig.callEngine("onEndMatch");
        const Ids expected =
            paidBefore ? Ids{"setDontPayTutorial", "endGame", "iWon(false)"} : Ids{"endGame", "iWon()"};
        Ids got;
        // iWon is kept with its arguments, because iWon() and iWon(false) are what tells the two
        // cases apart; for the other calls the name and the order are enough.
        for (const auto& c : rig.table->calls)
            if (c.method == "iWon")
                got.push_back(c.text());
            else if (c.method == "setDontPayTutorial" || c.method == "endGame")
                got.push_back(c.method);
        EXPECT_EQ(got, expected) << paidBefore;
        EXPECT_TRUE(rig.marks->count("tutorialPIFPAFcoins"));
        EXPECT_TRUE(rig.marks->count("tutorialPIFPAF"));
    }
}

// The lengths lie one second either side of 30 s, and the third case is long enough but belongs to
// a user with the pass, who must not be asked at any seed.
TEST(CachetaScoringTest, InterstitialsBetweenMatches) {
    struct Case {
        const char* name;
        int64_t matchMs;
        bool pass;
        bool asked;
    };
    const std::vector<Case> cases = {{"a short match", 29000, false, false},
                                     {"a long match", 31000, false, true},
                                     {"a user with the pass", 31000, true, false}};
    for (const auto& c : cases) {
        int asked = 0;
        bool sawAdvert = false;
        // The chance of 7 in 11: over a few seeds at least one advert shows for a long match.
        for (uint32_t seed = 1; seed <= 8 && !sawAdvert; ++seed) {
            // A new rig for each seed, so that the deal count below starts from zero each time.
            CachetaRig rig;
            rig.start("CACHETA");
            auto facts = rig.facts();
            facts.passUser = [&c] { return c.pass; };
            facts.showInterstitial = [&] {
                ++asked;
                return true;
            };
            rig.engine->setFacts(facts);
            rig.engine->setChanceSeed(seed);
            // Moves the start of the match to the present moment, so its length is exactly
            // c.matchMs whatever start() has used up.
            rig.engine->matchStartTime = static_cast<double>(rig.timers->wallNow());
            rig.timers->advance(c.matchMs);
            rig.engine->matchEnded = true;
            rig.table->clear();
            rig.callEngine("onEndMatch");
            // asked runs over all the seeds of a case, but the loop stops once it is above zero,
            // so a positive value belongs to this rig.
            if (asked > 0) {
                sawAdvert = true;
                EXPECT_EQ(rig.table->count("distributeCardsCacheta"), 0u)
                    << "the next deal waits for the advert";
                // Nothing tells the engine that the advert has closed; the wait running out is
                // enough to bring the next deal. Without an advert the deal must be there at once,
                // with no time passing.
                rig.timers->advance(CachetaSystem::ADVERT_WAIT_MS);
            }
            EXPECT_EQ(rig.table->count("distributeCardsCacheta"), 1u) << c.name;
        }
        EXPECT_EQ(sawAdvert, c.asked) << c.name;
    }
}

// ---------------------------------------------------------------------- Chinchón

const Ids kNorthScattered = {"p01a01", "c02a02", "p04a04", "c06a06", "p11a08", "c13a10", "o12a09"};

// One accepted knock in Chinchon. chosen holds the seven cards to lay down, the eighth card of
// south becomes the discard, and northLeaves means that the knock ends the game for NORTH.
struct KnockCase {
    const char* name;
    Ids south;  // the eight cards after the draw
    Ids chosen;
    int southResult;
    bool northLeaves;
};

TEST(CachetaScoringTest, ChinchonKnocks) {
    // What NORTH is charged when the knock doesn't end the game; none of its seven cards is
    // melded.
    const int northDeadwood = points("CHINCHON", kNorthScattered);
    // A chinchon leaves the knocker at 0 and sends NORTH to 100 and out. With o01 standing in for
    // e04 the run is worth -25 instead, yet in gold, where o01 is of the run's own suit, it is
    // still a chinchon. Two sets using all seven cards give -10. In the gold run 11 follows 7.
    const std::vector<KnockCase> cases = {
        {"a natural run of seven is a chinchon",
         {"e01a01", "e02a02", "e03a03", "e04a04", "e05a05", "e06a06", "e07a07", "c12a09"},
         {"e01a01", "e02a02", "e03a03", "e04a04", "e05a05", "e06a06", "e07a07"},
         0,
         true},
        {"a run of seven with the joker standing in",
         {"e01a01", "e02a02", "e03a03", "o01a01", "e05a05", "e06a06", "e07a07", "c12a09"},
         {"e01a01", "e02a02", "e03a03", "o01a01", "e05a05", "e06a06", "e07a07"},
         -25,
         false},
        {"the same run in gold is a chinchon",
         {"o02a02", "o03a03", "o04a04", "o01a01", "o06a06", "o07a07", "o11a08", "c12a09"},
         {"o02a02", "o03a03", "o04a04", "o01a01", "o06a06", "o07a07", "o11a08"},
         0,
         true},
        {"seven melded in two sets",
         {"e03a03", "o03a03", "c03a03", "e05a05", "p05a05", "c05a05", "o05a05", "c12a09"},
         {"e03a03", "o03a03", "c03a03", "e05a05", "p05a05", "c05a05", "o05a05"},
         -10,
         false},
    };
    for (const auto& c : cases) {
        CachetaRig rig;
        userToGoOut(rig, "CHINCHON", c.south, kNorthScattered);
        auto& e = *rig.engine;
        EXPECT_TRUE(rig.user(kBoard, c.chosen).toBoolean()) << c.name;
        EXPECT_EQ(e.playersPoints["SOUTH"], c.southResult) << c.name;
        EXPECT_EQ(e.playersPoints["NORTH"], c.northLeaves ? 100 : northDeadwood) << c.name;
        // positions holds the seats still in the game, so a seat that leaves is no longer found
        // there.
        EXPECT_EQ(std::count(e.positions.begin(), e.positions.end(), "NORTH"), c.northLeaves ? 0 : 1)
            << c.name;
        // moveHandToBoard comes twice, once for each seat, because a knock lays both hands open.
        EXPECT_EQ(rig.table->names({"discardCard", "moveHandToBoard"}),
                  (Ids{"discardCard", "moveHandToBoard", "moveHandToBoard"}))
            << c.name;
        EXPECT_FALSE(rig.table->last("discardCard").args.at(3).toBoolean())
            << "the last discard lies face down";
        // The end of the match is held back for KNOCK_END_MS after the hands are shown, so it is
        // checked on both sides of that wait.
        EXPECT_EQ(rig.table->count("endMatch"), 0u);
        rig.timers->advance(CachetaSystem::KNOCK_END_MS);
        EXPECT_EQ(rig.table->count("endMatch"), 1u);
    }
}

// Two different refusals: too few melded cards gives cantGoOut, while enough melds with too much
// deadwood gives an error about points, whose name depends on the variant.
TEST(CachetaScoringTest, KnockLimits) {
    struct Case {
        const char* name;
        const char* type;
        Ids hand;
        Ids chosen;
        const char* error;
    };
    // In the second case c09, o09 and e02 are chosen but form no meld, so three melded cards are
    // all there is. In the third, c12 is discarded and p04 leaves 4 points, which is too many; the
    // test below knocks with 2 and is accepted.
    const std::vector<Case> cases = {
        {"Gin Rummy: 11 points of deadwood besides the discard",
         "GINRUMMY",
         {"c02a01", "c03a02", "c04a03", "c09a08", "o09a08", "p09a08", "e05a04", "e06a05", "p08a07", "o03a02",
          "o13a12"},
         {"c02a01", "c03a02", "c04a03", "c09a08", "o09a08", "p09a08"},
         "manyPointsGinrummy"},
        {"Gin Rummy: three cards in melds are too few",
         "GINRUMMY",
         {"c02a01", "c03a02", "c04a03", "c09a08", "o09a08", "e02a01", "e06a05", "p08a07", "o03a02", "o13a12",
          "p13a12"},
         {"c02a01", "c03a02", "c04a03", "c09a08", "o09a08", "e02a01"},
         "cantGoOut"},
        {"Chinchon: 4 points of deadwood besides the discard",
         "CHINCHON",
         {"e03a03", "o03a03", "c03a03", "e05a05", "p05a05", "c05a05", "p04a04", "c12a09"},
         {"e03a03", "o03a03", "c03a03", "e05a05", "p05a05", "c05a05"},
         "manyPoints"},
    };
    for (const auto& c : cases) {
        CachetaRig rig;
        userToGoOut(rig, c.type, c.hand, {});
        EXPECT_FALSE(rig.user(kBoard, c.chosen).toBoolean()) << c.name;
        // One error and no other: the first check that fails ends the attempt.
        EXPECT_EQ(rig.errors(), Ids{c.error}) << c.name;
        EXPECT_FALSE(rig.engine->matchEnded) << c.name;
        EXPECT_EQ(rig.engine->handIds("SOUTH"), c.hand) << c.name;
    }
}

// Both seats reach the target in the same knock and one must go. The higher total leaves, and when
// both stand at exactly 100 it is the user, who knocked.
TEST(CachetaScoringTest, ChinchonBothPastTheTarget) {
    const Ids south = {"e03a03", "o03a03", "c03a03", "e05a05", "p05a05", "c05a05", "p02a02", "c12a09"};
    const Ids chosen = {"e03a03", "o03a03", "c03a03", "e05a05", "p05a05", "c05a05"};
    // Lets the second case put NORTH at exactly 100, since 100 - north + north hits the target
    // whatever the deadwood is.
    const int north = points("CHINCHON", kNorthScattered);
    struct Case {
        int northBefore;
        const char* leaves;
        const char* ending;
    };
    for (const Case& c : {Case{99, "NORTH", "iWon"}, Case{100 - north, "SOUTH", "iLost"}}) {
        CachetaRig rig;
        userToGoOut(rig, "CHINCHON", south, kNorthScattered);
        auto& e = *rig.engine;
        e.maxPoints = 100;
        // SOUTH discards c12 and keeps p02 as deadwood, so 98 + 2 = 100 in both cases. NORTH ends
        // well above 100 in the first and level in the second.
        e.playersPoints = {{"SOUTH", 98}, {"NORTH", c.northBefore}};
        EXPECT_TRUE(rig.user(kBoard, chosen).toBoolean());
        EXPECT_EQ(e.playersPoints["SOUTH"], 100);
        EXPECT_EQ(e.positions.size(), 1u);
        EXPECT_NE(e.positions.front(), c.leaves);
        rig.timers->advance(CachetaSystem::KNOCK_END_MS);
        // The loser has already left positions by now; onEndMatch() turns that into the closing
        // call for the user.
        rig.callEngine("onEndMatch");
        EXPECT_EQ(rig.table->count(c.ending), 1u) << c.leaves;
    }
}

// ---------------------------------------------------------------------- Gin Rummy

TEST(CachetaScoringTest, GinRummyUndercut) {
    CachetaRig rig;
    // Nine melded cards. Of the two added below, o13 is discarded and p08 stays as the knocker's 8
    // points.
    const Ids melded = {"c02a01", "c03a02", "c04a03", "c09a08", "o09a08",
                        "p09a08", "e05a04", "e06a05", "e07a06"};
    // Three melds, the tens, p11 to p13 and o05 to o07, leave only p05 loose, for 5 points.
    const Ids north = {"c10a09", "o10a09", "e10a09", "p11a10", "p12a11",
                       "p13a12", "o05a04", "o06a05", "o07a06", "p05a04"};
    userToGoOut(rig, "GINRUMMY", plus(melded, {"p08a07", "o13a12"}), north);
    EXPECT_TRUE(rig.user(kBoard, melded).toBoolean());
    auto& e = *rig.engine;
    // The knocker's 8 against the opponent's 5: 3 + 25 to the opponent.
    EXPECT_EQ(e.playersPoints["NORTH"], 28);
    EXPECT_EQ(e.playersPoints["SOUTH"], 0);
    EXPECT_EQ(rig.table->last("onUndercut").text(), "onUndercut(NORTH,0,28,28)");
    // The undercut is announced before the discard and before either hand is laid open.
    EXPECT_EQ(rig.table->names({"onUndercut", "discardCard", "moveHandToBoard"}),
              (Ids{"onUndercut", "discardCard", "moveHandToBoard", "moveHandToBoard"}));
}

// Has no meld: no rank comes more than twice and no suit has neighbouring cards. The whole hand
// therefore counts as deadwood in the test below.
const Ids kNorthLoose = {"o02a01", "p02a01", "o04a03", "p04a03", "o06a05",
                         "p06a05", "e01a13", "c01a13", "e03a02", "c08a07"};

// With ten cards melded and o13 discarded the bonus is 25. e08 lengthens e05 to e07, so all eleven
// cards are melded, the bonus is 31 and no discard is made.
TEST(CachetaScoringTest, GinAndBigGin) {
    const Ids ten = {"c02a01", "c03a02", "c04a03", "c05a04", "o09a08",
                     "c09a08", "p09a08", "e05a04", "e06a05", "e07a06"};
    // All ten of NORTH's cards at full value, with nothing taken off for cards laid on the
    // knocker's melds.
    const int loose = points("GINRUMMY", kNorthLoose);
    struct Case {
        const char* name;
        Ids hand;
        int bonus;
        size_t discards;
    };
    for (const auto& c :
         {Case{"gin", plus(ten, {"o13a12"}), 25, 1}, Case{"big gin", plus(ten, {"e08a07"}), 31, 0}}) {
        CachetaRig rig;
        userToGoOut(rig, "GINRUMMY", c.hand, kNorthLoose);
        auto& e = *rig.engine;
        EXPECT_TRUE(rig.user(kBoard, c.hand).toBoolean()) << c.name;
        EXPECT_EQ(e.playersPoints["SOUTH"], loose + c.bonus) << c.name;
        EXPECT_EQ(e.playersPoints["NORTH"], 0) << c.name;
        EXPECT_EQ(rig.table->count("discardCard"), c.discards) << c.name;
        // Past the default target of 50 the knocker wins the game.
        EXPECT_EQ(e.positions, Ids{"SOUTH"}) << c.name;
    }
}

TEST(CachetaScoringTest, LayOffPointsCountEachCardAloneWhileTheTableShowsTheChain) {
    CachetaRig rig;
    const Ids melded = {"c04a03", "c05a04", "c06a05", "c09a08", "o09a08", "p09a08"};
    // The tens and the twelves are sets, which leaves c07, c08, e02 and o03 loose. c07 fits the
    // knocker's run c04 to c06, and c08 fits only once c07 is there.
    const Ids north = {"o10a09", "p10a09", "e10a09", "o12a11", "p12a11",
                       "e12a11", "c07a06", "c08a07", "e02a01", "o03a02"};
    userToGoOut(rig, "GINRUMMY", plus(melded, {"o02a01", "p03a02", "e13a12"}), north);
    EXPECT_TRUE(rig.user(kBoard, melded).toBoolean());
    auto& e = *rig.engine;
    // The laid-off cards are moved after this wait; by its end both moves have been sent.
    rig.timers->advance(CachetaSystem::LAYOFF_SHOW_MS);
    const auto shown = rig.table->texts("moveCardsToMeld");
    ASSERT_EQ(shown.size(), 2u);
    // The first list grows by one card with each call, while the last one stays the run as the
    // knocker laid it down.
    EXPECT_EQ(shown[0], "moveCardsToMeld(NORTH,0,[c04a03,c05a04,c06a05,c07a06],[c04a03,c05a04,c06a05])");
    EXPECT_EQ(shown[1],
              "moveCardsToMeld(NORTH,0,[c04a03,c05a04,c06a05,c07a06,c08a07],[c04a03,c05a04,c06a05])");
    // Only the 7 fits the run as it lies: the 8, 2 and 3 stay (13) against the knocker's 2 + 3.
    EXPECT_EQ(e.playersPoints["SOUTH"], 8);
    EXPECT_EQ(e.playersPoints["NORTH"], 0);
}

}  // namespace
}  // namespace zt::test
