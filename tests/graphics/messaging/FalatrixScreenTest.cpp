/*
 * Drives the messaging screen of a signed-in app against a fake server, through its list of rows,
 * conversations, search, new-conversation list and emoji panel. A typical test fills the message
 * store, opens the screen with the friends the server is to tell, taps parts or pushes server
 * calls, lets the loop run, and then compares the screen's rows and bubbles with the store and the
 * server's call log. Order matters: stored messages and server answers have to be in place before
 * the step that reads them. The screen and the service share one store, so several tests check
 * which of the two wrote to it.
 */
#include <gtest/gtest.h>

#include "../AppFixture.h"
#include "extension/AdvertsExtension.h"
#include "extension/ExtensionManager.h"
#include "graphics/chat/Chat.h"
#include "graphics/chat/ChatDynamicTextBox.h"
#include "graphics/chat/ChatText.h"
#include "graphics/chat/messaging/Falatrix.h"
#include "graphics/chat/messaging/FalatrixScreen.h"
#include "graphics/chat/messaging/PrivateMessages.h"
#include "graphics/chat/messaging/UserInteractionScreen.h"
#include "graphics/screen/Dialog.h"
#include "graphics/util/ExternalMovieClipsLoader.h"
#include "platform/display/KeyboardEvent.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/SoftKeyboardEvent.h"
#include "platform/tween/Tween.h"
#include "utils/ZTStringUtils.h"

using pf::List;
using pf::Value;
using zt::FalatrixScreen;
using zt::PrivateMessages;
using zt::Register;
using zt::ResourceBundle;
using zt::Screen;

namespace {

/// The app signed in as "ana" on the game choice, the messaging screen opened over it.
class FalatrixScreenTest : public zt::test::AppTest {
  protected:
    void SetUp() override {
        storeAccount("ana", "segredo");
        acceptLogin("ana", "segredo");
        start();
        ASSERT_TRUE(runUntil([&] { return zt::DIVUUser::isLogged(); }, 40000));
        ASSERT_TRUE(runUntil([&] { return lobbyShown(); }));
        // Day bars and time labels read the local calendar.
        setenv("TZ", "UTC", 1);
        // Changing the variable alone need not reach the C library's time conversions; tzset()
        // makes them read it again. With UTC a fixed time falls on the same calendar day on
        // whatever machine runs the tests.
        tzset();
    }
    void TearDown() override { zt::Falatrix::closeCurrent(); }

    PrivateMessages messages() { return PrivateMessages(Register::getInstance(), "ana"); }

