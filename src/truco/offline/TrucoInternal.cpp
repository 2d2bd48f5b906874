/*
 * Gives the Truco engine small helpers: its log, the words for answer codes, an error barrier
 * around engine steps, and seat lists searched by idx instead of by pointer.
 */
#include "truco/offline/TrucoInternal.h"

#include <algorithm>
#include <exception>

#include "truco/offline/TrucoGame.h"
#include "utils/Logger.h"

namespace zt::detail::truco {

Logger& log() {
    static Logger& l = Logger::getLogger("truco::TrucoGame");
    return l;
}

int otherTeam(int team) {
    return team == 0 ? 1 : 0;
}

std::string trucoAnswerWord(int code) {
    switch (code) {
        case TrucoGame::RUN:
            return "RUNAWAY";
        case TrucoGame::ACCEPT:
            return "ACCEPT";
        default:
            return "RAISE";
    }
}

std::string contestAnswerWord(int code) {
    if (code == TrucoGame::RUN) return "RUNAWAY";
    if (code == TrucoGame::ACCEPT) return "ACCEPT";
    return "";
}

// Changes the step made before it threw stay in place, since nothing is rolled back, and the
// caller gets no sign of the failure.
void guarded(const std::string& what, const std::function<void()>& step) {
    try {
        step();
    } catch (const std::exception& e) {
        log().exception("Error in TrucoGame." + what, e);
    }
}

bool inList(const std::vector<TrucoSlotPtr>& list, const TrucoSlotPtr& slot) {
    return slot &&
           std::any_of(list.begin(), list.end(), [&](const TrucoSlotPtr& s) { return s->idx == slot->idx; });
}

// Takes out every entry with the slot's idx; slot must not be null here, whereas inList answers
// false for null.
void removeFrom(std::vector<TrucoSlotPtr>& list, const TrucoSlotPtr& slot) {
    list.erase(
        std::remove_if(list.begin(), list.end(), [&](const TrucoSlotPtr& s) { return s->idx == slot->idx; }),
        list.end());
}

std::string argsText(const pf::List& args) {
    return args.join(",");
}

}  // namespace zt::detail::truco
