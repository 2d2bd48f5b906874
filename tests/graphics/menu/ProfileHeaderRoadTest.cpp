// The profile header over the profile data screen, reached by taps through the app: its user panel
// filled from the server's answers, the notification box and where its entries lead, the side menus
// and the older top menu it opens, the back chain that closes them one press at a time, and the staff
// list behind its logo.
#include <functional>
#include "graphics/account/LoginScreen.h"
#include <gtest/gtest.h>

#include "ProfileFixture.h"
#include "graphics/chat/messaging/Falatrix.h"
#include "graphics/chat/messaging/FalatrixScreen.h"
#include "graphics/chat/messaging/UserInteractionScreen.h"
#include "graphics/component/ComboBox.h"
#include "graphics/component/DragableObject.h"
#include "graphics/lobby/SearchScreen.h"
#include "graphics/menu/MenuTop.h"
#include "graphics/menu/MenuTopClips.h"
#include "graphics/menu/SideMenuCredits.h"
#include "graphics/menu/SideMenuHome.h"
#include "graphics/profile/TopProfileHeader.h"
#include "graphics/profile/TopProfileHeaderClips.h"
#include "graphics/profile/TopProfileHeaderData.h"
#include "graphics/report/BugReportScreen.h"
#include "graphics/rewards/WatchVideo.h"
#include "graphics/screen/DialogKit.h"
#include "graphics/screen/EnvPassDialog.h"
#include "graphics/settings/ConfigScreen.h"
#include "graphics/shell/UserCredit.h"
#include "platform/display/Keyboard.h"
#include "platform/display/Stage.h"
#include "platform/native/UrlOpener.h"
#include "utils/InternetChecker.h"
#include "utils/Register.h"
#include "utils/WebViewer.h"
#include "utils/ZTStringUtils.h"

namespace zt::test {

namespace {

class ProfileHeaderRoadTest : public ProfileTest {
  protected:
    std::vector<std::string> opened;

    void SetUp() override {
        ProfileTest::SetUp();
        pf::UrlOpener::setLauncher([this](const std::vector<std::string>& argv) {
            opened.push_back(argv.back());
            return true;
        });
        server.answer("MobileLoginHandler.requestMyLevel", pf::Value(12));
        server.answer("MobileLoginHandler.requestMyLevelProgress", pf::Value(0.25));
        server.answer("MobileLoginHandler.requestPlayerData",
                      pf::Value::list({pf::Value(12), pf::Value(7), pf::Value(23), pf::Value(false),
                                       pf::Value(false), pf::Value(1000), pf::Value(false)}));
        server.onCall("MobileLoginHandler.getLogedLink", [this](const ReceivedCall& c) {
            return std::optional<pf::Value>(pf::Value(site.base() + "/logado?to=" + c.args[0].toText()));
        });
    }
    void TearDown() override {
        pf::UrlOpener::setLauncher(nullptr);
        MenuTop::closeConfigScreen();
    }
    void serve(const std::vector<std::string>& records) {
        auto list = pf::List::make();
        for (const auto& r : records) list->push(pf::Value(r));
        server.answer("MobileLoginHandler.getNotifications", pf::Value(list));
    }
    /// Signed in, in the orientation, on a layout that holds the header; its header.
    std::shared_ptr<TopProfileHeader> openHeader(bool landscape) {
        orientation(landscape);
        signInAs("ana", "segredo", "ana@mail.com");
        // The user closed the floating free-coins button for the day: it stands where the header's
        // panel and menus open and would take their taps once a video is ready.
        auto& store = Register::getInstance();
        store.setValue(WatchVideo::DONT_SHOW, true);
        store.setValue(WatchVideo::DONT_SHOW_UNTIL, static_cast<double>(ml.loop.wallNow()) + 86400000);
        screen = openHost();
        return screen ? screen->header() : nullptr;
    }
    /// Portrait: the header opened by taps; landscape: that screen turned, drawn again with the twin of
    /// the new orientation.
    std::shared_ptr<TopProfileHeader> headerTurnedTo(bool landscape) {
        if (!landscape) return openHeader(false);
        orientation(true);
        entry()->changeOri();
        run(500);
        return screen ? screen->header() : nullptr;
    }
    static pf::DisplayObjectPtr barChild(TopProfileHeader& h, const std::string& name) {
        return h.userTop()->getChildByName(name);
    }
    /// The count of the user panel's pill.
    static std::string panelCount(TopProfileHeader& h, const std::string& name) {
        return textOf(in(h.user(), name + "Pill"), name);
    }
    std::vector<pf::MovieClipPtr> entries(TopProfileHeader& h) {
        std::vector<pf::MovieClipPtr> out;
        if (!h.notificationContainer || !h.notificationContainer->stage()) return out;
        for (int i = 0; i < h.notificationContainer->numChildren(); ++i)
            out.push_back(std::dynamic_pointer_cast<pf::MovieClip>(h.notificationContainer->getChildAt(i)));
        return out;
    }
    /// Opens the box as the user does: the panel's count (or, in landscape, the bar's badge).
    std::vector<pf::MovieClipPtr> openBox(TopProfileHeader& h, bool byBadge = false) {
        auto control =
            byBadge ? in(barChild(h, "profile"), "notification") : in(h.user(), "notificationCounterPill");
        if (!tapAt(control, 200)) return {};
        return entries(h);
    }
    bool tapEntry(TopProfileHeader& h, const std::string& text) {
        for (const auto& e : openBox(h))
            if (textOf(e, "text") == text) return tapAt(e, 300);
        return false;
    }
    bool onProfileScreen() const { return dynamic_cast<ProfileHeaderHost*>(active()) != nullptr; }
    /// The header's profile form, opened from its reminder in the box.
    TopProfileHeaderData* openForm(TopProfileHeader& h, const std::string& entry = "") {
        if (!runUntil([&] { return !h.notificationData.empty(); }, 3000)) return nullptr;
        if (!tapEntry(h, entry.empty() ? ResourceBundle::get("completeYourProfile") : entry)) return nullptr;
        return h.dataPanel().panel() ? &h.dataPanel() : nullptr;
    }
    void typeField(TopProfileHeaderData& form, const std::string& name, const std::string& text) {
        auto t = form.field(name);
        ASSERT_TRUE(t && t->isInput()) << name;
        ASSERT_TRUE(tapAt(t, 50));
        typeInto(t, text);
    }
    /// The header's own result dialogs of a save, in display order.
    static std::vector<std::shared_ptr<Dialog>> resultDialogs(TopProfileHeader& h) {
        std::vector<std::shared_ptr<Dialog>> found;
        for (const auto& c : h.children())
            if (auto d = std::dynamic_pointer_cast<Dialog>(c)) found.push_back(d);
        return found;
    }
    /// The dialog on top is the header's confirm dialog with this text and the button "OK".
    void expectResult(TopProfileHeader& h, const std::string& text) {
        auto shown = resultDialogs(h);
        ASSERT_FALSE(shown.empty()) << "shown over the header, not the screen's notice";
        auto d = shown.back();
        EXPECT_TRUE(d->stage());
        EXPECT_EQ(d->currentLabel(), h.landscape() ? "confirm_landscape" : "confirm_portrait");
        EXPECT_EQ(textOf(d, "msg"), text);
        EXPECT_EQ(textOf(d, "label"), "OK");
    }
    /// Taps the dialog on top away from its button, on its message.
    bool tapDialogText() {
        auto d = topDialog();
        return d && tapAt(d->textField("msg"), 200);
    }
    std::string percent(TopProfileHeaderData& form) {
        return textOf(form.panel()->getChildByName("top"), "percent");
    }

    /// The server holds every save unanswered, in `held`.
    void holdSaves() {
        held.clear();
        server.onCall("MobileLoginHandler.updateUserData", [this](const ReceivedCall& c) {
            held.push_back(c);
            return std::optional<pf::Value>();
        });
    }
    /// The spinner gives up after its time limit; the connection itself stays alive meanwhile.
    void outwaitTheSpinner() {
        for (int waited = 0; waited < 46000; waited += 2000) {
            server.sendHeartBeat();
            run(2000);
        }
    }
    /// Saves, lets the spinner give up on the unanswered call, saves again, then answers both.
    void saveTwiceBeforeTheAnswers(bool landscape) {
        holdSaves();
        auto h = openHeader(landscape);
        ASSERT_TRUE(h);
        auto* form = openForm(*h);
        ASSERT_TRUE(form);
        typeField(*form, "userName", "Ana");
        leaveFocus();
        ASSERT_TRUE(tapAt(form->control("save"), 300));
        ASSERT_TRUE(runUntil([&] { return held.size() == 1; }, 3000));
        outwaitTheSpinner();
        ASSERT_TRUE(tapAt(form->control("save"), 300));
        ASSERT_TRUE(runUntil([&] { return held.size() == 2; }, 3000));
        for (const auto& c : held) {
            server.sendResult(c.method, pf::Value(false), c.callbackId);
            ASSERT_TRUE(runUntil([&] { return !resultDialogs(*h).empty(); }, 3000));
        }
        run(500);
        ASSERT_NO_FATAL_FAILURE(expectResult(*h, ResourceBundle::get("invalidMail")));
        EXPECT_EQ(resultDialogs(*h).size(), landscape ? 2u : 1u);
        while (!resultDialogs(*h).empty()) {
            const size_t before = resultDialogs(*h).size();
            ASSERT_TRUE(tapAt(resultDialogs(*h).back()->element("ok"), 200));
            ASSERT_EQ(resultDialogs(*h).size(), before - 1) << "its OK removes it";
        }
    }

