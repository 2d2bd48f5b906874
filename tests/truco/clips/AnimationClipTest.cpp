/*
 * Steps the truco animation clips by hand and checks where their timelines stop, which labels and
 * parts they hold and where those parts are drawn. The call and answer clips are created from the
 * clip library by symbol name, while the glass break and the flip button are constructed directly.
 * Since frames move on only through explicit jumps and calls to the stepping helper, the expected
 * frame numbers are exact. Children are read after the jump to their label, because what a clip
 * holds depends on its current frame.
 */
#include <cmath>

#include "TrucoClipsFixture.h"
#include "platform/display/ClipLibrary.h"
#include "platform/display/Matrix.h"
#include "truco/FlipCardButton.h"
#include "truco/GlassBreakMovie.h"

using namespace zt;
using zt::test::TrucoClipsTest;

namespace {

class TrucoAnimationClipTest : public TrucoClipsTest {};

// Appended to the frame prefixes to build labels, so the lower case matters: "truco_" and "south"
// give "truco_south".
const std::vector<std::string> kSeats = {"south", "north", "west", "east"};

// Gives null both when nothing was created and when the object is not a movie clip, so callers
// assert the result before using it.
pf::MovieClipPtr makeClip(const std::string& symbol) {
    return std::dynamic_pointer_cast<pf::MovieClip>(pf::ClipLibrary::create(symbol));
}

/// Plays a clip frame by frame as the stage does, n steps.
void step(pf::MovieClip& mc, int n) {
    // A stopped clip stays on its frame however often this runs, which is what the checks with
    // surplus steps rely on.
    for (int i = 0; i < n; ++i) mc.advanceFrame();
}

TEST_F(TrucoAnimationClipTest, TheCallClipsHaveAFramePerLevelAndSeatInBothOrientations) {
    struct Case {
        // Each prefix ends in an underscore and is combined with all four seats, so the nine
        // prefixes of TrucoCall stand for 36 labels.
        const char* symbol;
        const char* holder;
        std::vector<std::string> frames;
    };
    const Case cases[] = {{"TrucoCall",
                           "trucoCall",
                           {"truco_gauderio_", "retruco_", "truco_", "vale4_", "truco4_", "truco6_",
                            "truco9_", "truco10_", "truco12_"}},
                          {"EnvidoCall", "envidoCall", {"envido_", "real_envido_", "falta_envido_"}},
                          {"FlorCall", "florCall", {"flor_", "contra_flor_"}}};
    for (const auto& c : cases) {
        auto clip = makeClip(c.symbol);
        ASSERT_TRUE(clip) << c.symbol;
        for (const char* orientation : {"land", "port"}) {
            SCOPED_TRACE(std::string(c.symbol) + " " + orientation);
            ASSERT_TRUE(hasLabel(*clip, orientation));
            auto holder = std::dynamic_pointer_cast<pf::MovieClip>(on(clip, orientation, c.holder));
            ASSERT_TRUE(holder);
            std::vector<std::string> labels;
            for (const auto& f : c.frames)
                for (const auto& s : kSeats) labels.push_back(f + s);
            // These labels carry a language after the seat, as in "contra_flor_resto_south_pt_BR",
            // so they cannot come from the prefix list; they bring FlorCall to 16 labels.
            if (std::string(c.symbol) == "FlorCall")
                for (const auto& s : kSeats)
                    for (const char* language : {"_pt_BR", "_es_ES"})
                        labels.push_back("contra_flor_resto_" + s + language);
            for (const auto& label : labels) {
                ASSERT_TRUE(hasLabel(*holder, label)) << label;
                // The jump must come before the child is fetched, as each label puts its own
                // animation at index 0.
                holder->gotoAndStop(label);
                // The frame's first child is the call's animation; the envido and flor are played from
                // frame 2.
                auto first = std::dynamic_pointer_cast<pf::MovieClip>(holder->getChildAt(0));
                ASSERT_TRUE(first) << label;
                EXPECT_GE(first->totalFrames(), 2) << label;
            }
        }
    }
}

TEST_F(TrucoAnimationClipTest, ACallBurstsOutBesideItsSeatAndStopsAtItsEnd) {
    auto clip = makeClip("TrucoCall");
    clip->gotoAndStop("land");
    auto holder = clipPart(clip, "trucoCall");
    for (const auto& s : kSeats) {
        holder->gotoAndStop("truco_" + s);
        auto burst = std::dynamic_pointer_cast<pf::MovieClip>(holder->getChildAt(0));
        // The five surplus steps tell a clip that stops from one that loops: a looping clip would
        // have wrapped round to an early frame.
        step(*burst, burst->totalFrames() + 5);
        EXPECT_EQ(burst->currentFrame(), burst->totalFrames()) << s;
        EXPECT_FALSE(burst->isPlaying()) << s;
    }
    // Each seat's burst is nearer its seat than the others' are.
    auto where = [&](const std::string& s) {
        // Bounds are taken in the outer clip's space, so centres measured on different frames of
        // the holder can be compared.
        holder->gotoAndStop("truco6_" + s);
        auto r = holder->getChildAt(0)->getBounds(clip.get());
        return pf::Point{r.x + r.width / 2, r.y + r.height / 2};
    };
    // The y axis points down, so the south burst has the larger y.
    EXPECT_GT(where("south").y, where("north").y);
    EXPECT_LT(where("west").x, where("east").x);
}

TEST_F(TrucoAnimationClipTest, TheAnswerBannersAndTheCatHaveTheirFramesPartsAndRuns) {
    struct Case {
        const char* symbol;
        std::vector<std::pair<std::string, std::string>> texts;  // clip in anim, text field in it
    };
    // TrucoAccept keeps its text and its shadow in two separate clips, while TrucoRun has both
    // fields in one; TrucoGato has no text to look up.
    const Case cases[] = {{"TrucoAccept", {{"texto_light", "label"}, {"texto_shadow", "shadow_label"}}},
                          {"TrucoRun", {{"texto", "label"}, {"texto", "shadow_label"}}},
                          {"TrucoGato", {}}};
    for (const auto& c : cases) {
        auto clip = makeClip(c.symbol);
        ASSERT_TRUE(clip) << c.symbol;
        for (const char* orientation : {"landscape", "portrait"}) {
            SCOPED_TRACE(std::string(c.symbol) + " " + orientation);
            ASSERT_TRUE(hasLabel(*clip, orientation));
            auto anim = std::dynamic_pointer_cast<pf::MovieClip>(on(clip, orientation, "anim"));
            ASSERT_TRUE(anim);
            // The table plays it once from its first frame to its last: it waits on its first.
            EXPECT_GT(anim->totalFrames(), 10);
            // Nothing has stepped the animation yet, so this is the state in which the clip is
            // made.
            EXPECT_EQ(anim->currentFrame(), 1);
            EXPECT_FALSE(anim->isPlaying());
            for (const auto& [holder, field] : c.texts)
                EXPECT_TRUE(part<pf::TextField>(clipPart(anim, holder), field)) << holder << "." << field;
        }
    }
}

TEST_F(TrucoAnimationClipTest, TheGlassBreakStopsOnItsFifthFrameAndSignalsEachTime) {
    auto glass = std::make_shared<GlassBreakMovie>();
    EXPECT_GE(glass->totalFrames(), 5);
    // Counts across the whole test and is not reset, so the second run is expected to bring it to
    // 2.
    int signals = 0;
    glass->addEventListener(GlassBreakMovie::STOP, [&](pf::Event&) { ++signals; });
    // Made at rest; the table starts it for every break.
    step(*glass, 3);
    EXPECT_EQ(glass->currentFrame(), 1);
    EXPECT_EQ(signals, 0);
    // From frame 1, three steps reach frame 4 without a signal and the fourth reaches frame 5 and
    // fires it.
    glass->gotoAndPlay(1);
    step(*glass, 3);
    EXPECT_EQ(glass->currentFrame(), 4);
    EXPECT_EQ(signals, 0);
    step(*glass, 1);
    EXPECT_EQ(glass->currentFrame(), 5);
    EXPECT_EQ(signals, 1);
    // Further steps on the stopped clip must not signal again: the event belongs to arriving on
    // frame 5, not to resting there.
    step(*glass, 10);
    EXPECT_EQ(glass->currentFrame(), 5);
    EXPECT_FALSE(glass->isPlaying());
    EXPECT_EQ(signals, 1);
    // Restarted while it shows: again from the first frame, and again the signal on the fifth.
    glass->gotoAndPlay(1);
    EXPECT_EQ(glass->currentFrame(), 1);
    // Four steps reach frame 5 and the other two show that it holds there.
    step(*glass, 6);
    EXPECT_EQ(glass->currentFrame(), 5);
    EXPECT_EQ(signals, 2);
    // Drawn for the landscape design area from its top left corner.
    const pf::Rectangle r = glass->getBounds(glass.get());
    // The edges together require the drawing to cover the area without an open strip at a border.
    EXPECT_LE(r.x, 1);
    EXPECT_LE(r.y, 1);
    EXPECT_GE(r.right(), 1136);
    EXPECT_GE(r.bottom(), 639);
}

TEST_F(TrucoAnimationClipTest, TheFlipButtonTurnsItsTwoPartsOnTheirKeysAndRestsOnFrame17) {
    auto button = std::make_shared<FlipCardButton>();
    EXPECT_EQ(button->totalFrames(), 17);
    EXPECT_TRUE(button->isPlaying());  // it plays once it is on a card
    // One turn per frame for frames 1 to 8, in equal steps of 125.5 / 7.
    const double turnOne[8] = {0, 17.9286, 35.8571, 53.7857, 71.7143, 89.6429, 107.571, 125.5};
    // Width scale and sideways shift change only over frames 1 to 4; the last entry then holds up
    // to frame 8.
    const double narrow[4] = {1, 0.803787, 0.607575, 0.411362};
    const double shift[4] = {0, -1.06667, -2.13333, -3.2};
    // Frames 9 to 16, falling evenly from 17 degrees to 0.
    const double turnTwo[8] = {17, 14.5714, 12.1429, 9.71429, 7.28571, 4.85714, 2.42857, 0};
    // Scaling about a pivot also moves the part's own origin, so the pivot's drawn place is
    // compared instead of x and y.
    auto pivotAt = [](const pf::DisplayObject& p, double px, double py) {
        // Where the part's pivot is drawn, in the button's space.
        return p.matrix().transformPoint({px, py});
    };
    for (int f = 1; f <= 17; ++f) {
        SCOPED_TRACE("frame " + std::to_string(f));
        button->gotoAndStop(f);
        const auto& one = button->partOne();
        const auto& two = button->partTwo();
        // Exactly one part is attached on any frame, with the change between frames 8 and 9; the
        // detached part still exists and can be queried.
        EXPECT_EQ(one->parent() == button.get(), f <= 8);
        EXPECT_EQ(two->parent() == button.get(), f >= 9);
        if (f <= 8) {
            // Frame 2 gives key 1 and a scale of 0.803787; frame 7 is capped to key 3 and
            // 0.411362.
            const int key = std::min(f, 4) - 1;
            EXPECT_NEAR(one->rotationY(), turnOne[f - 1], 1e-9);
            EXPECT_NEAR(one->scaleX(), narrow[key], 1e-9);
            EXPECT_NEAR(one->scaleY(), 1, 1e-9);
            EXPECT_NEAR(one->rotation(), 0, 1e-9);
            const pf::Point pivot =
                pivotAt(*one, FlipCardButton::PART_ONE_PIVOT_X, FlipCardButton::PART_ONE_PIVOT_Y);
            EXPECT_NEAR(pivot.x, FlipCardButton::PART_ONE_X + shift[key], 1e-6);
            EXPECT_NEAR(pivot.y, FlipCardButton::PART_ONE_Y, 1e-6);
            EXPECT_TRUE(one->visible());
            EXPECT_EQ(one->blendMode(), "normal");
            EXPECT_FALSE(one->cacheAsBitmap());
        } else if (f <= 16) {
            // Frame 9 reads the first entry, 17, and frame 16 the last, 0.
            EXPECT_NEAR(two->rotationY(), turnTwo[f - 9], 1e-9);
            EXPECT_NEAR(two->scaleX(), 1, 1e-9);
            const pf::Point pivot =
                pivotAt(*two, FlipCardButton::PART_TWO_PIVOT_X, FlipCardButton::PART_TWO_PIVOT_Y);
            EXPECT_NEAR(pivot.x, FlipCardButton::PART_TWO_X, 1e-6);
            EXPECT_NEAR(pivot.y, FlipCardButton::PART_TWO_Y, 1e-6);
            EXPECT_TRUE(two->visible());
            EXPECT_EQ(two->blendMode(), "normal");
            EXPECT_FALSE(two->cacheAsBitmap());
        } else {
            // At rest: no turn, no scale, a plain translation.
            EXPECT_NEAR(two->rotationY(), 0, 1e-9);
            EXPECT_NEAR(two->rotation(), 0, 1e-9);
            EXPECT_NEAR(two->scaleX(), 1, 1e-9);
            EXPECT_NEAR(two->scaleY(), 1, 1e-9);
            EXPECT_NEAR(two->x(), 45.3, 1e-9);
            EXPECT_NEAR(two->y(), 255.5, 1e-9);
        }
    }
}

TEST_F(TrucoAnimationClipTest, TheFlipButtonPlaysOnceToFrame17AndSitsUnstretchedOnTheCardsCorner) {
    auto button = std::make_shared<FlipCardButton>();
    // Sixteen steps lead from frame 1 to 17; a button that looped would stand on frame 14 after
    // 30.
    step(*button, 30);
    EXPECT_EQ(button->currentFrame(), 17);
    EXPECT_FALSE(button->isPlaying());

    // As the table puts it on a card: at (-2, -360), 152 by 219.
    auto fresh = std::make_shared<FlipCardButton>();
    // A fresh button is still on frame 1, where the first part is attached; the one above has
    // already run on to the second.
    fresh->setX(-2);
    fresh->setY(-360);
    fresh->setWidth(152);
    fresh->setHeight(219);
    // Width and height are set separately, so equal scales show that 152 by 219 keeps the button's
    // natural proportions.
    EXPECT_NEAR(fresh->scaleX(), fresh->scaleY(), 1e-9);
    // The turning card is centred near the card's top right corner (a card is 160 × 228 about its origin).
    const pf::Rectangle r = fresh->partOne()->getBounds(fresh.get());
    // The bounds are in the button's space, and its matrix carries their centre into the card's
    // space.
    const pf::Point centre = fresh->matrix().transformPoint({r.x + r.width / 2, r.y + r.height / 2});
    // Half of 160 by 228 puts the top right corner at (80, -114), and the centre may lie up to 16
    // away on each axis.
    EXPECT_NEAR(centre.x, 80, 16);
    EXPECT_NEAR(centre.y, -114, 16);
}

}  // namespace
