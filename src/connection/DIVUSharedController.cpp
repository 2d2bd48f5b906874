#include "connection/DIVUSharedController.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "connection/CallText.h"
#include "game/DIVUUser.h"
#include "platform/loop/EventLoop.h"
#include "platform/loop/Trace.h"
#include "serialization/Serializer.h"
#include "utils/AppShell.h"
#include "utils/CoreServices.h"
#include "utils/DeviceID.h"
#include "utils/Logger.h"
#include "utils/ResourceBundle.h"

namespace zt {

namespace {

struct Statics {
    std::unique_ptr<DIVUSharedController> instance;
    LogPanel panel;
    bool panelMade = false;
    bool panelEnabled = false;
    std::vector<std::string> pending;
    ConnectionServices services;
};

Statics& statics() {
    static Statics s;
    return s;
}

/// The first n UTF-16 code units of a UTF-8 text (never splitting a character).
std::string cutUnits(const std::string& s, size_t n, bool& cut) {
    size_t units = 0, i = 0;
    while (i < s.size()) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        size_t len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 1;
        size_t u = len == 4 ? 2 : 1;
        if (units + u > n) break;
        units += u;
        i += len;
    }
    cut = i < s.size();
    return s.substr(0, i);
}

// The core's log lines and its few server calls go through the connection.
const bool kForwardingInstalled = [] {
    Logger::setForwarder({[](const std::string& t, int level) { DIVUSharedController::log(t, level, false); },
                          [](const std::string& t) { DIVUSharedController::addLog(t); }});
    auto& hooks = CoreServices::hooks();
    hooks.log = [](const std::string& t, int level) { DIVUSharedController::log(t, level); };
    hooks.logError = [](const std::string& t) {
        std::runtime_error e(t);
        DIVUSharedController::logError(e);
    };
    hooks.propagateMethod = [](const std::string& method, const pf::List& args) {
        if (auto* c = DIVUSharedController::getInstance()) c->propagateMethod(method, args);
    };
    hooks.cleanCache = [] {
        if (auto* c = DIVUSharedController::getInstance()) c->cleanCache();
    };
    return true;
}();

std::string listText(const std::vector<DIVUShared*>& shareds) {
    std::string out;
    for (size_t i = 0; i < shareds.size(); ++i) {
        if (i) out += ",";
        out += shareds[i]->toString();
    }
    return out;
}

}  // namespace

// ---------------------------------------------------------------- lifetime

DIVUSharedController::DIVUSharedController()
    : reader_(MAX_BODY_LENGTH), logger_(Logger::getLogger("connection::DIVUSharedController", true)) {
    (void)kForwardingInstalled;
    lastMsgTime_ = now();
    silenceWatch_ = std::make_unique<pf::Timer>(1000, 0, owner_);
    silenceWatch_->addEventListener(
        pf::TimerEvent::TIMER, [this](pf::Event&) { checkNetwork(); }, owner_);
    silenceWatch_->start();
    socket_.addEventListener(
        pf::Event::CONNECT, [this](pf::Event&) { onConnect(); }, owner_);
    socket_.addEventListener(
        pf::ProgressEvent::SOCKET_DATA, [this](pf::Event&) { onSocketData(); }, owner_);
    socket_.addEventListener(
        pf::Event::CLOSE, [this](pf::Event&) { onServerClosedConnection(); }, owner_);
    for (const char* type :
         {pf::ErrorEvent::IO_ERROR, pf::ErrorEvent::NETWORK_ERROR, pf::ErrorEvent::SECURITY_ERROR})
        socket_.addEventListener(
            type, [this](pf::Event&) { onError(); }, owner_);
}

DIVUSharedController::~DIVUSharedController() {
    owner_.cancelAll();
    for (DIVUShared* s : shareds) s->detach();
    shareds.clear();
    socket_.close();
}

void DIVUSharedController::initInstance() {
    auto& s = statics();
    if (!s.instance) s.instance.reset(new DIVUSharedController());
    // Lines written on other threads are handed to this loop.
    Logger::setForwarder({[](const std::string& t, int level) { log(t, level, false); },
                          [](const std::string& t) { addLog(t); }});
}

DIVUSharedController* DIVUSharedController::getInstance() {
    return statics().instance.get();
}

void DIVUSharedController::destroyInstance() {
    statics().instance.reset();
}