    ProfileHeaderHost* screen = nullptr;
    /// The saves the server holds unanswered.
    std::vector<ReceivedCall> held;
};

TEST_F(ProfileHeaderRoadTest, OfflineTheProfileBlockShowsTheSitesMessageOnceTheSiteAnswered) {
    orientation(false);
    server.stop();
    start();
    ASSERT_TRUE(runUntil([&] { return Entry::offlineMode && lobbyShown(); }, 40000));
    screen = openHost();
    ASSERT_TRUE(screen && screen->header());
    auto& h = *screen->header();
    Screen* before = active();
    // Before a site that answered, the need for a connection; after one, its message as it came,
    // even an empty one.
    for (const bool reached : {false, true}) {
        InternetChecker::internetOk = reached;
        InternetChecker::internetMsg = "";
        ASSERT_TRUE(tapAt(in(barChild(h, "profile"), "profile"), 300));
        EXPECT_EQ(active(), before);
        ASSERT_TRUE(Screen::co && Screen::co->textField("msg"));
        EXPECT_EQ(Screen::co->textField("msg")->text(),
                  reached ? "" : ResourceBundle::get("youNeedInternetToLogin"));
        ASSERT_TRUE(tapAt(Screen::co->element("close"), 500));
    }
    InternetChecker::internetOk = false;
    InternetChecker::internetMsg.reset();
}

TEST_F(ProfileHeaderRoadTest, TheHeaderShowsTheUsersPanelFilledFromTheServer) {
    serve({"Ofertas;0x00FF00;app//market;Zentaro;market", "Oi!;65280;app//user_message;bia"});
    for (const bool landscape : {false, true}) {
        SCOPED_TRACE(landscape ? "landscape" : "portrait");
        auto h = headerTurnedTo(landscape);
        ASSERT_TRUE(h && h->clip());
        EXPECT_EQ(h->typeName(), landscape ? "TopProfileHeaderHoriz" : "TopProfileHeader");
        EXPECT_EQ(h->frame(), TopProfileHeader::FRAME_USER);
        ASSERT_TRUE(h->user() && h->user()->stage());
        ASSERT_TRUE(runUntil([&] { return panelCount(*h, "trophyCounter") == "7"; }, 3000));
        EXPECT_EQ(panelCount(*h, "achievementsCounter"), "23");
        auto bottom = in(h->user(), "bottom");
        EXPECT_EQ(textOf(bottom, "level"), ResourceBundle::get("level") + " 12");
        EXPECT_TRUE(in(bottom, "progress")->visible());
        EXPECT_DOUBLE_EQ(in(in(bottom, "progress"), "bar")->width(), 196 * 0.25);
        // Two of the server's and the reminder of a profile without name, sex or birth date.
        EXPECT_EQ(panelCount(*h, "notificationCounter"), "3");
        auto badge = landscape ? in(barChild(*h, "profile"), "notification") : barChild(*h, "notification");
        EXPECT_TRUE(badge->visible());
        EXPECT_EQ(textOf(badge, "text"), "3");
        EXPECT_EQ(textOf(in(barChild(*h, "profile"), "profile"), "alias"), landscape ? "ana" : "ana");
        EXPECT_EQ(h->userTop()->currentLabel(), "vexa_noVip");
        EXPECT_FALSE(barChild(*h, "profile")->visible() && !landscape) << "no VIP: the portrait block hides";
        EXPECT_TRUE(barChild(*h, "coins")->visible());
    }
}

TEST_F(ProfileHeaderRoadTest, AVipUsersBarWearsTheVipLookAndShowsTheNickInItsBlock) {
    auto h = openHeader(false);
    ASSERT_TRUE(h);
    // The bar is drawn again after a change it shows, as every refresh of the header does.
    DIVUUser::getInstance()->setPassportUser(true);
    h->checkifIsLogedin();
    EXPECT_EQ(h->userTop()->currentLabel(), "vexa_vip");
    EXPECT_EQ(std::dynamic_pointer_cast<pf::MovieClip>(barChild(*h, "coins"))->currentLabel(), "vip");
    EXPECT_TRUE(barChild(*h, "profile")->visible());
    EXPECT_EQ(textOf(in(barChild(*h, "profile"), "profile"), "alias"), "ana");
    DIVUUser::getInstance()->setPassportUser(false);
    h->checkifIsLogedin();
    EXPECT_EQ(h->userTop()->currentLabel(), "vexa_noVip");
    EXPECT_FALSE(barChild(*h, "profile")->visible());
}

TEST_F(ProfileHeaderRoadTest, TheBoxListsTheRecordsAndEachEntryLeadsWhereItsLinkSays) {
    serve({"Regras novas;0xFF0000;/regras.jsp;Zentaro",
           "Veja isto;notAColour;https://outro.example.org/p;Zentaro", "Pedido;255;app//friend_request;bia",
           "Recap;0;app//recap;Zentaro"});
    auto h = openHeader(false);
    ASSERT_TRUE(h);
    ASSERT_TRUE(runUntil([&] { return h->notificationData.size() == 5; }, 3000));
    auto box = openBox(*h);
    ASSERT_EQ(box.size(), 5u);
    const std::vector<std::string> texts = {"Regras novas", "Veja isto", "Pedido", "Recap",
                                            ResourceBundle::get("completeYourProfile")};
    for (size_t i = 0; i < box.size(); ++i) {
        EXPECT_EQ(textOf(box[i], "text"), texts[i]) << i;
        EXPECT_DOUBLE_EQ(box[i]->x(), 123);
        if (i) {
            EXPECT_DOUBLE_EQ(box[i]->y(), box[i - 1]->y() + box[i - 1]->height()) << i;
        }
    }
    EXPECT_DOUBLE_EQ(box[0]->y(), barChild(*h, "notification")->y() + 50);
    auto colour = [&](size_t i) { return in(box[i], "color")->colorTransform().color(); };
    EXPECT_EQ(colour(0), 0xFF0000u);
    EXPECT_EQ(colour(1), 0x000000u) << "a colour that is no number is black";
    EXPECT_EQ(colour(2), 0x0000FFu);
    // The tap that opened the box reached nothing else; the box stands over the panel's count, so a
    // tap there lands on an entry, which closes the box.
    EXPECT_TRUE(onProfileScreen());
    EXPECT_FALSE(h->sideMenuHome || h->sideMenuProfile);
    opened.clear();

    // Every link goes to the server to be signed in, and its answer opens in the browser.
    ASSERT_TRUE(tapAt(box[0], 300));
    ASSERT_TRUE(runUntil([&] { return !opened.empty(); }, 3000));
    auto asked = server.callsOf("MobileLoginHandler.getLogedLink");
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].args[0].toText(), "/regras.jsp");
    EXPECT_EQ(opened.back(), site.base() + "/logado?to=/regras.jsp");
    EXPECT_TRUE(entries(*h).empty()) << "a tap on an entry closes the box";
    ASSERT_TRUE(tapEntry(*h, "Veja isto"));
    ASSERT_TRUE(runUntil([&] { return opened.size() == 2; }, 3000));
    ASSERT_EQ(server.callsOf("MobileLoginHandler.getLogedLink").size(), 2u);
    EXPECT_EQ(server.callsOf("MobileLoginHandler.getLogedLink").back().args[0].toText(),
              "https://outro.example.org/p");
    EXPECT_EQ(opened.back(), site.base() + "/logado?to=https://outro.example.org/p");
    // A link the header has no row for goes to the signed-in link as well.
    ASSERT_TRUE(tapEntry(*h, "Recap"));
    ASSERT_TRUE(
        runUntil([&] { return server.callsOf("MobileLoginHandler.getLogedLink").size() == 3; }, 3000));
    EXPECT_EQ(server.callsOf("MobileLoginHandler.getLogedLink").back().args[0].toText(), "app//recap");

    // The friend request asks its question and leaves the list; the counter keeps its number.
    ASSERT_TRUE(tapEntry(*h, "Pedido"));
    auto question = screen->optionDialogMc;
    ASSERT_TRUE(question && question->stage());
    EXPECT_EQ(question->textField("desc")->text(), ResourceBundle::get("wantToAddFriend", "bia"));
    EXPECT_EQ(h->notificationData.size(), 4u);
    EXPECT_EQ(textOf(barChild(*h, "notification"), "text"), "5");
    ASSERT_TRUE(tapAt(question->element("confirm"), 300));
    ASSERT_TRUE(runUntil([&] { return !server.callsOf("MobileLoginHandler.confirmFriend").empty(); }, 3000));
    auto confirmed = server.callsOf("MobileLoginHandler.confirmFriend")[0];
    EXPECT_EQ(confirmed.args[0].toText(), "bia");
    EXPECT_TRUE(confirmed.args[1].toBoolean());

