/*
 * Checks that the portrait chat clips take their height from the stage, and that a text too wide
 * for its field is shortened. The stage size and orientation are static state, so each layout test
 * sets them through phone() before it builds a clip, and TearDown restores landscape for the tests
 * that follow.
 */
#include <gtest/gtest.h>

#include "graphics/chat/Chat.h"
#include "graphics/chat/ChatClips.h"
#include "graphics/chat/ChatText.h"
#include "graphics/chat/messaging/FalatrixClips.h"
#include "graphics/chat/messaging/FriendsClips.h"
#include "graphics/screen/DesignSpace.h"
#include "graphics/screen/Screen.h"
#include "graphics/util/ClipArt.h"
#include "graphics/util/StageMetrics.h"
#include "platform/display/ClipLibrary.h"

using zt::Chat;
using zt::StageMetrics;

namespace {

/// A portrait phone of the given height, put back to landscape afterwards.
class TallLayoutTest : public ::testing::Test {
  protected:
    void phone(int height) {
        zt::DesignSpace::setLandscape(false);
        StageMetrics::stageWidth = 640;
        StageMetrics::stageHeight = height;
    }
    // Runs after a failed assertion too. It writes fixed landscape values, not the ones found
    // before the test.
    void TearDown() override {
        zt::DesignSpace::setLandscape(true);
        StageMetrics::stageWidth = 1137;
        StageMetrics::stageHeight = 640;
    }
    // A missing child gives -1, which matches no stage height, so the check fails instead of
    // dereferencing null.
    static double bottomOf(const pf::DisplayObjectPtr& o) { return o ? o->y() + o->height() : -1; }
};

TEST_F(TallLayoutTest, TheChatScreensReachTheFootOfATallerPhone) {
    for (int height : {1137, 1312, 1386}) {
        phone(height);
        SCOPED_TRACE(height);
        // The table chat's panel without a banner: the input row at the foot.
        zt::ChatClips::registerAll();
        auto panel = pf::ClipLibrary::createAs<pf::MovieClip>("Chat");
        ASSERT_TRUE(panel);
        panel->gotoAndStop("portrait");
        EXPECT_DOUBLE_EQ(bottomOf(Chat::childAt(panel, "bottom")), height);
        // The messaging screen's conversation on a tall stage: the message bar at the foot.
        if (height > 1137) {
            auto screen = zt::FalatrixClips::screen();
            screen->gotoAndStop(6);
            EXPECT_DOUBLE_EQ(bottomOf(screen->getChildByName("messageBar")), height);
        }
        // The one-to-one view and the friend list fill the height.
        EXPECT_DOUBLE_EQ(zt::FriendsClips::portraitHeight(), height);
        // The area is 877 high at 1137 and 1126 at 1386: all the extra height goes to the
        // messages.
        EXPECT_DOUBLE_EQ(zt::FriendsClips::messageAreaHeight(false), height - 150 - 110);
    }
}

TEST_F(TallLayoutTest, AChatPanelOnAnyPhoneTallerThanTheDesignLeavesNoRoomForABanner) {
    zt::ChatClips::registerAll();
    // The change comes with the first extra pixel: 1137 still takes the banner layout, 1138 no
    // longer does.
    for (const auto& [height, layout] : {std::pair{1137, "portrait_ads"}, std::pair{1138, "portrait"},
                                         std::pair{1139, "portrait"}, std::pair{1312, "portrait"}}) {
        phone(height);
        auto chat = Chat::create(std::make_shared<zt::Screen>());
        ASSERT_TRUE(chat && chat->clip());
        EXPECT_EQ(chat->clip()->currentLabel(), layout) << height;
    }
}

TEST_F(TallLayoutTest, ALineIsCutToItsFieldWithDots) {
    auto field = zt::ClipArt::text("lastMsg", "", 19, 0x000000, false, "left", 200);
    struct Case {
        std::string text;
        bool cut;
    };
    // The third text loses its second line but gets no dots, because what remains fits; dots mark
    // a cut for width only.
    const std::vector<Case> cases = {
        {"oi", false},
        {"aliás, ontem você jogou muito bem no buraco fechado", true},
        {"primeira linha\nsegunda linha bem comprida que não aparece", false},
        {std::string(10000, 'x'), true},
    };
    // One field serves all the cases, so each call must fully replace the text left by the one
    // before.
    for (const auto& c : cases) {
        zt::ChatText::fitLine(*field, c.text);
        const std::string shown = field->text();
        EXPECT_LE(field->textWidth(), field->width()) << c.text.substr(0, 40);
        // The size test comes first because "oi" has two characters: size() - 3 would wrap around
        // and compare would throw.
        EXPECT_EQ(shown.size() >= 3 && shown.compare(shown.size() - 3, 3, "...") == 0, c.cut)
            << c.text.substr(0, 40);
        EXPECT_EQ(shown.find('\n'), std::string::npos);
    }
}

}  // namespace