void DIVUSharedController::setServices(ConnectionServices services) {
    statics().services = std::move(services);
}

const ConnectionServices& DIVUSharedController::services() {
    return statics().services;
}

int64_t DIVUSharedController::now() const {
    return pf::EventLoop::current().now();
}

// ---------------------------------------------------------------- connection

void DIVUSharedController::connect(const std::string& host, int port) {
    if (connectionOpened) {
        log("Connection already openned: " + Logger::stackTrace(), ERROR);
        return;
    }
    if (socket_.connected()) {
        log("Socked already connected: " + Logger::stackTrace(), ERROR);
        return;
    }
    if (openingConnection) {
        log("Socked already opening: " + Logger::stackTrace(), ERROR);
        return;
    }
    logger_.debug("Opening connection... " + host);
    hostName_ = host;
    portNumber_ = port;
    openingConnection = true;
    bool started = true;
    try {
        socket_.connect(host, port);
    } catch (const std::exception& e) {
        logger_.error("Error connecting to " + host + ":" + std::to_string(port) + " " + e.what());
        started = false;
    }
    connectedAndVersionChecked = false;
    connectionFailed = false;
    connectionOpened = false;
    errorSent = false;
    if (!started) {
        // No socket event will follow: report the failure on a later turn so
        // the shell's reconnection runs and a later connect can start afresh.
        openingConnection = false;
        pf::EventLoop::current().post([this] { raiseConnectionError(); }, owner_);
    }
}

void DIVUSharedController::onConnect() {
    reader_.reset();
    connectionOpened = true;
    openingConnection = false;
    reconnectionAllowed = true;
    logger_.debug("Connected socket, checking network version...");
    checkNetworkVersion();
    sendPendingMessages();
    reconnectionMsg.clear();
}

void DIVUSharedController::onError() {
    connectedAndVersionChecked = false;
    connectionOpened = false;
    openingConnection = false;
    if (errorSent || ignoreConnectionErrors) return;
    errorSent = true;
    pf::ErrorEvent e(ERROR_EVENT, "connection error");
    dispatchEvent(e);
}

void DIVUSharedController::raiseConnectionError() {
    onError();
}

void DIVUSharedController::onServerClosedConnection() {
    if (!connectedAndVersionChecked || ignoreConnectionErrors) return;
    logger_.debug("onServerClosedConnection [Event type=\"close\"]");
    connectedAndVersionChecked = false;
    connectionOpened = false;
    openingConnection = false;
    clientMethodsMapVersion.clear();
    clientMethodsMap.clear();
    clientClassesMap.clear();
    pf::ErrorEvent e(ERROR_EVENT, "server closed the connection");
    dispatchEvent(e);
}

void DIVUSharedController::closeConnection() {
    if (!connectionOpened && !socket_.connected()) return;
    logger_.info("closeConnection");
    try {
        if (socket_.connected()) {
            socket_.writeByte(CLOSE_BYTE);
            socket_.flush();
        }
        socket_.close();
    } catch (const std::exception& e) {
        logger_.exception("closeConnection", e);
        socket_.close();
    }
    logger_.debug("Connection closed");
    connectedAndVersionChecked = false;
    connectionOpened = false;
    connectionFailed = false;
    clientMethodsMapVersion.clear();
    clientMethodsMap.clear();
    clientClassesMap.clear();
}

void DIVUSharedController::setReconnectionAllowed(bool allowed, const pf::Value& message) {
    reconnectionAllowed = allowed;
    reconnectionMsg = message.isNullish() ? std::string() : message.toText();
}

// ---------------------------------------------------------------- sending

std::string DIVUSharedController::argText(const std::string& method, const pf::ListPtr& args) const {
    return args ? CallText::maskedArgs(method, *args) : std::string();
}

bool DIVUSharedController::propagateMethod(const std::string& method, pf::List arguments) {
    return propagateMethodWithErrorCallback(method, {}, {}, std::make_shared<pf::List>(std::move(arguments)));
}

bool DIVUSharedController::propagateMethodCallback(const std::string& method, ResultCallback callback,
                                                   pf::List arguments) {
    return propagateMethodWithErrorCallback(method, std::move(callback), {},
                                            std::make_shared<pf::List>(std::move(arguments)));
}

