/*
 * Pins the switches that each game type turns on, and the seat and team lookups that follow from
 * them. ZeraruRirfile keeps one current type for the process; BuracoSystem and BuracoUtils answer
 * from it through static calls, so every group of checks starts by setting the type. The last test
 * needs no type, as it only lists combinations of indexes.
 */
#include <gtest/gtest.h>

#include "buraco/system/BuracoSystem.h"
#include "system/ZeraruRirfile.h"

namespace zt {
namespace {

// The expected switches of one type. The rows are filled by position, and six neighbouring flags
// share one type, so a swapped pair would still compile.
struct Profile {
    const char* type;
    int seats;
    bool trinca, dirtyOut, trashOpen, footToDeck, joker, tranca;
};

// One line per game type: seats, sets, going out dirty, open pile, foot to stock, jokers, Tranca's threes.
const Profile PROFILES[] = {
    {"BURACO", 4, false, false, true, true, false, false},
    {"BURACOMANO", 2, false, false, true, true, false, false},
    {"BURACOFECHADO", 4, true, false, false, true, true, false},
    {"BURACOFECHADOSUJO", 4, true, true, false, true, true, false},
    {"BURACOFECHADOSEMTRINCA", 4, false, false, false, true, true, false},
    {"BURACOFECHADOSEMTRINCAMANO", 2, false, false, false, true, true, false},
    {"BURACOJUSTIFICADOMANO", 2, false, false, false, true, false, false},
    {"VEXABURACO", 4, true, true, true, false, true, false},
    {"VEXABURACOMANO", 2, true, true, true, false, true, false},
    {"TRANCA", 4, true, false, false, false, false, true},
    {"TRANCAMANO", 2, true, false, false, false, false, true},
    // A key outside the eleven plays with the defaults.
    {"DOMINO", 4, false, false, true, true, true, false},
};

TEST(ZeraruRirfile, EachGameTypeHasItsSwitches) {
    for (const auto& p : PROFILES) {
        ZeraruRirfile::setGameType(p.type);
        SCOPED_TRACE(p.type);
        EXPECT_EQ(ZeraruRirfile::getGameType(), p.type);
        EXPECT_EQ(static_cast<int>(ZeraruRirfile::positions().size()), p.seats);
        EXPECT_EQ(ZeraruRirfile::isTrincaAllowed(), p.trinca);
        EXPECT_EQ(ZeraruRirfile::canGoOutWithDirty(), p.dirtyOut);
        EXPECT_EQ(ZeraruRirfile::isTrashOpen(), p.trashOpen);
        // The ban on giving the same card back goes together with the open pile in every row, so
        // one column serves both checks.
        EXPECT_EQ(ZeraruRirfile::cantGiveBackSameCardToDeck(), p.trashOpen);
        EXPECT_EQ(ZeraruRirfile::footToDeck(), p.footToDeck);
        EXPECT_EQ(ZeraruRirfile::hasJoker(), p.joker);
        EXPECT_EQ(BuracoSystem::isTranca(), p.tranca);
        // The two-seat types are exactly those for which isMano() holds.
        EXPECT_EQ(BuracoSystem::isMano(), p.seats == 2);
    }
}

TEST(ZeraruRirfile, SeatsAndTeams) {
    ZeraruRirfile::setGameType("BURACOMANO");
    EXPECT_EQ(BuracoSystem::positions(), (std::vector<std::string>{"SOUTH", "NORTH"}));
    // With two seats each seat is its own team.
    EXPECT_EQ(BuracoSystem::getTeamByPosition("NORTH"), "NORTH");
    EXPECT_EQ(BuracoUtils::getTeamPositionWithPlayerPos("EAST"), "EAST");
    ZeraruRirfile::setGameType("BURACO");
    EXPECT_EQ(BuracoSystem::positions(), (std::vector<std::string>{"SOUTH", "EAST", "NORTH", "WEST"}));
    // With four seats the opposite seats play together: SOUTH and NORTH are team SOUTH, EAST and
    // WEST are team NORTH. A team is therefore named by one of the seats, and for NORTH that seat
    // belongs to the other team.
    EXPECT_EQ(BuracoSystem::getTeamByPosition("WEST"), "NORTH");
    EXPECT_EQ(BuracoSystem::getTeamByPosition("NORTH"), "SOUTH");
    // An unknown seat falls back to SOUTH instead of failing.
    EXPECT_EQ(BuracoSystem::getTeamByPosition("nobody"), "SOUTH");
    EXPECT_EQ(BuracoUtils::getTeamPositionWithPlayerPos("EAST"), "NORTH");
    EXPECT_EQ(BuracoSystem::getPositionNumber("WEST"), 3);
    // Unknown names give -1 and unknown numbers an empty text, so callers have to check before
    // using either as an index or a key.
    EXPECT_EQ(BuracoSystem::getPositionNumber("X"), -1);
    EXPECT_EQ(BuracoSystem::getPositionString(1), "EAST");
    EXPECT_EQ(BuracoSystem::getPositionString(7), "");
}

TEST(BuracoSystem, GenerateSequenceListsIndexSetsShortestFirst) {
    // The first argument is the number of indexes and the second the smallest set size: of three
    // indexes come the three pairs and then the full set.
    EXPECT_EQ(BuracoSystem::generateSequence(3, 2),
              (std::vector<std::vector<int>>{{0, 1}, {0, 2}, {1, 2}, {0, 1, 2}}));
}

}  // namespace
}  // namespace zt
