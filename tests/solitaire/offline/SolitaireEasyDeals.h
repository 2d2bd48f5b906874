#pragma once

#include <cstdint>
#include <memory>

#include "solitaire/system/SolitaireBotSystem.h"
#include "solitaire/system/SolitaireDeal.h"

namespace zt::test {

/// A duel bot (with no table and no player) dealt the deal of a seed.
std::shared_ptr<SolitaireBotSystem> botDealtFrom(uint32_t seed, int mode = 1);

/// The deal of a seed as the app deals it: the shared generator seeded with it, the kernel's
/// deck order and shuffle, and the engine's deal.
SolitaireDeal dealOfSeed(uint32_t seed, int mode = 1);

/// Whether the duel bot's plain play (the tip's order and draws, never an unlock) wins the deal of
/// a seed: what makes a deal easy.
bool plainPlayWins(uint32_t seed, int mode, int maxSteps = 3000);

}  // namespace zt::test
