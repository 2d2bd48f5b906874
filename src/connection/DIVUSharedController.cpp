// The controller's life time, the connection, the version check with its retry queue and the silence watch.
#include "connection/DIVUSharedController.h"

#include <stdexcept>

#include "connection/DIVUSharedControllerInternal.h"
#include "platform/loop/EventLoop.h"
#include "platform/loop/Trace.h"
#include "utils/CoreServices.h"
#include "utils/Logger.h"

namespace zt {

namespace detail {

// Built on first use, so it is ready even for code that runs during static initialization.
ControllerStatics& controllerStatics() {
    static ControllerStatics s;
    return s;
}

}  // namespace detail

namespace {

// The core's log lines and its few server calls go through the connection.
const bool kForwardingInstalled = [] {
    Logger::setForwarder({[](const std::string& t, int level) { DIVUSharedController::log(t, level, false); },
                          [](const std::string& t) { DIVUSharedController::addLog(t); }});
    auto& hooks = CoreServices::hooks();
    hooks.log = [](const std::string& t, int level) { DIVUSharedController::log(t, level); };
    hooks.logError = [](const std::string& t) {
        // logError() takes an exception, so the plain text is wrapped in one.
        std::runtime_error e(t);
        DIVUSharedController::logError(e);
    };
    hooks.propagateMethod = [](const std::string& method, const pf::List& args) {
        // Before initInstance() and after destroyInstance() there is no controller, and the call
        // is dropped.
        if (auto* c = DIVUSharedController::getInstance()) c->propagateMethod(method, args);
    };
    hooks.cleanCache = [] {
        if (auto* c = DIVUSharedController::getInstance()) c->cleanCache();
    };
    return true;
}();

}  // namespace

// ---------------------------------------------------------------- lifetime

DIVUSharedController::DIVUSharedController()
    : reader_(MAX_BODY_LENGTH), logger_(Logger::getLogger("connection::DIVUSharedController", true)) {
    (void)kForwardingInstalled;
    // Silence is counted from here on; left at 0, the time would be measured from the clock's
    // origin.
    lastMsgTime_ = now();
    silenceWatch_ = std::make_unique<pf::Timer>(1000, 0, owner_);
    silenceWatch_->addEventListener(
        pf::TimerEvent::TIMER, [this](pf::Event&) { checkNetwork(); }, owner_);
    silenceWatch_->start();
    socket_.setOutputLimit(MAX_PENDING_OUTPUT);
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
    // Timer, tasks and socket listeners capture this controller and are registered under owner_,
    // so they are cancelled before anything they use is torn down.
    owner_.cancelAll();
    // detach() rather than close(): closing would call removeShared() and change the list during
    // this loop.
    for (DIVUShared* s : shareds) s->detach();
    shareds.clear();
    socket_.close();
}

void DIVUSharedController::initInstance() {
    auto& s = detail::controllerStatics();
    // A further call keeps the existing controller and only sets the forwarder again.
    if (!s.instance) s.instance.reset(new DIVUSharedController());
    // Lines written on other threads are handed to this loop.
    Logger::setForwarder({[](const std::string& t, int level) { log(t, level, false); },
                          [](const std::string& t) { addLog(t); }});
}

DIVUSharedController* DIVUSharedController::getInstance() {
    return detail::controllerStatics().instance.get();
}

void DIVUSharedController::destroyInstance() {
    detail::controllerStatics().instance.reset();
}

void DIVUSharedController::setServices(ConnectionServices services) {
    detail::controllerStatics().services = std::move(services);
}

const ConnectionServices& DIVUSharedController::services() {
    return detail::controllerStatics().services;
}

int64_t DIVUSharedController::now() const {
    return pf::EventLoop::current().now();
}

// ---------------------------------------------------------------- connection

void DIVUSharedController::connect(const std::string& host, int port) {
    // An open, connected or opening socket makes connect() return with a logged error and its
    // state untouched. A new attempt therefore needs closeConnection() or a reported failure
    // first.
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
    // A new epoch makes an error posted by raiseConnectionErrorLater() during an earlier
    // connection drop itself.
    ++connectionEpoch_;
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
    // Each attempt may report one error of its own.
    errorSent = false;
    if (!started) {
        // No socket event will follow: report the failure on a later turn so
        // the shell's reconnection runs and a later connect can start afresh.
        openingConnection = false;
        pf::EventLoop::current().post([this] { raiseConnectionError(); }, owner_);
    }
}

void DIVUSharedController::onConnect() {
    // An unfinished frame of the previous connection must not be joined to the first bytes of this
    // one.
    reader_.reset();
    renamesFullTold_ = false;
    connectionOpened = true;
    openingConnection = false;
    ++connectionEpoch_;
    reconnectionAllowed = true;
    logger_.debug("Connected socket, checking network version...");
    // An open socket is not yet a usable connection: isConnected() turns true only when the server
    // accepts the version.
    checkNetworkVersion();
    sendPendingMessages();
    reconnectionMsg.clear();
}

void DIVUSharedController::onError() {
    connectedAndVersionChecked = false;
    connectionOpened = false;
    openingConnection = false;
    ++connectionEpoch_;
    // The state above is reset even when no event goes out. errorSent limits an attempt to one
    // event, however many socket errors arrive, and ignoreConnectionErrors holts it back entirely.
    if (errorSent || ignoreConnectionErrors) return;
    errorSent = true;
    pf::ErrorEvent e(ERROR_EVENT, "connection error");
    dispatchEvent(e);
}

void DIVUSharedController::raiseConnectionError() {
    onError();
}

void DIVUSharedController::raiseConnectionErrorLater() {
    // The epoch is kept by value. If it is 7 here and a reconnect moves it to 8 before the task
    // runs, the old failure is ignored.
    const uint64_t epoch = connectionEpoch_;
    pf::EventLoop::current().post(
        [this, epoch] {
            if (epoch == connectionEpoch_ && !socket_.connected()) onError();
        },
        owner_);
}

void DIVUSharedController::onServerClosedConnection() {
    // A close before the version is accepted is not reported here; the time limit set in
    // checkNetworkVersion() still raises the error while connectionOpened stands.
    if (!connectedAndVersionChecked || ignoreConnectionErrors) return;
    logger_.debug("onServerClosedConnection [Event type=\"close\"]");
    ++connectionEpoch_;
    connectedAndVersionChecked = false;
    connectionOpened = false;
    openingConnection = false;
    // The server installed these renamings over this connection, so they must not be applied to
    // calls of the next one.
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
            // The closing byte is flushed before the socket closes, or it could be lost in the
            // output buffer.
            socket_.writeByte(CLOSE_BYTE);
            socket_.flush();
        }
        socket_.close();
    } catch (const std::exception& e) {
        logger_.exception("closeConnection", e);
        // A failed farewell must not leave the socket open; the state below is reset either way.
        socket_.close();
    }
    logger_.debug("Connection closed");
    ++connectionEpoch_;
    connectedAndVersionChecked = false;
    connectionOpened = false;
    openingConnection = false;
    connectionFailed = false;
    clientMethodsMapVersion.clear();
    clientMethodsMap.clear();
    clientClassesMap.clear();
}

