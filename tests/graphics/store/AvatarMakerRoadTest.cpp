// The avatar editor through the app: opened from the profile's photo chooser by taps, an avatar made
// part by part and saved to the fake server with its features, a locked part offered and bought with
// coins, and the editor's way in from the store's preview of a part.
#include <gtest/gtest.h>

#include "../menu/MenuFixture.h"
#include "avatar/Avatar.h"
#include "graphics/news/NewsLoader.h"
#include "graphics/screen/TextTranslator.h"
#include "graphics/shell/Entry.h"
#include "graphics/shell/UserCredit.h"
#include "graphics/store/StoreListing.h"
#include "graphics/store/StorePreview.h"
#include "graphics/store/StoreScreen.h"
#include "graphics/store/avatarmaker/AvatarItemShop.h"
#include "graphics/store/avatarmaker/AvatarLayers.h"
#include "graphics/store/avatarmaker/AvatarMakerScreen.h"
#include "graphics/store/avatarmaker/AvatarOutfit.h"
#include "graphics/table/GameMenu.h"
#include "graphics/table/GameScreen.h"
#include "graphics/util/ExternalMovieClipsLoader.h"
#include "graphics/util/LobbySelection.h"
#include "platform/display/Bitmap.h"
#include "platform/native/AnalyticsKit.h"
#include "support/FakeRemoteConfig.h"
#include "support/TableSession.h"
#include "utils/ZTStringUtils.h"

namespace zt::test {

namespace {

using namespace steps;

class AvatarMakerRoadTest : public MenuTest {
  protected:
    void SetUp() override {
        server.answer("MobileLoginHandler.getNotifications", pf::Value(pf::List::make()));
        server.answer("MobileLoginHandler.getUserCoins", pf::Value(50000));
        server.answer("MobileLoginHandler.getBoughtItems", pf::Value(pf::Map::make()));
    }
    void TearDown() override { RemoteConfigFirebase::reset(); }

