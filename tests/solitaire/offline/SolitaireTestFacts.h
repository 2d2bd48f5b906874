#pragma once

#include <map>
#include <memory>
#include <string>

#include "platform/value/Value.h"
#include "solitaire/system/SolitaireFacts.h"

namespace zt::test {

/// The local store of the solitaire tests: a plain map, shared by the facts made from it.
struct SolitaireTestStore {
    std::map<std::string, pf::Value> values;
    int saves = 0;
};

/// The app's facts as the solitaire tests and the harness want them: the user "tester",
/// environment "dev", the tutorial seen unless asked for, online, no pass, a store of its own
/// and easy-seed picks of index 0.
SolitaireFacts solitaireTestFacts(const std::shared_ptr<SolitaireTestStore>& store, bool tutorialDue = false);

}  // namespace zt::test
