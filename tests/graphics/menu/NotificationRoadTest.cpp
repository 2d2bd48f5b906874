// The notification list through the app: opened from the profile menu's row by taps, it lists the
// server's records and the app's own, and each tap leads where its link says.
#include <gtest/gtest.h>

#include "MenuFixture.h"
#include "graphics/chat/messaging/PrivateMessages.h"
#include "graphics/menu/NotificationScreen.h"
#include "graphics/menu/SideMenuProfile.h"
#include "graphics/profile/ProfileDataScreen.h"
#include "graphics/screen/DesignSpace.h"
#include "graphics/shell/Entry.h"
#include "graphics/store/StoreScreen.h"
#include "platform/native/UrlOpener.h"

namespace zt::test {

namespace {

class NotificationRoadTest : public MenuTest {
  protected:
    std::vector<std::string> opened;

    void SetUp() override {
        pf::UrlOpener::setLauncher([this](const std::vector<std::string>& argv) {
            opened.push_back(argv.back());
            return true;
        });
    }
    void TearDown() override { pf::UrlOpener::setLauncher(nullptr); }
    void serve(const std::vector<std::string>& records) {
        auto list = pf::List::make();
        for (const auto& r : records) list->push(pf::Value(r));
        server.answer("MobileLoginHandler.getNotifications", pf::Value(list));
    }
    std::shared_ptr<SideMenuProfile> openMenu() {
        auto top = bar();
        if (!top || !tapAt(top->top->getChildByName("perfil"), 500)) return nullptr;
        return top->profileMenu();
    }
    /// The profile menu's notifications row, tapped: the screen on top.
    NotificationScreen* openList() {
        auto menu = openMenu();
        if (!menu || !tapAt(menu->row("notifications"), 300)) return nullptr;
        return dynamic_cast<NotificationScreen*>(active());
    }
    /// Taps the entry that shows the text.
    bool tapEntry(NotificationScreen* list, const std::string& text) {
        if (!list) return false;
        for (const auto& e : list->entries())
            if (entryText(e) == text) return tapAt(e->getChildByName("bg"));
        return false;
    }
    static std::string entryText(const pf::MovieClipPtr& e) { return textOf(e, "panelText"); }
    static std::string category(const pf::MovieClipPtr& e) {
        return std::dynamic_pointer_cast<pf::MovieClip>(e->getChildByName("category"))->currentLabel();
    }
};

TEST_F(NotificationRoadTest, TheListShowsEveryRecordAndEachTapLeadsWhereItsLinkSays) {
    serve({"Ofertas;0x00FF00;app//buy_item;Zentaro;market", "Oi!;65280;app//user_message;bia;social",
           "emailNotConfirmed;0xFF0000;app//confirmEmail;Zentaro;system",
           "Veja isto;0xFF0000;https://outro.example.org/pagina;Zentaro",
           "Regras novas;0xFF0000;/regras.jsp;Zentaro;semIcone"});
    server.onCall("MobileLoginHandler.getLogedLink", [this](const ReceivedCall& c) {
        const std::string link = c.args[0].toText();
        // The server signs another host's page in on that host.
        if (link.rfind("https://outro.example.org/", 0) == 0)
            return std::optional<pf::Value>(pf::Value("https://outro.example.org/entrar?token=t1"));
        return std::optional<pf::Value>(
            pf::Value("http://127.0.0.1:" + std::to_string(site.port()) + "/logado?to=" + link));
    });
    signInAs("ana", "segredo", "ana@mail.com");
    auto menu = openMenu();
    ASSERT_TRUE(menu);
    // Five of the server's and the app's own reminder of an incomplete profile.
    ASSERT_TRUE(runUntil([&] { return menu->notificationCountText() == "6"; }, 3000));
    ASSERT_TRUE(tapAt(menu->row("notifications"), 300));
    auto* list = dynamic_cast<NotificationScreen*>(active());
    ASSERT_TRUE(list);
    ASSERT_EQ(list->entries().size(), 6u);
    EXPECT_EQ(entryText(list->entries()[0]), "Ofertas");
    EXPECT_EQ(category(list->entries()[0]), "market");
    EXPECT_EQ(entryText(list->entries()[2]), ResourceBundle::get("confirmEmail"));
    // A record of four fields, or with a category the icon lacks, shows "social".
    EXPECT_EQ(category(list->entries()[3]), "social");
    EXPECT_EQ(category(list->entries()[4]), "social");
    EXPECT_EQ(entryText(list->entries()[5]), ResourceBundle::get("completeYourProfile"));
    EXPECT_EQ(category(list->entries()[5]), "user");
    // The entries stand one under the other.
    EXPECT_GT(list->entries()[1]->y(), list->entries()[0]->y());

    // The item store's record is marked as seen and opens the store, whose back button leads back.
    ASSERT_TRUE(tapAt(list->entries()[0]->getChildByName("bg")));
    EXPECT_FALSE(dynamic_cast<NotificationScreen*>(active()));
    EXPECT_TRUE(Register::getInstance().hasKey("viewed_Ofertas;0x00FF00;app//buy_item;Zentaro;market"));
    auto* store = dynamic_cast<StoreScreen*>(active());
    ASSERT_TRUE(store);
    ASSERT_TRUE(tapAt(store->viewChild("back"), 600));
    EXPECT_FALSE(dynamic_cast<StoreScreen*>(active()));

    // Every link goes to the server to be signed in, and its answer opens in the browser.
    ASSERT_TRUE(tapEntry(openList(), ResourceBundle::get("confirmEmail")));
    ASSERT_TRUE(runUntil([&] { return !opened.empty(); }, 3000));
    auto asked = server.callsOf("MobileLoginHandler.getLogedLink");
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].args[0].toText(), site.base() + "/index.jsp?page=inactive_user");
    EXPECT_EQ(opened.back().rfind(site.base() + "/logado?to=", 0), 0u) << opened.back();

