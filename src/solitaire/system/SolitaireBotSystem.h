#pragma once

#include "solitaire/system/SolitaireSystem.h"

namespace zt {

/// The opponent of a duel against the bot: a second Klondike engine on a copy of the player's
/// deal that makes one step every 2 s (driven by the player's engine), in the order of the tip,
/// drawing when it finds no move and unlocking when it is stuck. It has no clock, points,
/// history or table of its own: its moves and progress reach the table through the player's
/// engine as the opponent's.
class SolitaireBotSystem : public SolitaireSystem {
  public:
    static constexpr const char* ALIAS = "com.nordel.mobile.solitaire.system.SolitaireBotSystem";

    SolitaireBotSystem() = default;

    /// Plays for `player`, on its clock.
    void attachTo(SolitaireSystem* player, std::shared_ptr<SystemTimers> timers, const SolitaireFacts& facts);
    /// Deals its own copy of the player's shuffled deck (before the player's deal).
    void botGameDeck(const SysContainer2& shuffled, int mode = 1);
    /// One step of the bot.
    void playBot() { getTip(); }

    void getTip() override;
    void getUnlock(bool toFoundation = false) override;
    void addMove(const SolitaireMovePtr& move = nullptr) override;
    void checkCreateTimer() override {}
    void checkEndGame() override {}
    pf::MapPtr requestGameInfo() override;
    /// Reports the bot's foundations and face-down total to the player's engine.
    void updateGui();

    int buySeq = 0;

    const pf::RecordType& recordType() const override { return type(); }
    static const pf::RecordType& type();

  private:
    SolitaireSystem* playerSys_ = nullptr;
};

}  // namespace zt
