#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "connection/ConnectionServices.h"
#include "connection/DIVUShared.h"
#include "connection/FrameReader.h"
#include "connection/LogPanel.h"
#include "connection/MethodInvokation.h"
#include "connection/MethodReturn.h"
#include "platform/loop/EventDispatcher.h"
#include "platform/loop/Owner.h"
#include "platform/loop/Timer.h"
#include "platform/net/Socket.h"
#include "platform/value/Map.h"
#include "platform/value/MethodTable.h"

namespace zt {

class Logger;

/// The one connection to the game server: frames of remote calls in both
/// directions, control calls from the server, endpoints, waiting calls, the
/// silence watch and retry queue, cached queries and the app's log sink.
class DIVUSharedController : public pf::EventDispatcher, public pf::Invocable {
  public:
    static constexpr uint8_t METHOD_BEGIN = 'm';
    static constexpr uint8_t METHOD_BEGIN_WITH_CALLBACK = 'c';
    static constexpr uint8_t INSTANCE_ID = 'I';
    static constexpr uint8_t METHOD_END = 'M';
    static constexpr uint8_t HEART_BEAT = 'H';
    static constexpr uint8_t CLOSE_BYTE = 0xFF;
    static constexpr int MOBILE_NETWORK_VERSION = 14;
    static constexpr int DEFAULT_NETWORK_TIMEOUT = 46000;
    /// The heart-beat time-out the server is told with the default.
    static constexpr int DEFAULT_SERVER_HEARTBEAT_TIMEOUT = 45000;
    static constexpr int IDLE_NETWORK_TIMEOUT = 300000;
    static constexpr int VERSION_CHECK_LIMIT_MS = 20000;
    static constexpr int READ_SLICE_MS = 4000;
    static constexpr int RETRY_EXPIRY_MS = 10000;
    /// Frame bodies above this are a protocol error, never an allocation.
    static constexpr int32_t MAX_BODY_LENGTH = 32 * 1024 * 1024;
    static constexpr size_t MAX_PENDING_LOG_LINES = 21;
    static constexpr size_t MAX_SERVER_LOG_CHARS = 1000;
    /// Output waiting for a server that does not read; past it the connection is lost.
    static constexpr size_t MAX_PENDING_OUTPUT = 8 * 1024 * 1024;
    /// The renamings a server may install: class renames, classes with a method
    /// map, and renamed methods in one map.
    static constexpr size_t MAX_CLASS_RENAMES = 1024;
    static constexpr size_t MAX_METHOD_MAPS = 256;
    static constexpr size_t MAX_METHOD_RENAMES = 4096;

    static constexpr const char* COMPLETE_EVENT = "complete";
    static constexpr const char* ERROR_EVENT = "ioError";
    static constexpr const char* WRONG_VERSION_EVENT = "WRONG_VERSION_EVENT";
    static constexpr const char* CHECKING_CONNECTION_EVENT = "CHECKING_CONNECTION";
    static constexpr const char* CONNECTION_FINE_EVENT = "CONNECTION_FINE";

    static constexpr int DEBUG = 1;
    static constexpr int INFO = 2;
    static constexpr int WARN = 3;
    static constexpr int ERROR = 4;

    static constexpr const char* LOG_METHOD = "MobileLoginHandler.log";
    static constexpr const char* LOGIN_METHOD = "MobileLoginHandler.login";
    static constexpr const char* INCREMENT_CASH_METHOD = "MobileLoginHandler.incrementUserCash";

    ~DIVUSharedController() override;

    // --- the single controller
    static void initInstance();
    static DIVUSharedController* getInstance();
    /// Ends the controller (app exit, tests); static log state stays.
    static void destroyInstance();
    /// Services the app gives the connection (device id, texts, analytics).
    static void setServices(ConnectionServices services);
    static const ConnectionServices& services();

