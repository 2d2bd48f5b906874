#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "domino/system/DominoBotPlay.h"
#include "domino/system/DominoPlayer.h"

namespace zt {

/// A referee seat that chooses its own plays. Every legal play gets a score of
/// weighted terms, which the level switches on (EASY: doubles and points;
/// MEDIUM adds the hand's numbers and the blocks; HARD adds the line's numbers,
/// the new open number and blocking everyone), and the best is played, MEDIUM
/// and HARD breaking near ties by the partner's and the previous seat's ends.
/// It reads only what a player sees: the line, the seats' missing numbers and
/// last tiles, and its own hand. Buying is the referee's, not the bot's.
class DominoBot : public DominoPlayer {
  public:
    static constexpr const char* ALIAS = "com.nordel.mobile.domino.system.DominoBot";
    static constexpr int EASY = 1;
    static constexpr int MEDIUM = 2;
    static constexpr int HARD = 3;
    /// Plays within this many points of the best are ties (a gap of exactly this is not).
    static constexpr int TIE_GAP = 10;

    void initializeBot(DominoSystem* system, const std::string& position, int team, const std::string& nick,
                       const std::string& avatar, int level);
    bool isBot() const override { return true; }

    /// The tile and side to play; none when no tile of the hand fits.
    std::optional<DominoBotPlay> getBestPlay();

    /// Every legal play, in hand order, left before right.
    std::vector<DominoBotPlay> generatePossiblePlays() const;
    int computePlayScore(DominoBotPlay& play) const;
    std::optional<DominoBotPlay> breakTie(const std::vector<DominoBotPlay>& sorted) const;

    /// Tiles of the list that carry the digit (a double counts once).
    static int countNumberInPiecesArray(char digit, const std::vector<std::string>& pieces);
    /// Per tile of the list, the counts of its two digits over the list, sorted high to low.
    static std::vector<int> calculateOccurrencesOfNumbers(const std::vector<std::string>& pieces);
    static int calculateScoreBasedOnOccurrence(const std::string& piece,
                                               const std::vector<std::string>& pieces,
                                               const std::vector<int>& sortedOccurrences, int weight);
    static bool canBlockPlayerOnRight(const std::string& piece, const std::string& left,
                                      const std::string& right, const std::vector<std::string>& missing);
    static bool canBlockPlayerOnLeft(const std::string& piece, const std::string& left,
                                     const std::string& right, const std::vector<std::string>& missing);

    int botLevel = EASY;
    std::vector<int> countOfNumbersInHand;
    std::vector<int> countOfNumbersInTable;

    const pf::RecordType& recordType() const override { return type(); }
    static const pf::RecordType& type();

  private:
    int calculateScoreBasedOnNewFreeNumber(const std::string& piece, const std::string& left,
                                           const std::string& right) const;
    /// The side that blocks the next seat, none when the tile blocks nothing.
    std::optional<int> canBlockNextPlayer(const std::string& piece, const std::string& left,
                                          const std::string& right) const;
    std::optional<int> canBlockEveryone(const std::string& piece, const std::string& left,
                                        const std::string& right) const;
};

using DominoBotPtr = std::shared_ptr<DominoBot>;

}  // namespace zt
