// The domino lesson's panel on every frame of both orientations: the message stays inside the panel,
// clear of the frame's picture, and a frame without a picture leaves no empty column at its left.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "../../graphics/table/TableFixture.h"
#include "domino/DominoTutorialArt.h"
#include "domino/DominoTutorialFrames.h"
#include "platform/display/TextField.h"

namespace {

const std::set<std::string> kLessonPictures = {"tutorialNpedras",    "tutorialNpedras5",    "bingoChar",
                                         "domino_can_connect", "domino_cant_connect", "domino_points",
                                         "tutorial_final_char"};

class DominoTutorialArtTest : public zt::test::TableTest {};

TEST_F(DominoTutorialArtTest, TheMessageFillsThePanelBesideThePictureOnEveryFrame) {
    for (const bool landscape : {true, false}) {
        auto clip = zt::DominoTutorialArt::tutorial(landscape);
        for (int f = 1; f <= zt::DominoTutorialFrames::TOTAL; ++f) {
            clip->gotoAndStop(f);
            SCOPED_TRACE((landscape ? "landscape frame " : "portrait frame ") + std::to_string(f));
            auto box = clip->getChildByName("box");
            auto msg = clip->getChildByName("msg");
            ASSERT_TRUE(box && msg);
            const pf::Rectangle panel = box->getBounds(clip.get()), text = msg->getBounds(clip.get());
            EXPECT_GE(text.x, panel.x);
            EXPECT_LE(text.x + text.width, panel.x + panel.width);
            pf::DisplayObjectPtr picture;
            for (int i = 0; i < clip->numChildren(); ++i)
                if (kLessonPictures.count(clip->getChildAt(i)->name())) picture = clip->getChildAt(i);
            if (picture) {
                const pf::Rectangle p = picture->getBounds(clip.get());
                EXPECT_FALSE(text.intersects(p)) << "the message runs over " << picture->name();
            } else {
                EXPECT_LE(text.x - panel.x, 40) << "no picture, yet the message leaves its place empty";
            }
            // The walk-through's start frames always show a character beside "play the 6-6".
            if (zt::DominoTutorialFrames::isStart(f)) {
                EXPECT_TRUE(picture);
            }
        }
    }
}

}  // namespace
