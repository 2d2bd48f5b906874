/*
 * Passes each referee call on to the instance named by screenClass_ and answers an empty value.
 */
#include "backgammon/BackgammonScreenProxy.h"

#include "savegame/SimpleWorkerInstanceProxy.h"

namespace zt {

pf::Value BackgammonScreenProxy::call(const std::string& method, const pf::List& args) {
    SimpleWorkerInstanceProxy(screenClass_).call(method, args);
    return {};
}

}  // namespace zt
