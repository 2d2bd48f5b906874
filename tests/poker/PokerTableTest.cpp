// The poker table's set-up and rules of display: the seats in use by table size and player id, the
// training room's bot chairs at each level, the listener alias it answers to, the stake levels without
// slider and the felt colours; the tables of hand-worked cases for the order of the user's cards and
// the chip piles; and bad server input, which is logged while the table goes on.
#include <gtest/gtest.h>

#include "PokerTableFixture.h"
#include "graphics/cards/CardArt.h"
#include "graphics/component/BotDificultyDialog.h"
#include "poker/PokerClips.h"
#include "support/StderrFile.h"
#include "support/TrainingSetup.h"
#include "utils/Register.h"

namespace {

using namespace zt;
using namespace zt::test::steps;
using Seats = std::vector<std::string>;

// Gives these tests a suite name of their own. The helpers come from PokerTableTest, whose
// destructor closes the tables still on the stage, so a test may end without closing its last one.
class PokerSetUpTest : public zt::test::PokerTableTest {};

// A six-seat table gives three results in these cases. P1 and P5 leave out D and H, P2 and P6
// leave out C and G, and P3 uses all eight seats. Size 5 also gives the full eight, just as size 8
// does. The vectors are compared with their order, so usedChairs has to return the seats in the
// sequence written here.
TEST_F(PokerSetUpTest, TheSeatsInUseFollowTheTableSizeAndThePlayerId) {
    const struct {
        int size;
        const char* playerId;
        Seats seats;
    } cases[] = {
        {4, "P3", {"A", "C", "E", "G"}},
        {6, "P1", {"A", "B", "C", "E", "F", "G"}},
        {6, "P5", {"A", "B", "C", "E", "F", "G"}},
        {6, "P2", {"A", "B", "D", "E", "F", "H"}},
        {6, "P6", {"A", "B", "D", "E", "F", "H"}},
        {6, "P3", {"A", "B", "C", "D", "E", "F", "G", "H"}},
        {8, "P1", {"A", "B", "C", "D", "E", "F", "G", "H"}},
        {5, "P1", {"A", "B", "C", "D", "E", "F", "G", "H"}},
    };
    // usedChairs is called without a table, so the rule is checked here by itself, and the table
    // opened below shows that the stage follows it.
    for (const auto& c : cases)
        EXPECT_EQ(PokerGameScreen::usedChairs(c.size, c.playerId), c.seats) << c.size << " " << c.playerId;
    auto t = openPoker("POKERTEXAS", 6, "GALERA_1", "GALERA", "P2");
    // openPoker returns null when the game that opened is not a PokerGameScreen. The assertion
    // ends the test there, before the pointer is used.
    ASSERT_TRUE(t);
    for (const char* seat : {"A", "B", "D", "E", "F", "H"})
        EXPECT_TRUE(t->getPokerAvatar(seat)->visible()) << seat;
    // The unused seats keep their avatars and are only hidden: getPokerAvatar has to return an
    // object for C and G too.
    for (const char* seat : {"C", "G"}) EXPECT_FALSE(t->getPokerAvatar(seat)->visible()) << seat;
}

// The alias does not vary with the game's name: a POKERTEXAS table answers to the plain poker
// name, and neither spelling with the game in it is accepted. pokerSession addresses the table by
// these same two names, so changing either one here means changing it in the fixture as well.
TEST_F(PokerSetUpTest, TheTableAnswersOnlyItsOwnListenerAlias) {
    auto t = openPoker("POKERTEXAS");
    ASSERT_TRUE(t);
    EXPECT_TRUE(t->hasClassAvailableForInvocation("PokerScreenUserInterface"));
    EXPECT_FALSE(t->hasClassAvailableForInvocation("PokertexasScreenUserInterface"));
    EXPECT_FALSE(t->hasClassAvailableForInvocation("PokerTexasScreenUserInterface"));
    EXPECT_EQ(t->getRemoteClassName(), "PokerController");
}

// The slider depends on game and level together. ABONADOS_2 has none in POKERTEXAS but has one in
// POKER, and ABONADOS_2SL brings it back in POKERTEXAS. The felt follows the level in these cases,
// and a level with an unknown name gets green and a slider.
TEST_F(PokerSetUpTest, StakeLevelsWithoutSliderAndTheFeltColours) {
    const struct {
        const char* game;
        const char* type;
        bool noBar;
        const char* felt;
    } cases[] = {
        {"POKERTEXAS", "ABONADOS_2", true, "blue"},       {"POKERTEXAS", "ABONADOS_2SL", false, "blue"},
        {"POKER", "ABONADOS_2", false, "blue"},           {"POKERTEXAS", "INICIANTES_1", true, "green"},
        {"POKERTEXAS", "ABONADOS_3", false, "red"},       {"POKERTEXAS", "ABONADOS_4", false, "black"},
        {"POKERTEXAS", "SOMETHING_ELSE", false, "green"},
    };
    for (const auto& c : cases) {
        auto t = openPoker(c.game, 4, c.type);
        ASSERT_TRUE(t) << c.type;
        EXPECT_EQ(t->isNoBarTable(), c.noBar) << c.game << " " << c.type;
        // The frame label is searched for the suffix instead of being compared whole, because the
        // part before it depends on the screen's shape, as in "ultrawide_nobar". Comparing with
        // noBar checks both directions: a table with a slider must not stand on such a frame.
        EXPECT_EQ(t->gameScreen->currentLabel().find("_nobar") != std::string::npos, c.noBar) << c.type;
        EXPECT_EQ(frameOf(t->tableClip("poker_table")), c.felt) << c.type;
        t->close(false);
    }
    // A stored colour wins over the stake level's, also after a change of language.
    Register::getInstance().setValue("tableColor_POKERTEXAS", "RED");
    auto t = openPoker("POKERTEXAS", 4, "ABONADOS_4");
    // ABONADOS_4 alone would give black, as in the cases above, so red can only come from the
    // stored colour. It is stored in capitals while the frame label is in small letters.
    EXPECT_EQ(frameOf(t->tableClip("poker_table")), "red");
    t->languageChanged();
    EXPECT_EQ(frameOf(t->tableClip("poker_table")), "red");
    // The register is shared, so the key has to go before the next table opens. With RED still
    // stored, that table would be red and the check for black would fail.
    Register::getInstance().deleteKey("tableColor_POKERTEXAS");
    auto plain = openPoker("POKERTEXAS", 4, "ABONADOS_4");
    plain->changeTableType("green");
    EXPECT_EQ(frameOf(plain->tableClip("poker_table")), "black") << "without a stored colour nothing changes";
}

// Each level is followed from the choice in the dialog to the number sent to the server and then
// to the chairs: easy sends 1 and fills four, medium sends 2 and fills six, hard sends 3 and fills
// all eight.
TEST_F(PokerSetUpTest, ATrainingTableSeatsTheBotChairsOfTheChosenLevel) {
    const struct {
        const char* level;
        int number;
        Seats seats;
    } cases[] = {
        {"easy", 1, {"A", "C", "E", "G"}},
        {"medium", 2, {"A", "C", "D", "F", "E", "G"}},
        {"hard", 3, {"A", "B", "C", "D", "E", "F", "G", "H"}},
    };
    connect();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        zt::test::showTrainingSetup("pokertexas");
        // The size is 8 at each level, so the smaller sets of chairs come from the level chosen
        // and not from the size of the table.
        auto t = openPoker("POKERTEXAS", 8, "TREINO_1", "TREINO");
        ASSERT_TRUE(t);
        auto s = pokerSession();
        ASSERT_TRUE(s.run({
            send("drawBotsButton", {true}),
            wait(500),
            act("the user picks the level",
                [&] {
                    auto dialog = t->guiLayer->getChildByName("BotDificultyDialog");
                    // An ASSERT inside a lambda leaves only the lambda. It keeps a null dialog
                    // from reaching playTrainingLevel, and the test itself stops at the
                    // ASSERT_TRUE around run.
                    ASSERT_TRUE(dialog) << "the table asks for the level at once";
                    zt::test::playTrainingLevel(dialog, c.level);
                }),
            expect("onFillWithBots", {c.number}),
            send("beginConfirmation"),
            wait(500),
            expect("onBeginConfirmation"),
            check("the bot chairs of the level",
                  [&] {
                      // The order counts here as well: the medium level lists D and F before E and
                      // G, so sorting tempDirections by letter would fail this check.
                      if (t->tempDirections != c.seats) return false;
                      for (const auto& seat : PokerClips::seats()) {
                          // The loop goes through the seats of PokerClips and not through those of
                          // the level, so a chair that should be empty but still shows its avatar
                          // fails too.
                          const bool used = std::find(c.seats.begin(), c.seats.end(), seat) != c.seats.end();
                          if (t->getPokerAvatar(seat)->visible() != used) return false;
                      }
                      return true;
                  }),
        }));
        t->close(false);
        ml.advance(500);
    }
}

