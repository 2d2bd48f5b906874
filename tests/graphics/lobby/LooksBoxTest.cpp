// The play-now screen's looks box: the deck (or domino set) and the felt of the game, through the app.
#include <fstream>

#include <gtest/gtest.h>

#include <optional>

#include "RoomsFixture.h"
#include "domino/DominoPiece.h"
#include "game/DIVUUser.h"
#include "game/GameType.h"
#include "graphics/cards/Card.h"
#include "graphics/cards/CosmeticChoices.h"
#include "graphics/matchend/cosmetics/CosmeticCatalogue.h"
#include "graphics/matchend/cosmetics/CosmeticOwnership.h"
#include "graphics/matchend/cosmetics/CustomItemsAvailable.h"
#include "graphics/matchend/cosmetics/CustomItemsSelection.h"
#include "graphics/screen/Dialog.h"
#include "graphics/screen/DialogKit.h"
#include "graphics/shell/UserCredit.h"
#include "graphics/store/StoreScreen.h"
#include "graphics/table/GameScreen.h"
#include "graphics/table/TableText.h"
#include "graphics/table/TableTools.h"
#include "graphics/util/LobbySelection.h"
#include "platform/display/TextField.h"
#include "support/TableSession.h"
#include "utils/Register.h"
#include "utils/ResourceBundle.h"

