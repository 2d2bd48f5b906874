/*
 * Works on tiles as two-character strings and on the line as a plain list. The connection test
 * rests on getFreeNumberOfSide, which compares an end tile with its neighbour to find the open
 * digit. Text of the wrong length gives an empty, false or zero result instead of an error.
 */
#include "domino/system/DominoUtils.h"

#include <utility>

#include "domino/system/DominoPlayer.h"
#include "utils/Random.h"

namespace zt {

bool DominoUtils::isValidPiece(const std::string& piece) {
    return piece.size() == 2 && piece[0] >= '0' && piece[0] <= '6' && piece[1] >= '0' && piece[1] <= '6' &&
           piece[0] <= piece[1];
}

std::string DominoUtils::normalized(const std::string& piece) {
    if (piece.size() != 2) return {};
    std::string p = piece;
    // Swapped before the validity test, which accepts only the lower digit first; \"78\" still
    // fails there and gives an empty text.
    if (p[0] > p[1]) std::swap(p[0], p[1]);
    return isValidPiece(p) ? p : std::string();
}

std::string DominoUtils::getFreeNumberOfSide(int side, const std::vector<std::string>& line) {
    if (line.empty()) return {};
    const std::string& end = side == LEFT_SIDE ? line.front() : line.back();
    if (end.size() != 2) return {};
    // A lone tile has no neighbour to compare with, so its digits are taken as written: \"05\" is
    // open with 0 on the left and 5 on the right.
    if (line.size() == 1) return std::string(1, side == LEFT_SIDE ? end[0] : end[1]);
    const std::string& next = side == LEFT_SIDE ? line[1] : line[line.size() - 2];
    // The digit shared with the neighbour is covered and the other one is open. In \"05\", \"56\"
    // the left end shares 5, so 0 is open. A double such as \"55\" beside \"35\" shares 5 and
    // stays open with 5.
    if (hasNumber(next, end[0])) return std::string(1, end[1]);
    if (hasNumber(next, end[1])) return std::string(1, end[0]);
    return {};
}

bool DominoUtils::canPieceConnectOnSide(const std::string& piece, int side,
                                        const std::vector<std::string>& line) {
    // An empty line accepts any text, so callers must check the tile itself beforehand.
    if (line.empty()) return true;
    const std::string free = getFreeNumberOfSide(side, line);
    if (free.empty() || piece.size() != 2) return false;
    return hasNumber(piece, free[0]);
}

bool DominoUtils::hasNumber(const std::string& piece, char digit) {
    return piece.size() == 2 && (piece[0] == digit || piece[1] == digit);
}

bool DominoUtils::isDouble(const std::string& piece) {
    return piece.size() == 2 && piece[0] == piece[1];
}

int DominoUtils::getPointsOfPiece(const std::string& piece) {
    if (piece.size() != 2) return 0;
    return (piece[0] - '0') + (piece[1] - '0');
}

void DominoUtils::randomizePieces(std::vector<std::string>& pieces, Random& random) {
    int n = static_cast<int>(pieces.size());
    while (n > 1) {
        // A seeded draw may be exactly 1.0: nextIndex keeps the index below n.
        const int k = random.nextIndex(n);
        // With n at 4, k lies in 0 to 3 and the swap fills slot 3, which is not touched again.
        --n;
        std::swap(pieces[static_cast<size_t>(n)], pieces[static_cast<size_t>(k)]);
    }
}

std::optional<std::string> DominoUtils::getRandomPiece(const std::vector<std::string>& pieces,
                                                       Random& random) {
    const int i = random.nextIndex(static_cast<int>(pieces.size()));
    if (pieces.empty()) return std::nullopt;
    return pieces[static_cast<size_t>(i)];
}

int DominoUtils::calculatePointsOfTeam(int team, const std::vector<std::shared_ptr<DominoPlayer>>& players) {
    int sum = 0;
    for (const auto& p : players)
        if (p && p->team == team) sum += p->getPoints();
    return sum;
}

std::vector<std::string> DominoUtils::createAllPieces() {
    std::vector<std::string> out;
    // Starting b at a keeps the lower digit first and avoids duplicates: 7 + 6 + ... + 1 gives 28
    // tiles.
    for (char a = '0'; a <= '6'; ++a)
        for (char b = a; b <= '6'; ++b) out.push_back(std::string{a, b});
    return out;
}

std::vector<std::string> DominoUtils::createTutorialPieces(const std::string& gameType) {
    // Each list holds the full set of 28 and ends with \"66\", so that tile is dealt first. Any
    // other gameType gets the last list. Reordering a list changes the scripted hands.
    if (gameType == "DOMINO")
        return {"12", "05", "25", "14", "34", "35", "45", "44", "06", "13", "46", "16", "24", "04",
                "02", "01", "00", "11", "23", "03", "22", "15", "36", "26", "33", "55", "56", "66"};
    if (gameType == "DOMINODRAW")
        return {"15", "04", "02", "01", "44", "00", "56", "03", "45", "23", "22", "12", "34", "33",
                "55", "35", "46", "13", "05", "16", "24", "26", "11", "06", "14", "36", "25", "66"};
    return {"00", "35", "56", "44", "36", "05", "22", "23", "34", "16", "24", "46", "11", "55",
            "14", "01", "26", "25", "15", "03", "12", "04", "13", "06", "33", "02", "45", "66"};
}

void DominoUtils::relocatePieces(std::vector<std::string>& from, std::vector<std::string>& to) {
    // The order is reversed: \"01\", \"02\", \"03\" arrive as \"03\", \"02\", \"01\", and from
    // ends empty.
    while (!from.empty()) {
        to.push_back(from.back());
        from.pop_back();
    }
}

}  // namespace zt
