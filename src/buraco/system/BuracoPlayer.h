#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/value/Record.h"
#include "system/SysCardInterface.h"
#include "system/SysContainerInterface.h"

namespace zt {

class BuracoSystem;

/// One seat of the offline Buraco engine: the user's seat "SOUTH" or a bot
/// seat. The seat forwards its moves to the engine, which checks and carries
/// them out; a bot seat's turns are played by the engine's bot (BuracoSeatBot)
/// through the same forwarders. Saved with its engine; the engine links the
/// seat back to itself when it is restored.
class BuracoPlayer : public pf::Record {
  public:
    static constexpr const char* ALIAS = "com.nordel.mobile.buraco.system.BuracoPlayer";

    /// Decision codes of a bot's take.
    static constexpr int BUY_DECK = 1;
    static constexpr int BUY_DISCARD = 2;

    /// The saved-game reader's seat: every field at its start value.
    BuracoPlayer() = default;
    BuracoPlayer(BuracoSystem* system, bool isIA, std::string position, std::string nick, std::string avatar,
                 int botLevel = -99);

    // ------------------------------------------------------------------ forwarders (the seat as actor)
    void discardHandler(const SysCardList& cards);
    void buyDeckCardHandler();
    void buyDiscard();
    void createdMeldHandler(const SysCardList& cards);
    void addCardsToMeldHandler(int index, const SysCardList& cards);

    // ------------------------------------------------------------------ views
    SysContainerPtr getHand() const;
    SysContainerPtr getMyHand() const { return getHand(); }
    bool didAlreadyJustifyThisPlay() const { return alreadyJustifiedThisPlay; }
    /// The side key of the seat's melds, and of the other side's.
    std::string getTeam() const;
    std::string getMeldsCardsPosition() const { return getTeam(); }
    std::string getOpponentMeldsCardsPosition() const;

    /// The seat's turn begins: the replay log opens the turn and, when a
    /// thinking pass is due, the engine's bot plays it.
    void setCurrentPlayer();
    /// Whether this seat's turns are played by the bot now (a bot seat; the
    /// user's seat under a replay with turns left or the staff switch).
    bool playsByItself() const;

    BuracoSystem* system() const { return system_; }
    void setSystem(BuracoSystem* system) { system_ = system; }

    // ------------------------------------------------------------------ saved state
    bool isIA = false;
    std::string position;
    std::string nick;
    std::string avatar;
    int botLevel = -99;
    bool hasCalcultatedOnMoveFootToHand = false;
    bool playerReady = false;

    // ------------------------------------------------------------------ per turn, not saved
    /// The seat took the top card of a closed pile in this turn, or justified it.
    bool alreadyJustifiedThisPlay = false;
    int alreadyJustifiedPassCount = 0;
    /// The clock reading when the current thinking pass began.
    std::optional<int64_t> passStartTime;

    const pf::RecordType& recordType() const override { return type(); }
    static const pf::RecordType& type();

  private:
    BuracoSystem* system_ = nullptr;
};

using BuracoPlayerPtr = std::shared_ptr<BuracoPlayer>;

}  // namespace zt
