#pragma once

#include "platform/value/Map.h"
#include "support/RecordingTable.h"

namespace zt::test {

/// A recording table that answers the draw of the seats' bots as a training table does, with a fixed
/// draw: "WEST" 0, "NORTH" `northBot` (8 by default, past the range of a controller's own bot index)
/// and "EAST" 2.
class BotDrawTable : public RecordingTable {
  public:
    int northBot = 8;

  protected:
    pf::Value answer(const std::string& method, const pf::List& args) override {
        if (method != "getMapByPositionOfOfflineBotsIndex") return RecordingTable::answer(method, args);
        auto m = pf::Map::make();
        m->put("WEST", pf::Value(0));
        m->put("NORTH", pf::Value(northBot));
        m->put("EAST", pf::Value(2));
        return pf::Value(m);
    }
};

}  // namespace zt::test