// Two players already sit at A and C when the server offers the bots. Medium sends 2, the same
// number as at a training table, and the hand is then dealt to the same two seats.
TEST_F(PokerSetUpTest, AnOnlineTableAsksForTheBotsLevelAtOnce) {
    connect();
    auto t = openPoker("POKERTEXAS", 4);
    ASSERT_TRUE(t);
    auto s = pokerSession();
    // The steps of seat end with a wait of 3000, so both players are in place before
    // drawBotsButton arrives.
    ASSERT_TRUE(s.run(join(
        seat({"A", "C"}), {
                              send("drawBotsButton", {true}),
                              wait(500),
                              act("the user picks the level",
                                  [&] {
                                      auto dialog = t->guiLayer->getChildByName("BotDificultyDialog");
                                      ASSERT_TRUE(dialog) << "the table asks for the level at once";
                                      zt::test::playTrainingLevel(dialog, "medium");
                                  }),
                              expect("onFillWithBots", {2}),
                              send("beginDistribution2", {false}),
                              send("setDealer", {"A", "A", "C", 0}),
                              send("distributePokerTexas", {codes({"A", "C"}), codes({"c01", "e13"}), false}),
                              wait(3000),
                          })));
    // Looked up only after the deal, so a dialog that stayed open, or a second one opened by a
    // later message, would still be found by its name.
    EXPECT_FALSE(t->guiLayer->getChildByName("BotDificultyDialog")) << "one dialog, closed by the choice";
}

