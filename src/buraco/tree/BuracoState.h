#pragma once

#include <algorithm>
#include <array>
#include <atomic>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "buraco/tree/BuracoDataPlay.h"
#include "buraco/tree/Combination.h"
#include "buraco/tree/TreeCards.h"
#include "platform/loop/Clock.h"
#include "system/BuracoVariant.h"

namespace zt {

class BuracoNode;
class NodeCount;
using BuracoNodePtr = std::unique_ptr<BuracoNode>;
using BuracoNodes = std::vector<BuracoNodePtr>;

/// The game state a bot searches, as its seat sees it: its own hand, the
/// pile, both sides' melds, the counts of the stock, the feet and the other
/// hands (not their cards), and the cards each other seat is known to hold
/// because it took them from the pile. The search changes copies only.
class BuracoState {
  public:
    static constexpr int MAX_TOTAL_NODE_GEN_BASE = 1000;
    static constexpr int MAX_NODE_GEN_WITH_MELDS_BASE = 5000;
    static constexpr int MAX_NODE_GEN_OTHER_BASE = 10000;
    /// Factor of the node caps, shared by every search of the run on any thread. The caps take
    /// its initial value, once: a later change (the staff hard-bots word) leaves them as they are.
    static std::atomic<int>& MULTIPLIER();
    static int MAX_TOTAL_NODE_GEN() { return MAX_TOTAL_NODE_GEN_BASE * INITIAL_MULTIPLIER; }
    static int MAX_NODE_GEN_WITH_MELDS() { return MAX_NODE_GEN_WITH_MELDS_BASE * INITIAL_MULTIPLIER; }
    static int MAX_NODE_GEN_OTHER() { return MAX_NODE_GEN_OTHER_BASE * INITIAL_MULTIPLIER; }
    static constexpr int INITIAL_MULTIPLIER = 1;

    BuracoState() = default;
    explicit BuracoState(const BuracoVariant& variant);

    BuracoState clone() const { return *this; }

    // Seats and sides.
    int seats() const { return static_cast<int>(hands.size()); }
    static int teamOf(int seatIndex) { return seatIndex % 2; }
    int currentTeam() const { return teamOf(currHandPos); }
    bool isMyPlayer() const { return currentTeam() == 0; }
    std::vector<Cards>& getMyMelds() { return melds[0]; }
    std::vector<Cards>& getOponnetMelds() { return melds[1]; }
    const std::vector<Cards>& sideMelds(bool myMelds) const { return melds[myMelds ? 0 : 1]; }

    // Cards.
    const Cards& getCurrentHandCards() const { return hands[currHandPos]; }
    const Cards& getHandCards(int handPos) const { return hands[handPos]; }
    /// One card per value and suit; every 2 kept.
    Cards getNoDuplicatedHandCards(int handPos) const;
    int getNumAvailableCards() const { return deckSize + 11 * mortoCounter; }
    int getConstTotalCards() const { return variant->mano ? 86 : 64; }
    double getGameFinishPercentage() const;
    bool hasMorto() const { return mortoCounter > 0; }
    int topDiscard() const { return discard.empty() ? -1 : discard.back(); }
    /// The known cards of the hand to move, then the pile's.
    Cards getCurrentHandCardsPlusDiscard() const;
    /// Feet taken by both sides.
    int getTotalMorto() const { return numMortoByTeam[0] + numMortoByTeam[1]; }
    /// Cards on the melds of side "SOUTH" (true) or "NORTH" (false).
    int getNumCardsOnMelds(bool myMelds) const;
    /// The hand to move holds a two, or side "SOUTH" has more than six melds.
    bool isGoingToDelay() const;
    /// Whether the seat may go out: a side with a foot taken needs a clean canastra (not a 500 or
    /// 1000 one) once the seat's hand is down to one card.
    bool checkRequerimentsToGoOut(int playerPos) const;
    bool hasAlreadyGetFoot(int team) const { return numMortoByTeam[team] > 0; }

    // Moves (the take moves copy into the hand and leave the pile as it was).
    void onGetCardFromDiscardPile(int handPos);
    void cardsFromDiscardToHand(int handPos);
    void lastCardFromDiscardToHand(int handPos);
    void cardsFromHandToMeld(int handPos, const Cards& cards, int meldIdx = -1);
    /// The next foot goes to the seat's hand, its cards unseen.
    void moveFootToPlayerHand(int playerPos, int team);
    void putOnStateByDataPlay(const BuracoDataPlay& step);
    void putOnStateByDataPlays(const std::vector<const BuracoDataPlay*>& steps);