namespace zt::test {
namespace {

using pf::MovieClip;
using pf::Value;

class LooksBoxTest : public RoomsTest {
  protected:
    PlayNowOverlay* playNow() const { return dynamic_cast<PlayNowOverlay*>(active()); }
    CustomItemsSelection& chooser() const { return *playNow()->customItemsSelection; }
    pf::MovieClipPtr root() const { return chooser().customItemsSelection; }
    /// The play-now screen of a game over the game choice, as the game list opens it.
    void openPlayNow(const std::string& game) {
        LobbySelection::selectedGameType = game;
        active()->addScreen(std::make_shared<PlayNowOverlay>());
        ASSERT_TRUE(playNow());
        ASSERT_TRUE(playNow()->customItemsSelection);
    }
    /// Opens a side of the box and lets its opening run out.
    void openSide(int side) {
        tap(child(root(), "item" + std::to_string(side)));
        advance(1000);
        ASSERT_FALSE(chooser().isClosed);
    }
    pf::MovieClipPtr itemCard(int slot) const { return chooser().itemCards.at(static_cast<size_t>(slot)); }
    std::string stateOf(int slot) const {
        auto desc = child<MovieClip>(itemCard(slot), "desc");
        return desc ? desc->currentLabel() : "<none>";
    }
    std::string boxOf(int slot) const {
        auto box = child<MovieClip>(itemCard(slot), "box");
        return box ? box->currentLabel() : "<none>";
    }
    std::string feltPreview() const {
        auto color = child<MovieClip>(playNow()->clip, "color");
        return color ? color->currentLabel() : "<none>";
    }
    /// Signs in a user who owns the felts of the ids given.
    void signInOwning(std::initializer_list<Value> feltIds) {
        ASSERT_TRUE(startSignedIn());
        DIVUUser::itemsBought = pf::Map::make({{"tableMobile", Value(pf::List::make(feltIds))}});
    }
    /// Moves the wall clock to a day whose felt on sale is one the game offers; that felt.
    std::string dayWithFeltOnSale(const std::string& game, const std::string& except = {}) {
        return dayWithOnSale("table", CustomItemsAvailable::getTableAvailable(game), 0, except);
    }
    /// Moves the wall clock to a day on which an item of the category is on sale among the offered
    /// ones from position `from` on; that item.
    std::string dayWithOnSale(const std::string& category, const std::vector<std::string>& offered,
                              size_t from, const std::string& except = {}) {
        const int64_t today = ml.loop.wallNow() / 86400000;
        for (int64_t day = today; day < today + 60; ++day)
            for (const auto& [kind, name] : CosmeticCatalogue::getOnRotationCustom(day))
                if (kind == category && name != except &&
                    std::find(offered.begin() + static_cast<long>(std::min(from, offered.size())),
                              offered.end(), name) != offered.end()) {
                    ml.clock->setWallStart(day * 86400000 + 43200000 - ml.now());
                    return name;
                }
        return {};
    }
    static std::string stored(const std::string& kind, const std::string& game) {
        return Register::getInstance().get(CosmeticChoices::key(kind, game), "<none>").toText();
    }
};

TEST_F(LooksBoxTest, ANewUsersPlayNowShowsTheBoxWithTheDefaultLooksAndStoresTheDeckAtOnce) {
    ASSERT_TRUE(startOffline());
    EXPECT_EQ(stored("cardType_", "TRUCO"), "<none>");
    tap(tile("truco"));
    ASSERT_TRUE(playNow());
    ASSERT_TRUE(playNow()->customItemsSelection);
    // At the chooser's place, in the screen's own clip, the box closed.
    auto ref = child(playNow()->clip, "customItemRef");
    ASSERT_TRUE(ref);
    EXPECT_FALSE(ref->visible());
    EXPECT_EQ(root()->parent(), playNow()->clip.get());
    EXPECT_EQ(root()->x(), ref->x());
    EXPECT_EQ(root()->y(), ref->y());
    EXPECT_EQ(root()->currentLabel(), "landscape");
    EXPECT_TRUE(chooser().isClosed);
    EXPECT_FALSE(child(root(), "contents")->visible());
    // Truco is played with one deck: the classic style in its first colour, stored on the first visit.
    EXPECT_EQ(chooser().selectedCard, "TRADICIONALa");
    EXPECT_EQ(stored("cardType_", "TRUCO"), "TRADICIONALa");
    auto item1 = child<MovieClip>(root(), "item1");
    EXPECT_EQ(item1->currentLabel(), "cards");
    EXPECT_EQ(child<Card>(item1, "card")->cardTypeRegister(), "TRADICIONAL");
    EXPECT_TRUE(child<Card>(item1, "back")->fliped());
    auto item2 = child<MovieClip>(root(), "item2");
    EXPECT_EQ(item2->currentLabel(), "table");
    EXPECT_EQ(child<MovieClip>(item2, "table")->currentLabel(), "classico-green");
    EXPECT_EQ(feltPreview(), "classico-green");
}

TEST_F(LooksBoxTest, ABuracoDeckTileLaysOutItsLargeGlyphsByStyleAndTarvoKeepsTheClipsLayout) {
    ASSERT_TRUE(startOffline());
    DIVUUser::setInstance(DIVUUser::makePlaceholder());
    struct Case {
        const char* style;
        bool ownLayout;
    };
    std::optional<double> traditional, other;
    for (const Case c : {Case{"TRADICIONAL", true}, Case{"VEXA", true}, Case{"TARVO_139", false}}) {
        SCOPED_TRACE(c.style);
        Register::getInstance().setValue(CosmeticChoices::key("cardType_", "BURACO"), Value(c.style));
        openPlayNow("buraco");
        auto card = child<Card>(child<MovieClip>(root(), "item1"), "card");
        ASSERT_TRUE(card);
        EXPECT_EQ(card->cardTypeRegister(), c.style);
        for (const char* glyph : {"valorBuraco", "naipeBuraco"}) {
            auto g = card->getChildByName(glyph);
            ASSERT_TRUE(g) << glyph;
            EXPECT_EQ(g->scaleX() != 1 || g->x() != 0 || g->y() != 0, c.ownLayout) << glyph;
            if (std::string(c.style) == "TRADICIONAL") traditional = g->scaleX();
            if (std::string(c.style) == "VEXA") other = g->scaleX();
        }
        active()->close();
    }
    ASSERT_TRUE(traditional && other);
    EXPECT_NE(*traditional, *other) << "the traditional face has a layout of its own";
}

TEST_F(LooksBoxTest, StoredLooksShowInTheBoxAndOnTheFeltPreview) {
    ASSERT_TRUE(startOffline());
    // The local user of an earlier training match holds the looks.
    DIVUUser::setInstance(DIVUUser::makePlaceholder());
    Register::getInstance().setValue(CosmeticChoices::key("cardType_", "BURACO"), "VEXA_COPAS");
    Register::getInstance().setValue(CosmeticChoices::key("tableType_", "BURACO"), "cassino");
    Register::getInstance().setValue(CosmeticChoices::key("tableColor_", "BURACO"), "RED");
    openPlayNow("buraco");
    EXPECT_EQ(chooser().selectedCard, "VEXA_COPAS");
    EXPECT_EQ(chooser().selectedTable, "cassino-red");
    EXPECT_EQ(feltPreview(), "cassino-red");
    EXPECT_EQ(child<Card>(child(root(), "item1"), "card")->cardTypeRegister(), "VEXA_COPAS");
    EXPECT_EQ(child<MovieClip>(child(root(), "item2"), "table")->currentLabel(), "cassino-red");
}

// The chooser reads the key it writes: the game key alone without a user record, the alias form with
// one, where a value left under the game key alone is neither read nor moved.
TEST_F(LooksBoxTest, TheChooserReadsTheLooksUnderTheKeyItWritesThemAndMovesNothing) {
    ASSERT_TRUE(startOffline());
    auto& store = Register::getInstance();
    DIVUUser::setInstance(nullptr);
    store.setValue("cardType_BURACO", "VEXA_COPAS");
    store.setValue("tableType_BURACO", "cassino");
    store.setValue("tableColor_BURACO", "red");
    openPlayNow("buraco");
    EXPECT_EQ(chooser().selectedCard, "VEXA_COPAS");
    EXPECT_EQ(chooser().selectedTable, "cassino-red");
    EXPECT_EQ(child<Card>(child(root(), "item1"), "card")->cardTypeRegister(), "VEXA_COPAS");
    EXPECT_EQ(child<MovieClip>(child(root(), "item2"), "table")->currentLabel(), "cassino-red");
    EXPECT_EQ(store.getString("cardType_BURACO"), "VEXA_COPAS");

    DIVUUser::setInstance(std::make_shared<DIVUUser>("7", "ana"));
    store.setValue("dominoType_DOMINO", "wood");
    EXPECT_EQ(CustomItemsSelection::getCardType("BURACO"), "VEXA");
    EXPECT_EQ(CustomItemsSelection::getDominoType("DOMINO"), "normal");
    EXPECT_EQ(CustomItemsSelection::getTableName("BURACO"), "classico-green");
    EXPECT_EQ(store.getString("cardType_BURACO"), "VEXA_COPAS");
    EXPECT_EQ(store.getString("dominoType_DOMINO"), "wood");
    EXPECT_TRUE(store.getValue("cardType_BURACOana").isNullish());
    EXPECT_TRUE(store.getValue("dominoType_DOMINOana").isNullish());
}

TEST_F(LooksBoxTest, TheDeckTileOpensSixCardsAPageThatPageWithTheArrowsAndDotsAndCloses) {
    ASSERT_TRUE(startOffline());
    tap(tile("truco"));
    ASSERT_TRUE(playNow());
    tap(child(root(), "item1"));
    // Half-way through the opening the box still counts as closed: a second tap opens nothing more.
    advance(100);
    EXPECT_TRUE(chooser().isClosed);
    tap(child(root(), "item2"));
    EXPECT_EQ(chooser().openSide, CustomItemsSelection::LEFT);
    advance(900);
    ASSERT_FALSE(chooser().isClosed);
    // Every deck twice (the two colours of the back), six a page.
    const auto decks = CustomItemsAvailable::getCardsAvailable("TRUCO");
    ASSERT_EQ(chooser().cards.size(), decks.size() * 2);
    const int pages = static_cast<int>((chooser().cards.size() + 5) / 6);
    EXPECT_EQ(chooser().lastPage, pages - 1);
    EXPECT_EQ(chooser().currentPage, 0);
    for (int slot = 0; slot < 6; ++slot) {
        ASSERT_TRUE(itemCard(slot)) << slot;
        EXPECT_EQ(itemCard(slot)->parent(), root().get());
        EXPECT_DOUBLE_EQ(itemCard(slot)->alpha(), 1);
    }
    // The two free styles in both colours, the current one selected.
    for (int slot = 0; slot < 4; ++slot) EXPECT_EQ(stateOf(slot), "free") << slot;
    EXPECT_EQ(boxOf(0), "selected");
    EXPECT_EQ(boxOf(1), "not");
    EXPECT_EQ(child<Card>(child(itemCard(1), "item"), "back")->deckColor(), "b");
    auto contents = child(root(), "contents");
    auto dots = child<MovieClip>(contents, "pages");
    EXPECT_TRUE(dots->visible());
    EXPECT_EQ(dots->currentFrame(), pages - 1);
    EXPECT_EQ(child<MovieClip>(dots, "page0")->currentLabel(), "white");
    EXPECT_EQ(child<MovieClip>(dots, "page1")->currentLabel(), "off");
    EXPECT_FALSE(child(contents, "previous_page")->visible());
    EXPECT_TRUE(child(contents, "next_page")->visible());
    tap(child(contents, "next_page"));
    EXPECT_EQ(chooser().currentPage, 1);
    EXPECT_EQ(child<MovieClip>(dots, "page0")->currentLabel(), "off");
    EXPECT_EQ(child<MovieClip>(dots, "page1")->currentLabel(), "white");
    EXPECT_TRUE(child(contents, "previous_page")->visible());
    EXPECT_EQ(child<Card>(child(itemCard(0), "item"), "card")->cardTypeRegister(),
              TableText::upperKey(CosmeticOwnership::withoutLetter(chooser().cards[6], true)));
    // Past the free ones a deck is for sale today (its price) or for pass holders.
    for (int slot = 0; slot < 6; ++slot) {
        const std::string state = stateOf(slot);
        EXPECT_TRUE(state == "price" || state == "vip") << slot << " " << state;
    }
    // To the last page: a short page hides the slots past the end, the next arrow goes.
    while (chooser().currentPage < chooser().lastPage) tap(child(contents, "next_page"));
    EXPECT_FALSE(child(contents, "next_page")->visible());
    const size_t onLast = chooser().cards.size() - static_cast<size_t>(chooser().lastPage) * 6;
    for (size_t slot = 0; slot < 6; ++slot)
        EXPECT_EQ(itemCard(static_cast<int>(slot)) != nullptr, slot < onLast);
    tap(child(contents, "previous_page"));
    EXPECT_EQ(chooser().currentPage, chooser().lastPage - 1);
    // Closing: the cards go, the box counts as closed half a second later and the felt tile is back.
    auto first = itemCard(0);
    tap(child(contents, "close_btn"));
    advance(1000);
    EXPECT_TRUE(chooser().isClosed);
    EXPECT_EQ(chooser().openSide, 0);
    EXPECT_FALSE(first->parent());
    EXPECT_FALSE(contents->visible());
    EXPECT_DOUBLE_EQ(child(root(), "item2")->alpha(), 1);
    EXPECT_EQ(child<MovieClip>(root(), "item_selection_1")->currentLabel(), "open_start");
    // Opened again, the list stands on the page of the current deck.
    openSide(CustomItemsSelection::LEFT);
    EXPECT_EQ(chooser().currentPage, 0);
}

TEST_F(LooksBoxTest, ADeckCardWaitsForTheBoxToCountAsOpenAFeltCardDoesNot) {
    signInOwning({Value(8)});
    openPlayNow("truco");
    tap(child(root(), "item1"));
    advance(300);  // the cards are up, the box does not count as open yet
    ASSERT_TRUE(itemCard(1));
    ASSERT_TRUE(chooser().isClosed);
    tap(itemCard(1));
    EXPECT_EQ(chooser().selectedCard, "TRADICIONALa");
    advance(300);
    tap(itemCard(1));
    EXPECT_EQ(chooser().selectedCard, "TRADICIONALb");
    EXPECT_EQ(stored("cardType_", "TRUCO"), "TRADICIONALb");
    EXPECT_EQ(boxOf(1), "selected");
    EXPECT_EQ(child<Card>(child(root(), "item1"), "back")->deckColor(), "b");
    tap(child(child(root(), "contents"), "close_btn"));
    advance(1000);
    tap(child(root(), "item2"));
    advance(400);  // the felt list opens once its box frame has grown
    ASSERT_TRUE(chooser().isClosed);
    tap(itemCard(1));
    EXPECT_EQ(chooser().selectedTable, "fun-blue");
}

// While one side opens, the other tile fading away takes no tap: a second opening would slide the first
// tile away too and leave an open box with neither tile to be seen.
TEST_F(LooksBoxTest, TheOtherTileTappedWhileASideOpensIsRefused) {
    signInOwning({});
    openPlayNow("truco");
    ASSERT_TRUE(tapWhereHit(child(root(), "item1")));
    advance(30);
    ASSERT_TRUE(chooser().isClosed);
    tapWhereHit(child(root(), "item2"));
    advance(1000);
    EXPECT_EQ(chooser().openSide, CustomItemsSelection::LEFT);
    EXPECT_DOUBLE_EQ(child(root(), "item1")->alpha(), 1.0) << "the open side's tile went away";
}

TEST_F(LooksBoxTest, TheRemoteFlagOffLeavesTheBoxOutInProduction) {
    std::ofstream(native.file("remoteconfig.json")) << R"({"SHOW_CUSTOM_ITEMS_SELECTION": "false"})";
    ASSERT_TRUE(startOffline());
    LobbySelection::selectedGameType = "truco";
    active()->addScreen(std::make_shared<PlayNowOverlay>());
    ASSERT_TRUE(playNow());
    EXPECT_FALSE(playNow()->isScreenWithStoreEnabled);
    EXPECT_FALSE(playNow()->customItemsSelection);
}

TEST_F(LooksBoxTest, AGameThatKeepsItsLooksHasNoBox) {
    ASSERT_TRUE(startOffline());
    for (const char* game : {"ludo", "chess"}) {
        LobbySelection::selectedGameType = game;
        active()->addScreen(std::make_shared<PlayNowOverlay>());
        ASSERT_TRUE(playNow());
        EXPECT_FALSE(playNow()->customItemsSelection) << game;
        playNow()->close(false);
    }
}

TEST_F(LooksBoxTest, AnOwnedFeltIsStoredTintsThePreviewAndTheBotTableUsesItAndASecondTapResetsIt) {
    // "fun-blue" is the felt of id 8 for sale.
    ASSERT_EQ(CosmeticCatalogue::getTableId("fun-blue"), 8);
    signInOwning({Value(8)});
    openPlayNow("truco");
    openSide(CustomItemsSelection::RIGHT);
    // The owned felt follows the free green one.
    ASSERT_GE(chooser().tables.size(), 2u);
    EXPECT_EQ(chooser().tables[0], "classico-green");
    EXPECT_EQ(chooser().tables[1], "fun-blue");
    EXPECT_EQ(stateOf(0), "free");
    EXPECT_EQ(stateOf(1), "bought");
    tap(itemCard(1));
    EXPECT_EQ(boxOf(1), "selected");
    EXPECT_EQ(boxOf(0), "not");
    EXPECT_EQ(stored("tableType_", "TRUCO"), "fun");
    EXPECT_EQ(stored("tableColor_", "TRUCO"), "blue");
    EXPECT_EQ(feltPreview(), "fun-blue");
    EXPECT_EQ(child<MovieClip>(child(root(), "item2"), "table")->currentLabel(), "fun-blue");
    // The store keeps it: a second visit shows it again.
    tap(child(child(root(), "contents"), "close_btn"));
    advance(1000);
    auto before = root();
    playNow()->reinit();
    EXPECT_FALSE(before->parent());  // each showing of the layout builds a new chooser
    EXPECT_NE(root(), before);
    EXPECT_EQ(chooser().selectedTable, "fun-blue");
    EXPECT_EQ(feltPreview(), "fun-blue");
    // A match with bots is played on it.
    tap(child(playNow()->clip, "playBotLandscape"));
    ASSERT_TRUE(runUntil([&] { return table() != nullptr; }, 10000));
    EXPECT_EQ(table()->looks().getFeltType(), "fun");
    EXPECT_EQ(table()->looks().getFeltColor(), "blue");
    auto felt = std::dynamic_pointer_cast<MovieClip>(table()->table);
    ASSERT_TRUE(felt);
    EXPECT_EQ(felt->currentLabel(), "blue_pattern");
}

TEST_F(LooksBoxTest, APassHolderSeesTheCatalogueOrderWithVipOnAnOwnedFeltAndBoughtOnAnOwnedDeck) {
    signInOwning({Value(8)});
    DIVUUser::itemsBought->put("cardMobile",
                               Value(pf::List::make({Value(CosmeticCatalogue::getCardId("VEXA_COPAS"))})));
    DIVUUser::getInstance()->setPassportUser(true);
    openPlayNow("truco");
    openSide(CustomItemsSelection::LEFT);
    std::vector<std::string> expected;
    for (const auto& d : CustomItemsAvailable::getCardsAvailable("TRUCO")) {
        expected.push_back(d + "a");
        expected.push_back(d + "b");
    }
    EXPECT_EQ(chooser().cards, expected);
    const auto at = std::find(expected.begin(), expected.end(), "VEXA_COPASa") - expected.begin();
    while (chooser().currentPage < at / 6) tap(child(child(root(), "contents"), "next_page"));
    EXPECT_EQ(stateOf(static_cast<int>(at % 6)), "bought");
    // Any deck may be used: a sold one is chosen at once.
    tap(itemCard(static_cast<int>(at % 6)));
    EXPECT_EQ(chooser().selectedCard, "VEXA_COPASa");
    tap(child(child(root(), "contents"), "close_btn"));
    advance(1000);
    openSide(CustomItemsSelection::RIGHT);
    EXPECT_EQ(chooser().tables, CustomItemsAvailable::getTableAvailable("TRUCO"));
    const auto felt =
        std::find(chooser().tables.begin(), chooser().tables.end(), "fun-blue") - chooser().tables.begin();
    while (chooser().currentPage < felt / 6) tap(child(child(root(), "contents"), "next_page"));
    EXPECT_EQ(stateOf(static_cast<int>(felt % 6)), "vip");
}

TEST_F(LooksBoxTest, TappingTheChosenFeltAgainGoesBackToTheGreenAndForgetsTheChoice) {
    signInOwning({Value(8)});
    openPlayNow("truco");
    openSide(CustomItemsSelection::RIGHT);
    tap(itemCard(1));
    tap(itemCard(1));
    EXPECT_EQ(chooser().selectedTable, "classico-green");
    EXPECT_EQ(boxOf(0), "not");
    EXPECT_EQ(boxOf(1), "not");
    EXPECT_EQ(feltPreview(), "classico-green");
    for (const char* kind : {"tableType_", "tableColor_"}) {
        EXPECT_TRUE(Register::getInstance().getValue(CosmeticChoices::key(kind, "TRUCO")).isNullish());
        EXPECT_TRUE(Register::getInstance().getValue(std::string(kind) + "TRUCO").isNullish());
    }
}

TEST_F(LooksBoxTest, AFeltNotOwnedOpensItsPreviewAndTodaysOneIsBoughtChosenAndMarked) {
    // The balance the server holds, so that no answer to an earlier balance request lowers it later.
    server.answer("MobileLoginHandler.getUserCoins", Value(100000));
    signInOwning({});
    UserCredit::userCoinsCache = 100000;
    const std::string onSale = dayWithFeltOnSale("TRUCO");
    ASSERT_FALSE(onSale.empty());
    openPlayNow("truco");
    openSide(CustomItemsSelection::RIGHT);
    // "classico-blue" is neither free nor owned: its preview, with no choice made.
    tap(itemCard(1));
    auto preview = chooser().previewItemDialog;
    ASSERT_TRUE(preview);
    EXPECT_EQ(preview->parent(), active());
    EXPECT_EQ(chooser().tableToBuy, "classico-blue");
    EXPECT_EQ(chooser().selectedTable, "classico-green");
    tap(preview->element("close"));
    EXPECT_FALSE(chooser().previewItemDialog);
    EXPECT_FALSE(preview->parent());
    // Today's felt on sale: its preview has the price and buys it.
    const auto& felts = chooser().tables;
    const auto at = std::find(felts.begin(), felts.end(), onSale);
    ASSERT_NE(at, felts.end()) << onSale;
    const int index = static_cast<int>(at - felts.begin());
    while (chooser().currentPage < index / 6) tap(child(child(root(), "contents"), "next_page"));
    EXPECT_EQ(stateOf(index % 6), "price");
    EXPECT_EQ(textOf(child(itemCard(index % 6), "desc"), "price"), "32.000");
    tap(itemCard(index % 6));
    preview = chooser().previewItemDialog;
    ASSERT_TRUE(preview);
    EXPECT_EQ(preview->currentLabel(), "preview_table_new_landscape");
    ASSERT_TRUE(preview->textField("title"));
    // The felt's name in upper case, as the deck and domino titles.
    EXPECT_EQ(preview->textField("title")->text(),
              TableText::upperLabel(zt::ResourceBundle::get(onSale.substr(0, onSale.find('-')) + "Table")));
    server.answer("MobileLoginHandler.buyItem", Value(true));
    server.answer("MobileLoginHandler.getUserCoins", Value(68000));
    // The play-now screen names the current game; here no game is current, as before any was chosen.
    ASSERT_EQ(GameType::getCurrentGame().value_or(""), "truco");
    GameType::setCurrentGame(std::nullopt);
    tap(preview->element("buyButton"));
    tap(preview->element("buyButton"));
    ASSERT_TRUE(waitForCalls("MobileLoginHandler.buyItem"));
    ASSERT_TRUE(runUntil([&] { return chooser().selectedTable == onSale; }, 3000));
    run(500);
    // The answer asks for no balance of its own: every balance request went out before the purchase.
    const auto bought = server.callsOf("MobileLoginHandler.buyItem");
    ASSERT_FALSE(bought.empty());
    for (const auto& c : server.callsOf("MobileLoginHandler.getUserCoins"))
        EXPECT_LT(c.callbackId, bought.front().callbackId);
    const auto calls = server.callsOf("MobileLoginHandler.buyItem");
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].args[0].toInt(), CosmeticCatalogue::getTableId(onSale));
    EXPECT_EQ(calls[0].args[1].toText(), "table");
    EXPECT_EQ(calls[0].args[2].toInt(), 32000);
    // Neither a current game nor a table: both sent as null.
    EXPECT_TRUE(calls[0].args[6].isNull()) << calls[0].args[6].toText();
    EXPECT_TRUE(calls[0].args[7].isNull());
    EXPECT_EQ(calls[0].args[8].toText(), "customgame");
    EXPECT_EQ(stateOf(index % 6), "bought");
    EXPECT_EQ(boxOf(index % 6), "selected");
    EXPECT_EQ(feltPreview(), onSale);
    const auto dash = onSale.find('-');
    EXPECT_EQ(stored("tableType_", "TRUCO"), onSale.substr(0, dash));
    EXPECT_EQ(stored("tableColor_", "TRUCO"), onSale.substr(dash + 1));
}

