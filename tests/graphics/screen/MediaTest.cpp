/*
 * Loads real picture files and asset movies and checks how they are placed, what failures leave
 * behind and which named parts the clips offer. The picture tests write a file into a temporary
 * folder, hand its address to an AsyncImage under a parent of known size and pump until loading
 * ends. The movie tests start the loader and step the clock, because the movies load one after
 * another and a getter answers null until its own has arrived.
 */
#include <filesystem>
#include <fstream>

#include "ScreenFixture.h"
#include "graphics/component/AsyncImage.h"
#include "graphics/util/ExternalMovieArt.h"
#include "platform/display/BitmapData.h"
#include "platform/display/ClipLibrary.h"
#include "platform/display/MouseEvent.h"
#include "support/TempDir.h"

using namespace zt;
using zt::test::ScreenTest;

namespace {

class AsyncImageTest : public ScreenTest {
  protected:
    // Writes a one-colour PNG and returns its file address. The size is in the name, so pictures
    // of different sizes can be used side by side.
    std::string picture(int w, int h) {
        pf::BitmapData b(w, h, false, 0xFF2F80ED);
        const std::string path = dir.file("p" + std::to_string(w) + "x" + std::to_string(h) + ".png");
        b.savePNG(path);
        return "file://" + path;
    }
    // The drawn rectangle is what gives the sprite a size. An empty one would measure 0 by 0,
    // leaving nothing to centre a picture in.
    std::shared_ptr<pf::Sprite> parentOf(double w, double h) {
        auto p = std::make_shared<pf::Sprite>();
        p->graphics().beginFill(0xEEEEEE);
        p->graphics().drawRect(0, 0, w, h);
        p->graphics().endFill();
        host.stage().addChild(p);
        return p;
    }
    std::shared_ptr<AsyncImage> load(const std::string& url, const std::shared_ptr<pf::Sprite>& parent,
                                     std::function<void(AsyncImage&)> setUp = {}) {
        auto img = std::make_shared<AsyncImage>(url);
        // Wanted sizes are set before the image joins its parent, so they are known when the
        // picture is placed.
        if (setUp) setUp(*img);
        parent->addChild(img);
        // EXPECT is used because ASSERT cannot return from a function with a result. Waiting for
        // any state but Loading lets failed loads end the wait too.
        EXPECT_TRUE(pumpUntil([&] { return img->state() != AsyncImage::State::Loading; }));
        return img;
    }
    zt::test::TempDir dir;
};

TEST_F(AsyncImageTest, WantedHeightScalesDownAndCentres) {
    auto parent = parentOf(640, 400);
    auto img = load(picture(400, 300), parent, [](AsyncImage& i) {
        i.setH(150);
        i.setCenter(true);
    });
    // A height of 150 halves 400 x 300 to 200 x 150, and centring puts x at (640 - 200) / 2 = 220.
    EXPECT_NEAR(img->width(), 200, 1e-9);
    EXPECT_NEAR(img->height(), 150, 1e-9);
    EXPECT_NEAR(img->x(), 220, 1e-9);
    // Without setCenter a picture that is scaled down stays at the left edge.
    auto plain = load(picture(400, 300), parentOf(640, 400), [](AsyncImage& i) { i.setH(150); });
    EXPECT_DOUBLE_EQ(plain->x(), 0);
}

TEST_F(AsyncImageTest, WantedSizesAndThePlainPlacement) {
    auto up = load(picture(100, 50), parentOf(640, 400), [](AsyncImage& i) { i.setH(150); });
    // Enlarging 100 x 50 to a height of 150 gives 300 x 150. It is centred across, (640 - 300) / 2
    // = 170, although setCenter was not called, while y stays at 0.
    EXPECT_NEAR(up->width(), 300, 1e-9);
    EXPECT_DOUBLE_EQ(up->y(), 0);
    EXPECT_NEAR(up->x(), 170, 1e-9);
    auto wide = load(picture(1000, 500), parentOf(640, 600), [](AsyncImage& i) {
        i.setW(500);
        i.setCenter(true);
    });
    // A width of 500 halves 1000 x 500 to 500 x 250, and with a wanted width centring works
    // downwards: (600 - 250) / 2 = 175.
    EXPECT_NEAR(wide->width(), 500, 1e-9);
    EXPECT_NEAR(wide->y(), 175, 1e-9);
    auto plain = load(picture(200, 100), parentOf(640, 400));
    // With no wanted size the picture keeps its 200 x 100 and is centred across at 220. Its y is
    // 145, 5 above the exact middle of (400 - 100) / 2 = 150.
    EXPECT_NEAR(plain->x(), 220, 1e-9);
    EXPECT_NEAR(plain->y(), 145, 1e-9);
}

TEST_F(AsyncImageTest, APictureThatArrivesBeforeTheParentWaits) {
    auto img = std::make_shared<AsyncImage>(picture(200, 100));
    // With no parent there is nothing to measure against, so the picture is shown but needCenter
    // records the placement still owed. Adding it to a parent settles that at once.
    ASSERT_TRUE(pumpUntil([&] { return img->state() == AsyncImage::State::Shown; }));
    EXPECT_TRUE(img->needCenter);
    parentOf(640, 400)->addChild(img);
    EXPECT_FALSE(img->needCenter);
    EXPECT_NEAR(img->x(), 220, 1e-9);
}

TEST_F(AsyncImageTest, AnAddressThatFailsLeavesTheSpinnerFrozen) {
    // An http address, a missing file and text that is no address must all end in the same state.
    for (const std::string& url :
         {std::string("http://127.0.0.1:1/none.png"), std::string("file:///no/such/file.png"),
          std::string("not a url at all")}) {
        auto img = load(url, parentOf(640, 400));
        EXPECT_EQ(img->state(), AsyncImage::State::Failed) << url;
        // Guards the getChildAt(0) below. The first child is the spinner clip, which stays in
        // place but stopped.
        ASSERT_GE(img->numChildren(), 1);
        auto first = std::dynamic_pointer_cast<pf::MovieClip>(img->getChildAt(0));
        ASSERT_NE(first, nullptr);
        EXPECT_FALSE(first->isPlaying());
        EXPECT_EQ(img->picture(), nullptr);
    }
}

TEST_F(AsyncImageTest, ContentThatIsNoPictureIsLoggedAndNothingBreaks) {
    const std::string path = dir.file("text.png");
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // load starts.
    std::ofstream(path) << "this is no picture";
    captureConsole();
    auto img = load("file://" + path, parentOf(640, 400));
    // Shown means that loading has finished, not that a picture exists; code that needs one must
    // check picture() for null.
    EXPECT_EQ(img->state(), AsyncImage::State::Shown);
    EXPECT_EQ(img->picture(), nullptr);
    EXPECT_TRUE(consoleHas("no picture"));
    // Drawing must cope with an image that is shown but holds no picture.
    host.render();
}

TEST_F(AsyncImageTest, ABannerWithALinkOpensItOnceAndCloses) {
    std::vector<std::string> opened;
    auto hooks = ScreenHooks::hooks();
    hooks.openLink = [&](const std::string& l) { opened.push_back(l); };
    ScreenHooks::set(hooks);
    auto backdrop = parentOf(1137, 640);
    auto img = std::make_shared<AsyncImage>(picture(400, 300), 1, true, true, std::string("premium/store"));
    backdrop->addChild(img);
    // The tap has to wait for overlayReady; the tests without an overlay wait on the state
    // instead.
    ASSERT_TRUE(pumpUntil([&] { return img->overlayReady; }));
    ASSERT_TRUE(host.tapObject(*img));
    EXPECT_EQ(opened, std::vector<std::string>{"premium/store"});
    // The tap takes the whole backdrop off the stage, not just the image inside it.
    EXPECT_EQ(backdrop->parent(), nullptr);

    auto second = parentOf(1137, 640);
    auto plain = std::make_shared<AsyncImage>(picture(400, 300), 1, true, true);
    second->addChild(plain);
    ASSERT_TRUE(pumpUntil([&] { return plain->overlayReady; }));
    host.tap(5, 5);  // the backdrop
    EXPECT_EQ(second->parent(), nullptr);
    // The count is still 1 from the first banner: one without a link closes and opens nothing.
    EXPECT_EQ(opened.size(), 1u);
}

// ------------------------------------------------------------------ asset movies

class MoviesTest : public ScreenTest {
  protected:
    // One call starts the chain and each finished movie leads to the next, so the clock is stepped
    // once for each of the three movies. A single step of 600 would not reach the last one.
    void loadAll() {
        ExternalMovieClipsLoader::loadNextMovieClips();
        for (int i = 0; i < 3; ++i) advance(600);
    }
};

// The chat items' store tiles: their parts, and a first frame that holds and lets a tap on the price
// reach the tile; the emoji tile's other two frames do not hold.
TEST_F(MoviesTest, ChatStoreTilesHoldOnTheirFirstFrameAndTakeTapsWhole) {
    loadAll();
    using L = ExternalMovieClipsLoader;
    struct Tile {
        pf::MovieClipPtr clip;
        std::vector<const char*> parts;
    };
    const std::vector<Tile> tiles = {
        {L::getStoreItemEmojiQuickChatMovieClip(),
         {"title", "titleBtn", "bg", "icon", "itemSelection", "priceButton", "adButton"}},
        {L::getStoreItemReactionMovieClip(), {"title", "bg", "itemSelection", "priceButton"}},
    };
    for (const auto& t : tiles) {
        ASSERT_TRUE(t.clip);
        SCOPED_TRACE(t.clip->name());
        for (const char* p : t.parts) EXPECT_NE(t.clip->getChildByName(p), nullptr) << p;
        host.stage().addChild(t.clip);
        // The clip has to be on the stage while time passes; one that did not hold would still be
        // playing afterwards.
        advance(100);
        EXPECT_FALSE(t.clip->isPlaying());
        int tileTaps = 0, priceTaps = 0;
        t.clip->addEventListener(pf::MouseEvent::CLICK, [&](pf::Event&) { ++tileTaps; });
        auto price = t.clip->getChildByName("priceButton");
        price->addEventListener(pf::MouseEvent::CLICK, [&](pf::Event&) { ++priceTaps; });
        // The bounds are taken in the root's coordinates because host.tap works on the stage, not
        // inside the tile.
        const pf::Rectangle b = price->getBounds(price->root());
        host.tap(b.x + b.width / 2, b.y + b.height / 2);
        EXPECT_EQ(tileTaps, 1);
        // The price's own listener stays silent, so the tap was delivered to the tile itself and
        // did not pass through its child.
        EXPECT_EQ(priceTaps, 0);
        host.stage().removeChild(t.clip.get());
    }
    auto emoji = tiles[0].clip;
    emoji->gotoAndPlay(2);
    EXPECT_TRUE(emoji->isPlaying());
    emoji->gotoAndPlay(3);
    EXPECT_TRUE(emoji->isPlaying());
    EXPECT_FALSE(emoji->getChild<pf::TextField>("titleBtn")->mouseEnabled());
    // The clip is asked to play and still stops, so the hold belongs to the first frame and acts
    // whenever it is entered.
    emoji->gotoAndPlay(1);
    EXPECT_FALSE(emoji->isPlaying());

    // The preview of an item not on sale has the field of its VIP note, in both orientations.
    for (auto dialog : {L::getDialogEmojiMovieClip(), L::getDialogReactionMovieClip()})
        for (const char* label :
             {"item_preview_nocolor_landscape_no_vip_chat", "item_preview_nocolor_portrait_no_vip_chat"}) {
            // Parts are looked up after the jump, since a frame decides which children the clip
            // has.
            dialog->gotoAndStop(label);
            for (const char* name : {"title", "msg", "btnText", "close", "item"})
                EXPECT_NE(dialog->getChildByName(name), nullptr) << label << " " << name;
        }
}

TEST_F(MoviesTest, GettersAnswerOnlyOnceTheirMovieLoaded) {
    using L = ExternalMovieClipsLoader;
    // Before any load the getters answer null, so callers have to check.
    EXPECT_EQ(L::getAvatarMakerMovieClip(), nullptr);
    EXPECT_EQ(L::getEmojiMovieClip(), nullptr);
    L::loadNextMovieClips();
    // One tick is enough for the first movie but not for the second, whose getter still answers
    // null. The second is there after 501 in all and the third after 1101.
    advance(1);
    ASSERT_TRUE(L::isLoaded(L::AVATAR_MAKER));
    EXPECT_NE(L::getAvatarMakerMovieClip(), nullptr);
    EXPECT_EQ(L::getReactionsMovieClip(), nullptr);
    EXPECT_FALSE(L::isLoaded(L::REACTIONS));
    advance(500);
    EXPECT_TRUE(L::isLoaded(L::REACTIONS));
    advance(600);
    EXPECT_TRUE(L::isLoaded(L::EMOJIS));
    auto a = L::getEmojiMovieClip(), b = L::getEmojiMovieClip();
    ASSERT_TRUE(a && b);
    // Each call makes a new clip, so two places can show an emoji without sharing a frame or a
    // parent.
    EXPECT_NE(a, b);
    L::loadNextMovieClips();  // the queue is empty
}

TEST_F(MoviesTest, SymbolsHaveTheFramesLabelsAndChildrenTheScreensUse) {
    loadAll();
    using L = ExternalMovieClipsLoader;
    auto emoji = L::getEmojiMovieClip();
    // The clip has one frame for each emoji, so the art and the constant must change together.
    EXPECT_EQ(emoji->totalFrames(), ExternalMovieArt::EMOJI_COUNT);
    EXPECT_NE(emoji->getChildByName("vip2"), nullptr);
    auto tag = emoji->getChild<pf::MovieClip>("newTag");
    ASSERT_NE(tag, nullptr);
    // Frames are numbered from 1, so a result above 0 means that the label exists.
    EXPECT_GT(tag->frameOfLabel("br"), 0);
    EXPECT_GT(tag->frameOfLabel("us"), 0);
    EXPECT_FALSE(emoji->isPlaying());

    auto reaction = L::getReactionsMovieClip();
    EXPECT_GT(reaction->frameOfLabel("love"), 0);
    auto inner = reaction->getChild<pf::MovieClip>("reaction");
    ASSERT_NE(inner, nullptr);
    EXPECT_GT(inner->frameOfLabel("reactionPlaceHolder"), 0);

    auto panel = L::getChatEmojisInterfaceMovieClip();
    // The panel's slots are found by number, emoji1 to emoji25, so a gap in the names would lose a
    // slot.
    for (int i = 1; i <= 25; ++i) EXPECT_NE(panel->getChildByName("emoji" + std::to_string(i)), nullptr) << i;
    auto pages = panel->getChild<pf::MovieClip>("pages");
    ASSERT_NE(pages, nullptr);
    // The jump comes first because the page parts depend on the frame; page2 is looked for on the
    // three-page one.
    pages->gotoAndStop("pages_3");
    EXPECT_NE(pages->getChildByName("page2"), nullptr);

    auto quick = L::getQuickChatLibMovieClip();
    EXPECT_GT(quick->frameOfLabel("chatMsgTxtSleepy"), 0);
    EXPECT_NE(quick->getChildByName("desc"), nullptr);

    auto dialog = L::getDialogEmojiMovieClip();
    dialog->gotoAndStop("item_preview_nocolor_landscape_no_vip_store");
    for (const char* name : {"overlay", "close", "title", "buyButton", "item", "purchaseAnimation"})
        EXPECT_NE(dialog->getChildByName(name), nullptr) << name;

    auto preview = L::getAvatarMakerPreviewMovieClip();
    for (const char* layer :
         {"preview_head", "preview_hair", "preview_body", "preview_access1b", "preview_bgcolor"})
        EXPECT_NE(preview->getChildByName(layer), nullptr) << layer;
    auto selection = L::getStoreSelectionAvatarItemMovieClip();
    // The selection clip is addressed by frame number here, not by label, so the order of its
    // frames matters.
    selection->gotoAndStop(7);
    EXPECT_NE(selection->getChildByName("selectionhead"), nullptr);
}

TEST_F(MoviesTest, AMissingSymbolGivesNoneAndAFailedMovieStopsTheChain) {
    zt::test::TempDir folder;
    std::filesystem::create_directories(folder.path() + "/AvatarMaker");
    // A valid movie that lists one symbol only: it loads, but the dialog it does not name has to
    // come from elsewhere.
    std::ofstream(folder.path() + "/AvatarMaker/AvatarMaker.zmovie") << "zmovie 1\nExternalAvatarMaker\n";
    std::filesystem::create_directories(folder.path() + "/Reactions");
    std::ofstream(folder.path() + "/Reactions/Reactions.zmovie") << "not a movie\n";
    // The library is shared by the whole process, so a symbol registered earlier would still be
    // found and hide that it is absent here.
    pf::ClipLibrary::unregisterSymbol("ExternalDialog");
    // Must come before loading starts, or the first movie would be read from the usual folder.
    ExternalMovieClipsLoader::setMovieFolder(folder.path());
    captureConsole();
    // The full time for three movies passes, so the last one's absence is not a matter of waiting
    // too briefly.
    loadAll();
    using L = ExternalMovieClipsLoader;
    EXPECT_TRUE(L::isLoaded(L::AVATAR_MAKER));
    EXPECT_NE(L::getAvatarMakerMovieClip(), nullptr);
    // A missing symbol costs only its own getter: the movie counts as loaded and its other clip is
    // still handed out.
    EXPECT_EQ(L::getDialogAvatarItemMovieClip(), nullptr);
    EXPECT_TRUE(consoleHas("ExternalDialog"));
    EXPECT_FALSE(L::isLoaded(L::REACTIONS));
    EXPECT_FALSE(L::isLoaded(L::EMOJIS));  // never requested
    EXPECT_TRUE(consoleHas("cannot load the asset movie"));
}

}  // namespace
