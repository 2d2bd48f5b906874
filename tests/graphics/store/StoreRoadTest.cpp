// The store through the app: opened from the coins menu by taps, its items of the day by section,
// a deck previewed and bought with coins against the fake server (the balance shown is the one the
// server then reports), a refused purchase that says why, and a play-pass holder who never gets a
// store.
#include <gtest/gtest.h>

#include "../menu/MenuFixture.h"
#include "domino/DominoPiece.h"
#include "extension/AdvertsExtension.h"
#include "extension/ExtensionManager.h"
#include "graphics/matchend/cosmetics/CosmeticOwnership.h"
#include "graphics/matchend/cosmetics/StoreScreenAvailableItems.h"
#include "graphics/menu/MenuSeams.h"
#include "graphics/menu/SideMenuCredits.h"
#include "graphics/screen/Dialog.h"
#include "graphics/screen/DialogKit.h"
#include "graphics/screen/TextTranslator.h"
#include "graphics/shell/UserCredit.h"
#include "graphics/store/StoreListing.h"
#include "graphics/store/StorePreview.h"
#include "graphics/store/StoreScreen.h"
#include "graphics/store/avatarmaker/AvatarLayers.h"
#include "graphics/store/avatarmaker/AvatarMakerScreen.h"
#include "graphics/table/GameScreen.h"
#include "graphics/util/AvatarMakerArt.h"
#include "graphics/util/ExternalMovieClipsLoader.h"
#include "graphics/util/LobbySelection.h"
#include "platform/native/AdsKit.h"
#include "platform/native/AnalyticsKit.h"
#include "platform/native/StageAdPresenter.h"
#include "support/FakeRemoteConfig.h"
#include "support/TableSession.h"
#include "utils/ZTStringUtils.h"