TEST_F(LooksBoxTest, APurchaseAppliesWhatWasBoughtThoughAnotherFeltIsPreviewedMeanwhile) {
    // The balance the server holds, so that no answer to an earlier balance request lowers it later.
    server.answer("MobileLoginHandler.getUserCoins", Value(100000));
    signInOwning({});
    UserCredit::userCoinsCache = 100000;
    const std::string onSale = dayWithFeltOnSale("TRUCO", "classico-blue");
    ASSERT_FALSE(onSale.empty());
    ASSERT_NE(onSale, "classico-blue");
    openPlayNow("truco");
    openSide(CustomItemsSelection::RIGHT);
    // The server takes its time to answer.
    int32_t pending = -1;
    server.onCall("MobileLoginHandler.buyItem", [&](const zt::test::ReceivedCall& c) {
        pending = c.callbackId;
        return std::optional<Value>();
    });
    chooser().openPreviewItemDialog(onSale, 0);
    ASSERT_TRUE(chooser().previewItemDialog);
    tap(chooser().previewItemDialog->element("buyButton"));
    ASSERT_TRUE(runUntil([&] { return pending >= 0; }, 3000));
    // Meanwhile the user closes it and previews another felt.
    tap(chooser().previewItemDialog->element("close"));
    while (chooser().currentPage > 0) tap(child(child(root(), "contents"), "previous_page"));
    tap(itemCard(1));
    ASSERT_EQ(chooser().tableToBuy, "classico-blue");
    server.sendResult("MobileLoginHandler.buyItem", Value(true), pending);
    ASSERT_TRUE(runUntil([&] { return chooser().selectedTable == onSale; }, 3000));
    EXPECT_EQ(feltPreview(), onSale);
    const auto dash = onSale.find('-');
    EXPECT_EQ(stored("tableType_", "TRUCO"), onSale.substr(0, dash));
    EXPECT_EQ(stored("tableColor_", "TRUCO"), onSale.substr(dash + 1));
    // The felt still previewed is still to buy.
    EXPECT_EQ(chooser().tableToBuy, "classico-blue");
}

