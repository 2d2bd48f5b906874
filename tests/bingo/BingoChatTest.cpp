// The hall's chat in the app against the fake server (landscape): lines the server relays, with the
// sender taken from the line's sender field; lines typed and sent within the chat's limits; the
// hall's own entries; the switch with the ball history.
#include <gtest/gtest.h>

#include "BingoHallFixture.h"
#include "game/DIVUUser.h"
#include "graphics/chat/ChatDynamicTextBox.h"
#include "graphics/chat/ChatInteractions.h"
#include "graphics/component/DragableObject.h"
#include "graphics/screen/Dialog.h"
#include "graphics/store/StoreScreen.h"
#include "graphics/table/ChatVocabulary.h"
#include "graphics/util/ExternalMovieClipsLoader.h"
#include "platform/display/KeyboardEvent.h"
#include "support/PointerDrag.h"

namespace {

using namespace zt::test::steps;
using zt::BingoChat;
using zt::BingoGameScreen;
using zt::test::TableSession;

class BingoChatTest : public zt::test::BingoHallTest {
  protected:
    std::shared_ptr<pf::TextField> input(BingoGameScreen& h) {
        return BingoGameScreen::partOf<pf::TextField>(part(h, "bingoChatPanel"), "chatInput");
    }
    bool tapSend(BingoGameScreen& h) {
        auto b = BingoGameScreen::partOf<pf::DisplayObject>(part(h, "bingoChatPanel"), "clickChatSendHit");
        return b && host.tapObject(*b);
    }
    /// The hall entered with its emoji art loaded and the next round's start answered; null when
    /// either does not come.
    BingoGameScreen* enterHallWithEmojis(TableSession& s) {
        BingoGameScreen* hall = enterHall(s);
        if (!hall ||
            !runUntil([] { return zt::ExternalMovieClipsLoader::isLoaded(zt::ExternalMovieClipsLoader::EMOJIS); },
                      10000) ||
            !s.run({expect("getTimeLeftToStart").thenAnswer(pf::Value(30000))}))
            return nullptr;
        return hall;
    }
};

TEST(BingoChatNames, TheSenderIsTheLabelUpToItsFirstColon) {
    EXPECT_EQ(BingoChat::senderName("bia: "), "bia");
    EXPECT_EQ(BingoChat::senderName("caio"), "caio");
    EXPECT_EQ(BingoChat::senderName(" duda : oi: x"), "duda");
    EXPECT_EQ(BingoChat::unlockedEmojis, 15);
}

TEST_F(BingoChatTest, LinesComeAndGoWithinTheChatsLimits) {
    TableSession s(server, ml, hallAddress());
    BingoGameScreen* hall = enterHall(s);
    ASSERT_TRUE(hall);
    auto& chat = hall->chatPanel();
    ASSERT_TRUE(s.run({
        expect("getTimeLeftToStart").thenAnswer(pf::Value(30000)),
        send("chat", {pf::List::make({"bia: ", "boa sorte"})}),
        send("chat", {pf::List::make({"caio", "ana: sou eu"})}),
        send("chat", {pf::List::make({"ana: ", "obrigada"})}),
        send("chat", {pf::List::make({"só um campo"})}),
        // A label that gives no name still brings its line.
        send("chat", {pf::List::make({": ", "sem nome"})}),
        check("four lines, the sender from the sender field", [&] { return chat.entries.size() == 4; }),
    }));
    EXPECT_EQ(chat.chatText, (std::vector<std::string>{"bia: boa sorte", "caio: ana: sou eu", "ana: obrigada",
                                                       ": sem nome"}));
    EXPECT_EQ(chat.userList, (std::vector<std::string>{"bia", "caio", ""}));
    ASSERT_TRUE(std::dynamic_pointer_cast<zt::ChatDynamicTextBox>(chat.entries[3]));
    EXPECT_LT(chat.entries[3]->x(), chat.entries[2]->x()) << "another's line, on the left";
    // The own line stands on the right, in a bubble without the name.
    EXPECT_GT(chat.entries[2]->x(), chat.entries[1]->x());
    auto own = std::dynamic_pointer_cast<zt::ChatDynamicTextBox>(chat.entries[2]);
    ASSERT_TRUE(own);
    EXPECT_EQ(own->bubbleNick, "");
    // A line of one emoji code is an emoji bubble, no text; a burst of lines scrolls the list so the
    // newest stands in view.
    const std::string code = zt::ChatVocabulary::emojiCodes().front();
    ASSERT_TRUE(s.run({send("chat", {pf::List::make({"bia: ", code})})}));
    auto emoji = std::dynamic_pointer_cast<zt::ChatDynamicTextBox>(chat.entries.back());
    ASSERT_TRUE(emoji);
    EXPECT_EQ(emoji->bubbleMessage, "");
    for (int i = 0; i < 12; ++i) ASSERT_TRUE(s.run({send("chat", {pf::List::make({"caio: ", "linha"})})}));
    ASSERT_TRUE(s.run({wait(1000)}));
    ASSERT_TRUE(chat.dragObj);
    const auto& newest = chat.entries.back();
    const double bottom = newest->y() + std::dynamic_pointer_cast<zt::ChatDynamicTextBox>(newest)->bubbleH;
    EXPECT_NEAR(bottom + chat.dragObj->_container->y(), BingoChat::LIST_H, 1.0);
    EXPECT_LT(chat.dragObj->_container->y(), 0);
    const size_t before = chat.entries.size();

    // The switch brings the history up and hides the report button; the game view puts the chat back.
    auto tabs = part(*hall, "bingoChatHistoric");
    ASSERT_TRUE(host.tapObject(*tabs));
    EXPECT_TRUE(shownOnStage(hall->historicPanel));
    EXPECT_FALSE(shownOnStage(part(*hall, "bingoChatPanel")));
    ASSERT_TRUE(host.tapObject(*tabs));
    EXPECT_TRUE(shownOnStage(part(*hall, "bingoChatPanel")));
    // A typed line goes as it was typed; an empty one goes nowhere; then the Enter key.
    input(*hall)->setText("  vamos lá ");
    ASSERT_TRUE(tapSend(*hall));
    ASSERT_TRUE(s.run({expect("sendChatText", {"  vamos lá ", "ana: "})}));
    EXPECT_EQ(input(*hall)->text(), "");
    ASSERT_TRUE(tapSend(*hall));
    ASSERT_TRUE(s.run({expectNo("sendChatText")}));
    input(*hall)->setText("pelo enter");
    pf::KeyboardEvent enter(pf::KeyboardEvent::KEY_DOWN, true, false, 13, 13);
    hall->onKeyDown(enter);
    ASSERT_TRUE(s.run({expect("sendChatText", {"pelo enter", "ana: "})}));
    // A long line typed goes whole: the field sets no length of its own.
    const std::string longLine(300, 'a');
    ASSERT_TRUE(host.tapObject(*input(*hall)));
    host.typeText(longLine);
    ASSERT_EQ(input(*hall)->text(), longLine);
    ASSERT_TRUE(tapSend(*hall));
    ASSERT_TRUE(s.run({expect("sendChatText", {longLine, "ana: "})}));
    // The field keeps the focus through the send button's tap: the next line is typed straight in.
    EXPECT_EQ(host.stage().focus(), input(*hall).get());
    host.typeText("de novo");
    EXPECT_EQ(input(*hall)->text(), "de novo");
    ASSERT_TRUE(tapSend(*hall));
    ASSERT_TRUE(s.run({expect("sendChatText", {"de novo", "ana: "})}));

    ASSERT_TRUE(s.run({
        send("setBingoCards", {pf::List::make({pf::Value(card(601, 1))})}),
        send("bingo", {"bia", 1, 800}),
        send("bingoEnded", {pf::List::make({"bia", "ana"}), pf::List::make({800, 300})}),
        check("the chat is on top again with the hall's entries",
              [&] {
                  return shownOnStage(part(*hall, "bingoChatPanel")) && chat.entries.size() == before + 2 &&
                         chat.entries[before]->name() == "bingo_chat_bingo" &&
                         chat.entries.back()->name() == "bingoWinnersEntry";
              }),
        check("the banner of another player's bingo",
              [&] { return part(*hall, "bingoFeedback")->visible(); }),
    }));
    // The winners' rows under the title take the light tint and white in turns, the tint first.
    auto winners = std::dynamic_pointer_cast<pf::DisplayObjectContainer>(chat.entries.back());
    ASSERT_TRUE(winners);
    ASSERT_EQ(winners->numChildren(), 3);
    const auto tinted = [&](int row) {
        auto r = std::dynamic_pointer_cast<pf::DisplayObjectContainer>(winners->getChildAt(row));
        auto tint = r ? r->getChildByName("tint") : nullptr;
        return tint && tint->visible();
    };
    EXPECT_FALSE(tinted(0)) << "the title";
    EXPECT_TRUE(tinted(1)) << "the first winner";
    EXPECT_FALSE(tinted(2)) << "the second winner";
}

// A line that comes while the user has dragged the list back to older lines moves them up by its own
// height; a line that comes while the list stands at its end, dragged there or left there, glides the
// list until the newest line's foot meets the view's.
TEST_F(BingoChatTest, ANewLineMovesOlderLinesUpByItsHeightAndTheEndToTheNewestLine) {
    TableSession s(server, ml, hallAddress());
    BingoGameScreen* hall = enterHall(s);
    ASSERT_TRUE(hall);
    auto& chat = hall->chatPanel();
    ASSERT_TRUE(s.run({expect("getTimeLeftToStart").thenAnswer(pf::Value(30000))}));
    for (int i = 0; i < 14; ++i)
        ASSERT_TRUE(s.run({send("chat", {pf::List::make({"caio: ", "linha " + std::to_string(i)})})}));
    advance(1000);
    ASSERT_TRUE(chat.dragObj);
    const auto& list = chat.dragObj->_container;
    const auto footOfNewest = [&] {
        const auto box = std::dynamic_pointer_cast<zt::ChatDynamicTextBox>(chat.entries.back());
        return box->y() + box->bubbleH + list->y();
    };
    ASSERT_NEAR(footOfNewest(), BingoChat::LIST_H, 1.0);
    const double endY = list->y();
    ASSERT_LT(endY, 0) << "the lines fill more than the view";
    auto view = BingoGameScreen::partOf<pf::Sprite>(part(*hall, "bingoChatPanel"), "chatContainer");
    ASSERT_TRUE(view);
    const pf::Point c = pf::HeadlessHost::centerOf(*view);
    const auto wait = [&](int64_t ms) { advance(ms); };

    // Dragged down to older lines, the list stays where the finger left it.
    zt::test::fingerDrag(host, wait, {c.x, c.y - 40}, {c.x, c.y + 40}, 4, 33);
    advance(2000);
    const double readY = list->y();
    ASSERT_GT(readY, endY + 10) << "the drag took the list back to older lines";
    ASSERT_TRUE(s.run({send("chat", {pf::List::make({"bia: ", "outra"})})}));
    const double h = std::dynamic_pointer_cast<zt::ChatDynamicTextBox>(chat.entries.back())->bubbleH;
    advance(1000);
    EXPECT_NEAR(list->y(), readY - h, 1.0) << "by the new line's height";
    EXPECT_GT(footOfNewest(), BingoChat::LIST_H + 1) << "the newest line waits below";

    // Dragged up as far as it goes, the list is at its end again: the next line comes into view whole.
    zt::test::fingerDrag(host, wait, {c.x, c.y + 60}, {c.x, c.y - 140}, 6, 33);
    advance(2000);
    ASSERT_TRUE(s.run({send("chat", {pf::List::make({"bia: ", "mais uma"})})}));
    advance(1000);
    EXPECT_NEAR(footOfNewest(), BingoChat::LIST_H, 1.0);
    // A tap on a line at the end leaves it there.
    ASSERT_TRUE(host.tapObject(*chat.entries.back()));
    ASSERT_TRUE(s.run({send("chat", {pf::List::make({"caio: ", "e outra"})})}));
    advance(1000);
    EXPECT_NEAR(footOfNewest(), BingoChat::LIST_H, 1.0);
}

// Each view places the chat, the history, their switch and the gift ball: on the lobby the ball, 80
// by 80, at the top right; on the game view the panels a little lower and the ball further left.
// Either view starts without the message banner and the winners' screen.
TEST_F(BingoChatTest, EachViewPlacesThePanelsAndTheGiftBallAndClearsTheMessage) {
    TableSession s(server, ml, hallAddress());
    BingoGameScreen* hall = enterHall(s);
    ASSERT_TRUE(hall);
    ASSERT_TRUE(s.run({expect("getTimeLeftToStart").thenAnswer(pf::Value(30000))}));
    auto ball = part(*hall, "bingoGiftBall"), chat = part(*hall, "bingoChatPanel"),
         tabs = part(*hall, "bingoChatHistoric");
    ASSERT_TRUE(ball && chat && tabs && hall->historicPanel);
    ASSERT_TRUE(shownOnStage(ball)) << "the lobby shows the gift ball";
    const auto lobbyBall = ball->getBounds(&host.stage());
    EXPECT_NEAR(lobbyBall.width, 80, 0.5);
    EXPECT_NEAR(lobbyBall.height, 80, 0.5);
    EXPECT_GT(lobbyBall.x, host.stage().stageWidth() * 0.75);
    EXPECT_LT(lobbyBall.y, host.stage().stageHeight() * 0.3);
    EXPECT_TRUE(inView(*ball));
    EXPECT_LE(lobbyBall.y + lobbyBall.height, part(*hall, "lobbyGifsInfo")->getBounds(&host.stage()).y)
        << "clear of the power-up slides";
    const double chatY = chat->y(), historyY = hall->historicPanel->y(), tabsY = tabs->y();
    EXPECT_EQ(historyY, chatY) << "one place";
    const auto title = [&] {
        auto t = BingoGameScreen::partOf<pf::TextField>(hall->historicPanel, "hist");
        return t ? t->text() : std::string("(none)");
    };
    EXPECT_EQ(title(), zt::ResourceBundle::get("bingoHistoric"));
    // A language chosen inside the hall titles the history from the next view on.
    const std::string before = zt::ResourceBundle::get("bingoHistoric");
    struct Restore {
        ~Restore() { zt::ResourceBundle::setUserPreferredLocale("português"); }
    } restore;
    zt::ResourceBundle::setUserPreferredLocale("english");
    hall->languageChanged();
    ASSERT_NE(zt::ResourceBundle::get("bingoHistoric"), before);
    ASSERT_TRUE(s.run({send("bingoRescheduled", ints({20000})), wait(300),
                       check("the message", [&] { return shownOnStage(part(*hall, "errorMessage")); }),
                       send("setBingoCards", {pf::List::make({pf::Value(card(601, 1))})}),
                       check("the game view", [&] { return hall->isOnGameScreen(); })}));
    EXPECT_FALSE(shownOnStage(part(*hall, "errorMessage")));
    EXPECT_FALSE(shownOnStage(part(*hall, "bingoFinalScreen")));
    EXPECT_EQ(title(), zt::ResourceBundle::get("bingoHistoric"));
    EXPECT_GT(chat->y(), chatY);
    EXPECT_EQ(hall->historicPanel->y(), chat->y());
    EXPECT_GT(tabs->y(), tabsY);
    EXPECT_LT(ball->getBounds(&host.stage()).x, lobbyBall.x);
    for (const auto& o : {ball, chat, tabs}) EXPECT_TRUE(inView(*o)) << o->name();
    // And back on the lobby, where they stood.
    ASSERT_TRUE(s.run({send("bingoEnded", {pf::List::make({}), pf::List::make({})}), wait(10100),
                       check("the lobby again", [&] { return !hall->isOnGameScreen(); })}));
    EXPECT_EQ(chat->y(), chatY);
    EXPECT_EQ(tabs->y(), tabsY);
    EXPECT_EQ(ball->getBounds(&host.stage()).x, lobbyBall.x);
}

// The banner of another player's bingo plays from frame 2 to its end at 30 frames a second on its own
// clock, whatever rate the stage runs at (a fast device's 60, or 1 while the app is in the
// background); a bingo while it plays leaves it playing, a later one shows it again once it has ended,
// and the user's own bingo shows none.
TEST_F(BingoChatTest, TheBannerOfAnotherPlayersBingoPlaysAtThirtyFramesASecond) {
    TableSession s(server, ml, hallAddress());
    BingoGameScreen* hall = playing(s, {card(601, 1)});
    ASSERT_TRUE(hall);
    auto banner = part(*hall, "bingoFeedback");
    ASSERT_TRUE(banner);
    ASSERT_TRUE(s.run({send("bingo", {"ana", 1, 800})}));
    EXPECT_FALSE(shownOnStage(banner)) << "the user's own bingo";
    for (double rate : {60.0, 1.0}) {
        SCOPED_TRACE(rate);
        host.stage().setFrameRate(rate);
        ASSERT_TRUE(s.run({send("bingo", {"bia", 1, 800})}));
        ASSERT_TRUE(shownOnStage(banner));
        const int first = banner->currentFrame();
        EXPECT_LE(first, 3) << "from frame 2";
        EXPECT_EQ(text(BingoGameScreen::partOf(banner, "feedback"), "nick"), "bia");
        advance(1000);
        // At 1 frame a second the stage shows the clip once, at the pulse that falls within the second.
        if (rate > 1) {
            EXPECT_NEAR(banner->currentFrame() - first, 30, 1);
        }
        ASSERT_TRUE(s.run({send("bingo", {"caio", 1, 500})}));
        EXPECT_EQ(text(BingoGameScreen::partOf(banner, "feedback"), "nick"), "bia") << "still playing";
        // 88 frames after frame 2 take under 3 s.
        advance(3000);
        EXPECT_EQ(banner->currentFrame(), banner->totalFrames());
        EXPECT_EQ(banner->totalFrames(), 90);
    }
    host.stage().setFrameRate(30);
}

// An under-age user gets the chat's notice and nothing goes out, as from the hall's upright panel.
TEST_F(BingoChatTest, AnUnderAgeUserGetsTheNoticeAndSendsNothing) {
    TableSession s(server, ml, hallAddress());
    BingoGameScreen* hall = enterHall(s);
    ASSERT_TRUE(hall);
    ASSERT_TRUE(s.run({expect("getTimeLeftToStart").thenAnswer(pf::Value(30000))}));
    zt::DIVUUser::getInstance()->isUnderage = true;
    ASSERT_TRUE(host.tapObject(*input(*hall)));
    host.typeText("oi");
    ASSERT_TRUE(tapSend(*hall));
    ASSERT_TRUE(s.run({expectNo("sendChatText")}));
    ASSERT_TRUE(zt::Screen::co);
    EXPECT_EQ(zt::Screen::co->textField("msg")->text(), zt::ResourceBundle::get("chatUnderage"));
    zt::DIVUUser::getInstance()->isUnderage = false;
}

// The open emoji panel stays in the chat panel's place among the hall's panels, and nothing the hall
// shows takes its taps: every emoji shown and the store button answer a tap at their centre, on the
// lobby with the hall's message up and on the game view.
TEST_F(BingoChatTest, TheOpenEmojiPanelKeepsItsPlaceAndTakesItsOwnTaps) {
    TableSession s(server, ml, hallAddress());
    BingoGameScreen* hall = enterHallWithEmojis(s);
    ASSERT_TRUE(hall);
    auto panel = part(*hall, "bingoChatPanel");
    auto& chat = hall->chatPanel();
    const int place = hall->gameScreen->getChildIndex(panel.get());
    const auto expectItsOwnTaps = [&](const char* view) {
        SCOPED_TRACE(view);
        auto button = BingoGameScreen::partOf<pf::DisplayObject>(panel, "openEmoji");
        ASSERT_TRUE(button && host.tapObject(*button));
        auto area = BingoGameScreen::partOf<pf::MovieClip>(panel, "emojiPanel");
        ASSERT_TRUE(shownOnStage(area));
        EXPECT_EQ(hall->gameScreen->getChildIndex(panel.get()), place);
        std::vector<pf::DisplayObjectPtr> targets;
        for (int i = 1; i <= BingoChat::EMOJIS_PER_PAGE; ++i)
            targets.push_back(BingoGameScreen::partOf<pf::DisplayObject>(chat.externalEmojisPanel,
                                                                         "emoji" + std::to_string(i)));
        targets.push_back(BingoGameScreen::partOf<pf::DisplayObject>(area, "goToStoreBtn"));
        for (const auto& t : targets) {
            ASSERT_TRUE(t);
            if (!shownOnStage(t)) continue;
            const auto c = pf::HeadlessHost::centerOf(*t);
            bool inside = false;
            for (auto* hit = host.stage().input().hitTarget(c.x, c.y); hit && !inside; hit = hit->parent())
                inside = hit == t.get();
            EXPECT_TRUE(inside) << t->name() << " is covered at " << c.x << "," << c.y;
        }
        // The overlay's edge above the emoji area closes it.
        const auto edge = panel->getBounds(&host.stage());
        host.tap(edge.x + 10, edge.y + 20);
        EXPECT_FALSE(shownOnStage(area));
        EXPECT_EQ(hall->gameScreen->getChildIndex(panel.get()), place);
    };
    ASSERT_TRUE(s.run({send("bingoRescheduled", ints({20000})), wait(300),
                       check("the message", [&] { return shownOnStage(part(*hall, "errorMessage")); })}));
    expectItsOwnTaps("lobby");
    ASSERT_TRUE(s.run({send("setBingoCards", {pf::List::make({pf::Value(card(601, 1))})}),
                       check("the game view", [&] { return hall->isOnGameScreen(); })}));
    expectItsOwnTaps("game");
}

// The emoji panel: the first fifteen are everyone's, the sixteenth only a pass holder's; its store
// button opens the item store over the hall.
TEST_F(BingoChatTest, TheEmojiPanelSendsTheFreeEmojisAndItsStoreButtonOpensTheStore) {
    TableSession s(server, ml, hallAddress());
    BingoGameScreen* hall = enterHallWithEmojis(s);
    ASSERT_TRUE(hall);
    auto panel = part(*hall, "bingoChatPanel");
    auto& chat = hall->chatPanel();
    const auto openPanel = [&] {
        auto button = BingoGameScreen::partOf<pf::DisplayObject>(panel, "openEmoji");
        return button && host.tapObject(*button) && chat.externalEmojisPanel;
    };
    const auto slot = [&](int n) {
        return BingoGameScreen::partOf<pf::DisplayObject>(chat.externalEmojisPanel,
                                                          "emoji" + std::to_string(n));
    };
    const auto area = [&] { return BingoGameScreen::partOf<pf::MovieClip>(panel, "emojiPanel"); };
    ASSERT_TRUE(openPanel());
    ASSERT_TRUE(shownOnStage(area()));
    // Opened on its first page: the arrows' active face, the forward arrow only, the marks' frame 6.
    const auto clipOf = [&](const char* name) {
        return BingoGameScreen::partOf<pf::MovieClip>(chat.externalEmojisPanel, name);
    };
    ASSERT_TRUE(clipOf("btn_left") && clipOf("btn_right") && clipOf("pages"));
    EXPECT_FALSE(clipOf("btn_left")->visible());
    EXPECT_TRUE(clipOf("btn_right")->visible());
    EXPECT_EQ(clipOf("btn_left")->currentFrame(), 2);
    EXPECT_EQ(clipOf("btn_right")->currentFrame(), 2);
    EXPECT_EQ(clipOf("pages")->currentFrame(), 6);
    ASSERT_TRUE(slot(16) && host.tapObject(*slot(16)));
    ASSERT_TRUE(s.run({expectNo("sendChatText")}));
    EXPECT_TRUE(shownOnStage(area())) << "a locked emoji keeps the panel open";
    const std::string fifteen =
        zt::ChatInteractions::getEmojiText(*std::dynamic_pointer_cast<pf::MovieClip>(slot(15)));
    ASSERT_TRUE(host.tapObject(*slot(15)));
    ASSERT_TRUE(s.run({expect("sendChatText", {fifteen, "ana: "})}));
    EXPECT_FALSE(area()->visible());

    // The store button, with its label, leads to the item store.
    ASSERT_TRUE(openPanel());
    EXPECT_EQ(area()->currentFrame(), 1);
    auto store = BingoGameScreen::partOf<pf::MovieClip>(area(), "goToStoreBtn");
    ASSERT_TRUE(store && shownOnStage(store));
    EXPECT_EQ(text(store, "btnTextWhite"), zt::ResourceBundle::get("openStoreBtn"));
    ASSERT_TRUE(host.tapObject(*store));
    EXPECT_TRUE(runUntil([&] { return dynamic_cast<zt::StoreScreen*>(active()) != nullptr; }, 3000));
    EXPECT_TRUE(area()->visible()) << "the store opens over the hall as it was";
}

}  // namespace