bool DIVUSharedController::propagateMethodCallbackArgs(const std::string& method, ResultCallback callback,
                                                       pf::ListPtr arguments) {
    return propagateMethodWithErrorCallback(method, std::move(callback), {}, std::move(arguments));
}

bool DIVUSharedController::propagateMethodWithErrorCallback(
    const std::string& method, ResultCallback callback, ResultCallback errorCallback, pf::ListPtr arguments,
    bool retry, DIVUShared* shared, std::function<void()> offlineCallback) {
    const bool isLog = method == LOG_METHOD;
    if (!socket_.connected()) {
        if (!isLog && ignoreConnectionErrors && !hostName_.empty() && !openingConnection) {
            if (DIVUUser::isLogged() && !reconnectionAllowed) {
                DIVUUser::setInstance(std::make_shared<DIVUUser>("-1", ResourceBundle::get("player")));
                return false;
            }
            logger_.logtrace(">> Method to retry after reconnect: " + method + "(" +
                             argText(method, arguments) + ")");
            if (DIVUUser::isLogged()) {
                auto user = DIVUUser::getInstance();
                methodsWaitingToRetry.emplace_back(
                    LOGIN_METHOD,
                    pf::List::make(
                        {user->alias, user->password, DeviceID::getDeviceID(), DeviceID::getDeviceOS()}),
                    nullptr, nullptr, 0);
            }
            methodsWaitingToRetry.emplace_back(method, arguments, callback, errorCallback,
                                               now() + RETRY_EXPIRY_MS);
            connect(hostName_, portNumber_);
            return true;
        }
        if (retry) {
            logger_.debug(">> Method to retry later: " + method + "(" + argText(method, arguments) + ")");
            methodsWaitingToRetry.emplace_back(method, arguments, callback, errorCallback, 0);
            return true;
        }
        if (offlineCallback) {
            offlineCallback();
            return false;
        }
        if (callback || errorCallback) {
            logger_.error(">> not connected! Skip send " + method + "(" + argText(method, arguments) + ")");
            raiseConnectionError();
            return false;
        }
        if (!isLog) {
            logger_.error(">> not connected! Skip send " + method + "(" + argText(method, arguments) + ")");
            return false;
        }
    }
    return write(method, callback, errorCallback, arguments, shared, false);
}

bool DIVUSharedController::write(const std::string& method, const ResultCallback& callback,
                                 const ResultCallback& errorCallback, const pf::ListPtr& arguments,
                                 DIVUShared* shared, bool queryResult) {
    const bool isLog = method == LOG_METHOD;
    if (!isLog && logger_.enabled(Logger::TRACE))
        logger_.logtrace(">> Method send: " + method + "(" + argText(method, arguments) + ")");
    std::shared_ptr<MethodReturn> waiting;
    if (callback) {
        waiting = std::make_shared<MethodReturn>(method, arguments, callback, errorCallback, false, shared,
                                                 queryResult);
        methodsWaitingReturn.push_back(waiting);
    }
    pf::ByteArray body;
    try {
        if (waiting) body.writeInt(waiting->callbackId);
        body.writeUTF(method);
        body.writeByte(arguments ? static_cast<int>(arguments->size() & 0xFF) : 0);
        if (arguments)
            for (const auto& a : *arguments) Serializer::serializeInto(body, a);
        body.writeByte(METHOD_END);
    } catch (...) {
        // Nothing was sent, so nothing will answer: the waiting call goes too.
        if (waiting) removeWaiting(waiting);
        throw;
    }
    if (!socket_.connected()) {
        raiseConnectionError();
        if (!isLog)
            logger_.error(">> Not connected! Skip send" + method + "(" + argText(method, arguments) + ")");
        return false;
    }
    try {
        socket_.writeByte(waiting ? METHOD_BEGIN_WITH_CALLBACK : METHOD_BEGIN);
        socket_.writeInt(static_cast<int32_t>(body.length()));
        socket_.writeBytes(body.data(), body.length());
        socket_.flush();
    } catch (const std::exception& e) {
        raiseConnectionError();
        logger_.error(">> Connection error! Skip send" + method + "(" + argText(method, arguments) + ") " +
                      e.what());
        return false;
    }
    return true;
}

void DIVUSharedController::sendHeartBeat() {
    socket_.writeByte(HEART_BEAT);
    socket_.flush();
}

