#pragma once

namespace zt {

/// A suit index (0 to 3) and a number of cards: the bot's record of the suits
/// a hand should focus on.
struct SuitCount {
    SuitCount(int suitP = 0, int countP = 0) : suit(suitP), count(countP) {}
    int suit;
    int count;
};

}  // namespace zt
