#pragma once

#include <string>

namespace zt {

class Scala40GameScreen;

/// The Scala 40 table's staff commands, read from the user's own chat lines where the environment's staff
/// check allows them: the next deal's seed, bots left out of the next match, the staff test deal, the
/// hands face up, the bots playing the user's seat, the replay's copy to the clipboard and a replay loaded
/// from it. The table
/// owns it and hands it each of the user's lines.
class Scala40StaffCommands {
  public:
    explicit Scala40StaffCommands(Scala40GameScreen& table) : table_(table) {}
    Scala40StaffCommands(const Scala40StaffCommands&) = delete;
    Scala40StaffCommands& operator=(const Scala40StaffCommands&) = delete;

    /// Every command the line holds acts; false when the staff check is closed.
    bool run(const std::string& line);
    /// The engine's replay log between its markers, as the clipboard and problem reports carry it
    /// (empty without a local engine).
    std::string wrappedReplay() const;

  private:
    void removeBots(const std::string& line);
    void copyReplay();
    /// The clipboard's replay between its markers plays at the next table, opened 5 s later; whatever
    /// goes wrong on the way is shown as an invalid log.
    void loadReplay();
    void takeReplay(const std::string& text);

    Scala40GameScreen& table_;
};

}  // namespace zt
