#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/value/Record.h"

namespace zt {

class DominoSystem;

/// One seat of the offline domino referee: who sits there, its team, its hand
/// (in the order received), the numbers it showed it lacks this hand, and what
/// it last did. Saved with the referee by field name, its referee included (as a
/// reference to the same saved referee); the referee links its seats again after
/// a restore all the same.
class DominoPlayer : public pf::Record {
  public:
    static constexpr const char* ALIAS = "com.nordel.mobile.domino.system.DominoPlayer";

    DominoPlayer() = default;
    ~DominoPlayer() override = default;

    void initialize(DominoSystem* system, const std::string& position, int team, const std::string& nick,
                    const std::string& avatar);
    void setSystem(DominoSystem* s) { system = s; }
    virtual bool isBot() const { return false; }

    void addPiece(const std::string& piece) { hand.push_back(piece); }
    void addMissingNumber(const std::string& number);
    /// False when the tile is not in the hand (nothing changes).
    bool removePiece(const std::string& piece);
    bool holds(const std::string& piece) const;
    /// The line is empty, or some tile of the hand fits an end.
    bool hasPieceToPlay() const;
    bool hasDouble() const;
    /// The biggest double of the hand, "-1" when it holds none.
    std::string getBiggestDouble() const;
    bool didSelectBiggestDouble() const;
    int getPoints() const;
    std::string toString() const;

    DominoSystem* system = nullptr;
    std::string position;
    std::string nick;
    int team = 0;
    std::string avatar;
    std::vector<std::string> hand;
    std::vector<std::string> missingNumbers;
    std::optional<std::string> lastPlayedPiece;
    std::optional<std::string> selectedPiece;
    bool alreadyPlayedThisTurn = false;

    const pf::RecordType& recordType() const override { return type(); }
    static const pf::RecordType& type();
};

using DominoPlayerPtr = std::shared_ptr<DominoPlayer>;

}  // namespace zt
