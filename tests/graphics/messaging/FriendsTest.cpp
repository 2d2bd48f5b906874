/*
 * Drives the friend list and private conversations of a signed-in app against a fake server, from
 * the server's answers and pushed calls to the rows, bubbles and buttons shown and the messages
 * stored. A test registers its answers and stored messages first, then opens the list, taps a row
 * to reach the conversation, and checks both the display and the store. Requests and pushes are
 * handled on an event loop, so checks come after running that loop, except where a test wants to
 * prove that an effect is immediate. The message store is reached through a shared register, which
 * lets a test read what a screen wrote.
 */
#include <gtest/gtest.h>

#include "../AppFixture.h"
#include "graphics/chat/ChatDynamicTextBox.h"
#include "graphics/chat/MessageScreen.h"
#include "graphics/chat/messaging/Falatrix.h"
#include "graphics/chat/messaging/FriendListScreen.h"
#include "graphics/chat/messaging/PrivateMessages.h"
#include "graphics/screen/Dialog.h"
#include "graphics/screen/ScreenHooks.h"
#include "platform/display/MouseEvent.h"
#include "platform/loop/EventLoop.h"

using pf::Value;
using zt::DIVUUser;
using zt::FriendListScreen;
using zt::MessageScreen;
using zt::PrivateMessages;
using zt::Register;
using zt::ResourceBundle;
using zt::Screen;

namespace {

/// The app signed in as "ana" on the game choice, with the friend list and its conversations.
class FriendsTest : public zt::test::AppTest {
  protected:
    // The account and the login answer have to be in place before start(), because the sign-in
    // runs from there. The lobby wait comes second so that active() is a settled screen when a
    // test adds its list to it. A failed assertion here makes googletest skip the test body.
    void SetUp() override {
        storeAccount("ana", "segredo");
        acceptLogin("ana", "segredo");
        start();
        ASSERT_TRUE(runUntil([&] { return DIVUUser::isLogged(); }, 40000));
        ASSERT_TRUE(runUntil([&] { return lobbyShown(); }));
        // Gives the location request an empty map by default, so that tests which don't care about
        // locations needn't answer it. The first test feeds its own map straight to the list
        // instead.
        server.answer("MobileLoginHandler.getFalatrixFriendsLocation", Value(pf::Map::make()));
    }
    void TearDown() override { Falatrix::closeCurrent(); }
    using Falatrix = zt::Falatrix;

