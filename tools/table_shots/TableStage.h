#pragma once

#include <memory>
#include <string>
#include <vector>

#include "graphics/table/GameScreen.h"
#include "platform/host/HeadlessHost.h"
#include "platform/value/List.h"
#include "support/ManualLoop.h"
#include "support/TempDir.h"

namespace zt::tools {

/// A headless stage for game tables, set up as the app sets itself up for a
/// table: the screen, table and shared clips registered, a signed-in user, a
/// fresh store folder (the user's own store is never touched), the one
/// server connection (made, never connected) and the root screen, all on a
/// manual clock. The table pictures (tools/table_shots) and the table
/// benchmarks (bench/table) build their tables on it.
class TableStage {
  public:
    /// quiet drops the app's trace lines (sound downloads, adverts, skipped sends).
    explicit TableStage(bool quiet = true);
    ~TableStage();
    TableStage(const TableStage&) = delete;
    TableStage& operator=(const TableStage&) = delete;

    /// Resizes the stage to the design size of the orientation; a portrait long side above 1137 makes
    /// a taller phone (640 x 1386, say).
    void orientation(bool landscape, int longSide = 1137);
    bool landscape() const { return landscape_; }

    /// A table of class T, made as the game catalogue makes it and pushed on the root.
    template <class T>
    std::shared_ptr<T> open(const std::string& gameType, const std::string& roomType, bool push = true) {
        auto table = GameScreen::make<T>(gameType, roomType, "p1", pf::Value::null(), roomType == "TREINO");
        keep(table, push);
        return table;
    }
    /// The same with the player id and the extra arguments the server opens the table with.
    template <class T>
    std::shared_ptr<T> open(const std::string& gameType, const std::string& roomType, const std::string& playerId,
                            const pf::Value& extraArg, bool push = true) {
        auto table = GameScreen::make<T>(gameType, roomType, playerId, extraArg, roomType == "TREINO");
        keep(table, push);
        return table;
    }
    /// Closes every table this stage opened.
    void closeTables();

    /// Calls a published method of the table, as the server's call ends up on it; false (with a line
    /// on stderr) when the table refuses it.
    bool call(GameScreen& table, const std::string& method, const pf::List& args = {});
    /// Taps the middle of the object; false when it is not on the stage.
    bool tap(const pf::DisplayObjectPtr& object);
    /// Moves the manual clock, running frames, timers and tweens that fall due.
    void advance(int64_t ms) { loop_.advance(ms); }
    /// Lets the real I/O that the tables started end (avatar pictures, which fail at once here), for
    /// the given real time, then moves the clock a little so that what it brought is shown.
    void settle(int realMs = 150);

    pf::HeadlessHost& host() { return host_; }
    /// The root screen, for the screens other tools push (the lobby's lists).
    Screen& root() { return *root_; }
    pf::EventLoop& loop() { return loop_.loop; }

  private:
    void keep(const std::shared_ptr<GameScreen>& table, bool push);

    test::StoreFolderScope store_;
    test::ManualLoop loop_;
    pf::HeadlessHost host_;
    std::shared_ptr<Screen> root_;
    std::vector<std::shared_ptr<GameScreen>> tables_;
    bool landscape_ = true;
};

}  // namespace zt::tools
