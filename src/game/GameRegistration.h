#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/value/Value.h"

namespace zt {

/// What the factory needs of a table screen.
class GameTable {
  public:
    virtual ~GameTable() = default;
    /// The table has an endpoint on the server connection (offline training tables have none).
    virtual bool hasEndpoint() const = 0;
    virtual void setServerInstanceId(int64_t id) = 0;
};

/// The constructor arguments of a table: the first four always, then autoBot,
/// the game system to continue and loadOffline where the table takes them.
struct GameTableArgs {
    std::string gameType;
    std::string roomType;
    std::string playerId;
    pf::Value extraArg;
    bool autoBot = false;
    bool loadOffline = false;
};

/// Everything a game folder tells the app about itself, in one place: the app's
/// start reads the list of these, and so do the factory, the picture tools and
/// the tests. Adding a game is its folder plus its line in that list.
struct GameRegistration {
    using Maker = std::function<std::shared_ptr<GameTable>(const GameTableArgs&)>;

    /// The table screen's name (the factory's and the logs' name for it).
    std::string screen;
    /// The family the game's keys belong to in the catalogue (lower case, as the game lists name it).
    std::string family;
    /// The game keys this table plays.
    std::vector<std::string> keys;
    /// Which of the optional constructor arguments the table takes.
    bool takesAutoBot = true;
    bool takesSystemToContinue = false;
    bool takesLoadOffline = true;
    /// The game has a local engine, so its training tables play without a server.
    bool playsOffline = false;
    /// Its bots search on the background worker, so opening the game starts the worker.
    bool botsSearchOnWorker = false;

    Maker makeTable;
    /// Puts the table's clips in the clip library (called once at start).
    std::function<void()> registerClips;
    /// Registers the record types its saved games hold, so a saved match can be read before its table opens.
    std::function<void()> registerSavedClasses;
    /// Anything else the game needs once at start (its functions on the background worker, say).
    std::function<void()> install;

    bool plays(const std::string& gameType) const;
};

}  // namespace zt
