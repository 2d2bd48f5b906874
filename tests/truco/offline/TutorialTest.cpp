/*
 * Checks the scripted tutorial decks, the rules that say when a tutorial is due, the marks that
 * record it as seen, and the bots' scripted bets. Tests of a dealt table go through startTutorial;
 * the others ask the deck fillers or the game's tutorial functions directly. Hands are compared as
 * lists of card ids, in dealing order.
 */
#include <map>
#include <set>

#include "TrucoFixtures.h"
#include "truco/offline/TrucoMineiroTutorialCardsFiller.h"
#include "truco/offline/TrucoPaulistaTutorialCardsFiller.h"
#include "truco/offline/Util.h"

using namespace zt;
using namespace zt::test;

namespace {

using Names = std::vector<std::string>;

std::vector<std::string> ids(const std::vector<TrucoCardPtr>& cards) {
    std::vector<std::string> out;
    for (const auto& c : cards) out.push_back(c->id);
    return out;
}

class TrucoTutorialTest : public TrucoTest {
  protected:
    void startTutorial(const std::string& type) {
        tutorialDue = true;
        game = make(type);
        game->onBeginConfirmation();
        // The tests read the hands straight after this, so the clock has to pass the bots' delay
        // first.
        run(TrucoGame::TUTORIAL_BOTS_DELAY_MS);
    }
};

TEST_F(TrucoTutorialTest, EveryScriptedDeckHoldsEachCardOnce) {
    // Thirteen hands reach past both scripts, so the decks reused for later hands are checked too.
    for (int hand = 1; hand <= 13; ++hand) {
        for (int mineiro = 0; mineiro < 2; ++mineiro) {
            const auto deck = mineiro ? TrucoMineiroTutorialCardsFiller(hand).getDeckPredefined()
                                      : TrucoPaulistaTutorialCardsFiller(hand).getDeckPredefined();
            const auto list = ids(deck);
            // The set drops repeats: 40 distinct ids in a deck of 40 leave no room for a card held
            // twice.
            EXPECT_EQ(std::set<std::string>(list.begin(), list.end()).size(), 40u) << hand << " " << mineiro;
            EXPECT_EQ(deck.size(), 40u);
        }
    }
    TrucoPaulistaTutorialCardsFiller first(1);
    // Four seats of three cards make twelve, already listed by the constructor before a deck is
    // asked for.
    EXPECT_EQ(first.insertedCards.size(), 12u);
    first.getDeckPredefined();
    EXPECT_EQ(first.insertedCards.size(), 13u);     // the vira joins them
    EXPECT_EQ(first.insertedCards.front(), "9,0");  // 3d: rank 9, suit 0
}

TEST_F(TrucoTutorialTest, PaulistaHandOneAsTheScriptDealsIt) {
    startTutorial("TRUCO");
    EXPECT_EQ(table->count("addBotDificultyDialog"), 0u);
    EXPECT_EQ(table->count("ignoreBotLevelSelection"), 1u);
    EXPECT_EQ(game->diff, 1);
    EXPECT_EQ(seat(2)->bot->options().level, 3);
    EXPECT_EQ(game->vira->id, "7c");
    EXPECT_EQ(ids(seat(0)->hand), (Names{"3d", "2h", "Qs"}));
    EXPECT_EQ(ids(seat(1)->hand), (Names{"4h", "4s", "4d"}));
    EXPECT_EQ(ids(seat(2)->hand), (Names{"Ad", "Qh", "2c"}));
    EXPECT_EQ(ids(seat(3)->hand), (Names{"5h", "5s", "5d"}));
    // 40 cards less the 12 dealt and the vira leave 27.
    EXPECT_EQ(game->deck.size(), 27u);
    EXPECT_EQ(game->setStartingSlot, 0);
    EXPECT_EQ(game->currentSlot, 0);
    // Seat by seat, and the table told not to save while the tutorial deal runs.
    const auto deals = table->texts("distribute");
    EXPECT_EQ(deals[0], "distribute(SOUTH,o03ao03)");
    // WEST's first card stands at index 3 because SOUTH's three come before it; a deal going round
    // the table would put it at index 1.
    EXPECT_EQ(deals[3], "distribute(WEST,c04ac04)");
    // names() keeps order and repeats, so this equality also shows that each of the four was
    // called exactly once.
    EXPECT_EQ(table->names({"createDeck", "beginDistribution", "setCanSave", "setShowTutorial"}),
              (Names{"createDeck", "beginDistribution", "setCanSave", "setShowTutorial"}));
    EXPECT_EQ(table->last("setShowTutorial").text(), "setShowTutorial(true)");
}

TEST_F(TrucoTutorialTest, MineiroTwoSeatsHandTwoAndHandsBeyondTheScripts) {
    const auto two = TrucoMineiroTutorialCardsFiller(2).getDeckPredefined();
    // Dealt from the back, seat by seat: SOUTH's three, then NORTH's.
    EXPECT_EQ((Names{two[39]->id, two[38]->id, two[37]->id}), (Names{"7d", "2d", "As"}));
    EXPECT_EQ((Names{two[36]->id, two[35]->id, two[34]->id}), (Names{"Qh", "Qs", "Qd"}));
    EXPECT_EQ(two[33]->id, "2c");  // group 3 stays in the deck with two seats
    // Hands without a script of their own get the deck of hand 1.
    EXPECT_EQ(ids(TrucoMineiroTutorialCardsFiller(7).getDeckPredefined()),
              ids(TrucoMineiroTutorialCardsFiller(1).getDeckPredefined()));
    EXPECT_EQ(ids(TrucoPaulistaTutorialCardsFiller(13).getDeckPredefined()),
              ids(TrucoPaulistaTutorialCardsFiller(1).getDeckPredefined()));
    startTutorial("TRUCOMINEIROMANO");
    EXPECT_EQ(game->vira, nullptr);
    EXPECT_EQ(ids(seat(0)->hand), (Names{"7h", "2h", "3c"}));
    EXPECT_EQ(ids(seat(1)->hand), (Names{"4h", "4s", "4d"}));
    // Two seats take six cards and no vira is turned, so 34 of the 40 remain.
    EXPECT_EQ(game->deck.size(), 34u);
}

TEST_F(TrucoTutorialTest, WhenATutorialIsDue) {
    struct Case {
        const char* type;
        const char* env;
        std::set<std::string> flags;
        std::set<std::string> marks;
        bool due;
    };
    // In "prod" a remote flag has to open the tutorial, and the mineiro mano flag opens it for
    // TRUCO too. A mark closes it for its own game type alone: with "tutorialTRUCO" set, TRUCOMANO
    // is still due.
    const Case cases[] = {
        {"TRUCO", "dev", {}, {}, true},
        {"TRUCOESPANHOL", "dev", {}, {}, false},
        {"TRUCO", "prod", {}, {}, false},
        {"TRUCO", "prod", {"TUTORIAL_TRUCO_MINEIRO_MANO_ENABLED"}, {}, true},
        {"TRUCO", "dev", {}, {"tutorialTRUCO"}, false},
        {"TRUCOMANO", "dev", {}, {"tutorialTRUCO"}, true},
    };
    for (const auto& c : cases) {
        game = make(c.type);
        auto f = testFacts();
        const std::string env = c.env;
        f.environment = [env] { return env; };
        const auto flags = c.flags;
        f.remoteFlag = [flags](const std::string& k) { return flags.count(k) > 0; };
        const auto marks = c.marks;
        f.storeMark = [marks](const std::string& k) { return marks.count(k) > 0; };
        game->setFacts(f);
        EXPECT_EQ(game->needShowTutorial(), c.due) << c.type << " " << c.env;
    }
}

TEST_F(TrucoTutorialTest, TheMarksOfTheTutorials) {
    std::map<std::string, bool> store;
    TrucoFacts f = testFacts();
    // operator[] adds false for a key not met before, so each mark starts unset and the first
    // question finds the tutorial due.
    f.storeMark = [&store](const std::string& k) { return store[k]; };
    f.setStoreMark = [&store](const std::string& k) { store[k] = true; };
    EXPECT_TRUE(TrucoGame::needShowIronHandTutorial(f));
    TrucoGame::tutorialIronHandEnded(f);
    EXPECT_TRUE(store["tutorialTRUCOironHand"]);
    EXPECT_FALSE(TrucoGame::needShowIronHandTutorial(f));
    // The mark "tutorialTRUCO" is expected even for a name such as "whatever".
    TrucoGame::tutorialEnded("whatever", f);
    EXPECT_TRUE(store["tutorialTRUCO"]);
}

TEST_F(TrucoTutorialTest, TheTutorialBotsFollowTheScript) {
    startTutorial("TRUCO");
    // With the table's own bots gone, no seat acts by itself and the bot built below is the only
    // one that thinks.
    for (auto& s : game->slots) s->bot.reset();
    game->onReadyToPlay();
    // The first six draws are at most 0.5, so chance cannot change the bot's answers from one run
    // to the next.
    Util passing = drawsThat(true, 6);
    TrucoBot west(*game, seat(1), 1, 4, passing);
    // Gives the seat the turn and raises for it. The lambda returns nothing because ASSERT_TRUE
    // can only leave a void function.
    const auto call = [&](int idx) {
        game->currentSlot = idx;
        const auto ruling = game->playBet(seat(idx), TrucoGame::RAISE);
        ASSERT_TRUE(ruling.isDone()) << ruling.reason;
    };
    // Lets the called side run and moves on to the next hand. Each seat is asked just before it
    // answers, since one seat's run can settle the call for its partner.
    const auto runAndDealOn = [&] {
        for (const auto& s : game->slots)
            if (game->doIHaveToAnswer(s)) {
                ASSERT_TRUE(game->playBet(s, TrucoGame::RUN).isDone());
            }
        run(TrucoGame::HAND_SCORING_DELAY_MS);
        game->onReadyToPlay();
    };
    // Hands 1 to 3: a hopeless hand still accepts.
    call(0);
    // Repeated before each decision, as the table has changed since the bot last looked.
    west.collectData();
    EXPECT_EQ(west.thinkAboutBetAnswer(), TrucoGame::ACCEPT);
    runAndDealOn();
    call(game->currentSlot);
    runAndDealOn();
    // Hand 3: the rival seat calls at once.
    ASSERT_EQ(game->getCurrentGame(), 3);
    EXPECT_EQ(ids(seat(1)->hand), (Names{"3h", "3s", "3c"}));
    west.collectData();
    TrucoBotAction a;
    EXPECT_TRUE(west.thinkAboutBet(a));
    EXPECT_EQ(a.code, TrucoGame::RAISE);
    call(game->currentSlot);
    runAndDealOn();
    // After hand 3 every call is run from.
    call(0);
    west.collectData();
    EXPECT_EQ(west.thinkAboutBetAnswer(), TrucoGame::RUN);
    // Once the mark is written the bots play as ever, while the hands stay scripted.
    auto f = testFacts();
    f.storeMark = [](const std::string&) { return true; };
    game->setFacts(f);
    EXPECT_FALSE(game->needShowTutorial());
    // This is the fourth run, so it ends hand 4 and the deal that follows is the fifth.
    runAndDealOn();
    EXPECT_EQ(ids(seat(0)->hand), (Names{"Ah", "Jc", "3c"}));  // hand 5 of the script
}

}  // namespace
