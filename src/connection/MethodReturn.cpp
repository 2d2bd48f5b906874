/*
 * Numbers each pending call from one shared counter and renders it as text.
 */
#include "connection/MethodReturn.h"

#include "connection/CallText.h"

namespace zt {

// The local static is set up on first use, so calls built during static initialisation are counted
// too.
uint32_t& MethodReturn::counter() {
    static uint32_t count = 0;
    return count;
}

// Also the id given out last, 0 before the first call.
uint32_t MethodReturn::callbackCount() {
    return counter();
}

// Only this constructor counts, so a copy keeps its original's id.
MethodReturn::MethodReturn(std::string name_, pf::ListPtr args_, ResultCallback callback_,
                           ResultCallback errorCallback_, bool byName, DIVUShared* shared_, bool query)
    : name(std::move(name_)),
      args(std::move(args_)),
      callback(std::move(callback_)),
      errorCallback(std::move(errorCallback_)),
      cacheOnlyByMethodName(byName),
      shared(shared_),
      callbackId(static_cast<int32_t>(++counter())),
      queryResult(query) {}

std::string MethodReturn::toString() const {
    return name + " / " + (args ? CallText::maskedArgs(name, *args) : std::string("null"));
}

}  // namespace zt
