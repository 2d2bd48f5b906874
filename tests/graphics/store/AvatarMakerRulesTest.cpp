// The avatar editor's rules, through its own calls on an editor in the app: the feature map and its
// keys, the random avatars, the accessory slots and costumes, the panel's pages, order and locks, and
// the palettes.
#include <gtest/gtest.h>

#include "../menu/MenuFixture.h"
#include "graphics/account/LoginScreen.h"
#include "graphics/menu/TopMenu.h"
#include "graphics/store/avatarmaker/AvatarFeatureMap.h"
#include "graphics/store/avatarmaker/AvatarItemShop.h"
#include "graphics/store/avatarmaker/AvatarLayers.h"
#include "graphics/store/avatarmaker/AvatarMakerScreen.h"
#include "graphics/store/avatarmaker/AvatarOutfit.h"
#include "graphics/store/avatarmaker/AvatarPalette.h"
#include "graphics/util/ExternalMovieClipsLoader.h"
#include "platform/display/Sprite.h"
#include "support/FakeRemoteConfig.h"
#include "utils/DeviceID.h"

namespace zt::test {

namespace {

class AvatarMakerRulesTest : public MenuTest {
  protected:
    void SetUp() override {
        server.answer("MobileLoginHandler.getNotifications", pf::Value(pf::List::make()));
        server.answer("MobileLoginHandler.getBoughtItems", pf::Value(pf::Map::make()));
        signInAs("ana", "segredo", "ana@mail.com");
        ASSERT_TRUE(runUntil(
            [] { return ExternalMovieClipsLoader::isLoaded(ExternalMovieClipsLoader::AVATAR_MAKER); },
            10000));
    }
    void TearDown() override { RemoteConfigFirebase::reset(); }
    AvatarMakerScreen* open() {
        active()->addScreen(std::make_shared<AvatarMakerScreen>());
        run(300);
        return dynamic_cast<AvatarMakerScreen*>(active());
    }
    AvatarMakerScreen* e() const { return dynamic_cast<AvatarMakerScreen*>(active()); }
    pf::MovieClipPtr layer(const std::string& name) const {
        return AvatarLayers::layer(*e()->preview(), name);
    }
    void wear(const std::string& category, int item) {
        e()->goToAPredifinedPageByCategory(category, item);
        run(500);
    }
    /// The items of the two accessory slots, 0 for a hidden slot.
    std::pair<int, int> slots() const {
        auto a = layer("access1"), b = layer("access1b");
        return {a->visible() ? a->currentFrame() : 0, b->visible() ? b->currentFrame() : 0};
    }
    bool markShown(int k) const {
        auto m =
            e()->part<pf::MovieClip>("selection_panel")->getChild<pf::MovieClip>("vip" + std::to_string(k));
        return m && m->visible();
    }
};

TEST_F(AvatarMakerRulesTest, TheFeatureMapItsCountsAndItsKeys) {
    EXPECT_EQ(AvatarFeatureMap::getHashCode("abc"), 96354);
    const std::vector<std::pair<std::string, int>> free = {
        {"head", 2},    {"hair", 11},    {"beard", 4},   {"face", 5},    {"clothes", 14},
        {"access2", 6}, {"access1", 16}, {"bgcolor", 3}, {"costume", 3}, {"shoes", 5}};
    for (const auto& [category, count] : free)
        EXPECT_EQ(AvatarFeatureMap::getNonVipItems(category), count) << category;
    EXPECT_EQ(AvatarFeatureMap::getNonLogged("head"), 1);
    EXPECT_EQ(AvatarFeatureMap::getNonLogged("hair"), 3);
    EXPECT_TRUE(AvatarFeatureMap::isWorldCupItem(37));
    EXPECT_FALSE(AvatarFeatureMap::isWorldCupItem(45));

    // Nothing stored: item 1 in every category, the second accessory slot hidden.
    auto* editor = open();
    ASSERT_TRUE(editor && editor->built());
    for (const char* name : {"head", "hair", "face", "clothes", "bgcolor", "access2", "access1", "beard"}) {
        EXPECT_EQ(layer(name)->currentFrame(), 1) << name;
        EXPECT_TRUE(layer(name)->visible()) << name;
    }
    EXPECT_FALSE(layer("access1b")->visible());
    // A beard of 28 is no beard; a second accessory equal to the first is not shown.
    auto& store = Register::getInstance();
    store.setValue("ana_av_beard", pf::Value(28));
    store.setValue("ana_av_access1", pf::Value(4));
    store.setValue("ana_av_access1b", pf::Value(4));
    editor->goBack();
    run(300);
    ASSERT_TRUE(open());
    EXPECT_FALSE(layer("beard")->visible());
    EXPECT_EQ(slots(), std::make_pair(4, 0));
    // The staff's readout shows the numbers restored, of hidden layers too.
    auto readout = e()->part<pf::DisplayObjectContainer>("cheat_preview");
    ASSERT_TRUE(readout);
    EXPECT_EQ(readout->getChild<pf::TextField>("beard")->text(), "beard: 28");
    EXPECT_EQ(readout->getChild<pf::TextField>("access1b")->text(), "access1b: 4");
    EXPECT_EQ(e()->outfit().accessories, std::vector<int>{4});
    // A hidden hair of the World Cup still counts; a hidden accessory does not.
    layer("hair")->gotoAndStop(37);
    layer("hair")->setVisible(false);
    auto map = AvatarFeatureMap::saveToRegister(*e()->preview());
    EXPECT_EQ(map->get("world_cup_item_in_use").toText(), "true");
    EXPECT_EQ(map->get("av_hair").toInt(), 0);
    layer("hair")->gotoAndStop(2);
    layer("access2")->gotoAndStop(40);
    layer("access2")->setVisible(false);
    map = AvatarFeatureMap::saveToRegister(*e()->preview());
    EXPECT_EQ(map->get("world_cup_item_in_use").toText(), "false");
    EXPECT_EQ(map->get("av_access2").toInt(), 0);
    EXPECT_EQ(store.getValue("ana_av_hair").toInt(), 0) << "a hidden hair is kept as none";
}

TEST_F(AvatarMakerRulesTest, AnItemWithoutAColourPartStillWritesItsColourAndLeavesTheBackLayerAlone) {
    ASSERT_TRUE(open());
    auto& store = Register::getInstance();
    // Face, clothes, background and a worn "access2" always write their colour, in the store and in
    // the map, so an older stored colour never outlives the item.
    for (const char* cat : {"face", "clothes", "bgcolor", "access2"}) {
        auto l = layer(cat);
        l->setVisible(true);
        l->removeChild(AvatarLayers::colourPart(*l));
        store.setValue(std::string("ana_av_") + cat + "_color", pf::Value(5));
    }
    const auto map = AvatarFeatureMap::saveToRegister(*e()->preview());
    for (const char* cat : {"face", "clothes", "bgcolor", "access2"}) {
        const std::string k = std::string("av_") + cat + "_color";
        EXPECT_EQ(map->get(k).toInt(), 1) << k;
        EXPECT_EQ(store.getValue("ana_" + k).toInt(), 1) << k;
    }
    // A slot without its colour part does not recolour its back layer when read back: a preview whose
    // first accessory slot is drawn without one.
    auto preview = ExternalMovieClipsLoader::getAvatarMakerPreviewMovieClip();
    ASSERT_TRUE(preview);
    auto drawn = AvatarLayers::layer(*preview, "access1");
    ASSERT_TRUE(drawn);
    auto bare = std::make_shared<pf::MovieClip>();
    bare->setName(drawn->name());
    bare->setTotalFrames(drawn->totalFrames());
    preview->addChildAt(bare, preview->getChildIndex(drawn.get()));
    preview->removeChild(drawn.get());
    auto back = AvatarLayers::back(*preview, *bare);
    ASSERT_TRUE(back && AvatarLayers::colourPart(*back));
    AvatarLayers::setColour(*back, 2);
    store.setValue("ana_av_access1", pf::Value(3));
    store.setValue("ana_av_access1_color", pf::Value(4));
    std::vector<int> worn;
    AvatarFeatureMap::restore(*preview, worn, nullptr);
    EXPECT_EQ(bare->currentFrame(), 3);
    EXPECT_EQ(back->currentFrame(), 3);
    EXPECT_EQ(AvatarLayers::colour(*back), 2);
    EXPECT_EQ(worn, std::vector<int>{3});
    // A slot with its colour part paints both.
    auto withPart = AvatarLayers::layer(*preview, "access1b");
    ASSERT_TRUE(withPart && AvatarLayers::colourPart(*withPart));
    store.setValue("ana_av_access1b", pf::Value(2));
    store.setValue("ana_av_access1b_color", pf::Value(3));
    worn.clear();
    AvatarFeatureMap::restore(*preview, worn, nullptr);
    EXPECT_EQ(AvatarLayers::colour(*withPart), 3);
    EXPECT_EQ(AvatarLayers::colour(*AvatarLayers::back(*preview, *withPart)), 3);
}

// The second accessory slot never shows what the first one shows, the first's frame counting even
// while it is hidden.
TEST_F(AvatarMakerRulesTest, TheSecondAccessorySlotDoesNotRepeatTheFirstSlotsFrame) {
    auto& store = Register::getInstance();
    struct Case {
        int first, firstFrameBefore, second;
        std::pair<int, int> shown;
    };
    for (const Case& c : {Case{3, 1, 3, {3, 0}}, Case{0, 4, 4, {0, 0}}, Case{0, 4, 2, {0, 2}}}) {
        SCOPED_TRACE(std::to_string(c.first) + "/" + std::to_string(c.second));
        auto preview = ExternalMovieClipsLoader::getAvatarMakerPreviewMovieClip();
        ASSERT_TRUE(preview);
        auto a = AvatarLayers::layer(*preview, "access1"), b = AvatarLayers::layer(*preview, "access1b");
        ASSERT_TRUE(a && b);
        a->gotoAndStop(c.firstFrameBefore);
        store.setValue("ana_av_access1", pf::Value(c.first));
        store.setValue("ana_av_access1b", pf::Value(c.second));
        std::vector<int> worn;
        AvatarFeatureMap::restore(*preview, worn, nullptr);
        EXPECT_EQ(std::make_pair(a->visible() ? a->currentFrame() : 0, b->visible() ? b->currentFrame() : 0),
                  c.shown);
    }
}

// A random avatar is drawn again in the top bar's profile picture, not only its balance refreshed.
TEST_F(AvatarMakerRulesTest, ARandomAvatarRedrawsTheTopBarsPicture) {
    auto top = bar();
    ASSERT_TRUE(top && top->top);
    auto perfil = top->top->getChild<pf::MovieClip>("perfil");
    auto avatar = perfil ? perfil->getChild<pf::MovieClip>("avatar") : nullptr;
    auto image = avatar ? avatar->getChild<pf::MovieClip>("avatarImage") : nullptr;
    ASSERT_TRUE(image);
    while (image->numChildren() < 2) image->addChild(std::make_shared<pf::Sprite>());
    const auto before = image->getChildAt(image->numChildren() - 1);
    AvatarFeatureMap::createRandomAvatar(false);
    run(500);
    EXPECT_FALSE(before->parent()) << "the old picture gives way to the new one";
}

TEST_F(AvatarMakerRulesTest, TheDeviceAvatarOfAUserNotSignedInIsAlwaysTheSameAndKeptUnderItsAlias) {
    DIVUUser::setInstance(DIVUUser::makePlaceholder());
    DeviceID::setDeviceID("device-one");
    auto first = AvatarFeatureMap::createRandomNotLoggedAvatar();
    ASSERT_TRUE(first && first->length() > 0);
    auto& store = Register::getInstance();
    const std::string alias = ResourceBundle::get("player") + "_";
    EXPECT_EQ(store.getValue(alias + "av_head").toInt(), 1);
    EXPECT_FALSE(store.hasKey("-1_av_head"));
    const int clothes = store.getValue(alias + "av_clothes").toInt();
    EXPECT_TRUE(clothes == 1 || clothes == 2);
    EXPECT_TRUE(store.getValue("localNotLoggedUser").isBytes());
    EXPECT_EQ(dialogText(), ResourceBundle::get("avatarMakerSuccessful"));
    closeDialog();
    std::vector<int> keys;
    for (const char* k : {"av_hair", "av_face", "av_clothes", "av_clothes_color", "av_access2", "av_bgcolor"})
        keys.push_back(store.getValue(alias + k).toInt());
    auto again = AvatarFeatureMap::createRandomNotLoggedAvatar();
    ASSERT_TRUE(again);
    EXPECT_EQ(first->length(), again->length());
    std::vector<int> keysAgain;
    for (const char* k : {"av_hair", "av_face", "av_clothes", "av_clothes_color", "av_access2", "av_bgcolor"})
        keysAgain.push_back(store.getValue(alias + k).toInt());
    EXPECT_EQ(keys, keysAgain);
}

// The local user's choices are read under its alias only; a key under the placeholder's id is none
// of the editor's.
TEST_F(AvatarMakerRulesTest, OnlyTheChoicesKeptUnderTheAliasAreRead) {
    DIVUUser::setInstance(DIVUUser::makePlaceholder());
    auto& store = Register::getInstance();
    store.setValue("-1_av_clothes", pf::Value(7));
    store.setValue("-1_av_hair", pf::Value(5));
    store.setValue(ResourceBundle::get("player") + "_av_hair", pf::Value(3));
    ASSERT_TRUE(open());
    EXPECT_EQ(layer("clothes")->currentFrame(), 1) << "nothing under the alias: the first";
    EXPECT_EQ(layer("hair")->currentFrame(), 3);
}

TEST_F(AvatarMakerRulesTest, TheTwoAccessorySlotsFollowTheGroupsAndTheLayeringOrder) {
    ASSERT_TRUE(open());
    // Glasses 1 (the first avatar's) then glasses 4: 4 takes their place.
    wear("access1", 4);
    EXPECT_EQ(slots(), std::make_pair(4, 0));
    EXPECT_EQ(e()->outfit().accessories, std::vector<int>{4});
    // A hat put on after glasses goes into the first slot.
    wear("access1", 2);
    EXPECT_EQ(slots(), std::make_pair(2, 4));
    // The glasses off (a tap on their worn tile), then earring 8 and the hat; a trinket replaces the
    // older of the two, and the later one in the order takes the first slot.
    wear("access1", 4);
    EXPECT_EQ(slots(), std::make_pair(2, 0));
    wear("access1", 2);
    EXPECT_EQ(slots(), std::make_pair(0, 0));
    wear("access1", 8);
    wear("access1", 2);
    EXPECT_EQ(slots(), std::make_pair(2, 8));
    wear("access1", 5);
    EXPECT_EQ(slots(), std::make_pair(5, 2));
    EXPECT_EQ(e()->outfit().accessories, (std::vector<int>{2, 5}));
    // The order: 9 stands at its first place; items absent from the order go before all, a hat
    // between two of them goes first.
    EXPECT_TRUE(AvatarOutfit::bHasPriority(9, 5));
    EXPECT_FALSE(AvatarOutfit::bHasPriority(5, 9));
    EXPECT_TRUE(AvatarOutfit::bHasPriority(71, 84));
    EXPECT_EQ(AvatarOutfit::priorityOf(28), 67);
    // Head 8 wears no earrings: an earring is refused with the message, and head 8 takes one off.
    wear("access1", 5);
    wear("access1", 16);
    EXPECT_EQ(slots(), std::make_pair(2, 16));
    wear("head", 8);
    EXPECT_EQ(slots(), std::make_pair(2, 0));
    EXPECT_EQ(e()->outfit().accessories, std::vector<int>{2});
    wear("access1", 34);
    EXPECT_EQ(dialogText(), ResourceBundle::get("incompatibleItem"));
    EXPECT_EQ(slots(), std::make_pair(2, 0));
    // Also while the head is hidden under something else, head 8 refuses the earring.
    closeDialog();
    layer("head")->setVisible(false);
    wear("access1", 34);
    EXPECT_EQ(dialogText(), ResourceBundle::get("incompatibleItem"));
    EXPECT_EQ(slots(), std::make_pair(2, 0));
}

TEST_F(AvatarMakerRulesTest, CostumesDressTheWholeAvatarAndComeOffBringingTheOutfitBack) {
    ASSERT_TRUE(open());
    wear("hair", 7);
    wear("clothes", 5);
    const auto before = std::make_tuple(layer("hair")->currentFrame(), layer("clothes")->currentFrame(),
                                        layer("bgcolor")->currentFrame(), layer("head")->visible());
    auto& o = e()->outfit();
    // Costume 3: only clothes 77 and accessory 77; the background stays.
    o.wearCostume(3);
    for (const char* hidden : {"head", "hair", "beard", "face", "access1b", "access2"})
        EXPECT_FALSE(layer(hidden)->visible()) << hidden;
    EXPECT_EQ(layer("clothes")->currentFrame(), 77);
    EXPECT_EQ(slots(), std::make_pair(77, 0));
    EXPECT_EQ(layer("bgcolor")->currentFrame(), std::get<2>(before));
    o.wearCostume(3);
    EXPECT_EQ(o.wearingCostume, 0);
    EXPECT_EQ(std::make_tuple(layer("hair")->currentFrame(), layer("clothes")->currentFrame(),
                              layer("bgcolor")->currentFrame(), layer("head")->visible()),
              before);
    // From one costume to another and off again: the outfit from before the first.
    o.wearCostume(5);
    o.wearCostume(7);
    o.wearCostume(7);
    EXPECT_EQ(layer("hair")->currentFrame(), 7);
    EXPECT_EQ(layer("clothes")->currentFrame(), 5);
    // Costume 2: head 8 in colour 12, the body in the same, no accessories.
    o.wearCostume(2);
    EXPECT_EQ(layer("head")->currentFrame(), 8);
    EXPECT_EQ(AvatarLayers::colour(*layer("body")), 12);
    EXPECT_TRUE(o.accessories.empty());
    // Costume 21: accessory 40 in the first slot, 37 in the second with colour 2.
    o.wearCostume(21);
    EXPECT_EQ(slots(), std::make_pair(40, 37));
    EXPECT_EQ(AvatarLayers::colour(*layer("access1b")), 2);
    EXPECT_EQ(o.accessories, (std::vector<int>{40, 37}));
    // A single part leaves the costume: the head and face show again, the saved outfit is dropped.
    wear("hair", 3);
    EXPECT_EQ(o.wearingCostume, 0);
    EXPECT_TRUE(layer("head")->visible());
    EXPECT_TRUE(layer("face")->visible());
}

TEST_F(AvatarMakerRulesTest, ThePanelsPagesOrderAndLocks) {
    DIVUUser::itemsBought =
        pf::Map::make({{"hairMobile", pf::Value(pf::List::make({pf::Value(12), pf::Value(5)}))}});
    auto* editor = open();
    ASSERT_TRUE(editor);
    // Bought items first, the latest bought first of all.
    const auto nav = editor->getNavigationArray("hair");
    EXPECT_EQ(std::vector<int>(nav.begin(), nav.begin() + 7), (std::vector<int>{5, 12, 1, 2, 3, 4, 6}));
    EXPECT_EQ(editor->getNavigationArray("hair"), nav) << "the same order again";
    // Pages: 82 clothes end on a page of one tile; 90 hair fill ten pages; 8 heads leave the ninth tile
    // empty.
    struct Pages {
        const char* category;
        int lastPage, tilesOnLast;
    };
    for (const Pages& c : {Pages{"clothes", 9, 1}, Pages{"hair", 9, 9}, Pages{"head", 0, 8}}) {
        SCOPED_TRACE(c.category);
        editor->goToAPredifinedPageByCategory(c.category);
        editor->select(c.lastPage);
        int shown = 0;
        for (int k = 1; k <= 9; ++k) shown += editor->tile(k)->visible() ? 1 : 0;
        EXPECT_EQ(shown, c.tilesOnLast);
        EXPECT_FALSE(editor->part<pf::DisplayObject>("btn_right")->visible());
        EXPECT_EQ(editor->part<pf::DisplayObject>("btn_left")->visible(), c.lastPage > 0);
    }
    // A worn hair tapped again changes nothing; the beard comes off and on again.
    wear("hair", 3);
    wear("hair", 3);
    EXPECT_TRUE(layer("hair")->visible());
    wear("beard", 1);
    EXPECT_FALSE(layer("beard")->visible());
    wear("beard", 1);
    EXPECT_TRUE(layer("beard")->visible());
    // Without the pass a paid part is locked and its tap offers it; with the pass it goes on at once.
    editor->goToAPredifinedPageByCategory("clothes");
    EXPECT_FALSE(markShown(1));
    EXPECT_TRUE(markShown(2));
    ASSERT_TRUE(tapAt(editor->tile(2), 500));
    EXPECT_TRUE(editor->shop().previewItemDialog);
    EXPECT_EQ(layer("clothes")->currentFrame(), 1);
    editor->shop().closePreviewItem();
    DIVUUser::getInstance()->setPassportUser(true);
    editor->select(editor->currentPage);
    ASSERT_TRUE(tapAt(editor->tile(2), 500));
    EXPECT_EQ(layer("clothes")->currentFrame(), 78);
}

TEST_F(AvatarMakerRulesTest, TheOfferOfALockedPartPagesItsPaletteAndTheFreeSwitchPutsItOnAtOnce) {
    RemoteConfigFirebase::reset();
    auto remote = FakeRemoteConfig::start({{"FORCED_AVATAR_ITEMS_STORE", "hair,20"}});
    auto* editor = open();
    ASSERT_TRUE(editor);
    editor->goToAPredifinedPageByCategory("hair");
    editor->select(2);
    ASSERT_EQ(editor->tileItem(editor->tile(2).get()), 20);
    ASSERT_TRUE(tapAt(editor->tile(2), 500));
    auto& shop = editor->shop();
    ASSERT_TRUE(shop.previewItemDialog);
    auto part = [&](const char* name) {
        return std::dynamic_pointer_cast<pf::MovieClip>(
            AvatarLayers::findNamed(*shop.previewItemDialog, name));
    };
    EXPECT_FALSE(part("btn_left_color")->visible());
    ASSERT_TRUE(part("btn_right_color")->visible());
    ASSERT_TRUE(tapAt(part("btn_right_color"), 200));
    EXPECT_EQ(shop.dialogColorCurrentPage, 1);
    EXPECT_EQ(part("colors")->currentFrameLabel(), "hair_b");
    EXPECT_TRUE(part("btn_left_color")->visible());
    auto swatch = part("colors")->getChild<pf::MovieClip>("color6");
    ASSERT_TRUE(swatch && tapAt(swatch, 200));
    EXPECT_EQ(shop.dialogCurrentColor, 6);
    EXPECT_EQ(part("selectionhair")->getChild<pf::MovieClip>("hair")->currentFrame(), 6);
    EXPECT_EQ(swatch->currentFrame(), 1);
    ASSERT_TRUE(tapAt(part("btn_left_color"), 200));
    EXPECT_EQ(shop.dialogColorCurrentPage, 0);
    EXPECT_EQ(layer("hair")->currentFrame(), 1) << "the offer only previews";
    // Opened again, the offer starts on its first page.
    ASSERT_TRUE(tapAt(part("btn_right_color"), 200));
    shop.closePreviewItem();
    ASSERT_TRUE(tapAt(editor->tile(2), 500));
    EXPECT_EQ(shop.dialogColorCurrentPage, 0);
    shop.closePreviewItem();
    // With every part free for signed-in users, the tap puts it on.
    RemoteConfigFirebase::reset();
    auto free = FakeRemoteConfig::start({{"all_avatar_items_enabled_free", "true"}});
    editor->select(2);
    ASSERT_TRUE(tapAt(editor->tile(2), 500));
    EXPECT_FALSE(shop.previewItemDialog);
    EXPECT_EQ(layer("hair")->currentFrame(), 20);
}

TEST_F(AvatarMakerRulesTest, AUserNotSignedInHasTheFirstPartsAndTheSignInForTheRest) {
    DIVUUser::setInstance(DIVUUser::makePlaceholder());
    auto* editor = open();
    ASSERT_TRUE(editor);
    editor->goToAPredifinedPageByCategory("head");
    EXPECT_FALSE(markShown(1));
    EXPECT_TRUE(markShown(2));
    EXPECT_EQ(editor->part<pf::MovieClip>("selection_panel")->getChild<pf::MovieClip>("vip2")->currentFrame(),
              7);
    editor->goToAPredifinedPageByCategory("clothes");
    EXPECT_FALSE(markShown(1));
    EXPECT_TRUE(markShown(2) && markShown(3));
    ASSERT_TRUE(tapAt(editor->tile(2), 500));
    EXPECT_TRUE(dynamic_cast<LoginScreen*>(active())) << "a locked part asks for the sign-in";
    EXPECT_EQ(AvatarLayers::layer(*editor->preview(), "clothes")->currentFrame(), 1);
}

// Drawing a panel with locked parts for a signed-out user discards the held sign-in screen, wherever it
// stands, so that a tap opens a fresh one.
TEST_F(AvatarMakerRulesTest, ALockedPanelOfASignedOutUserDiscardsTheHeldSignInScreen) {
    DIVUUser::setInstance(DIVUUser::makePlaceholder());
    auto* editor = open();
    ASSERT_TRUE(editor);
    auto old = LoginScreen::getInstance(true);
    Screen::getStage()->addChild(old);
    editor->goToAPredifinedPageByCategory("clothes");
    EXPECT_FALSE(LoginScreen::getInstance(false)) << "discarded as the panel was drawn";
    ASSERT_TRUE(tapAt(editor->tile(2), 500));
    auto* login = dynamic_cast<LoginScreen*>(active());
    ASSERT_TRUE(login);
    EXPECT_NE(login, old.get()) << "a fresh sign-in screen";
    if (old->parent()) old->parent()->removeChild(old.get());
}

TEST_F(AvatarMakerRulesTest, ThePaletteFollowsTheLayerAndTheSkinColourReachesTheBody) {
    auto* editor = open();
    ASSERT_TRUE(editor);
    auto left = editor->part<pf::DisplayObject>("btn_left_color");
    auto right = editor->part<pf::DisplayObject>("btn_right_color");
    auto colors = editor->part<pf::MovieClip>("colors");
    // The costumes and backgrounds have no palette; the hair's has three pages of five.
    EXPECT_FALSE(colors->visible());
    editor->goToAPredifinedPageByCategory("bgcolor");
    EXPECT_FALSE(left->visible() || right->visible());
    editor->goToAPredifinedPageByCategory("hair");
    EXPECT_TRUE(colors->visible());
    EXPECT_FALSE(left->visible());
    EXPECT_TRUE(right->visible());
    ASSERT_TRUE(tapAt(right, 200));
    EXPECT_EQ(colors->currentFrameLabel(), "hair_b");
    EXPECT_TRUE(left->visible() && right->visible());
    ASSERT_TRUE(tapAt(right, 200));
    EXPECT_EQ(colors->currentFrameLabel(), "hair_c");
    EXPECT_FALSE(right->visible());
    // A swatch of the third page recolours the hair and is marked; the former mark goes.
    auto swatch = colors->getChild<pf::MovieClip>("color12");
    ASSERT_TRUE(swatch && tapAt(swatch, 200));
    EXPECT_EQ(AvatarLayers::colour(*layer("hair")), 12);
    EXPECT_EQ(swatch->currentFrame(), 1);
    // An item with its own palette goes on in colour 1; another takes the colour last picked.
    wear("hair", 12);
    EXPECT_EQ(AvatarLayers::colour(*layer("hair")), 1);
    EXPECT_EQ(colors->currentFrameLabel(), "hair-12");
    editor->palette().selectColor(4);
    wear("hair", 2);
    EXPECT_EQ(AvatarLayers::colour(*layer("hair")), 4);
    // The head's colour reaches the body, skin-coloured clothes and the second accessory.
    wear("clothes", 12);
    editor->goToAPredifinedPageByCategory("head");
    editor->palette().selectColor(9);
    EXPECT_EQ(AvatarLayers::colour(*layer("body")), 9);
    EXPECT_EQ(AvatarLayers::colour(*layer("clothes")), 9);
    EXPECT_EQ(AvatarLayers::colour(*layer("access2")), 9);
}

}  // namespace

}  // namespace zt::test
