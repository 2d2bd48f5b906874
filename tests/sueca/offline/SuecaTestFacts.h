#pragma once

#include <functional>
#include <memory>
#include <set>
#include <string>

#include "sueca/system/SuecaFacts.h"

namespace zt::test {

/// The app around the engine as a test sets it: the user "me", no remote switch, marks and cleared
/// keys kept in memory, the staff check as asked.
struct SuecaTestWorld {
    bool staff = false;
    bool tutorialSwitch = false;
    std::set<std::string> marks;
    std::set<std::string> clearedKeys;
    int savesDropped = 0;
    /// How many bots the table draws from: the robots, or 26 people where bots are shown as people.
    int botCount = SuecaFacts::ROBOTS;
    /// The bot-level dialog's answer, kept while the dialog is open.
    std::function<void(int)> levelDialog;
};

SuecaFacts suecaTestFacts(const std::shared_ptr<SuecaTestWorld>& world);

}  // namespace zt::test
