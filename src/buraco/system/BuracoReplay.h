#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "system/SysCardInterface.h"
#include "system/SysContainerInterface.h"

namespace zt {

/// One recorded combination of a turn: the cards laid (a new meld's cards, or
/// the cards added to a meld) and, for an addition, the cards that were on the
/// meld before; all as card ids in the meld's order.
struct BuracoReplayCombination {
    std::vector<std::string> sequence;
    std::vector<std::string> meld;
    int meldIdx = -1;

    bool hasToCreateNewMeld() const { return meld.empty(); }
};

/// One recorded turn read back: the take (1 stock, 2 pile, 0 none) and the
/// combinations laid before and after the seat took its foot in that turn.
struct BuracoReplayDecision {
    int take = 0;
    std::vector<BuracoReplayCombination> combinations;
    std::vector<BuracoReplayCombination> combinationsAfterMorto;
};

/// The recorder of the current hand of an offline Buraco game, and the player
/// of a recorded hand. The engine tells it the shuffled deck, the first seat,
/// the tutorial mark and, for every turn, the take, the combinations and the
/// discard; its text goes with a support ticket. Loaded back with
/// resetAndInputReplay, the next hand is dealt in the recorded order from the
/// recorded seat and the seats play the recorded turns. One recorder for the
/// app (get), dropped by clear. Lines end with LF or CRLF alike, and the last
/// line needs no line feed.
class BuracoReplay {
  public:
    static BuracoReplay& get();
    static void clear();
    static std::string getAliasString() { return "replay:"; }

    // ------------------------------------------------------------------ recording
    /// Resets the recording (the read index too) and keeps the deck line.
    void setDeck(const std::string& line);
    void setFirstPlayer(int seat) { firstPlayer = seat; }
    void setTutorial(bool flag) { tutorial = flag; }
    void startCurrentPlayer();
    /// "1" a stock card, "2" the pile.
    void setReplayFirstBuyOrDiscard(const std::string& take) { firstBuyOrDiscard = take; }
    /// strSequence: the count, a comma and the ids; strMeld the same for the
    /// cards already on the meld, none for a new meld.
    void addCombination(bool hadMortoOnThisPlay, const std::string& strSequence,
                        const std::optional<std::string>& strMeld, int index);
    void setCurrentDiscardCard(const std::string& id) { currentDiscardCard = id; }
    void finishCurrentPlayer();
    /// The replay text; with logForm each line but the tutorial one starts with "replay:".
    std::string toString(bool logForm = false) const;

    // ------------------------------------------------------------------ playback
    /// Loads a replay text: the deck line, "--- fp:" with the first seat,
    /// "--- tutorial" for a tutorial hand, then one line per turn.
    void resetAndInputReplay(const std::optional<std::string>& text);
    bool hasReplay() const { return strReplay.has_value(); }
    /// Turn lines are left to read (with no replay loaded: true, so that the
    /// staff switch alone lets the bot play the user's seat).
    bool hasReplayToPlay() const {
        return !hasReplay() || currentReplayIndex + 1 < static_cast<int>(replayList.size());
    }
    /// Appends the loaded deck's shared cards to the container in order; an
    /// unreadable id fails (SysError) after a trace line.
    void crateAndPutDeckInAGivenOrder(const SysContainerPtr& mainDeck) const;
    int getFirstPlayer() const { return firstPlayer; }
    bool isTutorial() const { return tutorial; }
    /// Reads the next turn line; none past the last one or for a line that
    /// cannot be read (the replay is over: the caller deletes it and plays on).
    std::optional<BuracoReplayDecision> nextPlayDecision();
    /// Reads the line read last once more.
    std::optional<BuracoReplayDecision> currentPlayDecision();
    /// The card discarded in the line read last; none when it cannot be read.
    SysCardPtr getCurrentDiscard() const;
    void deleteReplay();

    /// The recorded turn lines (tests and traces).
    const std::vector<std::string>& recordedLines() const { return replayListRecord; }

  private:
    static std::unique_ptr<BuracoReplay>& instance();
    std::optional<BuracoReplayDecision> readLine(int index) const;

    std::optional<std::string> strReplay;
    std::string mainDeckAtStart;
    std::vector<std::string> replayList;
    int currentReplayIndex = -1;
    int lastIndex = 0;
    int firstPlayer = 0;
    bool tutorial = false;
    std::string deck;
    std::vector<std::string> replayListRecord;
    std::string firstBuyOrDiscard;
    std::vector<std::string> currentReplayCombinations;
    std::vector<std::string> currentReplayCombinationsAfterMorto;
    std::string currentDiscardCard;
};

}  // namespace zt
