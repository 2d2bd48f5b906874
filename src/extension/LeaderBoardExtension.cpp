/*
 * Reports the leaderboard as unsupported and turns score submission and display into log lines, so
 * callers can use it without testing for a real service first.
 */
#include "extension/LeaderBoardExtension.h"

#include <string>

#include "extension/ExtensionManager.h"

namespace zt {

bool LeaderBoardExtension::isSupported() {
    ExtensionManager::log("LeaderBoardExtension.isSupported()");
    return false;
}
void LeaderBoardExtension::submitScore(long long score) {
    ExtensionManager::log("LeaderBoardExtension.submitScore() " + std::to_string(score));
}
void LeaderBoardExtension::showLeaderboard() {
    ExtensionManager::log("LeaderBoardExtension.showLeaderboard()");
}

}  // namespace zt