// A deck or domino set bought in the box counts as owned once the server's lists of owned items come
// back: opened again the side shows it bought (in a one-deck game both colours), and a tap takes it
// with no preview.
TEST_F(LooksBoxTest, ABoughtDeckOrDominoSetCountsAsOwnedOnceTheOwnedItemsComeBack) {
    server.answer("MobileLoginHandler.getUserCoins", Value(100000));
    signInOwning({});
    UserCredit::userCoinsCache = 100000;
    struct Case {
        const char* game;
        const char* category;
    };
    for (const Case c : {Case{"truco", "card"}, Case{"domino", "dominoPiece"}}) {
        SCOPED_TRACE(c.game);
        const bool domino = std::string(c.category) == "dominoPiece";
        const auto offered = domino ? CustomItemsAvailable::getDominoPieces()
                                    : CustomItemsAvailable::getCardsAvailable("TRUCO");
        const size_t free =
            domino ? 1 : static_cast<size_t>(CustomItemsAvailable::getUnlockedCards("TRUCO", true));
        const std::string item = dayWithOnSale(c.category, offered, free);
        ASSERT_FALSE(item.empty());
        const int id = domino ? CosmeticCatalogue::getDominoId(item) : CosmeticCatalogue::getCardId(item);
        DIVUUser::itemsBought = pf::Map::make();
        server.answer(
            "MobileLoginHandler.getBoughtItems",
            Value(pf::Map::make({{std::string(c.category) + "Mobile", Value(pf::List::make({Value(id)}))}})));
        server.answer("MobileLoginHandler.buyItem", Value(true));
        openPlayNow(c.game);
        openSide(CustomItemsSelection::LEFT);
        const std::string entry = domino ? item : item + "a";
        auto indexOf = [&](const std::string& e) {
            const auto& list = domino ? chooser().dominoes : chooser().cards;
            return static_cast<int>(std::find(list.begin(), list.end(), e) - list.begin());
        };
        const int at = indexOf(entry);
        while (chooser().currentPage < at / 6)
            ASSERT_TRUE(tapWhereHit(child(child(root(), "contents"), "next_page")));
        ASSERT_EQ(stateOf(at % 6), "price");
        ASSERT_TRUE(tapWhereHit(itemCard(at % 6)));
        auto preview = chooser().previewItemDialog;
        ASSERT_TRUE(preview);
        ASSERT_TRUE(tapWhereHit(preview->element("buyButton")));
        ASSERT_TRUE(runUntil([&] { return DIVUUser::isItemBought(c.category, Value(id)); }, 3000))
            << "the owned items did not come back";
        ASSERT_TRUE(tapWhereHit(preview->element("close")));
        // The side opened again lists the bought look after the free ones, on the page of the choice.
        ASSERT_TRUE(tapWhereHit(child(child(root(), "contents"), "close_btn")));
        advance(1000);
        openSide(CustomItemsSelection::LEFT);
        const int now = indexOf(entry);
        ASSERT_EQ(chooser().currentPage, now / 6);
        EXPECT_EQ(stateOf(now % 6), "bought");
        const std::string other = domino ? std::string(CustomItemsSelection::dominoDefault) : item + "b";
        if (!domino) {
            EXPECT_EQ(stateOf(indexOf(other) % 6), "bought");
        }
        // Another look first, then the bought one again: taken at once.
        ASSERT_TRUE(tapWhereHit(itemCard(indexOf(other) % 6)));
        ASSERT_TRUE(tapWhereHit(itemCard(now % 6)));
        EXPECT_FALSE(chooser().previewItemDialog) << "the bought look opened its preview again";
        EXPECT_EQ(domino ? chooser().selectedDomino : chooser().selectedCard, entry);
        active()->close();
        run(500);
    }
}