    // --- connection
    void connect(const std::string& host, int port);
    void closeConnection();
    bool isConnected() const { return connectedAndVersionChecked; }
    /// Marks the connection usable or not from outside the version check: the training set-up's
    /// reachability check lets the harder bot levels start once the internet answers.
    void setConnectedAndVersionChecked(bool usable) { connectedAndVersionChecked = usable; }
    bool checkConnection() const { return socket_.connected(); }
    /// A connect is under way and has not answered yet.
    bool isOpening() const { return openingConnection; }
    bool hasConnectionFailed() const { return connectionFailed; }
    void setReconnectionAllowed(bool allowed, const pf::Value& message = pf::Value::null());

    // --- sending (results arrive later through callbacks)
    bool propagateMethod(const std::string& method, pf::List arguments = {});
    bool propagateMethodCallback(const std::string& method, ResultCallback callback, pf::List arguments = {});
    bool propagateMethodCallbackArgs(const std::string& method, ResultCallback callback,
                                     pf::ListPtr arguments);
    /// The full form. True when written or queued, false when dropped.
    bool propagateMethodWithErrorCallback(const std::string& method, ResultCallback callback,
                                          ResultCallback errorCallback, pf::ListPtr arguments,
                                          bool retry = false, DIVUShared* shared = nullptr,
                                          std::function<void()> offlineCallback = {});
    void sendHeartBeat();

    // --- cached queries
    void get(const std::string& method, ResultCallback callback, int cacheTime = 60000,
             pf::ListPtr arguments = nullptr, bool byName = false, bool retry = false,
             DIVUShared* shared = nullptr);
    void updateResultCache(const std::string& method, const pf::ListPtr& arguments, const pf::Value& result);
    /// Adds the increment to the result cached under the method name alone; answers the new value.
    double incrementResultCache(const std::string& method, int64_t increment);
    void cleanCache();
    /// Drops the cached answer of one query, so that the next get asks the server again.
    void forgetCached(const std::string& method, const pf::ListPtr& arguments);
    static std::string cacheKey(const std::string& method, const pf::ListPtr& arguments);

    // --- endpoints
    void addShared(DIVUShared* shared);
    void removeShared(DIVUShared* shared);
    const std::vector<DIVUShared*>& getShareds() const { return shareds; }
    size_t getSharedCount() const { return shareds.size(); }

    // --- control calls the server runs on the controller
    void setMethodReturn(const std::string& methodName, const pf::Value& result, int32_t callbackId = -1);
    void setMethodException(const std::string& methodName, const pf::Value& error, int32_t callbackId = -1);
    void hasClientMethodsMap(const std::string& className, int32_t version);
    void setClientMethodsMap(const std::string& className, const std::string& version, const pf::MapPtr& map);
    void addClientClassesMap(const std::string& serverKey, const std::string& className);
    const pf::MethodTable& methodTable() const override;

    // --- watch, time-outs, idle mode, retry queue
    static void setNetworkTimeout(int ms);
    static void restoreDefaultNetworkTimeout();
    static void setNetworkInIdleMode();
    static void restoreNetwork();
    /// Moves on at each request for idle mode: a restore put off for an older request checks it to
    /// leave a newer one standing.
    static uint64_t idleModeRequests();
    bool hasMethodsWaitingToRetry() const { return !methodsWaitingToRetry.empty(); }

    // --- log forwarding
    static void log(const std::string& text, int level = DEBUG, bool print = true);
    static void logError(const std::exception& error);
    static void logError(std::exception_ptr error);
    static std::string argsToString(const pf::Value& arguments);
    static void enableLogPanel(bool enabled);
    static void addLog(const std::string& text);
    static LogPanel& logPanel();
    static bool logPanelEnabled();
    static const std::vector<std::string>& pendingMsg();

    // Public state read and written by the shell.
    bool reconnectionAllowed = true;
    std::string reconnectionMsg;
    bool ignoreConnectionErrors = false;
    bool connectionOpened = false;
    int timeout = DEFAULT_NETWORK_TIMEOUT;

    // Read by tests and diagnostics.
    const std::vector<std::shared_ptr<MethodReturn>>& waitingReturns() const { return methodsWaitingReturn; }
    const std::vector<MethodInvokation>& retryQueue() const { return methodsWaitingToRetry; }
    bool checkingConnection() const { return checkingConnection_; }
    int64_t lastMsgTime() const { return lastMsgTime_; }
    const std::string& hostName() const { return hostName_; }
    /// Output written and not yet taken by the kernel.
    size_t outputPending() const { return socket_.bytesPending(); }
    int portNumber() const { return portNumber_; }

