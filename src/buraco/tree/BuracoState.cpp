/*
 * Keeps a table position for the play search, applies plays to it, counts its points and tells
 * whether a side may go out. Hands and hidden card counts are kept by seat, melds by team, with 0
 * for SOUTH and 1 for NORTH. A play moves cards from the pile to a hand or from a hand to a meld,
 * and one that does not fit the position throws a SysError. The scoring and going-out methods only
 * read the position and leave the judging of a canastra to TreeRules.
 */
#include "buraco/tree/BuracoState.h"

#include <algorithm>

#include "buraco/tree/TreeRules.h"
#include "system/BuracoLogger.h"
#include "system/SysError.h"

namespace zt {

// One value shared by all states, created on first use. It is atomic because callers get a
// reference they can read and write from several threads.
std::atomic<int>& BuracoState::MULTIPLIER() {
    static std::atomic<int> multiplier{INITIAL_MULTIPLIER};
    return multiplier;
}

// The variant is copied into a shared constant, so the caller's object need not outlive the state.
// Seat numbers index positions, hands, hiddenCards and memory alike, so all four must keep the
// same length.
BuracoState::BuracoState(const BuracoVariant& v) : variant(std::make_shared<const BuracoVariant>(v)) {
    const int n = v.seats();
    positions = n == 2 ? std::vector<std::string>{"SOUTH", "NORTH"}
                       : std::vector<std::string>{"SOUTH", "EAST", "NORTH", "WEST"};
    hands.assign(n, {});
    hiddenCards.assign(n, 0);
    memory.assign(n, {});
    manoAmano = v.mano;
}

// Keeps the first card of each face and every wild, in hand order. Two nines of hearts leave one,
// two wild twos leave both.
Cards BuracoState::getNoDuplicatedHandCards(int handPos) const {
    Cards out;
    for (int c : hands[handPos])
        if (tc::wild(c) || !tc::hasFace(out, c)) out.push_back(c);
    return out;
}

// With 26 of 104 cards still available the answer is 0.75. The total is a double so that the
// division keeps its fraction, and the clamp holds the result within 0 and 1.
double BuracoState::getGameFinishPercentage() const {
    const double total = getConstTotalCards();
    return std::clamp(1.0 - getNumAvailableCards() / total, 0.0, 1.0);
}

// Moves the pile into the hand. The two methods below only copy from it, so after them the copied
// cards are in both places and the pile's size can still be read.
void BuracoState::onGetCardFromDiscardPile(int handPos) {
    auto& hand = hands[handPos];
    hand.insert(hand.end(), discard.begin(), discard.end());
    discard.clear();
}

void BuracoState::cardsFromDiscardToHand(int handPos) {
    auto& hand = hands[handPos];
    hand.insert(hand.end(), discard.begin(), discard.end());
}

void BuracoState::lastCardFromDiscardToHand(int handPos) {
    if (discard.empty()) throw SysError("Nao pode ter discarte vazio para pegar o discarte!");
    hands[handPos].push_back(discard.back());
}

// Takes the cards out of the hand first, then starts a new meld for a negative index or extends
// the meld at that index. A throw part way leaves the cards already taken out of the hand.
void BuracoState::cardsFromHandToMeld(int handPos, const Cards& cards, int meldIdx) {
    auto& hand = hands[handPos];
    for (int c : cards) {
        if (c < 0) throw SysError("card is null");
        if (!tc::removeOne(hand, c)) {
            printHands();
            printMelds();
            throw SysError("Could not remove card: " + tc::id(c));
        }
    }
    auto& list = melds[teamOf(handPos)];
    // A new meld goes to the end, so the indexes of older melds stay true. Later steps and the
    // comparison of two positions depend on that.
    if (meldIdx < 0) {
        list.push_back(cards);
        return;
    }
    if (meldIdx >= static_cast<int>(list.size())) {
        const std::string key = teamOf(handPos) ? "NORTH" : "SOUTH";
        std::string all;
        for (const auto& m : list) all += (all.empty() ? "[" : ",[") + tc::ids(m) + "]";
        throw SysError("Null meld, posString: " + key + ", meldIdx: " + std::to_string(meldIdx) + ", melds[" +
                       key + "]: " + all);
    }
    list[meldIdx].insert(list[meldIdx].end(), cards.begin(), cards.end());
}

// The foot's cards are unknown, so the seat gains 11 hidden cards instead of real ones. Once the
// shared counter is at 0 the call changes nothing.
void BuracoState::moveFootToPlayerHand(int playerPos, int team) {
    if (mortoCounter <= 0) return;
    numMortoByTeam[team] += 1;
    mortoCounter -= 1;
    hiddenCards[playerPos] += 11;
}

// Applies one step in place. Kinds of play other than the two handled here leave the position as
// it is, so a path may contain steps that move no cards.
void BuracoState::putOnStateByDataPlay(const BuracoDataPlay& step) {
    switch (step.play) {
        case BuracoDataPlayProtocol::GETCARDFROMDISCARDPILE:
            onGetCardFromDiscardPile(step.playInfo.at(0));
            return;
        case BuracoDataPlayProtocol::CARDSFROMHANDTOMELD: {
            const int seat = step.playInfo.at(0);
            const size_t before = hands.at(seat).size();
            cardsFromHandToMeld(seat, step.stepCards(), step.stepMeldIdx());
            // A step with an empty card list passes cardsFromHandToMeld without an error, so an
            // unchanged hand size is what gives it away.
            if (hands[seat].size() == before)
                throw SysError("putOnStateByDataPlay, Wrong cardsfromhandtomeld");
            return;
        }
        default:
            return;
    }
}

void BuracoState::putOnStateByDataPlays(const std::vector<const BuracoDataPlay*>& steps) {
    for (const BuracoDataPlay* s : steps) putOnStateByDataPlay(*s);
}

int BuracoState::getMeldPoints(int team) const {
    int sum = 0;
    for (const auto& m : melds[team]) sum += BuracoUtils::getRawPointsFromCards(*variant, m);
    return sum;
}

// Clean canastras of 13 and 14 cards are left out because getNum500Canastras and
// getNum1000Canastras count them. Otherwise getTotalPoints would pay them twice.
int BuracoState::getNumCleanCanastras(int team) const {
    int n = 0;
    for (const auto& m : melds[team])
        if (m.size() != 13 && m.size() != 14 && TreeRules::isCleanCanastra(*variant, m)) ++n;
    return n;
}

int BuracoState::getNumDirtyCanastras(int team) const {
    int n = 0;
    for (const auto& m : melds[team])
        if (TreeRules::isDirtyCanastra(*variant, m)) ++n;
    return n;
}

int BuracoState::getNum500Canastras(int team) const {
    int n = 0;
    for (const auto& m : melds[team])
        if (m.size() == 13 && TreeRules::isCleanCanastra(*variant, m)) ++n;
    return n;
}

int BuracoState::getNum1000Canastras(int team) const {
    int n = 0;
    for (const auto& m : melds[team])
        if (m.size() == 14 && TreeRules::isCleanCanastra(*variant, m)) ++n;
    return n;
}

// Adds the known cards of all the team's seats at their real points and the hidden ones at a flat
// rate. A foot of 11 hidden cards counts 77, or 110 in Tranca.
int BuracoState::getCardsInHandPoints(int team) const {
    if (BuracoLogger::DOLOG)
        BuracoLogger::log("BuracoState.getCardsInHandPoints(), team: " + std::string(team ? "NORTH" : "SOUTH"));
    // Cards the state cannot see count at an ordinary card's value.
    const int unseen = variant->tranca ? 10 : 7;
    int sum = 0;
    for (int s = 0; s < seats(); ++s) {
        if (teamOf(s) != team) continue;
        sum += BuracoUtils::getRawPointsFromCards(*variant, hands[s]) + unseen * hiddenCards[s];
    }
    return sum;
}

// Answers the size of the meld that holds a red three, not a tally card by card. Outside Tranca it
// is 0.
int BuracoState::getNum3Red(int team) const {
    if (!variant->tranca) return 0;
    int n = 0;
    for (const auto& m : melds[team])
        if (std::any_of(m.begin(), m.end(), tc::red3)) n = static_cast<int>(m.size());
    return n;
}

// Red threes bring 100 each with at least one canastra of any kind and cost 100 each without.
// Melds worth 85 with one clean canastra, two red threes, a foot taken, no going out and 20 points
// in hand give 85 + 200 + 200 - 20 = 465. The same without the canastra gives 85 - 200 - 20 =
// -135.
int BuracoState::getTotalPoints(int team) const {
    const int clean = getNumCleanCanastras(team), dirty = getNumDirtyCanastras(team);
    const int c500 = getNum500Canastras(team), c1000 = getNum1000Canastras(team);
    int sum = getMeldPoints(team) + 200 * clean + 100 * dirty + 500 * c500 + 1000 * c1000;
    const int sign = clean + dirty + c500 + c1000 > 0 ? 1 : -1;
    sum += getNum3Red(team) * 100 * sign;
    sum += 100 * numBatidasByTeam[team];
    sum += numMortoByTeam[team] > 0 ? 0 : -100;
    return sum - getCardsInHandPoints(team);
}

// Counts only what the current team has on the table: going out, the foot and the cards in hand
// are left out. Red threes without a canastra can push the sum below zero, which is then raised to
// 0.
int BuracoState::getNonNegativeTotalPoints() const {
    const int team = currentTeam();
    const int clean = getNumCleanCanastras(team), dirty = getNumDirtyCanastras(team);
    const int c500 = getNum500Canastras(team), c1000 = getNum1000Canastras(team);
    int sum = getMeldPoints(team) + 200 * clean + 100 * dirty + 500 * c500 + 1000 * c1000;
    sum += getNum3Red(team) * 100 * (clean + dirty + c500 + c1000 > 0 ? 1 : -1);
    return std::max(0, sum);
}

// Gives 3 points for each of the current team's melds whose common value is ace, four, five or
// king. Other sets add nothing.
int BuracoState::getMeldPointsTraca() const {
    int sum = 0;
    for (const auto& m : melds[currentTeam()]) {
        if (m.empty()) continue;
        const int v = TreeRules::commonValue(m, false);
        if (v == 1 || v == 4 || v == 5 || v == 13) sum += 3;
    }
    return sum;
}

int BuracoState::getMeldPointsSequence() const {
    int sum = 0;
    // A one-card meld passes the run test too: the Tranca red three scores like any pure run.
    for (const auto& m : melds[currentTeam()])
        if (TreeRules::isSequential(m)) sum += 5;
    return sum;
}

// Clean runs of 13 and 14 cards count here as well, although getNumCleanCanastras leaves them out.
bool BuracoState::hasCleanCanastra(bool myMelds) const {
    for (const auto& m : sideMelds(myMelds))
        if (TreeRules::isCleanCanastra(*variant, m)) return true;
    return false;
}

bool BuracoState::hasDirtyCanastra(bool myMelds) const {
    for (const auto& m : sideMelds(myMelds))
        if (TreeRules::isDirtyCanastra(*variant, m)) return true;
    return false;
}

// A position is invalid only if the side is going out without the canastra it needs. The hand is
// that of currHandPos while the melds are those of myMelds, so both must name the same side.
bool BuracoState::isValidState(bool myMelds, bool isJustifingBuy) const {
    const int team = myMelds ? 0 : 1;
    const int feet = numMortoByTeam[team];
    // When a taking is being justified, the top card is already in the hand, so only the rest of
    // the pile is still to come. With 1 card held and a pile of 4, 1 + 3 = 4 and nobody goes out;
    // with a pile of 1 the sum is 1 and a canastra is needed. The pile must not be empty here, or
    // the count would be -1.
    const int extra = isJustifingBuy ? static_cast<int>(discard.size()) - 1 : 0;
    const int hand = static_cast<int>(hands[currHandPos].size()) + hiddenCards[currHandPos];
    // Being down to one card counts as going out, but only if the team has taken its one foot or
    // no foot is left to take.
    const bool goingOut = (feet == 1 || mortoCounter == 0) && hand + extra <= 1;
    if (!goingOut) return true;
    if (variant->goOutWithDirty) return hasCleanCanastra(myMelds) || hasDirtyCanastra(myMelds);
    const bool clean = hasCleanCanastra(myMelds);
    if (!clean && BuracoLogger::DOLOG)
        BuracoLogger::log("INVALID: clean canasta required: BuracoState.isValidState(), team: " +
                          std::string(myMelds ? "SOUTH" : "NORTH") + ", feet: " + std::to_string(feet) +
                          ", canasta: false, hand: " + std::to_string(hand) +
                          ", discard: " + tc::ids(discard));
    return clean;
}

Cards BuracoState::getCurrentHandCardsPlusDiscard() const {
    Cards out = getCurrentHandCards();
    out.insert(out.end(), discard.begin(), discard.end());
    return out;
}

int BuracoState::getNumCardsOnMelds(bool myMelds) const {
    int n = 0;
    for (const auto& m : sideMelds(myMelds)) n += static_cast<int>(m.size());
    return n;
}

bool BuracoState::isGoingToDelay() const {
    const Cards& hand = getCurrentHandCards();
    return std::any_of(hand.begin(), hand.end(), tc::wild) || melds[0].size() > 6;
}

// A seat outside the table gets false. A team that has not yet taken a foot may run out of cards
// freely; after that, a seat down to one card, hidden ones included, needs a clean canastra.
bool BuracoState::checkRequerimentsToGoOut(int playerPos) const {
    if (playerPos < 0 || playerPos >= seats()) return false;
    const int team = teamOf(playerPos);
    if (!hasAlreadyGetFoot(team)) return true;
    const int held = static_cast<int>(hands[playerPos].size()) +
                     (playerPos < static_cast<int>(hiddenCards.size()) ? hiddenCards[playerPos] : 0);
    return held > 1 || getNumCleanCanastras(team) > 0;
}

std::string BuracoState::getHandsAsString() const {
    std::string out = "--- hands ---\n";
    for (int s = 0; s < seats(); ++s) out += "hand " + positions[s] + ": " + tc::ids(hands[s]) + "\n";
    return out;
}

std::string BuracoState::getGameStateAsString(bool stateComprou) const {
    // An out-of-range seat prints an empty name, so a half-built state can be dumped without
    // indexing past the list.
    const std::string name =
        currHandPos >= 0 && currHandPos < static_cast<int>(positions.size()) ? positions[currHandPos] : "";
    std::string out = "BEGIN -------------------------------- print state ------------------------------\n";
    out += "currentPlayer, as num: " + std::to_string(currHandPos) + ", as pos: " + name + "\n";
    // The stock's and the feet's cards are unseen by the seat whose state this is.
    out += "mainDeck: \n";
    out += "discard: " + tc::ids(discard) + "\n";
    out += getHandsAsString();
    out += "--- morto ---\n";
    for (int i = 0; i < 2; ++i) out += "morto, i: " + std::to_string(i) + ", cards: \n";
    out += "mortoCounter: " + std::to_string(mortoCounter) + "\n";
    out += std::string("stateComprou: ") + (stateComprou ? "true" : "false") + "\n";
    // NORTH is listed before SOUTH in this dump, while printMelds logs SOUTH first.
    for (const int team : {1, 0}) {
        out += std::string("--- melds ") + (team ? "NORTH" : "SOUTH") + " ---\n";
        for (size_t i = 0; i < melds[team].size(); ++i)
            out += "i: " + std::to_string(i) + ", cards: " + tc::ids(melds[team][i]) + "\n";
    }
    out += "T1, match, i: " + std::to_string(melds[0].size()) +
           ", score: " + std::to_string(totalT1PointsByMatch) + "\n";
    out += "T2, match, i: " + std::to_string(melds[1].size()) +
           ", score: " + std::to_string(totalT2PointsByMatch) + "\n";
    out += "END -------------------------------- print state ------------------------------\n";
    return out;
}

// Does nothing but return the hands while logging is off, which spares the building of the
// strings. The reference leads into this state and lives no longer than it.
const std::vector<Cards>& BuracoState::printHands() const {
    if (!BuracoLogger::DOLOG) return hands;
    BuracoLogger::log("------------ BURACOSTATE PRINT HANDS --------------");
    for (int s = 0; s < seats(); ++s)
        BuracoLogger::log("POSITION: " + positions[s] + ", cardIds: " + tc::ids(hands[s]));
    return hands;
}

const std::vector<Cards>& BuracoState::printMelds() const {
    if (!BuracoLogger::DOLOG) return hands;
    BuracoLogger::log("------------ BURACOSTATE PRINT MELDS --------------");
    for (const int team : {0, 1})
        for (size_t i = 0; i < melds[team].size(); ++i)
            BuracoLogger::log(std::string(team ? "NORTH" : "SOUTH") + ", i: " + std::to_string(i) +
                              ", cards: " + tc::ids(melds[team][i]));
    return hands;
}

}  // namespace zt
