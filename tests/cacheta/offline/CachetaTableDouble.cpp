/*
 * Answers two of the engine's questions to its table; other methods get an empty value.
 */
#include "CachetaTableDouble.h"

namespace zt::test {

pf::Value CachetaTableDouble::answer(const std::string& method, const pf::List&) {
    if (method == "getDisableBuy") return false;
    if (method == "currentTutorialFrame") return tutorialFrame;
    return {};
}

}  // namespace zt::test
