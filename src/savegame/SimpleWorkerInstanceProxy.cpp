#include "savegame/SimpleWorkerInstanceProxy.h"

#include "savegame/SimpleWorker.h"

namespace zt {

pf::Value SimpleWorkerInstanceProxy::call(const std::string& methodName, const pf::List& args) {
    SimpleWorker::callMainInstanceMethod(className_, methodName, args);
    return pf::Value::null();
}

}  // namespace zt
