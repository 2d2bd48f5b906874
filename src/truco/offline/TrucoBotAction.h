#pragma once

#include <utility>

#include "truco/offline/TrucoCard.h"

namespace zt {

/// What a bot decided: a truco bet or answer, an envido or flor call or
/// answer (with its code), a card (face up or down), or nothing.
struct TrucoBotAction {
    enum class Kind { None, Bet, Envido, Flor, Card };

    Kind kind = Kind::None;
    int code = 0;
    TrucoCardPtr card;
    bool faceDown = false;

    static TrucoBotAction none() { return {}; }
    static TrucoBotAction bet(int code) { return {Kind::Bet, code, nullptr, false}; }
    static TrucoBotAction envido(int code) { return {Kind::Envido, code, nullptr, false}; }
    static TrucoBotAction flor(int code) { return {Kind::Flor, code, nullptr, false}; }
    static TrucoBotAction play(TrucoCardPtr card, bool faceDown) {
        return {Kind::Card, 0, std::move(card), faceDown};
    }
};

}  // namespace zt