    // The profile reminder opens the header's own profile form.
    ASSERT_TRUE(tapEntry(*h, ResourceBundle::get("completeYourProfile")));
    EXPECT_EQ(h->frame(), 3);
    ASSERT_TRUE(h->dataPanel().panel() && h->dataPanel().panel()->stage());
}

TEST_F(ProfileHeaderRoadTest, AListThatArrivesAfterTheSignOutGetsNoneOfTheAppsOwnRecords) {
    auto h = openHeader(false);
    ASSERT_TRUE(h);
    ASSERT_TRUE(runUntil([&] { return !h->notificationData.empty(); }, 3000));
    EXPECT_EQ(h->notificationData.back(), ResourceBundle::get("completeYourProfile") + ";0xFF0000;app//profile;Zentaro");
    // Signed out while the list was on its way: the local record "-1" is in place.
    DIVUUser::setInstance(DIVUUser::makePlaceholder());
    h->onGotNotifications(pf::Value::list({pf::Value("Regras novas;0xFF0000;/regras.jsp;Zentaro")}));
    EXPECT_EQ(h->notificationData, (std::vector<std::string>{"Regras novas;0xFF0000;/regras.jsp;Zentaro"}));
    EXPECT_EQ(textOf(barChild(*h, "notification"), "text"), "1");
}

TEST_F(ProfileHeaderRoadTest, InLandscapeTheBarsBadgeOpensTheBoxUnderTheProfileBlock) {
    serve({"Oi!;65280;app//user_message;bia"});
    auto h = openHeader(true);
    ASSERT_TRUE(h);
    ASSERT_TRUE(runUntil([&] { return h->notificationData.size() == 2; }, 3000));
    auto box = openBox(*h, true);
    ASSERT_EQ(box.size(), 2u);
    EXPECT_DOUBLE_EQ(box[0]->x(), 443);
    EXPECT_DOUBLE_EQ(box[0]->y(), barChild(*h, "profile")->y() + 40);
    // A private message opens the conversation with its sender and leaves the list.
    ASSERT_TRUE(tapAt(box[0], 300));
    ASSERT_TRUE(runUntil([&] { return active() && active()->typeName() == "FalatrixScreen"; }, 3000));
    EXPECT_EQ(h->notificationData.size(), 1u);
    auto* messaging = dynamic_cast<FalatrixScreen*>(active());
    ASSERT_TRUE(messaging);
    EXPECT_EQ(messaging->chatWith, "bia");
}

// The messaging screen active while the layout's header stays in view (drawn under it): a message
// from another sender opens its conversation there, on no second messaging screen.
TEST_F(ProfileHeaderRoadTest, InLandscapeAMessageTappedOverTheMessagingScreenOpensItsConversationThere) {
    serve({"Oi!;65280;app//user_message;caio"});
    const pf::Value none = pf::Value(pf::List::make({pf::Value(pf::List::make()), pf::Value(pf::List::make())}));
    server.answer("MobileLoginHandler.getFalatrixFriends", none);
    server.answer("MobileLoginHandler.getFalatrixFriendsLocation", pf::Value(pf::List::make()));
    auto h = openHeader(true);
    ASSERT_TRUE(h);
    ASSERT_TRUE(runUntil([&] { return h->notificationData.size() == 2; }, 3000));
    auto messaging = std::make_shared<FalatrixScreen>();
    screen->addScreen(messaging, true, 0);
    ASSERT_TRUE(runUntil([&] { return !messaging->isOnChatList || !Screen::hasSimpleLoading(); }, 3000));
    run(300);
    messaging->initChatWith("bia");
    ASSERT_EQ(active(), messaging.get());
    auto box = openBox(*h, true);
    ASSERT_EQ(box.size(), 2u);
    ASSERT_TRUE(tapAt(box[0], 300));
    EXPECT_EQ(active(), messaging.get());
    EXPECT_EQ(messaging->chatWith, "caio");
    EXPECT_EQ(h->notificationData.size(), 1u);
}

// Upright, a private message opens its sender's card with the card's message view: the conversation
// above the card; over the messaging screen, the conversation there and the card closed.
TEST_F(ProfileHeaderRoadTest, UprightAMessageOpensTheSendersCardAndItsConversation) {
    serve({"Oi!;65280;app//user_message;bia", "Oi!;65280;app//user_message;caio"});
    const pf::Value none = pf::Value(pf::List::make({pf::Value(pf::List::make()), pf::Value(pf::List::make())}));
    server.answer("MobileLoginHandler.getFalatrixFriends", none);
    server.answer("MobileLoginHandler.getFalatrixFriendsLocation", pf::Value(pf::List::make()));
    auto h = openHeader(false);
    ASSERT_TRUE(h);
    ASSERT_TRUE(runUntil([&] { return h->notificationData.size() == 3; }, 3000));
    auto box = openBox(*h);
    ASSERT_EQ(box.size(), 3u);
    ASSERT_TRUE(tapAt(box[0], 300));
    ASSERT_TRUE(runUntil([&] { return active() && active()->typeName() == "FalatrixScreen"; }, 3000));
    auto* over = dynamic_cast<FalatrixScreen*>(active());
    ASSERT_TRUE(over);
    EXPECT_EQ(over->chatWith, "bia");
    auto* card = dynamic_cast<UserInteractionScreen*>(over->parentScreen());
    ASSERT_TRUE(card) << "the conversation stands above the sender's card";
    EXPECT_EQ(card->userName, "bia");
    EXPECT_EQ(card->parentScreen(), screen);
    EXPECT_EQ(h->notificationData.size(), 2u);
    for (int i = 0; i < 3 && active() != screen; ++i) {
        active()->close();
        run(300);
    }
    ASSERT_EQ(active(), screen);
    h = screen->header();
    ASSERT_TRUE(h);

    // The messaging screen active while the header stays in view (drawn under it).
    auto messaging = std::make_shared<FalatrixScreen>();
    screen->addScreen(messaging, true, 0);
    ASSERT_TRUE(runUntil([&] { return !messaging->isOnChatList || !Screen::hasSimpleLoading(); }, 3000));
    run(300);
    ASSERT_EQ(active(), messaging.get());
    // The header drawn anew asked for the list again.
    ASSERT_TRUE(runUntil([&] { return h->notificationData.size() == 3; }, 3000));
    box = openBox(*h);
    ASSERT_EQ(box.size(), 3u);
    ASSERT_TRUE(tapAt(box[1], 300));
    run(300);
    EXPECT_EQ(active(), messaging.get()) << "no card and no second messaging screen left above it";
    EXPECT_EQ(messaging->chatWith, "caio");
    EXPECT_EQ(h->notificationData.size(), 2u);
}

TEST_F(ProfileHeaderRoadTest, TheMenusItOpensCloseOneBackPressAtATimeBeforeTheScreenGoes) {
    auto h = openHeader(false);
    ASSERT_TRUE(h);
    auto back = barChild(*h, "back");

    // The panel's settings button opens the older top menu under the bar; a second tap closes it.
    ASSERT_TRUE(tapAt(in(h->user(), "config"), 300));
    ASSERT_TRUE(h->menuTop && h->menuTop->stage());
    EXPECT_DOUBLE_EQ(h->menuTop->y(), h->y() + TopProfileHeaderClips::barHeight(false) - 4);
    EXPECT_EQ(h->menuTop->parent(), screen);
    ASSERT_TRUE(tapAt(in(h->user(), "config"), 300));
    EXPECT_FALSE(h->menuTop);

    // Opened again: its search overlay goes first, then the menu itself.
    ASSERT_TRUE(tapAt(in(h->user(), "config"), 300));
    auto menu = h->menuTop;
    ASSERT_TRUE(menu);
    ASSERT_TRUE(tapAt(menu->menuTopMc->getChildByName("search"), 300));
    EXPECT_EQ(menu->menuTopMc->currentFrame(), MenuTop::FRAME_SEARCH);
    ASSERT_TRUE(tapAt(back, 300));
    EXPECT_EQ(menu->menuTopMc->currentFrame(), MenuTop::FRAME_NONE);
    EXPECT_TRUE(menu->stage());
    ASSERT_TRUE(tapAt(back, 300));
    EXPECT_FALSE(menu->stage());
    EXPECT_FALSE(h->menuTop);

    // The home side menu from the bar's menu button; its overlay (over the bar) closes it, and the
    // next opening shows the same menu again.
    ASSERT_TRUE(tapAt(barChild(*h, "menu"), 600));
    ASSERT_TRUE(h->sideMenuHome && h->sideMenuHome->open);
    auto home = h->sideMenuHome;
    EXPECT_TRUE(home->stage() && home->parent() == home->stage()) << "the header's menus stand on the stage";
    EXPECT_DOUBLE_EQ(home->x() + home->slideDistance(), 640 * home->scaleX()) << "it slid in from 640";
    ASSERT_TRUE(tapAt(back, 600)) << "the menu's overlay takes the tap";
    EXPECT_FALSE(home->open);
    EXPECT_TRUE(onProfileScreen());
    ASSERT_TRUE(tapAt(barChild(*h, "menu"), 600));
    ASSERT_TRUE(h->sideMenuHome && h->sideMenuHome->open);
    home = h->sideMenuHome;
    // The device's back key closes it before it leaves the screen.
    host.pressKey(pf::Keyboard::BACK);
    run(600);
    EXPECT_FALSE(home->open);
    EXPECT_TRUE(onProfileScreen());

    // The profile side menu from the bar's picture, made anew at each opening.
    ASSERT_TRUE(tapAt(barChild(*h, "avatar"), 600));
    ASSERT_TRUE(h->sideMenuProfile && h->sideMenuProfile->open);
    auto profile = h->sideMenuProfile;
    ASSERT_TRUE(tapAt(back, 600));
    EXPECT_FALSE(profile->open);
    ASSERT_TRUE(tapAt(barChild(*h, "avatar"), 600));
    EXPECT_NE(h->sideMenuProfile, profile);
    EXPECT_FALSE(profile->stage()) << "the old one is gone";
    host.pressKey(pf::Keyboard::BACK);
    run(600);
    EXPECT_TRUE(onProfileScreen());

    // The device's back key closes the older top menu too, before the screen.
    ASSERT_TRUE(tapAt(in(h->user(), "config"), 300));
    ASSERT_TRUE(h->menuTop);
    host.pressKey(pf::Keyboard::BACK);
    run(300);
    EXPECT_FALSE(h->menuTop);
    EXPECT_TRUE(onProfileScreen());

    // Nothing more of the header's is open: the press leaves the screen.
    ASSERT_TRUE(tapAt(back, 600));
    EXPECT_FALSE(onProfileScreen());
}