// ---------------------------------------------------------------- reading

void DIVUSharedController::onSocketData() {
    readMessages();
}

void DIVUSharedController::readMessages() {
    if (!connectionOpened) return;
    const int64_t start = now();
    try {
        while (readNextMessage()) {
            if (now() - start >= READ_SLICE_MS) {
                // The rest waits for a later turn, so a burst never blocks the UI.
                scheduleRead();
                return;
            }
        }
    } catch (const ProtocolError& e) {
        pf::trace(std::string("Exception while reading message: ") + e.what() + "\n" + Logger::stackTrace());
        closeConnection();
        raiseConnectionError();
        pf::EventLoop::current().reportUncaught(std::current_exception());
    } catch (const std::exception& e) {
        pf::trace(std::string("Exception while reading message: ") + e.what() + "\n" + Logger::stackTrace());
        // The failed frame's body is consumed; later frames go on a later turn.
        if (socket_.bytesAvailable() > 0) scheduleRead();
        pf::EventLoop::current().reportUncaught(std::current_exception());
    }
}

void DIVUSharedController::scheduleRead() {
    if (readScheduled_) return;
    readScheduled_ = true;
    pf::EventLoop::current().post(
        [this] {
            readScheduled_ = false;
            readMessages();
        },
        owner_);
}

bool DIVUSharedController::readNextMessage() {
    FrameReader::Call call;
    switch (reader_.step(socket_.input(), call)) {
        case FrameReader::Step::NeedMore:
            return false;
        case FrameReader::Step::HeartBeat:
            markAlive();
            sendHeartBeat();
            return true;
        case FrameReader::Step::Skipped:
        case FrameReader::Step::Length:
            markAlive();
            return true;
        case FrameReader::Step::Call:
            invokeLocalMethod(call.method, call.args, call.instanceId);
            return true;
    }
    return false;
}

void DIVUSharedController::invokeLocalMethod(const std::string& fullName, const pf::ListPtr& args,
                                             int32_t instanceId) {
    const int64_t started = now();
    auto dot = fullName.find('.');
    std::string cls = dot == std::string::npos ? fullName : fullName.substr(0, dot);
    std::string method = dot == std::string::npos ? std::string() : fullName.substr(dot + 1);
    if (clientClassesMap.contains(cls)) cls = clientClassesMap.getValue(cls).toText();
    auto m = clientMethodsMap.find(cls);
    if (m != clientMethodsMap.end()) {
        auto renamed = m->second.find(method);
        if (renamed != m->second.end()) method = renamed->second;
    }
    markAlive();
    if (method != "setAvatarImg" && pf::traceEnabled())
        pf::trace("<< Method receive: " + cls + "." + method + "(" + argText(cls + "." + method, args) + ")");
    processCall(cls, method, args, instanceId, started);
}

void DIVUSharedController::processCall(const std::string& cls, const std::string& method,
                                       const pf::ListPtr& args, int32_t instanceId, int64_t started) {
    if (cls == "DIVUSharedController") {
        methodTable().invoke(*this, method, *args);
        return;
    }
    // A copy: a call may open or close endpoints.
    auto endpoints = shareds;
    for (DIVUShared* s : endpoints) {
        if (std::find(shareds.begin(), shareds.end(), s) == shareds.end()) continue;
        if (!s->hasClassAvailableForInvocation(cls)) continue;
        if (instanceId == 0 || s->serverInstanceId == 0 || s->serverInstanceId == instanceId) {
            s->processCall(cls, method, *args);
            return;
        }
        logger_.warn("ignore call {}. Invalid instanceId: {} Expected: {}", method, s->serverInstanceId,
                     instanceId);
    }
    if (!AppShell::isONLINE())
        logger_.warn("Method not handled on client: " + method + "(" + argText(cls + "." + method, args) +
                     ")" + " took: " + std::to_string(now() - started) + "ms handlers: " + listText(shareds));
}

// ---------------------------------------------------------------- control calls

