/*
 * Checks the four tutorial overlays frame by frame: a test builds an overlay, sends it to a frame
 * with gotoAndStop and looks up named children, whose presence depends on that frame. The timeline
 * holds five copies of 22 pages, so page p of copy c is frame 22 * (c - 1) + p. The fixture's
 * constructor registers the clips before a test body runs, and the lookups by symbol and by game
 * type rely on that.
 */
#include <set>

#include "TrucoClipsFixture.h"
#include "platform/display/ClipLibrary.h"

using namespace zt;
using zt::test::TrucoClipsTest;

namespace {

class TrucoTutorialClipTest : public TrucoClipsTest {};

/// The pages that go on by a tap on their next control: all but the card choice, the yes-or-no question
/// and the pages that wait for a play or a truco call of the user.
const std::set<int> kWaitForTheUser = {1, 2, 7, 12, 13, 16};

TEST_F(TrucoTutorialClipTest, EveryOverlayHasFiveCopiesOfTheTwentyTwoPagesWithTheirControls) {
    const std::pair<const char*, const char*> overlays[] = {{"TRUCO", "TutorialTrucoPaulista"},
                                                            {"TRUCOMANO", "TutorialTrucoPaulistaMano"},
                                                            {"TRUCOMINEIRO", "TutorialTrucoMineiro"},
                                                            {"TRUCOMINEIROMANO", "TutorialTrucoMineiroMano"}};
    // The overlay is built from the library by symbol and again through TrucoClips by game type;
    // both must report the same type name.
    for (const auto& [gameType, symbol] : overlays) {
        auto overlay = std::dynamic_pointer_cast<pf::MovieClip>(pf::ClipLibrary::create(symbol));
        ASSERT_TRUE(overlay) << symbol;
        EXPECT_EQ(overlay->typeName(), symbol);
        EXPECT_EQ(TrucoClips::tutorial(gameType)->typeName(), symbol);
        EXPECT_EQ(overlay->totalFrames(), 110) << symbol;
        for (int copy = 1; copy <= 5; ++copy) {
            for (int page = 1; page <= 22; ++page) {
                // Copy 1 page 1 is frame 1, copy 2 page 1 is frame 23, and copy 5 page 22 is frame
                // 110, the last one.
                const int frame = 22 * (copy - 1) + page;
                SCOPED_TRACE(std::string(symbol) + " frame " + std::to_string(frame));
                overlay->gotoAndStop(frame);
                EXPECT_TRUE(clipPart(overlay, "exit"));
                // Comparing presence with the page number checks both ways: the control must be
                // there on its page and gone on the other 21.
                EXPECT_EQ(part(overlay, "frenchCardSelected") != nullptr, page == 1);
                EXPECT_EQ(part(overlay, "spanishCardSelected") != nullptr, page == 1);
                for (const char* name : {"buttonYes", "buttonNo"})
                    EXPECT_EQ(part(overlay, name) != nullptr, page == 2);
                // The lookup casts to TextField, so a label of another type counts as missing.
                for (const char* name : {"labelYes", "labelNo"})
                    EXPECT_EQ(part<pf::TextField>(overlay, name) != nullptr, page == 2);
                const bool next = kWaitForTheUser.count(page) == 0;
                EXPECT_EQ(part(overlay, "buttonNext") != nullptr, next);
                EXPECT_EQ(part<pf::TextField>(overlay, "buttonNextTitle") != nullptr, next);
                if (page == 5) {
                    auto order = clipPart(overlay, "cardsPowerOrder");
                    ASSERT_TRUE(order);
                    EXPECT_EQ(order->totalFrames(), 2);
                }
            }
        }
    }
}

TEST_F(TrucoTutorialClipTest, ThePaulistaPagesShowTheManilhaAnimationWithItsText) {
    for (const char* gameType : {"TRUCO", "TRUCOMANO"}) {
        auto overlay = TrucoClips::tutorial(gameType);
        for (int copy = 1; copy <= 5; ++copy) {
            overlay->gotoAndStop(22 * (copy - 1) + 6);
            auto anim = clipPart(overlay, "animacaoManilha");
            ASSERT_TRUE(anim) << gameType << copy;
            // Without a manilha clip the parent is null and part returns null, so the check fails
            // instead of dereferencing it.
            EXPECT_TRUE(part<pf::TextField>(clipPart(anim, "manilha"), "manilhaText")) << gameType << copy;
        }
    }
    // The Mineiro's manilhas are fixed: no animation from a vira.
    auto mineiro = TrucoClips::tutorial("TRUCOMINEIRO");
    mineiro->gotoAndStop(6);
    EXPECT_FALSE(part(mineiro, "animacaoManilha"));
}

TEST_F(TrucoTutorialClipTest, EachCopyIsDrawnForItsScreenLayout) {
    auto overlay = TrucoClips::tutorial("TRUCO");
    // Landscape (copy 2) keeps every page inside 1137 × 640, the portrait copies inside 640 wide.
    for (int copy = 1; copy <= 5; ++copy) {
        for (int page = 3; page <= 20; ++page) {
            overlay->gotoAndStop(22 * (copy - 1) + page);
            // The bounds are taken in the overlay's own space, so they compare directly with the
            // layout's size.
            const pf::Rectangle r = part(overlay, "panel")->getBounds(overlay.get());
            EXPECT_GE(r.x, 0) << copy << " " << page;
            EXPECT_LE(r.right(), copy == 2 ? 1137 : 640) << copy << " " << page;
            EXPECT_LE(r.bottom(), copy == 2 ? 640 : 1137) << copy << " " << page;
        }
    }
}

}  // namespace