    AvatarMakerScreen* editor() const { return dynamic_cast<AvatarMakerScreen*>(active()); }
    /// Signs in and opens the editor as a user does: the profile menu, its photo row, the avatar entry.
    AvatarMakerScreen* openFromProfile() {
        signInAs("ana", "segredo", "ana@mail.com");
        if (!runUntil(
                [] { return ExternalMovieClipsLoader::isLoaded(ExternalMovieClipsLoader::AVATAR_MAKER); },
                10000))
            return nullptr;
        auto top = bar();
        EXPECT_TRUE(top && tapAt(top->top->getChildByName("perfil"), 500));
        auto menu = top ? top->profileMenu() : nullptr;
        EXPECT_TRUE(menu && tapAt(menu->row("sideMenuChangeAvatar"), 500));
        // The phone's chooser of a picture source has the editor first; the PC edition goes straight there.
        if (auto chooser = std::dynamic_pointer_cast<pf::MovieClip>(GameMenu::choice))
            if (auto panel = chooser->getChild<pf::MovieClip>("changeAvatar"))
                tapAt(panel->getChildByName("item1"), 500);
        return editor();
    }
    bool tapPart(const std::string& name, int64_t settle = 400) {
        return tapAt(editor()->part<pf::DisplayObject>(name), settle);
    }
    /// The strip button showing the category, tapped.
    bool tapCategory(const std::string& category) {
        for (int n = 1; n <= 5; ++n) {
            auto b = editor()->part<pf::MovieClip>("choice" + std::to_string(n));
            if (b && b->currentFrameLabel() == "choice_" + category) return tapAt(b, 400);
        }
        return false;
    }
    bool tapTile(int k) { return tapAt(editor()->tile(k), 600); }
    pf::MovieClipPtr layer(const std::string& name) const {
        return AvatarLayers::layer(*editor()->preview(), name);
    }
    static std::string layout(const std::string& kind) {
        return std::string("item_preview_") + (Screen::isLandscape() ? "landscape" : "portrait") +
               "_no_vip_" + kind;
    }
    std::string stripLabels() const {
        std::string out;
        for (int n = 1; n <= 5; ++n)
            out += editor()->part<pf::MovieClip>("choice" + std::to_string(n))->currentFrameLabel() + " ";
        return out;
    }
};

TEST_F(AvatarMakerRoadTest, AnAvatarMadeByTapsIsSavedWithItsFeaturesAndShownInTheTopBar) {
    auto* e = openFromProfile();
    ASSERT_TRUE(e);
    ASSERT_TRUE(e->built());
    // It opens on the costumes, the strip at its start.
    EXPECT_EQ(e->currentType, "costume");
    EXPECT_EQ(e->part<pf::TextField>("label_type")->text(), ResourceBundle::get("av_costume"));
    EXPECT_EQ(stripLabels(), "choice_costume choice_head choice_hair choice_face choice_beard ");
    EXPECT_FALSE(e->part<pf::DisplayObject>("btn_left_category")->visible());

    // Hair 5, then its third colour from the palette.
    ASSERT_TRUE(tapCategory("hair"));
    ASSERT_TRUE(tapTile(5));
    EXPECT_EQ(layer("hair")->currentFrame(), 5);
    EXPECT_TRUE(layer("hair")->visible());
    auto swatch = e->part<pf::MovieClip>("colors")->getChild<pf::MovieClip>("color3");
    ASSERT_TRUE(swatch);
    ASSERT_TRUE(tapAt(swatch, 300));
    EXPECT_EQ(AvatarLayers::colour(*layer("hair")), 3);
    EXPECT_EQ(swatch->currentFrame(), 1) << "the chosen swatch is marked";
    // Face 2.
    ASSERT_TRUE(tapCategory("face"));
    ASSERT_TRUE(tapTile(2));
    EXPECT_EQ(layer("face")->currentFrame(), 2);
    // The strip scrolls to the clothes: item 2 stands fifth (after 1, 78, 79 and 80).
    ASSERT_TRUE(tapPart("btn_right_category"));
    ASSERT_TRUE(tapCategory("clothes"));
    ASSERT_TRUE(tapTile(5));
    EXPECT_EQ(layer("clothes")->currentFrame(), 2);
    // Glasses 1 came with the first avatar; glasses 4 take their place, then hat 2 goes on too, into
    // the first slot.
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(tapPart("btn_right_category"));
    EXPECT_FALSE(e->part<pf::DisplayObject>("btn_right_category")->visible());
    ASSERT_TRUE(tapCategory("access1"));
    EXPECT_EQ(e->outfit().accessories, std::vector<int>{1});
    ASSERT_TRUE(tapTile(6));
    EXPECT_EQ(e->outfit().accessories, std::vector<int>{4});
    ASSERT_TRUE(tapTile(4));
    EXPECT_EQ(layer("access1")->currentFrame(), 2);
    EXPECT_EQ(layer("access1b")->currentFrame(), 4);
    EXPECT_TRUE(layer("access1")->visible() && layer("access1b")->visible());
    EXPECT_EQ(e->part<pf::MovieClip>("btn_save_check")->currentFrame(), 2) << "a change waits for its save";
    EXPECT_FALSE(e->part<pf::MovieClip>("btn_save_check")->visible()) << "the mark stays hidden";

    // Saved: the picture and the features go to the server, the keys to the store, the picture to the bar.
    ASSERT_TRUE(tapPart("btn_save_and_upload", 1500));
    const auto calls = server.callsOf("MobileLoginHandler.saveAvatarMaker");
    ASSERT_EQ(calls.size(), 1u);
    const auto& a = calls[0].args;
    ASSERT_EQ(a.size(), 3u);
    ASSERT_TRUE(a[0].isBytes());
    const auto& jpeg = *a[0].bytes();
    ASSERT_GT(jpeg.length(), 2u);
    EXPECT_EQ(static_cast<unsigned char>(jpeg.data()[0]), 0xFF);
    EXPECT_EQ(static_cast<unsigned char>(jpeg.data()[1]), 0xD8);
    ASSERT_TRUE(a[1].isMap());
    const auto& features = *a[1].map();
    EXPECT_EQ(features.get("av_hair").toInt(), 5);
    EXPECT_EQ(features.get("av_hair_color").toInt(), 3);
    EXPECT_EQ(features.get("av_face").toInt(), 2);
    EXPECT_EQ(features.get("av_clothes").toInt(), 2);
    EXPECT_EQ(features.get("av_access1").toInt(), 2);
    EXPECT_EQ(features.get("av_access1b").toInt(), 4);
    EXPECT_EQ(features.get("world_cup_item_in_use").toText(), "false");
    EXPECT_TRUE(a[2].toBoolean()) << "saved by the user's own hand";
    EXPECT_EQ(Register::getInstance().getValue("ana_av_hair").toInt(), 5);
    EXPECT_TRUE(Register::getInstance().getBoolean("firstAvatarCustomizationDone"));
    EXPECT_EQ(dialogText(), ResourceBundle::get("avatarMakerSuccessful"));
    EXPECT_EQ(e->part<pf::MovieClip>("btn_save_check")->currentFrame(), 1);
    auto user = DIVUUser::getInstance();
    ASSERT_TRUE(user && user->avatarImg);
    EXPECT_EQ(user->avatarImg->width(), 166);
    EXPECT_EQ(user->avatarImg->height(), 218);
    // The top bar shows the new picture.
    auto perfil = bar()->top->getChild<pf::MovieClip>("perfil");
    auto holder = perfil ? perfil->getChild<pf::MovieClip>("avatar") : nullptr;
    auto image = holder ? holder->getChild<pf::MovieClip>("avatarImage") : nullptr;
    ASSERT_TRUE(image);
    bool shown = false;
    for (const auto& c : image->children())
        if (auto b = std::dynamic_pointer_cast<pf::Bitmap>(c))
            shown = shown || b->bitmapData() == user->avatarImg;
    EXPECT_TRUE(shown);

    // Built again (as after a sign-in or a turn of the device), the editor shows the avatar saved.
    closeDialog();
    e->reinit();
    run(500);
    ASSERT_TRUE(editor() && editor() != e);
    EXPECT_EQ(layer("hair")->currentFrame(), 5);
    EXPECT_EQ(layer("access1")->currentFrame(), 2);
    EXPECT_EQ(layer("access1b")->currentFrame(), 4);
    // The back key closes it; the profile menu opens again on the screen below.
    editor()->goBack();
    run(500);
    EXPECT_FALSE(editor());
}

TEST_F(AvatarMakerRoadTest, ALockedPartIsOfferedBoughtWithCoinsAndComesFirstWithItsNewTag) {
    auto remote = FakeRemoteConfig::start({{"FORCED_AVATAR_ITEMS_STORE", "clothes,78"}});
    auto* e = openFromProfile();
    ASSERT_TRUE(e);
    ASSERT_TRUE(tapPart("btn_right_category"));
    ASSERT_TRUE(tapCategory("clothes"));
    // Item 78 (second) is on sale today; 79 (third) is not.
    auto vip = e->part<pf::MovieClip>("selection_panel")->getChild<pf::MovieClip>("vip2");
    ASSERT_TRUE(vip && vip->visible());
    EXPECT_EQ(vip->getChild<pf::MovieClip>("vip2")->currentFrame(), 2) << "for coins today";
    ASSERT_TRUE(tapTile(3));
    ASSERT_TRUE(e->shop().previewItemDialog);
    EXPECT_EQ(e->shop().previewItemDialog->currentFrameLabel(), layout("chat"));
    EXPECT_TRUE(stageShows(ResourceBundle::get("itemAvailableOnlyForVip")));
    EXPECT_FALSE(stageShows(ResourceBundle::get("freeForVip"))) << "only the message, no offer";
    EXPECT_EQ(layer("clothes")->currentFrame(), 1) << "a locked part is never put on";
    ASSERT_TRUE(tapAt(e->shop().previewItemDialog->getChildByName("close"), 300));
    EXPECT_FALSE(e->shop().previewItemDialog);

    ASSERT_TRUE(tapTile(2));
    auto dialog = e->shop().previewItemDialog;
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->currentFrameLabel(), layout("store"));
    EXPECT_TRUE(stageShows(ResourceBundle::get("getThisItemNew", ZTStringUtils::formatInt(8000))));
    // First the server says no: not enough coins, nothing changes.
    server.answer("MobileLoginHandler.buyItem", pf::Value(false));
    ASSERT_TRUE(tapAt(dialog->getChildByName("buyButton"), 500));
    EXPECT_TRUE(stageShows(ResourceBundle::get("youDontHaveMoneyToBuyItem")));
    Screen::closeChoiceOverlay();
    run(200);
    // Then yes: the item, never a price of the client's choosing; owned and first, with its tag.
    server.onCall("MobileLoginHandler.buyItem", [this](const ReceivedCall&) {
        server.answer("MobileLoginHandler.getUserCoins", pf::Value(42000));
        server.answer(
            "MobileLoginHandler.getBoughtItems",
            pf::Value(pf::Map::make({{"clothesMobile", pf::Value(pf::List::make({pf::Value(78)}))}})));
        return std::optional<pf::Value>(pf::Value(true));
    });
    ASSERT_TRUE(tapAt(dialog->getChildByName("buyButton"), 500));
    const auto calls = server.callsOf("MobileLoginHandler.buyItem");
    ASSERT_EQ(calls.size(), 2u);
    const auto& a = calls[1].args;
    ASSERT_EQ(a.size(), 9u);
    EXPECT_EQ(a[0].toInt(), 78);
    EXPECT_EQ(a[1].toText(), "clothes");
    EXPECT_EQ(a[2].toInt(), 8000);
    EXPECT_EQ(a[5].toText(), "Android");
    EXPECT_EQ(a[8].toText(), "avatar");
    EXPECT_TRUE(stageShows(ResourceBundle::get("purchasedItem"))) << "the bought animation's label";
    run(2500);
    EXPECT_TRUE(runUntil([&] { return bar() && bar()->score == 42000; }, 3000))
        << "the server's balance";
    ASSERT_EQ(e->tileItem(e->tile(1).get()), 78);
    EXPECT_EQ(e->tile(1)->getChild<pf::MovieClip>("newTag")->currentFrameLabel(), "br");
    EXPECT_FALSE(e->part<pf::MovieClip>("selection_panel")->getChild<pf::MovieClip>("vip1")->visible());
    // Worn from its tile, the tag goes, and stays gone on disk.
    ASSERT_TRUE(tapAt(dialog->getChildByName("close"), 300));
    ASSERT_TRUE(tapTile(1));
    EXPECT_EQ(layer("clothes")->currentFrame(), 78);
    EXPECT_EQ(e->tile(1)->getChild<pf::MovieClip>("newTag")->currentFrame(), 1);
    const pf::Value kept = Register::getInstance().getValue("ananewItemsAvatar");
    ASSERT_TRUE(kept.isMap());
    EXPECT_TRUE(kept.map()->get("clothes").list()->empty());
}

// The server's yes that comes after the editor closed still records the sale.
TEST_F(AvatarMakerRoadTest, ASaleAnsweredAfterTheEditorClosedIsStillRecorded) {
    auto remote = FakeRemoteConfig::start({{"FORCED_AVATAR_ITEMS_STORE", "clothes,78"}});
    auto* e = openFromProfile();
    ASSERT_TRUE(e);
    ASSERT_TRUE(tapPart("btn_right_category"));
    ASSERT_TRUE(tapCategory("clothes"));
    ASSERT_TRUE(tapTile(2));
    auto dialog = e->shop().previewItemDialog;
    ASSERT_TRUE(dialog);
    int32_t held = -1;
    server.onCall("MobileLoginHandler.buyItem", [&held](const ReceivedCall& c) {
        held = c.callbackId;
        return std::optional<pf::Value>();
    });
    ASSERT_TRUE(tapAt(dialog->getChildByName("buyButton"), 500));
    ASSERT_TRUE(runUntil([&] { return held >= 0; }, 3000));
    e->goBack();
    run(500);
    ASSERT_FALSE(editor());
    const size_t asked = server.callsOf("MobileLoginHandler.getBoughtItems").size();
    server.sendResult("MobileLoginHandler.buyItem", pf::Value(true), held);
    ASSERT_TRUE(runUntil(
        [&] { return server.callsOf("MobileLoginHandler.getBoughtItems").size() > asked; }, 3000))
        << "the bought lists are asked again";
    const pf::Value kept = Register::getInstance().getValue("ananewItemsAvatar");
    ASSERT_TRUE(kept.isMap());
    const pf::Value clothes = kept.map()->get("clothes");
    ASSERT_TRUE(clothes.isList());
    ASSERT_EQ(clothes.list()->size(), 1u);
    EXPECT_EQ(clothes.list()->at(0).toInt(), 78) << "the new item keeps its tag for the next editor";
}

TEST_F(AvatarMakerRoadTest, ThePreviewOfAPartInTheStoreOpensTheEditorWearingItInTheColourChosen) {
    auto remote = FakeRemoteConfig::start({{"FORCED_AVATAR_ITEMS_STORE", "clothes,20"}});
    signInAs("ana", "segredo", "ana@mail.com");
    ASSERT_FALSE(HasFatalFailure());
    DIVUUser::getInstance()->setPassportUser(true);
    ASSERT_TRUE(
        runUntil([] { return ExternalMovieClipsLoader::isLoaded(ExternalMovieClipsLoader::EMOJIS); }, 10000));
    ASSERT_TRUE(StoreScreen::openStoreScreen());
    ASSERT_TRUE(runUntil(
        [&] {
            auto* s = dynamic_cast<StoreScreen*>(active());
            return s && !s->listing().tiles().empty();
        },
        3000));
    auto* store = dynamic_cast<StoreScreen*>(active());
    std::shared_ptr<StoreTile> part;
    runUntil(
        [&] {
            for (const auto& t : store->listing().tiles())
                if (t->category == "clothes") part = t;
            return part != nullptr;
        },
        5000);
    std::string seen;
    for (const auto& t : store->listing().tiles()) seen += t->category + " ";
    ASSERT_TRUE(part) << "the day's avatar parts hold clothes: " << seen;
    store->previews().previewItem(part);
    store->previews().currentColor = 3;
    auto dialog = store->previews().previewItemDialog;
    ASSERT_TRUE(dialog);
    run(600);
    // At 60 frames a second the part springs on, and the colour chosen follows 0.1 s after the entry.
    Entry::apiLevel = 33;
    ASSERT_EQ(Entry::getFps(), 60);
    ASSERT_TRUE(tapAt(dialog->getChildByName("confirmBuyButton"), 0));
    ASSERT_TRUE(runUntil(
        [&] { return editor() && editor()->built() && layer("clothes")->currentFrame() == part->id; }, 3000));
    run(70);
    Entry::apiLevel = 0;
    auto* e = editor();
    ASSERT_TRUE(e);
    EXPECT_EQ(e->currentType, "clothes");
    EXPECT_EQ(e->currentChoicePage, 4);
    EXPECT_EQ(AvatarLayers::colour(*layer("clothes")), 3);
    run(500);
    EXPECT_EQ(AvatarLayers::colour(*layer("clothes")), 3) << "the put-on does not paint over it";
    // Its store button leads back to the store below.
    ASSERT_TRUE(tapPart("goToStoreBtn", 500));
    EXPECT_TRUE(dynamic_cast<StoreScreen*>(active()));
}

// At 60 frames a second a part goes on with its spring (the old part shrinks first); at any other
// rate it is drawn at once, and the background takes its smaller scale either way.
TEST_F(AvatarMakerRoadTest, APartSpringsOnAtSixtyFramesAndIsDrawnAtOnceAtLowerRates) {
    auto* e = openFromProfile();
    ASSERT_TRUE(e);
    ASSERT_TRUE(tapCategory("hair"));
    Entry::apiLevel = 33;
    ASSERT_EQ(Entry::getFps(), 60);
    const int before = layer("hair")->currentFrame();
    ASSERT_TRUE(tapAt(editor()->tile(5), 50));
    EXPECT_EQ(layer("hair")->currentFrame(), before) << "the old part shrinks first";
    EXPECT_LT(layer("hair")->scaleX(), 1.0);
    const auto worn = [&] {
        auto mark = editor()->tile(5)->getChild<pf::MovieClip>("selection");
        return mark && mark->visible();
    };
    run(150);
    EXPECT_EQ(layer("hair")->currentFrame(), 5) << "the new part springs up";
    EXPECT_TRUE(worn()) << "its tile is marked as it springs up";
    run(350);
    EXPECT_EQ(layer("hair")->currentFrame(), 5);
    EXPECT_DOUBLE_EQ(layer("hair")->scaleX(), 1.0);
    EXPECT_TRUE(worn());

    for (int level : {30, 0}) {
        Entry::apiLevel = level;
        SCOPED_TRACE(Entry::getFps());
        ASSERT_NE(Entry::getFps(), 60);
        auto t = editor()->tile(level == 30 ? 6 : 7);
        ASSERT_TRUE(t);
        const int item = editor()->tileItem(t.get());
        ASSERT_TRUE(tapAt(t, 0));
        EXPECT_EQ(layer("hair")->currentFrame(), item) << "drawn within the tap";
        EXPECT_DOUBLE_EQ(layer("hair")->scaleX(), 1.0);
    }
    // The background, at 30 frames a second.
    for (int i = 0; i < 5 && !tapCategory("bgcolor"); ++i) tapPart("btn_right_category");
    ASSERT_EQ(editor()->currentType, "bgcolor");
    // A background not worn yet.
    int k = 1;
    while (k < 9 && editor()->tileItem(editor()->tile(k).get()) == layer("bgcolor")->currentFrame()) ++k;
    const int background = editor()->tileItem(editor()->tile(k).get());
    ASSERT_NE(background, layer("bgcolor")->currentFrame());
    ASSERT_TRUE(tapAt(editor()->tile(k), 0));
    EXPECT_EQ(layer("bgcolor")->currentFrame(), background);
    EXPECT_NEAR(layer("bgcolor")->scaleX(), 0.916, 1e-9);
    Entry::apiLevel = 0;
}

// The Conquián parts show only while their remote switch is on: off, their tiles stay empty on
// every page of their category, and no arrow leads to a page that opens on one.
TEST_F(AvatarMakerRoadTest, WhileTheConquianSwitchIsOffItsPartsLeaveTheirTilesEmpty) {
    struct Case {
        std::string category;
        int item;
    };
    const std::vector<Case> parts = {{"clothes", 73}, {"access2", 46}, {"access1", 76}};
    for (const char* on : {"true", "false"}) {
        SCOPED_TRACE(on);
        RemoteConfigFirebase::reset();
        auto remote = FakeRemoteConfig::start({{"ENABLE_CONQUIAN_ITENS_AVATAR", on}});
        auto* e = editor() ? editor() : openFromProfile();
        ASSERT_TRUE(e);
        e->reinit();
        run(500);
        for (const auto& c : parts) {
            SCOPED_TRACE(c.category);
            for (int i = 0; i < 5 && !tapCategory(c.category); ++i) tapPart("btn_right_category");
            ASSERT_EQ(editor()->currentType, c.category);
            bool seen = false;
            for (int page = 0; page < 20; ++page) {
                for (int k = 1; k <= 9; ++k) {
                    auto t = editor()->tile(k);
                    if (t && t->visible() && editor()->tileItem(t.get()) == c.item) seen = true;
                }
                auto right = editor()->part<pf::DisplayObject>("btn_right");
                if (!right || !right->visible()) break;
                ASSERT_TRUE(tapAt(right, 200));
            }
            EXPECT_EQ(seen, std::string(on) == "true");
            // Back to the strip's start for the next category.
            for (int i = 0; i < 5; ++i)
                if (auto left = editor()->part<pf::DisplayObject>("btn_left_category");
                    left && left->visible())
                    tapAt(left, 200);
        }
    }
}

// The editor opened over a table (as the store's preview of a part opens it there): the avatar saved
// shows at once at the user's seat, beside the other players' pictures.
TEST_F(AvatarMakerRoadTest, ASavedAvatarShowsAtTheUsersSeatOfTheOpenTable) {
    signInAs("ana", "segredo", "ana@mail.com");
    ASSERT_TRUE(runUntil(
        [] { return ExternalMovieClipsLoader::isLoaded(ExternalMovieClipsLoader::AVATAR_MAKER); }, 10000));
    LobbySelection::selectedGameType = "truco";
    LobbySelection::selectedRoomType = "GALERA";
    server.call("GameChoiceScreen.showGameUserInterface", {"TRUCO", "p77", pf::Value::null()});
    ASSERT_TRUE(runUntil([&] { return dynamic_cast<GameScreen*>(active()) != nullptr; }, 5000));
    auto* table = dynamic_cast<GameScreen*>(active());
    TableSession s(server, ml, TableAddress::ofGame("Truco"));
    ASSERT_TRUE(s.run(
        {send("enterPlayer", {"SOUTH", "ana", ""}), send("enterPlayer", {"NORTH", "bia", ""}), wait(1500)}));
    const auto seatShows = [&](const std::shared_ptr<pf::BitmapData>& picture) {
        auto seat = table->getObjAs<Avatar>("avatar_hide_SOUTH");
        auto holder = seat ? seat->pictureHolder() : nullptr;
        if (!holder || !picture) return false;
        for (const auto& c : holder->children())
            if (auto b = std::dynamic_pointer_cast<pf::Bitmap>(c); b && b->bitmapData() == picture)
                return true;
        return false;
    };
    auto before = DIVUUser::getInstance()->avatarImg;

    table->addScreen(std::make_shared<AvatarMakerScreen>(), true);
    run(500);
    ASSERT_TRUE(editor());
    ASSERT_TRUE(tapCategory("hair"));
    ASSERT_TRUE(tapTile(5));
    ASSERT_TRUE(tapPart("btn_save_and_upload", 1500));
    ASSERT_EQ(server.callsOf("MobileLoginHandler.saveAvatarMaker").size(), 1u);
    auto saved = DIVUUser::getInstance()->avatarImg;
    ASSERT_TRUE(saved);
    EXPECT_NE(saved, before);
    EXPECT_TRUE(seatShows(saved)) << "the user's seat shows the new picture";
    // Only one picture stands in the seat: the old one went.
    auto holder = table->getObjAs<Avatar>("avatar_hide_SOUTH")->pictureHolder();
    int pictures = 0;
    for (const auto& c : holder->children()) pictures += std::dynamic_pointer_cast<pf::Bitmap>(c) != nullptr;
    EXPECT_EQ(pictures, 1);
}

// A tile shows the hand and dims under the finger, also once the panel has been drawn again for
// another page (the redraw replaces the tiles' tap handlers).
TEST_F(AvatarMakerRoadTest, TheTilesKeepTheirPressFeedbackWhenThePanelIsDrawnAgain) {
    auto* e = openFromProfile();
    ASSERT_TRUE(e);
    ASSERT_TRUE(tapCategory("hair"));
    ASSERT_TRUE(tapPart("btn_right", 500));
    ASSERT_EQ(editor()->currentPage, 1);
    auto t = editor()->tile(2);
    ASSERT_TRUE(t && t->visible());
    EXPECT_TRUE(t->buttonMode());
    EXPECT_TRUE(TextTranslator::hasFeedback(*t));
    const double alpha = t->alpha();
    const auto box = t->getBounds(&host.stage());
    const double x = box.x + box.width / 2, y = box.y + box.height / 2;
    host.pointerDown(x, y);
    run(150);
    EXPECT_LT(t->alpha(), alpha) << "dimmed under the finger";
    host.pointerUp(x, y);
    run(600);
    EXPECT_DOUBLE_EQ(t->alpha(), alpha);
    EXPECT_EQ(layer("hair")->currentFrame(), editor()->tileItem(t.get())) << "and the tap still puts it on";
}

// A tile takes taps over the whole of its outline, also where its rounded card leaves a corner bare.
TEST_F(AvatarMakerRoadTest, ATileTakesTapsOverItsOutline) {
    ASSERT_TRUE(openFromProfile());
    ASSERT_TRUE(tapCategory("hair"));
    int k = 1;
    while (k < 9 && editor()->tileItem(editor()->tile(k).get()) == layer("hair")->currentFrame()) ++k;
    auto t = editor()->tile(k);
    ASSERT_TRUE(t && t->visible());
    const int item = editor()->tileItem(t.get());
    ASSERT_NE(layer("hair")->currentFrame(), item);
    const auto corner = t->localToGlobal({1, 1});
    host.pointerDown(corner.x, corner.y);
    host.pointerUp(corner.x, corner.y);
    run(600);
    EXPECT_EQ(layer("hair")->currentFrame(), item);
}

}  // namespace

}  // namespace zt::test

