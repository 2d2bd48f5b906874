#pragma once

#include <string>

#include "truco/offline/TrucoFacts.h"
#include "truco/offline/Util.h"

namespace zt::test {

/// The app's facts as the Truco tests and the harness want them: the user
/// "tester", environment "dev", robot bot names, the tutorial due or seen, and
/// the staff commands allowed or not.
TrucoFacts trucoTestFacts(const std::string& gameType, bool tutorialDue, bool staff);

/// A generator whose first draws all pass a chance of one half, or all fail one of 0.9.
Util drawsThat(bool passing, int count);

}  // namespace zt::test
