#include <gtest/gtest.h>

#include "ChatFixture.h"
#include "graphics/chat/ChatSnapshot.h"
#include "graphics/chat/ChatSnapshotCache.h"
#include "platform/display/BitmapData.h"

namespace zt::test {
namespace {

using BubbleSnapshotTest = ChatTest;

std::vector<std::shared_ptr<pf::Bitmap>> bitmapsOf(const ChatDynamicTextBox& b) {
    std::vector<std::shared_ptr<pf::Bitmap>> out;
    for (const auto& c : b.children())
        if (auto bmp = std::dynamic_pointer_cast<pf::Bitmap>(c)) out.push_back(bmp);
    return out;
}

std::vector<std::shared_ptr<ChatSnapshot>> snapshotsOf(const ChatDynamicTextBox& b) {
    std::vector<std::shared_ptr<ChatSnapshot>> out;
    for (const auto& c : b.children())
        if (auto s = std::dynamic_pointer_cast<ChatSnapshot>(c)) out.push_back(s);
    return out;
}

bool samePixels(const pf::BitmapData& a, const pf::BitmapData& b) {
    if (a.width() != b.width() || a.height() != b.height()) return false;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.getPixel32(x, y) != b.getPixel32(x, y)) return false;
    return true;
}

TEST_F(BubbleSnapshotTest, APanelDrawsANickAndATimeOnceAndLaysOutAlike) {
    ChatSnapshotCache cache;
    const std::vector<std::string> none;
    ChatDynamicTextBox plain("boa noite, pessoal!", false, "21:45", none, 403, 250, "caio");
    ChatDynamicTextBox first("boa noite, pessoal!", false, "21:45", none, 403, 250, "caio", false, false,
                             false, &cache);
    ChatDynamicTextBox second("outra linha, bem mais comprida", false, "21:45", none, 403, 250, "caio", false,
                              false, false, &cache);
    ChatDynamicTextBox again("boa noite, pessoal!", false, "21:45", none, 403, 250, "caio", false, false,
                             false, &cache);
    EXPECT_EQ(cache.size(), 2u);
    // A bubble from kept snapshots is the bubble drawn afresh.
    EXPECT_EQ(again.bubbleH, plain.bubbleH);
    EXPECT_EQ(again.bodyWidth, plain.bodyWidth);
    auto p = bitmapsOf(plain), a = bitmapsOf(again), f = bitmapsOf(first), s = bitmapsOf(second);
    ASSERT_EQ(a.size(), p.size());
    for (size_t i = 0; i < p.size(); ++i) {
        EXPECT_EQ(a[i]->x(), p[i]->x()) << i;
        EXPECT_EQ(a[i]->y(), p[i]->y()) << i;
        EXPECT_EQ(a[i]->bitmapData()->width(), p[i]->bitmapData()->width()) << i;
    }
    // The frame and the text, drawn when first shown, stand at the same places with the same sizes.
    auto ps = snapshotsOf(plain), as = snapshotsOf(again);
    ASSERT_EQ(as.size(), ps.size());
    ASSERT_EQ(ps.size(), 2u);
    for (size_t i = 0; i < ps.size(); ++i) {
        EXPECT_EQ(as[i]->x(), ps[i]->x()) << i;
        EXPECT_EQ(as[i]->y(), ps[i]->y()) << i;
        EXPECT_EQ(as[i]->pictureWidth(), ps[i]->pictureWidth()) << i;
        EXPECT_EQ(as[i]->pictureHeight(), ps[i]->pictureHeight()) << i;
        EXPECT_TRUE(samePixels(*as[i]->bitmapData(), *ps[i]->bitmapData())) << i;
    }
    // The nick and the time (the last two pictures) are the very snapshots of the first bubble.
    ASSERT_GE(s.size(), 2u);
    EXPECT_EQ(s[s.size() - 2]->bitmapData(), f[f.size() - 2]->bitmapData());
    EXPECT_EQ(s.back()->bitmapData(), f.back()->bitmapData());
    // Another time label is drawn anew.
    ChatDynamicTextBox later("oi", false, "21:46", none, 403, 250, "caio", false, false, false, &cache);
    EXPECT_EQ(cache.size(), 3u);
}

// A history lays out every line it gets but draws a line's pictures only when it is first shown; the
// emojis of a panel's bubbles come from one clip, each on its own frame, as a clip of their own shows.
TEST_F(BubbleSnapshotTest, ABubbleDrawsItsPicturesWhenFirstShownAndAPanelSharesOneEmojiClip) {
    ChatSnapshotCache cache;
    auto line = std::make_shared<ChatDynamicTextBox>("boa noite, pessoal!", false, "21:45",
                                                     std::vector<std::string>{}, 403, 250, "caio", false,
                                                     false, false, &cache);
    auto hugs =
        std::make_shared<ChatDynamicTextBox>("", false, "21:45", std::vector<std::string>{"(hug)", "(Y)"},
                                             403, 250, "caio", false, false, false, &cache);
    auto likes = std::make_shared<ChatDynamicTextBox>("", false, "21:45", std::vector<std::string>{"(Y)"},
                                                      403, 250, "bia", false, false, false, &cache);
    for (const auto* b : {line.get(), hugs.get(), likes.get()})
        for (const auto& s : snapshotsOf(*b)) EXPECT_FALSE(s->drawn());
    line->setY(10);
    hugs->setY(150);
    host.stage().addChild(line);
    host.stage().addChild(hugs);
    host.renderFrame();
    for (const auto* b : {line.get(), hugs.get()})
        for (const auto& s : snapshotsOf(*b)) {
            EXPECT_TRUE(s->drawn());
            EXPECT_FALSE(s->bitmapData()->getColorBoundsRect(0xFF000000, 0, false).isEmpty());
        }
    // Not shown, not drawn.
    for (const auto& s : snapshotsOf(*likes)) EXPECT_FALSE(s->drawn());
    // Drawn from the panel's clip, after other codes, each emoji is the one a clip of its own draws.
    auto alone = std::make_shared<ChatDynamicTextBox>(
        "", false, "21:45", std::vector<std::string>{"(hug)", "(Y)"}, 403, 250, "caio");
    auto shared = snapshotsOf(*hugs), own = snapshotsOf(*alone), like = snapshotsOf(*likes);
    ASSERT_EQ(shared.size(), 3u);  // the frame and two emojis
    ASSERT_EQ(own.size(), 3u);
    for (size_t i = 0; i < shared.size(); ++i)
        EXPECT_TRUE(samePixels(*shared[i]->bitmapData(), *own[i]->bitmapData())) << i;
    EXPECT_TRUE(samePixels(*like[1]->bitmapData(), *own[2]->bitmapData()));
    EXPECT_FALSE(samePixels(*own[1]->bitmapData(), *own[2]->bitmapData()));
}

}  // namespace
}  // namespace zt::test
