#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/display/MovieClip.h"
#include "platform/loop/Owner.h"

namespace zt {

class ConfigsBingoVoice;

/// The small dialog a table lays over itself before a match to ask for its options (the length of
/// a domino, Scopa or Buraco match, the colour of the chess pieces, the training Scopa's mode), and
/// the bingo hall's voice settings. For match options it only lays the choices out, each carrying
/// the value the table acts on: the table listens, runs the countdown and removes the dialog. The
/// bingo layout works by itself (see `ConfigsBingoVoice`).
class ConfigsDialog : public pf::MovieClip {
  public:
    /// The seconds a table gives the user to choose.
    static constexpr int COUNTDOWN_SECONDS = 10;

    struct Choice {
        std::string button;
        std::string label;
        std::optional<int> value;  // chess's colours carry none
    };
    struct Layout {
        std::string name;  // "domino", "scopa", "buraco", "chess", "bingo"; empty for none
        std::string titleKey;
        std::vector<Choice> choices;
    };
    /// The layout of a game type (upper-cased), with its labels in the current language.
    static Layout layoutFor(const std::string& gameType);
    /// The frame label of a layout in an orientation ("domino_landscape", "scopa_treino_portrait").
    static std::string frameLabel(const std::string& layout, bool landscape);

    /// `manoChoice`: the training Scopa's mode choice. The layout is the table's game when given,
    /// else the game selected in the lobby.
    explicit ConfigsDialog(bool manoChoice = false, const std::string& gameType = {});
    ~ConfigsDialog() override;
    static std::shared_ptr<ConfigsDialog> make(bool manoChoice = false, const std::string& gameType = {});
    std::string typeName() const override { return "ConfigsDialog"; }

    /// The layout shown ("scopa_treino" for the mode choice; empty on the empty first frame).
    const std::string& layoutName() const { return layoutName_; }
    /// The value a choice button carries.
    std::optional<int> valueOf(const std::string& button) const;
    /// A tap on a choice button calls `onChoice` with its name and value (0 when it carries none).
    void listenChoices(std::function<void(const std::string& button, int value)> onChoice,
                       pf::OwnerRef owner = {});
    /// Removes the choice buttons' handlers: a late tap chooses nothing.
    void stopChoices();
    /// The countdown line: "youHaveToSelect" with the seconds left.
    void showSecondsLeft(int seconds);
    std::string secondsLeftText() const;
    /// Sets the texts again in the current language.
    void translateTexts();
    /// The mode choice's title, start button and one-hand option in the current language.
    void translateModeTexts();
    /// The bingo layout's switches; null in the other layouts.
    ConfigsBingoVoice* bingo() { return bingo_.get(); }

  private:
    std::string game_;
    std::string layoutName_;
    std::vector<Choice> choices_;
    std::unique_ptr<ConfigsBingoVoice> bingo_;
};

}  // namespace zt