TEST_F(PokerSetUpTest, OnATallScreenTheBetControlsSitAtTheBottomOfTheUsableHeight) {
    zt::test::signIn(true);
    for (int height : {1300, 1400, 1600}) {
        SCOPED_TRACE(height);
        // The size has to be set before makePoker, which builds the table for the stage as it is
        // at that moment.
        useSize(640, height, false);
        auto t = makePoker("POKERTEXAS", 8, "ABONADOS_3");
        EXPECT_EQ(t->gameScreen->currentLabel(), "ultrawide");
        auto area = t->getObj("player_area");
        // The lower edge of the bar is its y plus its height, since y grows downwards. It is
        // compared with half a unit of tolerance because the layout may give fractions.
        EXPECT_NEAR(area->y() + area->height(), Screen::getMaxH(), 0.5);
        // The buttons stay inside the bar, the seats above it.
        auto run = t->getObj("button_run");
        EXPECT_GE(run->y(), area->y());
        EXPECT_LE(run->y() + run->height(), Screen::getMaxH() + 0.5);
        auto box = t->getHand("A");
        // A smaller y lies higher on the screen, so this keeps the user's hand above the bar at
        // each of the three heights.
        EXPECT_LT(box->y() + 46, area->y());
        t->close(false);
    }
    // A hold'em table without slider goes to its own tall frame.
    auto t = makePoker("POKERTEXAS", 4, "ABONADOS_2");
    // The stage still has the last size of the loop, 640 by 1600, so the tall layout applies here
    // too. What differs is the stake level: ABONADOS_2 has no slider in POKERTEXAS, which adds the
    // suffix to the label.
    EXPECT_EQ(t->gameScreen->currentLabel(), "ultrawide_nobar");
}

