// The end-of-match screen's entrance: the result layout waits on its first frame and plays in
// once the screen has settled, or rests on its settled look on a slow device.
#include "game/GameTraits.h"
#include "graphics/matchend/GameFinalScreen.h"
#include "graphics/matchend/GameFinalScreenArt.h"
#include "graphics/screen/ScreenHooks.h"
#include "graphics/table/GameScreen.h"
#include "graphics/util/AnimationPlayer.h"

namespace zt {

bool GameFinalScreen::playsEntrance() const {
    if (ScreenHooks::hooks().fps() < 60) return false;
    auto* t = table();
    return !(t &&
             (t->screenKind() == ScreenKind::Solitaire || !GameTraits::of(t->gameType).finalScreenEntrance));
}

void GameFinalScreen::readyEntrance() {
    // The tournament layout has no entrance: its frames are its orientations.
    if (!panel || inTournament() || panel->totalFrames() < GameFinalScreenArt::ENTRANCE_FRAMES) return;
    const bool plays = isKickedOut || playsEntrance();
    panel->gotoAndStop(plays ? 1 : GameFinalScreenArt::ENTRANCE_FRAMES);
}

void GameFinalScreen::playEntrance() {
    if (!panel || inTournament() || !panel->parent() ||
        panel->totalFrames() < GameFinalScreenArt::ENTRANCE_FRAMES)
        return;
    AnimationPlayer::play(panel, 1, panel->totalFrames(), 30);
}

}  // namespace zt