TEST_F(ProfileHeaderRoadTest, AHeaderTabOfItsMenuPutsTheOtherMenuThereAlreadyOpen) {
    auto h = openHeader(false);
    ASSERT_TRUE(h);
    ASSERT_TRUE(tapAt(barChild(*h, "menu"), 600));
    auto home = h->sideMenuHome;
    ASSERT_TRUE(home && home->open);
    auto side = home->getChild<pf::MovieClip>("sideMenu");
    auto topo = side ? side->getChild<pf::Sprite>("topo") : nullptr;
    ASSERT_TRUE(topo);
    ASSERT_TRUE(tapAt(topo->getChildByName("profileBtn"), 0));
    run(80);  // past the card's turn, well before any slide would end
    auto profile = h->sideMenuProfile;
    ASSERT_TRUE(profile && profile->open);
    EXPECT_TRUE(profile->stage());
    EXPECT_DOUBLE_EQ(profile->x() + profile->slideDistance(), 640 * profile->scaleX()) << "no slide";
    EXPECT_FALSE(home->stage());
    EXPECT_FALSE(h->sideMenuHome);
    host.pressKey(pf::Keyboard::BACK);
    run(600);
}

TEST_F(ProfileHeaderRoadTest, DailyMissionsGoneFromViewButHeldTakeOneBackPressBeforeTheirMenu) {
    auto h = openHeader(false);
    ASSERT_TRUE(h);
    ASSERT_TRUE(tapAt(barChild(*h, "avatar"), 600));
    auto profile = h->sideMenuProfile;
    ASSERT_TRUE(profile && profile->open);
    ASSERT_TRUE(tapAt(profile->row("sideMenuDailyMissions"), 600));
    ASSERT_TRUE(runUntil([&] { return profile->dailyMissionScreen != nullptr; }, 3000));
    // Gone from view but still held: a press forgets them and the menu stays; the next closes it.
    auto missions = profile->dailyMissionScreen;
    missions->parent()->removeChild(missions.get());
    host.pressKey(pf::Keyboard::BACK);
    run(600);
    EXPECT_FALSE(profile->dailyMissionScreen);
    EXPECT_TRUE(profile->open) << "the press went to the missions";
    host.pressKey(pf::Keyboard::BACK);
    run(600);
    EXPECT_FALSE(profile->open);
    EXPECT_TRUE(onProfileScreen());
}

TEST_F(ProfileHeaderRoadTest, InLandscapeTheOlderMenuIsTheSettingsScreenAndBackClosesIt) {
    auto h = openHeader(true);
    ASSERT_TRUE(h);
    ASSERT_TRUE(tapAt(in(h->user(), "config"), 300));
    // The settings stand on the stage over the profile screen, which stays the active screen.
    auto config = std::dynamic_pointer_cast<ConfigScreen>(MenuTop::configScreen());
    ASSERT_TRUE(config);
    EXPECT_TRUE(MenuTop::isConfigScreenVisible());
    EXPECT_TRUE(config->stage() && config->parent() == config->stage());
    EXPECT_FALSE(config->parentScreen());
    EXPECT_TRUE(onProfileScreen());
    EXPECT_TRUE(h->goBack());
    EXPECT_FALSE(MenuTop::isConfigScreenVisible());
    EXPECT_FALSE(config->stage());
    run(300);
    EXPECT_TRUE(onProfileScreen());

    // Its own back button takes it off the stage as well.
    h->closeMenuTop();
    ASSERT_TRUE(tapAt(in(h->user(), "config"), 300));
    config = std::dynamic_pointer_cast<ConfigScreen>(MenuTop::configScreen());
    ASSERT_TRUE(config && config->stage() && config->panel());
    ASSERT_TRUE(tapAt(config->panel()->getChildByName("back"), 300));
    EXPECT_FALSE(config->stage());
    EXPECT_FALSE(MenuTop::isConfigScreenVisible());
    EXPECT_TRUE(onProfileScreen());
    // Without an event and without the back icon, nothing is left to close.
    h->closeMenuTop();
    EXPECT_FALSE(h->goBack(nullptr, false));
    EXPECT_TRUE(onProfileScreen());
}

TEST_F(ProfileHeaderRoadTest, InLandscapeBackClosesThePlayerSearchAndTheProblemReportBeforeTheMenuUnderThem) {
    auto h = openHeader(true);
    ASSERT_TRUE(h);
    auto press = [&] {
        host.pressKey(pf::Keyboard::BACK);
        // A closed menu leaves the screen after its slide.
        run(1000);
    };
    // The player search from the home menu: the first press takes the search alone, the next the menu.
    ASSERT_TRUE(tapAt(barChild(*h, "menu"), 600));
    auto home = h->sideMenuHome;
    ASSERT_TRUE(home && home->open);
    EXPECT_DOUBLE_EQ(home->x() + home->slideDistance(), 960 * home->scaleX()) << "it slid in from 960";
    ASSERT_TRUE(tapAt(home->row("gameMenuModernSearchPlayer"), 300));
    auto search = std::dynamic_pointer_cast<SearchScreen>(home->searchScreen);
    ASSERT_TRUE(search && search->stage());
    // A page of players found: the whole search goes, not back to a fresh form over the screen.
    server.answer("MobileLoginHandler.getPlayersSearch",
                  pf::Value::list({pf::Value("rui:Truco Paulista:Casual:5:true:false:false:GALERA:TRUCO")}));
    // The landscape form scrolls in its own panel: dragged up until its button shows.
    auto form = in(search->getChild<pf::MovieClip>("panel"), "form_scroll");
    ASSERT_TRUE(form);
    bool tapped = false;
    for (int i = 0; i < 6 && !(tapped = tapWhereHit(search->part("search"))); ++i) {
        dragUp(*form, 150, 5);
        run(500);
    }
    ASSERT_TRUE(tapped);
    run(300);
    ASSERT_TRUE(runUntil([&] { return search->showsResults(); }, 3000));
    press();
    EXPECT_FALSE(search->stage());
    EXPECT_EQ(SearchScreen::currentInstance, nullptr);
    auto* stage = Screen::getStage();
    for (int i = 0; i < stage->numChildren(); ++i)
        EXPECT_NE(stage->getChildAt(i)->typeName(), "SearchScreen") << "no search left on view";
    EXPECT_TRUE(home->open) << "the menu under the search stays for the next press";
    press();
    EXPECT_FALSE(home->open);
    EXPECT_TRUE(onProfileScreen());

    // The problem report over the home menu goes with its list. The device's key meets the report
    // before the screen, and the bar's button lies under the menu's overlay, so the screen's own back
    // step is what reaches the header here.
    ASSERT_TRUE(tapAt(barChild(*h, "menu"), 600));
    home = h->sideMenuHome;
    ASSERT_TRUE(home && home->open);
    ASSERT_TRUE(tapAt(home->row("gameMenuModernBugReport"), 300));
    auto report = BugReportScreen::currentInstance;
    ASSERT_TRUE(report && report->dialog && report->dialog->stage() && report->comboBox);
    auto list = report->comboBox;
    auto dialog = report->dialog;
    screen->goBack();
    run(300);
    EXPECT_FALSE(BugReportScreen::currentInstance);
    EXPECT_FALSE(dialog->stage());
    EXPECT_FALSE(list->stage());
    EXPECT_TRUE(home->open);
    press();
    EXPECT_FALSE(home->open);
    EXPECT_TRUE(onProfileScreen());
    press();
    EXPECT_FALSE(onProfileScreen());
}

