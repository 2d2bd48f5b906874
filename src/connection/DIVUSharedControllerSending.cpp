// The controller's sending: remote calls while connected, queued or dropped while not, and heart beats.
#include "connection/DIVUSharedController.h"

#include "connection/CallText.h"
#include "game/DIVUUser.h"
#include "platform/value/Utf8Text.h"
#include "serialization/Serializer.h"
#include "utils/DeviceID.h"
#include "utils/Logger.h"
#include "utils/ResourceBundle.h"

namespace zt {

// ---------------------------------------------------------------- sending

std::string DIVUSharedController::argText(const std::string& method, const pf::ListPtr& args) const {
    return args ? CallText::maskedArgs(method, *args) : std::string();
}

void DIVUSharedController::logSkippedSend(const std::string& method, const pf::ListPtr& arguments) {
    logger_.error(">> not connected! Skip send " + method + "(" + argText(method, arguments) + ")");
}

bool DIVUSharedController::propagateMethod(const std::string& method, pf::List arguments) {
    // With neither callback nor retry, a call made while offline is logged and dropped, unless the
    // reconnect rules queue it.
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

// While offline the rules are tried in order: queue and reconnect, queue for later, the offline
// callback, a connection error, a logged drop. True means written or queued, not answered.
bool DIVUSharedController::propagateMethodWithErrorCallback(
    const std::string& method, ResultCallback callback, ResultCallback errorCallback, pf::ListPtr arguments,
    bool retry, DIVUShared* shared, std::function<void()> offlineCallback) {
    const bool isLog = method == LOG_METHOD;
    if (!socket_.connected()) {
        // Log lines never start a reconnect, and neither does a call made while a connection is
        // being opened or before a host is known.
        if (!isLog && ignoreConnectionErrors && !hostName_.empty() && !openingConnection) {
            if (DIVUUser::isLogged() && !reconnectionAllowed) {
                // A logged-in user who may not reconnect is replaced by a new one, and the call is
                // dropped without running its callbacks.
                DIVUUser::setInstance(std::make_shared<DIVUUser>("-1", ResourceBundle::get("player")));
                return false;
            }
            logger_.logtrace(">> Method to retry after reconnect: " + method + "(" +
                             argText(method, arguments) + ")");
            // The sign-in is queued ahead of the call, so that going through the queue in order
            // signs the user in before the call is repeated.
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
            // Connecting comes last, when the queue already holds everything to be repeated.
            connect(hostName_, portNumber_);
            return true;
        }
        if (retry) {
            logger_.debug(">> Method to retry later: " + method + "(" + argText(method, arguments) + ")");
            methodsWaitingToRetry.emplace_back(method, arguments, callback, errorCallback, 0);
            return true;
        }
        // The offline callback takes the place of both the log line and the connection error. It
        // is not run when the call was queued above.
        if (offlineCallback) {
            offlineCallback();
            return false;
        }
        // A caller who expects an answer causes a connection error to be raised, but the callbacks
        // themselves are not run.
        if (callback || errorCallback) {
            logSkippedSend(method, arguments);
            raiseConnectionErrorLater();
            return false;
        }
        // A log line gets past this and reaches write, which returns false for it without logging;
        // logging a failed log line would only make another one.
        if (!isLog) {
            logSkippedSend(method, arguments);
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
    // Only a call with a callback is registered, and before the body is built, because its
    // callbackId goes into the frame. An error callback alone registers nothing.
    if (callback) {
        waiting = std::make_shared<MethodReturn>(method, arguments, callback, errorCallback, false, shared,
                                                 queryResult);
        methodsWaitingReturn.push_back(waiting);
    }
    // The body is built apart from the socket: its length has to go out before it, and a value
    // that cannot be serialized must not leave half a frame in the stream.
    pf::ByteArray body;
    try {
        if (waiting) body.writeInt(waiting->callbackId);
        // A name made of a text from outside still goes out as UTF-8.
        body.writeUTF(pf::Utf8Text::valid(method) ? method : pf::Utf8Text::mended(method));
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
        raiseConnectionErrorLater();
        if (!isLog)
            logger_.error(">> Not connected! Skip send" + method + "(" + argText(method, arguments) + ")");
        return false;
    }
    try {
        // The first byte tells the receiver whether the body starts with a callbackId. The length
        // that follows covers the body up to and including METHOD_END, but neither this byte nor
        // itself.
        socket_.writeByte(waiting ? METHOD_BEGIN_WITH_CALLBACK : METHOD_BEGIN);
        socket_.writeInt(static_cast<int32_t>(body.length()));
        socket_.writeBytes(body.data(), body.length());
        socket_.flush();
    } catch (const std::exception& e) {
        // Standard exceptions from the socket end here as a result of false, unlike serialization
        // errors, which reach the caller.
        raiseConnectionErrorLater();
        logger_.error(">> Connection error! Skip send" + method + "(" + argText(method, arguments) + ") " +
                      e.what());
        return false;
    }
    return true;
}

void DIVUSharedController::sendHeartBeat() {
    // Socket errors pass to the caller, whereas answerHeartBeats logs a failed flush itself.
    socket_.writeByte(HEART_BEAT);
    socket_.flush();
}

}  // namespace zt
