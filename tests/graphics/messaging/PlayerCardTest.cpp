#include <gtest/gtest.h>

#include "../AppFixture.h"
#include "graphics/chat/ChatText.h"
#include "graphics/chat/messaging/FalatrixScreen.h"
#include "graphics/chat/messaging/FriendsSeams.h"
#include "graphics/chat/messaging/UserInteractionScreen.h"
#include "graphics/menu/BottomBar.h"
#include "graphics/screen/Dialog.h"
#include "platform/display/MouseEvent.h"
#include "utils/WebViewer.h"

using pf::Value;
using zt::ChatText;
using zt::DIVUUser;
using zt::Register;
using zt::ResourceBundle;
using zt::Screen;
using zt::ScreenHooks;
using zt::UserInteractionScreen;

namespace {

/// The app signed in as "ana" (id 77) on the game choice, against the fake server and the loopback site.
class PlayerCardTest : public zt::test::AppTest {
  protected:
    void SetUp() override {
        storeAccount("ana", "segredo");
        acceptLogin("ana", "segredo");
        start();
        ASSERT_TRUE(runUntil([&] { return DIVUUser::isLogged(); }, 40000));
        ASSERT_TRUE(runUntil([&] { return lobbyShown(); }));
    }

    /// The player data answer: level, trophies, achievements, friend, blocked, coins, VIP, id.
    static Value data(int level, int trophies, int achievements, bool friends, bool blocked, double coins,
                      bool vip, int id) {
        return Value(pf::List::make({Value(level), Value(trophies), Value(achievements), Value(friends),
                                     Value(blocked), Value::number(coins), Value(vip), Value(id)}));
    }
    /// Opens the card as a tap on an avatar does, and waits for it to show.
    UserInteractionScreen* openCard(const std::string& nick) {
        ScreenHooks::hooks().openPlayerCard(nick);
        auto* card = dynamic_cast<UserInteractionScreen*>(active());
        if (!card) return nullptr;
        runUntil([&] { return card->clip()->visible(); }, 3000);
        return card;
    }
    static void tap(const pf::DisplayObjectPtr& o) {
        ASSERT_TRUE(o);
        pf::MouseEvent click(pf::MouseEvent::CLICK);
        o->dispatchEvent(click);
    }
    static std::string label(UserInteractionScreen& c, const std::string& slot) {
        return c.field(slot + "/label")->text();
    }
    static std::string upper(const std::string& key) { return ChatText::upper(ResourceBundle::get(key)); }
    void answerWithError(const std::string& method) {
        server.onCall(method, [this, method](const zt::test::ReceivedCall& c) {
            server.sendException(method, Value("refused"), c.callbackId);
            return std::optional<Value>();
        });
    }
    std::vector<std::string> blocked() { return UserInteractionScreen::blockedPhotoUsers("ana"); }
};

TEST_F(PlayerCardTest, TheCardShowsThePlayersData) {
    server.answer("MobileLoginHandler.requestPlayerData", data(950, 0, 12, false, false, -1, true, 88));
    auto* card = openCard("bia");
    ASSERT_TRUE(card);
    ASSERT_TRUE(card->clip()->visible());
    auto asked = server.callsOf("MobileLoginHandler.requestPlayerData");
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].args[0].text(), "bia");
    EXPECT_EQ(card->field("nick")->text(), "bia");
    // The level shows whole; its emblem stops at 899.
    EXPECT_EQ(card->field("levelBox/value")->text(), "950");
    EXPECT_EQ(card->field("trophyBox/value")->text(), "0");
    EXPECT_EQ(std::static_pointer_cast<pf::MovieClip>(card->part("trophyBox"))->currentFrame(), 2);
    EXPECT_EQ(std::static_pointer_cast<pf::MovieClip>(card->part("achievementsBox"))->currentFrame(), 1);
    EXPECT_EQ(card->field("balance")->text(), "...");
    EXPECT_TRUE(card->part("vip")->visible());
    EXPECT_EQ(card->userId, 88);
    EXPECT_EQ(label(*card, "friendSlot"), upper("tournamentAddPlayer"));
    EXPECT_EQ(label(*card, "photoSlot"), upper("reportPhoto"));
    tap(card->part("close"));
    EXPECT_NE(active(), card);
}

