// The turn side of the Buraco table: the current seat, the turn timer and
// avatar glow; the helps that guide the local player through a turn are
// BuracoHints'.
#include <algorithm>
#include <cctype>

#include "avatar/Avatar.h"
#include "buraco/BuracoClips.h"
#include "buraco/BuracoGameScreen.h"
#include "buraco/BuracoScoreClips.h"
#include "game/GameType.h"
#include "graphics/table/TableText.h"
#include "graphics/util/AnimationPlayer.h"
#include "graphics/util/ClipArt.h"
#include "platform/display/ColorTransform.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/TextField.h"
#include "platform/tween/Tween.h"
#include "savegame/SaveGame.h"
#include "utils/Register.h"
#include "utils/RemoteConfigFirebase.h"
#include "utils/ResourceBundle.h"

namespace zt {

// ================================================================ turn change

void BuracoGameScreen::setCurrentPlayer(const std::string& position) {
    if (position.empty()) return;
    // The take flags are cleared at once, while the lights, myTurn and currentPlayerPosition
    // change only when the timeline gets to the call below. A take that arrives while animations
    // are still queued must already find the new turn's flags.
    boughtThisTurn = false;
    boughtThisTurnDiscard = false;
    animTimeline->append(
        pf::Tween::delayedCall(0.1,
                               [this, position] {
                                   for (const auto& seat : getDirections()) {
                                       if (seat == position) continue;
                                       if (auto light = getObj("current_player_" + TableText::lowerKey(seat)))
                                           light->setVisible(false);
                                       if (auto a = getSeatAvatar(seat))
                                           if (auto glow = a->getChildByName("glow")) glow->setVisible(false);
                                   }
                                   turns().myTurn = position == "SOUTH";
                                   currentPlayerPosition = position;
                                   // With automatic play on, neither glow, avatar animation,
                                   // tutorial nor hints start, yet the other seats have gone dark
                                   // and the local player's vibration and sound below still come.
                                   if (!turns().isAutomaticPlayEnabled()) {
                                       auto avatar = getSeatAvatar(position);
                                       if (avatar)
                                           if (auto glow = avatar->getChildByName("glow"))
                                               glow->setVisible(true);
                                       if (turns().myTurn) {
                                           if (avatar) newCurrentPlayerAnim(avatar, -1, position, false);
                                           tutorial_.checkCurrentPlayerTutorialLogic();
                                           if (hints_.buyHintDue()) hints_.scheduleHintBuy();
                                       } else {
                                           // Another seat's turn cancels helps still pending from
                                           // the local player's, which would otherwise appear
                                           // while someone else plays.
                                           hints_.killDelayedCallsToHelps();
                                       }
                                   }
                                   if (turns().myTurn)
                                       owner().delayedCall(0.1, [this] { vibrateAndSound(); });
                               },
                               {.owner = owner()}));
    if (position == "SOUTH") {
        // The size is read now, not when the blink runs; an empty stock queues no blink.
        if (pileView_.getDeckSize() > 0)
            animTimeline->append(
                pf::Tween::delayedCall(0.1, [this] { hints_.blinkCountLater(); }, {.owner = owner()}));
        removeGameLogo();
    }
    // The save happens right away, ahead of the queued turn change, and needs all four: a training
    // room, saving enabled for the game type, canSave and an engine.
    if (roomType == "TREINO" && SaveGame::isSaveGameEnabled(gameType) && canSave && engine_)
        SaveGame::saveSystem(savableSystem(), gameType);
}

void BuracoGameScreen::showNewPlayTimeBurraco(int playTime, const std::string& pos) {
    // The glows go off 0.1 seconds after the timer call below, through the owner and not the
    // timeline, so queued animations do not hold this back. The seat at play is included.
    owner().delayedCall(0.1, [this] {
        for (const auto& seat : getDirections())
            if (auto a = getSeatAvatar(seat))
                if (auto glow = a->getChildByName("glow")) glow->setVisible(false);
    });
    showNewPlayTime(playTime, pos, getObjAs<Avatar>("avatar_hide_" + TableText::lowerKey(pos)));
}

// Takes effect at once and changes no turn state. BuracoHandEnd calls it when a hand and when the
// match ends; seats lacking a light or an avatar are passed over.
void BuracoGameScreen::hideTimerAndGlow() {
    for (const auto& seat : getDirections()) {
        if (auto light = getObj("current_player_" + TableText::lowerKey(seat))) light->setVisible(false);
        if (auto a = getObjAs<Avatar>("avatar_hide_" + TableText::lowerKey(seat)))
            if (auto glow = a->getChildByName("glow")) glow->setVisible(false);
    }
}

}  // namespace zt
