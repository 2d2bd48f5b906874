#pragma once

#include "platform/value/Map.h"
#include "support/RecordingTable.h"

namespace zt::test {

/// A Sueca table as the engine sees it: the recording table, which also answers the bots' seat
/// numbers and the tutorial's step.
class SuecaTableDouble : public RecordingTable {
  public:
    /// The answer to "getMapByPositionOfOfflineBotsIndex".
    pf::MapPtr botIndexes = pf::Map::make({{"WEST", 0}, {"NORTH", 1}, {"EAST", 2}});
    /// The answer to "getTutorialStep".
    int tutorialStep = 0;

  protected:
    pf::Value answer(const std::string& method, const pf::List& args) override;
};

}  // namespace zt::test
