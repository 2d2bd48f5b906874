// The player picture through the app: what a tap opens by where it stands and whom it shows.
#include <gtest/gtest.h>

#include "../menu/MenuFixture.h"
#include "avatar/Avatar.h"
#include "graphics/screen/ScreenHooks.h"
#include "graphics/store/StoreScreen.h"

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

}  // namespace

}  // namespace zt::test
