// The deeds the engine reports to its table for the achievement events: the
// order of the reports as the user goes out, and the discards north makes use
// of.
#include "BuracoFixture.h"

namespace zt::test {
namespace {

const std::vector<std::string> kReports = {
    "achievementsMeldPlayed", "achievementsMoveFootToHand", "achievementsFinalBeat",
    "achievementsDirectBeat", "achievementDoubleBeat",      "achievementBoughtCards",
    "achievementPassedJoker", "achievementPassedCard",      "endMatch"};

class BuracoAchievementReports : public BuracoEngineTest {
  protected:
    /// SOUTH's turn with the take made and no melds on the table.
    void southPlays(const std::string& type, bool footTaken) {
        deal(type);
        turnOf("SOUTH", true);
        engine->melds["SOUTH"].clear();
        engine->melds["NORTH"].clear();
        engine->numMortoByTeam["SOUTH"] = footTaken ? 1 : 0;
        table->clear();
    }
    std::vector<std::string> reports() const { return table->names(kReports); }
};

TEST_F(BuracoAchievementReports, GoingOutReportsItsDeedsInOrder) {
    const std::string canastra = "c03a c04a c05a c06a c07a c08a c09a";
    // Laying the last cards with the foot taken: the hand ends, then the final and the direct beat;
    // a new clean meld of seven still reports no pure canasta.
    southPlays("BURACO", true);
    setHand("SOUTH", canastra);
    seat("SOUTH").createdMeldHandler(cards(canastra));
    EXPECT_EQ(reports(), (std::vector<std::string>{"achievementsMeldPlayed", "endMatch",
                                                   "achievementsFinalBeat", "achievementsDirectBeat"}));
    EXPECT_EQ(table->last("achievementsMeldPlayed").args.join(","),
              "c03a02,c04a03,c05a04,c06a05,c07a06,c08a07,c09a08,false,false,false,false,true");
    EXPECT_EQ(table->last("achievementsFinalBeat").args.join(","),
              std::string(engine->deck->getLenght() == 0 ? "true" : "false") + ",7");

    // Discarding the last card: no direct beat.
    southPlays("BURACO", true);
    addMeld("SOUTH", canastra);
    setHand("SOUTH", "p13a");
    seat("SOUTH").discardHandler(cards("p13a"));
    EXPECT_EQ(reports(), (std::vector<std::string>{"endMatch", "achievementsFinalBeat"}));

    // Laying out with the foot still there takes it; laying out again in the same turn is a double beat.
    southPlays("BURACO", false);
    setHand("SOUTH", "o05a o06a o07a");
    seat("SOUTH").createdMeldHandler(cards("o05a o06a o07a"));
    EXPECT_EQ(reports(), (std::vector<std::string>{"achievementsMeldPlayed", "achievementsMoveFootToHand",
                                                   "achievementsDirectBeat"}));
    EXPECT_EQ(table->last("achievementsMoveFootToHand").args.join(","),
              "false," + std::to_string(engine->turnCount));
    table->clear();
    setHand("SOUTH", canastra);
    seat("SOUTH").createdMeldHandler(cards(canastra));
    EXPECT_EQ(reports(),
              (std::vector<std::string>{"achievementsMeldPlayed", "achievementDoubleBeat", "endMatch",
                                        "achievementsFinalBeat", "achievementsDirectBeat"}));
}

TEST_F(BuracoAchievementReports, NorthMakingUseOfTheUsersDiscardIsReported) {
    // Two seats: the opponent takes the pile holding the user's discarded two.
    deal("BURACOMANO");
    turnOf("SOUTH", true);
    setHand("SOUTH", "e02a p13a c09a");
    seat("SOUTH").discardHandler(cards("e02a"));
    ASSERT_EQ(engine->discard->getLenght() > 0, true);
    turnOf("NORTH", false);
    table->clear();
    seat("NORTH").buyDiscard();
    EXPECT_EQ(reports(), std::vector<std::string>{"achievementPassedJoker"});

    // Four seats: north lays the user's discard into a meld of seven, reported once.
    deal("BURACO");
    turnOf("SOUTH", true);
    setHand("SOUTH", "c09a p13a p12a");
    seat("SOUTH").discardHandler(cards("c09a"));
    turnOf("NORTH", true);
    engine->melds["SOUTH"].clear();
    const int meld = addMeld("SOUTH", "c03a c04a c05a c06a c07a c08a");
    setHand("NORTH", "c09a c10a p05a p06a");
    table->clear();
    seat("NORTH").addCardsToMeldHandler(meld, cards("c09a"));
    EXPECT_EQ(reports(), std::vector<std::string>{"achievementPassedCard"});
    seat("NORTH").addCardsToMeldHandler(meld, cards("c10a"));
    EXPECT_EQ(table->count("achievementPassedCard"), 1u);

    // A seat other than north taking the pile forgets the discard.
    deal("BURACOMANO");
    turnOf("SOUTH", true);
    setHand("SOUTH", "e02a p13a c09a");
    seat("SOUTH").discardHandler(cards("e02a"));
    EXPECT_FALSE(engine->passedCard.empty());
    turnOf("SOUTH", false);
    seat("SOUTH").buyDiscard();
    EXPECT_TRUE(engine->passedCard.empty());
}

}  // namespace
}  // namespace zt::test
