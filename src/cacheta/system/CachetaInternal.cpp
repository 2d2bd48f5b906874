/*
 * Holds the engine's shared logger and a comma join, where no items give an empty text and a, b
 * give "a,b".
 */
#include "cacheta/system/CachetaInternal.h"

namespace zt::detail::cacheta {

Logger& log() {
    static Logger& l = Logger::getLogger("cacheta::CachetaSystem");
    return l;
}

std::string joined(const std::vector<std::string>& items) {
    std::string out;
    for (size_t i = 0; i < items.size(); ++i) out += (i ? "," : "") + items[i];
    return out;
}

}  // namespace zt::detail::cacheta
