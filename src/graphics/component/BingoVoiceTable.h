#pragma once

#include <string>

namespace pf {
class MovieClip;
}

namespace zt {

/// What the bingo hall offers the voice settings dialog: its three voice fields, its settings
/// button, and the writing of its own stored keys.
class BingoVoiceTable {
  public:
    virtual ~BingoVoiceTable() = default;
    /// Whether the numbers are spoken.
    virtual void setBingoVoice(bool spoken) = 0;
    /// "masc" or "fem".
    virtual void setBingoVoiceType(const std::string& type) = 0;
    /// The jokes' file suffix: empty with jokes, "_alt" without.
    virtual void setBingoFunny(const std::string& suffix) = 0;
    /// The hall's settings button (frame 1: voice on, frame 2: off); null when it has none.
    virtual pf::MovieClip* configLoc() = 0;
    /// Writes the hall's own voice keys from its fields.
    virtual void saveVocSound() = 0;
    /// The hall's lobby music, looped at the volume factor; and stopped.
    virtual void playLobbyMusic(double volume) = 0;
    virtual void stopLobbyMusic() = 0;
};

}  // namespace zt
