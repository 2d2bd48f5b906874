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
#include "support/TapWhereHit.h"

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
    // Without a user record the game-only keys wait: the deck and the felt type give the defaults,
    // the domino set and the colour are read from there.
    auto& store = Register::getInstance();
    store.setValue("cardType_SCOPA", "POKERb");
    store.setValue("tableType_SCOPA", "CASSINO");
    store.setValue("tableColor_SCOPA", "BLUE");
    store.setValue("dominoType_DOMINO", "wood");
    EXPECT_EQ(CustomGameOverlay::getCardType("SCOPA"), "NAPOLITANa");
    EXPECT_EQ(store.getString("cardType_SCOPA"), "POKERb");
    EXPECT_EQ(CustomGameOverlay::getTableType("SCOPA"), "classico");
    EXPECT_EQ(CustomGameOverlay::getTableColor("SCOPA"), "blue");
    EXPECT_EQ(CustomGameOverlay::getDominoType("DOMINO"), "wood");
    // Signed in, a game-only deck moves to the user's own key; a game-only felt type is not read.
    signIn();
    EXPECT_EQ(CustomGameOverlay::getTableType("SCOPA"), "classico");
    store.setValue("tableType_SCOPAana", "CASSINO");
    // Felts are read in one case, whoever wrote them.
    EXPECT_EQ(CustomGameOverlay::getTableType("SCOPA"), "cassino");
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

