#include <gtest/gtest.h>

#include "DominoTestNames.h"

#include "domino/system/DominoBot.h"
#include "domino/system/DominoSystem.h"
#include "domino/system/DominoUtils.h"

using namespace zt;
using namespace zt::test;

namespace {

/// A referee holding the seats of a variant, with EAST a bot of the level; no table.
struct Table {
    DominoSystem system;
    DominoBotPtr bot;

    Table(const std::string& type, int level, int hand = 2) {
        system.gameType = type;
        system.matchCount = hand;
        const bool mano = type == "DOMINOMANO";
        const std::vector<std::pair<std::string, int>> seats =
            mano ? std::vector<std::pair<std::string, int>>{{"SOUTH", 1}, {"NORTH", 2}}
                 : std::vector<std::pair<std::string, int>>{
                       {"SOUTH", 1}, {"EAST", 2}, {"NORTH", 1}, {"WEST", 2}};
        for (const auto& [seat, team] : seats) {
            auto b = std::make_shared<DominoBot>();
            b->initializeBot(&system, seat, team, "bot-" + seat, "av", level);
            system.players.push_back(b);
        }
        bot = std::static_pointer_cast<DominoBot>(system.playerAt(mano ? "NORTH" : "EAST"));
    }
    DominoPlayer& seat(const std::string& s) { return *system.playerAt(s); }
};

}  // namespace

TEST(DominoBotTest, OccurrenceListsAndScores) {
    const Tiles hand{"11", "12", "13", "44"};
    const auto sorted = DominoBot::calculateOccurrencesOfNumbers(hand);
    EXPECT_EQ(sorted, (std::vector<int>{6, 4, 4, 2}));
    struct Case {
        std::string tile;
        int score;
    };
    for (const Case& c : {Case{"11", 8}, Case{"12", 6}, Case{"13", 6}, Case{"44", 2}})
        EXPECT_EQ(DominoBot::calculateScoreBasedOnOccurrence(c.tile, hand, sorted, 2), c.score) << c.tile;
    // Over the line a tile scores only when its sum is some line tile's.
    const Tiles line{"12", "23", "35"};
    const auto lineSorted = DominoBot::calculateOccurrencesOfNumbers(line);
    EXPECT_EQ(lineSorted, (std::vector<int>{4, 3, 3}));
    EXPECT_EQ(DominoBot::calculateScoreBasedOnOccurrence("25", line, lineSorted, 3), 6);
    EXPECT_EQ(DominoBot::calculateScoreBasedOnOccurrence("66", line, lineSorted, 3), 0);
}

TEST(DominoBotTest, ScoredTermsByLevel) {
    struct Case {
        const char* what;
        std::string type;
        int level;
        Tiles hand;
        Tiles line;
        Tiles nextMissing;    // the seat after the bot
        Tiles othersMissing;  // every other seat but the bot and the next one
        std::string tile;
        int score;
        int side;
    };
    const Case cases[] = {
        // EASY: double +10 and the points, nothing else.
        {"easy double", "DOMINO", 1, {"66", "56"}, {"16"}, {}, {}, "66", 22, R},
        {"easy plain", "DOMINO", 1, {"66", "56"}, {"16"}, {}, {}, "56", 11, R},
        // MEDIUM: + hand occurrence x2, + 50 when both digits are the free numbers.
        {"both ends alike", "DOMINO", 2, {"25"}, {"23", "35"}, {}, {}, "25", 2 + 7 + 50, L},
        // MEDIUM: +100 for blocking the next seat, which lacks 2 and 6; the side turns right.
        {"blocks the next seat", "DOMINO", 2, {"56"}, {"23", "35"}, {"2", "6"}, {}, "56", 2 + 11 + 100, R},
        // HARD, DOMINO: everyone else lacks 2 and 6 too: +1000 on top (with the line's terms).
        {"blocks everyone",
         "DOMINO",
         3,
         {"56"},
         {"23", "35"},
         {"2", "6"},
         {"2", "6"},
         "56",
         2 + 0 + 11 + 3 + 100 + 1000,
         R},
        // HARD, DOMINOMANO: never the +1000.
        {"no block of all in mano",
         "DOMINOMANO",
         3,
         {"56"},
         {"23", "35"},
         {"2", "6"},
         {},
         "56",
         2 + 0 + 11 + 3 + 100,
         R},
    };
    for (const auto& c : cases) {
        Table t(c.type, c.level);
        t.bot->hand = c.hand;
        t.system.tablePieces = c.line;
        t.system.getNextPlayer(*t.bot)->missingNumbers = c.nextMissing;
        for (const auto& p : t.system.players)
            if (p != t.bot && p != t.system.getNextPlayer(*t.bot)) p->missingNumbers = c.othersMissing;
        t.bot->countOfNumbersInHand = DominoBot::calculateOccurrencesOfNumbers(c.hand);
        t.bot->countOfNumbersInTable = DominoBot::calculateOccurrencesOfNumbers(c.line);
        DominoBotPlay play(c.tile, L);
        if (!DominoUtils::canPieceConnectOnSide(c.tile, L, c.line)) play.side = R;
        EXPECT_EQ(t.bot->computePlayScore(play), c.score) << c.what;
        EXPECT_EQ(play.side, c.side) << c.what;
    }
}

