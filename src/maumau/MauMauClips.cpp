/*
 * Builds the Mau-Mau clips in code: shapes and texts are placed on a SymbolClip, labels name its
 * frames, and frame scripts do the scaling, stopping and event sending. The four two-text buttons
 * share stateButton for their look and wireStates for their scripts, which must run in that order
 * because the scripts look the texts up by name. The suit chooser and the punishment ball instead
 * work out a scale for each frame beforehand and apply it as the frame is reached. The scripts
 * hold their clip weakly, since the clip itself stores them.
 */
#include "maumau/MauMauClips.h"

#include <algorithm>
#include <cctype>

#include "graphics/util/ClipArt.h"
#include "graphics/util/SymbolClip.h"
#include "platform/display/Shape.h"
#include "platform/display/TextField.h"
#include "platform/loop/Event.h"

namespace zt {

using namespace pf;

namespace {

/// A button of the suit chooser: a disc of the suit's colour with its initial.
MovieClipPtr suitButton(const std::string& name, uint32_t colour, const std::string& mark, double x) {
    auto b = ClipArt::button(name, 96, 96, colour, mark, 40);
    b->setX(x);
    return b;
}

/// A two-text button: `first` carries the caption, `second` its shadow; frames by state.
MovieClipPtr stateButton(const std::string& symbol, const std::string& name, const std::string& first,
                         const std::string& second, const std::vector<std::string>& labels) {
    auto b = std::make_shared<SymbolClip>(symbol);
    b->setName(name);
    // One frame per label, in list order: labels[0] is frame 1, so the frame numbers given to
    // wireStates follow from the order of this list.
    b->setTotalFrames(static_cast<int>(labels.size()));
    for (size_t i = 0; i < labels.size(); ++i) {
        const int frame = static_cast<int>(i) + 1;
        b->addLabel(labels[i], frame);
        // Matching by prefix gives variants such as "down_fr" or "inactive2" the colour of their
        // base state.
        const bool inactive = labels[i].rfind("inactive", 0) == 0, down = labels[i].rfind("down", 0) == 0;
        // Each background is placed on its own frame alone, while the two texts added after the
        // loop belong to the whole clip and lie above it.
        b->placeChild(ClipArt::roundRect(150, 54, 27,
                                         inactive ? 0x4A5263
                                         : down   ? 0x1E7A45
                                                  : 0x27AE60,
                                         1, 2, 0xFFFFFF),
                      frame, frame);
    }
    // Added before the caption, so the caption is drawn over it.
    auto shadow = ClipArt::text(second, "", 20, 0x000000, true, "center", 150, 30);
    shadow->setY(14);
    shadow->setAlpha(0.3);
    b->addChild(shadow);
    auto caption = ClipArt::text(first, "", 20, 0xFFFFFF, true, "center", 150, 30);
    caption->setY(12);
    b->addChild(caption);
    return b;
}

/// The frame actions of a two-text button: resting frames stop and leave both texts to the button;
/// on every other frame the shadow text takes no touches.
void wireStates(MovieClip& b, const std::string& first, const std::string& second,
                const std::vector<int>& rests) {
    // The clip is made on its first frame, a resting one, whose script has not run.
    for (const std::string& name : {first, second})
        if (auto t = std::dynamic_pointer_cast<TextField>(b.getChildByName(name))) t->setMouseEnabled(false);
    // The clip must already be owned by a shared_ptr here. A strong pointer inside its own frame
    // script would form a cycle and keep the clip alive for good.
    std::weak_ptr<MovieClip> weak = std::static_pointer_cast<MovieClip>(b.shared_from_this());
    for (int frame = 1; frame <= b.totalFrames(); ++frame) {
        const bool rest = std::find(rests.begin(), rests.end(), frame) != rests.end();
        b.addFrameScript(frame, [weak, first, second, rest] {
            auto clip = weak.lock();
            if (!clip) return;
            if (rest) clip->stop();
            if (auto t = std::dynamic_pointer_cast<TextField>(clip->getChildByName(second)))
                t->setMouseEnabled(false);
            if (rest)
                if (auto t = std::dynamic_pointer_cast<TextField>(clip->getChildByName(first)))
                    t->setMouseEnabled(false);
        });
    }
}

}  // namespace

MovieClipPtr MauMauClips::suitChooser() {
    auto mc = std::make_shared<SymbolClip>("MauMauSuitChooser");
    mc->setName("animacaoJ_A");
    mc->setTotalFrames(SUIT_CHOOSER_FRAMES);
    // Frame 23, one past the open stop, so playing from the label closes the chooser without
    // stopping or sending MID_ANIM again.
    mc->addLabel("suitChooser", SUIT_CHOOSER_OPEN + 1);
    // The buttons grow in over the opening and shrink away over the closing.
    auto buttons = std::make_shared<Sprite>();
    buttons->setName("buttons");
    buttons->addChild(suitButton("buttonPaus", 0x1D2433, "P", -165));
    buttons->addChild(suitButton("buttonCopas", 0xD93B3B, "C", -55));
    buttons->addChild(suitButton("buttonEspadas", 0x1D2433, "E", 55));
    buttons->addChild(suitButton("buttonOuros", 0xD93B3B, "O", 165));
    for (const auto& b : buttons->children()) b->setY(-48);
    mc->addChild(buttons);
    std::weak_ptr<MovieClip> weak = mc;
    auto scaleAt = [weak](double scale) {
        if (auto m = weak.lock())
            if (auto b = m->getChildByName("buttons")) {
                b->setScale(scale);
                // A row scaled to zero is also hidden, so the closed chooser shows no buttons.
                b->setVisible(scale > 0);
            }
    };
    for (int frame = 1; frame <= SUIT_CHOOSER_FRAMES; ++frame) {
        // Runs from 0 to 1 and back: frame 1 gives 0/21 = 0, frame 22 gives 21/21 = 1, frame 23
        // gives 21/22 and frame 44 gives 0. The double casts keep the divisions from truncating to
        // whole numbers.
        const double t = frame <= SUIT_CHOOSER_OPEN ? (frame - 1) / double(SUIT_CHOOSER_OPEN - 1)
                                                    : (SUIT_CHOOSER_FRAMES - frame) /
                                                          double(SUIT_CHOOSER_FRAMES - SUIT_CHOOSER_OPEN);
        mc->addFrameScript(frame, [weak, scaleAt, t, frame] {
            scaleAt(t);
            auto m = weak.lock();
            if (!m) return;
            if (frame == 1 || frame == SUIT_CHOOSER_FRAMES) m->stop();
            if (frame == SUIT_CHOOSER_OPEN) {
                // Stops before the event goes out, so a listener that sets the clip playing again
                // is not undone by this stop.
                m->stop();
                Event open(MID_ANIM);
                m->dispatchEvent(open);
            }
        });
    }
    mc->gotoAndStop(1);
    // Applies the closed state directly, so it does not depend on the script of frame 1 having
    // run.
    scaleAt(0);
    return mc;
}

MovieClipPtr MauMauClips::maumauButton() {
    auto b = stateButton("MauMauButton", "maumau_button", "maumauButtonTxt", "maumauButtonTxt2",
                         {"normal", "down", "inactive", "normal_fr", "down_fr", "inactive_fr"});
    // Frames 1 and 4 are "normal" and "normal_fr"; the pressed and inactive frames carry no stop
    // of their own, so they are to be entered with a stopping jump.
    wireStates(*b, "maumauButtonTxt", "maumauButtonTxt2", {1, 4});
    b->gotoAndStop(1);
    return b;
}

MovieClipPtr MauMauClips::passButton() {
    auto b = stateButton("MauMauPassButton", "pass_button", "passButtonTxt", "passButtonTxt2",
                         {"normal", "down", "inactive"});
    wireStates(*b, "passButtonTxt", "passButtonTxt2", {1});
    b->gotoAndStop(1);
    return b;
}

MovieClipPtr MauMauClips::sortButton() {
    auto b = stateButton("MauMauSortButton", "sort_button", "sortButtonTxt", "sortButtonTxt2",
                         {"normal", "down", "inactive", "normal2", "down2", "inactive2"});
    // All six states rest here, so both texts are closed to touches on every frame.
    wireStates(*b, "sortButtonTxt", "sortButtonTxt2", {1, 2, 3, 4, 5, 6});
    b->gotoAndStop(1);
    return b;
}

MovieClipPtr MauMauClips::accuseButton() {
    auto b = stateButton("MauMauAccuseButton", "acusate_button", "acusateButtonTxt", "acusateButtonTxt2",
                         {"normal", "down", "inactive"});
    wireStates(*b, "acusateButtonTxt", "acusateButtonTxt2", {1, 2, 3});
    b->gotoAndStop(1);
    return b;
}

MovieClipPtr MauMauClips::punishmentBall(const std::string& seat) {
    std::string s = seat;
    // The cast to unsigned char is needed because tolower is undefined for negative char values.
    // Seat "A" gives the name "bola_a".
    for (auto& ch : s) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    auto mc = std::make_shared<SymbolClip>("MauMauBall");
    mc->setName("bola_" + s);
    mc->setTotalFrames(BALL_GONE);
    mc->addLabel("in", 2);
    mc->addLabel("quique", 7);
    // Frame 12, just past the stop on frame 11, so the exit plays through to its end.
    mc->addLabel("out", BALL_SHOWN + 1);
    auto ball = std::make_shared<MovieClip>();
    ball->setName("bola");
    auto disc = std::make_shared<Shape>();
    disc->graphics().lineStyle(3, 0xFFFFFF);
    disc->graphics().beginFill(0xD93B3B);
    disc->graphics().drawCircle(0, 0, 26);
    disc->graphics().endFill();
    ball->addChild(disc);
    auto count = ClipArt::text("numero", "+0", 20, 0xFFFFFF, true, "center", 52, 30);
    // Half of the 52 by 30 text box, which centres it on the disc drawn around 0, 0.
    count->setX(-26);
    count->setY(-15);
    ball->addChild(count);
    mc->addChild(ball);
    std::weak_ptr<MovieClip> weak = mc;
    // The entry grows the ball, the bounce squeezes it, the exit shrinks it away.
    for (int frame = 1; frame <= BALL_GONE; ++frame) {
        double scale = 1;
        // Frames 2 to 6 grow from 0.2 to 1, frames 7 to 10 alternate 1.2 and 0.9, frame 11 keeps
        // 1, and frames 12 to 16 shrink from 0.8 to 0.
        if (frame >= 2 && frame <= 6) scale = (frame - 1) / 5.0;
        if (frame >= 7 && frame <= 10) scale = frame % 2 ? 1.2 : 0.9;
        if (frame > BALL_SHOWN) scale = (BALL_GONE - frame) / 5.0;
        mc->addFrameScript(frame, [weak, frame, scale] {
            auto m = weak.lock();
            if (!m) return;
            if (auto b = m->getChildByName("bola")) b->setScale(frame == 1 ? 1 : scale);
            if (frame == 1 || frame == BALL_SHOWN) m->stop();
            if (frame == BALL_GONE) {
                // Hidden before the jump back, since frame 1 restores full scale. These scripts do
                // not make the clip visible again, so whoever replays it has to.
                m->setVisible(false);
                m->gotoAndStop(1);
            }
        });
    }
    mc->gotoAndStop(1);
    return mc;
}

}  // namespace zt