TEST_F(PlayerCardTest, AddingAndRemovingAFriendFollowsTheServersAnswers) {
    server.answer("MobileLoginHandler.requestPlayerData", data(3, 1, 1, false, false, 1500, false, 88));
    server.answer("MobileLoginHandler.addFriend", Value(true));
    server.answer("MobileLoginHandler.removeFriend", Value(true));
    auto* card = openCard("bia");
    ASSERT_TRUE(card);
    tap(card->part("friendSlot"));
    ASSERT_TRUE(runUntil([&] { return card->isFriend; }, 3000));
    EXPECT_EQ(label(*card, "friendSlot"), upper("removeFriend"));
    EXPECT_TRUE(stageShows(ResourceBundle::get("friendAdded", "bia")));
    tap(card->part("friendSlot"));
    ASSERT_TRUE(runUntil([&] { return !card->isFriend; }, 3000));
    EXPECT_EQ(label(*card, "friendSlot"), upper("addFriend"));
    EXPECT_EQ(server.callsOf("MobileLoginHandler.addFriend").size(), 1u);
    EXPECT_EQ(server.callsOf("MobileLoginHandler.removeFriend").size(), 1u);
}

// The answer's value is not examined: a refusal, an error and no value all turn the label and the flag.
TEST_F(PlayerCardTest, AnyAnswerToAToggleTurnsItsLabel) {
    server.answer("MobileLoginHandler.requestPlayerData", data(3, 1, 1, false, true, 10, false, 88));
    answerWithError("MobileLoginHandler.unblockUser");
    server.answer("MobileLoginHandler.blockUser", Value(false));
    server.answer("MobileLoginHandler.addFriend", Value());
    auto* card = openCard("bia");
    ASSERT_TRUE(card);
    EXPECT_EQ(label(*card, "blockSlot"), upper("unblockUser"));
    tap(card->part("blockSlot"));
    ASSERT_TRUE(runUntil([&] { return !card->isBlocked; }, 3000));
    EXPECT_EQ(label(*card, "blockSlot"), upper("blockUser"));
    EXPECT_TRUE(stageShows(ResourceBundle::get("userUnblocked", "bia")));
    tap(card->part("blockSlot"));
    ASSERT_TRUE(runUntil([&] { return card->isBlocked; }, 3000));
    EXPECT_EQ(label(*card, "blockSlot"), upper("unblockUser"));
    tap(card->part("friendSlot"));
    ASSERT_TRUE(runUntil([&] { return card->isFriend; }, 3000));
    EXPECT_TRUE(stageShows(ResourceBundle::get("friendAdded", "bia")));
    EXPECT_EQ(card->field("levelBox/label")->text(), ResourceBundle::get("level"));
}

TEST_F(PlayerCardTest, AnErrorOrNoAnswerClosesTheCard) {
    answerWithError("MobileLoginHandler.requestPlayerData");
    ScreenHooks::hooks().openPlayerCard("bia");
    auto* card = dynamic_cast<UserInteractionScreen*>(active());
    ASSERT_TRUE(card);
    ASSERT_TRUE(runUntil([&] { return !dynamic_cast<UserInteractionScreen*>(active()); }, 3000));

    // An answer that never comes: the card closes itself after 10.5 s, unseen.
    server.onCall("MobileLoginHandler.requestPlayerData",
                  [](const zt::test::ReceivedCall&) { return std::optional<Value>(); });
    ScreenHooks::hooks().openPlayerCard("caio");
    auto* late = dynamic_cast<UserInteractionScreen*>(active());
    ASSERT_TRUE(late);
    run(10000);
    EXPECT_EQ(active(), late);
    EXPECT_FALSE(late->clip()->visible());
    run(700);
    EXPECT_FALSE(dynamic_cast<UserInteractionScreen*>(active()));
}

TEST_F(PlayerCardTest, TheSlotsFollowTheViewer) {
    server.answer("MobileLoginHandler.requestPlayerData", data(3, 1, 1, false, false, 10, false, 77));
    // The own card.
    auto* own = openCard("ana");
    ASSERT_TRUE(own);
    EXPECT_EQ(label(*own, "friendSlot"), upper("tableExtract"));
    EXPECT_EQ(label(*own, "messageSlot"), upper("txtFriends"));
    EXPECT_EQ(label(*own, "photoSlot"), upper("changeAvatar"));
    own->closeThis();
    // The own card's achievements slot follows the pass status the server holds, not the record's flag.
    auto user = DIVUUser::getInstance();
    for (const bool pass : {true, false}) {
        SCOPED_TRACE(pass);
        user->setPassportUser(pass);
        user->playPass = !pass;
        own = openCard("ana");
        ASSERT_TRUE(own);
        EXPECT_EQ(own->part("blockSlot")->visible(), pass);
        if (pass) {
            EXPECT_EQ(label(*own, "blockSlot"), ResourceBundle::get("achievementsUpper"));
        }
        own->closeThis();
    }
    user->playPass = false;
    // An underage viewer sees block and photo only, and no profile button.
    DIVUUser::getInstance()->isUnderage = true;
    auto* young = openCard("bia");
    ASSERT_TRUE(young);
    EXPECT_FALSE(young->part("friendSlot")->visible());
    EXPECT_FALSE(young->part("messageSlot")->visible());
    EXPECT_TRUE(young->part("blockSlot")->visible());
    EXPECT_TRUE(young->part("photoSlot")->visible());
    EXPECT_FALSE(young->part("profileButton")->visible());
    young->closeThis();
    DIVUUser::getInstance()->isUnderage = false;
    // Bots and a second card do not open.
    EXPECT_FALSE(zt::FriendsSeams::cardMayOpen("bot-3"));
    EXPECT_FALSE(zt::FriendsSeams::cardMayOpen("bot"));
    EXPECT_TRUE(zt::FriendsSeams::cardMayOpen("bia"));
}

