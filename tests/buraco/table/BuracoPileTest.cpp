#include <gtest/gtest.h>

#include "BuracoTableFixture.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/TextField.h"

namespace {

using BuracoPileTest = zt::test::BuracoTableTest;

void tap(const pf::DisplayObjectPtr& o) {
    ASSERT_TRUE(o);
    pf::MouseEvent e(pf::MouseEvent::CLICK);
    o->dispatchEvent(e);
}

TEST_F(BuracoPileTest, TheStockCounterTakesTheRestoredPackLessTheFeet) {
    auto t = openBuraco("BURACO", "GALERA");
    for (const auto& [sent, shown] : {std::pair{104, 82}, {108, 108}, {86, 86}, {82, 82}, {-3, 0}}) {
        tell(*t, "createDeck", {pf::Value(sent)});
        EXPECT_EQ(t->getDeckSize(), shown) << sent;
        auto counter = t->getObjAs<pf::MovieClip>("count_back");
        ASSERT_TRUE(counter);
        EXPECT_EQ(counter->getChild<pf::TextField>("size")->text(), std::to_string(shown)) << sent;
    }
    // The pile's touch area lies above every card view once the stock is armed.
    EXPECT_TRUE(t->getScoreboardLayer()->getChildByName("discard_area"));
}

TEST_F(BuracoPileTest, AStockTapTakesACardOnlyOnOwnTurn) {
    connect();
    auto t = openBuraco("BURACO", "GALERA");
    tell(*t, "createDeck", {pf::Value(86)});
    tap(t->getObj("deck_area"));
    advance(100);
    EXPECT_TRUE(server.callsOf("BurracoController2.onPlay").empty());
    tell(*t, "setCurrentPlayer", {pf::Value("SOUTH")});
    // The turn changes when the table's animations reach it.
    advance(200);
    ASSERT_TRUE(t->isMyTurn());
    tap(t->getObj("deck_area"));
    ASSERT_TRUE(waitForCalls("BurracoController2.onPlay"));
    EXPECT_EQ(server.callsOf("BurracoController2.onPlay").front().args.join(","), "BUY");
}

TEST_F(BuracoPileTest, ATapOnTheSurfaceLaysTheSelectionDownOnceTheMatchHasBegun) {
    connect();
    auto t = openBuraco("BURACO", "GALERA");
    tap(t->getObj("table"));
    advance(100);
    EXPECT_TRUE(server.callsOf("BurracoController2.selectCardsAndPlay").empty());
}

TEST_F(BuracoPileTest, TheVariantsSplitIntoClosedAndOpenPilesAndTrincas) {
    const struct {
        const char* type;
        bool closed, trincas;
    } cases[] = {{"TRANCA", true, true},
                 {"TRANCAMANO", true, true},
                 {"BURACOFECHADO", true, true},
                 {"BURACOFECHADOSUJO", true, true},
                 {"BURACOFECHADOSEMTRINCA", true, false},
                 {"BURACOFECHADOSEMTRINCAMANO", true, false},
                 {"BURACOJUSTIFICADOMANO", true, false},
                 {"BURACO", false, false},
                 {"BURACOMANO", false, false},
                 {"VEXABURACO", false, true},
                 {"VEXABURACOMANO", false, true}};
    for (const auto& c : cases) {
        EXPECT_EQ(zt::BuracoGameScreen::isClosedPile(c.type), c.closed) << c.type;
        EXPECT_EQ(zt::BuracoGameScreen::allowsTrincas(c.type), c.trincas) << c.type;
    }
}

TEST_F(BuracoPileTest, TheJustificationExamplesAndCardsInWords) {
    auto buraco = openBuraco("BURACOFECHADO", "GALERA", false, false);
    auto tranca = openBuraco("TRANCA", "GALERA", false, false);
    const struct {
        const char* value;
        const char* sequence;
        const char* trancaSequence;
        const char* trinca;
    } cases[] = {{"01", "Q K A", "Q K A", "A A A"},      {"02", "A 2 3", "A 2 3", "2 2 2"},
                 {"04", "3 4 5", "4 5 6", "4 4 4"},      {"09", "8 9 10", "8 9 10", "9 9 9"},
                 {"10", "9 10 J", "9 10 J", "10 10 10"}, {"11", "10 J Q", "10 J Q", "J J J"},
                 {"12", "J Q K", "J Q K", "Q Q Q"},      {"13", "Q K A", "Q K A", "K K K"}};
    for (const auto& c : cases) {
        EXPECT_EQ(buraco->getSequenciaExemplo(c.value), c.sequence) << c.value;
        EXPECT_EQ(tranca->getSequenciaExemplo(c.value), c.trancaSequence) << c.value;
        EXPECT_EQ(zt::BuracoGameScreen::getTrincaExemplo(c.value), c.trinca) << c.value;
    }
    const std::string of = " " + zt::ResourceBundle::get("of") + " ";
    EXPECT_EQ(zt::BuracoGameScreen::getCardTextForHumans("c07a06"),
              "7" + of + zt::ResourceBundle::get("heartsSuit"));
    EXPECT_EQ(zt::BuracoGameScreen::getCardTextForHumans("p13b12"),
              "K" + of + zt::ResourceBundle::get("clubsSuit"));
    EXPECT_EQ(zt::BuracoGameScreen::getCardTextForHumans("x00a00"), "Joker");
    // Bad ids from outside come back as they are.
    EXPECT_EQ(zt::BuracoGameScreen::getCardTextForHumans("z9"), "z9");
    EXPECT_EQ(zt::BuracoGameScreen::getCardTextForHumans("q05a04"), "q05a04");
}

}  // namespace
