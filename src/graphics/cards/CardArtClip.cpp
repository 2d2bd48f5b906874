#include "graphics/cards/CardArtClip.h"

namespace zt {

CardArtClip::CardArtClip(int totalFrames, const std::vector<pf::FrameLabel>& labels, Painter painter)
    : painter_(std::move(painter)) {
    setTotalFrames(totalFrames);
    for (const auto& l : labels) addLabel(l.name, l.frame);
    stop();
    const int frames = this->totalFrames();
    if (frames == 1) {
        paint();
        return;
    }
    for (int f = 1; f <= frames; ++f) addFrameScript(f, [this] { paint(); });
    // Entering frame 1 (the clip is not built yet, so it is entered anew) draws it now, once, and
    // leaves no script pending for the first stage frame, which could repaint over what the owner
    // set since.
    gotoAndStop(1);
}

std::string CardArtClip::labelOf(int frame) const {
    for (const auto& l : currentLabels())
        if (l.frame == frame) return l.name;
    return "";
}

void CardArtClip::paint() {
    if (painter_) painter_(*this, currentFrame());
}

}  // namespace zt
