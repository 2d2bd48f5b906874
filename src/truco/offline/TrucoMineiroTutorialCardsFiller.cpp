/*
 * Hands the base class six fixed hands whose vira is null, so the deck it builds starts directly
 * with the unscripted cards.
 */
#include "truco/offline/TrucoMineiroTutorialCardsFiller.h"

namespace zt {

TrucoMineiroTutorialCardsFiller::TrucoMineiroTutorialCardsFiller(int currentGame)
    : TrucoTutorialCardsFiller(currentGame, scripts()) {}

// The table must outlive the fillers, because the base keeps a reference to the chosen row; a
// static gives that. Hand 2 takes the second row, hand 7 the first.
const std::vector<TrucoTutorialCardsFiller::Script>& TrucoMineiroTutorialCardsFiller::scripts() {
    // No vira; SOUTH, WEST (NORTH with two seats), NORTH, EAST.
    static const std::vector<Script> s = {
        {nullptr, {{"7h", "2h", "3c"}, {"4h", "4s", "4d"}, {"7d", "As", "2c"}, {"5h", "5s", "5d"}}},
        {nullptr, {{"7d", "2d", "As"}, {"Qh", "Qs", "Qd"}, {"2c", "Ad", "4c"}, {"Jh", "Js", "Jd"}}},
        {nullptr, {{"3d", "Ah", "2s"}, {"3h", "3s", "3c"}, {"Kc", "Ac", "Ad"}, {"5h", "4s", "Kd"}}},
        {nullptr, {{"2h", "Kc", "Ac"}, {"6h", "Ks", "Qh"}, {"2c", "As", "3d"}, {"7c", "Js", "Qd"}}},
        {nullptr, {{"Ah", "Jc", "3c"}, {"Jh", "6s", "3h"}, {"Qc", "As", "7d"}, {"6c", "Ks", "4d"}}},
        {nullptr, {{"Qh", "3c", "7h"}, {"5h", "Qs", "Ah"}, {"Kc", "2s", "7d"}, {"Kh", "Jc", "6d"}}},
    };
    return s;
}

}  // namespace zt