TEST_F(ProfileHeaderRoadTest, InLandscapeThePanelsStatusSwitchOffersTheOtherTwoAndSendsTheOneTapped) {
    auto h = openHeader(true);
    ASSERT_TRUE(h);
    auto status = std::dynamic_pointer_cast<pf::MovieClip>(in(h->user(), "status"));
    ASSERT_TRUE(status);
    auto texts = std::dynamic_pointer_cast<pf::MovieClip>(in(status, "texts"));
    auto option = [&](int i) {
        return std::dynamic_pointer_cast<pf::MovieClip>(in(h->user(), "option" + std::to_string(i)));
    };
    ASSERT_TRUE(texts && option(1) && option(2));
    EXPECT_EQ(texts->currentFrame(), 1) << "online";
    EXPECT_FALSE(option(1)->visible() || option(2)->visible());
    const size_t sent = server.callsOf("MobileLoginHandler.setFalatrixStatus").size();

    // Open: the two others, in order; a second tap closes the choice and sends nothing.
    ASSERT_TRUE(tapAt(status, 200));
    EXPECT_EQ(status->currentFrame(), 2);
    ASSERT_TRUE(option(1)->visible() && option(2)->visible());
    EXPECT_EQ(option(1)->currentFrame(), 2);
    EXPECT_EQ(option(2)->currentFrame(), 3);
    ASSERT_TRUE(tapAt(status, 200));
    EXPECT_EQ(status->currentFrame(), 1);
    EXPECT_FALSE(option(1)->visible() || option(2)->visible());

    // Invisible: shown, kept for the next start, held by the messaging service and sent.
    ASSERT_TRUE(tapAt(status, 200));
    ASSERT_TRUE(tapAt(option(2), 300));
    EXPECT_EQ(texts->currentFrame(), 3);
    EXPECT_EQ(status->currentFrame(), 1);
    EXPECT_FALSE(option(1)->visible() || option(2)->visible());
    EXPECT_EQ(stored("lastFalatrixStatus"), "INVISIBLE");
    EXPECT_EQ(Falatrix::status, "INVISIBLE");
    ASSERT_TRUE(runUntil(
        [&] { return server.callsOf("MobileLoginHandler.setFalatrixStatus").size() == sent + 1; }, 3000));
    EXPECT_EQ(server.callsOf("MobileLoginHandler.setFalatrixStatus").back().args[0].toText(), "INVISIBLE");

    // Now online and offline are offered; offline is taken.
    ASSERT_TRUE(tapAt(status, 200));
    EXPECT_EQ(option(1)->currentFrame(), 1);
    EXPECT_EQ(option(2)->currentFrame(), 2);
    ASSERT_TRUE(tapAt(option(2), 300));
    EXPECT_EQ(texts->currentFrame(), 2);
    ASSERT_TRUE(runUntil(
        [&] { return server.callsOf("MobileLoginHandler.setFalatrixStatus").size() == sent + 2; }, 3000));
    EXPECT_EQ(server.callsOf("MobileLoginHandler.setFalatrixStatus").back().args[0].toText(), "OFFLINE");

    // Drawn again after a turn, the closed switch shows the status held.
    orientation(true);
    entry()->changeOri();
    run(500);
    auto again =
        std::dynamic_pointer_cast<pf::MovieClip>(in(in(screen->header()->user(), "status"), "texts"));
    ASSERT_TRUE(again);
    EXPECT_EQ(again->currentFrame(), 2);
    Falatrix::status = "ONLINE";
}

TEST_F(ProfileHeaderRoadTest, TheEmailsMarkWaitsWhileTheServerSaysTheAddressIsNotConfirmed) {
    const struct {
        const char* record;
        int frame;
    } cases[] = {{"emailNotConfirmed;0xFF0000;app//confirmEmail;Zentaro", 2},
                 {"Ofertas;0x00FF00;app//market;Zentaro;market", 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.record);
        serve({c.record});
        if (auto* c = DIVUSharedController::getInstance()) c->cleanCache();
        for (const bool landscape : {false, true}) {
            SCOPED_TRACE(landscape ? "landscape" : "portrait");
            if (!screen) {
                ASSERT_TRUE(openHeader(landscape));
            } else {
                orientation(landscape);
                entry()->changeOri();
                run(500);
            }
            auto h = screen->header();
            ASSERT_TRUE(h && h->user());
            auto info = landscape ? in(h->user(), "userInfo") : h->user();
            auto check = std::dynamic_pointer_cast<pf::MovieClip>(in(info, "check"));
            auto email = std::dynamic_pointer_cast<pf::TextField>(in(info, "email"));
            ASSERT_TRUE(check && email);
            ASSERT_TRUE(runUntil([&] { return check->visible(); }, 3000));
            EXPECT_EQ(check->currentFrame(), c.frame);
            EXPECT_EQ(email->text(), "ana@mail.com");
            EXPECT_DOUBLE_EQ(check->x(), email->x() + email->textWidth() + 10);
        }
    }
}

TEST_F(ProfileHeaderRoadTest, SixQuickTapsOnTheLogoAndTheStaffPasswordOpenTheShortStaffList) {
    auto h = openHeader(false);
    ASSERT_TRUE(h);
    auto logo = barChild(*h, "logo");
    auto passDialogs = [] {
        std::vector<pf::MovieClipPtr> out;
        auto* stage = Screen::getStage();
        for (int i = 0; stage && i < stage->numChildren(); ++i)
            if (auto d = std::dynamic_pointer_cast<pf::MovieClip>(stage->getChildAt(i)))
                if (textOf(d, "title") == "Staff only") out.push_back(d);
        return out;
    };
    // Five taps, a pause of more than a second, then five more: the count starts again.
    for (int i = 0; i < 5; ++i) ASSERT_TRUE(tapAt(logo, 200));
    EXPECT_EQ(h->clickCount, 5);
    run(1200);
    EXPECT_EQ(h->clickCount, 0);
    for (int i = 0; i < 5; ++i) ASSERT_TRUE(tapAt(logo, 100));
    EXPECT_TRUE(passDialogs().empty());
    ASSERT_TRUE(tapAt(logo, 100));
    auto dialogs = passDialogs();
    ASSERT_EQ(dialogs.size(), 1u);

    const std::string password = EnvPassDialog::staffPassword();
    ASSERT_FALSE(password.empty());
    typeInto(dialogs[0]->getChild<pf::TextField>("inputText"), password);
    leaveFocus();
    ASSERT_TRUE(tapAt(dialogs[0]->getChildByName("ok"), 300));
    ASSERT_TRUE(h->cb && h->cb->stage());
    ASSERT_EQ(h->cb->itens.size(), TopProfileHeader::staffEntries().size());
    // The frame rate changes at once and the list closes.
    ASSERT_TRUE(tapAt(h->cb->itens[5], 300));
    EXPECT_DOUBLE_EQ(Screen::getStage()->frameRate(), 30);
    EXPECT_FALSE(h->cb);
    Screen::getStage()->setFrameRate(60);
}

