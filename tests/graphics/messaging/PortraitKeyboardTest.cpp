#include <gtest/gtest.h>

#include "graphics/chat/MessageScreen.h"
#include "graphics/component/DragableObject.h"
#include "graphics/screen/ScreenFixture.h"

namespace {

/// The one-to-one view with the soft keyboard's two signals at hand.
class KeyedMessageScreen : public zt::MessageScreen {
  public:
    using MessageScreen::MessageScreen;
    void keyboardOpens() { onKeyboardActivate(); }
    void keyboardCloses() { onKeyboardDeactivate(); }
};

class PortraitKeyboardTest : public zt::test::ScreenTest {};

// In portrait the view rises by the keyboard's lift while its background, its contact bar and a short
// conversation stay where they were on the screen; the scroll area is cut meanwhile, and all comes
// back when the keyboard closes.
TEST_F(PortraitKeyboardTest, TheViewRisesAndAShortConversationStaysInSight) {
    useSize(640, 1137, false);
    auto s = std::make_shared<KeyedMessageScreen>("bia");
    root->addScreen(s);
    ASSERT_TRUE(s->clip() && s->content() && s->scrollArea());
    auto bg = s->part("bg");
    auto bar = s->part("contactBar");
    ASSERT_TRUE(bg && bar);
    const double viewY = s->clip()->y(), bgY = bg->y(), barY = bar->y(), contentY = s->content()->y();
    const double lift = zt::MessageScreen::KEYBOARD_LIFT;
    const double fullArea = s->scrollArea()->panelBounds().height;

    s->keyboardOpens();
    EXPECT_DOUBLE_EQ(s->clip()->y(), viewY - lift * s->clip()->scaleY());
    EXPECT_DOUBLE_EQ(bg->y(), bgY + lift);
    EXPECT_DOUBLE_EQ(bar->y(), barY + lift);
    EXPECT_DOUBLE_EQ(s->content()->y(), contentY + lift);
    EXPECT_DOUBLE_EQ(s->scrollArea()->panelBounds().height, fullArea - 400);
    s->keyboardOpens();  // already raised: nothing more
    EXPECT_DOUBLE_EQ(bg->y(), bgY + lift);

    s->keyboardCloses();
    EXPECT_DOUBLE_EQ(s->clip()->y(), viewY);
    EXPECT_DOUBLE_EQ(bg->y(), bgY);
    EXPECT_DOUBLE_EQ(bar->y(), barY);
    EXPECT_DOUBLE_EQ(s->content()->y(), 0);
    EXPECT_DOUBLE_EQ(s->scrollArea()->panelBounds().height, fullArea);
}

}  // namespace
