#pragma once

#include <optional>
#include <string>

namespace zt {

/// The looping music of the lobby, chosen once per run by the seasonal
/// event of the day.
class LobbyMusic {
  public:
    /// Starts the music (when the remote switch allows it), stopping any loop first.
    static void playSong();
    /// The sound player stopped its loop.
    static void stopedSong() { songPlaying = false; }
    /// The music asset of an event key (the default loop for any other).
    static std::string musicOf(const std::optional<std::string>& event);
    static void reset() {
        lobbySnd.reset();
        songPlaying = false;
    }

    static inline std::optional<std::string> lobbySnd{};
    static inline bool songPlaying = false;
};

}  // namespace zt
