#pragma once

#include <string>

namespace zt {

class BuracoGameScreen;

/// The Buraco table's staff commands, read from the local player's own chat lines where the
/// environment's staff check allows them: engine operations, the next deal's seed, the hands
/// face up, the compact melds, the deal markers (BuracoGameScreen::cheats) and the replay's copy
/// and load. The table owns it and hands it each such line.
class BuracoStaffCommands {
  public:
    explicit BuracoStaffCommands(BuracoGameScreen& table) : table_(table) {}
    BuracoStaffCommands(const BuracoStaffCommands&) = delete;
    BuracoStaffCommands& operator=(const BuracoStaffCommands&) = delete;

    void runStaffCommands(const std::string& line);

  private:
    /// Runs a named engine operation for a staff command; a name the engine lacks is refused with a log line.
    bool runEngineOperation(const std::string& word, const std::string& operation,
                            const std::string& arg = {});
    static void addCheat(const std::string& word);
    void copyReplay();
    void loadReplay();

    BuracoGameScreen& table_;
};

}  // namespace zt