    // Points.
    int getMeldPoints(int team) const;
    int getNumCleanCanastras(int team) const;
    int getNumDirtyCanastras(int team) const;
    int getNum500Canastras(int team) const;
    int getNum1000Canastras(int team) const;
    int getCardsInHandPoints(int team) const;
    int getNum3Red(int team) const;
    int getTotalPoints(int team) const;
    int getTotalPoints() const { return getTotalPoints(currentTeam()); }
    int getNonNegativeTotalPoints() const;
    int getMeldPointsTraca() const;
    int getMeldPointsSequence() const;
    bool hasCleanCanastra(bool myMelds) const;
    bool hasDirtyCanastra(bool myMelds) const;
    bool isValidState(bool myMelds, bool isJustifingBuy = false) const;

    // Expansion.
    void generateNewTrincasWithMatrix(const Cards& hand, int handPos, BuracoNodes& out, NodeCount& count,
                                      std::optional<int> cardToJustify = std::nullopt);
    void generateNewSequencesWithMatrix(const Cards& hand, int handPos, BuracoNodes& out, NodeCount& count,
                                        std::optional<int> cardToJustify = std::nullopt);
    void generateNewNodesWithMelds(const Cards& hand, int handPos, BuracoNodes& out, NodeCount& count,
                                   std::optional<int> cardToJustify = std::nullopt);
    /// Two cards of a suit completed by the hand's first two (the search does not use it).
    void generateNewNodeWithTrincasWithCuringas(const Cards& hand, int handPos, BuracoNodes& out,
                                                NodeCount& count, bool hasToApplyHeuristicToReturn = true,
                                                std::optional<int> cardToJustify = std::nullopt);
    /// Windows of three cards along each suit's value steps (the search does not use it).
    void generateNewNodesWithTrincas(const Cards& hand, int handPos, BuracoNodes& out, NodeCount& count,
                                     bool hasToApplyHeuristicToReturn = true,
                                     std::optional<int> cardToJustify = std::nullopt);
    /// Every hand less its second copies; every two kept (the search does not use it).
    void filterHandCards();
    /// One Combination per meld of the side to move that the final state
    /// creates or extends; the one holding the pile's top card first.
    std::vector<Combination> generateCombinationsWithFinalState(const BuracoState& finalState) const;
    /// Whether the seat to move can lay the pile's top card in a valid play.
    bool hasAnyPossibleGame(const pf::Clock& clock, bool alreadyDisarted = false);
    /// The early-run filter: a short run from ace, 2, 3 before the hand's end.
    bool applyHeuristicToReturn(const Cards& cards) const;

    std::string getHandsAsString() const;
    /// The whole state as text, for a trace: what the state holds of the stock and the feet is
    /// their counts, so those lines list no cards.
    std::string getGameStateAsString(bool stateComprou = false) const;
    /// While the trace switch is on, the hands or the melds to the trace; both answer the hands.
    const std::vector<Cards>& printHands() const;
    const std::vector<Cards>& printMelds() const;

    std::shared_ptr<const BuracoVariant> variant;
    std::vector<std::string> positions;
    /// Cards left in the stock.
    int deckSize = 0;
    Cards discard;
    /// The cards the state knows in each hand: the seat to move's own.
    std::vector<Cards> hands;
    /// Cards of each hand that the state does not know (other seats, feet taken).
    std::vector<int> hiddenCards;
    /// Cards each other seat took from the pile and has not given up.
    std::vector<Cards> memory;
    int mortoCounter = 2;
    std::array<std::vector<Cards>, 2> melds;
    std::array<int, 2> numBatidasByTeam{0, 0};
    std::array<int, 2> numMortoByTeam{0, 0};
    int currHandPos = 0;
    int cardToJustifyCount = 0;
    /// The pile card a decision is trying to use; binds the meld generator.
    std::optional<int> cardToJustifyTmp;
    int lastDiscard = -1;
    /// The engine's latest hand totals of side "SOUTH" and side "NORTH"; only the dump shows them.
    int totalT1PointsByMatch = 0;
    int totalT2PointsByMatch = 0;
    bool manoAmano = false;
    bool tutorialRestraint = false;
    /// The bot level the generators give new nodes: the engine answers the hard level for every
    /// seat, so only the root of a search carries the seat's own level.
    int nodeLevel = 3;

  private:
    bool generateNewNodesWithCards(int handPos, const Cards& cards, BuracoNodes& out, bool applyHeuristic,
                                   std::optional<int> cardToJustify);
    /// Writes to the trace what a step would leave on the table (a failure too); changes nothing.
    void traceTrial(const BuracoDataPlay& step) const;
};

}  // namespace zt