namespace zt::test {

namespace {

// A news item's link to the avatar editor opens it over the screen the user is on.
TEST_F(AvatarMakerRoadTest, TheNewsLinkToTheAvatarEditorOpensIt) {
    signInAs("ana", "segredo", "ana@mail.com");
    ASSERT_TRUE(runUntil(
        [] { return ExternalMovieClipsLoader::isLoaded(ExternalMovieClipsLoader::AVATAR_MAKER); }, 10000));
    Screen* before = active();
    const size_t reported = pf::AnalyticsKit::instance().events("click_news_avatar_maker").size();
    EXPECT_TRUE(NewsLoader::handleInternalUrl("premium/avatarmaker"));
    run(500);
    ASSERT_TRUE(editor());
    EXPECT_EQ(editor()->parentScreen(), before);
    // The click is reported once, with the user's VIP status.
    const auto clicks = pf::AnalyticsKit::instance().events("click_news_avatar_maker");
    ASSERT_EQ(clicks.size(), reported + 1);
    const auto vip = clicks.back().params.find("is_vip_user");
    ASSERT_NE(vip, clicks.back().params.end());
    EXPECT_EQ(vip->second, "false");
}

// With the editor on screen, the photo chooser's avatar entry leaves it there: no second editor.
TEST_F(AvatarMakerRoadTest, TheChoosersAvatarEntryOverTheEditorOpensNoSecondOne) {
    auto* e = openFromProfile();
    ASSERT_TRUE(e && e->built());
    // The profile's photo row, as the profile menu calls it.
    GameMenu::sendPhoto();
    run(300);
    // The phone's chooser has the editor as its first entry; the PC edition goes straight there.
    auto chooser = std::dynamic_pointer_cast<pf::MovieClip>(GameMenu::choice);
    if (chooser && chooser->stage()) {
        auto panel = chooser->getChild<pf::MovieClip>("changeAvatar");
        ASSERT_TRUE(panel && tapAt(panel->getChildByName("item1"), 800));
        EXPECT_FALSE(chooser->stage()) << "the chooser closes";
    }
    run(500);
    EXPECT_EQ(active(), e);
    EXPECT_TRUE(e->childScreens().empty());
}

}  // namespace

}  // namespace zt::test