const pf::MethodTable& DIVUSharedController::methodTable() const {
    static const pf::MethodTable table =
        pf::MethodTable::of<DIVUSharedController>()
            .add("setMethodReturn", &DIVUSharedController::setMethodReturn, {-1})
            .add("setMethodException", &DIVUSharedController::setMethodException, {-1})
            .add("hasClientMethodsMap", &DIVUSharedController::hasClientMethodsMap)
            .add("setClientMethodsMap", &DIVUSharedController::setClientMethodsMap)
            .add("addClientClassesMap", &DIVUSharedController::addClientClassesMap)
            .add("setReconnectionAllowed", &DIVUSharedController::setReconnectionAllowed,
                 {pf::Value::null()});
    return table;
}

void DIVUSharedController::hasClientMethodsMap(const std::string& className, int32_t version) {
    const std::string v = std::to_string(version);
    const bool held = clientMethodsMap.count(className) != 0;
    if (held && clientMethodsMapVersion.getValue(className).toText() == v) {
        propagateMethod("MobileLoginHandler.notifyClientHasMethodsMap", {className});
        return;
    }
    if (held)
        pf::trace("methods map version changed for " + className + " " +
                  clientMethodsMapVersion.getValue(className).toText() + " to " + v);
    propagateMethod("MobileLoginHandler.giveMeClientMethodMap", {className, version});
}

void DIVUSharedController::setClientMethodsMap(const std::string& className, const std::string& version,
                                               const pf::MapPtr& map) {
    auto& target = clientMethodsMap[className];
    target.clear();
    if (map)
        for (const auto& [k, v] : map->entries())
            if (!v.isNullish()) target[k] = v.toText();
    propagateMethod("MobileLoginHandler.notifyClientHasMethodsMap", {className});
    clientMethodsMapVersion.put(className, version);
}

void DIVUSharedController::addClientClassesMap(const std::string& serverKey, const std::string& className) {
    clientClassesMap.put(serverKey, className);
}

void DIVUSharedController::deliver(const std::shared_ptr<MethodReturn>& call, const std::string& method,
                                   const pf::Value& result) {
    if (call->queryResult)
        onResult(method, call->args, result);
    else if (call->callback)
        call->callback(result);
}

void DIVUSharedController::removeWaiting(const std::shared_ptr<MethodReturn>& call) {
    auto it = std::find(methodsWaitingReturn.begin(), methodsWaitingReturn.end(), call);
    if (it != methodsWaitingReturn.end()) methodsWaitingReturn.erase(it);
}

void DIVUSharedController::setMethodReturn(const std::string& methodName, const pf::Value& result,
                                           int32_t callbackId) {
    // A callback runs before its call is removed, so one that throws leaves it waiting.
    const auto snapshot = methodsWaitingReturn;
    if (callbackId != -1) {
        for (auto it = snapshot.rbegin(); it != snapshot.rend(); ++it) {
            if ((*it)->callbackId != callbackId) continue;
            deliver(*it, methodName, result);
            removeWaiting(*it);
            return;
        }
        return;
    }
    bool metInFlight = false;
    for (auto it = snapshot.rbegin(); it != snapshot.rend(); ++it) {
        const auto& call = *it;
        if (call->name != methodName) continue;
        if (std::find(methodsWaitingReturn.begin(), methodsWaitingReturn.end(), call) ==
            methodsWaitingReturn.end())
            continue;
        auto key = cacheKey(call->name, call->args);
        const bool inFlight = call->queryResult && waitingReturn.count(key) && waitingReturn[key];
        deliver(call, methodName, result);
        removeWaiting(call);
        if (inFlight) metInFlight = true;
        if (!metInFlight) return;
    }
}

void DIVUSharedController::setMethodException(const std::string& methodName, const pf::Value& error,
                                              int32_t callbackId) {
    const auto snapshot = methodsWaitingReturn;
    for (const auto& call : snapshot) {
        const bool match = callbackId != -1 ? call->callbackId == callbackId : call->name == methodName;
        if (!match) continue;
        if (call->errorCallback)
            call->errorCallback(error);
        else if (call->queryResult)
            onResult(methodName, call->args, pf::Value::null());
        else if (call->callback)
            call->callback(pf::Value::null());
        removeWaiting(call);
        return;
    }
}

// ---------------------------------------------------------------- version check and retry queue

void DIVUSharedController::checkNetworkVersion() {
    versionLimit_.cancel();
    versionLimit_ = pf::EventLoop::current().schedule(
        VERSION_CHECK_LIMIT_MS, [this] { checkNetworkVersionTimeout(); }, owner_);
    propagateMethodWithErrorCallback(
        "MobileLoginHandler.checkNetworkVersion",
        [this](const pf::Value& r) { onCheckNetworkVersionResult(r); }, {},
        pf::List::make({MOBILE_NETWORK_VERSION}));
}

