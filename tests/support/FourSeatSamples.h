#pragma once

#include "platform/value/Map.h"
#include "platform/value/Value.h"

namespace zt::test {

/// Four players on their own at the end of a training match where fewer points win, for the end-of-match
/// tests and pictures: the bots' long nicks, the user over the limit.
struct FourSeatSamples {
    static pf::MapPtr longNicks() {
        return pf::Map::make({{"SOUTH", pf::Value("Player")},
                              {"NORTH", pf::Value("bot-B9")},
                              {"WEST", pf::Value("bot-Recycler")},
                              {"EAST", pf::Value("bot-Clean")}});
    }
    static pf::MapPtr longNicksPoints() {
        return pf::Map::make({{"SOUTH", pf::Value(175)},
                              {"NORTH", pf::Value(48)},
                              {"WEST", pf::Value(0)},
                              {"EAST", pf::Value(93)}});
    }
};

}  // namespace zt::test
