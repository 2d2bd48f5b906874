#pragma once

#include "../AppFixture.h"

namespace zt::test {

/// The rummy tables' road: the user's turns played by a tap player in the whole app.
class RummyRoadTest : public AppTest {
  protected:
    /// Plays the user's turns by taps until the end-of-match screen opens (false when it does not within
    /// `maxSteps` tenths of a second, or nothing is tapped for five minutes).
    template <class Table, class Player>
    bool playToTheEndScreen(Table& table, Player& user, int maxSteps) {
        int idle = 0;
        for (int step = 0; step < maxSteps && idle < 3000; ++step) {
            advance(100);
            if (table.matchEnd().finalScreen) return true;
            if (user.act(table, host)) {
                idle = 0;
                advance(300);
            } else {
                ++idle;
            }
        }
        return false;
    }
};

}  // namespace zt::test
