/*
 * Picks a bot's move by listing the legal tile-and-end pairs, scoring them and taking the highest.
 * getBestPlay drives it: it checks the system pointer, which scoring and tie-breaking then use
 * unchecked, and refills the two count vectors that computePlayScore reads. Scoring may also
 * rewrite a play's side when it finds a block. The plays are then sorted low to high, the order
 * breakTie relies on when it takes the last one as best.
 */
#include "domino/system/DominoBot.h"

#include <algorithm>
#include <functional>

#include "domino/system/DominoSystem.h"
#include "domino/system/DominoUtils.h"

namespace zt {

namespace {

bool missingHas(const std::vector<std::string>& missing, char digit) {
    return std::find(missing.begin(), missing.end(), std::string(1, digit)) != missing.end();
}

}  // namespace

void DominoBot::initializeBot(DominoSystem* s, const std::string& pos, int t, const std::string& n,
                              const std::string& a, int level) {
    initialize(s, pos, t, n, a);
    botLevel = level;
}

int DominoBot::countNumberInPiecesArray(char digit, const std::vector<std::string>& pieces) {
    return static_cast<int>(std::count_if(pieces.begin(), pieces.end(), [&](const std::string& p) {
        return DominoUtils::hasNumber(p, digit);
    }));
}

std::vector<int> DominoBot::calculateOccurrencesOfNumbers(const std::vector<std::string>& pieces) {
    std::vector<int> out;
    out.reserve(pieces.size());
    for (const auto& p : pieces)
        if (p.size() == 2)
            out.push_back(countNumberInPiecesArray(p[0], pieces) + countNumberInPiecesArray(p[1], pieces));
    std::sort(out.begin(), out.end(), std::greater<int>());
    return out;
}

// Rank, not raw count, sets the score. For the hand 66, 61, 12 the sums are 4, 4, 3 (a double adds
// its digit's count twice), so with weight 2 the first two tiles get (3 - 0) * 2 = 6 and 12 gets
// (3 - 2) * 2 = 2.
int DominoBot::calculateScoreBasedOnOccurrence(const std::string& piece,
                                               const std::vector<std::string>& pieces,
                                               const std::vector<int>& sorted, int weight) {
    if (piece.size() != 2) return 0;
    const int s = countNumberInPiecesArray(piece[0], pieces) + countNumberInPiecesArray(piece[1], pieces);
    const auto it = std::find(sorted.begin(), sorted.end(), s);
    // A hand tile ranked against the line may have a sum that no line tile has; it then earns
    // nothing.
    if (it == sorted.end()) return 0;
    return static_cast<int>(pieces.size() - static_cast<size_t>(it - sorted.begin())) * weight;
}

// True when playing on the right would leave both ends on numbers the seat lacks: the untouched
// left one and the tile's other half. With ends 5 and 3 and missing 5 and 2, tile 32 qualifies,
// leaving 5 and 2.
bool DominoBot::canBlockPlayerOnRight(const std::string& piece, const std::string& left,
                                      const std::string& right, const std::vector<std::string>& missing) {
    if (piece.size() != 2 || left.empty() || right.empty() || !missingHas(missing, left[0])) return false;
    return (piece[0] == right[0] && missingHas(missing, piece[1])) ||
           (piece[1] == right[0] && missingHas(missing, piece[0]));
}

bool DominoBot::canBlockPlayerOnLeft(const std::string& piece, const std::string& left,
                                     const std::string& right, const std::vector<std::string>& missing) {
    if (piece.size() != 2 || left.empty() || right.empty() || !missingHas(missing, right[0])) return false;
    return (piece[0] == left[0] && missingHas(missing, piece[1])) ||
           (piece[1] == left[0] && missingHas(missing, piece[0]));
}

std::vector<DominoBotPlay> DominoBot::generatePossiblePlays() const {
    std::vector<DominoBotPlay> out;
    if (!system) return out;
    const auto& line = system->tablePieces;
    for (const auto& p : hand) {
        if (DominoUtils::canPieceConnectOnSide(p, DominoUtils::LEFT_SIDE, line))
            out.emplace_back(p, DominoUtils::LEFT_SIDE);
        if (DominoUtils::canPieceConnectOnSide(p, DominoUtils::RIGHT_SIDE, line))
            out.emplace_back(p, DominoUtils::RIGHT_SIDE);
    }
    return out;
}

// Both ends must be non-empty, as their first characters are read; computePlayScore checks that
// before calling.
int DominoBot::calculateScoreBasedOnNewFreeNumber(const std::string& piece, const std::string& left,
                                                  const std::string& right) const {
    // The tile alone decides: one that fits the left end is valued for it, whichever end it goes on.
    char newNumber = 0;
    if (DominoUtils::hasNumber(piece, left[0]))
        newNumber = piece[0] == left[0] ? piece[1] : piece[0];
    else
        newNumber = piece[0] == right[0] ? piece[1] : piece[0];
    // The tile is still in the hand and counts itself, so the term is at least 3. With left end 3
    // and hand 35, 52, tile 35 opens 5, held by two tiles, for 6 points.
    return 3 * countNumberInPiecesArray(newNumber, hand);
}

std::optional<int> DominoBot::canBlockNextPlayer(const std::string& piece, const std::string& left,
                                                 const std::string& right) const {
    const auto next = system->getNextPlayer(*this);
    if (!next) return std::nullopt;
    // Right is tested first and wins when both ends would block.
    if (canBlockPlayerOnRight(piece, left, right, next->missingNumbers)) return DominoUtils::RIGHT_SIDE;
    if (canBlockPlayerOnLeft(piece, left, right, next->missingNumbers)) return DominoUtils::LEFT_SIDE;
    return std::nullopt;
}

// The partner is included, since only empty seats and the bot itself are skipped.
std::optional<int> DominoBot::canBlockEveryone(const std::string& piece, const std::string& left,
                                               const std::string& right) const {
    bool allRight = true;
    bool allLeft = true;
    bool anyone = false;
    for (const auto& seat : system->players) {
        if (!seat || seat.get() == this) continue;
        anyone = true;
        allRight = allRight && canBlockPlayerOnRight(piece, left, right, seat->missingNumbers);
        allLeft = allLeft && canBlockPlayerOnLeft(piece, left, right, seat->missingNumbers);
    }
    // With no other seat both flags would still be true and report a block on nobody.
    if (!anyone) return std::nullopt;
    if (allRight) return DominoUtils::RIGHT_SIDE;
    if (allLeft) return DominoUtils::LEFT_SIDE;
    return std::nullopt;
}

// The score ignores the side a play comes in with, so a tile that fits both ends scores the same
// in both of its entries; a block then sets the same side in both.
int DominoBot::computePlayScore(DominoBotPlay& play) const {
    const std::string& p = play.piece;
    int score = 0;
    if (DominoUtils::isDouble(p)) score += 10;
    if (botLevel >= MEDIUM) score += calculateScoreBasedOnOccurrence(p, hand, countOfNumbersInHand, 2);
    if (botLevel >= HARD)
        score += calculateScoreBasedOnOccurrence(p, system->tablePieces, countOfNumbersInTable, 3);
    score += DominoUtils::getPointsOfPiece(p);
    const auto& line = system->tablePieces;
    if (line.empty() || botLevel <= EASY) return score;
    const std::string left = DominoUtils::getFreeNumberOfSide(DominoUtils::LEFT_SIDE, line);
    const std::string right = DominoUtils::getFreeNumberOfSide(DominoUtils::RIGHT_SIDE, line);
    if (left.empty() || right.empty()) return score;
    if (botLevel >= HARD) score += calculateScoreBasedOnNewFreeNumber(p, left, right);
    // The tile matches both ends, so playing it leaves them equal: with ends 3 and 5, tile 35 on
    // the right leaves 3 and 3.
    if ((p[0] == left[0] && p[1] == right[0]) || (p[0] == right[0] && p[1] == left[0])) score += 50;
    if (const auto side = canBlockNextPlayer(p, left, right)) {
        score += 100;
        play.side = *side;
    }
    if (botLevel == MEDIUM || system->isDominoMano()) return score;
    // Runs after the next-seat block, so its side replaces that one.
    if (const auto side = canBlockEveryone(p, left, right)) {
        score += 1000;
        play.side = *side;
    }
    return score;
}

std::optional<DominoBotPlay> DominoBot::breakTie(const std::vector<DominoBotPlay>& sorted) const {
    if (sorted.empty()) return std::nullopt;
    const DominoBotPlay& best = sorted.back();
    std::vector<DominoBotPlay> ties{best};
    // Walks down from the second highest. With a best of 60, a play of 51 joins the ties and one
    // of 50 does not.
    for (size_t i = sorted.size() - 1; i-- > 0;)
        if (best.score - sorted[i].score < TIE_GAP) ties.push_back(sorted[i]);
    if (ties.size() == 1) return best;
    const auto& line = system->tablePieces;
    if (line.empty()) return best;
    const auto fits = [&](const DominoBotPlay& play, int side) {
        return DominoUtils::canPieceConnectOnSide(play.piece, side, line);
    };
    // Keep the partner's end open: play on the other end.
    const auto ally = system->getAllyPlayer(*this);
    // front() is the left end and back() the right. The side returned is the one tested here,
    // whatever side the play was carrying.
    if (!system->isDominoMano() && ally && ally.get() != this && ally->lastPlayedPiece) {
        for (const auto& play : ties) {
            if (*ally->lastPlayedPiece == line.front() && fits(play, DominoUtils::RIGHT_SIDE))
                return DominoBotPlay(play.piece, DominoUtils::RIGHT_SIDE, play.score);
            if (*ally->lastPlayedPiece == line.back() && fits(play, DominoUtils::LEFT_SIDE))
                return DominoBotPlay(play.piece, DominoUtils::LEFT_SIDE, play.score);
        }
    }
    // Cover the end the previous seat (an opponent) just played.
    const auto previous = system->getPreviousPlayer(*this);
    if (previous && previous->lastPlayedPiece) {
        for (const auto& play : ties) {
            if (*previous->lastPlayedPiece == line.front() && fits(play, DominoUtils::LEFT_SIDE))
                return DominoBotPlay(play.piece, DominoUtils::LEFT_SIDE, play.score);
            if (*previous->lastPlayedPiece == line.back() && fits(play, DominoUtils::RIGHT_SIDE))
                return DominoBotPlay(play.piece, DominoUtils::RIGHT_SIDE, play.score);
        }
    }
    return best;
}

std::optional<DominoBotPlay> DominoBot::getBestPlay() {
    if (!system) return std::nullopt;
    const auto& line = system->tablePieces;
    // The first match opens with the 6-6, or else the biggest double, without scoring; with no
    // double in hand the normal choice follows.
    if (line.empty() && system->isFirstMatch()) {
        if (holds(DominoUtils::PIECE_66)) return DominoBotPlay(DominoUtils::PIECE_66, DominoUtils::LEFT_SIDE);
        if (hasDouble()) return DominoBotPlay(getBiggestDouble(), DominoUtils::LEFT_SIDE);
    }
    std::vector<DominoBotPlay> plays = generatePossiblePlays();
    if (plays.empty()) return std::nullopt;
    // A lone play is returned unscored, so its score stays 0.
    if (plays.size() == 1) return plays.front();
    countOfNumbersInHand = calculateOccurrencesOfNumbers(hand);
    countOfNumbersInTable = calculateOccurrencesOfNumbers(line);
    for (auto& play : plays) play.score = computePlayScore(play);
    // Equal scores keep their order, so the last of the equals ends up at back(): the later tile
    // in the hand, and for one tile the right end over the left.
    std::stable_sort(plays.begin(), plays.end(),
                     [](const DominoBotPlay& a, const DominoBotPlay& b) { return a.score < b.score; });
    if (botLevel <= EASY) return plays.back();
    return breakTie(plays);
}

// Adds the bot's three fields to the player's; the names are the keys of the save.
const pf::RecordType& DominoBot::type() {
    static const pf::RecordType t = pf::RecordType::of<DominoBot>(ALIAS)
                                        .inherit(DominoPlayer::type())
                                        .field("botLevel", &DominoBot::botLevel)
                                        .field("countOfNumbersInHand", &DominoBot::countOfNumbersInHand)
                                        .field("countOfNumbersInTable", &DominoBot::countOfNumbersInTable);
    return t;
}

}  // namespace zt