TEST_F(CustomGameOverlayTest, ThePreviewBuysUntilTheServerSaysYesAndOutlivesTheChooser) {
    connect();
    signIn();
    UserCredit::userCoinsCache = 100000;
    // A day with a deck on sale; the deck is locked for this user.
    std::string onSale;
    const int64_t today = ml.loop.wallNow() / 86400000;
    for (int64_t day = today; day < today + 60 && onSale.empty(); ++day)
        for (const auto& [category, name] : CosmeticCatalogue::getOnRotationCustom(day))
            if (category == "card" && onSale.empty()) {
                onSale = name;
                ml.clock->setWallStart(day * 86400000 + 43200000 - ml.now());
            }
    ASSERT_FALSE(onSale.empty());
    // No answer to the first try (the call is lost), a refusal to the second, yes to the third.
    std::vector<std::optional<pf::Value>> answers = {std::nullopt, pf::Value(false), pf::Value(true)};
    server.onCall("MobileLoginHandler.buyItem", [&](const ReceivedCall&) {
        auto a = answers.empty() ? std::optional<pf::Value>() : answers.front();
        if (!answers.empty()) answers.erase(answers.begin());
        return a;
    });
    auto t = looksTable("TRUCO");
    std::weak_ptr<CustomGameOverlay> chooserLeft;
    {
        // Only the table holds the chooser, as when the menu opens it.
        auto c = chooser(*t);
        chooserLeft = c;
        const auto at = std::find(c->cards.begin(), c->cards.end(), onSale + "a");
        ASSERT_NE(at, c->cards.end());
        const int index = static_cast<int>(at - c->cards.begin());
        while (c->currentLogicPage < index / 4 + 1) {
            ASSERT_TRUE(tapWhereHit(host, find(*c, "btn_right")));
            advance(350);
        }
        ASSERT_TRUE(tapWhereHit(
            host, find(*c, "event" + std::to_string((c->currentGraphicPage - 1) * 4 + index % 4 + 1))));
    }
    advance(600);
    auto preview = chooserLeft.lock()->previewItemDialog;
    ASSERT_TRUE(preview && preview->stage());
    // The purchases the server has once the n-th came and a round trip passed behind it.
    const auto buys = [&](size_t n) {
        ml.pumpUntil([&] { return server.callsOf("MobileLoginHandler.buyItem").size() >= n; });
        EXPECT_TRUE(server.roundTrip(ml));
        return server.callsOf("MobileLoginHandler.buyItem").size();
    };
    ASSERT_TRUE(tapWhereHit(host, preview->element("buyButton")));
    EXPECT_EQ(buys(1), 1u);
    // Unanswered, the button still buys; a refusal says why and leaves it active.
    ASSERT_TRUE(tapWhereHit(host, preview->element("buyButton")));
    ASSERT_TRUE(ml.pumpUntil([&] { return DialogKit::choiceOverlay != nullptr; }));
    EXPECT_EQ(buys(2), 2u);
    EXPECT_EQ(textOf(*DialogKit::choiceOverlay, "desc"), ResourceBundle::get("youDontHaveMoneyToBuyItem"));
    Screen::closeChoiceOverlay();
    // The user record asks the server through the connection, as the app sets it up.
    struct ServerCalls {
        ServerCalls() {
            DIVUUser::Server calls;
            calls.call = [](const std::string& method, pf::List args, DIVUUser::ResultCallback onResult,
                            DIVUUser::ResultCallback onError) {
                if (auto* c = DIVUSharedController::getInstance())
                    c->propagateMethodWithErrorCallback(method, onResult, onError,
                                                        std::make_shared<pf::List>(std::move(args)));
            };
            DIVUUser::setServer(calls);
        }
        ~ServerCalls() { DIVUUser::setServer({}); }
    } serverCalls;
    // The owned lists the server sends after the purchase are held back for a while.
    std::optional<int32_t> listsAsked;
    server.onCall("MobileLoginHandler.getBoughtItems", [&](const ReceivedCall& c) {
        listsAsked = c.callbackId;
        return std::optional<pf::Value>();
    });
    ASSERT_TRUE(tapWhereHit(host, preview->element("buyButton")));
    EXPECT_EQ(buys(3), 3u);
    const int id = CosmeticCatalogue::getCardId(onSale);
    EXPECT_EQ(server.callsOf("MobileLoginHandler.buyItem")[2].args[0].toInt(), id);
    ASSERT_TRUE(ml.pumpUntil([&] { return listsAsked.has_value(); }));
    // Until they come, the item is not the user's.
    EXPECT_FALSE(DIVUUser::isItemBought("card", pf::Value(id)));
    server.sendResult("MobileLoginHandler.getBoughtItems",
                      pf::Value(pf::Map::make({{"cardMobile", pf::Value::list({pf::Value(id)})}})), *listsAsked);
    EXPECT_TRUE(ml.pumpUntil([&] { return DIVUUser::isItemBought("card", pf::Value(id)); }));
    // The chooser closed and is gone; the preview stays with a dead buy button.
    EXPECT_TRUE(chooserLeft.expired());
    ASSERT_TRUE(preview->stage());
    tapWhereHit(host, preview->element("buyButton"));
    EXPECT_EQ(buys(3), 3u);
    // The new mark is in the store, its file is written later (by a confirm).
    EXPECT_EQ(CosmeticOwnership::newList("card"), std::vector<int>{id});
    ASSERT_TRUE(tapWhereHit(host, preview->element("close")));
    EXPECT_FALSE(preview->parent());
    Register::resetInstance();
    EXPECT_TRUE(CosmeticOwnership::newList("card").empty());
    // A new chooser shows the owned deck right after the free ones.
    auto next = chooser(*t);
    const auto owned = std::find(next->cards.begin(), next->cards.end(), onSale + "a");
    ASSERT_NE(owned, next->cards.end());
    EXPECT_EQ(owned - next->cards.begin(), next->unlockedCards);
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

// At a stake table about to start, a purchase the balance cannot pay beside the stake is refused here
// and leaves the parameters of the purchase still waiting for its answer.
TEST_F(CustomGameOverlayTest, APurchaseTheStakeTableRefusesKeepsTheWaitingPurchasesParameters) {
    connect();
    signIn();
    server.onCall("MobileLoginHandler.buyItem", [](const ReceivedCall&) { return std::optional<pf::Value>(); });
    auto t = looksTable("TRUCO", "RANKEADAPRO");
    auto c = chooser(*t);
    UserCredit::userCoinsCache = 100000;
    c->selectedTableToBuy = "cassino-blue";
    c->buySelected();
    ASSERT_TRUE(waitForCalls("MobileLoginHandler.buyItem"));
    const int waiting = CosmeticCatalogue::getTableId("cassino-blue");
    ASSERT_EQ(c->eventAnalyticsParametersMap->get("item_id").toInt(), waiting);
    UserCredit::userCoinsCache = 0;
    c->selectedTableToBuy = "cassino-red";
    c->buySelected();
    EXPECT_EQ(server.callsOf("MobileLoginHandler.buyItem").size(), 1u);
    EXPECT_EQ(c->eventAnalyticsParametersMap->get("item_id").toInt(), waiting);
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
    // The preview's felt clip stands on the frame of that felt.
    advance(600);
    auto felt = c->previewItemDialog->element<pf::MovieClip>("table");
    ASSERT_TRUE(felt);
    EXPECT_TRUE(felt->visible());
    EXPECT_EQ(felt->currentFrameLabel(), "cassino-blue");
}

// A locked felt tapped by nobody signed in opens the sign-in, which clears the quick-start flag;
// the chooser stays and opens no preview.
TEST_F(CustomGameOverlayTest, ALockedItemTappedSignedOutOpensTheSignInAndClearsTheQuickStart) {
    DIVUUser::setInstance(DIVUUser::makePlaceholder());
    Register::getInstance().setValue("first_access_fast_game_config_enable", true);
    auto t = looksTable("TRUCO");
    auto c = chooser(*t);
    c->filterByTablesGames();
    click(find(*c, "btn_right"));
    advance(350);
    click(find(*c, "event6"));  // "cassino-blue", locked
    EXPECT_FALSE(c->previewItemDialog);
    EXPECT_TRUE(c->parent());
    ASSERT_TRUE(Screen::activeScreen());
    EXPECT_TRUE(Screen::activeScreen()->is(ScreenKind::Login));
    EXPECT_FALSE(Register::getInstance().getBoolean("first_access_fast_game_config_enable"));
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