void DIVUSharedController::setReconnectionAllowed(bool allowed, const pf::Value& message) {
    reconnectionAllowed = allowed;
    // Null and undefined both give an empty message, and onConnect() clears it as well.
    reconnectionMsg = message.isNullish() ? std::string() : message.toText();
}

// ---------------------------------------------------------------- version check and retry queue

void DIVUSharedController::checkNetworkVersion() {
    // An earlier limit is cancelled first, so that it cannot end the new check too soon.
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
    // A refusal leaves connectedAndVersionChecked false and the retry queue as it is; only an
    // accepted version flushes it.
    if (result.toBoolean()) {
        std::string queue;
        for (size_t i = 0; i < methodsWaitingToRetry.size(); ++i)
            queue += (i ? "," : "") + methodsWaitingToRetry[i].toString();
        logger_.debug("Successfully connected to server. Methods to flush: " + queue);
        // Set before the event and the flush, so that listeners already see isConnected() answer
        // true.
        connectedAndVersionChecked = true;
        // An error told while the attempt was under way (a call that found no connection yet) was
        // not this connection's: its own drop is still told, or the app would never call again.
        errorSent = false;
        if (!ignoreConnectionErrors) dispatchEvent(COMPLETE_EVENT);
        flushRetryQueue();
    } else {
        logger_.debug("Wrong network version.");
        connectionFailed = true;
        dispatchEvent(WRONG_VERSION_EVENT);
    }
}

void DIVUSharedController::checkNetworkVersionTimeout() {
    // When the limit runs out, the connection may already be gone or accepted, and then there is
    // nothing to report.
    if (!connectionOpened || connectedAndVersionChecked) return;
    // The shell's reconnection closes the socket before it connects again.
    raiseConnectionError();
}

