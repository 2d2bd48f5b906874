#pragma once

#include <memory>
#include <string>

#include "graphics/screen/Screen.h"
#include "platform/host/HeadlessHost.h"
#include "support/ManualLoop.h"
#include "support/TempDir.h"

namespace zt {
class RoomScreen;
}

namespace zt::tools {

/// A headless stage for the lobby's table lists, set up as the app sets
/// itself up: the screen, table and lobby clips registered, a signed-in user
/// "ana", a fresh store folder, the one server connection (made, never
/// connected) and the root screen, on a manual clock. The lobby pictures
/// (lobby_shots) and the lobby benchmarks (bench/lobby) build on it.
class LobbyStage {
  public:
    explicit LobbyStage(bool quiet = true);
    ~LobbyStage();
    LobbyStage(const LobbyStage&) = delete;
    LobbyStage& operator=(const LobbyStage&) = delete;

    void orientation(bool landscape);
    bool landscape() const { return landscape_; }
    /// Pushes a screen over the root and lets it reach the stage.
    void push(const std::shared_ptr<Screen>& screen);
    /// Removes every screen pushed.
    void clear();
    /// Gives a list the pages and the seats of its tables as the server does: `pages` pages, each table
    /// seated from a seed so that some are full, some half full and some empty.
    /// With `seatsOnly` only the seats are sent again (a page answer), not the page count.
    static void feed(RoomScreen& list, int pages, bool seatsOnly = false);

    void advance(int64_t ms) { loop_.advance(ms); }
    pf::HeadlessHost& host() { return host_; }
    pf::EventLoop& loop() { return loop_.loop; }
    Screen& root() { return *root_; }

  private:
    test::StoreFolderScope store_;
    test::ManualLoop loop_;
    pf::HeadlessHost host_;
    std::shared_ptr<Screen> root_;
    bool landscape_ = true;
};

}  // namespace zt::tools
