// The bubble's frame and what sits in it: the top strip ends one past the body on both sides,
// with no seam at its right corner; emojis leave room above them only for a nick; a long line is
// measured as it is drawn.
#include <gtest/gtest.h>

#include "ChatFixture.h"
#include "graphics/chat/ChatSnapshot.h"
#include "platform/display/BitmapData.h"
#include "platform/loop/Trace.h"

namespace zt::test {
namespace {

using BubbleFrameTest = ChatTest;

std::vector<std::shared_ptr<ChatSnapshot>> picturesOf(const ChatDynamicTextBox& b) {
    std::vector<std::shared_ptr<ChatSnapshot>> out;
    for (const auto& c : b.children())
        if (auto s = std::dynamic_pointer_cast<ChatSnapshot>(c)) out.push_back(s);
    return out;
}

/// The picture of a child, drawn at once or when first shown.
pf::BitmapDataPtr pictureAt(const ChatDynamicTextBox& b, int index) {
    auto child = b.getChildAt(index);
    if (auto s = std::dynamic_pointer_cast<ChatSnapshot>(child)) return s->bitmapData();
    if (auto bmp = std::dynamic_pointer_cast<pf::Bitmap>(child)) return bmp->bitmapData();
    return nullptr;
}

/// The last column of a row of the picture that is at least half covered, -1 when none is.
int lastCoveredColumn(const pf::BitmapData& data, int y) {
    for (int x = data.width() - 1; x >= 0; --x)
        if ((data.getPixel32(x, y) >> 24) >= 0x80) return x;
    return -1;
}

/// The least coverage along a row between two columns.
uint32_t leastCover(const pf::BitmapData& data, int y, int from, int to) {
    uint32_t least = 0xFF;
    for (int x = from; x <= to; ++x) least = std::min(least, data.getPixel32(x, y) >> 24);
    return least;
}

TEST_F(BubbleFrameTest, TheTopStripEndsOnePastTheBodyAndShowsNoSeam) {
    struct Case {
        const char* name;
        bool mine;
        const char* nick;
    };
    for (const Case& c :
         {Case{"own", true, ""}, Case{"other's", false, "caio"}, Case{"private", false, ""}}) {
        ChatDynamicTextBox bubble("boa noite, pessoal! essa mão tá boa", c.mine, "21:45", {}, 496, 350,
                                  c.nick);
        // The right corner follows the middle piece, whose width is the body's + 1 less both
        // corners' (a mirrored corner stands by its right edge).
        const double rightEdge =
            c.mine ? bubble.topRight->x() + bubble.topRight->width() : bubble.topRight->x();
        EXPECT_DOUBLE_EQ(rightEdge, bubble.bodyWidth + 1) << c.name;
        EXPECT_DOUBLE_EQ(bubble.topRight->x() - (c.mine ? 0 : bubble.topRight->width()),
                         bubble.top->x() + bubble.top->width())
            << c.name;
        auto pictures = picturesOf(bubble);
        ASSERT_FALSE(pictures.empty()) << c.name;
        const auto& frame = *pictures.front()->bitmapData();
        const int body = static_cast<int>(bubble.top->height()) + 10;
        // Rows of the top strip below the rounded corners' curve end one past the body's last column.
        for (int y : {14, 15})
            EXPECT_EQ(lastCoveredColumn(frame, y), lastCoveredColumn(frame, body) + 1) << c.name << " row " << y;
        // Across the join of the middle piece and the right corner the strip is solid.
        const int joinX = static_cast<int>(bubble.bodyWidth) - 20;
        EXPECT_EQ(leastCover(frame, 8, joinX - 3, joinX + 3), 0xFFu) << c.name;
    }
}

TEST_F(BubbleFrameTest, OtherPeoplesEmojisLeaveRoomForANick) {
    const std::vector<std::string> hug = {"(hug)"};
    ChatDynamicTextBox own("", true, "21:45", hug, 622, 398);
    ChatDynamicTextBox privateLine("", false, "21:45", hug, 622, 398);
    ChatDynamicTextBox tableLine("", false, "21:45", hug, 496, 350, "caio");
    auto emojiY = [](const ChatDynamicTextBox& b) { return picturesOf(b).at(1)->y(); };
    EXPECT_DOUBLE_EQ(emojiY(own), 10);
    // Another person's emojis sit 55 down, with or without a nick, and the bubble grows by the 45.
    EXPECT_DOUBLE_EQ(emojiY(privateLine), 55);
    EXPECT_DOUBLE_EQ(emojiY(tableLine), 55);
    EXPECT_EQ(privateLine.bubbleH, own.bubbleH + 45);
    EXPECT_EQ(tableLine.bubbleH, own.bubbleH + 45);
    ChatDynamicTextBox oldPrivate("", false, "21:45", hug, 640, 398, "", false, true);
    ChatDynamicTextBox oldOwn("", true, "21:45", hug, 640, 398, "", false, true);
    EXPECT_EQ(oldPrivate.bubbleH, oldOwn.bubbleH + 55);
}

// The text of a long line is measured from one shaping at its two widths; the picture drawn when it
// is first shown holds the lines measured, so the bubble's height fits its text.
TEST_F(BubbleFrameTest, ALongLineIsDrawnAsItWasMeasured) {
    std::vector<std::string> traces;
    auto previous = pf::setTraceSink([&](const std::string& line) { traces.push_back(line); });
    std::string words;
    while (words.size() < 400) words += "essa mão foi boa, vamos de novo? ";
    for (const std::string& text : {std::string(400, 'a'), words}) {
        for (bool mine : {true, false}) {
            ChatDynamicTextBox bubble(text, mine, "21:45", {}, 403, 250, mine ? "" : "caio");
            auto textPicture = pictureAt(bubble, 1);
            ASSERT_TRUE(textPicture);
            const auto ink = textPicture->getColorBoundsRect(0xFF000000, 0, false);
            EXPECT_GT(ink.height, 300);  // many lines
            // The text's ink ends inside the bubble, above its time.
            EXPECT_LT(bubble.getChildAt(1)->y() + ink.y + ink.height, bubble.bubbleH - 16);
        }
    }
    pf::setTraceSink(previous);
    for (const auto& t : traces) EXPECT_EQ(t.find("measured apart"), std::string::npos) << t;
}

}  // namespace
}  // namespace zt::test
