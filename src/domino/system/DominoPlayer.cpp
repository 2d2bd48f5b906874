/*
 * Keeps one seat's hand and the state gathered during play, and answers questions about them.
 * Tiles and missing numbers are plain text codes, stored without checking their form; whether a
 * tile fits is asked of DominoUtils against the line in system->tablePieces. The seat points back
 * to its referee without owning it, so the referee must still be alive whenever a call reads the
 * line.
 */
#include "domino/system/DominoPlayer.h"

#include <algorithm>

#include "domino/system/DominoSystem.h"
#include "domino/system/DominoUtils.h"

namespace zt {

// Empties the hand and the missing numbers, so tiles are to be added after this call, not before.
void DominoPlayer::initialize(DominoSystem* s, const std::string& pos, int t, const std::string& n,
                              const std::string& a) {
    system = s;
    position = pos;
    team = t;
    nick = n;
    avatar = a;
    hand.clear();
    missingNumbers.clear();
}

// An empty number is ignored and a known one is not added again, so the list grows in the order
// the numbers were first shown.
void DominoPlayer::addMissingNumber(const std::string& number) {
    if (number.empty()) return;
    if (std::find(missingNumbers.begin(), missingNumbers.end(), number) == missingNumbers.end())
        missingNumbers.push_back(number);
}

bool DominoPlayer::removePiece(const std::string& piece) {
    const auto it = std::find(hand.begin(), hand.end(), piece);
    if (it == hand.end()) return false;
    hand.erase(it);
    return true;
}

bool DominoPlayer::holds(const std::string& piece) const {
    return std::find(hand.begin(), hand.end(), piece) != hand.end();
}

bool DominoPlayer::hasPieceToPlay() const {
    // A seat not linked to a referee cannot see the line and reports no play.
    if (!system) return false;
    const auto& line = system->tablePieces;
    if (line.empty()) return true;
    return std::any_of(hand.begin(), hand.end(), [&](const std::string& p) {
        return DominoUtils::canPieceConnectOnSide(p, DominoUtils::LEFT_SIDE, line) ||
               DominoUtils::canPieceConnectOnSide(p, DominoUtils::RIGHT_SIDE, line);
    });
}

bool DominoPlayer::hasDouble() const {
    return std::any_of(hand.begin(), hand.end(),
                       [](const std::string& p) { return DominoUtils::isDouble(p); });
}

std::string DominoPlayer::getBiggestDouble() const {
    std::string best = "-1";
    int bestValue = -1;
    for (const auto& p : hand) {
        if (!DominoUtils::isDouble(p)) continue;
        // Reads the two digits as a number, so 66 gives 66 and 00 gives 0, which still beats the
        // starting -1.
        const int value = (p[0] - '0') * 10 + (p[1] - '0');
        if (value > bestValue) {
            bestValue = value;
            best = p;
        }
    }
    return best;
}

// Without a double the comparison is against "-1", which no tile code equals, so a selected tile
// gives false.
bool DominoPlayer::didSelectBiggestDouble() const {
    return selectedPiece && *selectedPiece == getBiggestDouble();
}

int DominoPlayer::getPoints() const {
    int sum = 0;
    for (const auto& p : hand) sum += DominoUtils::getPointsOfPiece(p);
    return sum;
}

std::string DominoPlayer::toString() const {
    std::string h;
    for (const auto& p : hand) h += (h.empty() ? "" : ",") + p;
    std::string m;
    for (const auto& n : missingNumbers) m += (m.empty() ? "" : ",") + n;
    return nick + " " + position + " team " + std::to_string(team) + " hand [" + h + "] missing [" + m + "]";
}

const pf::RecordType& DominoPlayer::type() {
    static const pf::RecordType t =
        pf::RecordType::of<DominoPlayer>(ALIAS)
            .field(
                "system",
                // The referee that owns the seat, written as a shared reference to the one referee of
                // the saved game. A save without it still reads: the referee links its seats again.
                [](const pf::Record& r) {
                    const auto* system = static_cast<const DominoPlayer&>(r).system;
                    if (!system) return pf::Value::null();
                    // weak_from_this on a const object yields a const pointer, hence the cast. If
                    // no shared_ptr owns the referee, lock() is empty and null is written.
                    auto self = std::const_pointer_cast<pf::Record>(system->weak_from_this().lock());
                    return self ? pf::Value(self) : pf::Value::null();
                },
                [](pf::Record& r, const pf::Value& v) {
                    // Keeps only the raw pointer: shared ownership here would form a cycle with
                    // the referee, which holds its seats.
                    static_cast<DominoPlayer&>(r).system = v.recordAs<DominoSystem>().get();
                })
            .field("position", &DominoPlayer::position)
            .field("nick", &DominoPlayer::nick)
            .field("team", &DominoPlayer::team)
            .field("avatar", &DominoPlayer::avatar)
            .field("hand", &DominoPlayer::hand)
            .field("missingNumbers", &DominoPlayer::missingNumbers)
            .field("lastPlayedPiece", &DominoPlayer::lastPlayedPiece)
            .field("selectedPiece", &DominoPlayer::selectedPiece)
            .field("alreadyPlayedThisTurn", &DominoPlayer::alreadyPlayedThisTurn);
    return t;
}

}  // namespace zt
