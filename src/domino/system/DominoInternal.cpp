/*
 * Gives the referee code one named logger and two conversions of tile lists, to a platform list
 * value and to comma-separated text.
 */
#include "domino/system/DominoInternal.h"

#include "platform/value/List.h"

namespace zt::detail::domino {

Logger& log() {
    return Logger::getLogger("domino::DominoSystem");
}

pf::Value tiles(const std::vector<std::string>& items) {
    auto l = pf::List::make();
    for (const auto& i : items) l->push(pf::Value(i));
    return pf::Value(l);
}

std::string joined(const std::vector<std::string>& items) {
    std::string out;
    for (const auto& i : items) out += (out.empty() ? "" : ",") + i;
    return out;
}

}  // namespace zt::detail::domino
