/*
 * Lays three show-and-hide stretches on one timeline and halts the playhead with frame scripts at
 * the end of each stretch. Callers change diceValue or showDice and then play a label; the scripts
 * read both fields when the playhead reaches them, so a change made in mid-animation still counts.
 */
#include "parchis/ParchisDiceCorner.h"

#include <algorithm>

#include "parchis/ParchisClips.h"

namespace zt {

ParchisDiceCorner::ParchisDiceCorner(const std::string& seat, double dieSize) {
    setName("animacao_dado_" + seat);
    setTotalFrames(FRAMES);
    for (const auto& [label, frame] : {std::pair<const char*, int>{"anim10show", 2},
                                       {"anim10hide", 12},
                                       {"anim20show", 22},
                                       {"anim20hide", 32},
                                       {"animDadoShow", 42},
                                       {"animDadoHide", 51}})
        addLabel(label, frame);
    face_ = ParchisClips::dieFaces(dieSize);
    face_->setName("dado");
    face_->setX(-dieSize / 2);
    face_->setY(-dieSize / 2);
    // The face comes in with the die's show, when it is turned to the roll (frame 44).
    placeChild(face_, 44, FRAMES);
    // Scripts hold the clip weakly: the clip owns them.
    auto stopAt = [this](int frame, bool hide) {
        // A hide stretch ends with the whole clip invisible, so the clip must be made visible
        // again before the next show label is played.
        addFrameScript(frame, [this, hide] {
            stop();
            if (hide) setVisible(false);
        });
    };
    addFrameScript(1, [this] {
        showDice = true;
        stop();
    });
    stopAt(11, false);
    stopAt(20, true);
    stopAt(21, false);
    stopAt(31, false);
    stopAt(40, true);
    stopAt(41, false);
    addFrameScript(44, [this] { showFace(); });
    addFrameScript(50, [this] {
        // Frame 44 puts the face on whatever the flag says, so a cleared showDice takes effect
        // here.
        if (!showDice) face_->setVisible(false);
        stop();
    });
    addFrameScript(51, [this] {
        showDice = true;
        // setFace cannot produce "d7", so this serves values written straight to the public field.
        if (diceValue == "d7") diceValue = "d6";
        showFace();
    });
    stopAt(FRAMES, true);
}

void ParchisDiceCorner::setFace(int value) {
    // Values below the range are clamped too: 0 gives "d1" and 7 gives "d6".
    diceValue = "d" + std::to_string(std::clamp(value, 1, 6));
}

void ParchisDiceCorner::hideFace() {
    showDice = false;
    face_->setVisible(false);
}

void ParchisDiceCorner::showFace() {
    face_->gotoAndStop(diceValue);
    face_->setVisible(true);
}

}  // namespace zt
