#pragma once

#include <memory>
#include <string>

#include "TableStage.h"
#include "graphics/screen/Screen.h"

namespace zt {
class RoomScreen;
}

namespace zt::tools {

/// A headless stage for the lobby's table lists: the table stage (screen and
/// table clips, a signed-in user "ana", a fresh store folder, the one server
/// connection, the root screen, a manual clock) with the lobby's clips. The lobby pictures
/// (lobby_shots) and the lobby benchmarks (bench/lobby) build on it.
class LobbyStage {
  public:
    explicit LobbyStage(bool quiet = true);
    ~LobbyStage();
    LobbyStage(const LobbyStage&) = delete;
    LobbyStage& operator=(const LobbyStage&) = delete;

    void orientation(bool landscape) { stage_.orientation(landscape); }
    bool landscape() const { return stage_.landscape(); }
    /// Pushes a screen over the root and lets it reach the stage.
    void push(const std::shared_ptr<Screen>& screen);
    /// Removes every screen pushed.
    void clear();
    /// Gives a list the pages and the seats of its tables as the server does: `pages` pages, each table
    /// seated from a seed so that some are full, some half full and some empty.
    /// With `seatsOnly` only the seats are sent again (a page answer), not the page count.
    static void feed(RoomScreen& list, int pages, bool seatsOnly = false);

    void advance(int64_t ms) { stage_.advance(ms); }
    pf::HeadlessHost& host() { return stage_.host(); }
    pf::EventLoop& loop() { return stage_.loop(); }
    Screen& root() { return stage_.root(); }

  private:
    TableStage stage_;
};

}  // namespace zt::tools