TEST_F(ProfileHeaderRoadTest, TheHeadersFormSavesTheDataAndTheFirstNameAsksForTheCompletionReward) {
    server.answer("MobileLoginHandler.updateUserData", pf::Value(true));
    server.answer("MobileLoginHandler.onProfileUpdate", pf::Value(150));
    serve({"Seu perfil;0xFF0000;app//profile;Zentaro"});
    auto h = openHeader(false);
    ASSERT_TRUE(h);
    auto* form = openForm(*h);
    ASSERT_TRUE(form);
    EXPECT_EQ(form->field("alias")->text(), "ana");
    EXPECT_TRUE(form->field("alias")->isInput()) << "no VIP: the nick may change";
    auto nickBG = form->control("alias");
    ASSERT_TRUE(nickBG);
    EXPECT_EQ(nickBG->name(), "nickBG");
    EXPECT_EQ(nickBG->currentFrame(), 2) << "the editable look";
    EXPECT_EQ(form->field("email")->text(), "ana@mail.com");
    EXPECT_TRUE(form->field("userName")->isInput()) << "no name yet";
    EXPECT_FALSE(form->control("createPass") && form->control("createPass")->visible());
    EXPECT_EQ(percent(*form), "25%") << "only the e-mail counts";
    EXPECT_DOUBLE_EQ(in(in(form->panel()->getChildByName("top"), "progress"), "bar")->width(), 49);

    typeField(*form, "userName", "Ana Lima ");
    ASSERT_TRUE(tapAt(form->control("female")));
    typeField(*form, "day", "07");
    typeField(*form, "month", "3x");
    EXPECT_EQ(form->field("month")->text(), "3") << "digits only";
    typeField(*form, "year", "1990");
    leaveFocus();
    const size_t logins = server.callsOf("MobileLoginHandler.login").size();
    ASSERT_TRUE(tapAt(form->control("save"), 300));
    ASSERT_TRUE(runUntil([&] { return !server.callsOf("MobileLoginHandler.updateUserData").empty(); }, 3000));
    auto call = server.callsOf("MobileLoginHandler.updateUserData")[0];
    ASSERT_EQ(call.args.size(), 6u);
    EXPECT_EQ(call.args[0].toText(), "ana");
    EXPECT_EQ(call.args[1].toText(), "Ana Lima ") << "as typed, blank and all";
    EXPECT_EQ(call.args[2].toText(), "") << "the guest password field, empty for an account that is none";
    EXPECT_EQ(call.args[3].toText(), "ana@mail.com");
    EXPECT_EQ(call.args[4].toText(), "F");
    expectLocalDate(call.args[5].toNumber(), 7, 3, 1990);

    // Saved: the notice, the reward asked for once, the coins the server names, the record and the bar.
    ASSERT_TRUE(runUntil([&] { return stageShows(ResourceBundle::get("updateDataSucess")); }, 3000));
    auto saved = topDialog();
    ASSERT_NO_FATAL_FAILURE(expectResult(*h, ResourceBundle::get("updateDataSucess")));
    ASSERT_TRUE(
        runUntil([&] { return !server.callsOf("MobileLoginHandler.onProfileUpdate").empty(); }, 3000));
    EXPECT_EQ(DIVUUser::getInstance()->name, "Ana Lima ");
    EXPECT_EQ(DIVUUser::getInstance()->sex, "F");
    EXPECT_EQ(DIVUUser::getInstance()->birthDate, call.args[5].toNumber());
    EXPECT_EQ(percent(*form), "100%");
    ASSERT_TRUE(runUntil([&] { return stageShows(ResourceBundle::get("youWonCoins", "150")); }, 3000))
        << "the coins the server named";
    ASSERT_TRUE(Screen::gotCoinScreen);
    ASSERT_TRUE(tapAt(Screen::gotCoinScreen->element("ok"), 300));
    ASSERT_TRUE(closeDialog());
    EXPECT_FALSE(saved->parent()) << "its OK removes it";
    run(1000);
    EXPECT_EQ(server.callsOf("MobileLoginHandler.login").size(), logins)
        << "the nick is unchanged: no new sign-in";

    // The bar's back button closes the form; the user panel stays under the bar.
    ASSERT_TRUE(tapAt(barChild(*h, "back"), 300));
    EXPECT_EQ(h->frame(), TopProfileHeader::FRAME_USER);
    EXPECT_TRUE(onProfileScreen());

    // A second save: the name stays as given and no second reward is asked for.
    ASSERT_TRUE(openForm(*h, "Seu perfil"));
    EXPECT_FALSE(form->field("userName")->isInput());
    ASSERT_TRUE(tapAt(form->control("save"), 300));
    ASSERT_TRUE(
        runUntil([&] { return server.callsOf("MobileLoginHandler.updateUserData").size() == 2; }, 3000));
    run(500);
    EXPECT_EQ(server.callsOf("MobileLoginHandler.onProfileUpdate").size(), 1u);
}

TEST_F(ProfileHeaderRoadTest, TheHeadersFormRollsTheDateOverRefusesNoNameAndShowsTheServersRefusals) {
    auto h = openHeader(false);
    ASSERT_TRUE(h);
    // A record that says "N": the form shows neither toggle chosen.
    DIVUUser::getInstance()->sex = "N";
    auto* form = openForm(*h);
    ASSERT_TRUE(form);
    auto save = [&] {
        leaveFocus();
        return tapAt(form->control("save"), 300);
    };
    // 31 February 2000 goes as 2 March, as the calendar rolls it over.
    server.answer("MobileLoginHandler.updateUserData", pf::Value(false));
    typeField(*form, "userName", "Ana");
    typeField(*form, "day", "31");
    typeField(*form, "month", "02");
    typeField(*form, "year", "2000");
    ASSERT_TRUE(save());
    ASSERT_TRUE(runUntil([&] { return !server.callsOf("MobileLoginHandler.updateUserData").empty(); }, 3000));
    expectLocalDate(server.callsOf("MobileLoginHandler.updateUserData").back().args[5].toNumber(), 2, 3,
                    2000);
    EXPECT_EQ(server.callsOf("MobileLoginHandler.updateUserData").back().args[2].toText(), "")
        << "no guest: the password field is empty";
    ASSERT_TRUE(runUntil([&] { return dialogText() == ResourceBundle::get("invalidMail"); }, 3000));
    EXPECT_EQ(DIVUUser::getInstance()->sex, "") << "none went, and the record takes none";
    ASSERT_TRUE(closeDialog());
    // An empty name sends nothing.
    const size_t sent = server.callsOf("MobileLoginHandler.updateUserData").size();
    typeField(*form, "day", "");
    typeField(*form, "userName", "");
    ASSERT_TRUE(save());
    ASSERT_NO_FATAL_FAILURE(expectResult(*h, ResourceBundle::get("changeNameFail")));
    // A tap anywhere on it takes it away, not only on its button.
    ASSERT_TRUE(tapDialogText());
    EXPECT_TRUE(resultDialogs(*h).empty());
    EXPECT_EQ(server.callsOf("MobileLoginHandler.updateUserData").size(), sent);

    // An empty day sends no birth date; an answer of false keeps the record's address.
    typeField(*form, "userName", "Ana");
    typeField(*form, "email", "nova@mail.com");
    ASSERT_TRUE(save());
    ASSERT_TRUE(runUntil([&] { return dialogText() == ResourceBundle::get("invalidMail"); }, 3000));
    ASSERT_NO_FATAL_FAILURE(expectResult(*h, ResourceBundle::get("invalidMail")));
    auto call = server.callsOf("MobileLoginHandler.updateUserData").back();
    EXPECT_TRUE(std::isnan(call.args[5].toNumber()));
    EXPECT_EQ(DIVUUser::getInstance()->email, "ana@mail.com");
    EXPECT_EQ(form->field("email")->text(), "nova@mail.com");
    ASSERT_TRUE(closeDialog());

    // The server's error shows as it is sent.
    server.onCall("MobileLoginHandler.updateUserData", [this](const ReceivedCall& c) {
        server.sendException(c.method, pf::Value("Apelido bloqueado"), c.callbackId);
        return std::optional<pf::Value>();
    });
    // The nick goes in lower case, accented capitals included.
    typeField(*form, "alias", "JOSÉ");
    ASSERT_TRUE(save());
    ASSERT_TRUE(runUntil([&] { return dialogText() == "Apelido bloqueado"; }, 3000));
    ASSERT_NO_FATAL_FAILURE(expectResult(*h, "Apelido bloqueado"));
    EXPECT_EQ(server.callsOf("MobileLoginHandler.updateUserData").back().args[0].toText(), "josé");
}

// A save the server answers late: once the spinner gave up, the user saves again, and both answers
// come. The portrait header shows only the latest result; the landscape header shows each, every one
// closed by its own OK.
TEST_F(ProfileHeaderRoadTest, ASecondSaveReplacesThePortraitHeadersEarlierResult) {
    saveTwiceBeforeTheAnswers(false);
}

TEST_F(ProfileHeaderRoadTest, TheLandscapeHeaderKeepsEachResultUntilItsOk) {
    saveTwiceBeforeTheAnswers(true);
}

// The answer to a save comes once the spinner gave up and the user has changed the form: the user
// record and the completion reward go by what the server was sent, not by what the form holds now.
TEST_F(ProfileHeaderRoadTest, ALateAnswerGivesTheRecordTheValuesThatWereSentNotTheFormsNewOnes) {
    holdSaves();
    server.answer("MobileLoginHandler.onProfileUpdate", pf::Value(0));
    auto h = openHeader(false);
    ASSERT_TRUE(h);
    auto* form = openForm(*h);
    ASSERT_TRUE(form);
    typeField(*form, "userName", "Ana");
    ASSERT_TRUE(tapAt(form->control("male")));
    leaveFocus();
    ASSERT_TRUE(tapAt(form->control("save"), 300));
    ASSERT_TRUE(runUntil([&] { return held.size() == 1; }, 3000));
    outwaitTheSpinner();
    // No answer yet: the user empties the name and takes the other toggle, and saves nothing.
    typeField(*form, "userName", "");
    ASSERT_TRUE(tapAt(form->control("female")));
    leaveFocus();
    server.sendResult(held[0].method, pf::Value(true), held[0].callbackId);
    ASSERT_TRUE(runUntil([&] { return dialogText() == ResourceBundle::get("updateDataSucess"); }, 3000));
    EXPECT_EQ(DIVUUser::getInstance()->name, "Ana") << "the name the server was sent";
    EXPECT_EQ(DIVUUser::getInstance()->sex, "M");
    EXPECT_TRUE(runUntil([&] { return !server.callsOf("MobileLoginHandler.onProfileUpdate").empty(); }, 3000))
        << "the sent first name, with a real address, asks for the completion reward";
}

