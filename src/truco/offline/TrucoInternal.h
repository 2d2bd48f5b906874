#pragma once

#include <functional>
#include <string>

#include <vector>

#include "platform/value/List.h"
#include "truco/offline/TrucoSlot.h"

namespace zt {

class Logger;

namespace detail::truco {

/// The Truco engine's log.
Logger& log();
int otherTeam(int team);
/// The table's word for a truco answer: "RUNAWAY", "ACCEPT" or "RAISE".
std::string trucoAnswerWord(int code);
/// The table's word for an envido or flor answer: "RUNAWAY", "ACCEPT", or "" for a call.
std::string contestAnswerWord(int code);
/// Runs a step of the engine so that nothing escapes it: an error is logged
/// under the step's name and the engine goes on.
void guarded(const std::string& what, const std::function<void()>& step);
/// Whether the seat is in the list (seats are the engine's own, compared by index).
bool inList(const std::vector<TrucoSlotPtr>& list, const TrucoSlotPtr& slot);
void removeFrom(std::vector<TrucoSlotPtr>& list, const TrucoSlotPtr& slot);
/// The arguments of a table call, for the log.
std::string argsText(const pf::List& args);

}  // namespace detail::truco
}  // namespace zt
