/*
 * Carries out what a flipped settings switch changes in the running app; storing the new state is
 * not done here. The row picks the effect: sound goes through applySound after a short wait on the
 * owner's timeline, while music, vibration and notifications act before apply returns. Rows
 * without an immediate effect end in the default case and change nothing.
 */
#include "graphics/settings/ConfigEffects.h"

#include "connection/DIVUSharedController.h"
#include "extension/AdvertsExtension.h"
#include "extension/ExtensionManager.h"
#include "graphics/component/BingoVoiceTable.h"
#include "graphics/screen/Screen.h"
#include "sound/AudiosDownloader.h"
#include "sound/GameSoundsFiles.h"
#include "sound/SoundMananger.h"
#include "utils/Logger.h"

namespace zt {

// With a null bingoHall, or an object that is not a BingoVoiceTable, the mark and lobby music
// steps are skipped and the rest still runs.
void ConfigEffects::applySound(bool on, pf::DisplayObject* bingoHall) {
    auto* hall = dynamic_cast<BingoVoiceTable*>(bingoHall);
    pf::MovieClip* mark = hall ? hall->configLoc() : nullptr;
    if (on) {
        // The channel is switched on before the sample plays; the other way round the sample would
        // start on a channel still set to 0.
        SoundMananger::setChannelSound(1);
        auto& audios = AudiosDownloader::getIntance();
        audios.reloadSoundResource();
        // A sample, so the user hears the sound is back.
        audios.playSound(GameSoundsFiles::ERROR_SFX);
        if (mark) mark->gotoAndStop(1);
        if (hall) hall->playLobbyMusic(0.5);
    } else {
        SoundMananger::setChannelSound(0);
        if (mark) mark->gotoAndStop(2);
        if (hall) hall->stopLobbyMusic();
    }
    ExtensionManager::getAds().setAppMuted(!on);
}

void ConfigEffects::apply(ConfigRow row, bool on, const pf::Owner& owner,
                          const std::weak_ptr<pf::DisplayObject>& bingoHall) {
    switch (row) {
        case ConfigRow::Sound:
            // A delay of 100 ms becomes 0.1 s here. The hall is captured weakly, so the wait does
            // not keep a closed one alive.
            owner.delayedCall(SoundMananger::EFFECT_DELAY_MS / 1000.0, [on, bingoHall] {
                // The hall may have closed meanwhile: then only the app's sound changes.
                auto hall = bingoHall.lock();
                applySound(on, hall.get());
            });
            break;
        case ConfigRow::Music:
            SoundMananger::toggleMusic(on);
            break;
        case ConfigRow::Vibration:
            Screen::vibrationEnabled = on;
            if (on) Screen::vibrate(VIBRATION_FEEDBACK_MS);
            break;
        case ConfigRow::Notifications:
            if (auto* shared = DIVUSharedController::getInstance())
                shared->propagateMethod("MobileLoginHandler.setPushNotificationEnabled", {pf::Value(on)});
            break;
        default:
            // Stay connected, poker log, extra animation and time bank are read where they are used.
            break;
    }
}

}  // namespace zt
