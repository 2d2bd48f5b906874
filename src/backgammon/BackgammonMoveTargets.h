#pragma once

#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace zt {

/// The board screen's rules for the user's destinations, from the screen's own picture of the board
/// and of its dice: which entries a selected checker has (one per playable die, plus the combined
/// steps of a plain throw or a double), which of them are moves, captures or refused, what their
/// labels say, and which single steps a chosen destination sends. It judges what the screen shows.
class BackgammonMoveTargets {
  public:
    /// One column of the screen's board (0 to 25): its checkers, and whether the bottom one is the user's.
    struct Column {
        int count = 0;
        bool mine = false;
    };
    using Board = std::array<Column, 26>;

    /// The dice as the screen holds them.
    struct Dice {
        int rolled1 = 0;
        int rolled2 = 0;
        bool used1 = false;
        bool used2 = false;
        bool halfUsed1 = false;
        bool halfUsed2 = false;
        bool isDouble() const { return rolled1 == rolled2; }
    };

    enum class Kind { Move, Capture, Invalid };

    /// One destination entry (entries count from 1, as the markers do).
    struct Target {
        int entry = 0;
        int value = 0;
        int destination = 0;
        Kind kind = Kind::Invalid;
        /// The tile and the tap handler are set (moves, captures and blocked points).
        bool hasTile = false;
        /// One marker stands at the tray: the first entry at or beyond the edge, refused or not.
        bool shown = true;
        /// "bear", "safe", "protect" or none; written for entries first given a move marker.
        std::string classWord;
        std::string label;
        bool labelShown = true;
        /// The slot the marker stands at: the next place on the point or in the tray (0 for a capture).
        int slot = 0;
        bool isBearOff() const { return destination < 1 || destination > 24; }
    };

    /// `downward`: the user moves from 24 toward 1 (entering from column 25). `bearOffCount`: the
    /// user's checkers already in the tray.
    BackgammonMoveTargets(const Board& board, const Dice& dice, bool downward, int bearOffCount = 0)
        : board_(board), dice_(dice), downward_(downward), bearOffCount_(bearOffCount) {}

    /// The playable entries: for a plain throw the smaller die, the larger and their sum while both
    /// are unused; for a double of d, d up to n·d for the n steps left.
    std::vector<int> unusedDice() const;
    bool canBearOff() const;
    /// Whether a die larger than needed may bear off from the point (its rearmost checker only).
    bool checkIfCanBearOffPossibleTile(int point, int target) const;
    /// The entries of the checker on the point.
    std::vector<Target> targets(int point) const;
    /// The result list of the entries: each entry's class word, then "hig", "cap" or "inv".
    static std::vector<std::string> resultList(const std::vector<Target>& targets);
    /// The single steps a chosen entry (a marker, 1 to 4) sends from the point.
    std::vector<std::pair<int, int>> stepsForEntry(const std::vector<Target>& targets, int from,
                                                   int entry) const;
    /// The single steps a drop on the zone of a point sends.
    std::vector<std::pair<int, int>> stepsForPoint(const std::vector<Target>& targets, int from,
                                                   int point) const;
    /// The column whose top checker the suggestion selects, scanning from the user's bar toward
    /// home: a checker on the bar that can move at once; else the first that bears off, hits,
    /// covers a lone own checker, joins two or more, the column moved from last, the farthest back.
    std::optional<int> suggestedColumn(std::optional<int> lastMovedColumn = std::nullopt) const;
    /// How many echoes a chosen entry waits for (0 for a single step).
    int waitingMovements(int entry) const;
    int userBar() const { return downward_ ? 25 : 0; }

  private:
    static void showBearOffs(std::vector<Target>& targets);
    const Target* shownTarget(const std::vector<Target>& targets, int entry) const;
    std::vector<std::pair<int, int>> chain(const std::vector<Target>& targets, int from, int upTo) const;

    Board board_;
    Dice dice_;
    bool downward_;
    int bearOffCount_;
};

}  // namespace zt