  private:
    DIVUSharedController();

    // socket events
    void onConnect();
    void onError();
    void onServerClosedConnection();
    void onSocketData();
    /// The connection error that failing steps raise.
    void raiseConnectionError();
    /// The same, told on a later turn: a send found the connection gone, and the
    /// sender (a screen being built, the shell taking up a connection) is still on
    /// the stack. Told at once, the shell's answer clears and rebuilds the stage under
    /// that sender (a screen freed under its own call; the offline Solitaire welcome
    /// laid out for the wrong orientation). Dropped when the connection changed in
    /// between, so an older send's failure never tears down a newer connection.
    void raiseConnectionErrorLater();
    /// The error line of a call dropped for want of a connection.
    void logSkippedSend(const std::string& method, const pf::ListPtr& arguments);

    // reading
    void readMessages();
    /// Reads frames until none is whole or the turn's time is up.
    void readSlice();
    /// Sends the heart beats the turn's reading answered.
    void answerHeartBeats();
    void scheduleRead();
    bool readNextMessage();
    void invokeLocalMethod(const std::string& fullName, const pf::ListPtr& args, int32_t instanceId);
    void processCall(const std::string& className, const std::string& method, const pf::ListPtr& args,
                     int32_t instanceId, int64_t started);
    void protocolError(const std::string& what);

    // writing
    bool write(const std::string& method, const ResultCallback& callback, const ResultCallback& errorCallback,
               const pf::ListPtr& arguments, DIVUShared* shared, bool queryResult);
    std::string argText(const std::string& method, const pf::ListPtr& args) const;

    // version check
    void checkNetworkVersion();
    void onCheckNetworkVersionResult(const pf::Value& result);
    void checkNetworkVersionTimeout();
    void flushRetryQueue();

    // watch
    void checkNetwork();
    void markAlive();

    // queries
    void onResult(const std::string& method, const pf::ListPtr& args, const pf::Value& result);
    void removeMethodsReturnFromThisShared(DIVUShared* shared);
    void deliver(const std::shared_ptr<MethodReturn>& call, const std::string& method,
                 const pf::Value& result);
    void removeWaiting(const std::shared_ptr<MethodReturn>& call);

    static void sendPendingMessages();
    int64_t now() const;

    /// The server (or the waiting lines) and the analytics log get the line.
    static void forwardLine(int level, const std::string& line);
    /// One console line per connection when the server's renamings reach their bound.
    void renamesFull(const std::string& what);

    pf::Owner owner_;
    pf::Socket socket_;
    FrameReader reader_;
    std::vector<std::shared_ptr<MethodReturn>> methodsWaitingReturn;
    std::vector<MethodInvokation> methodsWaitingToRetry;
    pf::Map clientMethodsMapVersion;
    std::map<std::string, std::map<std::string, std::string>> clientMethodsMap;
    pf::Map clientClassesMap;
    bool connectedAndVersionChecked = false;
    bool connectionFailed = false;
    bool openingConnection = false;
    std::string hostName_;
    int portNumber_ = 0;
    bool errorSent = false;
    /// Moves on whenever the connection opens, closes or fails.
    uint64_t connectionEpoch_ = 0;
    std::vector<DIVUShared*> shareds;
    bool checkingConnection_ = false;
    int64_t lastMsgTime_ = 0;
    uint64_t idleModeRequests_ = 0;
    std::map<std::string, pf::Value> methodReturnCache;
    std::map<std::string, int64_t> cachesTime;
    std::vector<std::shared_ptr<MethodReturn>> callbackList;
    std::map<std::string, bool> waitingReturn;
    std::unique_ptr<pf::Timer> silenceWatch_;
    pf::TaskHandle versionLimit_;
    bool readScheduled_ = false;
    bool heartBeatsOwed_ = false;
    bool renamesFullTold_ = false;
    Logger& logger_;
};

}  // namespace zt
