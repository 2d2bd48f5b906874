// The hall in portrait, in the app against the fake server: the cards in a square, marks by tap, a
// claim won (its button hides), the ball history opened by its strip, the chat panel from its icon.
#include <gtest/gtest.h>

#include "BingoHallFixture.h"
#include "bingo/BingoClips.h"
#include "graphics/chat/Chat.h"
#include "graphics/chat/ChatInteractions.h"

namespace {

using namespace zt::test::steps;
using zt::BingoGameScreen;
using zt::test::TableSession;

using BingoPortraitTest = zt::test::BingoHallTest;

TEST_F(BingoPortraitTest, ARoundInPortrait) {
    zt::Register::getInstance().setValue("preferredOrientationInGame", "portrait");
    TableSession s(server, ml, hallAddress());
    BingoGameScreen* hall = enterHall(s);
    ASSERT_TRUE(hall);
    ASSERT_FALSE(hall->isLandscape);
    EXPECT_TRUE(hall->gameScreen->currentLabel() == "lobbyPortrait" ||
                hall->gameScreen->currentLabel() == "lobbyPortraitUltraWide");
    auto history = part(*hall, "historicBallsPortrait");
    const auto colourOf = [&](int n) {
        auto t = BingoGameScreen::partOf<pf::TextField>(history, "n" + std::to_string(n));
        return t ? t->textColor() : 0u;
    };
    ASSERT_TRUE(s.run({
        expect("getTimeLeftToStart").thenAnswer(pf::Value(-2000)),
        // A ball of the running round called before the cards come: coloured on the lobby's history.
        send("numberCalled", ints({40})),
        check("coloured on the lobby", [&] { return colourOf(40) == zt::BingoClips::CALLED; }),
        send("setBingoCards",
             {pf::List::make({pf::Value(card(701, 1)), pf::Value(card(702, 6)), pf::Value(card(703, 11))})}),
        check("three cards: two above, one centred below",
              [&] {
                  auto a = part(*hall, "cardA"), c = part(*hall, "cardC");
                  return hall->isOnGameScreen() && c->y() > a->y() && inView(*c);
              }),
    }));
    for (int n = 1; n <= 5; ++n) {
        ASSERT_TRUE(s.run({send("numberCalled", ints({n})), wait(450)}));
        tapNumber(*hall, n);
    }
    // The closed strip leaves the history uncoloured; opening it colours every called number, and
    // the ball called on the lobby keeps its colour. (The screen is of the base height: the strip
    // opens and closes.)
    ASSERT_EQ(history->currentLabel(), "wideClosed");
    EXPECT_EQ(BingoGameScreen::partOf<pf::TextField>(history, "n3"), nullptr);
    ASSERT_TRUE(host.tapObject(*BingoGameScreen::partOf<pf::DisplayObject>(history, "hitBox")));
    EXPECT_EQ(history->currentLabel(), "wideOpen");
    EXPECT_EQ(colourOf(3), zt::BingoClips::CALLED);
    EXPECT_EQ(colourOf(40), zt::BingoClips::CALLED);
    EXPECT_EQ(colourOf(41), zt::BingoClips::NOT_CALLED);
    ASSERT_TRUE(host.tapObject(*BingoGameScreen::partOf<pf::DisplayObject>(history, "hitBox")));
    ASSERT_TRUE(host.tapObject(*cardPart(*hall, "A", "bingoButton")));
    ASSERT_TRUE(s.run({
        expect("callBingo", {701, pf::List::make({5}), pf::List::make({})}).thenAnswer(pf::Value(true)),
        check("won, its button hidden",
              [&] {
                  return partShown(*hall, "A", "cardWinnerOverlay") && !partShown(*hall, "A", "bingoButton");
              }),
        send("chat", {pf::List::make({"bia: ", "parabéns"})}),
        check("the chat icon tells of the line",
              [&] { return part(*hall, "chatIcon")->currentFrame() == 3; }),
    }));
    ASSERT_TRUE(host.tapObject(*part(*hall, "chatIcon")));
    ASSERT_TRUE(hall->chatPanel().portraitChat);
    EXPECT_TRUE(hall->chatPanel().portraitChat->isOpen());
    EXPECT_EQ(part(*hall, "chatIcon")->currentFrame(), 1);
    // The panel comes from the place of the art's hidden `chat` mark, on top of the hall, and stands
    // with its top bar, text field and buttons on the screen.
    advance(400);
    {
        auto panel = hall->chatPanel().portraitChat->clip();
        auto mark = part(*hall, "chat");
        ASSERT_TRUE(mark && mark->parent());
        EXPECT_FALSE(mark->visible());
        const auto markAt = mark->parent()->localToGlobal(pf::Point(mark->x(), mark->y()));
        const auto top = zt::Chat::childAt(panel, "top")->getBounds(&host.stage());
        EXPECT_NEAR(top.y, markAt.y, 0.5);
        EXPECT_NEAR(top.x + top.width, markAt.x, 0.5) << "slid in by its width from the mark";
        EXPECT_EQ(panel->parent()->getChildIndex(panel), panel->parent()->numChildren() - 1);
        for (const auto* path : {"top", "top/closeButton", "bottom/chatInput", "bottom/emojiButton", "bottom/sendButton"}) {
            auto o = zt::Chat::childAt(panel, path);
            ASSERT_TRUE(o) << path;
            EXPECT_TRUE(inView(*o)) << path;
        }
    }
    // The hall's picker is a room's: two tabs, on the emoji page.
    auto chat = hall->chatPanel().portraitChat;
    ASSERT_TRUE(host.tapObject(*zt::Chat::childAt(chat->clip(), "bottom/emojiButton")));
    ASSERT_TRUE(chat->chatInteraction);
    auto picker = chat->chatInteraction->getPanel();
    EXPECT_EQ(picker->currentLabel(), "emoji");
    EXPECT_EQ(std::dynamic_pointer_cast<pf::MovieClip>(picker->getChildByName("tabs"))->currentFrame(), 2);
    ASSERT_TRUE(host.tapObject(*zt::Chat::childAt(chat->clip(), "bottom/emojiButton")));
    // The hall's own entries join the panel's list as they are: a bingo won and the round's winners.
    ASSERT_TRUE(s.run({
        send("bingo", {"bia", 1, 800}),
        send("bingoEnded", {pf::List::make({"bia"}), pf::List::make({800})}),
        wait(200),
    }));
    std::vector<std::string> names;
    for (const auto& e : hall->chatPanel().portraitChat->entries()) names.push_back(e->name());
    ASSERT_GE(names.size(), 3u);
    EXPECT_EQ(names[names.size() - 2], "bingo_chat_bingo");
    EXPECT_EQ(names.back(), "bingoWinnersEntry");
}

}  // namespace