// Closing, the box counts as open for half a second: a deck card fading out still takes its tap.
TEST_F(LooksBoxTest, ADeckCardFadingOutAsTheBoxClosesStillTakesItsTap) {
    signInOwning({});
    openPlayNow("truco");
    openSide(CustomItemsSelection::LEFT);
    auto card = itemCard(1);
    ASSERT_TRUE(tapWhereHit(child(child(root(), "contents"), "close_btn")));
    advance(50);
    ASSERT_FALSE(chooser().isClosed);
    ASSERT_TRUE(tapWhereHit(card));
    EXPECT_EQ(chooser().selectedCard, "TRADICIONALb");
    EXPECT_EQ(stored("cardType_", "TRUCO"), "TRADICIONALb");
    EXPECT_EQ(child<Card>(child(root(), "item1"), "back")->deckColor(), "b");
    advance(1000);
    EXPECT_TRUE(chooser().isClosed);
    EXPECT_EQ(chooser().openSide, 0);
    EXPECT_FALSE(card->parent());
    EXPECT_TRUE(chooser().itemCards.empty());
}

TEST_F(LooksBoxTest, TooFewCoinsBuyNothing) {
    signInOwning({});
    UserCredit::userCoinsCache = -1;  // not fetched yet
    const std::string onSale = dayWithFeltOnSale("TRUCO");
    openPlayNow("truco");
    openSide(CustomItemsSelection::RIGHT);
    chooser().openPreviewItemDialog(onSale, 0);
    ASSERT_TRUE(chooser().previewItemDialog);
    tap(chooser().previewItemDialog->element("buyButton"));
    ASSERT_TRUE(server.roundTrip(ml));
    EXPECT_TRUE(server.callsOf("MobileLoginHandler.buyItem").empty());
    EXPECT_FALSE(chooser().pendingPurchase);
    // Why, in the choice dialog, whose one button closes it.
    ASSERT_TRUE(Screen::isChoiceOverlayVisible());
    EXPECT_TRUE(stageShows(ResourceBundle::get("youDontHaveMoneyToBuyItem2")));
    ASSERT_TRUE(DialogKit::choiceOverlay);
    ASSERT_TRUE(tapWhereHit(DialogKit::choiceOverlay->element("confirm")));
    EXPECT_FALSE(Screen::isChoiceOverlayVisible());
}

