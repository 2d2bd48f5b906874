#pragma once

#include <optional>

#include "platform/value/List.h"
#include "solitaire/system/SolitaireDeal.h"
#include "solitaire/system/SolitaireSystem.h"

namespace zt {

/// The lock check on the background worker: the deal travels as plain lists of card codes, the
/// worker runs the check and the answer comes back on the UI thread. Until the worker runs (and
/// when a call fails) the check runs at once on the UI thread, so every move gets its answer.
class SolitaireLockWorker {
  public:
    static constexpr const char* CLASS_NAME = "SolitaireSystem";

    /// Publishes the check to the worker (once at start, before the worker starts).
    static void install();
    /// The worker's function: [deal, buyQtd] in, the answer out; a damaged deal is an error.
    static pf::Value checkLocked(const pf::List& args);
    static pf::List toList(const SolitaireDeal& deal, int buyQtd);
    /// The deal of a list; none when the list is no deal.
    static std::optional<SolitaireDeal> fromList(const pf::List& args);
    /// The engine's lock runner that goes through the worker.
    static SolitaireSystem::LockRunner runner();
};

}  // namespace zt
