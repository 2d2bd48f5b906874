// The room tutorial's clip "GuidedTutorial": frame 1 portrait, frame 2
// landscape, and its slides in `tuto`: frame 1 the invitation, then eight
// sequences, each under a frame label of its own, with a frame between them.
#include <string>
#include <utility>
#include <vector>

#include "graphics/lobby/LobbyClips.h"
#include "graphics/shell/ShellClipKit.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"
#include "utils/ResourceBundle.h"

namespace zt {

using namespace pf;
using K = ShellClipKit;

namespace {

// Size of the slide panel; the positions of buttons, texts and the panel itself are worked out
// from it.
constexpr double BW = 580, BH = 300;

/// The sequences: their labels, first slides and the message key of each slide.
struct SequenceArt {
    // `start` and the number of slides fix the last frame, `start + size - 1`. Both must match the
    // table and `startSlide` in GuidedTutorial.cpp: 12 with 8 slides ends at 19, the `last` given
    // there.
    const char* label;
    int start;
    std::vector<const char*> slides;
};

// Built on the first call and shared afterwards. The pass slide stands next to last in the seven
// online sequences, which is where the tutorial lets pass holders out. Adding or removing a slide
// moves the end of its sequence, and the starts after it if the gap closes.
const std::vector<SequenceArt>& sequences() {
    static const std::vector<SequenceArt> s = {
        {"rooms_all",
         2,
         {"guidedTutorialWelcome", "guidedTutorialTraining", "guidedTutorialStake",
          "guidedTutorialTournament", "guidedTutorialCasual", "guidedTutorialRanked", "guidedTutorialPanels",
          "guidedTutorialPass", "guidedTutorialEnd"}},
        {"rooms_without_tournament",
         12,
         {"guidedTutorialWelcome", "guidedTutorialTraining", "guidedTutorialStake", "guidedTutorialCasual",
          "guidedTutorialRanked", "guidedTutorialPanels", "guidedTutorialPass", "guidedTutorialEnd"}},
        {"rooms_with_rale",
         21,
         {"guidedTutorialWelcome", "guidedTutorialTraining", "guidedTutorialStake",
          "guidedTutorialTournament", "guidedTutorialRale", "guidedTutorialCasual", "guidedTutorialPass",
          "guidedTutorialEnd"}},
        {"rooms_without_stakes",
         30,
         {"guidedTutorialWelcome", "guidedTutorialTraining", "guidedTutorialTournament",
          "guidedTutorialCasual", "guidedTutorialRanked", "guidedTutorialPanels", "guidedTutorialPass",
          "guidedTutorialEnd"}},
        {"rooms_all_ranked_hidden",
         39,
         {"guidedTutorialWelcome", "guidedTutorialTraining", "guidedTutorialStake",
          "guidedTutorialTournament", "guidedTutorialCasual", "guidedTutorialPanels", "guidedTutorialPass",
          "guidedTutorialEnd"}},
        {"rooms_without_tournament_ranked_hidden",
         48,
         {"guidedTutorialWelcome", "guidedTutorialTraining", "guidedTutorialStake", "guidedTutorialCasual",
          "guidedTutorialPanels", "guidedTutorialPass", "guidedTutorialEnd"}},
        {"rooms_without_stakes_ranked_hidden",
         56,
         {"guidedTutorialWelcome", "guidedTutorialTraining", "guidedTutorialTournament",
          "guidedTutorialCasual", "guidedTutorialPanels", "guidedTutorialPass", "guidedTutorialEnd"}},
        {"offline", 64, {"guidedTutorialOffline", "guidedTutorialTraining", "guidedTutorialEnd"}},
    };
    return s;
}

/// Three small room cards: the rooms the slides talk about.
SpritePtr roomsPicture() {
    auto p = std::make_shared<Sprite>();
    p->setName("knowRooms");
    const uint32_t colors[] = {K::GREEN, K::GOLD, K::BRAND_LIGHT};
    // Cards are 38 high and 48 apart. The dot and the line are centred in each: (38 - 22) / 2
    // gives 8 and (38 - 8) / 2 gives 15.
    for (int i = 0; i < 3; ++i) {
        auto card = K::roundRect(120, 38, 12, 0xFFFFFF, 1, 2, colors[i]);
        card->setX(0);
        card->setY(i * 48);
        p->addChild(card);
        auto dot = K::roundRect(22, 22, 11, colors[i]);
        dot->setX(9);
        dot->setY(i * 48 + 8);
        p->addChild(dot);
        auto line = K::roundRect(64, 8, 4, K::LINE);
        line->setX(42);
        line->setY(i * 48 + 15);
        p->addChild(line);
    }
    return p;
}

// Builds all slides as frames of one clip. What is common to them is placed once over a range of
// frames, while texts and counters get a frame each.
MovieClipPtr slides() {
    auto t = std::make_shared<MovieClip>();
    t->setName("tuto");
    // The largest end of any sequence, here 64 + 3 - 1 = 66. The tutorial treats this frame as a
    // last slide, which is how the offline sequence finishes.
    int total = 1;
    for (const auto& s : sequences())
        total = std::max(total, s.start + static_cast<int>(s.slides.size()) - 1);
    t->setTotalFrames(total);
    t->placeChild(K::panel(BW, BH, 28), 1, total);
    t->placeChild(roomsPicture(), 1, total);
    // The cards span x 30 to 150, leaving the text column free from 180 to 550.
    t->setKeyframe(t->getChildByName("knowRooms").get(), 1, {.x = 30, .y = 40});
    // The invitation.
    t->addLabel("invitation", 1);
    auto invite =
        K::text("txt", ResourceBundle::get("guidedTutorialInvite"), 24, K::INK, true, "left", BW - 210);
    K::place(*t, invite, 180, 40, 1, 1);
    // Shares the name `ok` with the button placed from frame 2 on. Their frames don't overlap, so
    // a lookup by name finds the one that belongs to the current frame.
    auto start = K::button("ok", ResourceBundle::get("guidedTutorialStart"), 220, 60, K::GREEN);
    K::place(*t, start, BW - 250, BH - 90, 1, 1);
    // The slides; the frames between sequences keep a label of their own and show nothing new.
    int previousEnd = 1;
    for (const auto& s : sequences()) {
        // After the first sequence ends at 10, frame 11 gets this label because the next starts at
        // 12. Without it the frame would still count under the label before it, and the tutorial
        // couldn't tell that its sequence was over. The first sequence follows the invitation
        // directly, so no gap is labelled there.
        if (s.start > previousEnd + 1) t->addLabel("between", previousEnd + 1);
        t->addLabel(s.label, s.start);
        for (size_t i = 0; i < s.slides.size(); ++i) {
            const int f = s.start + static_cast<int>(i);
            auto text = K::text("txt", ResourceBundle::get(s.slides[i]), 22, K::INK, false, "left", BW - 210);
            K::place(*t, text, 180, 40, f, f);
            // Counts within the sequence, not the clip: frame 14 is the third slide from 12 and
            // reads "3 / 8".
            auto step = K::text("step", std::to_string(i + 1) + " / " + std::to_string(s.slides.size()), 16,
                                K::MUTED, true, "left", 100);
            K::place(*t, step, 30, BH - 56, f, f);
        }
        previousEnd = s.start + static_cast<int>(s.slides.size()) - 1;
    }
    auto next = K::button("ok", ResourceBundle::get("next"), 200, 60, K::BRAND);
    K::place(*t, next, BW - 230, BH - 90, 2, total);
    auto exit = K::iconButton("exit", "close", 44, K::MUTED);
    // One button for all frames, invitation included, so its listener needn't be renewed from
    // slide to slide.
    K::place(*t, exit, BW - 60, 14, 1, total);
    t->gotoAndStop(1);
    return t;
}

}  // namespace

// The outer clip's frame chooses the orientation and the inner `tuto` frame chooses the slide, so
// the two move independently.
MovieClipPtr LobbyClips::guidedTutorial() {
    auto mc = std::make_shared<MovieClip>();
    mc->setTotalFrames(2);
    // Each orientation has its own dimmed backdrop, shown only on its frame.
    K::place(*mc, K::rect(640, 1386, 0x0B1B33, 0.55), 0, 0, 1, 1);
    K::place(*mc, K::rect(1137, 640, 0x0B1B33, 0.55), 0, 0, 2, 2);
    auto t = slides();
    mc->placeChild(t, 1, 2);
    // Centred in portrait, at x 30. In landscape the panel sits 170 right of centre, at 448.5, and
    // ends at 1028.5 of 1137.
    mc->setKeyframe(t.get(), 1, {.x = (640 - BW) / 2, .y = 760});
    mc->setKeyframe(t.get(), 2, {.x = (1137 - BW) / 2 + 170, .y = 300});
    mc->gotoAndStop(1);
    return mc;
}

}  // namespace zt
