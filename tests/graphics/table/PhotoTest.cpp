/*
 * Drives the avatar photo flow of GameMenu from the chooser through the camera or gallery to the
 * editor and the upload, with a fake device that hands over a drawn picture. FakeCamera answers
 * within the launch call itself, so the editor is already open when a choose call returns.
 * PhotoTest installs that camera, clears the static photo state before and after a test, and finds
 * dialogs and editor parts by their names on the display list. Tests that upload must connect to
 * the fake server before they save.
 */
#include "TableFixture.h"
#include "extension/ExtensionManager.h"
#include "game/DIVUUser.h"
#include "graphics/screen/Dialog.h"
#include "graphics/shell/Entry.h"
#include "graphics/table/GameMenu.h"
#include "graphics/table/GameMenuSeams.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Shape.h"
#include "utils/CameraHandler.h"
#include "utils/Register.h"

using namespace zt;
using zt::test::click;
using zt::test::signIn;
using zt::test::TableTest;

namespace {

/// The device's camera and gallery, delivering a picture the test draws.
class FakeCamera : public CameraHandler::Native {
  public:
    // The one flag answers for camera and gallery alike, while hasCamera stays true, so clearing
    // it stands for a device that has a camera but no usable screen for it.
    bool cameraUISupported() override { return supported; }
    bool hasCamera() override { return true; }
    bool browseSupported() override { return supported; }
    bool permissionGranted(CameraHandler::Kind) override { return true; }
    bool requestPermission(CameraHandler::Kind, std::function<void(bool)> answer) override {
        answer(true);
        return true;
    }
    // Notes the source asked for, then delivers the picture before returning. The order of the
    // entries in launched is therefore the order in which sources were really opened, and a source
    // held back by the gate leaves no entry.
    void launch(CameraHandler::Kind k, Receiver r) override {
        launched.push_back(k == CameraHandler::Kind::CAMERA ? "camera" : "gallery");
        r.picture(bytes, false);
    }
    // Encodes a two-coloured picture, split down the middle, as PNG bytes. A later launch delivers
    // whatever bytes stand here, so a test that wants another size must call this before it
    // chooses a source.
    void picture(int w, int h) {
        auto pic = pf::BitmapData::create(w, h, false, 0xFF3366AA);
        pic->fillRect({0, 0, w / 2.0, static_cast<double>(h)}, 0xFFF2C94C);
        auto png = pic->encode(pic->rect(), "png");
        bytes.assign(png.data(), png.data() + png.length());
    }
    bool supported = true;
    std::vector<uint8_t> bytes;
    std::vector<std::string> launched;
};

class PhotoTest : public TableTest {
  protected:
    PhotoTest() {
        // The service locator installs the device's own services when it is made: make it first.
        ExtensionManager::getInstance();
        camera = std::make_shared<FakeCamera>();
        camera->picture(400, 300);
        CameraHandler::setNative(camera);
        GameMenu::resetPhotoState();
    }
    // The photo state, the camera, the seams and the offline flag are static and outlive the
    // fixture, so what a test left in them would carry over into the next one.
    ~PhotoTest() override {
        GameMenu::resetPhotoState();
        CameraHandler::setNative(nullptr);
        GameMenuSeams::reset();
        Entry::offlineMode = false;
    }
    /// The topmost dialog on the stage or on the screen under it.
    static std::shared_ptr<Dialog> lastDialog(const pf::DisplayObjectContainer& c, int depth) {
        for (int i = c.numChildren() - 1; i >= 0; --i) {
            auto child = c.getChildAt(i);
            if (auto d = std::dynamic_pointer_cast<Dialog>(child)) return d;
            if (auto sub = std::dynamic_pointer_cast<pf::DisplayObjectContainer>(child); sub && depth > 0)
                if (auto d = lastDialog(*sub, depth - 1)) return d;
        }
        return nullptr;
    }
    std::shared_ptr<Dialog> topDialog() { return lastDialog(host.stage(), 1); }
    // Dialogs name their message field differently, so the first of the three names that exists
    // gives the text. Without a dialog, or without such a field, the result is empty and a
    // comparison fails instead of crashing.
    std::string topDialogText() {
        auto d = topDialog();
        if (!d) return "";
        for (const char* n : {"desc", "texto", "msg"})
            if (auto t = d->textField(n)) return t->text();
        return "";
    }
    pf::MovieClipPtr editorPart() {
        auto editor = std::dynamic_pointer_cast<pf::MovieClip>(GameMenu::ps);
        return editor ? editor->getChild<pf::MovieClip>("photoScreen") : nullptr;
    }
    pf::DisplayObjectPtr picture() {
        auto part = editorPart();
        return part ? part->getChildByName("pictureLayer") : nullptr;
    }
    // The editor must be open: editorPart() is null otherwise and is used here without a check.
    void press(const char* name) { click(editorPart()->getChildByName(name)); }
    std::shared_ptr<FakeCamera> camera;
};

TEST_F(PhotoTest, TheChooserNeedsTheServerAndAUserAndWaitsWhileTheEditorIsOpen) {
    // No user is signed in at this point either, so the internet message shows that the connection
    // is looked at before the login.
    Entry::offlineMode = true;
    GameMenu::sendPhoto();
    EXPECT_EQ(topDialogText(), ResourceBundle::get("youNeedInternetToChangeAvatar"));
    EXPECT_FALSE(GameMenu::choice);
    Entry::offlineMode = false;
    GameMenu::sendPhoto();
    EXPECT_EQ(topDialogText(), ResourceBundle::get("youNeedToLoginToChangeAvatar"));
    signIn(true);
    GameMenu::sendPhoto();
    ASSERT_TRUE(GameMenu::choice);
    EXPECT_TRUE(onStage(*GameMenu::choice));
    GameMenu::chooseBrowser();
    EXPECT_FALSE(GameMenu::choice);
    ASSERT_TRUE(GameMenu::ps);
    // With the editor still open the request is dropped, so no chooser appears over it.
    GameMenu::sendPhoto();
    EXPECT_FALSE(GameMenu::choice);
}

TEST_F(PhotoTest, AUserWithThePassGoesStraightToTheCameraOthersMeetTheGate) {
    bool videoReady = false;
    std::vector<std::string> videos;
    // Changes a copy of the hooks in place, so the ones not named here keep working.
    auto h = ScreenHooks::hooks();
    h.isRewardedVideoReady = [&] { return videoReady; };
    h.showRewardedVideo = [&](const std::string& where) { videos.push_back(where); };
    ScreenHooks::set(h);
    signIn(true);
    GameMenu::chooseCamera();
    EXPECT_EQ(camera->launched, std::vector<std::string>{"camera"});
    ASSERT_TRUE(GameMenu::cancelPhoto());
    EXPECT_FALSE(GameMenu::ps);
    signIn(false);
    GameMenu::chooseCamera();
    // The count is still one: the gate stands before the launch, and the camera stays shut until
    // the dialog is answered.
    EXPECT_EQ(camera->launched.size(), 1u);
    EXPECT_EQ(topDialogText(), ResourceBundle::get("watchVideoToUnlockPhotos"));
    // No video is ready: accepting opens the source asked for, and the acceptance is kept.
    click(topDialog()->element("confirm"));
    EXPECT_EQ(camera->launched, (std::vector<std::string>{"camera", "camera"}));
    EXPECT_TRUE(Register::getInstance().getBoolean("watchedPhotoVideo"));
    GameMenu::cancelPhoto();
    // Accepted but nothing sent: the next pick passes without a video.
    GameMenu::chooseBrowser();
    EXPECT_EQ(camera->launched.back(), "gallery");
    press("salvar");
    // A picture was sent: the gate applies again.
    EXPECT_FALSE(Register::getInstance().hasKey("watchedPhotoVideo"));
    // The three launches so far are camera, camera and gallery. This pick must not add a fourth
    // until the reward arrives, and the reward call names no source, so the gallery asked for here
    // has to be remembered.
    GameMenu::chooseBrowser();
    EXPECT_EQ(camera->launched.size(), 3u);
    EXPECT_EQ(topDialogText(), ResourceBundle::get("watchVideoToUnlockPhotos"));
    // With a video ready the source waits for its reward.
    videoReady = true;
    click(topDialog()->element("confirm"));
    EXPECT_EQ(videos.size(), 1u);
    EXPECT_EQ(camera->launched.size(), 3u);
    GameMenu::onPhotoVideoRewarded();
    EXPECT_EQ(camera->launched.back(), "gallery");
    EXPECT_FALSE(GameMenu::watchedPhotoVideo);
}

TEST_F(PhotoTest, WithoutACameraTheUserIsTold) {
    signIn(true);
    camera->supported = false;
    GameMenu::chooseCamera();
    EXPECT_EQ(topDialogText(), ResourceBundle::get("notSupported"));
    EXPECT_FALSE(GameMenu::ps);
}

TEST_F(PhotoTest, TheEditorFitsZoomsAndTurnsThePicture) {
    signIn(true);
    GameMenu::chooseBrowser();
    auto layer = picture();
    ASSERT_TRUE(layer);
    // A wide picture takes the editor's height.
    EXPECT_NEAR(layer->height(), 640, 1);
    // A press changes the scale by 0.1 from a start of 1, so five give 1.5. Six more would give
    // 2.1 but stop at 1.9, and thirty presses down stop at 0.1. The zoom is the scale less 1,
    // hence -0.9 at the bottom.
    for (int i = 0; i < 5; ++i) press("zoomIn");
    EXPECT_NEAR(layer->scaleX(), 1.5, 1e-9);
    for (int i = 0; i < 6; ++i) press("zoomIn");
    EXPECT_NEAR(layer->scaleX(), 1.9, 1e-9);
    for (int i = 0; i < 30; ++i) press("zoomOut");
    EXPECT_NEAR(layer->scaleY(), 0.1, 1e-9);
    EXPECT_NEAR(GameMenu::photoZoom(), -0.9, 1e-9);
    // Turns undo a drag and keep the picture centred; four bring it back.
    layer->setX(layer->x() + 120);
    for (int i = 0; i < 4; ++i) press("girar");
    EXPECT_NEAR(layer->rotation(), 0, 1e-9);
    // The bounds are taken in the parent's space, since a turned layer's own x and y need not be
    // its top left corner. The middle of the 1137 by 640 editor is 568.5, 320.
    const auto b = layer->getBounds(layer->parent());
    EXPECT_NEAR(b.x + b.width / 2, 1137 / 2.0, 0.5);
    EXPECT_NEAR(b.y + b.height / 2, 320, 0.5);
    // A square picture takes the editor's width.
    GameMenu::cancelPhoto();
    camera->picture(300, 300);
    GameMenu::chooseBrowser();
    // Filling the width makes the 300 by 300 picture as high as it is wide, so it overhangs the
    // 640 of the editor's height. The 400 by 300 one fitted to the height is about 853 wide and
    // leaves room at the sides.
    EXPECT_NEAR(picture()->width(), 1137, 1);
    EXPECT_EQ(GameMenu::photoZoom(), 0);
}

TEST_F(PhotoTest, SavingUploadsTheCropAsAJpegOfTheAvatarSize) {
    connect();
    auto user = signIn(true);
    GameMenu::chooseBrowser();
    press("salvar");
    ASSERT_TRUE(waitForCalls("MobileLoginHandler.savePhoto"));
    const auto call = server.callsOf("MobileLoginHandler.savePhoto")[0];
    ASSERT_EQ(call.args.size(), 1u);
    auto bytes = call.args[0].bytes();
    ASSERT_TRUE(bytes);
    auto jpeg = pf::BitmapData::decode(*bytes);
    ASSERT_TRUE(jpeg);
    EXPECT_EQ(jpeg->width(), 166);
    EXPECT_EQ(jpeg->height(), 218);
    EXPECT_FALSE(GameMenu::ps);
    EXPECT_TRUE(user->avatarImg);
    EXPECT_TRUE(Register::getInstance().getBoolean("firstAvatarCustomizationDone"));
    EXPECT_EQ(topDialogText(), ResourceBundle::get("avatarSuccessful"));
}

TEST_F(PhotoTest, TheFirstPhotoBonusIsAskedOnceAndNeverWithoutFeedback) {
    connect();
    auto user = signIn(true);
    user->avatar = "av01";
    auto shape = std::make_shared<pf::Shape>();
    shape->graphics().beginFill(0xFF0000);
    shape->graphics().drawRect(0, 0, 100, 100);
    shape->graphics().endFill();
    GameMenu::giveAvatarBonus = true;
    // The fourth argument picks the server call: false sends savePhoto, true sends
    // saveAvatarMaker. With the last argument false no bonus is asked for, although
    // giveAvatarBonus is set.
    GameMenu::sendPhotoAvatar(*shape, 100, 100, false, 166, 218, nullptr, false);
    advance(1000);
    ASSERT_TRUE(waitForCalls("MobileLoginHandler.savePhoto"));
    EXPECT_TRUE(server.callsOf("MobileLoginHandler.onPhotoSent").empty());
    user->avatar = "av01";
    GameMenu::sendPhotoAvatar(*shape, 100, 100, true);
    ASSERT_TRUE(waitForCalls("MobileLoginHandler.saveAvatarMaker"));
    ASSERT_TRUE(waitForCalls("MobileLoginHandler.onPhotoSent"));
    EXPECT_EQ(topDialogText(), ResourceBundle::get("avatarMakerSuccessful"));
    EXPECT_FALSE(GameMenu::giveAvatarBonus);
    EXPECT_TRUE(Register::getInstance().getBoolean("avatarSent"));
    user->avatar = "av01";
    GameMenu::giveAvatarBonus = true;
    GameMenu::sendPhotoAvatar(*shape, 100, 100, true);
    ASSERT_TRUE(waitForCalls("MobileLoginHandler.saveAvatarMaker", 2));
    // The round trip gives a second bonus call time to reach the server, so the count of one below
    // is not just an early look.
    ASSERT_TRUE(server.roundTrip(ml));
    EXPECT_EQ(server.callsOf("MobileLoginHandler.onPhotoSent").size(), 1u);
}

TEST_F(PhotoTest, DrawScaledFillsWhiteAndScalesTheSourceArea) {
    auto shape = std::make_shared<pf::Shape>();
    shape->graphics().beginFill(0x0000FF);
    shape->graphics().drawRect(0, 0, 50, 100);
    shape->graphics().endFill();
    // The 100 by 100 source area shrinks by 0.2, so the 50 wide blue strip ends at x 10: pixel 2
    // is blue, and pixel 17 shows the white ground.
    auto bmp = GameMenu::drawScaled(*shape, 100, 100, 20, 20);
    EXPECT_FALSE(bmp->transparent());
    EXPECT_EQ(bmp->getPixel(2, 10), 0x0000FFu);
    EXPECT_EQ(bmp->getPixel(17, 10), 0xFFFFFFu);
}

TEST_F(PhotoTest, DeletingAsksThenMakesARandomAvatar) {
    signIn();
    int made = 0;
    GameMenuSeams::Hooks h;
    // A call with feedback adds 1 and one without adds 100, so a total of 1 proves both a single
    // call and the right flag.
    h.createRandomAvatar = [&](bool feedback) { made += feedback ? 1 : 100; };
    GameMenuSeams::set(h);
    GameMenu::sendPhoto();
    auto panel =
        std::dynamic_pointer_cast<pf::MovieClip>(GameMenu::choice)->getChild<pf::MovieClip>("changeAvatar");
    ASSERT_TRUE(panel);
    click(panel->getChildByName("item4"));
    EXPECT_EQ(topDialogText(), ResourceBundle::get("deleteImageMsg"));
    click(topDialog()->element("cancel"));
    EXPECT_EQ(made, 0);
    click(panel->getChildByName("item4"));
    click(topDialog()->element("confirm"));
    EXPECT_EQ(made, 1);
    EXPECT_TRUE(GameMenu::choice);
    click(panel->getChildByName("close"));
    EXPECT_FALSE(GameMenu::choice);
}

TEST_F(PhotoTest, WithoutARandomAvatarToPutInItsPlaceThePictureIsNotOfferedForDeletion) {
    signIn();
    // With the seams reset there is no hook to make a random avatar. The item stays in the panel
    // but is hidden, and its neighbour remains on offer.
    GameMenuSeams::reset();
    GameMenu::sendPhoto();
    auto panel =
        std::dynamic_pointer_cast<pf::MovieClip>(GameMenu::choice)->getChild<pf::MovieClip>("changeAvatar");
    ASSERT_TRUE(panel);
    auto item = panel->getChildByName("item4");
    ASSERT_TRUE(item);
    EXPECT_FALSE(item->visible());
    EXPECT_TRUE(panel->getChildByName("item2")->visible());
}

}  // namespace