TEST_F(LooksBoxTest, AGuestTappingALockedLookIsSentToSignInAndTheBoxCloses) {
    ASSERT_TRUE(startOffline());
    tap(tile("truco"));
    ASSERT_TRUE(playNow());
    auto* screen = playNow();
    openSide(CustomItemsSelection::RIGHT);
    auto looks = screen->customItemsSelection;
    Register::getInstance().setValue("first_access_fast_game_config_enable", true);
    tap(itemCard(1));
    EXPECT_FALSE(looks->previewItemDialog);
    EXPECT_NE(active(), screen);
    // The sign-in screen opened from here ends the first visit's quick set-up.
    EXPECT_FALSE(Register::getInstance().get("first_access_fast_game_config_enable", true).toBoolean());
    advance(1000);
    EXPECT_EQ(screen->customItemsSelection->openSide, 0);
    EXPECT_TRUE(screen->customItemsSelection->isClosed);
}

// The open box's store button: the box closes and the store opens on its items.
TEST_F(LooksBoxTest, TheStoreButtonClosesTheBoxAndOpensTheStore) {
    signInOwning({});
    pf::AnalyticsKit::instance().clear();
    openPlayNow("truco");
    openSide(CustomItemsSelection::LEFT);
    auto looks = playNow()->customItemsSelection;
    auto store = child(child(root(), "contents"), "store_btn");
    ASSERT_TRUE(store && store->visible());
    tap(store);
    advance(1000);
    EXPECT_EQ(looks->openSide, 0);
    EXPECT_TRUE(looks->isClosed);
    const auto sent = pf::AnalyticsKit::instance().events("click_items_store");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].params.at("button_items_location"), "customgame");
    auto* shop = dynamic_cast<StoreScreen*>(active());
    ASSERT_TRUE(shop);
    EXPECT_EQ(shop->currentStore, "items");
}

// A guest's tap on it closes the box and asks for a sign-in instead.
TEST_F(LooksBoxTest, TheStoreButtonSendsAGuestToSignIn) {
    ASSERT_TRUE(startOffline());
    pf::AnalyticsKit::instance().clear();
    openPlayNow("truco");
    auto* screen = playNow();
    openSide(CustomItemsSelection::RIGHT);
    auto looks = screen->customItemsSelection;
    tap(child(child(root(), "contents"), "store_btn"));
    advance(1000);
    EXPECT_EQ(looks->openSide, 0);
    EXPECT_TRUE(pf::AnalyticsKit::instance().events("click_items_store").empty());
    EXPECT_FALSE(dynamic_cast<StoreScreen*>(active()));
    EXPECT_NE(active(), screen) << "the sign-in screen";
}

/// The table's looks chooser, opened by a tap on the table's looks icon where the stage shows it.
class TableLooksTest : public LooksBoxTest {
  protected:
    /// A Truco table against bots, from the play-now screen.
    GameScreen* openBotTable() {
        openPlayNow("truco");
        tap(child(playNow()->clip, "playBotLandscape"));
        if (!runUntil([&] { return table() != nullptr; }, 10000)) return nullptr;
        run(1000);
        return table();
    }
    pf::MovieClipPtr openChooser(GameScreen& t) {
        if (!t.itemSelectionIcon || !tapWhereHit(t.itemSelectionIcon)) return nullptr;
        run(500);
        return std::dynamic_pointer_cast<MovieClip>(t.tools().itemSelection);
    }
    static pf::MovieClipPtr tabBox(const pf::MovieClipPtr& chooser, int side) {
        return child<MovieClip>(child(chooser, "customItem"), "item" + std::to_string(side) + "Box");
    }
    static pf::MovieClipPtr cardIn(const pf::MovieClipPtr& chooser, int slot) {
        return child<MovieClip>(chooser, "itemCard" + std::to_string(slot));
    }
    static std::string label(const pf::MovieClipPtr& clip, const std::string& name) {
        auto c = child<MovieClip>(clip, name);
        return c ? c->currentLabel() : "<none>";
    }
    /// The looks panels standing on the table's GUI layer.
    static int panelsOn(GameScreen& t) {
        int n = 0;
        for (const auto& c : t.guiLayer->children())
            if (auto p = std::dynamic_pointer_cast<MovieClip>(c);
                p && p->getChildByName("contents") && p->getChildByName("customItem"))
                ++n;
        return n;
    }
    std::string feltOf(GameScreen& t) const {
        auto felt = std::dynamic_pointer_cast<MovieClip>(t.table);
        return felt ? felt->currentLabel() : "<none>";
    }
};

// At a table too the panel's store button closes the panel and opens the store.
TEST_F(TableLooksTest, TheStoreButtonAtATableClosesThePanelAndOpensTheStore) {
    signInOwning({});
    GameScreen* t = openBotTable();
    ASSERT_TRUE(t);
    auto chooser = openChooser(*t);
    ASSERT_TRUE(chooser);
    pf::AnalyticsKit::instance().clear();
    ASSERT_TRUE(tapWhereHit(child(child(chooser, "contents"), "store_btn")));
    ASSERT_TRUE(runUntil([&] { return dynamic_cast<StoreScreen*>(active()) != nullptr; }, 3000));
    EXPECT_EQ(pf::AnalyticsKit::instance().events("click_items_store").size(), 1u);
    ASSERT_TRUE(runUntil([&] { return !chooser->parent(); }, 3000)) << "the panel faded out";
}

