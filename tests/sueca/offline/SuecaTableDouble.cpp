/*
 * Two of the engine's questions are answered from the double's public fields, every other one by
 * the recording table.
 */
#include "SuecaTableDouble.h"

namespace zt::test {

pf::Value SuecaTableDouble::answer(const std::string& method, const pf::List& args) {
    if (method == "getMapByPositionOfOfflineBotsIndex") return pf::Value(botIndexes);
    if (method == "getTutorialStep") return pf::Value(tutorialStep);
    return RecordingTable::answer(method, args);
}

}  // namespace zt::test