void DIVUSharedController::onCheckNetworkVersionResult(const pf::Value& result) {
    // Any answer ends the time limit: a refusal is not a connection error.
    versionLimit_.cancel();
    if (result.toBoolean()) {
        std::string queue;
        for (size_t i = 0; i < methodsWaitingToRetry.size(); ++i)
            queue += (i ? "," : "") + methodsWaitingToRetry[i].toString();
        logger_.debug("Successfully connected to server. Methods to flush: " + queue);
        connectedAndVersionChecked = true;
        if (!ignoreConnectionErrors) dispatchEvent(COMPLETE_EVENT);
        flushRetryQueue();
    } else {
        logger_.debug("Wrong network version.");
        connectionFailed = true;
        dispatchEvent(WRONG_VERSION_EVENT);
    }
}

void DIVUSharedController::checkNetworkVersionTimeout() {
    if (connectionOpened && !connectedAndVersionChecked) raiseConnectionError();
}

void DIVUSharedController::flushRetryQueue() {
    auto queue = std::move(methodsWaitingToRetry);
    methodsWaitingToRetry.clear();
    bool loginSeen = false, cashSeen = false;
    int n = 0;
    for (auto& entry : queue) {
        if (entry.method == LOGIN_METHOD) {
            if (loginSeen) continue;
            loginSeen = true;
        }
        if (entry.method == INCREMENT_CASH_METHOD) {
            if (cashSeen) {
                pf::trace("skip incrementUserCash to avoid exploit");
                continue;
            }
            cashSeen = true;
        }
        if (entry.expirationDate != 0 && entry.expirationDate < now()) {
            pf::trace("call expired " + entry.toString());
            continue;
        }
        const int64_t delay = 1000 + 100 * n++;
        pf::EventLoop::current().schedule(
            delay,
            [this, e = entry] {
                propagateMethodWithErrorCallback(e.method, e.callback, e.errorCallback, e.parameters);
            },
            owner_);
    }
}

// ---------------------------------------------------------------- silence watch and idle mode

void DIVUSharedController::markAlive() {
    lastMsgTime_ = now();
}

void DIVUSharedController::checkNetwork() {
    if (!connectedAndVersionChecked || ignoreConnectionErrors) return;
    const int64_t silence = now() - lastMsgTime_;
    const double third = timeout / 3.0;
    if (silence > timeout) {
        log("timeout error " + std::to_string(silence), DEBUG);
        closeConnection();
        raiseConnectionError();
    } else if (silence >= third && !checkingConnection_) {
        log("CHECKING_CONNECTION_EVENT", DEBUG);
        checkingConnection_ = true;
        dispatchEvent(CHECKING_CONNECTION_EVENT);
        try {
            sendHeartBeat();
        } catch (const std::exception& e) {
            log(std::string("heart beat error ") + e.what(), DEBUG);
        }
    } else if (silence < third && checkingConnection_) {
        checkingConnection_ = false;
        dispatchEvent(CONNECTION_FINE_EVENT);
    }
}

void DIVUSharedController::setNetworkTimeout(int ms) {
    auto* c = getInstance();
    if (!c) return;
    c->timeout = ms;
    c->propagateMethod("MobileLoginHandler.setHeartBeatTimeout", {ms});
}

void DIVUSharedController::restoreDefaultNetworkTimeout() {
    auto* c = getInstance();
    Logger::getLogger("connection::DIVUSharedController", true).debug("restoreDefaultNetworkTimeout");
    if (!c || c->timeout == DEFAULT_NETWORK_TIMEOUT) return;
    c->timeout = DEFAULT_NETWORK_TIMEOUT;
    c->propagateMethodWithErrorCallback("MobileLoginHandler.setHeartBeatTimeout", {}, {},
                                        pf::List::make({DEFAULT_SERVER_HEARTBEAT_TIMEOUT}), true);
    c->markAlive();
}

void DIVUSharedController::setNetworkInIdleMode() {
    auto* c = getInstance();
    if (!c) return;
    c->ignoreConnectionErrors = true;
    setNetworkTimeout(IDLE_NETWORK_TIMEOUT);
}