TEST(DominoBotTest, TheChoiceAndItsTieBreak) {
    struct Case {
        const char* what;
        std::vector<int> scores;  // of the candidates, sorted low to high
        bool partnerAtLeft;       // the partner's last tile is the line's left end
        std::string piece;        // the choice
        int side;
        Tiles others = {"03", "36", "34", "35"};  // the candidates below the best, low to high
    };
    // Tiles 12 23 (free 1 and 3). Every candidate but the best ("11") fits the right end, so the
    // partner rule picks the first tie-set member that fits there.
    const Case cases[] = {
        {"no tie at a gap of exactly 10", {18, 28}, true, "11", L},
        {"a tie keeps the partner's end open", {19, 28}, true, "03", R},
        {"the tie set runs from the second best down", {20, 25, 28}, true, "36", R},
        // 20 is 10 below the best: out of the tie set, so its right-end fit does not count.
        {"a gap of exactly 10 stays out of the tie set",
         {5, 12, 20, 21, 30},
         true,
         "11",
         L,
         {"03", "36", "34", "14"}},
        {"no partner rule without the partner's tile at an end", {19, 28}, false, "11", L},
    };
    for (const auto& c : cases) {
        Table t("DOMINO", 2);
        t.system.tablePieces = {"12", "23"};
        t.seat("WEST").lastPlayedPiece = c.partnerAtLeft ? "12" : "44";
        std::vector<DominoBotPlay> sorted;
        for (size_t i = 0; i + 1 < c.scores.size(); ++i) sorted.emplace_back(c.others[i], R, c.scores[i]);
        sorted.emplace_back("11", L, c.scores.back());
        const auto chosen = t.bot->breakTie(sorted);
        ASSERT_TRUE(chosen) << c.what;
        EXPECT_EQ(chosen->piece, c.piece) << c.what;
        EXPECT_EQ(chosen->side, c.side) << c.what;
    }
}

TEST(DominoBotTest, TheTieBreakCoversThePreviousSeatsEnd) {
    Table t("DOMINO", 3);
    t.system.tablePieces = {"12", "23"};
    // SOUTH, before EAST, laid the right end: a tied tile that fits there goes there.
    t.seat("SOUTH").lastPlayedPiece = "23";
    const std::vector<DominoBotPlay> sorted{{"14", L, 20}, {"34", R, 22}, {"11", L, 25}};
    const auto chosen = t.bot->breakTie(sorted);
    ASSERT_TRUE(chosen);
    EXPECT_EQ(chosen->piece, "34");
    EXPECT_EQ(chosen->side, R);
}

TEST(DominoBotTest, OpeningsAndSinglePlays) {
    {
        // First hand: "66" opens even when another tile would score more.
        Table t("DOMINODRAW", 3, 1);
        t.bot->hand = {"55", "56", "66", "45"};
        const auto play = t.bot->getBestPlay();
        ASSERT_TRUE(play);
        EXPECT_EQ(play->piece, "66");
        EXPECT_EQ(play->side, L);
    }
    {
        // First hand without "66": the biggest double.
        Table t("DOMINOMANO", 1, 1);
        t.bot->hand = {"11", "56", "33", "45"};
        EXPECT_EQ(t.bot->getBestPlay()->piece, "33");
    }
    {
        // First hand without a double: the best-scored tile (EASY: the points).
        Table t("DOMINOMANO", 1, 1);
        t.bot->hand = {"12", "56", "34"};
        EXPECT_EQ(t.bot->getBestPlay()->piece, "56");
    }
    {
        // A single legal play is returned unscored.
        Table t("DOMINO", 3);
        t.system.tablePieces = {"23", "35"};
        t.bot->hand = {"56", "11", "44"};
        const auto play = t.bot->getBestPlay();
        ASSERT_TRUE(play);
        EXPECT_EQ(play->piece, "56");
        EXPECT_EQ(play->side, R);
        EXPECT_EQ(play->score, 0);
    }
    {
        Table t("DOMINO", 2);
        t.system.tablePieces = {"23", "35"};
        t.bot->hand = {"11", "44"};
        EXPECT_FALSE(t.bot->getBestPlay());
    }
}

TEST(DominoBotTest, EasyPlaysTheHighestScore) {
    Table t("DOMINO", 1);
    t.system.tablePieces = {"16"};
    t.bot->hand = {"56", "66", "11"};
    const auto play = t.bot->getBestPlay();
    ASSERT_TRUE(play);
    EXPECT_EQ(play->piece, "66");
    EXPECT_EQ(play->score, 22);
}