namespace zt::test {

namespace {

// Drives the store through real taps on a stage, with a fake server answering the calls and a test
// clock supplying the day. SetUp fixes the answers and the day before anything signs in; a test
// then signs in, opens the store from the coins menu or over a table, and reads back what the
// screen shows and what the server received. The helpers return null when a step fails, so a test
// asserts on their result before going further. The server's answers are shared state: a test that
// changes one must do so before the action that makes the client ask for it.
class StoreRoadTest : public MenuTest {
  protected:
    // The answers and the clock have to be in place before a test signs in, since the sign-in and
    // the store's draw of the day both depend on them.
    void SetUp() override {
        server.answer("MobileLoginHandler.getNotifications", pf::Value(pf::List::make()));
        server.answer("MobileLoginHandler.getUserCoins", pf::Value(100000));
        // The sign-in's record carries the same balance: the balance its answers bring is the one shown.
        signInCoins = 100000;
        // A day whose looks on sale hold a deck and a felt.
        const int64_t today = ml.loop.wallNow() / 86400000;
        // Tries up to 60 days from today and stops at the first whose draw holds both looks. If
        // none does, the clock stays as it was, and the tests that need a deck or a felt stop at
        // their own assertion on firstTile.
        for (int64_t day = today; day < today + 60; ++day) {
            bool deck = false, felt = false;
            for (const auto& [category, name] : StoreScreenAvailableItems::drawCustomOfDay(day)) {
                deck = deck || category == "card";
                felt = felt || category == "table";
            }
            if (deck && felt) {
                // Sets the clock to noon UTC of that day, 43,200,000 ms after its start, so the
                // waits of a test don't cross into the next day's draw. The time the loop has
                // already run is subtracted because it counts on top of the wall start: with 2,000
                // ms elapsed, the start is set to 11:59:58 and the clock reads noon.
                ml.clock->setWallStart(day * 86400000 + 43200000 - ml.now());
                return;
            }
        }
    }
    // Looks at the active screen afresh on each call and gives null when it is not a store. Tests
    // use it both to wait for the store to appear and to check that it is gone, and must call it
    // again after the screen may have changed.
    StoreScreen* store() const { return dynamic_cast<StoreScreen*>(active()); }
    GameScreen* openStakeTable();
    std::shared_ptr<StoreTile> storeOverTheTable();
    /// Opens the coins menu from the top bar and taps its store row.
    StoreScreen* openStore() {
        // The asset movies load one after another after the start; the store lists what has loaded.
        if (!runUntil([] { return ExternalMovieClipsLoader::isLoaded(ExternalMovieClipsLoader::EMOJIS); },
                      10000))
            return nullptr;
        auto top = bar();
        if (!top || !tapAt(top->top->getChildByName("credits"), 500)) return nullptr;
        auto menu = top->creditsMenu();
        if (!menu || !tapAt(menu->row("buyItems"), 400)) return nullptr;
        // The screen can be active before its tiles are listed, so both are awaited; firstTile
        // would otherwise find nothing.
        if (!runUntil([&] { return store() && !store()->listing().tiles().empty(); }, 3000)) return nullptr;
        run(300);
        return store();
    }
    /// Drags the listing up, as a finger does, until the object sits in the middle of the listing area.
    void bringIntoView(const pf::DisplayObjectPtr& o) {
        auto sc = store()->viewChild("sc");
        ASSERT_TRUE(sc && o);
        for (int step = 0; step < 30; ++step) {
            // Both bounds are taken in root coordinates and read again at each step, because the
            // previous drag has moved the listing.
            const auto area = sc->getBounds(sc->root());
            const auto at = o->getBounds(o->root());
            // Wholly in view will do: at the foot of the listing the panel scrolls no further.
            if (at.y >= area.y && at.y + at.height <= area.y + area.height) return;
            const double middle = at.y + at.height / 2;
            // The finger starts in the middle of the width, 80% of the way down the area, which
            // leaves room to drag upwards.
            const double x = area.x + area.width / 2, from = area.y + area.height * 0.8;
            // The distance still to go, held to half the area's height per drag. With an area from
            // 100 to 500 and a tile centred at 900, the gap is 600 and is cut to 200, so the
            // finger goes from 420 to 220. A tile above the area gives a negative distance, and
            // the finger moves down instead.
            const double by =
                std::clamp(middle - (area.y + area.height / 2), -area.height * 0.5, area.height * 0.5);
            host.pointerDown(x, from);
            // Five moves with time run between them make this a drag; a jump from press to release
            // would give the panel no movement to follow.
            for (int k = 1; k <= 5; ++k) {
                host.pointerMove(x, from - by * k / 5);
                run(33);
            }
            host.pointerUp(x, from - by);
            // Lets the panel come to rest before the next measurement, so that a listing still
            // moving is not taken for the final position.
            run(1500);
        }
        FAIL() << "the tile never came into view";
    }
    // The first tile in listing order, or null when the day has none of that category. Repeated
    // calls give the same tile as long as the listing is unchanged.
    std::shared_ptr<StoreTile> firstTile(const std::string& category) {
        for (const auto& t : store()->listing().tiles())
            if (t->category == category) return t;
        return nullptr;
    }
    static std::string plateFrame(const StoreTile& t) {
        auto plate = std::dynamic_pointer_cast<pf::MovieClip>(t.clip->getChildByName("priceButton"));
        return plate ? plate->currentLabel() : "<none>";
    }
    // Reads the text on the screen and not the cached number, so expected values go through the
    // same formatInt before they are compared.
    std::string shownBalance() const { return textOf(store()->viewChild("credits"), "coins"); }
};

// Follows one purchase from the tile to the saved lists. The fake server changes its own balance
// and owned items while it handles the call, so the screen can match the expected figures only by
// asking again after the purchase.
TEST_F(StoreRoadTest, ADeckIsPreviewedAndBoughtWithCoinsAndTheBalanceIsTheServers) {
    signInAs("ana", "segredo", "ana@mail.com");
    auto* s = openStore();
    ASSERT_TRUE(s);
    // Every kind of the day under its own title, in order.
    EXPECT_EQ(s->listing().sectionTitles(),
              (std::vector<std::string>{TableText::upperLabel(ResourceBundle::get("reaction")),
                                        TableText::upperLabel(ResourceBundle::get("avatarItems")),
                                        TableText::upperLabel(ResourceBundle::get("gameCustomization")),
                                        TableText::upperLabel(ResourceBundle::get("emoji")),
                                        TableText::upperLabel(ResourceBundle::get("quickChat"))}));
    EXPECT_EQ(shownBalance(), ZTStringUtils::formatInt(100000));
    auto deck = firstTile("card");
    ASSERT_TRUE(deck);
    EXPECT_EQ(plateFrame(*deck), "");  // frame 1: its price
    EXPECT_EQ(textOf(deck->clip->getChildByName("priceButton"), "price"), ZTStringUtils::formatInt(26000));
    EXPECT_TRUE(TextTranslator::hasFeedback(*deck->tapTarget)) << "a tile that takes taps answers a press";
    bringIntoView(deck->tapTarget);
    ASSERT_TRUE(tapAt(deck->tapTarget, 300));
    // This pointer keeps the dialog alive after it has left the stage, which the last tap of the
    // test relies on.
    auto dialog = s->previews().previewItemDialog;
    ASSERT_TRUE(dialog && dialog->stage());
    EXPECT_TRUE(stageShows(ResourceBundle::get("getThisItemNoColor", ZTStringUtils::formatInt(26000))));

    // The server takes the coins and records the deck; the balance it then reports is the one shown.
    const int id = deck->id;
    // Runs when the purchase arrives and swaps the two answers before it replies, so whatever the
    // client fetches after the reply sees the new state: 100,000 less 26,000 is 74,000. The id is
    // captured by value, and the returned value is the reply to buyItem itself.
    server.onCall("MobileLoginHandler.buyItem", [this, id](const ReceivedCall&) {
        server.answer("MobileLoginHandler.getUserCoins", pf::Value(74000));
        server.answer("MobileLoginHandler.getBoughtItems",
                      pf::Value(pf::Map::make({{"cardMobile", pf::Value(pf::List::make({pf::Value(id)}))}})));
        return std::optional<pf::Value>(pf::Value(true));
    });
    // The analytics log is a shared instance that may already hold purchases, so the count is
    // taken before the tap and the check below is on the difference.
    const size_t reported = pf::AnalyticsKit::instance().events("buy_item").size();
    ASSERT_TRUE(tapAt(dialog->getChildByName("buyButton"), 100));
    // Waits for the text on screen; once it shows 74,000 the client has bought, asked for the
    // balance again and redrawn it.
    ASSERT_TRUE(runUntil([&] { return shownBalance() == ZTStringUtils::formatInt(74000); }, 3000));
    const auto calls = server.callsOf("MobileLoginHandler.buyItem");
    ASSERT_EQ(calls.size(), 1u);
    const auto& a = calls[0].args;
    // Asserted before the indexing below, which reads up to the ninth argument. The fourth and
    // fifth are not checked here.
    ASSERT_EQ(a.size(), 9u);
    EXPECT_EQ(a[0].toInt(), id);
    EXPECT_EQ(a[1].toText(), "card");
    EXPECT_EQ(a[2].toInt(), 26000) << "the catalogue's price, never one of the client's choosing";
    EXPECT_EQ(a[5].toText(), "Android");
    EXPECT_TRUE(a[6].isNull());
    EXPECT_TRUE(a[7].isNull());
    EXPECT_EQ(a[8].toText(), "store");
    // The purchase is reported once, with what was bought, for how much and where.
    auto bought = pf::AnalyticsKit::instance().events("buy_item");
    ASSERT_EQ(bought.size(), reported + 1);
    // Drops the events that were there before, so bought[0] is this purchase: with 2 earlier
    // events out of 3, the first two go and the third moves to the front.
    bought.erase(bought.begin(), bought.begin() + static_cast<std::ptrdiff_t>(reported));
    // Price and id go as numbers.
    for (const auto& [key, value] : std::map<std::string, pf::AnalyticsParam>{{"item_price", 26000},
                                                                              {"item_id", id},
                                                                              {"item_type", "card"},
                                                                              {"item_buy_location", "store"}}) {
        const auto it = bought[0].params.find(key);
        // Fatal, because the next line reads through the iterator, and a missing key would leave
        // it at the end.
        ASSERT_NE(it, bought[0].params.end()) << key;
        EXPECT_EQ(it->second, value) << key;
    }
    // Owned once the server's lists are back: the tile, the owned lists the tables read, the new mark,
    // which reaches the disk with the store's next save.
    EXPECT_EQ(plateFrame(*deck), "bought");
    EXPECT_FALSE(TextTranslator::hasFeedback(*deck->tapTarget)) << "an owned deck takes no taps";
    EXPECT_TRUE(DIVUUser::isCardBought(deck->name));
    CosmeticOwnership owned;
    // A fresh object reads the lists anew, so the check does not lean on anything the store screen
    // holds.
    owned.read();
    EXPECT_TRUE(owned.ownsCard(deck->name, false));
    EXPECT_EQ(CosmeticOwnership::newList("card"), std::vector<int>{id});
    Register::getInstance().save();
    // Dropping the instance after the save makes the second look at the new list rest on what was
    // written, not on values held in memory.
    Register::resetInstance();
    EXPECT_EQ(CosmeticOwnership::newList("card"), std::vector<int>{id});
    // A second tap on the same button buys nothing more.
    tapAt(dialog->getChildByName("buyButton"), 300);
    EXPECT_EQ(server.callsOf("MobileLoginHandler.buyItem").size(), 1u);
}

TEST_F(StoreRoadTest, EachPreviewShowsWhatItsTileShowsInTheFrameOfTheUsersStatus) {
    signInAs("ana", "segredo", "ana@mail.com");
    auto* s = openStore();
    ASSERT_TRUE(s);
    // Opens the first tile of a category by a tap and hands back its preview. Null means that the
    // day has no such tile or that the tap failed.
    auto open = [&](const std::string& category, int settleMs = 300) -> pf::MovieClipPtr {
        auto tile = firstTile(category);
        if (!tile) return nullptr;
        bringIntoView(tile->tapTarget);
        if (!tapAt(tile->tapTarget, settleMs)) return nullptr;
        return s->previews().previewItemDialog;
    };
    // The reaction plays once, then rests on its place holder while the preview stays open.
    auto reactionDialog = open("reaction", 40);
    ASSERT_TRUE(reactionDialog);
    // A depth-first search by name that accepts movie clips only: a child of that name but another
    // type is passed over and the search goes on below. It is a std::function because a lambda
    // can't call itself by name. A null start gives null, which lets calls be nested without
    // checks between them.
    std::function<pf::MovieClipPtr(const pf::DisplayObjectPtr&, const std::string&)> find =
        [&](const pf::DisplayObjectPtr& o, const std::string& name) -> pf::MovieClipPtr {
        auto c = std::dynamic_pointer_cast<pf::DisplayObjectContainer>(o);
        if (!c) return nullptr;
        if (auto d = std::dynamic_pointer_cast<pf::MovieClip>(c->getChildByName(name))) return d;
        for (const auto& ch : c->children())
            if (auto f = find(ch, name)) return f;
        return nullptr;
    };
    // Narrows the search step by step: the dialog's "item", then "selectionReaction" inside it,
    // then "reaction" inside that. Searching the whole dialog for "reaction" could meet another
    // clip of that name first.
    auto reaction = find(find(find(reactionDialog, "item"), "selectionReaction"), "reaction");
    ASSERT_TRUE(reaction);
    // A frame past the first shows that the clip has started to play; the run that follows gives
    // it time to finish.
    EXPECT_GT(reaction->currentFrame(), 1);
    run(2000);
    EXPECT_EQ(reaction->currentLabel(), "reactionPlaceHolder");
    s->previews().closePreviewItem();
    // The emoji and the quick chat take their tile's title; the quick chat's is its phrase.
    for (const char* category : {"emoji", "quickchat"}) {
        SCOPED_TRACE(category);
        auto dialog = open(category);
        ASSERT_TRUE(dialog && dialog->stage());
        // The tile is looked up again and is the one that was just opened, since both take the
        // first of the category.
        EXPECT_EQ(textOf(dialog, "title"), textOf(firstTile(category)->clip, "title"));
        s->previews().closePreviewItem();
    }
}

// Moves the clock a second time, starting from the day SetUp chose, because that day need not
// offer a domino set. This has to come before the sign-in and the opening of the store.
TEST_F(StoreRoadTest, ADominoSetsPreviewShowsTheTileSixFiveOfThatSetAndItsCloseGivesWay) {
    // A day whose looks on sale hold a domino set.
    const int64_t today = ml.loop.wallNow() / 86400000;
    std::string set;
    // The break below leaves only the inner loop; the outer one ends because set is no longer
    // empty.
    for (int64_t day = today; day < today + 120 && set.empty(); ++day)
        for (const auto& [category, name] : StoreScreenAvailableItems::drawCustomOfDay(day))
            if (category == "dominoPiece") {
                set = name;
                ml.clock->setWallStart(day * 86400000 + 43200000 - ml.now());
                break;
            }
    ASSERT_FALSE(set.empty());
    signInAs("ana", "segredo", "ana@mail.com");
    auto* s = openStore();
    ASSERT_TRUE(s);
    auto tile = firstTile("dominoPiece");
    ASSERT_TRUE(tile);
    // Ties the moved clock to the listing: the store must have drawn the same day as the search
    // above.
    ASSERT_EQ(tile->name, set);
    bringIntoView(tile->tapTarget);
    ASSERT_TRUE(tapAt(tile->tapTarget, 300));
    auto dialog = s->previews().previewItemDialog;
    ASSERT_TRUE(dialog && dialog->stage());
    auto item = std::dynamic_pointer_cast<pf::DisplayObjectContainer>(dialog->getChildByName("item"));
    ASSERT_TRUE(item);
    auto peca = std::dynamic_pointer_cast<DominoPiece>(item->getChildByName("peca"));
    ASSERT_TRUE(peca) << "the set's own tile";
    // The order matters: six is the first number and five the second.
    EXPECT_EQ(peca->getFirstNumber(), 6);
    EXPECT_EQ(peca->getSecondNumber(), 5);
    // A tile with no set gives an empty string here, which can't equal set, already asserted not
    // to be empty.
    EXPECT_EQ(peca->dominoType().value_or(""), set);
    // The piece inside the preview is for show and takes no pointer input.
    EXPECT_FALSE(peca->mouseEnabled());
    auto close = dialog->getChildByName("close");
    ASSERT_TRUE(close);
    EXPECT_TRUE(TextTranslator::hasFeedback(*close));
    ASSERT_TRUE(tapAt(close, 300));
    EXPECT_FALSE(s->previews().previewItemDialog);
}

TEST_F(StoreRoadTest, ADeckPreviewedByAPassHolderStandsOnThePasssFrameAsUnlocked) {
    signInAs("ana", "segredo", "ana@mail.com");
    // Set on the signed-in user before the store opens, so the listing and the preview both see a
    // pass holder.
    DIVUUser::getInstance()->setPassportUser(true);
    auto* s = openStore();
    ASSERT_TRUE(s);
    auto deck = firstTile("card");
    ASSERT_TRUE(deck);
    bringIntoView(deck->tapTarget);
    ASSERT_TRUE(tapAt(deck->tapTarget, 300));
    auto dialog = s->previews().previewItemDialog;
    ASSERT_TRUE(dialog);
    // The frame's name is put together from the orientation; in landscape it is
    // "item_preview_nocolor_landscape_vip_store".
    EXPECT_EQ(dialog->currentLabel(), std::string("item_preview_nocolor_") +
                                          (Screen::isLandscape() ? "landscape" : "portrait") + "_vip_store");
    EXPECT_TRUE(stageShows(ResourceBundle::get("confirmBuyItemVip")));
}

TEST_F(StoreRoadTest, AFeltsPreviewTakesItsTilesTitleAndPriceWithOrWithoutThePass) {
    signInAs("ana", "segredo", "ana@mail.com");
    auto* s = openStore();
    ASSERT_TRUE(s);
    auto felt = firstTile("table");
    ASSERT_TRUE(felt);
    bringIntoView(felt->tapTarget);
    // Both rounds use the same open store and the same tile; only the user's status changes
    // between them, so a difference in the preview can come from nothing else.
    for (const bool vip : {false, true}) {
        SCOPED_TRACE(vip ? "pass holder" : "no pass");
        // The preview takes the status of the moment it opens.
        DIVUUser::getInstance()->setPassportUser(vip);
        ASSERT_TRUE(tapAt(felt->tapTarget, 300));
        auto dialog = s->previews().previewTableDialog;
        ASSERT_TRUE(dialog && dialog->stage());
        const std::string land = Screen::isLandscape() ? "landscape" : "portrait";
        // In landscape this is "preview_table_new_landscape" without the pass and
        // "preview_table_landscape_vip" with it.
        EXPECT_EQ(dialog->currentLabel(), vip ? "preview_table_" + land + "_vip" : "preview_table_new_" + land);
        EXPECT_EQ(textOf(dialog, "title"), textOf(felt->clip, "title"));
        auto price = dialog->getChildByName("price");
        ASSERT_TRUE(price);
        EXPECT_TRUE(price->visible());
        // The expected price does not depend on the pass: a holder sees the same figure, and it is
        // the button's text that differs.
        EXPECT_EQ(textOf(dialog, "price"), ZTStringUtils::formatInt(StoreScreen::getItemPrice("table", felt->id)));
        auto buy = dialog->getChildByName("buyButton");
        ASSERT_TRUE(buy);
        EXPECT_TRUE(buy->visible());
        auto label = std::dynamic_pointer_cast<Dialog>(dialog)->textField("btnText");
        ASSERT_TRUE(label);
        EXPECT_EQ(label->text(), ResourceBundle::get(vip ? "unlockedItem" : "buyNow"));
        // The preview must be closed, and time given to it, before the next round taps the tile
        // again.
        s->previews().closePreviewTable();
        run(300);
    }
}

// Runs the refusal once with a balance of 1,000 and once with 100,000. In both the server answers
// false, and the purchase has to leave no trace of ownership.
TEST_F(StoreRoadTest, ARefusedPurchaseSaysWhyAndCancelLetsTheUserTryAgain) {
    signInAs("ana", "segredo", "ana@mail.com");
    auto* s = openStore();
    ASSERT_TRUE(s);
    struct Case {
        // What the server reports as the user's coins for this round.
        double balance;
        // The resource key of the message expected on the stage.
        const char* message;
    };
    for (const Case c :
         {Case{1000, "youDontHaveMoneyToBuyItem"}, Case{100000, "youDontHaveMoneyToBuyItem"}}) {
        SCOPED_TRACE(c.message);
        server.answer("MobileLoginHandler.getUserCoins", pf::Value(c.balance));
        s->forceUpdateCoins();
        // The new balance arrives later than the request, so the cache is awaited; a purchase
        // tried sooner would still work with the previous round's figure.
        ASSERT_TRUE(runUntil([&] { return UserCredit::userCoinsCache == c.balance; }, 3000));
        // Calls pile up over the rounds, so each round counts from here.
        const size_t before = server.callsOf("MobileLoginHandler.buyItem").size();
        auto felt = firstTile("table");
        ASSERT_TRUE(felt);
        bringIntoView(felt->tapTarget);
        ASSERT_TRUE(tapAt(felt->tapTarget, 300));
        auto dialog = s->previews().previewTableDialog;
        ASSERT_TRUE(dialog && dialog->stage());
        server.answer("MobileLoginHandler.buyItem", pf::Value(false));
        ASSERT_TRUE(tapAt(dialog->getChildByName("buyButton"), 600));
        ASSERT_TRUE(runUntil([&] { return Screen::isChoiceOverlayVisible(); }, 2000));
        EXPECT_TRUE(stageShows(ResourceBundle::get(c.message)));
        // A refusal must change neither the tile nor the user's owned tables.
        EXPECT_NE(plateFrame(*felt), "bought");
        EXPECT_FALSE(DIVUUser::isTableBought(felt->name));
        // "cancel" closes the message and the preview buys again.
        ASSERT_TRUE(tapAt(topDialog()->getChildByName("confirm"), 300));
        EXPECT_FALSE(Screen::isChoiceOverlayVisible());
        ASSERT_TRUE(tapAt(dialog->getChildByName("buyButton"), 600));
        // One call for the first try and one for the second, so the refusal has not left the
        // button blocked. It also shows that the request goes out with a balance of 1,000 too.
        EXPECT_EQ(server.callsOf("MobileLoginHandler.buyItem").size(), before + 2);
        // The second try is refused as well and may raise the message again; it is closed directly
        // so that the next tap lands on the background of the preview.
        Screen::closeChoiceOverlay();
        // The dimmed background around the preview closes it.
        host.tap(4, 4);
        run(300);
        EXPECT_FALSE(s->previews().previewTableDialog);
    }
}

// Walks the palette of a part on sale: five swatches to a page, pages counted from 0, colours
// counted from 1 across all pages.
TEST_F(StoreRoadTest, AnAvatarPartsPreviewPagesItsColoursAndKeepsTheChosenOne) {
    signInAs("ana", "segredo", "ana@mail.com");
    auto* s = openStore();
    ASSERT_TRUE(s);
    // A part of more than five colours: its palette pages.
    auto colourCount = [](const StoreTile& t) { return AvatarMakerArt::colourCount(t.category, t.id); };
    std::shared_ptr<StoreTile> part;
    // Takes the first tile that has a palette and more than one page of colours. With five or
    // fewer, the right arrow expected below would have no page to lead to.
    for (const auto& t : s->listing().tiles())
        if (t->clip->getChildByName("pallete") && colourCount(*t) > 5) {
            part = t;
            break;
        }
    ASSERT_TRUE(part);
    const int colours = colourCount(*part);
    EXPECT_EQ(textOf(part->clip->getChildByName("priceButton"), "price"),
              ZTStringUtils::formatInt(StoreScreen::getItemPrice(part->category, part->id)));
    bringIntoView(part->tapTarget);
    ASSERT_TRUE(tapAt(part->tapTarget, 300));
    // A reference, so the page, the colour and the marked swatch read below are the current ones
    // after each tap.
    auto& p = s->previews();
    ASSERT_TRUE(p.previewItemDialog && p.previewItemDialog->stage());
    auto dialog = p.previewItemDialog;
    // Searches the dialog afresh on each call, at any depth, and returns an object of any type.
    // Arrows and swatches are therefore looked up as they stand after the last page change.
    auto find = [&](const std::string& name) {
        std::function<pf::DisplayObjectPtr(const pf::DisplayObjectPtr&)> walk =
            [&](const pf::DisplayObjectPtr& o) -> pf::DisplayObjectPtr {
            auto c = std::dynamic_pointer_cast<pf::DisplayObjectContainer>(o);
            if (!c) return nullptr;
            if (auto d = c->getChildByName(name)) return d;
            for (const auto& ch : c->children())
                if (auto f = walk(ch)) return f;
            return nullptr;
        };
        return walk(dialog);
    };
    // The first page holds five, the first one chosen, and only the right arrow shows.
    EXPECT_EQ(p.shownSwatches(), (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(p.markedSwatch(), 1);
    EXPECT_FALSE(find("btn_left_color")->visible());
    ASSERT_TRUE(find("btn_right_color")->visible());
    ASSERT_TRUE(tapAt(find("btn_right_color"), 200));
    EXPECT_EQ(p.currentPage, 1);
    const auto second = p.shownSwatches();
    ASSERT_FALSE(second.empty());
    // The second page starts where the first ended: 1 × 5 + 1 = 6.
    EXPECT_EQ(second.front(), 6);
    EXPECT_TRUE(find("btn_left_color")->visible());
    // The right arrow stays only when a third page exists: 12 colours leave 11 and 12 for it,
    // while 8 end on the second page and hide it.
    EXPECT_EQ(find("btn_right_color")->visible(), colours > 10);
    ASSERT_TRUE(tapAt(find("color6"), 200));
    EXPECT_EQ(p.currentColor, 6);
    EXPECT_EQ(p.markedSwatch(), 6);
    // Back and forth: the chosen colour stays the one marked.
    ASSERT_TRUE(tapAt(find("btn_left_color"), 200));
    // 0 means that none of the swatches shown is marked: the chosen colour, 6, is on the other
    // page.
    EXPECT_EQ(p.markedSwatch(), 0);
    ASSERT_TRUE(tapAt(find("btn_right_color"), 200));
    EXPECT_EQ(p.markedSwatch(), 6);
    // The part shows in the colour chosen.
    auto front = std::dynamic_pointer_cast<pf::MovieClip>(find("selection" + part->category));
    ASSERT_TRUE(front);
    // Two frames carry the choice: the outer clip stands on the part's id, and the clip inside it,
    // named after the category, on the colour.
    EXPECT_EQ(front->currentFrame(), part->id);
    EXPECT_EQ(front->getChild<pf::MovieClip>(part->category)->currentFrame(), 6);
}

TEST_F(StoreRoadTest, ABoughtAvatarPartsPreviewPagesItsColoursAndItsButtonOpensTheEditorWearingIt) {
    // Its destructor resets the remote configuration however the test ends, including the early
    // return of a failed ASSERT, so the forced item doesn't reach later tests. Declared before the
    // fake configuration, it is destroyed after it.
    struct EndConfig {
        ~EndConfig() { RemoteConfigFirebase::reset(); }
    } endConfig;
    // Puts the part with id 20 of "hair" on sale whatever the day's draw, so the test does not
    // hang on the date. It must be in force before the store makes its listing.
    auto remote = FakeRemoteConfig::start({{"FORCED_AVATAR_ITEMS_STORE", "hair,20"}});
    // Given before the sign-in, so the part is already owned when the store lists it and no
    // purchase is needed.
    server.answer("MobileLoginHandler.getBoughtItems",
                  pf::Value(pf::Map::make({{"hairMobile", pf::Value(pf::List::make({pf::Value(20)}))}})));
    signInAs("ana", "segredo", "ana@mail.com");
    auto* s = openStore();
    ASSERT_TRUE(s);
    std::shared_ptr<StoreTile> part;
    for (const auto& t : s->listing().tiles())
        if (t->category == "hair" && t->id == 20) part = t;
    ASSERT_TRUE(part);
    // The rest of the test rests on this state: a tile for sale would open the buying preview
    // instead.
    ASSERT_EQ(part->state, StoreTile::State::Owned);
    const int colours = AvatarMakerArt::colourCount(part->category, part->id);
    ASSERT_GT(colours, 5) << "a part whose palette pages";
    bringIntoView(part->tapTarget);
    ASSERT_TRUE(tapAt(part->tapTarget, 300));
    auto& p = s->previews();
    auto dialog = p.previewItemDialog;
    ASSERT_TRUE(dialog && dialog->stage());
    EXPECT_EQ(
        dialog->currentFrameLabel(),
        std::string("item_preview_") + (Screen::isLandscape() ? "landscape" : "portrait") + "_adquirido");
    const auto find = [&](const std::string& name) { return AvatarLayers::findNamed(*dialog, name); };
    ASSERT_TRUE(find("price") && find("buyButton") && find("colors"));
    // For an owned part the price field carries a text and no figure.
    EXPECT_EQ(textOf(dialog, "price"), ResourceBundle::get("freeToEdit"));
    EXPECT_EQ(textOf(dialog, "msg"), ResourceBundle::get("purchasedItem"));
    // Its palette pages as an offer's does.
    EXPECT_EQ(p.shownSwatches(), (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_FALSE(find("btn_left_color")->visible());
    ASSERT_TRUE(tapAt(find("btn_right_color"), 200));
    EXPECT_EQ(p.currentPage, 1);
    ASSERT_TRUE(tapAt(find("color6"), 200));
    EXPECT_EQ(p.markedSwatch(), 6);
    // The button edits, buys nothing, and the editor wears the part in the colour chosen.
    ASSERT_TRUE(tapAt(find("buyButton"), 500));
    EXPECT_TRUE(server.callsOf("MobileLoginHandler.buyItem").empty());
    // The tap has replaced the active screen, so it is asked for again; a null here means that the
    // editor did not open.
    auto* editor = dynamic_cast<AvatarMakerScreen*>(active());
    ASSERT_TRUE(editor);
    EXPECT_EQ(editor->currentType, "hair");
    // Gives the editor time to draw its preview before its layers are read.
    run(500);
    auto worn = AvatarLayers::layer(*editor->preview(), "hair");
    ASSERT_TRUE(worn);
    // The same two values as in the store's preview: the layer's frame is the part's id, 20, and
    // its colour the swatch tapped, 6.
    EXPECT_EQ(worn->currentFrame(), 20);
    EXPECT_EQ(AvatarLayers::colour(*worn), 6);
}

// Watches one rewarded video through to its close and compares the draw before and after.
TEST_F(StoreRoadTest, AVideoRedrawsTheItemsOfTheDayOnceADay) {
    // The adverts drawn on the stage, as the desktop shows them.
    pf::AdsKit::instance().setPresenter(std::make_shared<pf::StageAdPresenter>(host.stagePtr()));
    signInAs("ana", "segredo", "ana@mail.com");
    // The video loads on its own time; it must be ready before the button is tapped, or there
    // would be no advert to find.
    ASSERT_TRUE(runUntil([&] { return ExtensionManager::getAds().isRewardedVideoReady(); }, 15000));
    auto* s = openStore();
    ASSERT_TRUE(s);
    auto button = std::dynamic_pointer_cast<pf::MovieClip>(s->viewChild("btnRefreshItems"));
    ASSERT_TRUE(button);
    // Frame 1 is the button ready for use and frame 2, checked after the video, the button used up
    // for the day.
    EXPECT_EQ(button->currentFrame(), 1);
    const auto before = StoreScreenAvailableItems::getOnRotationAvatarItems();
    ASSERT_TRUE(tapAt(button, 300));
    // Looks among the direct children of the stage for the full-screen advert. It is called afresh
    // each time, since the same check serves to show that the advert is up and, at the end, that
    // none is.
    auto advert = [&]() -> pf::DisplayObjectPtr {
        for (const auto& c : host.stage().children())
            if (c->name() == pf::StageAdPresenter::FULL_SCREEN) return c;
        return nullptr;
    };
    ASSERT_TRUE(advert());
    // Runs the advert's full showing time and 200 ms more, so that it can be closed as watched: a
    // time of 5 seconds would give 5,200 ms.
    run(static_cast<int64_t>(pf::AdsKit::instance().options.showSeconds * 1000) + 200);
    auto ad = std::dynamic_pointer_cast<pf::DisplayObjectContainer>(advert());
    ASSERT_TRUE(ad);
    ASSERT_TRUE(tapAt(ad->getChildByName(pf::StageAdPresenter::CLOSE), 600));
    // The view is built again with the day's new draw, and the button stays off for the day.
    ASSERT_TRUE(runUntil([&] { return store() && !store()->listing().tiles().empty(); }, 3000));
    // Fetched again from the current store, because the button held so far belonged to the view
    // that was replaced.
    button = std::dynamic_pointer_cast<pf::MovieClip>(store()->viewChild("btnRefreshItems"));
    EXPECT_EQ(button->currentFrame(), 2);
    EXPECT_EQ(Register::getInstance().getString(StoreScreenAvailableItems::REFRESH_DATE_KEY),
              StoreScreenAvailableItems::dateText());
    // A zero offset leaves the draw as it was, so a change is asked for only when the offset
    // differs from zero.
    if (StoreScreenAvailableItems::refreshOffset() != 0) {
        EXPECT_NE(StoreScreenAvailableItems::getOnRotationAvatarItems(), before);
    }
    tapAt(button, 300);
    EXPECT_FALSE(advert()) << "no second redraw today";
}

TEST_F(StoreRoadTest, APlayPassHolderHasNoStoreRowAndNoStore) {
    signInAs("ana", "segredo", "ana@mail.com");
    // Set after the sign-in and before the menu opens, so the menu is built for a pass holder.
    DIVUUser::getInstance()->playPass = true;
    auto top = bar();
    ASSERT_TRUE(top && tapAt(top->top->getChildByName("credits"), 500));
    ASSERT_TRUE(top->creditsMenu());
    EXPECT_FALSE(top->creditsMenu()->row("buyItems"));
    // Any other opener reaches the refusal: no screen, nothing raised past the opener, and the app's
    // handler of uncaught errors logs and reports it.
    EXPECT_NO_THROW(MenuSeams::hooks().openItemStore());
    run(300);
    EXPECT_FALSE(store());
    // Goes through the whole analytics log, as other entries may stand before or after the error.
    bool reported = false;
    for (const auto& e : pf::AnalyticsKit::instance().entries())
        reported =
            reported || (e.kind == "error" && e.name == "User with playPass should not access StoreScreen");
    EXPECT_TRUE(reported);
}

// Makes its own way to the store instead of using openStore, whose waits would use up an unknown
// part of the last 30 seconds.
TEST_F(StoreRoadTest, TheCountdownRunsToLocalMidnightAndLeavingGoesBackToTheMenu) {
    signInAs("ana", "segredo", "ana@mail.com");
    // 23:59:30 local time.
    std::time_t now = static_cast<std::time_t>(ml.loop.wallNow() / 1000);
    std::tm d{};
    // The countdown goes by local time, so the day is split in the local zone and put together
    // again by mktime; working in UTC milliseconds would miss midnight in other zones.
    localtime_r(&now, &d);
    d.tm_hour = 23;
    d.tm_min = 59;
    d.tm_sec = 30;
    const int64_t target = static_cast<int64_t>(std::mktime(&d)) * 1000;
    // As in SetUp, the loop's elapsed time is taken off, so that the clock reads the target at
    // this moment.
    ml.clock->setWallStart(target - ml.now());
    auto top = bar();
    // Taps with no settling time keep the clock close to 23:59:30.
    ASSERT_TRUE(top && tapAt(top->top->getChildByName("credits"), 0));
    ASSERT_TRUE(tapAt(top->creditsMenu()->row("buyItems"), 0));
    ASSERT_TRUE(store());
    const std::string first = textOf(store()->storeScreen(), "timeCount");
    // Thirty seconds remain at 23:59:30; a moment later the whole seconds left are 29, and 28
    // allows for the time the two taps take.
    EXPECT_TRUE(first == "00:00:29" || first == "00:00:28") << first;
    run(1000);
    EXPECT_NE(textOf(store()->storeScreen(), "timeCount"), first);
    ASSERT_TRUE(tapAt(store()->viewChild("back"), 800));
    EXPECT_FALSE(store());
    ASSERT_TRUE(bar() && bar()->creditsMenu() && bar()->creditsMenu()->open) << "the coins menu again";
}

/// A signed-in user's Truco table of the stake room, opened by the server, its match not begun.
GameScreen* StoreRoadTest::openStakeTable() {
    signInAs("ana", "segredo", "ana@mail.com");
    if (!runUntil([] { return ExternalMovieClipsLoader::isLoaded(ExternalMovieClipsLoader::EMOJIS); }, 10000))
        return nullptr;
    // The two selections are static and must be set before the server's call, since the table
    // takes its room from what was chosen in the lobby; the last line checks that it did.
    LobbySelection::selectedGameType = "truco";
    LobbySelection::selectedRoomType = "RANKEADAPRO";
    server.call("GameChoiceScreen.showGameUserInterface", {"TRUCO", "p77", pf::Value::null()});
    if (!runUntil([&] { return dynamic_cast<GameScreen*>(active()) != nullptr; }, 5000)) return nullptr;
    auto* table = dynamic_cast<GameScreen*>(active());
    return table->getRoomType() == "RANKEADAPRO" ? table : nullptr;
}

/// Opens the store over the table; a look on sale that its listing shows without scrolling.
std::shared_ptr<StoreTile> StoreRoadTest::storeOverTheTable() {
    if (!StoreScreen::openStoreScreen() ||
        !runUntil([&] { return store() && !store()->listing().tiles().empty(); }, 3000))
        return nullptr;
    run(300);
    // The area and the tiles are all measured against the stage, so their coordinates can be
    // compared directly.
    const auto area = store()->viewChild("sc")->getBounds(&host.stage());
    for (const auto& t : store()->listing().tiles()) {
        const auto at = t->tapTarget->getBounds(&host.stage());
        const double x = at.x + at.width / 2, y = at.y + at.height / 2;
        // Keeps to kinds whose preview can be bought at once; other categories, such as avatar
        // parts and domino sets, are passed over.
        const bool look = t->category == "card" || t->category == "table" || t->category == "emoji" ||
                          t->category == "quickchat" || t->category == "reaction";
        // It is the centre of the tile that has to lie inside the area, as that is where a tap
        // lands; a tile cut off at the edge still counts if its centre shows.
        if (look && t->state == StoreTile::State::ForSale && x > area.x && x < area.x + area.width &&
            y > area.y && y < area.y + area.height)
            return t;
    }
    return nullptr;
}

TEST_F(StoreRoadTest, AtAStakeTableTheMinimumBetIsHeldBackFromTheBalance) {
    GameScreen* table = openStakeTable();
    ASSERT_TRUE(table);
    // The bet is held back while the match has not begun, so this is checked before the bets are
    // set.
    ASSERT_FALSE(table->hasGameBegan());
    TableSession session(server, ml, TableAddress::ofGame("Truco"));
    ASSERT_TRUE(session.run({steps::send("updateBetConfig", {90000, 180000})}));
    // The sum below depends on the cached balance, so it must have arrived before the store opens.
    ASSERT_TRUE(runUntil([] { return UserCredit::userCoinsCache == 100000; }, 3000));

    const auto look = storeOverTheTable();
    ASSERT_TRUE(look) << "a look on sale in view";
    // A felt opens in a dialog of its own and the other looks in the common one, so the one to
    // read depends on the category.
    const auto openDialog = [&] {
        tapAt(look->tapTarget, 300);
        return look->category == "table" ? store()->previews().previewTableDialog
                                         : store()->previews().previewItemDialog;
    };
    auto dialog = openDialog();
    ASSERT_TRUE(dialog && dialog->stage());
    // 100,000 less the bet of 90,000 leaves less than the look's price.
    ASSERT_TRUE(tapAt(dialog->getChildByName("buyButton"), 300));
    EXPECT_TRUE(Screen::isChoiceOverlayVisible());
    EXPECT_TRUE(stageShows(ResourceBundle::get("youDontHaveMoneyToBuyItem2")));
    // The refusal comes from the client, before any request is made.
    EXPECT_TRUE(server.callsOf("MobileLoginHandler.buyItem").empty());
    // Its one button, "cancel", closes it and gives the buy button back.
    ASSERT_TRUE(DialogKit::choiceOverlay);
    ASSERT_TRUE(tapAt(DialogKit::choiceOverlay->element("confirm"), 300));
    EXPECT_FALSE(Screen::isChoiceOverlayVisible());

    // With the bet at 1,000 the user may spend 100,000 − 1,000 = 99,000, so the same look can now
    // be bought.
    ASSERT_TRUE(session.run({steps::send("updateBetConfig", {1000, 2000})}));
    server.answer("MobileLoginHandler.buyItem", pf::Value(true));
    // Works whether the preview stayed open behind the message or closed with it.
    if (!dialog->stage()) dialog = openDialog();
    ASSERT_TRUE(dialog && dialog->stage());
    ASSERT_TRUE(tapAt(dialog->getChildByName("buyButton"), 600));
    const auto calls = server.callsOf("MobileLoginHandler.buyItem");
    // One call in all: the refused try sent none and this one sent the first.
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].args.at(0).toInt(), look->id);
}

// While the stake table's bet proposal is open nothing can be bought over it: the purchase says so
// and nothing goes to the server.
TEST_F(StoreRoadTest, WhileTheBetProposalIsOpenAStakeTableBuysNothing) {
    GameScreen* table = openStakeTable();
    ASSERT_TRUE(table);
    TableSession session(server, ml, TableAddress::ofGame("Truco"));
    // A low bet leaves 99,000 to spend, so a shortage of coins can't be the reason for the
    // refusal.
    ASSERT_TRUE(session.run({steps::send("updateBetConfig", {1000, 2000})}));
    ASSERT_TRUE(runUntil([] { return UserCredit::userCoinsCache == 100000; }, 3000));
    // The server makes the proposal on behalf of P2, with the names of both seats, a target of P1
    // and an amount of 500.
    ASSERT_TRUE(session.run({steps::send(
        "onBetPropose",
        {"P2", pf::Map::make({{"P1", pf::Value("ana")}, {"P2", pf::Value("bia")}}), "P1", 500})}));
    // The point of the test hangs on this: without the open proposal the purchase would go
    // through.
    ASSERT_TRUE(table->stakes().isBetProposeScreenVisible());
    const auto look = storeOverTheTable();
    ASSERT_TRUE(look) << "a look on sale in view";
    tapAt(look->tapTarget, 300);
    auto dialog = look->category == "table" ? store()->previews().previewTableDialog
                                            : store()->previews().previewItemDialog;
    ASSERT_TRUE(dialog && dialog->stage());
    // The server would accept the purchase, so a refusal can only come from the client.
    server.answer("MobileLoginHandler.buyItem", pf::Value(true));
    ASSERT_TRUE(tapAt(dialog->getChildByName("buyButton"), 600));
    EXPECT_TRUE(stageShows(ResourceBundle::get("youCantBuy")));
    EXPECT_TRUE(server.callsOf("MobileLoginHandler.buyItem").empty());
}

}  // namespace

}  // namespace zt::test