// The looks icon stays in reach while the panel is open; a second tap on it gives one panel, not two,
// so that one tap on its close leaves the table bare.
TEST_F(TableLooksTest, ASecondTapOnTheLooksIconLeavesOnePanelThatItsCloseRemoves) {
    signInOwning({});
    GameScreen* t = openBotTable();
    ASSERT_TRUE(t);
    ASSERT_TRUE(openChooser(*t));
    auto chooser = openChooser(*t);
    ASSERT_TRUE(chooser) << "the looks icon is out of reach while the panel is open";
    EXPECT_EQ(panelsOn(*t), 1);
    ASSERT_TRUE(tapWhereHit(child(child(chooser, "contents"), "close_btn")));
    ASSERT_TRUE(runUntil([&] { return !chooser->parent(); }, 3000)) << "the panel faded out";
    EXPECT_EQ(panelsOn(*t), 0);
}

TEST_F(TableLooksTest, TheTablesLooksIconOpensTheChooserWhoseChoicesDressTheTableAtOnce) {
    ASSERT_EQ(CosmeticCatalogue::getTableId("fun-blue"), 8);
    signInOwning({});
    GameScreen* t = openBotTable();
    ASSERT_TRUE(t);
    // What the server says the user owns, once the table is open.
    DIVUUser::itemsBought = pf::Map::make({{"tableMobile", Value(pf::List::make({Value(8)}))}});
    const std::string feltBefore = feltOf(*t);
    auto chooser = openChooser(*t);
    ASSERT_TRUE(chooser) << "the looks icon opens nothing";
    EXPECT_EQ(chooser->parent(), t->guiLayer.get());
    EXPECT_EQ(chooser->currentLabel(), "landscape-game");
    // The decks' tab is open at once, its cards on the panel; the felts' tab is not.
    EXPECT_EQ(tabBox(chooser, 1)->currentLabel(), "selected");
    EXPECT_EQ(tabBox(chooser, 2)->currentLabel(), "not");
    EXPECT_EQ(textOf(child(chooser, "customItem"), "item1Text"),
              TableText::upperLabel(ResourceBundle::get("cards")));
    EXPECT_EQ(textOf(child(chooser, "customItem"), "item2Text"),
              TableText::upperLabel(ResourceBundle::get("tables")));
    ASSERT_TRUE(cardIn(chooser, 1));
    EXPECT_EQ(label(cardIn(chooser, 0), "box"), "selected");
    // The other colour of the free deck is taken by a tap and stored at once.
    ASSERT_TRUE(tapWhereHit(cardIn(chooser, 1)));
    EXPECT_EQ(stored("cardType_", "TRUCO"), "TRADICIONALb");
    EXPECT_EQ(label(cardIn(chooser, 1), "box"), "selected");
    EXPECT_EQ(label(cardIn(chooser, 0), "box"), "not");

    // The felts' tab: the owned felt follows the green one and dresses the table when tapped.
    ASSERT_TRUE(tapWhereHit(tabBox(chooser, 2)));
    EXPECT_EQ(tabBox(chooser, 2)->currentLabel(), "selected");
    EXPECT_EQ(tabBox(chooser, 1)->currentLabel(), "not");
    ASSERT_TRUE(cardIn(chooser, 1));
    EXPECT_EQ(label(cardIn(chooser, 1), "desc"), "bought");
    ASSERT_TRUE(tapWhereHit(cardIn(chooser, 1)));
    EXPECT_EQ(stored("tableType_", "TRUCO"), "fun");
    EXPECT_EQ(stored("tableColor_", "TRUCO"), "blue");
    EXPECT_EQ(feltOf(*t), "blue_pattern");
    // A second tap on it gives the table its own felt back and forgets the choice.
    ASSERT_TRUE(tapWhereHit(cardIn(chooser, 1)));
    EXPECT_EQ(feltOf(*t), feltBefore);
    EXPECT_EQ(label(cardIn(chooser, 1), "box"), "not");
    for (const char* kind : {"tableType_", "tableColor_"})
        EXPECT_TRUE(Register::getInstance().getValue(CosmeticChoices::key(kind, "TRUCO")).isNullish());

    // The close button fades the panel out and takes it off the table.
    ASSERT_TRUE(tapWhereHit(child(child(chooser, "contents"), "close_btn")));
    run(500);
    EXPECT_FALSE(chooser->parent());
}

// At a stake table the felt the chooser goes back to is the one of the table's stake level: at the
// third level the blue, where other tables go back to the green.
TEST_F(TableLooksTest, AtAStakeTableAResetFeltGoesBackToTheBlueOfItsLevel) {
    signInOwning({});
    LobbySelection::selectedGameType = "truco";
    LobbySelection::selectedRoomType = "RANKEADAPRO";
    server.call("GameChoiceScreen.showGameUserInterface", {"TRUCO", "p77", Value::null()});
    ASSERT_TRUE(runUntil([&] { return table() != nullptr; }, 5000));
    GameScreen* t = table();
    TableSession session(server, ml, TableAddress::ofGame("Truco"));
    ASSERT_TRUE(session.run({steps::send("setTableType", {"RANKEADAPRO_3"}), steps::wait(500)}));
    ASSERT_EQ(t->looks().originalTableTypeRankeada, "RANKEADAPRO_3");
    const std::string levelFelt = feltOf(*t);
    EXPECT_EQ(levelFelt, "blue_landscape");
    DIVUUser::itemsBought = pf::Map::make({{"tableMobile", Value(pf::List::make({Value(8)}))}});
    auto chooser = openChooser(*t);
    ASSERT_TRUE(chooser) << "the looks icon opens nothing";
    ASSERT_TRUE(tapWhereHit(tabBox(chooser, 2)));
    ASSERT_TRUE(cardIn(chooser, 1));
    ASSERT_TRUE(tapWhereHit(cardIn(chooser, 1)));
    EXPECT_EQ(stored("tableColor_", "TRUCO"), "blue");
    EXPECT_EQ(feltOf(*t), "blue_pattern");
    // The table is handed the felt's name: its type is the pick, its stake level stays its original.
    EXPECT_EQ(t->looks().tableTypeRankeada, "fun-blue");
    EXPECT_EQ(t->looks().originalTableTypeRankeada, "RANKEADAPRO_3");
    // The second tap resets it: the level's blue, no card selected, both keys forgotten.
    ASSERT_TRUE(tapWhereHit(cardIn(chooser, 1)));
    EXPECT_EQ(feltOf(*t), levelFelt);
    EXPECT_EQ(t->looks().tableTypeRankeada, "classico-blue");
    EXPECT_EQ(t->looks().originalTableTypeRankeada, "RANKEADAPRO_3");
    for (int slot = 0; slot < 6; ++slot) {
        if (auto card = cardIn(chooser, slot)) {
            EXPECT_NE(label(card, "box"), "selected") << "slot " << slot;
        }
    }
    for (const char* kind : {"tableType_", "tableColor_"})
        EXPECT_TRUE(Register::getInstance().getValue(CosmeticChoices::key(kind, "TRUCO")).isNullish())
            << kind;
}

