/*
 * Picks a loop by seasonal event and plays it through the screen hooks, remembering the choice in
 * static state shared by all callers.
 */
#include "graphics/screen/LobbyMusic.h"

#include <map>

#include "graphics/screen/ScreenHooks.h"
#include "utils/CoreServices.h"

namespace zt {

std::string LobbyMusic::musicOf(const std::optional<std::string>& event) {
    static const std::map<std::string, std::string> music = {{"carnaval", "CarnavalMusicLoop"},
                                                             {"easter", "Pascoa2024Music"},
                                                             {"christmas", "ChristmasMusic"},
                                                             {"halloween", "Halloween2023Music"},
                                                             {"festaJunina", "FestaJunina2025Music"},
                                                             {"anniversary", "AnniversaryMusic"},
                                                             {"worldcup", "WorldcupMusic"}};
    // No event and an unknown key both fall through to the default loop.
    if (event) {
        auto it = music.find(*event);
        if (it != music.end()) return it->second;
    }
    return "PayGameDialogSoundLoop";
}

void LobbyMusic::playSong() {
    // Anything but the exact text "true" turns the music off, and a loop already playing is then
    // not stopped.
    if (CoreServices::remoteString("APP_MUSIC_ENABLE", "true") != "true") return;
    auto& hooks = ScreenHooks::hooks();
    hooks.stopLoop(true);
    // Chosen on the first call only; a later change of event has no effect until reset() clears
    // it.
    if (!lobbySnd) lobbySnd = musicOf(hooks.seasonalEvent());
    hooks.playFadeLoop(*lobbySnd, 1, 2, 5, 0);
    songPlaying = true;
}

}  // namespace zt