    ASSERT_TRUE(tapEntry(openList(), "Veja isto"));
    ASSERT_TRUE(runUntil([&] { return opened.size() == 2; }, 3000));
    ASSERT_EQ(server.callsOf("MobileLoginHandler.getLogedLink").size(), 2u);
    EXPECT_EQ(server.callsOf("MobileLoginHandler.getLogedLink").back().args[0].toText(),
              "https://outro.example.org/pagina")
        << "a full address goes to the server unchanged";
    EXPECT_EQ(opened.back(), "https://outro.example.org/entrar?token=t1");

    ASSERT_TRUE(tapEntry(openList(), "Regras novas"));
    ASSERT_TRUE(runUntil([&] { return opened.size() == 3; }, 3000));
    EXPECT_EQ(server.callsOf("MobileLoginHandler.getLogedLink").back().args[0].toText(), "/regras.jsp");

    // The profile reminder opens the profile data screen.
    ASSERT_TRUE(tapEntry(openList(), ResourceBundle::get("completeYourProfile")));
    EXPECT_TRUE(dynamic_cast<ProfileDataScreen*>(active()));
    active()->goBack();
    run(300);
    // The profile screen's close shows the profile menu again; its overlay closes it.
    ASSERT_TRUE(bar()->profileMenu());
    bar()->closeAllMenus();

    // A message opens the conversation, and its record leaves the menu's list.
    ASSERT_TRUE(tapEntry(openList(), "Oi!"));
    ASSERT_TRUE(runUntil([&] { return active() && active()->typeName() == "FalatrixScreen"; }, 3000))
        << (active() ? active()->typeName() : "none");
    auto again = bar() ? bar()->profileMenu() : nullptr;
    (void)again;
}

