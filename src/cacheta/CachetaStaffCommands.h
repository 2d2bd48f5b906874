#pragma once

#include <string>

namespace zt {

class CachetaGameScreen;

/// The rummy table's staff commands, typed into the chat: the other seats' cards dealt face up or
/// back face down, a deck seed or Cacheta's starting points for the next game (the table restarts for
/// them), and a bot in the user's seat at a training table. They run only where the environment's
/// staff check is open; the table passes only the user's own lines.
class CachetaStaffCommands {
  public:
    static constexpr const char* FACE_UP_WORD = "forcefaceup";
    static constexpr const char* FACE_DOWN_WORD = "forcefacedown";
    static constexpr const char* SEED_WORD = "seed";
    static constexpr const char* POINTS_WORD = "initialpoints";
    static constexpr const char* AUTOPLAY_LINE = "kil_drume_vak_tu";
    /// The table restarts this long after a command that needs a new game.
    static constexpr double RESTART_S = 5;

    explicit CachetaStaffCommands(CachetaGameScreen& table) : table_(table) {}
    /// Runs the first command the line holds; false when staff commands are closed here.
    bool run(const std::string& line);

  private:
    CachetaGameScreen& table_;
};

}  // namespace zt