// A viewer who has not signed in still has a user, the placeholder: another player's card keeps its
// block and photo slots, reached through an opener that does not refuse such a viewer (a search result).
// Only with no user at all are the slots hidden.
TEST_F(PlayerCardTest, OnlyAViewerWithNoUserAtAllSeesNoSlots) {
    server.answer("MobileLoginHandler.requestPlayerData", data(3, 1, 1, false, false, 10, false, 77));
    const auto signedIn = DIVUUser::getInstance();
    struct Case {
        std::shared_ptr<DIVUUser> viewer;
        bool slots;
    } cases[] = {{DIVUUser::makePlaceholder(), true}, {nullptr, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.slots);
        DIVUUser::setInstance(c.viewer);
        UserInteractionScreen::open("bia");
        auto* card = dynamic_cast<UserInteractionScreen*>(active());
        ASSERT_TRUE(card);
        runUntil([&] { return card->clip()->visible(); }, 3000);
        for (const char* slot : {"blockSlot", "photoSlot"}) EXPECT_EQ(card->part(slot)->visible(), c.slots) << slot;
        card->closeThis();
        run(300);
    }
    DIVUUser::setInstance(signedIn);
}

TEST_F(PlayerCardTest, TheOwnCardsStatementPerformanceAndAchievementsLeadSomewhere) {
    server.answer("MobileLoginHandler.requestPlayerData", data(3, 1, 4, false, false, 10, false, 77));
    auto* own = openCard("ana");
    ASSERT_TRUE(own);
    // The coin statement is the bottom bar's: a page address that is not a web page opens nothing; a web
    // page opens inside the app, marked as seen from the app, in the bar's own viewer.
    server.answer("MobileLoginHandler.getCreditsReportLink", Value("javascript:alert(1)"));
    ASSERT_TRUE(tapWhereHit(own->part("friendSlot")));
    ASSERT_TRUE(waitForCalls("MobileLoginHandler.getCreditsReportLink"));
    run(300);
    EXPECT_FALSE(zt::WebViewer::isOpen());
    zt::DIVUSharedController::getInstance()->forgetCached("MobileLoginHandler.getCreditsReportLink", nullptr);
    server.answer("MobileLoginHandler.getCreditsReportLink", Value("https://www.example.com/extrato?u=77"));
    ASSERT_TRUE(tapWhereHit(own->part("friendSlot")));
    ASSERT_TRUE(runUntil([&] { return zt::WebViewer::isOpen(); }, 3000));
    EXPECT_EQ(zt::WebViewer::current()->url(), "https://www.example.com/extrato?u=77&app=true");
    EXPECT_EQ(zt::BottomBar::getCurrentWebViewer(), zt::WebViewer::current());
    zt::WebViewer::closeWebView();
    // The performance of the nick on the card.
    tap(own->part("performanceButton"));
    run(300);
    ASSERT_TRUE(active() && active()->typeName() == "DesemprenhoScreen");
    EXPECT_EQ(active()->parentScreen(), own) << "on top of the card";
    // The card is laid out again on the way back, which closes it, as a rotation does.
    active()->close();
    run(300);
    own = openCard("ana");
    ASSERT_TRUE(own);
    // The own card's achievements.
    tap(own->part("achievementsBox"));
    run(300);
    EXPECT_TRUE(active() && active()->typeName() == "AchievementScreen");
}

TEST_F(PlayerCardTest, TheCardAndTheMessagingScreenOpenEachOther) {
    server.answer("MobileLoginHandler.requestPlayerData", data(3, 1, 1, true, false, 10, false, 88));
    server.answer("MobileLoginHandler.getFalatrixFriends", Value(pf::List::make()));
    // From anywhere, the card's message slot opens the messaging screen on the conversation.
    auto* card = openCard("bia");
    ASSERT_TRUE(card);
    tap(card->part("messageSlot"));
    run(300);
    auto* messaging = dynamic_cast<zt::FalatrixScreen*>(active());
    ASSERT_TRUE(messaging);
    EXPECT_EQ(messaging->chatWith, "bia");
    // From the messaging screen, the card switches it to the conversation and leaves no card behind.
    messaging->backToChatList();
    ScreenHooks::hooks().openPlayerCard("caio");
    auto* second = dynamic_cast<UserInteractionScreen*>(active());
    ASSERT_TRUE(second);
    ASSERT_TRUE(runUntil([&] { return second->clip()->visible(); }, 3000));
    tap(second->part("messageSlot"));
    run(300);
    EXPECT_EQ(active(), messaging);
    EXPECT_EQ(messaging->chatWith, "caio");
}

