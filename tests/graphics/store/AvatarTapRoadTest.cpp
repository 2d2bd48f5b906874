// The player picture through the app: what a tap opens by where it stands and whom it shows.
#include <gtest/gtest.h>

#include "../menu/MenuFixture.h"
#include "avatar/Avatar.h"
#include "graphics/screen/ScreenHooks.h"
#include "graphics/screen/TextTranslator.h"
#include "graphics/store/StoreScreen.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Sprite.h"
#include "platform/value/ByteArray.h"

namespace zt::test {

namespace {

class AvatarTapRoadTest : public MenuTest {
  protected:
    void SetUp() override {
        server.answer("MobileLoginHandler.getNotifications", pf::Value(pf::List::make()));
        signInAs("ana", "segredo", "ana@mail.com");
        ScreenHooks::hooks().newAvatarMakerScreen = [this]() -> std::shared_ptr<Screen> {
            ++editors;
            return nullptr;
        };
        ScreenHooks::hooks().openPlayerCard = [this](const std::string& nick) { cards.push_back(nick); };
    }
    /// An avatar of the name on the active screen, tapped as a finger does.
    void tapAvatarOn(Screen& screen, const std::string& name) {
        auto avatar = std::make_shared<Avatar>();
        avatar->playerName = name;
        avatar->setX(300);
        avatar->setY(300);
        screen.addChild(avatar);
        run(50);
        tapAt(avatar, 100);
        screen.removeChild(avatar.get());
    }
    int editors = 0;
    std::vector<std::string> cards;
};

TEST_F(AvatarTapRoadTest, ATapOpensThePlayerCardTheEditorOrNothing) {
    ASSERT_TRUE(active());
    // In the lobby: an empty picture and a bot's open nothing, a person's opens the player card.
    tapAvatarOn(*active(), "");
    tapAvatarOn(*active(), "bot-3");
    tapAvatarOn(*active(), "mr-bot-x");
    tapAvatarOn(*active(), "bot");
    EXPECT_EQ(editors, 0);
    EXPECT_TRUE(cards.empty());
    tapAvatarOn(*active(), "bia");
    EXPECT_EQ(cards, std::vector<std::string>{"bia"});
    // On the store, the empty picture leads into the avatar editor.
    ASSERT_TRUE(StoreScreen::openStoreScreen());
    run(300);
    ASSERT_TRUE(dynamic_cast<StoreScreen*>(active()));
    tapAvatarOn(*active(), "");
    EXPECT_EQ(editors, 1);
    // A user who is not signed in makes an avatar instead of opening a player card.
    DIVUUser::setInstance(std::make_shared<DIVUUser>(DIVUUser::PLACEHOLDER_ID, "Jogador"));
    tapAvatarOn(*active(), "bia");
    EXPECT_EQ(editors, 2);
    EXPECT_EQ(cards.size(), 1u);
}

TEST_F(AvatarTapRoadTest, ADisabledAvatarTakesTapsThatDoNothingAndHidesItsBalloon) {
    ASSERT_TRUE(active());
    // A button under the avatar: the disabled avatar still covers it.
    auto under = std::make_shared<pf::Sprite>();
    under->graphics().beginFill(0xFFFFFF);
    under->graphics().drawRect(200, 200, 200, 200);
    under->graphics().endFill();
    int underTaps = 0;
    under->addEventListener(pf::MouseEvent::CLICK, [&](pf::Event&) { ++underTaps; });
    active()->addChild(under);
    auto avatar = std::make_shared<Avatar>();
    avatar->playerName = "bia";
    avatar->setX(300);
    avatar->setY(300);
    active()->addChild(avatar);
    auto balloon = avatar->getChildByName("mini_balloon");
    ASSERT_TRUE(balloon) << "the widget has its balloon";
    EXPECT_FALSE(balloon->visible());
    avatar->disableClick();
    EXPECT_TRUE(avatar->disableClickFeedback);
    run(50);
    tapAt(avatar, 100);
    EXPECT_TRUE(cards.empty()) << "no player card";
    EXPECT_EQ(underTaps, 0) << "the tap stays on the avatar";
    active()->removeChild(avatar.get());
    active()->removeChild(under.get());
}

TEST_F(AvatarTapRoadTest, PictureBytesMakeTheAvatarStandForThePlayerAndTheFramesSetItsPressEffect) {
    ASSERT_TRUE(active());
    auto avatar = std::make_shared<Avatar>();
    int completed = 0;
    avatar->addEventListener(pf::Event::COMPLETE, [&](pf::Event&) { ++completed; });
    avatar->setX(300);
    avatar->setY(300);
    active()->addChild(avatar);
    // By name alone the widget shows the picture and acts for nobody.
    avatar->loadAvatar("bia", pf::Value::null(), "NORTH");
    EXPECT_TRUE(avatar->playerName.empty());
    EXPECT_TRUE(avatar->position.empty());
    // Unreadable bytes show nothing and say nothing is done.
    auto junk = std::make_shared<pf::ByteArray>();
    junk->writeUTFBytes("not a picture");
    avatar->loadAvatar("bia", pf::Value(junk), "NORTH");
    EXPECT_EQ(completed, 0);
    // A picture sent as bytes: shown, signalled, and the widget stands for its player.
    pf::BitmapData picture(8, 8, false, 0xFF3366CC);
    auto png = std::make_shared<pf::ByteArray>(picture.encode(pf::Rectangle(0, 0, 8, 8), "png"));
    avatar->loadAvatar("bia", pf::Value(png), "NORTH");
    EXPECT_EQ(completed, 1);
    EXPECT_TRUE(avatar->hasPicture());
    EXPECT_EQ(avatar->playerName, "bia");
    EXPECT_EQ(avatar->position, "NORTH");
    ASSERT_TRUE(avatar->avatarImg);
    // A name for which no picture can be had keeps the picture shown until now.
    std::vector<pf::DisplayObjectPtr> shown;
    for (const auto& c : avatar->pictureHolder()->children())
        if (std::dynamic_pointer_cast<pf::Bitmap>(c)) shown.push_back(c);
    ASSERT_EQ(shown.size(), 1u);
    server.answer("MobileLoginHandler.getAvatarURL", pf::Value::null());
    avatar->loadAvatar("cleo", pf::Value::null(), "NORTH");
    ASSERT_TRUE(runUntil([&] { return !server.callsOf("MobileLoginHandler.getAvatarURL").empty(); }, 3000));
    run(500);
    EXPECT_EQ(shown[0]->parent(), avatar->pictureHolder().get()) << "the disc went blank";
    // A holder that never moves the clip shows the picture on the idle look, with the press effect.
    EXPECT_EQ(avatar->currentFrame(), 1);
    EXPECT_EQ(avatar->getChildByName("avatarImage"), avatar->pictureHolder());
    EXPECT_TRUE(TextTranslator::hasFeedback(*avatar));
    // Unreadable bytes for the seat stay with it in place of the older picture: whoever copies the seat
    // gets those bytes, not the earlier player's picture.
    avatar->loadAvatar("bia", pf::Value(junk), "NORTH");
    EXPECT_EQ(avatar->avatarImg, Avatar::undecodedPicture());
    avatar->gotoAndStop("inGame");
    run(50);
    tapAt(avatar, 100);
    EXPECT_EQ(cards, std::vector<std::string>{"bia"});
    // An empty seat has no press effect; a person taking it again has, a bot does not.
    avatar->gotoAndStop("placeHolder");
    EXPECT_TRUE(avatar->disableClickFeedback);
    avatar->gotoAndStop("inGame");
    EXPECT_FALSE(avatar->disableClickFeedback);
    avatar->gotoAndStop("placeHolder");
    avatar->playerName = "bot-2";
    avatar->gotoAndStop("inGame");
    EXPECT_TRUE(avatar->disableClickFeedback);
    active()->removeChild(avatar.get());
}

// Bytes with nothing in them are bytes all the same: the widget comes to stand for the player and seat,
// keeps the picture it showed, signals nothing and fetches nothing by name. The name shown on the seat
// is the table's to write: loading leaves it as it was.
TEST_F(AvatarTapRoadTest, EmptyBytesStandForThePlayerAndLoadingLeavesTheSeatsNameToTheTable) {
    ASSERT_TRUE(active());
    auto avatar = std::make_shared<Avatar>();
    int completed = 0;
    avatar->addEventListener(pf::Event::COMPLETE, [&](pf::Event&) { ++completed; });
    avatar->setX(300);
    avatar->setY(300);
    active()->addChild(avatar);
    avatar->gotoAndStop("inGame");
    avatar->lastName = "ana";
    pf::BitmapData picture(8, 8, false, 0xFF3366CC);
    auto png = std::make_shared<pf::ByteArray>(picture.encode(pf::Rectangle(0, 0, 8, 8), "png"));
    avatar->loadAvatar("bia", pf::Value(png), "NORTH");
    ASSERT_EQ(completed, 1);
    EXPECT_EQ(avatar->lastName, "ana");
    server.answer("MobileLoginHandler.getAvatarURL", pf::Value::null());
    const size_t asked = server.callsOf("MobileLoginHandler.getAvatarURL").size();
    avatar->loadAvatar("cleo", pf::Value(std::make_shared<pf::ByteArray>()), "EAST");
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(avatar->playerName, "cleo");
    EXPECT_EQ(avatar->position, "EAST");
    EXPECT_EQ(avatar->avatarImg, Avatar::undecodedPicture()) << "the earlier player's picture is kept";
    EXPECT_TRUE(avatar->hasPicture()) << "the picture shown stays";
    run(500);
    EXPECT_EQ(server.callsOf("MobileLoginHandler.getAvatarURL").size(), asked) << "fetched by name";
    avatar->loadAvatar("dora", pf::Value::null(), "WEST");
    EXPECT_EQ(avatar->lastName, "ana");
    EXPECT_EQ(avatar->playerName, "cleo");
    run(50);
    tapAt(avatar, 100);
    EXPECT_EQ(cards, std::vector<std::string>{"cleo"});
    active()->removeChild(avatar.get());
}

}  // namespace

}  // namespace zt::test
