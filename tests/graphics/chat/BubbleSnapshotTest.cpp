#include <gtest/gtest.h>

#include "ChatFixture.h"
#include "graphics/chat/ChatSnapshotCache.h"

namespace zt::test {
namespace {

using BubbleSnapshotTest = ChatTest;

std::vector<std::shared_ptr<pf::Bitmap>> bitmapsOf(const ChatDynamicTextBox& b) {
    std::vector<std::shared_ptr<pf::Bitmap>> out;
    for (const auto& c : b.children())
        if (auto bmp = std::dynamic_pointer_cast<pf::Bitmap>(c)) out.push_back(bmp);
    return out;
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
    // The nick and the time (the last two pictures) are the very snapshots of the first bubble.
    ASSERT_GE(s.size(), 2u);
    EXPECT_EQ(s[s.size() - 2]->bitmapData(), f[f.size() - 2]->bitmapData());
    EXPECT_EQ(s.back()->bitmapData(), f.back()->bitmapData());
    // Another time label is drawn anew.
    ChatDynamicTextBox later("oi", false, "21:46", none, 403, 250, "caio", false, false, false, &cache);
    EXPECT_EQ(cache.size(), 3u);
}

}  // namespace
}  // namespace zt::test
