/*
 * Answers the bots' seat query from botIndexes and leaves other methods to the recording table.
 */
#include "DominoTableDouble.h"

namespace zt::test {

pf::Value DominoTableDouble::answer(const std::string& method, const pf::List& args) {
    if (method == "getMapByPositionOfOfflineBotsIndex") return pf::Value(botIndexes);
    return RecordingTable::answer(method, args);
}

}  // namespace zt::test
