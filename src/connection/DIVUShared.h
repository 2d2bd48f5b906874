#pragma once

#include <string>

#include "connection/MethodReturn.h"
#include "connection/SharedListener.h"
#include "platform/value/List.h"

namespace zt {

class DIVUSharedController;

/// A screen's or service's attachment to the one server connection: its
/// listener answers the server's calls by name; its calls' results are dropped
/// when it closes. The listener must outlive the endpoint or be replaced
/// (setListener(nullptr)) before it goes; close() drops it.
class DIVUShared {
  public:
    DIVUShared(DIVUSharedController& controller, SharedListener* listener = nullptr);
    ~DIVUShared();
    DIVUShared(const DIVUShared&) = delete;
    DIVUShared& operator=(const DIVUShared&) = delete;

    /// A call without callback, not tied to this endpoint.
    void propagateMethod(const std::string& method, pf::List arguments = {});
    /// A call whose result goes to the callback; dropped when this endpoint closes.
    void propagateMethodCallback(const std::string& method, ResultCallback callback, pf::List arguments = {});
    void propagateMethodWithErrorCallback(const std::string& method, ResultCallback callback,
                                          ResultCallback errorCallback, pf::List arguments = {});
    /// A cached query on behalf of this endpoint.
    void get(const std::string& method, ResultCallback callback, int cacheTime = 60000,
             pf::ListPtr arguments = nullptr);

    bool hasClassAvailableForInvocation(const std::string& className) const;
    void setListener(SharedListener* listener);
    SharedListener* listener() const { return listener_; }
    /// Runs a server call on the listener; failures are logged, never thrown.
    void processCall(const std::string& className, const std::string& methodName, const pf::List& arguments);

    void close();
    bool isClosed() const { return closed_; }
    void setServerInstanceId(int32_t id) { serverInstanceId = id; }

    DIVUSharedController& controller;
    /// 0 takes calls of any server instance.
    int32_t serverInstanceId = 0;

    std::string toString() const;

  private:
    friend class DIVUSharedController;
    /// The controller is going away: this endpoint is closed without it.
    void detach();

    SharedListener* listener_ = nullptr;
    bool closed_ = false;
};

}  // namespace zt
