/*
 * Supplies fixed answers for the app's facts and finds a seed whose first draws suit a test, so
 * bot decisions repeat from run to run.
 */
#include "TrucoTestFacts.h"

namespace zt::test {

TrucoFacts trucoTestFacts(const std::string& gameType, bool tutorialDue, bool staff) {
    TrucoFacts f;
    f.userAlias = [] { return std::string("tester"); };
    f.userAvatar = [] { return std::string("avTester"); };
    f.userPassport = [] { return true; };
    f.cheatAllowed = [staff] { return staff; };
    f.environment = [] { return std::string("dev"); };
    // One answer serves every key, and setStoreMark below drops what it is given, so a due
    // tutorial stays due.
    f.storeMark = [tutorialDue](const std::string&) { return !tutorialDue; };
    f.setStoreMark = [](const std::string&) {};
    f.gameType = [gameType] { return gameType; };
    f.botNick = [](int i) { return "bot-robot" + std::to_string(i); };
    f.botAvatar = [](int i) { return "avBot" + std::to_string(i + 3); };
    return f;
}

Util drawsThat(bool passing, int count) {
    for (int32_t seed = 1;; ++seed) {
        Util u;
        u.seed(seed);
        bool ok = true;
        for (int i = 0; i < count && ok; ++i) {
            const double x = u.random();
            ok = passing ? x <= 0.5 : x > 0.9;
        }
        if (ok) {
            // Seeding again rewinds the generator: the caller's first draw is the first one
            // checked.
            u.seed(seed);
            return u;
        }
    }
}

}  // namespace zt::test