void DIVUSharedController::restoreNetwork() {
    auto* c = getInstance();
    if (!c) return;
    c->ignoreConnectionErrors = false;
    restoreDefaultNetworkTimeout();
}

// ---------------------------------------------------------------- cached queries

std::string DIVUSharedController::cacheKey(const std::string& method, const pf::ListPtr& arguments) {
    if (!arguments || arguments->empty()) return method;
    return method + arguments->join(",");
}

void DIVUSharedController::get(const std::string& method, ResultCallback callback, int cacheTime,
                               pf::ListPtr arguments, bool byName, bool retry, DIVUShared* shared) {
    const int64_t t = now();
    auto answer = [&](const pf::Value& v) {
        try {
            if (callback) callback(v);
        } catch (const std::exception& e) {
            logError(e);
        }
    };
    if (byName) {
        auto ct = cachesTime.find(method);
        if (ct != cachesTime.end() && t - ct->second < cacheTime) {
            logger_.debug("get " + method + " no args from cache: " + methodReturnCache[method].toText());
            answer(methodReturnCache[method]);
            return;
        }
    }
    const std::string key = cacheKey(method, arguments);
    auto ct = cachesTime.find(key);
    if (ct != cachesTime.end() && t - ct->second < cacheTime) {
        logger_.debug("get " + method + " from cache: " + methodReturnCache[key].toText());
        answer(methodReturnCache[key]);
        return;
    }
    auto cached = methodReturnCache.find(key);
    logger_.debug("get " + method + " not cached: " +
                  (cached == methodReturnCache.end() ? std::string("undefined") : cached->second.toText()) +
                  " age: " + (ct == cachesTime.end() ? std::string("NaN") : std::to_string(t - ct->second)));
    callbackList.push_back(
        std::make_shared<MethodReturn>(method, arguments, callback, nullptr, byName, shared));
    if (!waitingReturn[key]) {
        const bool sent = [&] {
            if (!socket_.connected()) {
                // The not-connected rules decide (queue, reconnect or drop).
                return propagateMethodWithErrorCallback(
                    method, [this, method, arguments](const pf::Value& r) { onResult(method, arguments, r); },
                    {}, arguments, retry, shared);
            }
            return write(
                method, [](const pf::Value&) {}, {}, arguments, shared, true);
        }();
        waitingReturn[key] = sent;
    } else {
        logger_.debug("waiting return for method: " + method +
                      " parameters: " + (arguments ? CallText::argsToString(*arguments) : std::string()));
    }
}

void DIVUSharedController::updateResultCache(const std::string& method, const pf::ListPtr& arguments,
                                             const pf::Value& result) {
    const std::string key = cacheKey(method, arguments);
    methodReturnCache[key] = result;
    cachesTime[key] = now();
    waitingReturn[key] = false;
}

int64_t DIVUSharedController::incrementResultCache(const std::string& method, int64_t increment) {
    auto it = methodReturnCache.find(method);
    if (it == methodReturnCache.end() || !it->second.toBoolean()) return 0;
    waitingReturn[method] = false;
    const int64_t value = increment + static_cast<int64_t>(it->second.toNumber());
    it->second = pf::Value(static_cast<long long>(value));
    cachesTime[method] = now();
    return value;
}

void DIVUSharedController::cleanCache() {
    methodReturnCache.clear();
    cachesTime.clear();
    callbackList.clear();
    waitingReturn.clear();
}

void DIVUSharedController::onResult(const std::string& method, const pf::ListPtr& args,
                                    const pf::Value& result) {
    updateResultCache(method, args, result);
    const std::string text = args ? args->join(",") : std::string();
    std::vector<std::shared_ptr<MethodReturn>> served;
    // Served queries leave the list even when a later callback throws.
    struct Cleanup {
        DIVUSharedController* c;
        std::vector<std::shared_ptr<MethodReturn>>* served;
        ~Cleanup() {
            auto& list = c->callbackList;
            list.erase(std::remove_if(list.begin(), list.end(),
                                      [&](const auto& q) {
                                          return std::find(served->begin(), served->end(), q) !=
                                                 served->end();
                                      }),
                       list.end());
        }
    } cleanup{this, &served};
    const auto pending = callbackList;
    for (const auto& q : pending) {
        if (q->name != method) continue;
        const bool same = q->args == args || (q->args ? q->args->join(",") : std::string()) == text;
        if (!same) continue;
        served.push_back(q);
        if (q->callback) q->callback(result);
        if (q->cacheOnlyByMethodName) updateResultCache(method, nullptr, result);
    }
}

