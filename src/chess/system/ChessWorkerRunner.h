#pragma once

#include "chess/system/ChessBotRunner.h"

namespace zt {

/// Runs the search on the background worker, so that the table's frames go on
/// while the bot thinks; the answer comes back on the table's thread. Until the
/// worker runs, the worker bridge runs the search at once.
class ChessWorkerRunner : public ChessBotRunner {
  public:
    static constexpr const char* CLASS_NAME = "ChessBot";
    ChessWorkerRunner();
    /// Publishes the bot's function to the worker (once).
    static void install();
    void think(const pf::List& request, Answer answer, Failure failure) override;
};

}  // namespace zt