TEST_F(PlayerCardTest, APictureAddressTellsWhetherItMayBeReported) {
    struct Case {
        const char* address;
        bool reportable;
    } cases[] = {{"https://img.example.com/avatars/ph_123.jpg", true},
                 {"https://img.example.com/avatars/am_123.jpg", false},
                 {"https://img.example.com/avatars/x_1.png", false},
                 {"https://img.example.com/avatars/x_1.png.jpg", false},
                 {"https://img.example.com/avatars/x_1.jpg.png", true},
                 {"https://img.example.com/avatars/amigo_1.jpg", true}};
    for (const auto& c : cases)
        EXPECT_EQ(UserInteractionScreen::isReportableFile(c.address), c.reportable) << c.address;
}

TEST_F(PlayerCardTest, APhotoReportHidesThePictureFromTheFirstSendOn) {
    server.answer("MobileLoginHandler.requestPlayerData", data(3, 1, 1, false, false, 10, false, 88));
    server.answer("MobileLoginHandler.getAvatarURL", Value("https://img.example.com/avatars/ph_88.jpg"));
    site.serve("/community/send_report.jsp", 500, "no");
    auto* card = openCard("bia");
    ASSERT_TRUE(card);
    tap(card->part("photoSlot"));
    ASSERT_TRUE(runUntil([&] { return card->reportDialog() != nullptr; }, 3000));
    auto d = card->reportDialog();
    EXPECT_EQ(d->textField("title")->text(), upper("reportPhoto"));

    // No reason: refused, yet the picture is hidden from now on.
    tap(d->element("send"));
    EXPECT_TRUE(stageShows(ResourceBundle::get("reportPhotoMustSelect")));
    EXPECT_EQ(blocked(), std::vector<std::string>{"bia"});
    // Only the boxes tick, not the option texts beside them.
    tap(d->element("msgFaking"));
    EXPECT_EQ(d->element<pf::MovieClip>("checkboxFaking")->currentFrame(), 1);
    // The first box, then the second: the second counts.
    tap(d->element("checkboxFaking"));
    tap(d->element("checkboxInadequate"));
    EXPECT_EQ(d->element<pf::MovieClip>("checkboxFaking")->currentFrame(), 1);
    EXPECT_EQ(d->element<pf::MovieClip>("checkboxInadequate")->currentFrame(), 2);
    // The preset text and a text of 30 characters are refused.
    tap(d->element("send"));
    EXPECT_TRUE(stageShows(ResourceBundle::get("reportPhotoMustExplain")));
    tap(d->element("msg"));
    EXPECT_EQ(d->textField("msg")->text(), "");
    // The explanation takes as much as the viewer types.
    d->textField("msg")->userTypes(std::string(600, 'b'));
    EXPECT_EQ(d->textField("msg")->text(), std::string(600, 'b'));
    d->textField("msg")->setText(std::string(30, 'a'));
    tap(d->element("send"));
    EXPECT_TRUE(stageShows(ResourceBundle::get("minimumMsgSize", 30)));
    EXPECT_EQ(site.hits("/community/send_report.jsp"), 0);

    // 31 characters with signs that must travel intact; the request completes, whatever the site
    // answers, and the concluding dialog shows.
    const std::string text = "foto falsa & feia = não é ela #1";
    ASSERT_GT(ChatText::length(text), 30u);
    d->textField("msg")->setText(text);
    tap(d->element("send"));
    ASSERT_TRUE(runUntil([&] { return site.hits("/community/send_report.jsp") == 1; }, 5000));
    ASSERT_TRUE(runUntil([&] { return card->concludedDialog() != nullptr; }, 5000));
    // The site read exactly the five fields (shown decoded, by name).
    EXPECT_EQ(site.requests().back(),
              "GET /community/send_report.jsp?denouncedId=88&denouncerId=77&reason=inadequate"
              "&report_explanation=" +
                  text + "&type=avatar");
    EXPECT_EQ(blocked(), std::vector<std::string>{"bia"});
    EXPECT_FALSE(card->reportDialog());
    tap(card->concludedDialog()->element("okButton"));
    EXPECT_FALSE(card->concludedDialog());
    card->avatarDenounceComplete();
    EXPECT_EQ(blocked(), std::vector<std::string>{"bia"});
}

}  // namespace