    /// Opens the screen with the friends the server tells and waits for its rows.
    std::shared_ptr<FalatrixScreen> openWith(const List& online, const List& offline,
                                             Value locations = Value::null()) {
        // The friends answer is a pair, the online nicks first and the offline ones second. Both
        // answers are set before open(), because the screen asks for its friends as it opens.
        // Locations, if given, map a nick to the text of its place.
        server.answer("MobileLoginHandler.getFalatrixFriends",
                      Value(List::make(
                          {Value(std::make_shared<List>(online)), Value(std::make_shared<List>(offline))})));
        server.answer("MobileLoginHandler.getFalatrixFriendsLocation", locations);
        auto s = FalatrixScreen::open();
        // Fatal assertions need a function that returns void, so this one uses EXPECT and hands
        // back what it has. The callers assert the pointer before they use it.
        EXPECT_TRUE(s);
        if (s) {
            EXPECT_TRUE(waitForCalls("MobileLoginHandler.getFalatrixFriends"));
        }
        // The wait above ends when the question has been asked; the answer still has to arrive and
        // the rows have to be built from it.
        run(600);
        return s;
    }
    std::vector<std::string> rowNicks(const FalatrixScreen& s) const {
        std::vector<std::string> out;
        for (const auto& r : s.appendedUsers) out.push_back(r->nick);
        return out;
    }
    // Sends the event to the object itself, so a part can be tapped without being scrolled to or
    // uncovered first. The type can be changed because the emoji button is worked with MOUSE_UP
    // instead of CLICK.
    static void tap(const pf::DisplayObjectPtr& o, const char* type = pf::MouseEvent::CLICK) {
        ASSERT_TRUE(o);
        pf::MouseEvent e(type);
        o->dispatchEvent(e);
    }
    // Null when the path leads nowhere or to something other than a text field. Slashes in the
    // path step down through nested children.
    static pf::TextFieldPtr text(const pf::DisplayObjectPtr& from, const std::string& path) {
        return std::dynamic_pointer_cast<pf::TextField>(zt::Chat::childAt(from, path));
    }
    /// The bubbles and bars of the open conversation, in order.
    static std::vector<std::string> transcript(const FalatrixScreen& s) {
        // Bubbles keep their text after "bubble:", so one that shows nothing but an emoji comes
        // out as a bare "bubble:". Children of other kinds are skipped, and an empty result can
        // mean an empty panel or no panel.
        std::vector<std::string> out;
        auto c = s.container();
        if (!c) return out;
        for (const auto& ch : c->children()) {
            if (auto b = std::dynamic_pointer_cast<zt::ChatDynamicTextBox>(ch))
                out.push_back("bubble:" + b->bubbleMessage);
            else if (ch->name() == "ChatDay")
                out.push_back("day");
            else if (ch->name() == "AddedFriendAlert")
                out.push_back("request");
        }
        return out;
    }
    // setText replaces whatever the field holds, the placeholder included. Nothing is awaited
    // here: the server's confirmation is handled when the test next runs the loop, which lets a
    // test change the field in between.
    void typeAndSend(FalatrixScreen& s, const std::string& line) {
        s.field("messageBar/input")->setText(line);
        tap(s.part("messageBar/send"));
    }
};

TEST_F(FalatrixScreenTest, TheListShowsRowsWithMessagesNewestFirstThenOnlineThenOffline) {
    auto m = messages();
    m.storeReceived("caio", "até amanhã", 1700000000000.0);
    m.storeReceived("duda", "e aí?", 1700000500000.0);
    m.addPartner("duda");
    m.countUnread("duda");
    m.countUnread("duda");
    auto locations = pf::Map::make();
    locations->put("bia", Value("Truco Paulista - mesa 12 da sala Galera"));
    auto s = openWith({Value("bia"), Value("eva")}, {Value("caio")}, Value(locations));
    ASSERT_TRUE(s);
    EXPECT_TRUE(s->isOnChatList);
    // duda and caio have stored messages and come first, duda ahead because 1700000500000 is later
    // than 1700000000000. That caio is offline does not count against him there. bia and eva,
    // online but without messages, follow in the server's order.
    EXPECT_EQ(rowNicks(*s), (std::vector<std::string>{"duda", "caio", "bia", "eva"}));
    // duda has a stored conversation but is no friend: offline, without a mark; the count shows.
    auto duda = s->usersMap.at("duda");
    EXPECT_FALSE(duda->isFriend);
    EXPECT_FALSE(duda->clip->getChildByName("friendMark")->visible());
    EXPECT_EQ(text(duda->clip, "count")->text(), "2");
    EXPECT_EQ(text(duda->clip, "lastMsg")->text(), "e aí?");
    auto bia = s->usersMap.at("bia");
    EXPECT_TRUE(bia->clip->getChildByName("friendMark")->visible());
    EXPECT_EQ(text(bia->clip, "lastMsg")->text(), ResourceBundle::get("addedYou"));
    EXPECT_FALSE(text(bia->clip, "count")->visible());
    // The app runs in landscape, which cuts a location at 31 characters; the indicator says "at a place".
    ASSERT_TRUE(Screen::isLandscape());
    // The cut falls inside "sala": "Truco Paulista - mesa 12 da sal" is 31 characters, and the
    // three dots are added on top of them.
    EXPECT_EQ(text(bia->clip, "location")->text(), "Truco Paulista - mesa 12 da sal...");
    EXPECT_EQ(std::dynamic_pointer_cast<pf::MovieClip>(bia->clip->getChildByName("status"))->currentFrame(),
              2);
    EXPECT_FALSE(s->part("emptyState")->visible());
    EXPECT_TRUE(s->part("newChat")->visible());
    // Rows stack top down in that order.
    EXPECT_LT(duda->clip->y(), s->usersMap.at("caio")->clip->y());
    EXPECT_LT(s->usersMap.at("caio")->clip->y(), bia->clip->y());
}

TEST_F(FalatrixScreenTest, NoFriendsAndNoConversationShowTheEmptyPanel) {
    auto s = openWith({}, {});
    ASSERT_TRUE(s);
    EXPECT_TRUE(s->appendedUsers.empty());
    EXPECT_TRUE(s->part("emptyState")->visible());
    EXPECT_FALSE(s->part("newChat")->visible());
    EXPECT_TRUE(stageShows(ResourceBundle::get("togeterIsBetter")));
}

TEST_F(FalatrixScreenTest, AMessageOnTheListIsStoredOnceCountedAndMovesItsRowUp) {
    auto s = openWith({Value("bia"), Value("caio")}, {});
    ASSERT_TRUE(s);
    EXPECT_EQ(rowNicks(*s), (std::vector<std::string>{"bia", "caio"}));
    // The server tells both the service and the screen; the screen keeps it.
    server.call("Falatrix.onPrivateMessage", {Value("caio"), Value("bora?"), Value::number(1700000000000.0)});
    server.call("FalatrixScreen.onPrivateMessage",
                {Value("caio"), Value("bora?"), Value::number(1700000000000.0)});
    run(300);
    auto h = messages().history("caio");
    ASSERT_EQ(h.size(), 1u);
    // Kept with the moment it arrived on this device.
    EXPECT_GT(h[0].time, 1700000000000.0);
    // The pushed time, 1700000000000, is not what is kept. This differs from the service's own
    // handler, which stores the time a message came with as long as it is a number.
    EXPECT_LE(h[0].time, static_cast<double>(pf::EventLoop::current().wallNow()));
    EXPECT_EQ(messages().unread("caio"), 1);
    // Two pushes of one message leave one history entry, one unread and no notification: with this
    // screen up the service stands back, and the screen's own handler shows the count on the row
    // instead.
    EXPECT_TRUE(messages().notifications().empty());
    EXPECT_EQ(rowNicks(*s), (std::vector<std::string>{"caio", "bia"}));
    EXPECT_EQ(text(s->usersMap.at("caio")->clip, "count")->text(), "1");
}

TEST_F(FalatrixScreenTest, PresenceAndLocationPushesChangeTheRows) {
    auto s = openWith({Value("bia")}, {Value("caio")});
    ASSERT_TRUE(s);
    // Reads the frame of a row's indicator, which follows the pushes in this test: 3 for offline,
    // 1 for online with no place, 2 for online at a place.
    auto status = [&](const std::string& n) {
        return std::dynamic_pointer_cast<pf::MovieClip>(s->usersMap.at(n)->clip->getChildByName("status"))
            ->currentFrame();
    };
    EXPECT_EQ(status("caio"), 3);
    server.call("FalatrixScreen.onUserOnline", {Value("caio")});
    server.call("FalatrixScreen.onUserLocationChange", {Value("bia"), Value("Buraco")});
    run(300);
    EXPECT_EQ(status("caio"), 1);
    EXPECT_EQ(status("bia"), 2);
    EXPECT_EQ(text(s->usersMap.at("bia")->clip, "location")->text(), "Buraco");
    // An empty place does not mean offline. The friend stays online, so the indicator goes back
    // from 2 to 1 and the label is emptied.
    server.call("FalatrixScreen.onUserLocationChange", {Value("bia"), Value("")});
    run(300);
    EXPECT_EQ(status("bia"), 1);
    EXPECT_EQ(text(s->usersMap.at("bia")->clip, "location")->text(), "");
    // Coming online moved caio out of the offline list and to the end of the online one.
    EXPECT_EQ(s->lists().online(), (std::vector<std::string>{"bia", "caio"}));
}

TEST_F(FalatrixScreenTest, AConversationOpensWithItsDayBarsAndClearsUnreadAndNotifications) {
    auto m = messages();
    // 3 and 10 March of one year fall on the same weekday and still get a bar each.
    m.storeReceived("bia", "oi", 1709467200000.0);     // 3 March 2024, noon UTC
    m.storeSent("bia", "oi, bia", 1709468000000.0);    // the same day
    m.storeReceived("bia", "(hug)", 1710072000000.0);  // 10 March 2024
    m.countUnread("bia");
    // Two notifications from bia and one from caio: opening bia's conversation has to clear out
    // both of hers and leave his alone.
    m.addNotification({"bia sent you a message.", PrivateMessages::COLOUR, PrivateMessages::LINK, "bia"});
    m.addNotification({"bia sent you a message.", PrivateMessages::COLOUR, PrivateMessages::LINK, "bia"});
    m.addNotification({"caio", PrivateMessages::COLOUR, PrivateMessages::LINK, "caio"});
    auto s = openWith({Value("bia")}, {});
    ASSERT_TRUE(s);
    tap(s->usersMap.at("bia")->clip);
    EXPECT_TRUE(s->isAtChat);
    EXPECT_EQ(s->chatWith, "bia");
    EXPECT_EQ(s->clip()->currentFrame(), 4);  // the landscape conversation
    // The two messages of 3 March share one bar and 10 March gets its own. The last bubble is bare
    // because "(hug)" is drawn as an emoji. A further bar closes the panel with no message after
    // it; a conversation with no history shows that one by itself.
    EXPECT_EQ(transcript(*s),
              (std::vector<std::string>{"day", "bubble:oi", "bubble:oi, bia", "day", "bubble:", "day"}));
    // The text form of the conversation, one "nick: text" line for each message of either side. It
    // keeps the emoji's code where the bubble has no text, and it is what a report to the server
    // draws on.
    EXPECT_EQ(s->chatText, (std::vector<std::string>{"bia: oi", "ana: oi, bia", "bia: (hug)"}));
    EXPECT_EQ(messages().unread("bia"), 0);
    auto n = messages().notifications();
    ASSERT_EQ(n.size(), 1u);
    EXPECT_EQ(n[0].sender, "caio");
    // A friend's conversation has no add-friend bar, and its first day bar stands at the panel's top.
    EXPECT_FALSE(s->part("addFriendBar")->visible());
    pf::DisplayObjectPtr firstBar;
    for (const auto& ch : s->container()->children())
        if (!firstBar && ch->name() == "ChatDay") firstBar = ch;
    ASSERT_TRUE(firstBar);
    EXPECT_DOUBLE_EQ(firstBar->y(), 0);
    EXPECT_EQ(s->offsetChatY > 0, true);
    ASSERT_TRUE(waitForCalls("MobileLoginHandler.requestPlayerData"));

    // The arrow goes back to the list, the device back key then closes the screen.
    tap(s->part("back"));
    EXPECT_TRUE(s->isOnChatList);
    EXPECT_TRUE(s->chatWith.empty());
    // Leaving the conversation drops its text lines along with the partner. Clearing the messages
    // from the menu does not, and the reporting test further down depends on that difference.
    EXPECT_TRUE(s->chatText.empty());
    EXPECT_EQ(s->clip()->currentFrame(), 3);
}

TEST_F(FalatrixScreenTest, TheUserAnswersAndTheConfirmationShowsAndStoresTheMessage) {
    auto s = openWith({Value("bia")}, {});
    ASSERT_TRUE(s);
    s->initChatWith("bia");
    // The message field has the focus and shows its placeholder until the user types.
    auto input = s->field("messageBar/input");
    EXPECT_EQ(s->getStage()->focus(), input.get());
    // The placeholder is ordinary text in the field, so sending has to tell it from something
    // typed. That is why a send without typing is tried first.
    EXPECT_EQ(input->text(), ResourceBundle::get("chatTypeHere"));
    // The placeholder and blanks send nothing.
    tap(s->part("messageBar/send"));
    typeAndSend(*s, "   ");
    run(300);
    EXPECT_TRUE(server.callsOf("MobileLoginHandler.sendFalatrixMessage").empty());

    server.answer("MobileLoginHandler.sendFalatrixMessage", Value(true));
    // The blanks at both ends are cut before sending, and the trimmed text is also the one that is
    // stored and shown.
    typeAndSend(*s, "  vamos jogar?  ");
    ASSERT_TRUE(waitForCalls("MobileLoginHandler.sendFalatrixMessage"));
    auto sent = server.callsOf("MobileLoginHandler.sendFalatrixMessage")[0];
    EXPECT_EQ(sent.args[0].text(), "bia");
    EXPECT_EQ(sent.args[1].text(), "vamos jogar?");
    // Waiting for the call is not enough: the message is stored when the confirmation comes back,
    // which is later than the moment the server is asked.
    ASSERT_TRUE(runUntil([&] { return messages().history("bia").size() == 1; }, 3000));
    auto h = messages().history("bia");
    EXPECT_EQ(h[0].text, "vamos jogar?");
    EXPECT_TRUE(h[0].mine);
    EXPECT_EQ(s->field("messageBar/input")->text(), "");
    EXPECT_EQ(transcript(*s).back(), "bubble:vamos jogar?");

    // A message from the partner while the conversation shows: kept with the moment it arrived.
    server.call("FalatrixScreen.onPrivateMessage", {Value("bia"), Value("bora!"), Value::number(1.7e12)});
    run(300);
    EXPECT_EQ(transcript(*s).back(), "bubble:bora!");
    ASSERT_EQ(messages().history("bia").size(), 2u);
    EXPECT_GT(messages().history("bia").back().time, 1.7e12);
    // The conversation is on show, so the new message is stored and drawn but not counted as
    // unread.
    EXPECT_EQ(messages().unread("bia"), 0);
}

// A message that arrives while its conversation shows puts its sender back into the stored partner
// list: here a friend whose conversation was cleared, who is still in the friend lists.
TEST_F(FalatrixScreenTest, AMessageInTheOpenConversationListsItsSenderAsAPartner) {
    auto s = openWith({Value("bia")}, {Value("caio")});
    ASSERT_TRUE(s);
    ASSERT_TRUE(host.tapObject(*s->usersMap.at("bia")->clip));
    ASSERT_EQ(s->chatWith, "bia");
    tap(s->part("menu/clear"));
    ASSERT_TRUE(s->optionDialogMc);
    ASSERT_TRUE(tapWhereHit(s->optionDialogMc->element("confirm")));
    // Opening the screen has put its friends among the stored partners, which is why caio is there
    // without ever having written. Clearing takes bia out of that list, though as a friend she
    // stays in the friend lists.
    ASSERT_EQ(messages().partners(), std::vector<std::string>{"caio"});
    ASSERT_TRUE(s->lists().listed("bia"));
    server.call("FalatrixScreen.onPrivateMessage", {Value("bia"), Value("oi"), Value::number(1.7e12)});
    run(300);
    EXPECT_EQ(transcript(*s).back(), "bubble:oi");
    EXPECT_EQ(messages().partners(), (std::vector<std::string>{"caio", "bia"}));
    EXPECT_EQ(messages().history("bia").size(), 1u);
}

// With the keyboard up, a press on the header or on the bare page lowers the message bar again.
TEST_F(FalatrixScreenTest, APressOnTheHeaderOrTheBackgroundLowersTheMessageBar) {
    auto s = openWith({Value("bia")}, {});
    ASSERT_TRUE(s);
    s->initChatWith("bia");
    run(300);
    auto bar = s->part("messageBar");
    ASSERT_TRUE(bar);
    const double rest = bar->y();
    auto header = s->part("headerHit");
    ASSERT_TRUE(header);
    const auto headerMiddle = pf::HeadlessHost::centerOf(*header);
    // Between the header's tap area and the menu button only the header's bare strip lies.
    const auto b = header->getBounds(&host.stage());
    // A point 30 to the right of the tap area's right edge and 6 below its top, so it misses that
    // area but still lies on the header.
    const pf::Point bareHeader{b.x + b.width + 30, b.y + 6};
    // The keyboard is raised afresh for each point, and the bar must come back to exactly its
    // resting height, so the second press starts from the same state as the first.
    for (const auto& at : {bareHeader, headerMiddle}) {
        // The test host has no keyboard of its own to bring up, so the event that would announce
        // one is sent to the field by hand.
        pf::SoftKeyboardEvent up(pf::SoftKeyboardEvent::SOFT_KEYBOARD_ACTIVATE);
        s->field("messageBar/input")->dispatchEvent(up);
        run(600);
        ASSERT_TRUE(s->keyboard_active);
        ASSERT_LT(bar->y(), rest);
        host.tap(at.x, at.y);
        run(600);
        EXPECT_FALSE(s->keyboard_active);
        EXPECT_DOUBLE_EQ(bar->y(), rest);
    }
}

// Lowering the keyboard stops whatever moves the emoji panel had under way; the menu reads its own words.
TEST_F(FalatrixScreenTest, LoweringTheKeyboardStopsTheEmojiPanelsMoves) {
    // The emoji clip is loaded separately from the screen, and the panel opened below is built
    // from it, so it has to be there first.
    ASSERT_TRUE(runUntil([] { return zt::ExternalMovieClipsLoader::getEmojiMovieClip() != nullptr; }, 5000));
    auto s = openWith({Value("bia")}, {});
    ASSERT_TRUE(s);
    s->initChatWith("bia");
    run(300);
    EXPECT_EQ(s->field("menu/clear/text")->text(), ResourceBundle::get("clearMessages"));
    tap(s->part("messageBar/emojiButton"), pf::MouseEvent::MOUSE_UP);
    ASSERT_TRUE(s->emojiPanelShown());
    auto panel = s->emojiPanel();
    ASSERT_TRUE(panel);
    pf::SoftKeyboardEvent up(pf::SoftKeyboardEvent::SOFT_KEYBOARD_ACTIVATE);
    s->field("messageBar/input")->dispatchEvent(up);
    run(600);
    ASSERT_TRUE(s->keyboard_active);
    // Starts a long move of 300 and stops it on the way. Were it still running after resetChat(),
    // the panel would go on moving during the 1200 that follow, which outlast the rest of the
    // move, and its y would no longer match the one noted.
    pf::Tween::to(*panel, 1, {{"y", panel->y() + 300}});
    run(100);
    s->resetChat();
    const double stopped = panel->y();
    run(1200);
    EXPECT_FALSE(s->keyboard_active);
    EXPECT_DOUBLE_EQ(panel->y(), stopped);
}

TEST_F(FalatrixScreenTest, ARefusedMessageIsNeitherShownNorStoredAndEmptiesTheField) {
    auto s = openWith({Value("bia")}, {});
    ASSERT_TRUE(s);
    s->initChatWith("bia");
    const auto before = transcript(*s);
    server.answer("MobileLoginHandler.sendFalatrixMessage", Value(false));
    typeAndSend(*s, "oi");
    ASSERT_TRUE(waitForCalls("MobileLoginHandler.sendFalatrixMessage"));
    // For a refused message the emptied field is the sign that the answer was handled. Checking
    // the history straight after the call would succeed even if the message were stored a moment
    // later.
    ASSERT_TRUE(runUntil([&] { return s->field("messageBar/input")->text().empty(); }, 3000));
    EXPECT_TRUE(messages().history("bia").empty());
    EXPECT_EQ(transcript(*s), before);
}

// The confirmation reads the field when it arrives: emptied or back to the placeholder meanwhile, the
// field's text is what is stored (no bubble for an empty one).
TEST_F(FalatrixScreenTest, TheConfirmationStoresWhatTheFieldHoldsWhenItArrives) {
    auto s = openWith({Value("bia")}, {});
    ASSERT_TRUE(s);
    s->initChatWith("bia");
    const auto before = transcript(*s);
    server.answer("MobileLoginHandler.sendFalatrixMessage", Value(true));
    typeAndSend(*s, "oi");
    // The request has gone out with "oi", but its answer is handled only when the loop runs, so
    // this change falls between the two.
    s->field("messageBar/input")->setText("");
    ASSERT_TRUE(runUntil([&] { return messages().history("bia").size() == 1; }, 3000));
    EXPECT_EQ(messages().history("bia")[0].text, "");
    EXPECT_TRUE(messages().history("bia")[0].mine);
    EXPECT_EQ(transcript(*s), before);
    typeAndSend(*s, "tudo bem?");
    s->field("messageBar/input")->setText(ResourceBundle::get("chatTypeHere"));
    ASSERT_TRUE(runUntil([&] { return messages().history("bia").size() == 2; }, 3000));
    // Sending turns the placeholder away, but the confirmation does not: it trims whatever the
    // field holds and stores that, the placeholder included.
    EXPECT_EQ(messages().history("bia")[1].text, zt::ChatText::trim(ResourceBundle::get("chatTypeHere")));
    EXPECT_EQ(s->field("messageBar/input")->text(), "");
}

TEST_F(FalatrixScreenTest, UnblockingSaysSoOnAnyAnswer) {
    auto s = openWith({Value("bia")}, {});
    ASSERT_TRUE(s);
    // The blocked state comes out of this answer. The fourth and fifth values are true here and
    // false in the next test, and the two lists are otherwise the same; here isBlocked turns true
    // once the answer has arrived.
    List data{Value(3), Value(10), Value(2), Value(true), Value(true), Value(100), Value(false), Value(9)};
    server.answer("MobileLoginHandler.requestPlayerData", Value(std::make_shared<List>(data)));
    s->initChatWith("bia");
    ASSERT_TRUE(runUntil([&] { return s->isBlocked; }, 3000));
    EXPECT_EQ(s->field("menu/block/text")->text(), ResourceBundle::get("unblockUser"));

    server.answer("MobileLoginHandler.unblockUser", Value(false));
    // One menu item does both jobs, chosen by isBlocked: when it is set a tap unblocks without
    // asking, otherwise it opens the dialog for blocking, as the next test shows. The server's
    // false makes no difference to the outcome.
    tap(s->part("menu/block"));
    ASSERT_TRUE(waitForCalls("MobileLoginHandler.unblockUser"));
    ASSERT_TRUE(runUntil([&] { return stageShows(ResourceBundle::get("userUnblocked", "bia")); }, 3000));
    EXPECT_FALSE(s->isBlocked);
    EXPECT_EQ(s->field("menu/block/text")->text(), ResourceBundle::get("blockUser2"));
}

TEST_F(FalatrixScreenTest, TheBlockItemTurnsAtOnceWhateverTheDialogDoes) {
    messages().storeReceived("zeca", "oi", 1700000000000.0);
    messages().addPartner("zeca");
    auto s = openWith({Value("bia")}, {});
    ASSERT_TRUE(s);
    List data{Value(3), Value(10), Value(2), Value(false), Value(false), Value(100), Value(false), Value(9)};
    server.answer("MobileLoginHandler.requestPlayerData", Value(std::make_shared<List>(data)));
    s->initChatWith("zeca");
    ASSERT_TRUE(waitForCalls("MobileLoginHandler.requestPlayerData"));
    // Gives the player data time to arrive, since it sets the blocked state too and would
    // otherwise come in after the tap and overwrite it.
    run(300);
    ASSERT_TRUE(s->part("addFriendBar")->visible());
    tap(s->part("menu/block"));
    ASSERT_TRUE(s->flagra() && s->flagra()->dialog());
    // The state turns before the user has chosen anything in the dialog, and the bar that offers
    // friendship goes with it.
    EXPECT_TRUE(s->isBlocked);
    EXPECT_EQ(s->field("menu/block/text")->text(), ResourceBundle::get("unblockUser"));
    EXPECT_FALSE(s->part("addFriendBar")->visible());
    // Cancelling the dialog blocks nobody and leaves the item turned.
    tap(s->flagra()->dialog()->getChildByName("cancel"));
    EXPECT_TRUE(server.callsOf("MobileLoginHandler.blockUser").empty());
    EXPECT_EQ(s->field("menu/block/text")->text(), ResourceBundle::get("unblockUser"));
}

TEST_F(FalatrixScreenTest, AStrangersConversationOffersFriendshipAndClearingForgetsOnlyThatPartner) {
    auto m = messages();
    m.storeReceived("zeca", "oi", 1700000000000.0);
    m.addPartner("zeca");
    // A second partner, there to show that clearing zeca's conversation removes one name and not
    // the whole list.
    m.addPartner("bia");
    auto s = openWith({Value("bia")}, {});
    ASSERT_TRUE(s);
    tap(s->usersMap.at("zeca")->clip);
    EXPECT_FALSE(s->isFriend);
    EXPECT_TRUE(s->part("addFriendBar")->visible());
    // The bar for adding a friend takes NOT_FRIEND_ROOM away in two places, from the drag value
    // here and from the height of the panel below. A change to that room has to reach both, or the
    // text would scroll by a different measure than it is shown in.
    EXPECT_EQ(s->getDrag(), 434 - FalatrixScreen::NOT_FRIEND_ROOM);
    // The conversation panel shows the area's height less the bar's room.
    ASSERT_TRUE(s->part("chatPanel") && s->part("chatArea"));
    EXPECT_DOUBLE_EQ(s->part("chatPanel")->height(),
                     s->part("chatArea")->height() - FalatrixScreen::NOT_FRIEND_ROOM);
    // The bar goes and the request bubble comes on the tap itself, before the server has been
    // heard.
    tap(s->part("addFriendBar/text"));
    EXPECT_FALSE(s->part("addFriendBar")->visible());
    EXPECT_EQ(transcript(*s).back(), "request");
    ASSERT_TRUE(waitForCalls("MobileLoginHandler.addFriend"));
    EXPECT_EQ(server.callsOf("MobileLoginHandler.addFriend")[0].args[0].text(), "zeca");

    tap(s->part("menu/clear"));
    ASSERT_TRUE(s->optionDialogMc);
    tap(s->optionDialogMc->element("confirm"));
    EXPECT_TRUE(messages().history("zeca").empty());
    EXPECT_EQ(messages().partners(), std::vector<std::string>{"bia"});
    // zeca was listed on the strength of the stored conversation alone, so clearing it removes him
    // from the lists. A friend stays listed after the same step.
    EXPECT_FALSE(s->lists().listed("zeca"));
    // The offset grows with what the panel holds and was above 0 with messages in it; emptying the
    // panel has to set it back.
    EXPECT_EQ(s->offsetChatY, 0);
    // Reopening shows the request bubble no more.
    s->reinit();
    EXPECT_EQ(transcript(*s), std::vector<std::string>{"day"});
}

// Clearing empties the panel, not the transcript: blocking and reporting afterwards from the same view
// still sends the cleared lines.
TEST_F(FalatrixScreenTest, AReportAfterClearingSendsTheClearedLines) {
    messages().storeReceived("bia", "olha isso", 1700000000000.0);
    auto s = openWith({Value("bia")}, {});
    ASSERT_TRUE(s);
    s->initChatWith("bia");
    ASSERT_TRUE(waitForCalls("MobileLoginHandler.requestPlayerData"));
    run(300);
    // The taps in this test go through tapWhereHit, so the menu is opened before each of its items
    // is used, and again after the dialog.
    ASSERT_TRUE(tapWhereHit(s->part("menuButton")));
    ASSERT_TRUE(tapWhereHit(s->part("menu/clear")));
    ASSERT_TRUE(s->optionDialogMc);
    ASSERT_TRUE(tapWhereHit(s->optionDialogMc->element("confirm")));
    run(100);
    EXPECT_TRUE(messages().history("bia").empty());
    // Not even a day bar is left. It comes back when the conversation is built again, as the test
    // before this one shows.
    EXPECT_EQ(transcript(*s), std::vector<std::string>{});

    ASSERT_TRUE(tapWhereHit(s->part("menuButton")));
    ASSERT_TRUE(tapWhereHit(s->part("menu/block")));
    ASSERT_TRUE(s->flagra() && s->flagra()->dialog());
    auto d = s->flagra()->dialog();
    ASSERT_TRUE(tapWhereHit(d->getChildByName("blockAndReport")));
    ASSERT_TRUE(tapWhereHit(d->getChildByName("send")));
    ASSERT_TRUE(waitForCalls("MobileLoginHandler.submitFlagra"));
    auto report = server.callsOf("MobileLoginHandler.submitFlagra")[0];
    EXPECT_EQ(report.args[1].text(), "bia");
    // The report may hold more than this line, so the text is searched and not compared as a
    // whole.
    EXPECT_NE(report.args[2].text().find("bia: olha isso"), std::string::npos) << report.args[2].text();
}

TEST_F(FalatrixScreenTest, SearchGroupsPlayersAndOffersStrangersFriendship) {
    messages().storeReceived("gil", "oi", 1700000000000.0);
    messages().addPartner("gil");
    auto s = openWith({Value("bia")}, {});
    ASSERT_TRUE(s);
    // The placeholder is no search.
    tap(s->part("search/searchButton"));
    run(300);
    EXPECT_TRUE(server.callsOf("MobileLoginHandler.getPlayersSearch").empty());

    // Entries are separated by colons with the nick first, in a short form of three parts or a
    // long one of nine that names a place. In the short form the second part says whether the
    // player is online: true for zeca, false for gil and ze. The unknown "nope" at the end of ze's
    // entry must not cost him his row.
    server.answer(
        "MobileLoginHandler.getPlayersSearch",
        Value(List::make({Value("zeca:true:false"), Value("bia:Truco:Galera:3:true:true:true:G:TRUCO"),
                          Value("gil:false:false"), Value("lia:Buraco:Galera:0:false:false:true:G:BURACO"),
                          Value("ze:false:nope")})));
    s->field("search/input_text")->setText("a");
    tap(s->part("search/searchButton"));
    ASSERT_TRUE(waitForCalls("MobileLoginHandler.getPlayersSearch"));
    auto args = server.callsOf("MobileLoginHandler.getPlayersSearch")[0].args;
    ASSERT_EQ(args.size(), 8u);
    EXPECT_EQ(args[0].text(), "a");
    EXPECT_EQ(args[1].toInt(), -1);
    EXPECT_EQ(args[2].toInt(), 32);
    ASSERT_TRUE(runUntil([&] { return s->isAtSearch; }, 3000));
    // Online friends, offline friends (a stored conversation counts), online strangers, offline strangers.
    EXPECT_EQ(rowNicks(*s), (std::vector<std::string>{"bia", "gil", "lia", "zeca", "ze"}));
    // Strangers from the short entries are kept here. lia is online as well and has a row, but she
    // came with a place and is not in this list.
    EXPECT_EQ(s->searchOnline, std::vector<std::string>{"zeca"});
    EXPECT_EQ(s->searchOffline, std::vector<std::string>{"ze"});
    // gil is grouped with the offline friends because of the stored conversation, yet he gets
    // neither the friend's mark nor the button that offers friendship.
    EXPECT_FALSE(s->usersMap.at("gil")->clip->getChildByName("friendMark")->visible());
    EXPECT_FALSE(s->usersMap.at("gil")->clip->getChildByName("addFriend")->visible());
    auto add = s->usersMap.at("zeca")->clip->getChildByName("addFriend");
    ASSERT_TRUE(add->visible());
    tap(add);
    EXPECT_FALSE(add->visible());
    ASSERT_TRUE(waitForCalls("MobileLoginHandler.addFriend"));
    // The stranger's narrowed hit box opens the conversation.
    tap(s->usersMap.at("zeca")->clip->getChildByName("hitbox"));
    EXPECT_EQ(s->chatWith, "zeca");
    EXPECT_TRUE(s->part("addFriendBar")->visible());
}

TEST_F(FalatrixScreenTest, TheNewConversationListFiltersFriendsByPartOfTheirNick) {
    auto s = openWith({Value("Ana"), Value("ana")}, {Value("Anabel"), Value("caio")});
    ASSERT_TRUE(s);
    tap(s->part("newChat"));
    EXPECT_TRUE(s->isAtNewChat);
    EXPECT_EQ(rowNicks(*s), (std::vector<std::string>{"Ana", "ana", "Anabel", "caio"}));
    // The match is by part of the nick and minds capitals: "An" keeps "Ana" and "Anabel" and drops
    // "ana".
    s->filterSearch("An");
    EXPECT_EQ(rowNicks(*s), (std::vector<std::string>{"Ana", "Anabel"}));
    s->filterSearch("xyz");
    EXPECT_TRUE(rowNicks(*s).empty());
    EXPECT_TRUE(s->part("noResult")->visible());
    // An empty filter brings the whole list back, so the four friends show again.
    s->filterSearch("");
    EXPECT_EQ(rowNicks(*s).size(), 4u);
    // The device back key here closes the screen.
    s->goBack();
    EXPECT_NE(Screen::activeScreen(), s.get());
}

TEST_F(FalatrixScreenTest, TheEmojiPanelPagesTheBoughtFirstAndSendsOnlyUsableOnes) {
    ASSERT_TRUE(runUntil([] { return zt::ExternalMovieClipsLoader::getEmojiMovieClip() != nullptr; }, 5000));
    auto s = openWith({Value("bia")}, {});
    ASSERT_TRUE(s);
    auto bought = pf::Map::make();
    bought->put("emojiMobile", Value(List::make({Value(40), Value(55)})));
    zt::DIVUUser::itemsBought = bought;
    s->initChatWith("bia");
    tap(s->part("messageBar/emojiButton"), pf::MouseEvent::MOUSE_UP);
    ASSERT_TRUE(s->emojiPanelShown());
    ASSERT_EQ(s->navigationEmojis.size(), 173u);
    // Bought emojis lead, the last bought first: 40 and 55 give 55, 40, and the ordinary numbering
    // follows with 1, 2.
    EXPECT_EQ(std::vector<int>(s->navigationEmojis.begin(), s->navigationEmojis.begin() + 4),
              (std::vector<int>{55, 40, 1, 2}));
    // Slots count from 1 and navigationEmojis from 0. On the first page slot 3 therefore shows
    // index 2, which is emoji 1, and slot 14 shows index 13, which is emoji 12, as the two bought
    // ones have pushed the rest along.
    auto slot = [&](int i) {
        return std::dynamic_pointer_cast<pf::MovieClip>(
            s->emojiPanel()->getChildByName("emoji" + std::to_string(i)));
    };
    EXPECT_FALSE(slot(1)->getChildByName("vip2")->visible());
    EXPECT_TRUE(slot(14)->getChildByName("vip2")->visible());  // emoji 12
    // The last page. Pages 0 to 5 hold 25 emojis each, 150 together, which leaves 173 - 150 = 23
    // for this one: slot 23 is filled, slot 24 is hidden and there is nothing further to the
    // right. updateEmojiPanel() has to follow a change of page for the slots to show it.
    s->emojiPage = 6;
    s->updateEmojiPanel();
    EXPECT_TRUE(slot(23)->visible());
    EXPECT_FALSE(slot(24)->visible());
    EXPECT_FALSE(s->emojiPanel()->getChildByName("btn_right")->visible());
    EXPECT_TRUE(s->emojiPanel()->getChildByName("btn_left")->visible());
    // A locked emoji sends nothing.
    s->sendEmoji(12);
    run(300);
    EXPECT_TRUE(server.callsOf("MobileLoginHandler.sendFalatrixMessage").empty());
    EXPECT_TRUE(s->emojiPanelShown());
    // A free one goes at once; its code is what the confirmation stores.
    server.answer("MobileLoginHandler.sendFalatrixMessage", Value(true));
    // Text left in the field must not end up in the message. For an emoji the confirmation stores
    // its code, held in emojiToSend, and not the field's content as for typed text; emojiToSend is
    // empty again afterwards, so the next typed message is read from the field.
    s->field("messageBar/input")->setText("not this");
    s->emojiPage = 0;
    s->updateEmojiPanel();
    tap(slot(3));  // emoji 1
    EXPECT_FALSE(s->emojiPanelShown());
    ASSERT_TRUE(runUntil([&] { return messages().history("bia").size() == 1; }, 3000));
    const std::string code = messages().history("bia")[0].text;
    EXPECT_EQ(server.callsOf("MobileLoginHandler.sendFalatrixMessage")[0].args[1].text(), code);
    EXPECT_NE(code, "not this");
    EXPECT_TRUE(s->emojiToSend.empty());
    // Reopening starts on page 0.
    tap(s->part("messageBar/emojiButton"), pf::MouseEvent::MOUSE_UP);
    EXPECT_EQ(s->emojiPage, 0);
    EXPECT_FALSE(s->emojiPanel()->getChildByName("btn_left")->visible());
}

TEST_F(FalatrixScreenTest, BadMessagesAreShownSafely) {
    auto s = openWith({Value("bia")}, {});
    ASSERT_TRUE(s);
    s->initChatWith("bia");
    const size_t before = transcript(*s).size();
    const std::string longText(10000, 'k');
    // An empty text, blanks, broken UTF-8, a very long text and an unknown emoji code. The broken
    // one is written as two literals because a hex escape takes in as many hex digits as follow
    // it, and the letter "a" would become part of "\xFF".
    for (const auto& t : {std::string(""), std::string("   "),
                          std::string("ol\xC3\x28\xFF"
                                      "a"),
                          longText, std::string("(nosuchemoji)")})
        server.call("FalatrixScreen.onPrivateMessage", {Value("bia"), Value(t), Value::number(1.7e12)});
    server.call("FalatrixScreen.onPrivateMessage",
                {Value(""), Value("sem remetente"), Value::number(1.7e12)});
    server.call("FalatrixScreen.anonymousMessage", {Value("\xFF")});
    run(500);
    EXPECT_TRUE(consoleHas("not valid UTF-8"));
    // Every message of the partner is stored; an empty one shows no bubble.
    auto t = transcript(*s);
    ASSERT_EQ(t.size(), before + 5);
    // The blanks stand at the first new place, although the empty text was pushed before them,
    // because that one drew no bubble.
    EXPECT_EQ(t[before], "bubble:   ");
    // The byte C3 opens a two-byte character, but 28 cannot continue it, so C3 alone becomes the
    // replacement character EF BF BD and 28 stays as "(". FF is never valid in UTF-8 and is
    // replaced as well; the "a" after it is kept.
    EXPECT_EQ(t[before + 1],
              "bubble:ol\xEF\xBF\xBD(\xEF\xBF\xBD"
              "a");
    // The bubble shows at most 260 bytes of the long text, while the history checked below keeps
    // the full 10000. The limit belongs to the drawing, not to the store.
    EXPECT_LE(t[before + 2].size(), std::string("bubble:").size() + 260);
    auto h = messages().history("bia");
    ASSERT_EQ(h.size(), 5u);
    EXPECT_EQ(h[3].text.size(), 10000u);
}

TEST_F(FalatrixScreenTest, AFriendAcceptedOnTheListJoinsItAtOnce) {
    auto s = openWith({Value("bia")}, {});
    ASSERT_TRUE(s);
    server.answer("MobileLoginHandler.confirmFriend", Value(true));
    server.call("Falatrix.onConfirmFriendAdd", {Value("rafa")});
    run(300);
    ASSERT_TRUE(s->optionDialogMc && s->optionDialogMc->stage());
    tap(s->optionDialogMc->element("confirm"));
    ASSERT_TRUE(waitForCalls("MobileLoginHandler.confirmFriend"));
    // rafa is not in the friends answer that openWith set, so this row can come only from the
    // accepted request.
    ASSERT_TRUE(runUntil([&] { return s->usersMap.count("rafa") > 0; }, 3000));
    EXPECT_TRUE(s->usersMap.at("rafa")->isFriend);
    EXPECT_EQ(rowNicks(*s), (std::vector<std::string>{"bia", "rafa"}));
}

TEST_F(FalatrixScreenTest, TheAppsOpenerLeadsStraightToAConversation) {
    // Set by hand and not through openWith, which would open the screen on its list; here the
    // opener itself has to create the screen.
    server.answer("MobileLoginHandler.getFalatrixFriends",
                  Value(List::make({Value(List::make({Value("bia")})), Value(List::make())})));
    zt::ScreenHooks::hooks().openMessaging("bia");
    auto* s = dynamic_cast<FalatrixScreen*>(Screen::activeScreen());
    ASSERT_TRUE(s);
    EXPECT_TRUE(s->isAtChat);
    EXPECT_EQ(s->chatWith, "bia");
    // The friends answer arrives after the conversation opened and rebuilds it as a friend's.
    ASSERT_TRUE(runUntil([&] { return s->isFriend; }, 3000));
    EXPECT_TRUE(s->isAtChat);
    EXPECT_FALSE(s->part("addFriendBar")->visible());
    // Back goes one level at a time from here, first to the list and then out of the screen. From
    // the new-conversation list it closes the screen at once.
    s->goBack();
    EXPECT_TRUE(s->isOnChatList);
    EXPECT_EQ(rowNicks(*s), std::vector<std::string>{"bia"});
    s->goBack();
    EXPECT_NE(Screen::activeScreen(), s);
}

// An open conversation switches banners off, so that no banner asked for elsewhere covers it; the
// profile switches them on again for the player card.
TEST_F(FalatrixScreenTest, AnOpenConversationKeepsBannersOffUntilTheProfileOpens) {
    auto& ads = zt::ExtensionManager::getAds();
    // The switch belongs to the ads extension shared by the whole app, so it is turned on first;
    // otherwise the false seen later might be left over from before.
    ads.setGlobalBannerEnabled(true);
    auto s = openWith({Value("bia")}, {});
    ASSERT_TRUE(s);
    ASSERT_TRUE(tapWhereHit(s->usersMap.at("bia")->clip));
    ASSERT_TRUE(s->isAtChat);
    EXPECT_FALSE(ads.isGlobalBannerEnabled());
    ads.showAd();
    EXPECT_FALSE(ads.isBannerVisible());
    tap(s->part("menu/profile"));
    ASSERT_TRUE(dynamic_cast<zt::UserInteractionScreen*>(Screen::activeScreen()));
    EXPECT_TRUE(ads.isGlobalBannerEnabled());
}

TEST_F(FalatrixScreenTest, TheProfileOpensThePlayerCardWhoseSendMessageComesBack) {
    auto s = openWith({Value("bia")}, {});
    ASSERT_TRUE(s);
    tap(s->usersMap.at("bia")->clip);
    tap(s->part("menu/profile"));
    auto* card = dynamic_cast<zt::UserInteractionScreen*>(Screen::activeScreen());
    ASSERT_TRUE(card);
    // The card's parent is the conversation it was opened from, which lets "send message" return
    // there.
    EXPECT_EQ(card->parentScreen(), s.get());
    // "Send message" on the card goes back to this conversation, not to a second messaging screen.
    card->sendMessage();
    run(300);
    EXPECT_EQ(Screen::activeScreen(), s.get());
    EXPECT_TRUE(s->isAtChat);
    EXPECT_EQ(s->chatWith, "bia");
    // From a card opened elsewhere, "send message" opens a messaging screen on that conversation.
    s->close();
    run(300);
    // With the messaging screen closed there is no conversation to return to, so the same button
    // has to open a new screen, and on the card's own nick.
    zt::ScreenHooks::hooks().openPlayerCard("caio");
    auto* other = dynamic_cast<zt::UserInteractionScreen*>(Screen::activeScreen());
    ASSERT_TRUE(other);
    other->sendMessage();
    auto* opened = dynamic_cast<FalatrixScreen*>(Screen::activeScreen());
    ASSERT_TRUE(opened);
    EXPECT_EQ(opened->chatWith, "caio");
}

TEST_F(FalatrixScreenTest, EveryTextTheScreenShowsHasItsMessage) {
    // EXPECT lets the loop go on past a text that is empty, so one run names each key that fails.
    for (const char* key : {"sideMenuFalatrix",
                            "searchPlayer",
                            "searchFriend",
                            "selectFriend",
                            "newChat",
                            "addedYou",
                            "noSearchResult",
                            "togeterIsBetter",
                            "togeterIsBetterDesc",
                            "chatTypeHere",
                            "showProfile",
                            "silenceNotifications",
                            "unsilenceNotifications",
                            "clearMessages",
                            "doYouWantToClearMessages",
                            "blockUser2",
                            "unblockUser",
                            "userUnblocked",
                            "friendRequestSent",
                            "add"})
        EXPECT_FALSE(ResourceBundle::get(key).empty()) << key;
}

TEST_F(FalatrixScreenTest, ADayBarReadsTheDateInTheUsersLocale) {
    // The month names come from the bundle of the app's locale.
    std::string march = zt::ZTStringUtils::getMonthName(3);
    ASSERT_TRUE(march == "Março" || march == "March") << march;
    // The bar is in capitals. Both spellings are written out because upper-casing byte by byte
    // would leave the two-byte "ç" as it is.
    march = march == "Março" ? "MARÇO" : "MARCH";
    // The locale passed in picks the order of the parts: "DE" between them for Portuguese and
    // Spanish, day first without it for French and Italian, month first with an English ordinal
    // for English and German. The month's name comes from the bundle and is the same in each row.
    // The 11th is there because it takes "TH", although the 1st takes "ST".
    const struct {
        int64_t ms;
        const char* locale;
        std::string text;
    } cases[] = {
        {1709467200000, "_pt_BR", "3 DE " + march + " DE 2024"},
        {1709467200000, "_es_ES", "3 DE " + march + " DE 2024"},
        {1709467200000, "_fr_FR", "3 " + march + " 2024"},
        {1709467200000, "_it_IT", "3 " + march + " 2024"},
        {1709294400000, "_en_US", march + " 1ST, 2024"},
        {1709380800000, "_en_US", march + " 2ND, 2024"},
        {1709467200000, "_de_DE", march + " 3RD, 2024"},
        {1710158400000, "_en_US", march + " 11TH, 2024"},
    };
    for (const auto& c : cases) EXPECT_EQ(FalatrixScreen::dayBarText(c.ms, c.locale), c.text) << c.locale;
}

}  // namespace
