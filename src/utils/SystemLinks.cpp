/*
 * Passes links to one process-wide opener function; until setOpener has installed one, open writes
 * a trace line and returns false, so callers can see the failure.
 */
#include "utils/SystemLinks.h"

#include "platform/loop/Trace.h"

namespace zt {

namespace {
std::function<bool(const std::string&)>& opener() {
    static std::function<bool(const std::string&)> o;
    return o;
}
}  // namespace

bool SystemLinks::open(const std::string& url) {
    if (opener()) return opener()(url);
    pf::trace("no link opener: " + url);
    return false;
}

void SystemLinks::setOpener(std::function<bool(const std::string&)> o) {
    opener() = std::move(o);
}

}  // namespace zt