// ---------------------------------------------------------------- endpoints

void DIVUSharedController::addShared(DIVUShared* shared) {
    shareds.push_back(shared);
    logger_.debug("ADD SHARED COUNT: {} {}", shareds.size(), listText(shareds));
}

void DIVUSharedController::removeShared(DIVUShared* shared) {
    logger_.debug("removing SHARED: {}", shared->toString());
    logger_.debug("remove SHARED COUNT1: {} {}", shareds.size(), listText(shareds));
    shareds.erase(std::remove(shareds.begin(), shareds.end(), shared), shareds.end());
    logger_.debug("remove SHARED COUNT2: {} {}", shareds.size(), listText(shareds));
    removeMethodsReturnFromThisShared(shared);
}

void DIVUSharedController::removeMethodsReturnFromThisShared(DIVUShared* shared) {
    for (size_t i = methodsWaitingReturn.size(); i-- > 0;) {
        auto call = methodsWaitingReturn[i];
        logger_.debug("existing callback " + call->toString() + " " +
                      (call->shared ? call->shared->toString() : std::string("null")));
        if (call->shared != shared) continue;
        logger_.debug("remove callback " + call->toString());
        waitingReturn[cacheKey(call->name, call->args)] = false;
        methodsWaitingReturn.erase(methodsWaitingReturn.begin() + static_cast<long>(i));
    }
}

// ---------------------------------------------------------------- log forwarding

void DIVUSharedController::log(const std::string& text, int level, bool print) {
    addLog(text);
    if (print) pf::trace(text);
    bool cut = false;
    std::string line = cutUnits(text, MAX_SERVER_LOG_CHARS, cut);
    if (cut) line += "...(truncated)";
    auto& s = statics();
    auto* c = s.instance.get();
    if (c && c->connectedAndVersionChecked && c->socket_.connected()) {
        c->write(LOG_METHOD, {}, {}, pf::List::make({level, line, ""}), nullptr, false);
    } else {
        if (s.pending.size() >= MAX_PENDING_LOG_LINES) s.pending.erase(s.pending.begin());
        s.pending.push_back(line);
    }
    if (s.services.analyticsLog) s.services.analyticsLog(line);
}

void DIVUSharedController::sendPendingMessages() {
    auto& s = statics();
    auto* c = s.instance.get();
    if (!c) return;
    auto lines = std::move(s.pending);
    s.pending.clear();
    for (const auto& line : lines)
        c->write(LOG_METHOD, {}, {}, pf::List::make({1, line, ""}), nullptr, false);
}

void DIVUSharedController::logError(const std::exception& error) {
    std::string text = "Uncaught Error: ErrorID: 0 ErrorMsg: " + Logger::errorName(error) + ": " +
                       error.what() + "\n" + Logger::stackTrace();
    log(text, ERROR);
    if (statics().services.recordError) statics().services.recordError(text);
}

void DIVUSharedController::logError(std::exception_ptr error) {
    try {
        if (error) std::rethrow_exception(error);
    } catch (const std::exception& e) {
        logError(e);
    } catch (...) {
        std::runtime_error unknown("unknown error");
        logError(unknown);
    }
}

std::string DIVUSharedController::argsToString(const pf::Value& arguments) {
    return CallText::argsToString(arguments);
}

void DIVUSharedController::enableLogPanel(bool enabled) {
    auto& s = statics();
    s.panelEnabled = enabled;
    if (enabled) s.panelMade = true;
    if (s.panelMade) s.panel.setVisible(enabled);
}

void DIVUSharedController::addLog(const std::string& text) {
    auto& s = statics();
    if (!s.panelEnabled && !s.panelMade) return;
    s.panelMade = true;
    s.panel.append(text);
}

LogPanel& DIVUSharedController::logPanel() {
    return statics().panel;
}

bool DIVUSharedController::logPanelEnabled() {
    return statics().panelEnabled;
}

const std::vector<std::string>& DIVUSharedController::pendingMsg() {
    return statics().pending;
}

}  // namespace zt
