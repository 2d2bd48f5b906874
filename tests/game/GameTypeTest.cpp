/*
 * Compares what GameType says about each game with a table of 44 rows, then checks what the table
 * cannot show: the spelling a query accepts, unknown keys, rule lists, paired modes, tutorials and
 * the look-up by localised name. GameType answers through static functions and keeps state between
 * calls, so the fixture resets that state around each test and rebuilds the game lists before it.
 * Some answers also depend on the environment name, the locale and a hook for remote flags, which
 * the tests change as they go; the order of the lines inside a test therefore matters.
 */
#include "game/GameType.h"

#include <gtest/gtest.h>

#include "../utils/CoreFixture.h"

namespace {

using zt::GameType;

// The expected facts of one game. The flags are read by position, Y for true and a dot for false,
// from 0 for a card game to 14 for a place in noIcons. A row needs all fifteen characters, because
// the test reads the positions without looking at the length.
struct Row {
    const char* key;
    // One letter stands for one family test; "-" means that all eight family tests must say no.
    const char* family;  // T B D S C P L K or -
    const char* category;
    // Kept as text because the string query is compared with it as it stands; the number is worked
    // out from it in the test.
    const char* colour;
    int seats;
    // Compared with getTeamsSize, which for CACHETA is 4 although a key in lower case gets 2.
    int sides;
    // CG BG SP NA 1D FFA TFA MANO RP MS LPB EL ST TU NI
    const char* flags;
};

// The catalogue as the product defines it, column by column.
const Row ROWS[] = {
    {"TRUCOMINEIROMANO", "T", "CARD", "0xc986c9", 2, 2, "Y.Y.YY.YY...YY."},
    {"TRUCOMANO", "T", "CARD", "0x7f89bb", 2, 2, "Y.Y.YY.YY...YY."},
    {"CONQUIAN", "-", "CARD", "0x27bd7d", 3, 3, "Y.Y.YYY.Y...YY."},
    {"TRUCO", "T", "CARD", "0xe59ea7", 4, 2, "Y.Y.Y...Y...YY."},
    {"BURACO", "B", "CARD", "0xffbb76", 4, 2, "Y.......Y...YY."},
    {"TRANCA", "B", "CARD", "0x6de5ba", 4, 2, "Y.......Y...YY."},
    {"TRANCAMANO", "B", "CARD", "0xcc88cc", 2, 2, "Y....Y.YY...YY."},
    {"BURACOFECHADOSEMTRINCAMANO", "B", "CARD", "0xcc88cc", 2, 2, "Y....Y.YY...YY."},
    {"BURACOFECHADOSEMTRINCA", "B", "CARD", "0xdd838e", 4, 2, "Y.......Y...YY."},
    {"VEXABURACO", "B", "CARD", "0xffe078", 4, 2, "Y.......Y...YY."},
    {"BURACOJUSTIFICADOMANO", "B", "CARD", "0x43cccc", 2, 2, "Y....Y..Y...YY."},
    {"BURACOMANO", "B", "CARD", "0xf4bd82", 2, 2, "Y....Y.YY...YY."},
    {"DOMINO", "D", "BOARD", "0xffad76", 4, 2, ".Y......Y...YY."},
    {"DOMINOMANO", "D", "BOARD", "0x9cdbd8", 2, 2, ".Y...Y.YY...YY."},
    {"SKETCH", "-", "MISC", "0xffc673", 4, 2, ".Y...YY..Y....."},
    {"TRUCOMINEIRO", "T", "CARD", "0xef9f6a", 4, 2, "Y.Y.Y...Y...YY."},
    {"TRUCOESPANHOL", "T", "CARD", "0x74acdf", 4, 2, "Y.Y.Y...Y...Y.."},
    {"CHESS", "C", "BOARD", "0xc49a94", 2, 2, ".Y...Y..Y......"},
    {"DAMAS", "C", "BOARD", "0xfac77e", 2, 2, ".Y...Y..Y......"},
    {"MAUMAU", "-", "CARD", "0xabce99", 4, 2, "Y.....Y..Y..Y.."},
    {"SUECA", "-", "CARD", "0xcc88cc", 4, 2, "Y...Y...Y...YYY"},
    {"POKERTEXAS", "P", "CARD", "0xaf8c8c", 4, 2, "Y...YYY..Y..Y.."},
    {"CACHETA", "K", "CARD", "0x6ba8c9", 4, 4, "Y.Y..YY.Y..YYY."},
    {"POKER", "P", "CARD", "0xbcbcbc", 4, 2, "Y...YYY..Y..Y.."},
    {"SPADES", "-", "CARD", "0xe28a97", 4, 2, "Y...Y...Y...Y.."},
    {"HEARTS", "-", "CARD", "0xddcabc", 4, 4, "Y...YYY.Y.Y.Y.."},
    {"TRILHA", "-", "BOARD", "0xa3d3d1", 2, 2, ".Y......Y......"},
    {"PARCHIS", "L", "BOARD", "0x258d4c", 4, 4, ".Y....Y.Y......"},
    {"LUDO", "L", "BOARD", "0x016ba0", 4, 4, ".Y......Y......"},
    {"BINGO", "-", "BINGO", "0x687cd5", 4, 2, "........Y......"},
    {"PIFPAF", "K", "CARD", "0xdf7380", 2, 2, "Y.Y..Y..Y...YY."},
    {"VEXABURACOMANO", "B", "CARD", "0x96bf82", 2, 2, "Y....Y.YY...YY."},
    {"BURACOFECHADO", "B", "CARD", "0x9fd487", 4, 2, "Y.......Y...YY."},
    {"BURACOFECHADOSUJO", "B", "CARD", "0xc5da81", 4, 2, "Y.......Y...YY."},
    {"SCALA40", "-", "CARD", "0x54e1e0", 4, 4, "Y....YY.Y.YYYY."},
    {"BACKGAMMON", "-", "BOARD", "0x9fd487", 2, 2, ".Y...Y..Y......"},
    {"BELOTE", "-", "CARD", "0x89b5ce", 4, 2, "Y...Y...Y...Y.."},
    {"CHINCHON", "K", "CARD", "0x81d8b6", 2, 2, "Y.Y.YY..Y.Y.YY."},
    {"ROUBAMONTE", "-", "CARD", "0x82ccf4", 4, 4, "Y...YYY.Y...Y.."},
    {"DOMINODRAW", "D", "BOARD", "0xB7739D", 4, 2, ".Y......Y...YY."},
    {"SCOPA", "S", "CARD", "0x619c6b", 2, 2, "Y..YY...Y...YYY"},
    {"SCOPONE", "S", "CARD", "0xc5da81", 4, 2, "Y..YY...Y...Y.."},
    {"SOLITAIRE", "-", "CARD", "0xc0c896", 1, 2, "Y...Y...Y...YY."},
    {"GINRUMMY", "-", "CARD", "0x266ed5", 2, 2, "Y...YY..Y...YY."},
};

// The cast to unsigned char is needed because std::tolower has undefined behaviour for a negative
// char. It works byte by byte, which is enough for the plain ASCII keys.
std::string lower(std::string s) {
    for (auto& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

class GameTypeTest : public zt::test::CoreTest {
  protected:
    // The state is cleared before the lists are refreshed, so they are not built on what an
    // earlier test left.
    void SetUp() override {
        GameType::resetRunState();
        GameType::refreshAllGamesLists();
    }
    // The state is static and outlives the fixture object, so it is cleared here too, for whatever
    // test comes next.
    void TearDown() override { GameType::resetRunState(); }
};

// Walks the table and the catalogue together, so row i must describe entry i. A new game needs its
// row at the same place, and both counts of 44 must follow.
TEST_F(GameTypeTest, EveryKeyHasItsFacts) {
    // Ends the test on a wrong count, as the loop below would otherwise index past the end of the
    // shorter list.
    ASSERT_EQ(GameType::ALL().size(), 44u);
    for (size_t i = 0; i < 44; ++i) {
        const Row& r = ROWS[i];
        const std::string k = r.key;
        SCOPED_TRACE(k);
        EXPECT_EQ(GameType::ALL()[i], k);  // catalogue order
        const std::string l = lower(k);
        // value_or turns a missing answer into "?", a text that no row holds, so an unknown key
        // shows up as a mismatch rather than an exception. These queries are asked in lower case;
        // for getIntGameColor that matters, as the upper-case key gives 0.
        EXPECT_EQ(GameType::getGameCategory(l).value_or("?"), r.category);
        EXPECT_EQ(GameType::getStringGameColor(l).value_or("?"), r.colour);
        // substr(2) drops the "0x" and the rest is read in base 16: "0x266ed5" becomes 2518741.
        EXPECT_EQ(GameType::getIntGameColor(l),
                  static_cast<uint32_t>(std::stoul(std::string(r.colour).substr(2), nullptr, 16)));
        EXPECT_EQ(GameType::GAME_CATEGORY.get(l).text(), r.category);
        // The queries inside this loop must give the same answer for both spellings. Those after
        // it are asked with the upper-case key.
        for (const std::string& form : {k, l}) {
            EXPECT_EQ(GameType::getDefaultNumOfChairs(form), r.seats);
            // Positions 2 to 12 are checked here; 0, 1, 13 and 14 follow after the loop.
            std::string f = r.flags;
            EXPECT_EQ(GameType::hasSpanishCards(form), f[2] == 'Y');
            EXPECT_EQ(GameType::hasNapolitanCards(form), f[3] == 'Y');
            EXPECT_EQ(GameType::hasOneDeck(form), f[4] == 'Y');
            EXPECT_EQ(GameType::isFreeForAll(form), f[5] == 'Y');
            EXPECT_EQ(GameType::isTournamentFreeForAll(form), f[6] == 'Y');
            EXPECT_EQ(GameType::isManoGame(form), f[7] == 'Y');
            EXPECT_EQ(GameType::hasRankeadaPro(form), f[8] == 'Y');
            EXPECT_EQ(GameType::hasMultiSizeTable(form), f[9] == 'Y');
            EXPECT_EQ(GameType::isLessPointsBetter(form), f[10] == 'Y');
            EXPECT_EQ(GameType::isEliminationGame(form), f[11] == 'Y');
            EXPECT_EQ(GameType::supportCardChange(form), f[12] == 'Y');
            const std::string fam = r.family;
            // The eight tests must exclude one another: SCOPA, marked S, has to be in the scopa
            // family and in none of the other seven.
            EXPECT_EQ(GameType::isTrucoFamily(form), fam == "T");
            EXPECT_EQ(GameType::isBuracoFamily(form), fam == "B");
            EXPECT_EQ(GameType::isDominoFamily(form), fam == "D");
            EXPECT_EQ(GameType::isScopaFamily(form), fam == "S");
            EXPECT_EQ(GameType::isChessFamily(form), fam == "C");
            EXPECT_EQ(GameType::isPokerFamily(form), fam == "P");
            EXPECT_EQ(GameType::isLudoFamily(form), fam == "L");
            EXPECT_EQ(GameType::isCachetaFamily(form), fam == "K");
        }
        std::string f = r.flags;
        EXPECT_EQ(GameType::getTeamsSize(k), r.sides);
        EXPECT_EQ(GameType::isCardGame(k), f[0] == 'Y');
        EXPECT_EQ(GameType::isBoardGame(k), f[1] == 'Y');
        // Counting, rather than just finding, also catches a game that is listed twice.
        EXPECT_EQ(
            std::count(GameType::GAMES_WITH_ONE_DECK().begin(), GameType::GAMES_WITH_ONE_DECK().end(), k),
            f[4] == 'Y' ? 1 : 0);
        EXPECT_EQ(std::count(GameType::noIcons().begin(), GameType::noIcons().end(), k),
                  f[14] == 'Y' ? 1 : 0);
        EXPECT_EQ(GameType::isThreePlayersGame(k), k == "CONQUIAN");
        // The tutorial flag in the table holds outside production. In production some games marked
        // Y say no, TRUCOMINEIRO for one, so the name is changed for this query and put back
        // before the next row.
        environment = "homo";
        EXPECT_EQ(GameType::gameHasTutorial(k), f[13] == 'Y');
        environment = "prod";
    }
}

// Pins down which queries accept another spelling. They differ from one another, so a caller
// cannot rely on one rule for the whole class.
TEST_F(GameTypeTest, CaseRulesAndUnknownKeys) {
    EXPECT_EQ(GameType::getDefaultNumOfChairs("scopa"), 2);
    EXPECT_EQ(GameType::getDefaultNumOfChairs("scopone"), 4);
    EXPECT_EQ(GameType::getTeamsSize("CACHETA"), 4);
    EXPECT_EQ(GameType::getTeamsSize("cacheta"), 2);  // compared in upper case only
    EXPECT_EQ(GameType::getIntGameColor("ginrummy"), 2518741u);
    EXPECT_EQ(GameType::getIntGameColor("GINRUMMY"), 0u);
    // A colour text is not a game key, so it gets the same 0 as an unknown one.
    EXPECT_EQ(GameType::getIntGameColor("0x6ba8c9"), 0u);
    EXPECT_EQ(GameType::getIntGameColor("cacheta"), 7055561u);
    // This key ends in MANO and still is not a mano game, so the answer cannot be worked out from
    // the ending of a key.
    EXPECT_FALSE(GameType::isManoGame("BURACOJUSTIFICADOMANO"));
    EXPECT_TRUE(GameType::isManoGame("dominomano"));
    EXPECT_FALSE(GameType::isCardGame("sueca"));
    EXPECT_TRUE(GameType::isCardGame("buraco"));  // its family test accepts other case
    EXPECT_FALSE(GameType::isThreePlayersGame("conquian"));
    // Outside the catalogue.
    EXPECT_EQ(GameType::getDefaultNumOfChairs("XYZ"), 4);
    // Unknown keys get defaults instead of errors: two sides, the rankeada allowed and no
    // free-for-all. A caller that must notice an unknown key has to ask something like
    // getGameCategory, which returns nothing.
    EXPECT_EQ(GameType::getTeamsSize("XYZ"), 2);
    EXPECT_TRUE(GameType::hasRankeadaPro("XYZ"));
    EXPECT_FALSE(GameType::isFreeForAll("XYZ"));
    EXPECT_TRUE(GameType::getGameRules("XYZ").empty());
    EXPECT_EQ(GameType::getAlternativeMode("xyz"), "xyz");
    EXPECT_FALSE(GameType::getGameCategory("xyz"));
    EXPECT_FALSE(GameType::isBuracoFamily(""));
}

TEST_F(GameTypeTest, RulesAlternativesAndSimilarGames) {
    EXPECT_EQ(GameType::getGameRules("TRUCOMANO"), GameType::getGameRules("TRUCO"));
    // Comparing whole vectors checks the order of the rules as well as their names.
    EXPECT_EQ(GameType::getGameRules("TRUCO"),
              (std::vector<std::string>{"starts_with_1_points", "truco_paulista", "variable_trump",
                                        "iron_hand_11"}));
    EXPECT_FALSE(GameType::hasMiniRules("SCOPONE"));
    EXPECT_EQ(GameType::getGameRules("SCOPA").size(), 6u);
    // The rules are found by the upper-case key alone; another spelling gives an empty list, just
    // as an unknown game does.
    EXPECT_TRUE(GameType::getGameRules("truco").empty());
    EXPECT_EQ(GameType::getGameRules("BURACOFECHADOSEMTRINCAMANO").size(), 7u);
    EXPECT_EQ(GameType::getGameRules("PARCHIS").back(), "anti_clockwise");

    int withAlt = 0;
    for (const auto& k : GameType::ALL()) {
        if (!GameType::isGameWithAlternativeMode(k)) continue;
        ++withAlt;
        // The pairing has to lead back: BURACO goes to BURACOMANO and must return to BURACO.
        EXPECT_EQ(GameType::getAlternativeMode(GameType::getAlternativeMode(k)), k);
    }
    // The count keeps the loop from passing merely because it skipped every game.
    EXPECT_EQ(withAlt, 10);
    EXPECT_EQ(GameType::getAlternativeMode("buraco"), "BURACOMANO");
    // A game without another mode comes back exactly as it was spelt, while "buraco" was answered
    // in upper case.
    EXPECT_EQ(GameType::getAlternativeMode("chess"), "chess");

    EXPECT_EQ(GameType::getSimilarGames("pifpaf"), (std::vector<std::string>{"CACHETA", "PIFPAF"}));
    // CHINCHON shares the family letter K with CACHETA and PIFPAF and still has no similar games,
    // so the list is not simply the family. The list for pifpaf also contains the game that was
    // asked about.
    EXPECT_TRUE(GameType::getSimilarGames("CHINCHON").empty());
    // Eleven is the number of rows marked with family B in the table.
    EXPECT_EQ(GameType::getSimilarGames("vexaburacomano").size(), 11u);
    EXPECT_EQ(GameType::getSimilarGames("TRUCOESPANHOL").front(), "TRUCO");
    EXPECT_EQ(GameType::getSimilarGames("dominodraw"),
              (std::vector<std::string>{"DOMINO", "DOMINODRAW", "DOMINOMANO"}));
}

TEST_F(GameTypeTest, TutorialsInProduction) {
    EXPECT_FALSE(GameType::gameHasTutorial("TRUCOMINEIRO"));
    EXPECT_TRUE(GameType::gameHasTutorial("SUECA"));
    EXPECT_FALSE(GameType::gameHasTutorial("TRUCO"));
    // Switches on one flag and hands back the default for the others, so TRUCO gains its tutorial
    // while TRUCOMANO stays without.
    zt::CoreServices::hooks().remoteBoolean = [](const std::string& k, bool d) {
        return k == "TUTORIAL_TRUCO_PAULISTA_ENABLED" ? true : d;
    };
    EXPECT_TRUE(GameType::gameHasTutorial("TRUCO"));
    EXPECT_FALSE(GameType::gameHasTutorial("TRUCOMANO"));
    environment = "dev";
    EXPECT_TRUE(GameType::gameHasTutorial("TRUCOMINEIRO"));
}

// A name is matched in any case, as "xADREZ" shows, but a key has to be in upper case unless it is
// also a name in the current language.
TEST_F(GameTypeTest, NameLookupAndGuidedTutorial) {
    EXPECT_EQ(GameType::getGameType("TRUCO").value(), "TRUCO");
    EXPECT_EQ(GameType::getGameType("xADREZ").value(), "CHESS");
    EXPECT_EQ(GameType::getGameType("dominó").value(), "DOMINO");
    EXPECT_FALSE(GameType::getGameType("chess"));  // a lower-case key that is no localised name
    EXPECT_FALSE(GameType::getGameType(""));
    EXPECT_EQ(GameType::getGameName("CHESS"), "Xadrez");
    // In English "chess" is the game's own name, so the word refused above is now found.
    useLocale("_en_US");
    EXPECT_EQ(GameType::getGameType("chess").value(), "CHESS");

    struct Case {
        const char* game;
        const char* expected;
    };
    // POKER lacks the rankeada in the table just as SKETCH and MAUMAU do, but it must answer
    // "poker", so the poker family has to be decided before the missing rankeada.
    for (const auto& c : std::vector<Case>{{"pokertexas", "poker"},
                                           {"POKER", "poker"},
                                           {"trilha", "game_without_tournament"},
                                           {"SKETCH", "game_without_rankeada"},
                                           {"maumau", "game_without_rankeada"},
                                           {"buraco", "game_with_tournament"}}) {
        GameType::setCurrentGame(c.game);
        EXPECT_EQ(GameType::getGuidedTutorialGameType(), c.expected) << c.game;
        // The current game is kept in the spelling it was given, so code that reads it may meet
        // lower case.
        EXPECT_EQ(GameType::getCurrentGame().value(), c.game);
    }
}

}  // namespace