TEST_F(ProfileHeaderRoadTest, ANewNickSignsInAgainOnlyAfterTheSavedNoticeAndAVipUserKeepsTheNick) {
    server.answer("MobileLoginHandler.updateUserData", pf::Value(true));
    orientation(false);
    signInAs("ana", "segredo", "ana@mail.com", {"bianova"});
    screen = openHost();
    ASSERT_TRUE(screen && screen->header());
    auto h = screen->header();
    auto* form = openForm(*h);
    ASSERT_TRUE(form);
    typeField(*form, "alias", "BiaNova");
    typeField(*form, "userName", "Bia");
    leaveFocus();
    const size_t logins = server.callsOf("MobileLoginHandler.login").size();
    ASSERT_TRUE(tapAt(form->control("save"), 300));
    ASSERT_TRUE(runUntil([&] { return dialogText() == ResourceBundle::get("updateDataSucess"); }, 3000));
    EXPECT_EQ(server.callsOf("MobileLoginHandler.updateUserData")[0].args[0].toText(), "bianova");
    run(500);
    EXPECT_EQ(server.callsOf("MobileLoginHandler.login").size(), logins) << "not before the notice is read";
    EXPECT_EQ(stored("savedUser1Alias"), "ana");
    // Read, the notice is tapped on its text, away from its button: that too answers it.
    ASSERT_TRUE(tapDialogText());
    EXPECT_TRUE(resultDialogs(*h).empty());
    ASSERT_TRUE(runUntil([&] { return server.callsOf("MobileLoginHandler.login").size() > logins; }, 5000));
    ASSERT_NO_FATAL_FAILURE(expectSignedInAgainAs("bianova", "segredo"));

    // A VIP user's form shows the nick read-only.
    DIVUUser::getInstance()->setPassportUser(true);
    screen = openHost();
    ASSERT_TRUE(screen && screen->header());
    form = openForm(*screen->header());
    ASSERT_TRUE(form);
    EXPECT_FALSE(form->field("alias")->isInput());
    EXPECT_EQ(form->control("alias")->currentFrame(), 1);
}

// An emptied nick field differs from the alias too: after the saved notice the user is signed out,
// no sign-in goes without a nick, and the sign-in screen's saved account signs the user in again.
TEST_F(ProfileHeaderRoadTest, AnEmptiedNickSignsOutAfterTheSavedNoticeAndTheSavedAccountSignsInAgain) {
    server.answer("MobileLoginHandler.updateUserData", pf::Value(true));
    orientation(false);
    signInAs("ana", "segredo", "ana@mail.com");
    screen = openHost();
    ASSERT_TRUE(screen && screen->header());
    auto* form = openForm(*screen->header());
    ASSERT_TRUE(form);
    typeField(*form, "alias", "");
    typeField(*form, "userName", "Bia");
    leaveFocus();
    const size_t logins = server.callsOf("MobileLoginHandler.login").size();
    ASSERT_TRUE(tapAt(form->control("save"), 300));
    ASSERT_TRUE(runUntil([&] { return dialogText() == ResourceBundle::get("updateDataSucess"); }, 3000));
    EXPECT_EQ(server.callsOf("MobileLoginHandler.updateUserData")[0].args[0].toText(), "");
    ASSERT_TRUE(tapDialogText());
    ASSERT_TRUE(runUntil([&] { return !server.callsOf("MobileLoginHandler.logout").empty(); }, 3000));
    ASSERT_TRUE(runUntil([&] { return dynamic_cast<zt::LoginScreen*>(active()) != nullptr; }, 3000));
    EXPECT_FALSE(DIVUUser::isLogged());
    EXPECT_EQ(server.callsOf("MobileLoginHandler.login").size(), logins) << "no sign-in without a nick";
    EXPECT_TRUE(stageShows("ana")) << "the saved account";
    pf::DisplayObjectPtr saved;
    std::function<void(const pf::DisplayObjectContainer&)> walk = [&](const pf::DisplayObjectContainer& c) {
        for (const auto& ch : c.children()) {
            if (!ch->visible()) continue;
            if (ch->name() == "user1") saved = ch;
            if (auto cc = std::dynamic_pointer_cast<pf::DisplayObjectContainer>(ch)) walk(*cc);
        }
    };
    walk(host.stage());
    ASSERT_TRUE(saved);
    ASSERT_TRUE(host.tapObject(*saved));
    ASSERT_TRUE(runUntil([&] { return server.callsOf("MobileLoginHandler.login").size() > logins; }, 5000));
    ASSERT_NO_FATAL_FAILURE(expectSignedInAgainAs("ana", "segredo"));
}

TEST_F(ProfileHeaderRoadTest, AGuestGivesAnAddressAndAFirstPasswordBeforeTheFormGoes) {
    server.answer("MobileLoginHandler.updateUserData", pf::Value(true));
    orientation(false);
    signInAs("convidado7", "gsenha", "convidado7@guest.com");
    screen = openHost();
    ASSERT_TRUE(screen && screen->header());
    auto* form = openForm(*screen->header());
    ASSERT_TRUE(form);
    EXPECT_EQ(form->field("email")->text(), "") << "a guest's address is not shown";
    ASSERT_TRUE(form->control("createPass") && form->control("createPass")->visible());
    EXPECT_DOUBLE_EQ(form->control("save")->y(), 734);
    typeField(*form, "userName", "Bia");
    const struct {
        const char* email;
        const char* password;
        const char* notice;
    } refusals[] = {{"", "segredo1", "toYourSafenessInputEmail"},
                    {"bia@mail.com", "", "toYourSafenessInputPassword"}};
    for (const auto& r : refusals) {
        SCOPED_TRACE(r.password);
        typeField(*form, "email", r.email);
        typeField(*form, "pass", r.password);
        leaveFocus();
        ASSERT_TRUE(tapAt(form->control("save"), 300));
        EXPECT_EQ(dialogText(), ResourceBundle::get(r.notice));
        ASSERT_TRUE(closeDialog());
    }
    EXPECT_TRUE(server.callsOf("MobileLoginHandler.updateUserData").empty());
    // A first password of any length goes.
    typeField(*form, "pass", "abc");
    leaveFocus();
    ASSERT_TRUE(tapAt(form->control("save"), 300));
    ASSERT_TRUE(runUntil([&] { return !server.callsOf("MobileLoginHandler.updateUserData").empty(); }, 3000));
    auto call = server.callsOf("MobileLoginHandler.updateUserData")[0];
    EXPECT_EQ(call.args[2].toText(), "abc") << "the guest's typed first password";
    EXPECT_EQ(call.args[3].toText(), "bia@mail.com");
}

// A guest who gives a real address, a first password and a new nick signs in again under the new
// nick with the password just typed: the server took it as the account's password, and the record
// still holds the guest's old one.
TEST_F(ProfileHeaderRoadTest, AGuestsNewNickSignsInAgainWithTheFirstPasswordJustTyped) {
    server.answer("MobileLoginHandler.updateUserData", pf::Value(true));
    orientation(false);
    signInAs("convidado7", "gsenha", "convidado7@guest.com");
    // From the save on, the server knows the account by its new nick and first password.
    server.onCall("MobileLoginHandler.login", [this](const ReceivedCall& c) {
        if (c.args.size() >= 2 && c.args[0].toText() == "convidado8" && c.args[1].toText() == "primeira1")
            server.call("DIVULoginListener.onLoginOk",
                        {pf::Value(record("77", "convidado8", "primeira1", "bia@mail.com"))});
        else
            server.call("DIVULoginListener.onLoginErrorCode", {pf::Value(""), pf::Value("invalidLogin")});
        return std::optional<pf::Value>();
    });
    screen = openHost();
    ASSERT_TRUE(screen && screen->header());
    auto* form = openForm(*screen->header());
    ASSERT_TRUE(form);
    typeField(*form, "alias", "convidado8");
    typeField(*form, "email", "bia@mail.com");
    typeField(*form, "pass", "primeira1");
    typeField(*form, "userName", "Bia");
    leaveFocus();
    const size_t logins = server.callsOf("MobileLoginHandler.login").size();
    ASSERT_TRUE(tapAt(form->control("save"), 300));
    ASSERT_TRUE(runUntil([&] { return dialogText() == ResourceBundle::get("updateDataSucess"); }, 3000));
    ASSERT_TRUE(tapDialogText());
    ASSERT_TRUE(runUntil([&] { return server.callsOf("MobileLoginHandler.login").size() > logins; }, 5000));
    ASSERT_NO_FATAL_FAILURE(expectSignedInAgainAs("convidado8", "primeira1"));
}

