#pragma once

#include "platform/value/Map.h"
#include "support/RecordingTable.h"

namespace zt::test {

/// A domino table as the referee sees it: the recording table, which also
/// answers the bots' seat numbers.
class DominoTableDouble : public RecordingTable {
  public:
    /// The answer to "getMapByPositionOfOfflineBotsIndex".
    pf::MapPtr botIndexes = pf::Map::make({{"WEST", 0}, {"NORTH", 1}, {"EAST", 2}});

  protected:
    pf::Value answer(const std::string& method, const pf::List& args) override;
};

}  // namespace zt::test
