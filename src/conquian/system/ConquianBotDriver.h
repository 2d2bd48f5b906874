#pragma once

#include <optional>
#include <string>
#include <vector>

namespace zt {

/// What the Conquián engine tells the driver of its two bot seats. The driver answers by calling
/// the engine's operations for the current player (deckBuying, pasarPlay, pagarPlay, forzarPlay,
/// agruparPlay, cortarBotPlay), after its own waits.
class ConquianBotDriver {
  public:
    virtual ~ConquianBotDriver() = default;
    virtual void setBotHand(const std::string& seat, const std::vector<std::string>& hand) = 0;
    /// The card the seat passes in the opening exchange: one of its hand.
    virtual std::string onCambiarPlay(const std::string& seat) = 0;
    virtual void onBotPlay() = 0;
    virtual void onBotBuy() = 0;
    /// The bot took a forced card and still holds cards: it must pay.
    virtual void onBotForzar() = 0;
    virtual void setCurrentPlayer(const std::string& seat) = 0;
    virtual void setDiscardCard(const std::optional<std::string>& card) = 0;
    /// After a restore: runs again the step that was waiting when the game was saved; false when
    /// none was, and the engine then tells the driver what the position asks for.
    virtual bool resume() { return false; }
};

}  // namespace zt
