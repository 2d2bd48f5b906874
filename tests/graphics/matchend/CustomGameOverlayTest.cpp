#include <gtest/gtest.h>

#include "MatchEndFixture.h"
#include "graphics/cards/CosmeticChoices.h"
#include "graphics/matchend/MatchEndSeams.h"
#include "graphics/matchend/cosmetics/CosmeticCatalogue.h"
#include "graphics/matchend/cosmetics/CosmeticOwnership.h"
#include "graphics/matchend/cosmetics/CustomGameOverlay.h"
#include "graphics/screen/Dialog.h"
#include "graphics/screen/DialogKit.h"
#include "graphics/table/GameMenuSeams.h"

namespace zt::test {
namespace {

/// A table that records the deck styles it is told to draw.
class LooksTable : public StandInTable {
  public:
    using StandInTable::StandInTable;
    void changeCardType(const std::string& style) override { styles.push_back(style); }
    std::vector<std::string> styles;
};

class CustomGameOverlayTest : public MatchEndTest {
  protected:
    CustomGameOverlayTest() { MatchEndSeams::install(); }
    ~CustomGameOverlayTest() override { DIVUUser::itemsBought.reset(); }
    std::shared_ptr<LooksTable> looksTable(const std::string& game, const std::string& room = "TREINO") {
        LobbySelection::selectedRoomType = room;
        auto t = makeTable<LooksTable>(game, room);
        root->addScreen(t);
        opened.push_back(t);
        return t;
    }
    std::shared_ptr<CustomGameOverlay> chooser(GameScreen& t) {
        auto c =
            std::dynamic_pointer_cast<CustomGameOverlay>(GameMenuSeams::hooks().newCustomGameOverlay(t, {}));
        t.addChild(c);
        return c;
    }
    std::vector<std::shared_ptr<LooksTable>> opened;
};

TEST_F(CustomGameOverlayTest, TheLookupsGiveTheChoiceOrTheGamesDefault) {
    struct Case {
        const char* game;
        const char* deck;
    };
    for (const Case& c : {Case{"TRUCO", "TRADICIONALa"}, Case{"BURACO", "VEXA"}, Case{"SCOPA", "NAPOLITANa"},
                          Case{"CACHETA", "TRADICIONAL"}, Case{"TRUCOESPANHOL", "ESPANHOLa"}})
        EXPECT_EQ(CustomGameOverlay::getCardType(c.game), c.deck) << c.game;
    EXPECT_EQ(CustomGameOverlay::getTableColor("TRUCO", "RANKEADAPRO_5"), "red");
    EXPECT_EQ(CustomGameOverlay::getTableColor("TRUCO"), "green");
    EXPECT_EQ(CustomGameOverlay::getDominoType("DOMINO"), "normal");
    // A signed-out user's choices, under the game-only keys, are read back.
    auto& store = Register::getInstance();
    store.setValue("cardType_SCOPA", "POKERb");
    store.setValue("tableType_SCOPA", "CASSINO");
    store.setValue("dominoType_DOMINO", "wood");
    EXPECT_EQ(CustomGameOverlay::getCardType("SCOPA"), "POKERb");
    // Felts are read in one case, whoever wrote them.
    EXPECT_EQ(CustomGameOverlay::getTableType("SCOPA"), "cassino");
    // Signed in, a game-only deck moves to the user's own key.
    signIn();
    EXPECT_EQ(CustomGameOverlay::getCardType("SCOPA"), "POKERb");
    EXPECT_TRUE(store.getValue("cardType_SCOPA").isNullish());
    EXPECT_EQ(store.getString("cardType_SCOPAana"), "POKERb");
    EXPECT_EQ(CustomGameOverlay::getDominoType("DOMINO"), "wood");
    EXPECT_EQ(store.getString("dominoType_DOMINOana"), "wood");
    store.setValue("tableColor_TRUCO", "");
    EXPECT_EQ(CustomGameOverlay::getTableColor("TRUCO", "RANKEADAPRO_3"), "blue");  // empty is nothing
}

TEST_F(CustomGameOverlayTest, ChoosingADeckBackAndAFeltAppliesAndKeepsThem) {
    signIn();
    auto t = looksTable("TRUCO");
    auto c = chooser(*t);
    // A one-deck game offers each free style with back A and back B.
    EXPECT_EQ(c->cards[0], "TRADICIONALa");
    EXPECT_EQ(c->cards[1], "TRADICIONALb");
    EXPECT_EQ(c->unlockedCards, 4);
    click(find(*c, "event2"));
    advance(400);
    EXPECT_EQ(t->styles.back(), "TRADICIONALb");
    EXPECT_EQ(Register::getInstance().getString("cardType_TRUCOana"), "TRADICIONALb");
    c->filterByTablesGames();
    // Twelve plain felts and the seasonal ones, whose events' items are on sale without a switch.
    EXPECT_EQ(c->availableTables.size(), 16u);
    // A locked felt opens its preview; the free green felt is applied.
    c->changePage(1);
    click(find(*c, "event5"));  // "cassino-green", not owned: the new page stands on tiles 5 to 8
    EXPECT_TRUE(c->previewItemDialog);
    c->closePreviewItem();
    c->changePage(-1);
    click(find(*c, "event1"));  // "classico-green"
    EXPECT_EQ(Register::getInstance().getString("tableColor_TRUCOana"), "GREEN");
    EXPECT_EQ(Register::getInstance().getString("tableType_TRUCOana"), "CLASSICO");
    click(find(*c, "confirmBtn"));
    EXPECT_FALSE(c->parent());
    // The store keeps the choices after a restart.
    Register::resetInstance();
    EXPECT_EQ(CustomGameOverlay::getCardType("TRUCO"), "TRADICIONALb");
}

TEST_F(CustomGameOverlayTest, ABoughtDeckIsTheUsersAtOnceAndRepeatedTapsBuyOnce) {
    connect();
    signIn();
    UserCredit::userCoinsCache = 100000;
    auto t = looksTable("TRUCO");
    auto c = chooser(*t);
    // The first deck on sale of a day that has one, locked for this user.
    std::string onSale;
    const int64_t today = ml.loop.wallNow() / 86400000;
    for (int64_t day = today; day < today + 60 && onSale.empty(); ++day)
        for (const auto& [category, name] : CosmeticCatalogue::getOnRotationCustom(day))
            if (category == "card" && onSale.empty()) {
                onSale = name;
                ml.clock->setWallStart(day * 86400000 + 43200000 - ml.now());
            }
    ASSERT_FALSE(onSale.empty());
    c->selectedCardToBuy = onSale;
    server.answer("MobileLoginHandler.buyItem", pf::Value(true));
    c->buySelected();
    c->buySelected();
    c->buySelected();
    ASSERT_TRUE(waitForCalls("MobileLoginHandler.buyItem"));
    ASSERT_TRUE(server.roundTrip(ml));
    EXPECT_EQ(server.callsOf("MobileLoginHandler.buyItem").size(), 1u);
    const int id = CosmeticCatalogue::getCardId(onSale);
    EXPECT_EQ(server.callsOf("MobileLoginHandler.buyItem")[0].args[0].toInt(), id);
    EXPECT_TRUE(DIVUUser::isItemBought("card", pf::Value(id)));
    EXPECT_FALSE(c->parent());  // the chooser closes after a purchase
    auto next = chooser(*t);
    const auto at = std::find(next->cards.begin(), next->cards.end(), onSale + "a");
    ASSERT_NE(at, next->cards.end());
    // The owned deck stands right after the free ones.
    EXPECT_EQ(at - next->cards.begin(), next->unlockedCards);
}

TEST_F(CustomGameOverlayTest, AwayFromStakeTablesTheServerDecidesAndARefusalOffersOnlyCancel) {
    connect();
    signIn();
    // Short of the price: the purchase still goes to the server, which refuses it.
    UserCredit::userCoinsCache = 100;
    auto t = looksTable("TRUCO");
    auto c = chooser(*t);
    c->selectedTableToBuy = "cassino-blue";
    server.answer("MobileLoginHandler.buyItem", pf::Value(false));
    c->buySelected();
    ASSERT_TRUE(waitForCalls("MobileLoginHandler.buyItem"));
    ASSERT_TRUE(ml.pumpUntil([&] { return DialogKit::choiceOverlay != nullptr; }));
    EXPECT_EQ(textOf(*DialogKit::choiceOverlay, "desc"), ResourceBundle::get("youDontHaveMoneyToBuyItem"));
    EXPECT_TRUE(c->parent());  // the chooser stays for another try
}

TEST_F(CustomGameOverlayTest, ANewPageSlidesInWhileTheOldOneSlidesOutAndTheArrowsWaitForIt) {
    signIn();
    auto t = looksTable("TRUCO");
    auto c = chooser(*t);
    c->filterByTablesGames();
    auto oldTile = find(*c, "card1"), newTile = find(*c, "card5");
    ASSERT_TRUE(oldTile && newTile);
    // The sliding pages stay inside the panel's masked strip.
    auto tiles = findAs<pf::DisplayObjectContainer>(*c, "tiles");
    ASSERT_TRUE(tiles && tiles->mask());
    EXPECT_EQ(oldTile->parent(), tiles.get());
    const double home = oldTile->x();
    EXPECT_DOUBLE_EQ(newTile->x(), home);
    EXPECT_TRUE(oldTile->visible());
    EXPECT_FALSE(newTile->visible());
    click(find(*c, "btn_right"));
    EXPECT_EQ(c->currentLogicPage, 2);
    EXPECT_EQ(c->currentGraphicPage, 2);
    EXPECT_TRUE(newTile->visible());
    EXPECT_GT(newTile->x(), home + 500);  // coming in from the right
    click(find(*c, "btn_right"));         // ignored while the page slides
    EXPECT_EQ(c->currentLogicPage, 2);
    advance(150);
    EXPECT_LT(oldTile->x(), home - 200);  // the old page leaves by the left
    EXPECT_GT(newTile->x(), home + 200);
    advance(200);
    EXPECT_DOUBLE_EQ(newTile->x(), home);
    EXPECT_FALSE(oldTile->visible());
    // Back: the first page returns on tiles 1 to 4 from the left, the second leaves by the right.
    click(find(*c, "btn_left"));
    EXPECT_EQ(c->currentLogicPage, 1);
    EXPECT_EQ(c->currentGraphicPage, 1);
    EXPECT_LT(oldTile->x(), home - 500);
    advance(350);
    EXPECT_DOUBLE_EQ(oldTile->x(), home);
    EXPECT_TRUE(oldTile->visible());
    EXPECT_FALSE(newTile->visible());
    EXPECT_DOUBLE_EQ(newTile->x(), home);
}

TEST_F(CustomGameOverlayTest, ATileOfTheSecondGraphicPageChoosesItsOwnPlace) {
    signIn();
    auto t = looksTable("TRUCO");
    auto c = chooser(*t);
    c->filterByTablesGames();
    click(find(*c, "btn_right"));
    advance(350);
    // Tile 6 is the second place of page 2: "cassino-blue", locked, so its preview opens.
    click(find(*c, "event6"));
    ASSERT_TRUE(c->previewItemDialog);
    EXPECT_EQ(c->selectedTableToBuy, "cassino-blue");
}

TEST_F(CustomGameOverlayTest, AnOwnedNewDominoSetIsMarkedWhileAnotherSetIsCurrent) {
    signIn();
    const int wood = CosmeticCatalogue::getDominoId("wood");
    DIVUUser::itemsBought =
        pf::Map::make({{"dominoPieceMobile", pf::Value(pf::List::make({pf::Value(wood)}))}});
    CosmeticOwnership::writeNewList("dominoPiece", {wood});
    auto t = looksTable("DOMINO");
    auto c = chooser(*t);
    auto mark = [&] {
        auto tile = findAs<pf::DisplayObjectContainer>(*c, "card4");  // "wood", the fourth set
        return tile ? std::dynamic_pointer_cast<pf::MovieClip>(tile->getChildByName("newTag")) : nullptr;
    };
    ASSERT_TRUE(mark());
    EXPECT_NE(mark()->currentFrame(), 1);
    click(find(*c, "event4"));
    advance(400);
    EXPECT_EQ(Register::getInstance().getString("dominoType_DOMINOana"), "wood");
    // The current set's tile shows its selected look, without the mark.
    EXPECT_EQ(mark()->currentFrame(), 1);
}

}  // namespace
}  // namespace zt::test
