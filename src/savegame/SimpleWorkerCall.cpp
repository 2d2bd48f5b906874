/*
 * Builds the list a callback receives: result 5 with extras [a, b] gives [5, a, b].
 */
#include "savegame/SimpleWorkerCall.h"

namespace zt {

pf::List SimpleWorkerCall::callbackArgs(const pf::Value& result) const {
    pf::List out{result};
    if (includeArgsToCallback)
        out.insert(out.end(), includeArgsToCallback->begin(), includeArgsToCallback->end());
    return out;
}

}  // namespace zt
