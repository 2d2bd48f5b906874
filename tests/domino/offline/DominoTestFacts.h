#pragma once

#include <map>
#include <memory>
#include <string>

#include "domino/system/DominoFacts.h"
#include "platform/value/Value.h"

namespace zt::test {

/// The app's facts as the domino tests and the harness want them: the user
/// "tester", environment "dev", robot bot names, the level dialog answering
/// with `level` at once, and a store in memory (shared, so that a test reads
/// what the referee wrote) in which the tutorial is due or already seen.
DominoFacts dominoTestFacts(const std::string& gameType, bool tutorialDue, int level,
                            std::shared_ptr<std::map<std::string, pf::Value>> store = nullptr);

}  // namespace zt::test
