/*
 * Declares a scripted game service together with a record of what the game asked of it. Requests
 * that have an outcome are answered by events from events(), while unlocks, increments, scores and
 * shown boards are only appended to public lists or counted. The settings are public fields that
 * can be changed after construction, and the queries read them afresh at each call. Sign-in state
 * gates the player and the token, but not the recording calls.
 */
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/loop/EventDispatcher.h"
#include "platform/loop/Owner.h"

namespace pf {

// Carries a text beside the event type: requestToken fills it with the token JSON on success and
// leaves it empty on an error.
class GameServicesEvent : public Event {
  public:
    GameServicesEvent(std::string type, std::string data = {})
        : Event(std::move(type)), data(std::move(data)) {}
    std::string data;
};

/// The game service stand-in (achievements, leaderboards, player sign-in).
/// The player and the outcome come from "gameservices.json": "player" {id,
/// displayName, alias, image}, "signIn" "success" | "failure".
class GameServicesKit {
  public:
    enum class Type { PLAY_GAMES, GAME_CENTER };
    struct Player {
        std::string id, displayName, alias, imageUrl;
    };

    static constexpr const char* INITIALISED = "gamesInitialised";
    static constexpr const char* SIGN_IN_SUCCESS = "gamesSignInSuccess";
    static constexpr const char* SIGN_IN_FAILED = "gamesSignInFailed";
    static constexpr const char* TOKEN_SUCCESS = "gamesTokenSuccess";
    static constexpr const char* TOKEN_ERROR = "gamesTokenError";
    static constexpr const char* ACHIEVEMENTS_LOADED = "achievementsLoaded";
    static constexpr const char* ACHIEVEMENTS_ERROR = "achievementsError";
    static constexpr const char* SCREEN_CLOSED = "gamesScreenClosed";
    static constexpr const char* LEADERBOARDS_LOADED = "leaderboardsLoaded";
    static constexpr const char* LEADERBOARDS_ERROR = "leaderboardsError";
    static constexpr const char* PLAYER_SCORE_LOADED = "playerScoreLoaded";
    static constexpr const char* PLAYER_SCORE_ERROR = "playerScoreError";

    static GameServicesKit& instance();
    static void reset();

    // With the defaults below, PLAY_GAMES gives true and GAME_CENTER gives false.
    bool isTypeSupported(Type t) const {
        return t == Type::PLAY_GAMES ? playGamesSupported : gameCenterSupported;
    }
    bool isPlayGamesAppInstalled() const { return appInstalled; }
    bool isSignedIn() const { return signedIn; }
    void initialiseService(Type t, const std::string& projectOrClientId);
    void signIn(bool silent = false);
    // Returns a copy, so changing the result does not touch the stored player; it is empty while
    // nobody is signed in.
    std::optional<Player> currentPlayer() const {
        return signedIn ? std::optional<Player>(player) : std::nullopt;
    }
    void registerStep() { ++registerSteps; }
    bool isTokenSupported() const { return tokenSupported; }
    void requestToken();

    bool achievementsSupported() const { return achievements; }
    // Calls are logged as they come, without merging: unlocking "a" twice leaves two entries, and
    // two increments of 3 stay two pairs rather than one of 6.
    void unlock(const std::string& id) { unlocked.push_back(id); }
    void increment(const std::string& id, int steps) { incremented.emplace_back(id, steps); }
    void loadAchievements();
    void showAchievements() { ++achievementScreens; }
    bool leaderboardsSupported() const { return leaderboards; }
    void submitScore(const std::string& board, long long score) { scores.emplace_back(board, score); }
    void showLeaderboard(const std::string& board) { shownBoards.push_back(board); }
    EventDispatcher& events() { return events_; }

    // The constructor reads playGamesSupported and appInstalled from the settings;
    // gameCenterSupported and the flags on the next line change only when code assigns them.
    bool playGamesSupported = true, gameCenterSupported = false, appInstalled = true;
    bool tokenSupported = true, achievements = true, leaderboards = true;
    std::string signInResult = "success";
    Player player{"g-desktop-1", "Desktop Player", "desktop", ""};
    // Set on the turn that signIn() posts, so it still holds the old value right after that call
    // returns.
    bool signedIn = false;
    // Empty until initialiseService is called, which fills it at once, before INITIALISED is sent.
    std::optional<Type> initialisedType;
    std::string initialisedWith;
    int signIns = 0, registerSteps = 0, achievementScreens = 0;
    std::vector<std::string> unlocked;
    std::vector<std::pair<std::string, int>> incremented;
    std::vector<std::pair<std::string, long long>> scores;
    std::vector<std::string> shownBoards;

  private:
    GameServicesKit();
    EventDispatcher events_;
    Owner owner_;
};

}  // namespace pf