// The rank decides first and the suit only between equal ranks, in the order c, e, o, p. So p05
// comes before c10 although p is the last suit, and p01 does not come before c02 because the ace
// ranks above the king.
TEST_F(PokerSetUpTest, TheUsersCardsSortTwosFirstAcesLastThenBySuit) {
    const struct {
        const char* a;
        const char* b;
        bool before;
    } cases[] = {
        {"c02", "p05", true},  {"p05", "c10", true},  {"c10", "o13", true}, {"o13", "e01", true},
        {"e01", "o13", false}, {"c05", "e05", true},  {"e05", "o05", true}, {"o05", "p05", true},
        {"c01", "e01", true},  {"p01", "c02", false}, {"o11", "c12", true}, {"c12", "c11", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PokerGameScreen::orderCard(c.a, c.b), c.before) << c.a << " " << c.b;
}

// The piles show the amount only roughly. 1234 becomes two chips of 500, two of 100 and one of 25,
// which is 1225, and the remaining 9 is not drawn. 60000 becomes one of 50000 and four of 2000,
// which is 58000, because a pile stops at four chips.
TEST_F(PokerSetUpTest, ThePotIsDrawnInAtMostThreePilesOfAtMostFourChips) {
    auto t = openPoker("POKERTEXAS");
    ASSERT_TRUE(t);
    auto pot = t->tableClip("pot");
    // Amount, piles, and per pile its chip value and the chips shown.
    const struct {
        double amount;
        int piles;
        std::vector<std::pair<int, int>> chips;
    } cases[] = {
        {100, 1, {{25, 4}}}, {1234, 3, {{500, 2}, {100, 2}, {25, 1}}}, {5, 1, {{5, 1}}},
        {1, 1, {{1, 1}}},    {60000, 2, {{50000, 1}, {2000, 4}}},
    };
    for (const auto& c : cases) {
        t->updateFichas(pot, c.amount);
        ASSERT_TRUE(pot->visible()) << c.amount;
        // The pot clip has one frame for each number of piles, so the frame number is the count
        // itself.
        EXPECT_EQ(pot->currentFrame(), c.piles) << c.amount;
        for (size_t i = 0; i < c.chips.size(); ++i) {
            // The clips are numbered from 1 and the vector from 0, hence the i + 1.
            auto pile = pot->getChild<pf::MovieClip>("pilha" + std::to_string(i + 1));
            ASSERT_TRUE(pile) << c.amount;
            int visible = 0;
            for (int f = 1; f <= 4; ++f) {
                auto chip = pile->getChild<pf::MovieClip>("ficha" + std::to_string(f));
                // All four chips of a pile carry its value, the hidden ones too. Only their
                // visibility tells how many are shown, and the sum below counts that.
                EXPECT_EQ(frameOf(chip), "v" + std::to_string(c.chips[i].first)) << c.amount;
                visible += chip->visible() ? 1 : 0;
            }
            EXPECT_EQ(visible, c.chips[i].second) << c.amount << " pile " << i + 1;
        }
    }
    // The pot was visible after the last amount, so this shows that zero hides it again.
    t->updateFichas(pot, 0);
    EXPECT_FALSE(pot->visible());
}

TEST_F(PokerSetUpTest, APokerFaceKeepsItsRankAndSuitOnTheCardAndTheTenStandsFurtherLeft) {
    auto t = openPoker("POKER");
    ASSERT_TRUE(t);
    // A text's width counts the glyphs' side bearings: that much of it may pass the edge unseen.
    const double bearing = 2;
    // Filled by the one-digit branch and read by the branch for tens. The codes therefore list c10
    // and p10 last; a ten placed first would be compared with zeros.
    double oneDigitX = 0, oneDigitWidth = 0;
    for (const char* code : {"c02", "p05", "o13", "e01", "c10", "p10"}) {
        SCOPED_TRACE(code);
        auto card = t->createCard(code);
        card->setFliped(false);
        card->showCard(false);
        t->adjustCardValueAndSuit(card);
        auto rank = card->valueTxt();
        ASSERT_TRUE(rank);
        // The bounds are taken in the card's own coordinates, so they can be compared directly
        // with the edges in CardArt.
        const pf::Rectangle box = rank->getBounds(card.get());
        // Where the glyphs begin, for a text centred in its field: half the unused width is added
        // to the field's left edge. A field at 0 with width 40 and a text of 24 gives 8.
        const double left = box.x + (box.width - rank->textWidth()) / 2;
        EXPECT_GE(left, CardArt::LEFT - bearing) << "the rank starts on the card";
        EXPECT_GE(box.y + 2, CardArt::TOP) << "and stands under its top edge";
        const pf::Rectangle suit = card->suit()->getBounds(card.get());
        EXPECT_TRUE(suit.x >= CardArt::LEFT && suit.y >= CardArt::TOP &&
                    suit.x + suit.width <= CardArt::LEFT + CardArt::W &&
                    suit.y + suit.height <= CardArt::TOP + CardArt::H)
            << "the suit signs lie on the card";
        if (card->getNumber() != "10") {
            oneDigitX = rank->x();
            // Ranks differ in width, so the widest one is kept, and the ten has to exceed one and
            // a half times that.
            oneDigitWidth = std::max(oneDigitWidth, rank->textWidth());
        } else {
            EXPECT_EQ(rank->x(), oneDigitX - 10) << "a ten stands 10 further left";
            // A format without letter spacing counts as 0 and fails, so the narrower spacing must
            // be set explicitly.
            EXPECT_LT(rank->getTextFormat(0, 1).letterSpacing.value_or(0), 0) << "drawn narrower";
            EXPECT_GT(rank->textWidth(), oneDigitWidth * 1.5) << "with its two digits apart";
        }
    }
}

// All the bad messages go to one table in one session, and a normal hand closes it. Damage that
// shows only later, such as a hand or a pot left in a wrong state, would then spoil that last
// deal.
TEST_F(PokerSetUpTest, BadServerInputIsLoggedAndTheTableGoesOn) {
    connect();
    auto t = openPoker("POKERTEXAS", 4, "ABONADOS_3");
    ASSERT_TRUE(t);
    auto s = pokerSession();
    // Has to exist before the session runs, since the messages looked for at the end are written
    // while the steps are played.
    zt::test::StderrFile console;
    ASSERT_TRUE(s.run(join(
        seat({"A", "C"}),
        {
            send("enterPlayer", {"Z", "zeca", "av01"}),
            send("playerBet", {"Z", 50, "CALL", 4950}),
            send("beginDistribution2", {false}),
            send("setDealer", {"A", "A", "C", 0}),
            send("distributePokerTexas", {codes({"A", "C", "Q"}), codes({"zz9", "c01"}), false}),
            send("distributeCommunityCard", {"x99", false}),
            wait(3000),
            check("a seat that does not exist and a card that names none change nothing",
                  [&] {
                      const auto mine = t->handOf("A");
                      // The unknown code does not shorten the hand: A still holds two cards, with
                      // o01 standing where "zz9" was sent and c01 after it. Q gets no cards, and
                      // the bet for Z is recorded nowhere.
                      return mine.size() == 2 && mine[0]->value() == "o01" && mine[1]->value() == "c01" &&
                             t->handOf("Q").empty() && t->communityCards.empty() && t->roundBet("Z") == 0;
                  }),
            // A range whose lowest raise is above its highest: no raise is offered or sent.
            send("setBetRange", {0, 100, 50}),
            send("setCurrentPlayer", {"A"}),
            wait(1500),
            expect("startCurrentPlayerTimer", pf::List{}),
            check("a range whose lowest raise is above its highest still offers check and raise: the "
                  "server judges the amount",
                  [&] { return shown(t->getObj("button_check")) && shown(t->getObj("button_raise")); }),
            act("the user checks", [&] { ASSERT_TRUE(tap(*t, "button_check")); }),
            expect("onPlayMobile", {"CHECK", 0}),
            // The pot paid to a seat nobody sits at, and to a nick nobody has.
            send("updatePotCash", {400}),
            send("showdown", {"", 400, mapOf({}), mapOf({}), codes({}), codes({}), false, codes({"E", "A"})}),
            send("showdown", {"nobody", 400, mapOf({}), mapOf({}), codes({}), codes({}), false, codes({})}),
            wait(6000),
            send("endMatch", {400, mapOf({}), mapOf({}), codes({}), codes({}), codes({"E"})}),
            wait(9000),
            expect("removeNoCash", pf::List{}),
            expect("onEndMatch"),
            // The next hand plays as usual.
            send("beginDistribution2", {false}),
            send("distributePokerTexas", {codes({"A", "C"}), codes({"o05", "o06"}), false}),
            wait(3000),
            check("the next hand is dealt",
                  [&] { return t->handOf("A").size() == 2 && t->handOf("A")[1]->value() == "o06"; }),
        })));
    // The fragments are searched in the whole text, so neither the order of the messages nor how
    // often each one appears is checked.
    const std::string log = console.written();
    for (const char* line :
         {"no seat \"Z\"", "\"zz9\" names no card", "\"x99\" names no card", "is above the highest",
          "goes to the empty seat E", "\"nobody\" sits at no seat"})
        EXPECT_NE(log.find(line), std::string::npos) << line;
}

}  // namespace
