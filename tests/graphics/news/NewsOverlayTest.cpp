// The full-screen news overlay and the news dialog.
#include <gtest/gtest.h>

#include <cmath>

#include "NewsFixture.h"
#include "graphics/screen/Dialog.h"
#include "graphics/screen/ScreenHooks.h"
#include "graphics/shell/Entry.h"
#include "platform/display/Keyboard.h"
#include "utils/CoreServices.h"
#include "utils/WebViewer.h"

namespace zt::test {

namespace {

// Runs the news overlay and the news dialog through the lobby, with pictures and feed answered by
// the test's own server. Each case serves its feed first, then calls startWithFeed, because the
// selection that prepares an overlay works on the feed the app has read. Most cases then wait for
// the picture with overlayReady and call lobby()->reinit(), since the prepared box stays hidden
// until a layout shows it. The box, its picture, the current id and the dialog are static in
// NewsLoader, so the cases read them there and not from a screen.
class NewsOverlayTest : public NewsTest {
  protected:
    /// The overlay item `id` with its picture, before a standard card.
    void serveOverlay(int id, const std::string& link = "") {
        servePicture("/img/overlay.png", 640, 480);
        // The values are literal feed text: strings bring their own quotes, while true stands
        // bare. The plain item behind the overlay gives the strip a card to show, as the selection
        // passes over overlay items.
        serveFeed({item(id, {{"full", "true"},
                             {"showOverlay", "true"},
                             {"imageURL", "\"" + pictureUrl("/img/overlay.png") + "\""},
                             {"url", "\"" + link + "\""}}),
                   item(id + 1)});
    }
    /// Signed in, with the feed answered and the game choice drawn from it.
    void startWithFeed() {
        // A failed assertion in this helper leaves the helper alone, and the calling test goes on,
        // so one failed start can bring later failures with it.
        ASSERT_TRUE(startSignedIn());
        ASSERT_TRUE(runUntil([&] { return !loader().news.empty(); }, 5000));
        // The lobby may have been laid out before the feed was answered, and then it has no strip;
        // a second layout draws it from the news now held.
        if (!strip()) lobby()->reinit();
        ASSERT_TRUE(strip());
    }
    static bool lightBoxShown() {
        // A prepared box already exists while hidden, so its existence proves nothing; it must
        // also be on the stage and visible.
        auto box = NewsLoader::overlayLightBox();
        return box && box->stage() && box->visible();
    }
};

TEST_F(NewsOverlayTest, TheOverlayShowsOnceAtTheFirstLayoutAfterItsPictureIsReady) {
    serveOverlay(20);
    startWithFeed();
    // The selection prepares it a second later; nothing shows before the picture is ready.
    EXPECT_FALSE(NewsLoader::overlayLightBox());
    ASSERT_TRUE(overlayReady());
    EXPECT_EQ(NewsLoader::currentOverlayNewsId, 20);
    EXPECT_FALSE(lightBoxShown()) << "prepared hidden";
    // The card of the feed is the next item.
    EXPECT_EQ(textOf(strip(), "title"), "Novidade 21");

    // The box does not appear by itself when its picture comes in. This is the first layout since
    // then, and it is what shows it.
    lobby()->reinit();
    ASSERT_TRUE(lightBoxShown());
    // On top of the stage, under the floating video button only, which stands over everything.
    auto* stage = Screen::getStage();
    // The walk goes down from the topmost child past those named "wbtn". It stops at index 0, so
    // getChildAt is never asked for a negative index.
    int topIndex = stage->numChildren() - 1;
    while (topIndex > 0 && stage->getChildAt(topIndex)->name() == "wbtn") --topIndex;
    EXPECT_EQ(stage->getChildAt(topIndex), NewsLoader::overlayLightBox());
    EXPECT_TRUE(NewsLoader::isSeen(20));
    // The layout has already shown the box, so a direct call now reports false. The result tells
    // whether this call showed it.
    EXPECT_FALSE(loader().showFullOverlay()) << "once per run";

    // A tap anywhere on it takes it off; it does not come back.
    tap(NewsLoader::overlayLightBox());
    EXPECT_FALSE(NewsLoader::isOverlayImageVisible());
    lobby()->reinit();
    // Longer than the second the selection takes to prepare an overlay, so one prepared anew would
    // have had time to appear.
    run(1500);
    EXPECT_FALSE(lightBoxShown());
}

TEST_F(NewsOverlayTest, NotWhileAGameWaitsToBeResumedOrForPassHolders) {
    serveOverlay(30);
    startWithFeed();
    // One prepared overlay serves all the refusals below. Each obstacle is removed before the next
    // is set, so every false has a single cause.
    ASSERT_TRUE(overlayReady());
    auto& store = Register::getInstance();
    store.setValue("lastGameData", pf::Value(pf::List::make({pf::Value(1)})));
    EXPECT_FALSE(loader().showFullOverlay());
    store.deleteKey("lastGameData");
    store.setValue("play_pass", true);
    EXPECT_FALSE(loader().showFullOverlay());
    store.setValue("play_pass", false);
    DIVUUser::getInstance()->firstLogin = true;
    EXPECT_FALSE(loader().showFullOverlay());
    DIVUUser::getInstance()->firstLogin = false;
    // With the obstacles gone the same overlay shows, which also proves that the refused calls did
    // not use up its one showing.
    EXPECT_TRUE(loader().showFullOverlay());
}

TEST_F(NewsOverlayTest, OfSeveralOverlayItemsBeforeTheCardTheLastIsPrepared) {
    servePicture("/img/a.png");
    servePicture("/img/b.png");
    auto overlay = [&](int id, const std::string& path) {
        return item(
            id, {{"full", "true"}, {"showOverlay", "true"}, {"imageURL", "\"" + pictureUrl(path) + "\""}});
    };
    // Two overlay items stand before the card, each with its own picture, so the address of the
    // prepared picture tells which of them won.
    serveFeed({overlay(40, "/img/a.png"), overlay(41, "/img/b.png"), item(42)});
    startWithFeed();
    ASSERT_TRUE(overlayReady());
    // The wait above could already be satisfied by the first picture. The extra time lets the
    // later item replace it before the checks.
    run(1200);
    EXPECT_EQ(NewsLoader::currentOverlayNewsId, 41);
    EXPECT_EQ(NewsLoader::overlayImage->imageURL, pictureUrl("/img/b.png"));
    size_t boxes = 0;
    // The comparison adds 1 for a matching name and 0 otherwise. The count covers the direct
    // children of the stage, where the box is placed.
    for (const auto& c : Screen::getStage()->children()) boxes += c->name() == "newsOverlay";
    EXPECT_EQ(boxes, 1u) << "the earlier lightbox was taken off";
}

TEST_F(NewsOverlayTest, APromotedBannerIsAlsoAnOverlayOfItsOrientationAtItsPlainAddress) {
    // No picture is served for this address, so the case waits a fixed time and checks the address
    // asked for, not a shown overlay.
    serveFeed({item(50, {{"full", "true"},
                         {"promotionType", "\"promo\""},
                         {"imageURL", "\"https://cdn.example.com/news/summer-overlay-1.png\""}})});
    startWithFeed();
    run(1200);
    ASSERT_TRUE(NewsLoader::overlayImage);
    // Two parts of the address change: https becomes http, and "overlay" becomes "mslider" in
    // landscape or "moverlay" in portrait. The rest, such as "summer-" and "-1.png", stays.
    const std::string wanted = Screen::isLandscape() ? "http://cdn.example.com/news/summer-mslider-1.png"
                                                     : "http://cdn.example.com/news/summer-moverlay-1.png";
    EXPECT_EQ(NewsLoader::overlayImage->imageURL, wanted);
    // The same item is the banner as well.
    ASSERT_TRUE(strip());
    // A strip that is not a MovieClip is how the case recognises the banner instead of a text
    // card.
    EXPECT_FALSE(std::dynamic_pointer_cast<pf::MovieClip>(strip()));
}

// On a runtime that is neither Android nor iOS the banner's picture comes over plain http, as every
// loaded picture.
TEST_F(NewsOverlayTest, OnADesktopRuntimeTheBannersPictureComesOverHttp) {
    // Taken by reference, so the assignment below changes the hook the whole app uses; the old
    // function is kept to be put back.
    auto& core = CoreServices::hooks();
    auto kept = core.manufacturer;
    core.manufacturer = [] { return std::string("Windows"); };
    serveFeed({item(50, {{"full", "true"},
                         {"promotionType", "\"promo\""},
                         {"imageURL", "\"https://cdn.example.com/news/summer-overlay-1.png\""}})});
    startWithFeed();
    run(1200);
    // Put back before the assertions, because a fatal one would leave the test here and later
    // tests would still run as "Windows".
    core.manufacturer = kept;
    ASSERT_TRUE(NewsLoader::overlayImage);
    // Searching backwards from position 0 can match just at the start, so a result of 0 means that
    // the address begins with this prefix.
    EXPECT_EQ(NewsLoader::overlayImage->imageURL.rfind("http://cdn.example.com/news/", 0), 0u)
        << NewsLoader::overlayImage->imageURL;
}

TEST_F(NewsOverlayTest, ARotationDropsTheOverlay) {
    serveOverlay(60);
    startWithFeed();
    ASSERT_TRUE(overlayReady());
    lobby()->reinit();
    ASSERT_TRUE(lightBoxShown());
    // Turns to whichever orientation is not the current one, so the case holds for a portrait and
    // a landscape start. Box and picture must both be released.
    turn(!Screen::isLandscape());
    EXPECT_FALSE(NewsLoader::overlayLightBox());
    EXPECT_FALSE(NewsLoader::overlayImage);
}

TEST_F(NewsOverlayTest, ThePopupsThatOpenOverItBringItBackToTheFront) {
    serveOverlay(65);
    startWithFeed();
    ASSERT_TRUE(overlayReady());
    lobby()->reinit();
    ASSERT_TRUE(lightBoxShown());
    auto* stage = Screen::getStage();
    // A daily bonus popup opens over it; the popup's opening brings the overlay back on top.
    stage->addChild(std::make_shared<pf::Sprite>());
    // The empty sprite plays the popup. If it did not cover the overlay, the move below would
    // prove nothing.
    ASSERT_NE(stage->getChildAt(stage->numChildren() - 1), NewsLoader::overlayLightBox());
    ScreenHooks::hooks().moveNewsOverlayToTop();
    EXPECT_EQ(stage->getChildAt(stage->numChildren() - 1), NewsLoader::overlayLightBox());
    // Made for another orientation, it is dropped instead.
    DesignSpace::setLandscape(!Screen::isLandscape());
    // The orientation was changed in DesignSpace directly and not with turn(), so that the move
    // itself meets a box made for the other orientation.
    NewsLoader::moveFullOverlayToTop();
    EXPECT_FALSE(NewsLoader::overlayLightBox());
}

TEST_F(NewsOverlayTest, TheOverlaysLinkOpensAndTakesItOff) {
    serveOverlay(70, "premium/games/truco");
    // The room list has to be ready before the link is followed, as the rooms screen is what the
    // link leads to.
    answerRooms({pf::Value("TREINO"), pf::Value("GALERA")});
    Register::getInstance().setValue("oldUser", true);
    startWithFeed();
    ASSERT_TRUE(overlayReady());
    lobby()->reinit();
    ASSERT_TRUE(lightBoxShown());
    // The tap goes to the picture and not to the box around it; with a link on the item it both
    // closes the overlay and opens the target.
    tap(NewsLoader::overlayImage);
    EXPECT_FALSE(NewsLoader::isOverlayImageVisible());
    ASSERT_TRUE(runUntil([&] { return rooms() != nullptr; }, 3000));
    // The last part of "premium/games/truco" arrives as the game type of the rooms screen.
    EXPECT_EQ(rooms()->gameType, "truco");
}

TEST_F(NewsOverlayTest, MarkupInANewsItemIsShownAsWrittenAndAnItemWithoutALinkFollowsNone) {
    // The attributes use single quotes because the whole text is placed between double quotes in
    // the feed.
    const std::string title = "<b>Grande</b> & <font size='90'>nova</font>";
    const std::string body = "<a href='event:premium/buy/item'>toque</a><img src='http://evil.test/x.png'>";
    serveFeed({item(81, {{"title", "\"" + title + "\""}, {"content", "\"" + body + "\""}})});
    startWithFeed();
    auto title1 = std::dynamic_pointer_cast<pf::TextField>(child(strip(), "title"));
    auto desc1 = std::dynamic_pointer_cast<pf::TextField>(child(strip(), "desc"));
    ASSERT_TRUE(title1 && desc1);
    EXPECT_EQ(title1->text(), title) << "the tags are text, not formatting";
    EXPECT_EQ(desc1->text(), body);
    // text() gives back the characters as written, while htmlText() holds them escaped: "<a href="
    // is stored as "&lt;a href=". Finding the escaped form shows that no real link was made.
    EXPECT_NE(desc1->htmlText().find("&lt;a href="), std::string::npos) << desc1->htmlText();
    tap(strip());
    auto dialog = NewsLoader::newsDialog;
    ASSERT_TRUE(dialog && dialog->stage()) << "the card without a link opens the dialog, once";
    EXPECT_EQ(dialog->textField("title")->text(), title);
    EXPECT_EQ(dialog->textField("desc")->text(), body);
    // Taps the very text that would be a link if the markup counted, then leaves time for a call
    // to reach the server.
    tap(dialog->textField("desc"));
    run(300);
    EXPECT_TRUE(server.callsOf("MobileLoginHandler.getLogedLink").empty()) << "no link is followed";
    EXPECT_FALSE(WebViewer::isOpen());
}

TEST_F(NewsOverlayTest, AnItemWithoutALinkOpensTheNewsDialogWhichTheBackKeyCloses) {
    // Twelve times as wide as high, so the expected width below follows from the height alone.
    servePicture("/img/dialog.png", 1200, 100);
    serveFeed({item(80, {{"imageURL", "\"" + pictureUrl("/img/dialog.png") + "\""}})});
    startWithFeed();
    auto btn = child(strip(), "btn");
    ASSERT_TRUE(btn);
    // The card's button stays hidden because the item has no link; the tap on the card itself
    // opens the dialog.
    EXPECT_FALSE(btn->visible());
    tap(strip());
    // This copy keeps the dialog alive after NewsLoader lets go of it, so its stage can still be
    // asked for once it is closed.
    auto dialog = NewsLoader::newsDialog;
    ASSERT_TRUE(dialog && dialog->stage());
    EXPECT_EQ(dialog->currentLabel(),
              Screen::isLandscape() ? "news_dialog_landscape" : "news_dialog_portrait");
    EXPECT_EQ(dialog->textField("title")->text(), "Novidade 80");
    EXPECT_EQ(dialog->textField("desc")->text(), "Texto da novidade 80");
    // Its picture is fitted to the box's height.
    auto box = dialog->element<pf::Sprite>(Screen::isLandscape() ? "dialogImageLandscape" : "dialogImagePortrait");
    ASSERT_TRUE(box);
    // Read before the picture is loaded, so the expected size cannot depend on what the picture
    // does to the box.
    const double boxH = box->height();
    // Declared outside the condition so that the image found by the last poll is still at hand for
    // the size checks.
    std::shared_ptr<AsyncImage> img;
    ASSERT_TRUE(runUntil(
        [&] {
            img = child<AsyncImage>(box, "asyncImage");
            return img && img->state() == AsyncImage::State::Shown;
        },
        3000));
    EXPECT_NEAR(img->height(), std::lround(boxH), 1);
    // A box 50 high would give a picture of 600 by 50. One unit of difference is allowed for
    // rounding.
    EXPECT_NEAR(img->width(), std::lround(boxH) * 12, 1);
    // A second tap while it is open opens no second dialog.
    tap(strip());
    EXPECT_EQ(NewsLoader::newsDialog, dialog);
    host.pressKey(pf::Keyboard::BACK);
    EXPECT_FALSE(dialog->stage());
    EXPECT_FALSE(NewsLoader::newsDialog);
    EXPECT_TRUE(lobby()) << "the back key closed only the dialog";
    // Its close button closes it too.
    tap(strip());
    ASSERT_TRUE(NewsLoader::newsDialog);
    tap(NewsLoader::newsDialog->element("close"));
    EXPECT_FALSE(NewsLoader::newsDialog);
}

}  // namespace

}  // namespace zt::test