TEST_F(TableLooksTest, AFeltOnSaleIsPreviewedAndBoughtOverTheTableAndDrawnOnItAtOnce) {
    server.answer("MobileLoginHandler.getUserCoins", Value(100000));
    signInOwning({});
    const std::string onSale = dayWithFeltOnSale("TRUCO");
    ASSERT_FALSE(onSale.empty());
    GameScreen* t = openBotTable();
    ASSERT_TRUE(t);
    ASSERT_TRUE(runUntil([] { return UserCredit::userCoinsCache == 100000; }, 5000));
    auto chooser = openChooser(*t);
    ASSERT_TRUE(chooser);
    ASSERT_TRUE(tapWhereHit(tabBox(chooser, 2)));
    const auto felts = CustomItemsAvailable::getTableAvailable("TRUCO");
    const int index = static_cast<int>(std::find(felts.begin(), felts.end(), onSale) - felts.begin());
    ASSERT_LT(index, static_cast<int>(felts.size()));
    for (int page = 0; page < index / 6; ++page) {
        ASSERT_TRUE(tapWhereHit(child(child(chooser, "contents"), "next_page")));
        run(100);
    }
    auto card = cardIn(chooser, index % 6);
    ASSERT_TRUE(card);
    EXPECT_EQ(label(card, "desc"), "price");
    ASSERT_TRUE(tapWhereHit(card));
    run(300);
    // The preview stands on the table's own top layer.
    std::shared_ptr<Dialog> preview;
    for (const auto& c : t->guiLayer->children())
        if (auto d = std::dynamic_pointer_cast<Dialog>(c);
            d && d->currentLabel() == "preview_table_new_landscape")
            preview = d;
    ASSERT_TRUE(preview);
    server.answer("MobileLoginHandler.buyItem", Value(true));
    ASSERT_TRUE(tapWhereHit(preview->element("buyButton")));
    ASSERT_TRUE(waitForCalls("MobileLoginHandler.buyItem"));
    const auto dash = onSale.find('-');
    ASSERT_TRUE(runUntil([&] { return stored("tableColor_", "TRUCO") == onSale.substr(dash + 1); }, 3000));
    EXPECT_EQ(stored("tableType_", "TRUCO"), onSale.substr(0, dash));
    EXPECT_EQ(t->looks().getFeltType(), onSale.substr(0, dash));
    EXPECT_EQ(t->looks().getFeltColor(), onSale.substr(dash + 1));
    EXPECT_EQ(label(cardIn(chooser, index % 6), "desc"), "bought");
    EXPECT_EQ(label(cardIn(chooser, index % 6), "box"), "selected");
}

// At a table the cards keep their taps while the panel fades out: a free deck is taken, and a locked one
// opens its preview, whose own button still closes it once the panel has gone.
TEST_F(TableLooksTest, ACardTappedAsThePanelFadesOutIsStillTakenAndItsPreviewStillCloses) {
    signInOwning({});
    GameScreen* t = openBotTable();
    ASSERT_TRUE(t);
    auto chooser = openChooser(*t);
    ASSERT_TRUE(chooser);
    ASSERT_TRUE(tapWhereHit(child(child(chooser, "contents"), "close_btn")));
    run(30);
    ASSERT_TRUE(tapWhereHit(cardIn(chooser, 1)));
    EXPECT_EQ(stored("cardType_", "TRUCO"), "TRADICIONALb");
    run(500);
    EXPECT_FALSE(chooser->parent());
    // Past the two free styles in their two colours: a deck the user may not use yet.
    chooser = openChooser(*t);
    ASSERT_TRUE(chooser);
    auto locked = cardIn(chooser, 4);
    ASSERT_TRUE(locked);
    ASSERT_NE(label(locked, "desc"), "free");
    ASSERT_TRUE(tapWhereHit(child(child(chooser, "contents"), "close_btn")));
    run(30);
    ASSERT_TRUE(tapWhereHit(locked));
    std::shared_ptr<Dialog> preview;
    for (const auto& c : t->guiLayer->children())
        if (auto d = std::dynamic_pointer_cast<Dialog>(c)) preview = d;
    ASSERT_TRUE(preview);
    run(500);
    EXPECT_FALSE(chooser->parent());
    ASSERT_TRUE(preview->stage());
    ASSERT_TRUE(tapWhereHit(preview->element("close")));
    run(100);
    EXPECT_FALSE(preview->stage()) << "the preview's close does nothing once the panel has gone";
}

TEST_F(LooksBoxTest, ADominoGameOffersItsSetsAndStoresTheSetOnTheFirstVisit) {
    ASSERT_TRUE(startOffline());
    openPlayNow("domino");
    EXPECT_EQ(stored("dominoType_", "DOMINO"), "normal");
    EXPECT_EQ(child<MovieClip>(root(), "item1")->currentLabel(), "domino");
    openSide(CustomItemsSelection::LEFT);
    EXPECT_EQ(chooser().dominoes, CustomItemsAvailable::getDominoPieces());
    EXPECT_EQ(chooser().lastPage, 0);
    EXPECT_FALSE(child(child(root(), "contents"), "pages")->visible());
    EXPECT_EQ(stateOf(0), "free");
    EXPECT_EQ(boxOf(0), "selected");
    // A domino set is taken at once, with no wait for the box.
    EXPECT_EQ(child<MovieClip>(child<pf::DisplayObjectContainer>(child(itemCard(1), "item"), "peca"), "pedra")
                  ->currentLabel(),
              chooser().dominoes[1]);
    // Each card shows the 6-5 tile of its set, which takes no touches.
    auto piece = std::dynamic_pointer_cast<DominoPiece>(child(child(itemCard(1), "item"), "peca"));
    ASSERT_TRUE(piece);
    EXPECT_EQ(piece->getID(), "65");
    EXPECT_EQ(piece->dominoType(), std::optional<std::string>(chooser().dominoes[1]));
    EXPECT_FALSE(piece->mouseEnabled());
}

}  // namespace
}  // namespace zt::test
