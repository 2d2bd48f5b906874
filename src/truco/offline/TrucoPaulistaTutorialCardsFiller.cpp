/*
 * Supplies twelve fixed hands, each with a vira, to the base class, which picks the row for the
 * hand number and builds the deck from it.
 */
#include "truco/offline/TrucoPaulistaTutorialCardsFiller.h"

namespace zt {

TrucoPaulistaTutorialCardsFiller::TrucoPaulistaTutorialCardsFiller(int currentGame)
    : TrucoTutorialCardsFiller(currentGame, scripts()) {}

// A row's vira must not appear in its groups, since the base adds both to the deck without
// comparing them. In Truco Paulista the rank after the vira is the manilha, so a new vira changes
// which scripted cards win: 7c makes queens the manilhas (SOUTH has Qs, NORTH Qh), and 3d wraps
// round to the fours (SOUTH has 4d, NORTH 4h).
const std::vector<TrucoTutorialCardsFiller::Script>& TrucoPaulistaTutorialCardsFiller::scripts() {
    // Vira; SOUTH, WEST (NORTH with two seats), NORTH, EAST. The cards of the
    // four-seat places no lesson talks about are low cards left over by the hand.
    static const std::vector<Script> s = {
        {"7c", {{"3d", "2h", "Qs"}, {"4h", "4s", "4d"}, {"Ad", "Qh", "2c"}, {"5h", "5s", "5d"}}},
        {"2h", {{"3h", "As", "3d"}, {"Qh", "Qs", "Qd"}, {"2c", "4c", "Ad"}, {"Jh", "Js", "Jd"}}},
        {"Qd", {{"3d", "Ah", "2s"}, {"3h", "3s", "3c"}, {"Kc", "Ac", "Ad"}, {"5h", "Js", "Jd"}}},
        {"4h", {{"2h", "Kc", "Ac"}, {"6h", "Ks", "Qh"}, {"2c", "As", "3d"}, {"7c", "Js", "Qd"}}},
        {"As", {{"Ah", "Jc", "3c"}, {"Jh", "6s", "3h"}, {"2c", "5h", "7d"}, {"6c", "Ks", "4d"}}},
        {"Jc", {{"Qh", "3c", "Kh"}, {"5h", "Qs", "Ah"}, {"Kd", "2s", "Kc"}, {"Jh", "4s", "6d"}}},
        {"5c", {{"As", "6d", "Jh"}, {"4h", "Ks", "7h"}, {"3c", "2s", "6s"}, {"4d", "Jc", "Qd"}}},
        {"Kh", {{"Ac", "3c", "2d"}, {"Ah", "Ks", "7h"}, {"Ad", "As", "3d"}, {"4d", "5c", "6s"}}},
        {"3d", {{"4d", "2s", "Jc"}, {"Jh", "Qs", "7h"}, {"4h", "As", "3c"}, {"7d", "6c", "Kh"}}},
        {"Jd", {{"3s", "2c", "Ad"}, {"2h", "6s", "5h"}, {"Ks", "2s", "Kh"}, {"2d", "4c", "6h"}}},
        {"7s", {{"Qs", "Kc", "Qc"}, {"Ah", "2h", "6h"}, {"3d", "2s", "3c"}, {"7d", "Ks", "4h"}}},
        {"6c", {{"7h", "3c", "3h"}, {"2h", "Ks", "6h"}, {"Ad", "7s", "Kc"}, {"Kh", "5s", "4d"}}},
    };
    return s;
}

}  // namespace zt
