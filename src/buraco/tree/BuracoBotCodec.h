#pragma once

#include "buraco/tree/BuracoBotBrain.h"
#include "platform/value/List.h"
#include "platform/value/Value.h"

namespace zt {

/// A bot's view and its answers as plain values, so that a decision can run on
/// the background worker: only copied values cross, card codes as integers.
class BuracoBotCodec {
  public:
    static pf::List toList(const BotView& view);
    /// Throws SysError on a list that is no view.
    static BotView viewOf(const pf::List& list);
    static pf::Value toValue(const BotDecision& decision);
    static BotDecision decisionOf(const pf::Value& value);
    static pf::Value toValue(const std::vector<Combination>& combos);
    static std::vector<Combination> combinationsOf(const pf::Value& value);

    /// The worker's functions: a view in, a decision (or combinations, or the
    /// discard's card code, -1 for none) out. The bot's random draws and the
    /// search's clock are the worker's own.
    static pf::Value decide(const pf::List& args);
    static pf::Value plan(const pf::List& args);
    static pf::Value discard(const pf::List& args);
};

}  // namespace zt
