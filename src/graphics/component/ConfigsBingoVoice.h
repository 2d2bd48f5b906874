#pragma once

#include <map>
#include <memory>
#include <string>

namespace pf {
class MovieClip;
}

namespace zt {

class ConfigsDialog;
class BingoVoiceTable;
class AnimationPlayer;

/// The bingo layout of the match options dialog: the voice, voice-type and joke switches shown
/// from the store, changed by taps (jokes need the voice), stored and handed to the bingo hall on
/// save. The dialog owns it.
class ConfigsBingoVoice {
  public:
    explicit ConfigsBingoVoice(ConfigsDialog& dialog);

    /// Texts, defaults, the stored settings and the switches', close's, save's and the overlay's taps.
    void init();
    void onBingoVoice();
    void onBingoVoiceType();
    void onBingoJoke();
    /// Stores the switches, hands them to the hall and removes the dialog.
    void onSave();
    /// Removes the dialog, storing nothing more.
    void onClose();

    /// The frames the switches stand on, or slide to (10: on).
    int voiceFrame() const;
    int voiceTypeFrame() const;
    int jokeFrame() const;

  private:
    void previousConfig();
    pf::MovieClip* toggle(const std::string& row) const;
    /// Plays a switch from one label to another and shows its face and word.
    void turn(const std::string& row, bool on, const std::string& word);
    /// Shows a switch standing at a frame, without playing.
    void show(const std::string& row, int frame, const std::string& word, bool offLook);
    void removeDialog();
    int frameOf(const std::string& row) const;

    ConfigsDialog& dialog_;
    std::map<std::string, int> targets_;
    std::map<std::string, std::weak_ptr<AnimationPlayer>> players_;
};

}  // namespace zt