// A new nick signs out as the user's own sign-out does: a guest who keeps a guest address is asked
// first, and nothing goes to the server until it chooses to sign out all the same.
TEST_F(ProfileHeaderRoadTest, AGuestsNewNickIsAskedTheSignOutQuestionBeforeTheSignOutGoes) {
    server.answer("MobileLoginHandler.updateUserData", pf::Value(true));
    orientation(false);
    signInAs("convidado7", "gsenha", "convidado7@guest.com", {"convidado8"});
    screen = openHost();
    ASSERT_TRUE(screen && screen->header());
    auto* form = openForm(*screen->header());
    ASSERT_TRUE(form);
    typeField(*form, "alias", "convidado8");
    typeField(*form, "email", "convidado7@guest.com");
    typeField(*form, "pass", "gsenha");
    typeField(*form, "userName", "Bia");
    leaveFocus();
    ASSERT_TRUE(tapAt(form->control("save"), 300));
    ASSERT_TRUE(runUntil([&] { return dialogText() == ResourceBundle::get("updateDataSucess"); }, 3000));
    ASSERT_TRUE(closeDialog());
    ASSERT_TRUE(runUntil([&] { return Screen::isChoiceOverlayVisible(); }, 3000));
    EXPECT_TRUE(stageShows(ResourceBundle::get("toYourSafenessInputPassword")));
    EXPECT_TRUE(server.callsOf("MobileLoginHandler.logout").empty()) << "not before the guest chose";
    ASSERT_TRUE(DialogKit::choiceOverlay);
    ASSERT_TRUE(tapAt(DialogKit::choiceOverlay->element("cancel"), 300));
    EXPECT_TRUE(runUntil([&] { return !server.callsOf("MobileLoginHandler.logout").empty(); }, 3000));
}

TEST_F(ProfileHeaderRoadTest, TheHeadersFormRisesForTheDateFieldsAndComesDownAsTheKeyboardCloses) {
    auto h = openHeader(false);
    ASSERT_TRUE(h);
    auto* form = openForm(*h);
    ASSERT_TRUE(form);
    const double rest = form->panel()->y();
    // The e-mail field stands high on the form: its keyboard leaves the form where it is.
    host.stage().setFocus(form->field("email").get());
    EXPECT_DOUBLE_EQ(form->panel()->y(), rest);
    host.stage().setFocus(form->field("day").get());
    EXPECT_LT(form->panel()->y(), rest);
    leaveFocus();
    EXPECT_DOUBLE_EQ(form->panel()->y(), rest) << "back as soon as the keyboard closes";
}

// Both twins: at rest the form stands under the bar with its first field on the screen; while the
// keyboard is open for a date field, that field stays on the screen below the bar.
TEST_F(ProfileHeaderRoadTest, TheHeadersFormKeepsTheFieldInUseOnTheScreenInBothOrientations) {
    for (const bool landscape : {false, true}) {
        SCOPED_TRACE(landscape ? "landscape" : "portrait");
        auto h = headerTurnedTo(landscape);
        ASSERT_TRUE(h);
        ASSERT_TRUE(runUntil([&] { return !h->notificationData.empty(); }, 3000));
        bool tapped = false;
        for (const auto& e : openBox(*h, landscape))
            if (textOf(e, "text") == ResourceBundle::get("completeYourProfile")) tapped = tapAt(e, 300);
        ASSERT_TRUE(tapped);
        auto& form = h->dataPanel();
        ASSERT_TRUE(form.panel());
        const double barFoot = TopProfileHeaderClips::barHeight(landscape), stageH = host.stage().stageHeight();
        auto inView = [&](const std::string& name) {
            const auto r = form.field(name)->getBounds(&host.stage());
            return r.y >= barFoot - 0.5 && r.y + r.height <= stageH + 0.5;
        };
        EXPECT_TRUE(inView("alias")) << "at rest";
        host.stage().setFocus(form.field("day").get());
        EXPECT_TRUE(inView("day")) << "risen for the keyboard";
        leaveFocus();
        EXPECT_TRUE(inView("alias")) << "back at rest";
    }
}

TEST_F(ProfileHeaderRoadTest, TheHeadersFormScrollsItsLowerPartWhileTheCompletionBarStays) {
    auto h = openHeader(false);
    ASSERT_TRUE(h);
    auto* form = openForm(*h);
    ASSERT_TRUE(form);
    ASSERT_TRUE(form->dragObj());
    auto* container = form->dragObj()->_container.get();
    auto save = form->control("save");
    ASSERT_TRUE(save);
    EXPECT_EQ(save->parent()->parent(), container) << "the lower part stands in the scroll panel";
    auto top = form->panel()->getChildByName("top");
    EXPECT_EQ(form->panel()->getChildIndex(top.get()), form->panel()->numChildren() - 1);
    const double topY = top->localToGlobal(pf::Point(0, 0)).y;

    // A finger drags the lower part up from its background.
    const pf::Point from = pf::HeadlessHost::centerOf(*form->control("bg"));
    host.pointerDown(from.x, from.y);
    for (int step = 1; step <= 10; ++step) {
        host.pointerMove(from.x, from.y - 20 * step);
        run(16);
    }
    EXPECT_LT(container->y(), 0) << "the panel follows the finger";
    EXPECT_EQ(top->localToGlobal(pf::Point(0, 0)).y, topY) << "the completion bar stays";
    host.pointerUp(from.x, from.y - 200);
    run(500);
}

TEST(ProfileHeaderDateTest, ADateIsMonthDayYearOrDayMonthYearWithOneSeparatorTwice) {
    const struct {
        const char* text;
        bool date;
    } cases[] = {{"12/31/1990", true},  {"31/12/1990", true},  {"1.2.2000", true},    {"01-02-2000", true},
                 {"7 3 1990", true},    {"13/13/1990", false}, {"32/01/1990", false}, {"01/02-2000", false},
                 {"01/02/0999", false}, {"01/02/90", false},   {"1/2/2000 ", false},  {"", false},
                 {"00/10/2000", false}};
    for (const auto& c : cases) EXPECT_EQ(TopProfileHeader::checkDate(c.text), c.date) << c.text;
}

// The header's coin counter is the coin widget: a tap slides in the credits menu from the right edge
// with the cached balance; a tap beside it, on its overlay, closes it.
TEST_F(ProfileHeaderRoadTest, TheHeadersCoinCounterOpensTheCreditsMenuWithTheBalanceAndItClosesAgain) {
    server.answer("MobileLoginHandler.getUserCoins", pf::Value(12500));
    for (const bool landscape : {false, true}) {
        SCOPED_TRACE(landscape ? "landscape" : "portrait");
        auto h = headerTurnedTo(landscape);
        ASSERT_TRUE(h);
        ASSERT_TRUE(runUntil([] { return UserCredit::userCoinsCache == 12500; }, 3000));
        ASSERT_TRUE(tapAt(barChild(*h, "coins"), 600));
        auto menu = std::dynamic_pointer_cast<SideMenuCredits>(UserCredit::sideMenu);
        ASSERT_TRUE(menu && menu->stage() && menu->open) << "the counter's tap opens the credits menu";
        auto side = menu->getChild<pf::MovieClip>("sideMenu");
        const auto box = side->getChildByName("bg")->getBounds(&host.stage());
        EXPECT_NEAR(box.x, host.stage().stageWidth() - menu->slideDistance(), 2)
            << "slid in from the right edge";
        EXPECT_GE(box.x + box.width, host.stage().stageWidth());
        auto credits = std::dynamic_pointer_cast<pf::DisplayObjectContainer>(side->getChildByName("credits"));
        EXPECT_EQ(textOf(credits, "creditsDisplay"), ZTStringUtils::formatInt(12500));
        host.tap(box.x / 2, box.y + box.height / 2);
        run(1200);
        EXPECT_FALSE(menu->stage()) << "the overlay beside it closes it";
        EXPECT_EQ(UserCredit::sideMenu, menu) << "and the widget keeps it for the next tap";
        // The next tap brings the same menu in again, with the balance as it now is.
        UserCredit::userCoinsCache = 13000;
        ASSERT_TRUE(tapAt(barChild(*h, "coins"), 600));
        ASSERT_TRUE(menu->stage() && menu->open);
        EXPECT_NEAR(side->getChildByName("bg")->getBounds(&host.stage()).x,
                    host.stage().stageWidth() - menu->slideDistance(), 2);
        EXPECT_EQ(textOf(credits, "creditsDisplay"), ZTStringUtils::formatInt(13000));
        host.tap(box.x / 2, box.y + box.height / 2);
        run(1200);
        EXPECT_FALSE(menu->stage());
        UserCredit::userCoinsCache = 12500;
    }
}

// Without a balance the header's counter reads as every coin widget does.
TEST_F(ProfileHeaderRoadTest, TheHeadersCoinCounterShowsADashWithoutABalance) {
    server.answer("MobileLoginHandler.getUserCoins", pf::Value(-1));
    auto h = headerTurnedTo(false);
    ASSERT_TRUE(h);
    auto pill = std::dynamic_pointer_cast<pf::DisplayObjectContainer>(barChild(*h, "coins"));
    auto counter = pill ? std::dynamic_pointer_cast<UserCredit>(pill->getChildByName("counter")) : nullptr;
    ASSERT_TRUE(counter);
    counter->onGotUserCoins(pf::Value(-1));
    EXPECT_EQ(counter->valueField()->text(), "-");
}

}  // namespace

}  // namespace zt::test