void DIVUSharedController::flushRetryQueue() {
    // The queue is taken out first, leaving an empty one for calls that have to wait from now on.
    auto queue = std::move(methodsWaitingToRetry);
    methodsWaitingToRetry.clear();
    bool loginSeen = false, cashSeen = false;
    int n = 0;
    for (auto& entry : queue) {
        if (entry.method == LOGIN_METHOD) {
            // One login is enough for a connection, so repeated ones in the queue are skipped.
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
        // An expiration date of 0 means the call never expires; one that equals the present time
        // is still sent.
        if (entry.expirationDate != 0 && entry.expirationDate < now()) {
            pf::trace("call expired " + entry.toString());
            continue;
        }
        // n grows only for calls that are kept, so login, login, X go out as login after 1000 ms
        // and X after 1100 ms. The rising delays keep the queue's order.
        const int64_t delay = 1000 + 100 * n++;
        // The entry is copied into the task, because the local queue is gone when the task runs.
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
    // The training set-up marks the connection usable once the internet answers, with no connection
    // opened: there is no silence to watch then, and a time-out would raise a connection error in
    // the middle of an offline match.
    if (!connectedAndVersionChecked || ignoreConnectionErrors || !connectionOpened) return;
    // With the default timeout of 46000 ms a third is about 15333 ms: a silence of 16000 ms sends
    // a heart beat, and one of 46001 ms closes the connection.
    const int64_t silence = now() - lastMsgTime_;
    const double third = timeout / 3.0;
    if (silence > timeout) {
        log("timeout error " + std::to_string(silence), DEBUG);
        closeConnection();
        // closeConnection() dispatches no event itself, so the error is raised separately to tell
        // the listeners.
        raiseConnectionError();
    } else if (silence >= third && !checkingConnection_) {
        log("CHECKING_CONNECTION_EVENT", DEBUG);
        // Set before the event and the heart beat, so a silent stretch gets one of each rather
        // than one at every tick.
        checkingConnection_ = true;
        dispatchEvent(CHECKING_CONNECTION_EVENT);
        try {
            sendHeartBeat();
        } catch (const std::exception& e) {
            log(std::string("heart beat error ") + e.what(), DEBUG);
        }
    } else if (silence < third && checkingConnection_) {
        // Reached only after markAlive() has brought the silence back under a third of the
        // timeout.
        checkingConnection_ = false;
        dispatchEvent(CONNECTION_FINE_EVENT);
    }
}

void DIVUSharedController::setNetworkTimeout(int ms) {
    auto* c = getInstance();
    if (!c) return;
    // The local limit changes at once, whether or not the message to the server gets through.
    c->timeout = ms;
    c->propagateMethod("MobileLoginHandler.setHeartBeatTimeout", {ms});
}

void DIVUSharedController::restoreDefaultNetworkTimeout() {
    auto* c = getInstance();
    Logger::getLogger("connection::DIVUSharedController", true).debug("restoreDefaultNetworkTimeout");
    // At the default already, nothing is sent and the silence count goes on unchanged.
    if (!c || c->timeout == DEFAULT_NETWORK_TIMEOUT) return;
    c->timeout = DEFAULT_NETWORK_TIMEOUT;
    // The server is told 45000 ms while this side waits 46000 ms, one second longer. The last
    // argument asks for a retry if the call cannot be sent now.
    c->propagateMethodWithErrorCallback("MobileLoginHandler.setHeartBeatTimeout", {}, {},
                                        pf::List::make({DEFAULT_SERVER_HEARTBEAT_TIMEOUT}), true);
    // Silence gathered under a longer limit must not count against the short one: 200000 ms is
    // fine in idle mode but would be a time-out at the next check.
    c->markAlive();
}

void DIVUSharedController::setNetworkInIdleMode() {
    auto* c = getInstance();
    if (!c) return;
    ++c->idleModeRequests_;
    // While this is set, checkNetwork() returns early and connection errors are not dispatched, so
    // an idle app is not disturbed by them.
    c->ignoreConnectionErrors = true;
    setNetworkTimeout(IDLE_NETWORK_TIMEOUT);
}

void DIVUSharedController::restoreNetwork() {
    auto* c = getInstance();
    if (!c) return;
    // Errors are reported again even if the timeout turns out to be at its default and the next
    // call returns early.
    c->ignoreConnectionErrors = false;
    restoreDefaultNetworkTimeout();
}

uint64_t DIVUSharedController::idleModeRequests() {
    auto* c = getInstance();
    // Without a controller the answer is 0, the same as for a controller that has had no request
    // yet.
    return c ? c->idleModeRequests_ : 0;
}

}  // namespace zt