    // Builds a new object per call over the shared register. What one temporary stores is read
    // back through another, so the tests rely on the messages living in the register and not in
    // this object.
    PrivateMessages messages() { return PrivateMessages(Register::getInstance(), "ana"); }
    // The friends answer is a pair of name lists, online first and offline second. The order
    // matters: swapping them would change both the row order and friendListOnline.
    static Value lists(std::vector<std::string> online, std::vector<std::string> offline) {
        auto on = pf::List::make(), off = pf::List::make();
        for (auto& n : online) on->push_back(Value(n));
        for (auto& n : offline) off->push_back(Value(n));
        return Value(pf::List::make({Value(on), Value(off)}));
    }
    // The answer is read by position. Slot 3, counted from 0, says whether the player is a friend
    // and slot 4 whether they are blocked; these two drive the contact bar buttons, and the other
    // slots stay fixed in these tests.
    static Value data(bool friends, bool blocked) {
        return Value(pf::List::make({Value(3), Value(1), Value(1), Value(friends), Value(blocked), Value(10),
                                     Value(false), Value(88)}));
    }
    // Answers and stored messages must be set up before this call, since loading starts here. The
    // result of the wait is dropped, so a test that depends on a finished load has to check loaded
    // itself.
    std::shared_ptr<FriendListScreen> openList() {
        auto list = std::make_shared<FriendListScreen>();
        active()->addScreen(list);
        runUntil([&] { return list->loaded; }, 3000);
        return list;
    }
    /// The conversation with the partner, opened from the list.
    MessageScreen* conversation(FriendListScreen& list, const std::string& nick) {
        // The nick must already have a row, because at() throws for an unknown key. The result is
        // null if the tap did not bring up a conversation, so callers assert on it; the pointer
        // owns nothing.
        tap(list.friendEntryMap.at(nick));
        run(300);
        return dynamic_cast<MessageScreen*>(active());
    }
    // Sends the click directly to the object, with no coordinates involved. Visibility is not
    // checked here, so tests check it separately where it matters. The assertion is fatal for this
    // helper alone: the calling test carries on after it.
    static void tap(const pf::DisplayObjectPtr& o) {
        ASSERT_TRUE(o);
        pf::MouseEvent click(pf::MouseEvent::CLICK);
        o->dispatchEvent(click);
    }
    // The named child must exist in the row and be a text field.
    static std::string text(const pf::MovieClipPtr& row, const std::string& name) {
        return std::dynamic_pointer_cast<pf::TextField>(row->getChildByName(name))->text();
    }
    // Reads the names from the display children in their order, so comparing the result checks
    // sorting and filtering as displayed, not just the list's own data. Children of other types
    // are skipped, which also makes the static cast valid.
    std::vector<std::string> rowNames(FriendListScreen& list) {
        std::vector<std::string> out;
        for (const auto& r : list.container()->children())
            if (r->typeName() == "FriendListEntry")
                out.push_back(text(std::static_pointer_cast<pf::MovieClip>(r), "userName"));
        return out;
    }
    // Plays the server calling the client, then runs the loop so that the call has been handled
    // before the test looks at the result.
    void serverCalls(const std::string& fullMethod, pf::List args) {
        server.call(fullMethod, std::move(args));
        run(300);
    }
    // Uses the event loop's wall clock, so a test can compare it with the arrival times that the
    // client stores.
    int64_t now() { return pf::EventLoop::current().wallNow(); }
};

TEST_F(FriendsTest, TheListShowsFriendsThenPartnersWithTheirLastMessages) {
    messages().storeReceived("duda", "até amanhã", 1700000000000.0);
    messages().addPartner("duda");
    messages().addPartner("");
    // bia is in both lists and must get a single row, as an online friend. duda is in neither and
    // gets a row from the stored partners, after the friends.
    server.answer("MobileLoginHandler.getFalatrixFriends", lists({"bia"}, {"caio", "bia"}));
    auto list = openList();
    ASSERT_TRUE(list->loaded);
    EXPECT_EQ(rowNames(*list), (std::vector<std::string>{"bia", "caio", "duda"}));
    auto duda = list->friendEntryMap.at("duda");
    EXPECT_EQ(text(duda, "lastMsg"), "até amanhã");
    // The expected text comes from the same formatter, so this checks that the stored moment
    // reaches the row, not how a time is written.
    EXPECT_EQ(text(duda, "time"), MessageScreen::formatTime(1700000000000));
    EXPECT_EQ(std::static_pointer_cast<pf::MovieClip>(duda->getChildByName("status"))->currentFrame(), 2);
    EXPECT_FALSE(list->part("noFriends")->visible());
    if (Screen::isLandscape()) {
        // Until a row is chosen, the conversation's side says what to do.
        auto pick = list->part("pickFriend");
        ASSERT_TRUE(pick && pick->visible());
        EXPECT_EQ(text(std::dynamic_pointer_cast<pf::MovieClip>(pick), "txt"),
                  ResourceBundle::get("friendListPickFriend"));
    }

    // Locations are cut to the width of the orientation.
    const bool land = Screen::isLandscape();
    const size_t cut = FriendListScreen::locationCut(land);
    // The limit itself still fits. If the cut were 10, bia's 10 letters would stay whole, while
    // caio's 11 would become 10 letters plus "...". A name without a row is passed over.
    list->getFalatrixFriendsLocation(Value(pf::Map::make({{"bia", Value(std::string(cut, 'x'))},
                                                          {"caio", Value(std::string(cut + 1, 'y'))},
                                                          {"nobody", Value("z")}})));
    EXPECT_EQ(text(list->friendEntryMap.at("bia"), "location"), std::string(cut, 'x'));
    EXPECT_EQ(text(list->friendEntryMap.at("caio"), "location"), std::string(cut, 'y') + "...");

    // Typing states, then a friend who comes online goes to the end of the online friends, filter dropped.
    serverCalls("MessageScreen.onTypingMessage", {Value("bia"), Value("on")});
    EXPECT_EQ(text(list->friendEntryMap.at("bia"), "lastMsg"), ResourceBundle::get("writing"));
    serverCalls("MessageScreen.onTypingMessage", {Value("bia"), Value("done")});
    EXPECT_EQ(text(list->friendEntryMap.at("bia"), "lastMsg"), ResourceBundle::get("wroteMsg"));
    serverCalls("MessageScreen.onTypingMessage", {Value("bia"), Value("clr")});
    EXPECT_EQ(text(list->friendEntryMap.at("bia"), "lastMsg"), "");
    // The filter is case-sensitive: "ca" finds caio, "CA" finds no row.
    list->filterSearch("ca");
    EXPECT_EQ(rowNames(*list), std::vector<std::string>{"caio"});
    list->filterSearch("CA");
    EXPECT_TRUE(rowNames(*list).empty());
    // A filter that hides bia and duda is set again before the push, so seeing three rows
    // afterwards proves that the push dropped it.
    list->filterSearch("ca");
    serverCalls("MessageScreen.onUserOnline", {Value("caio")});
    // caio moves from the offline list to the end of the online one: {bia} becomes {bia, caio}.
    EXPECT_EQ(list->friendListOnline, (std::vector<std::string>{"bia", "caio"}));
    EXPECT_EQ(rowNames(*list), (std::vector<std::string>{"bia", "caio", "duda"}));
    // Presence of someone without a row changes nothing.
    serverCalls("MessageScreen.onUserOnline", {Value("zeca")});
    EXPECT_EQ(list->friendListOnline.size(), 2u);
}

TEST_F(FriendsTest, TheMenusHookOpensTheListOverTheActiveScreen) {
    server.answer("MobileLoginHandler.getFalatrixFriends", lists({"bia"}, {}));
    // Kept to compare identity later: going back must return to this same screen, not to a new one
    // like it.
    Screen* lobby = active();
    zt::ScreenHooks::hooks().openFriendList();
    // Checked without running the loop, so the hook has to open the screen at once; only its
    // contents arrive later.
    auto* list = dynamic_cast<FriendListScreen*>(active());
    ASSERT_TRUE(list);
    ASSERT_TRUE(runUntil([&] { return list->loaded; }, 3000));
    EXPECT_EQ(rowNames(*list), std::vector<std::string>{"bia"});
    list->goBack();
    run(300);
    EXPECT_EQ(active(), lobby);
    // Signed out, nothing opens.
    zt::DIVUUser::setInstance(nullptr);
    zt::ScreenHooks::hooks().openFriendList();
    EXPECT_EQ(active(), lobby);
}

TEST_F(FriendsTest, NoFriendsOffersThePlayerSearch) {
    int searches = 0;
    FriendListScreen::Road r;
    r.openPlayerSearch = [&](Screen&) { ++searches; };
    // The road is shared static state, so a copy is taken before it is replaced.
    auto saved = FriendListScreen::road();
    FriendListScreen::setRoad(r);
    server.answer("MobileLoginHandler.getFalatrixFriends", lists({}, {}));
    auto list = openList();
    EXPECT_TRUE(list->part("noFriends")->visible());
    // This part need not exist, so it is checked only when found; if present, it must give way to
    // the no-friends notice.
    if (auto pick = list->part("pickFriend")) {
        EXPECT_FALSE(pick->visible());
    }
    ASSERT_TRUE(list->part("invite")->visible());
    tap(list->part("invite"));
    EXPECT_EQ(searches, 1);
    // The installed function holds a reference to the local counter, which ends with this test, so
    // the earlier road goes back in.
    FriendListScreen::road() = saved;
}

TEST_F(FriendsTest, ABadFriendsAnswerShowsNothingAndStaysUp) {
    server.answer(
        "MobileLoginHandler.getFalatrixFriends",
        Value(pf::List::make({Value(pf::List::make({Value(7), Value(""), Value("ok\xff")})), Value(3)})));
    auto list = openList();
    // The number among the names is dropped, and so is the 3 standing where the offline list
    // belongs. The name with an invalid byte keeps its row, with that byte replaced by U+FFFD,
    // which is EF BF BD in UTF-8.
    EXPECT_EQ(rowNames(*list), std::vector<std::string>{"ok\xEF\xBF\xBD"});
    EXPECT_FALSE(Screen::hasSimpleLoading());
}

TEST_F(FriendsTest, AConversationShowsItsHistoryReceivesAndAnswers) {
    const int64_t t = now();
    auto m = messages();
    // 86400000 is one day in milliseconds, so this message is seven days older than the next and
    // the two fall on different days.
    m.storeReceived("bia", "oi", static_cast<double>(t - 86400000LL * 7));
    m.storeSent("bia", "tudo bem?", static_cast<double>(t));
    // Two notifications from bia and one from caio: opening bia's conversation must clear exactly
    // the first two.
    m.addNotification({"n1", 0, "app//user_message", "bia", "social"});
    m.addNotification({"n2", 0, "app//user_message", "bia", "social"});
    m.addNotification({"n3", 0, "app//user_message", "caio", "social"});
    server.answer("MobileLoginHandler.getFalatrixFriends", lists({"bia"}, {}));
    server.answer("MobileLoginHandler.requestPlayerData", data(false, false));
    auto list = openList();
    auto* chat = conversation(*list, "bia");
    ASSERT_TRUE(chat);
    EXPECT_EQ(chat->nick, "bia");
    ASSERT_EQ(chat->bubbles().size(), 2u);
    EXPECT_EQ(chat->chatText, (std::vector<std::string>{"bia: oi", "ana: tudo bem?"}));
    // Both of the partner's notifications went, the other's stayed.
    ASSERT_EQ(messages().notifications().size(), 1u);
    EXPECT_EQ(messages().notifications()[0].sender, "caio");
    // Neither friend nor blocked: add and block show.
    ASSERT_TRUE(runUntil([&] { return chat->part("contactBar/addButton")->visible(); }, 3000));
    EXPECT_TRUE(chat->part("contactBar/blockButton")->visible());
    EXPECT_FALSE(chat->part("contactBar/unblockButton")->visible());

    // A message of the partner shows and is stored once, with the moment it arrived.
    serverCalls("MessageScreen.onPrivateMessage",
                {Value("bia"), Value("bora jogar?"), Value::number(t - 5000.0)});
    ASSERT_EQ(chat->bubbles().size(), 3u);
    auto h = messages().history("bia");
    ASSERT_EQ(h.size(), 3u);
    EXPECT_EQ(h.back().text, "bora jogar?");
    // The server's time was 5000 before t, yet the stored one is not earlier than t: the client's
    // clock on arrival decides.
    EXPECT_GE(h.back().time, t);
    // A third person's changes nothing here.
    serverCalls("MessageScreen.onPrivateMessage", {Value("caio"), Value("e aí"), Value::number(t)});
    EXPECT_EQ(chat->bubbles().size(), 3u);
    EXPECT_TRUE(messages().history("caio").empty());

    // The user answers; the confirmation shows and stores the text that went.
    server.answer("MobileLoginHandler.sendFalatrixMessage", Value(true));
    // The spaces around the text must be gone from what is sent, shown and stored.
    chat->input()->setText("  bora!  ");
    tap(chat->part("sendButton"));
    ASSERT_TRUE(waitForCalls("MobileLoginHandler.sendFalatrixMessage"));
    auto sent = server.callsOf("MobileLoginHandler.sendFalatrixMessage");
    EXPECT_EQ(sent[0].args[0].text(), "bia");
    EXPECT_EQ(sent[0].args[1].text(), "bora!");
    // The fourth bubble waits for the server's true answer, so the request being sent is not
    // enough to end this wait.
    ASSERT_TRUE(runUntil([&] { return chat->bubbles().size() == 4u; }, 3000));
    EXPECT_EQ(chat->input()->text(), "");
    EXPECT_EQ(messages().history("bia").back().text, "bora!");
    EXPECT_TRUE(messages().history("bia").back().mine);

    // A refused message is neither shown nor stored, and the field is emptied.
    server.answer("MobileLoginHandler.sendFalatrixMessage", Value(false));
    chat->input()->setText("de novo");
    tap(chat->part("sendButton"));
    ASSERT_TRUE(runUntil([&] { return chat->input()->text().empty(); }, 3000));
    EXPECT_EQ(chat->bubbles().size(), 4u);
    EXPECT_EQ(messages().history("bia").size(), 4u);
}

TEST_F(FriendsTest, AnEmptyLandscapePaneStillAsksForThePlayerData) {
    ASSERT_TRUE(Screen::isLandscape());
    server.answer("MobileLoginHandler.getFalatrixFriends", lists({"bia"}, {}));
    server.answer("MobileLoginHandler.requestPlayerData", data(false, false));
    auto list = openList();
    // Forgets the requests made so far, so the count below covers the pane alone.
    server.clearCalls();
    auto pane = std::make_shared<MessageScreen>("");
    list->addScreen(pane, true);
    ASSERT_TRUE(waitForCalls("MobileLoginHandler.requestPlayerData"));
    auto asked = server.callsOf("MobileLoginHandler.requestPlayerData");
    ASSERT_EQ(asked.size(), 1u);
    ASSERT_EQ(asked[0].args.size(), 1u);
    EXPECT_EQ(asked[0].args[0].text(), "");
    // The answer leaves the pane empty: no contact bar, no input.
    run(300);
    // The loop has run since the request, so a late answer would have shown its effect by now.
    EXPECT_FALSE(pane->part("contactBar")->visible());
    EXPECT_TRUE(pane->bubbles().empty());
}

TEST_F(FriendsTest, BadMessagesAreShownSafely) {
    server.answer("MobileLoginHandler.getFalatrixFriends", lists({"bia"}, {}));
    auto list = openList();
    auto* chat = conversation(*list, "bia");
    ASSERT_TRUE(chat);
    const std::string huge(10000, 'k');
    serverCalls("MessageScreen.onPrivateMessage", {Value("bia"), Value(""), Value::number(1.0)});
    serverCalls("MessageScreen.onPrivateMessage", {Value("bia"), Value("   "), Value::number(1.0)});
    EXPECT_EQ(chat->bubbles().size(), 2u);
    // The text ends in the first byte of an unfinished UTF-8 pair, which becomes U+FFFD. The
    // negative time must not reach the store either, as the check for a positive one shows.
    serverCalls("MessageScreen.onPrivateMessage", {Value("bia"), Value("meio\xc3"), Value::number(-4.0)});
    serverCalls("MessageScreen.onPrivateMessage", {Value("bia"), Value(huge), Value::number(2e15)});
    ASSERT_EQ(chat->bubbles().size(), 4u);
    auto h = messages().history("bia");
    ASSERT_EQ(h.size(), 4u);
    EXPECT_EQ(h[2].text, "meio\xEF\xBF\xBD");
    EXPECT_GT(h[2].time, 0);
    // A long text is stored whole and shown cut.
    EXPECT_EQ(h[3].text, huge);
    // The cut applies to the bubble's own text: fewer than 300 bytes of the 10000 stored.
    auto bubble = std::dynamic_pointer_cast<zt::ChatDynamicTextBox>(chat->bubbles()[3]);
    ASSERT_TRUE(bubble);
    EXPECT_LT(bubble->bubbleMessage.size(), 300u);
}

TEST_F(FriendsTest, BlockingTurnsTheButtonsAtOnceAndClearingKeepsTheReportLines) {
    messages().storeReceived("bia", "oi", 1700000000000.0);
    messages().addPartner("bia");
    // A second partner shows later that clearing removes bia and leaves the others' entries alone.
    messages().addPartner("caio");
    server.answer("MobileLoginHandler.getFalatrixFriends", lists({"bia"}, {}));
    server.answer("MobileLoginHandler.requestPlayerData", data(true, false));
    // Refuses the block with an exception sent under the call's own callbackId, which ties it to
    // the request the client is waiting on.
    server.onCall("MobileLoginHandler.blockUser", [this](const zt::test::ReceivedCall& c) {
        server.sendException("MobileLoginHandler.blockUser", Value("no"), c.callbackId);
        return std::optional<Value>();
    });
    auto list = openList();
    auto* chat = conversation(*list, "bia");
    ASSERT_TRUE(chat);
    ASSERT_TRUE(runUntil([&] { return chat->part("contactBar/blockButton")->visible(); }, 3000));
    EXPECT_FALSE(chat->part("contactBar/addButton")->visible());
    tap(chat->part("contactBar/blockButton"));
    // No loop runs between the tap and this check, so the buttons must switch before the server
    // has replied.
    EXPECT_FALSE(chat->part("contactBar/blockButton")->visible());
    EXPECT_TRUE(chat->part("contactBar/unblockButton")->visible());
    // Even an error answer tells of the block.
    ASSERT_TRUE(runUntil([&] { return stageShows(ResourceBundle::get("userBlocked", "bia")); }, 3000));
    // Checked again once the error has arrived, since it must not switch the buttons back.
    EXPECT_FALSE(chat->part("contactBar/blockButton")->visible());
    EXPECT_TRUE(chat->part("contactBar/unblockButton")->visible());

    ASSERT_TRUE(chat->part("contactBar/clearButton"));
    tap(chat->part("contactBar/clearButton"));
    auto dialog = chat->optionDialogMc;
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->textField("desc")->text(), ResourceBundle::get("doYouWantToClearMessages", "bia"));
    tap(dialog->element("confirm"));
    // Confirming empties the bubbles, the stored history and bia's partner entry at once, but
    // chatText keeps its line, because the report draws on it.
    EXPECT_TRUE(chat->bubbles().empty());
    EXPECT_TRUE(messages().history("bia").empty());
    EXPECT_EQ(messages().partners(), std::vector<std::string>{"caio"});
    EXPECT_EQ(chat->chatText, std::vector<std::string>{"bia: oi"});
}

}  // namespace