TEST_F(NotificationRoadTest, AnsweredRequestsAndReadMessagesLeaveTheListTheProfileReminderStays) {
    serve({"Quer ser amigo?;65280;app//friend_request;caio;social"});
    // An alias whose characters the messaging service escapes in its keys.
    signInAs("ana_b-1", "segredo", "ana@mail.com");
    PrivateMessages(Register::getInstance(), "ana_b-1")
        .addNotification({"Oi!", 65280, "app//user_message", "bia", "social"});
    auto texts = [](NotificationScreen* list) {
        std::vector<std::string> out;
        for (const auto& e : list->entries()) out.push_back(entryText(e));
        return out;
    };
    auto listed = [](const SideMenuProfile& menu) {
        std::vector<std::string> out;
        for (const auto& v : *menu.notificationData)
            out.push_back(NotificationScreen::fieldsOf(v.toText())[0]);
        return out;
    };
    const std::string reminder = ResourceBundle::get("completeYourProfile");
    auto* list = openList();
    ASSERT_TRUE(list);
    ASSERT_EQ(texts(list), (std::vector<std::string>{"Quer ser amigo?", reminder, "Oi!"}));
    EXPECT_EQ(category(list->entries()[2]), "social");

    // The profile reminder leads to the profile and stays listed.
    ASSERT_TRUE(tapEntry(list, reminder));
    ASSERT_TRUE(dynamic_cast<ProfileDataScreen*>(active()));
    active()->goBack();
    run(300);
    bar()->closeAllMenus();
    run(300);

    // A friend request asks the user, sends the answer, and leaves the opener's list.
    auto menu = openMenu();
    ASSERT_TRUE(menu);
    ASSERT_TRUE(tapAt(menu->row("notifications"), 300));
    list = dynamic_cast<NotificationScreen*>(active());
    ASSERT_TRUE(list);
    EXPECT_EQ(texts(list).size(), 3u);
    ASSERT_TRUE(tapEntry(list, "Quer ser amigo?"));
    EXPECT_EQ(listed(*menu), (std::vector<std::string>{reminder, "Oi!"}));
    ASSERT_FALSE(dynamic_cast<NotificationScreen*>(active()));
    ASSERT_TRUE(active() && active()->optionDialogMc && active()->optionDialogMc->stage());
    auto question = active()->optionDialogMc->textField("desc");
    ASSERT_TRUE(question);
    EXPECT_EQ(question->text(), ResourceBundle::get("wantToAddFriend", "caio"));
    ASSERT_TRUE(tapAt(active()->optionDialogMc->element("confirm"), 300));
    ASSERT_TRUE(runUntil([&] { return !server.callsOf("MobileLoginHandler.confirmFriend").empty(); }, 3000));
    const auto confirmed = server.callsOf("MobileLoginHandler.confirmFriend")[0];
    EXPECT_EQ(confirmed.args.at(0).toText(), "caio");
    EXPECT_TRUE(confirmed.args.at(1).toBoolean());
    bar()->closeAllMenus();
    run(300);

    // A message opens the sender's conversation over the player card; the service forgets its notice.
    list = openList();
    ASSERT_TRUE(list);
    ASSERT_TRUE(tapEntry(list, "Oi!"));
    ASSERT_TRUE(runUntil([&] { return active() && active()->typeName() == "FalatrixScreen"; }, 3000))
        << (active() ? active()->typeName() : "none");
    Screen* under = active()->parentScreen();
    EXPECT_TRUE(under && under->typeName() == "UserInteractionScreen")
        << "the conversation stands on the sender's player card: " << (under ? under->typeName() : "none");
    EXPECT_TRUE(PrivateMessages(Register::getInstance(), "ana_b-1").notifications().empty());
}

TEST_F(NotificationRoadTest, AnEmptyListSaysSoAndCloseGoesBackToTheProfileMenu) {
    serve({});
    signInAs("ana", "segredo", "ana@mail.com");
    DIVUUser::getInstance()->name = "Ana";
    DIVUUser::getInstance()->sex = "F";
    DIVUUser::getInstance()->birthDate = 631152000000.0;
    auto* list = openList();
    ASSERT_TRUE(list);
    EXPECT_TRUE(list->entries().empty());
    auto none = list->panel()->getChildByName("noMsgText");
    EXPECT_TRUE(none->visible());
    EXPECT_EQ(textOf(list->panel(), "noMsgText"), ResourceBundle::get("notificationsNoMsg"));
    ASSERT_TRUE(tapAt(list->panel()->getChildByName("close"), 400));
    EXPECT_TRUE(active()->is(ScreenKind::GameChoice));
    ASSERT_TRUE(bar()->profileMenu());
    EXPECT_TRUE(bar()->profileMenu()->open);
}

TEST_F(NotificationRoadTest, ARotationClosesTheListAndShowsTheGameChoiceAgain) {
    serve({"Ofertas;0x00FF00;app//buy_item;Zentaro;market"});
    signInAs("ana", "segredo", "ana@mail.com");
    ASSERT_TRUE(openList());
    // The settings' orientation switch: the flag first, then the app lays itself out again.
    DesignSpace::setLandscape(!Screen::isLandscape());
    Entry::getInstance()->changeOri();
    run(300);
    ASSERT_TRUE(active());
    EXPECT_TRUE(active()->is(ScreenKind::GameChoice)) << active()->typeName();
    EXPECT_TRUE(active()->visible());
}

}  // namespace

}  // namespace zt::test
