// The chat at a Truco table against the fake server: what goes out by the table's message
// method, what comes back as bubbles and balloons, the flood limit, the switch, block and report.
#include "ChatFixture.h"
#include "graphics/screen/Dialog.h"
#include "graphics/screen/FlagraDialog.h"
#include "graphics/table/ChatVocabulary.h"
#include "platform/native/Clipboard.h"

using namespace zt;
using zt::test::ChatTest;

namespace {

class TableChat : public ChatTest {
  protected:
    /// The server says a line at the table, as the player at the seat.
    void said(const std::string& nick, const std::string& text, const std::string& seat) {
        server.call("TrucoScreenUserInterface.userMessage",
                    {pf::Value(nick), pf::Value(text), pf::Value(seat)});
        // The table has read the line before the test looks, however loaded the machine.
        EXPECT_TRUE(server.roundTrip(ml)) << "the table did not read " << text;
    }
    std::shared_ptr<ChatInteractions> openPicker(Chat& chat) {
        tap(at(chat.clip(), "bottom/emojiButton"));
        return chat.chatInteraction;
    }
};

TEST_F(TableChat, TypedLinesQuickChatsEmojisAndReactionsGoOutByTheTablesMessageMethod) {
    user->setPassportUser(true);
    auto t = onlineTable();
    auto chat = chatOf(*t);
    ASSERT_TRUE(chat);
    chat->openChat();
    advance(400);
    typeAndSend(*chat, "  bom jogo  ");
    auto picker = openPicker(*chat);
    ASSERT_TRUE(picker);
    tap(at(picker->getPanel(), "tabs/msgTab"));
    // The first quick chat of the page is id 1 ("/zz" in every locale).
    tap(at(picker->quickChatPanel, "msg1"));
    picker = openPicker(*chat);
    tap(at(picker->getPanel(), "tabs/emojiTab"));
    tap(at(picker->emojisPanel, "emoji3"));
    tap(at(picker->getPanel(), "tabs/reactionTab"));
    tap(at(picker->reactionPanel, "reaction0"));
    EXPECT_EQ(
        sent("TrucoController.onUserMessage"),
        (std::vector<std::string>{"bom jogo|true", "/zz|false", "(scryin)|false", "/reactionangry|false"}));
    // A reaction closes the panel.
    advance(400);
    EXPECT_FALSE(chat->isOpen());
}

// At a table a tap on the list lowers a lifted panel once: the lowering takes its taps away, and a
// later lift at the table does not give them back. (The tap is sent to the list itself: a tap through
// the stage also takes the focus from the input, and the keyboard going down lowers the panel anyway.)
TEST_F(TableChat, AtATableOnlyTheFirstLiftIsLoweredByATapOnTheList) {
    auto t = onlineTable();
    auto chat = chatOf(*t);
    ASSERT_TRUE(chat);
    chat->openChat();
    advance(400);
    auto bg = at(chat->clip(), "bg"), list = at(chat->clip(), "sc");
    ASSERT_TRUE(bg && list);
    const double rest = bg->y();
    tap(at(chat->clip(), "bottom/chatImputHitBox"));
    advance(300);
    ASSERT_DOUBLE_EQ(bg->y(), rest - Chat::LIFT);
    tap(list);
    advance(300);
    EXPECT_DOUBLE_EQ(bg->y(), rest);
    EXPECT_FALSE(Chat::KEYBOARD_ACTIVE());
    tap(at(chat->clip(), "bottom/chatImputHitBox"));
    advance(300);
    ASSERT_DOUBLE_EQ(bg->y(), rest - Chat::LIFT);
    tap(list);
    advance(300);
    EXPECT_DOUBLE_EQ(bg->y(), rest - Chat::LIFT);
    EXPECT_TRUE(Chat::KEYBOARD_ACTIVE());
}

// While the panel slides in, a tap on the table's felt reaches nothing of the table; once it stands,
// the felt takes taps again.
TEST_F(TableChat, TheFeltTakesNoTapsWhileThePanelSlidesIn) {
    auto t = onlineTable();
    auto chat = chatOf(*t);
    ASSERT_TRUE(chat);
    auto felt = std::dynamic_pointer_cast<pf::InteractiveObject>(t->getObj("table"));
    ASSERT_TRUE(felt);
    ASSERT_TRUE(felt->mouseEnabled());
    tap(t->chat().chatIcon);
    ASSERT_TRUE(chat->isOpen());
    EXPECT_FALSE(felt->mouseEnabled());
    advance(400);
    EXPECT_TRUE(felt->mouseEnabled());
}

TEST_F(TableChat, LinesFromTheServerArriveAsBubblesAndAtTheSeats) {
    auto t = onlineTable();
    said("bia", "oi, tudo bem?", "NORTH");
    said("bia", "(hug)(hi)", "NORTH");
    said("bia", "/oi", "NORTH");
    said("ana", "valeu", "SOUTH");
    auto chat = chatOf(*t);
    ASSERT_TRUE(chat);
    // Lines wait until the panel first opens.
    EXPECT_TRUE(chat->entries().empty());
    chat->openChat();
    auto all = bubbles(*chat);
    ASSERT_EQ(all.size(), 4u);
    EXPECT_EQ(all[0]->bubbleNick, "bia");
    EXPECT_EQ(all[0]->bubbleMessage, "oi, tudo bem?");
    EXPECT_EQ(all[1]->bubbleMessage, "");
    EXPECT_EQ(all[2]->bubbleMessage, ResourceBundle::get("premadeHiMsg"));
    // The user's own line: no nick, against the right edge of the list.
    EXPECT_EQ(all[3]->bubbleNick, "");
    EXPECT_NEAR(all[3]->x() + all[3]->bodyWidth, ChatClips::listWidth(chat->clip()->currentFrame()), 1);
    EXPECT_EQ(chat->userList, (std::vector<std::string>{"bia"}));
    EXPECT_EQ(chat->chatText, (std::vector<std::string>{"bia: oi, tudo bem?", "ana: valeu"}));
    // Each entry stands below the one before.
    for (size_t i = 1; i < all.size(); ++i) EXPECT_GT(all[i]->y(), all[i - 1]->y());
    // The north seat's balloon shows the last line said there.
    auto balloon = t->getObjAs<pf::MovieClip>("msg_NORTH");
    if (!balloon) balloon = t->getObjAs<pf::MovieClip>("msg_waiting_NORTH");
    ASSERT_TRUE(balloon);
    EXPECT_TRUE(balloon->visible());
}

TEST_F(TableChat, LinesWhileTheUserNeverOpensTheChatWaitAndAllReachTheReport) {
    auto t = onlineTable();
    // Each line from a writer of its own: the table's flood limit counts lines per writer.
    const auto flood = [&](int from, int to) {
        for (int i = from; i <= to; ++i)
            server.call("TrucoScreenUserInterface.userMessage",
                        {pf::Value("p" + std::to_string(i)), pf::Value("linha " + std::to_string(i)),
                         pf::Value("NORTH")});
        ASSERT_TRUE(server.roundTrip(ml));
    };
    flood(1, 400);
    auto chat = chatOf(*t);
    ASSERT_TRUE(chat);
    EXPECT_EQ(chat->queuedLines(), 400u);
    // The user opens the chat by its button: the newest 29 are in the list, every line in the report.
    tap(t->chat().chatIcon);
    EXPECT_EQ(chat->queuedLines(), 0u);
    auto all = bubbles(*chat);
    ASSERT_EQ(all.size(), 29u);
    EXPECT_EQ(all.back()->bubbleMessage, "linha 400");
    for (size_t i = 1; i < all.size(); ++i) EXPECT_GT(all[i]->y(), all[i - 1]->y());
    ASSERT_EQ(chat->chatText.size(), 400u);
    EXPECT_EQ(chat->chatText.front(), "p1: linha 1");
    EXPECT_EQ(chat->userList.size(), 400u);
    // A line longer than a bubble shows is reported whole.
    const std::string longLine(300, 'x');
    server.call("TrucoScreenUserInterface.userMessage",
                {pf::Value("p401"), pf::Value(longLine), pf::Value("NORTH")});
    ASSERT_TRUE(server.roundTrip(ml));
    EXPECT_EQ(chat->chatText.back(), "p401: " + longLine);
}

TEST_F(TableChat, TheFloodLimitLetsTenEmojisGoAtOnceThenAboutOneASecond) {
    auto t = onlineTable();
    auto chat = chatOf(*t);
    chat->openChat();
    auto picker = openPicker(*chat);
    tap(at(picker->getPanel(), "tabs/emojiTab"));
    auto emoji = at(picker->emojisPanel, "emoji1");
    for (int i = 0; i < 14; ++i) tap(emoji);
    EXPECT_EQ(sent("TrucoController.onUserMessage").size(), 10u);
    advance(1000);
    tap(emoji);
    tap(emoji);
    EXPECT_EQ(sent("TrucoController.onUserMessage").size(), 11u);
}

TEST_F(TableChat, TheSwitchHoldsAcrossTablesAndDropsLinesWhileOff) {
    auto first = onlineTable();
    auto chat = chatOf(*first);
    chat->openChat();
    tap(at(chat->clip(), "top/offChat"));
    EXPECT_TRUE(Chat::chatDeactivated());
    EXPECT_FALSE(at(chat->clip(), "bottom")->visible());
    EXPECT_TRUE(at(chat->clip(), "BottomOff")->visible());
    // The table's icons follow the switch when the panel closes.
    auto icon = first->chat().chatIcon;
    ASSERT_TRUE(icon);
    EXPECT_EQ(icon->currentFrame(), 1);
    chat->closeChat();
    EXPECT_EQ(icon->currentFrame(), 2);
    first->close(false);

    auto second = openTruco("TRUCO", "GALERA");
    tell(*second, "enterPlayer", {"SOUTH", "ana", "av01"});
    tell(*second, "userMessage", {"bia", "ninguem me ve", "NORTH"});
    auto other = chatOf(*second);
    other->openChat();
    EXPECT_TRUE(other->entries().empty());
    EXPECT_EQ(std::dynamic_pointer_cast<pf::MovieClip>(at(other->clip(), "top/offChat"))->currentFrame(), 2);
    // Back on from the bar that stands for the input row.
    tap(at(other->clip(), "BottomOff"));
    EXPECT_FALSE(Chat::chatDeactivated());
    tell(*second, "userMessage", {"bia", "agora sim", "NORTH"});
    EXPECT_EQ(bubbles(*other).size(), 1u);
}

TEST_F(TableChat, ThePanelClosesOnASwipeToTheRightAndOpensOnOneToTheLeft) {
    auto table = onlineTable();
    auto chat = chatOf(*table);
    chat->openChat();
    advance(400);
    ASSERT_TRUE(chat->isOpen());
    auto* stage = zt::Screen::getStage();
    ASSERT_TRUE(stage);
    // A press on the panel that ends on the stage: (dx, dy, ms) from the press.
    auto swipe = [&](double dx, double dy, int64_t ms) {
        pf::MouseEvent down(pf::MouseEvent::MOUSE_DOWN);
        down.stageX = 900;
        down.stageY = 300;
        chat->clip()->dispatchEvent(down);
        advance(ms);
        pf::MouseEvent up(pf::MouseEvent::MOUSE_UP);
        up.stageX = 900 + dx;
        up.stageY = 300 + dy;
        stage->dispatchEvent(up);
        advance(400);
    };
    // Too short, too slow or mostly up and down: no swipe.
    swipe(40, 0, 100);
    swipe(150, 0, 1200);
    swipe(80, 60, 100);
    EXPECT_TRUE(chat->isOpen());
    swipe(150, 10, 200);
    EXPECT_FALSE(chat->isOpen());
    swipe(150, 0, 200);
    EXPECT_FALSE(chat->isOpen());
    swipe(-150, 0, 200);
    EXPECT_TRUE(chat->isOpen());
}

TEST_F(TableChat, AWriterIsBlockedAndReportedFromTheirBubble) {
    server.answer("MobileLoginHandler.blockUser", pf::Value(true));
    server.answer("MobileLoginHandler.submitFlagra", pf::Value(true));
    auto t = onlineTable();
    said("bia", "palavrao", "NORTH");
    auto chat = chatOf(*t);
    chat->openChat();
    auto all = bubbles(*chat);
    ASSERT_EQ(all.size(), 1u);
    tap(all[0]);
    auto* flagra = t->flagra();
    ASSERT_TRUE(flagra);
    ASSERT_EQ(flagra->usersComboBox().size(), 1u);
    tap(at(flagra->dialog(), "blockAndReport"));
    tap(at(flagra->dialog(), "send"));
    auto blocked = sent("MobileLoginHandler.blockUser");
    ASSERT_EQ(blocked.size(), 1u);
    EXPECT_EQ(blocked[0], "bia");
    auto reports = sent("MobileLoginHandler.submitFlagra");
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_NE(reports[0].find("palavrao"), std::string::npos);
}

TEST_F(TableChat, TheReportButtonListsEveryOtherWriterOnce) {
    auto t = onlineTable();
    tell(*t, "userMessage", {"bia", "um", "NORTH"});
    tell(*t, "userMessage", {"ana", "dois", "SOUTH"});
    tell(*t, "userMessage", {"bia", "tres", "NORTH"});
    auto chat = chatOf(*t);
    chat->openChat();
    tap(at(chat->clip(), "top/flagra"));
    ASSERT_TRUE(t->flagra());
    EXPECT_EQ(t->flagra()->usersComboBox().size(), 1u);
    EXPECT_EQ(t->flagra()->chatText().size(), 3u);
}

/// What the server may send that the chat must show safely or drop with a log line.
struct BadLine {
    const char* what;
    std::string text;
    size_t bubbles;
    std::string shown;
};

TEST_F(TableChat, BadLinesFromTheServerAreShownSafely) {
    const std::string longText(10000, 'a');
    const std::vector<BadLine> cases = {
        {"unknown emoji-like code", "(notacode)", 1, "(notacode)"},
        {"empty", "", 1, ""},
        {"blanks", "   ", 1, "   "},
        {"10 000 characters", longText, 1, std::string(250, 'a') + "..."},
        {"invalid UTF-8", std::string("ol\xC3\x28 \xFF"), 1, "ol\xEF\xBF\xBD( \xEF\xBF\xBD"},
        {"two quick chats in one line", "/zz/bd", 0, ""},
        {"reaction of no known name", "/reactionnobody", 1, "/reactionnobody"},
    };
    auto t = onlineTable();
    auto chat = chatOf(*t);
    chat->openChat();
    captureConsole();
    for (const auto& c : cases) {
        const size_t before = bubbles(*chat).size();
        // Past the table's own limit of lines per writer.
        advance(6000);
        said("bia", c.text, "NORTH");
        auto now = bubbles(*chat);
        ASSERT_EQ(now.size(), before + c.bubbles) << c.what;
        if (c.bubbles) {
            EXPECT_EQ(now.back()->bubbleMessage, c.shown) << c.what;
        }
    }
    EXPECT_TRUE(consoleHas("not valid UTF-8"));
}

TEST_F(TableChat, ATapOnTheInputEmptiesAClipboardTooLongToSendAndAPasteIsCut) {
    pf::Clipboard::setText(std::string(250, 'x'));
    auto t = onlineTable();
    auto chat = chatOf(*t);
    chat->openChat();
    said("bia", std::string(5000, 'y'), "NORTH");
    tap(at(chat->clip(), "bottom/chatImputHitBox"));
    EXPECT_EQ(pf::Clipboard::text(), std::string(250, 'x'));
    pf::Clipboard::setText(std::string(251, 'x'));
    tap(at(chat->clip(), "bottom/chatImputHitBox"));
    EXPECT_EQ(pf::Clipboard::text(), "");
    // Pasted, a long text is cut to its first 248 characters a moment later.
    auto input = std::dynamic_pointer_cast<pf::TextField>(at(chat->clip(), "bottom/chatInput"));
    input->paste(std::string(300, 'x'));
    advance(20);
    EXPECT_EQ(input->text(), std::string(248, 'x'));
}

/// The input's limit message stands on the stage.
bool limitShown() {
    const std::string shown = zt::Dialog::shownText(ResourceBundle::get("chatMessageLimit"));
    std::function<bool(const pf::DisplayObjectContainer&)> walk = [&](const pf::DisplayObjectContainer& c) {
        for (const auto& ch : c.children()) {
            if (!ch->visible()) continue;
            if (auto tf = std::dynamic_pointer_cast<pf::TextField>(ch); tf && tf->text() == shown)
                return true;
            if (auto cc = std::dynamic_pointer_cast<pf::DisplayObjectContainer>(ch); cc && walk(*cc))
                return true;
        }
        return false;
    };
    auto* stage = Screen::getStage();
    return stage && walk(*stage);
}

TEST_F(TableChat, TheTypedLineKeepsItsLimit) {
    auto t = onlineTable();
    auto chat = chatOf(*t);
    chat->openChat();
    tap(at(chat->clip(), "bottom/chatImputHitBox"));
    auto input = std::dynamic_pointer_cast<pf::TextField>(at(chat->clip(), "bottom/chatInput"));
    input->setText(std::string(250, 'z'));
    input->userTypes("!");
    EXPECT_EQ(input->text().size(), 250u);
    EXPECT_TRUE(limitShown());
    // Typed text of several characters at once (an input method's word) keeps the limit too; each
    // refusal in a row takes the message away or shows it again.
    input->setText(std::string(249, 'z'));
    input->userTypes("ok");
    EXPECT_EQ(input->text(), std::string(249, 'z'));
    EXPECT_FALSE(limitShown());
    input->userTypes("ok");
    EXPECT_TRUE(limitShown());
    input->userTypes("k");
    EXPECT_EQ(input->text().size(), 250u);
    // A line of blanks sends nothing; a line of 250 goes out.
    typeAndSend(*chat, "     ");
    typeAndSend(*chat, std::string(250, 'z'));
    EXPECT_EQ(sent("TrucoController.onUserMessage"),
              (std::vector<std::string>{std::string(250, 'z') + "|true"}));
}

TEST_F(TableChat, AnUnderageUserSendsNoTypedLineButStillEmojis) {
    user->isUnderage = true;
    auto t = onlineTable();
    auto chat = chatOf(*t);
    chat->openChat();
    typeAndSend(*chat, "oi");
    auto picker = openPicker(*chat);
    tap(at(picker->getPanel(), "tabs/emojiTab"));
    tap(at(picker->emojisPanel, "emoji2"));
    EXPECT_EQ(sent("TrucoController.onUserMessage"), (std::vector<std::string>{"^^|false"}));
    auto input = std::dynamic_pointer_cast<pf::TextField>(at(chat->clip(), "bottom/chatInput"));
    EXPECT_EQ(input->text(), "oi");
}

TEST_F(TableChat, AnOfflineTableShowsTheUsersOwnLineAtTheSouthSeat) {
    auto t = openTruco("TRUCO", "TREINO");
    advance(3000);
    auto chat = chatOf(*t);
    ASSERT_TRUE(chat);
    chat->openChat();
    typeAndSend(*chat, "treinando");
    advance(100);
    auto all = bubbles(*chat);
    ASSERT_EQ(all.size(), 1u);
    EXPECT_EQ(all[0]->bubbleMessage, "treinando");
    EXPECT_EQ(all[0]->bubbleNick, "");
}

}  // namespace
