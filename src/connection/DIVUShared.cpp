/*
 * Ties one listener to the shared controller: outgoing calls are handed on, and incoming ones run
 * on the listener through its method table. The endpoint registers itself when built and leaves on
 * close or destruction, unless the controller has detached it first. Calls with a callback and
 * cached queries pass this endpoint along, so their results can be tied to it. Without a listener,
 * incoming calls are refused.
 */
#include "connection/DIVUShared.h"

#include "connection/CallText.h"
#include "connection/DIVUSharedController.h"
#include "utils/Logger.h"

namespace zt {

DIVUShared::DIVUShared(DIVUSharedController& c, SharedListener* listener)
    : controller(c), listener_(listener) {
    // The controller lists endpoints by bare pointer, so this one has to leave the list before its
    // memory goes.
    controller.addShared(this);
}

DIVUShared::~DIVUShared() {
    // An endpoint that dies open must not stay registered.
    if (!closed_) close();
}

void DIVUShared::propagateMethod(const std::string& method, pf::List arguments) {
    controller.propagateMethod(method, std::move(arguments));
}

void DIVUShared::propagateMethodCallback(const std::string& method, ResultCallback callback,
                                         pf::List arguments) {
    controller.propagateMethodWithErrorCallback(
        method, std::move(callback), {}, std::make_shared<pf::List>(std::move(arguments)), false, this);
}

void DIVUShared::propagateMethodWithErrorCallback(const std::string& method, ResultCallback callback,
                                                  ResultCallback errorCallback, pf::List arguments) {
    controller.propagateMethodWithErrorCallback(method, std::move(callback), std::move(errorCallback),
                                                std::make_shared<pf::List>(std::move(arguments)), false,
                                                this);
}

void DIVUShared::get(const std::string& method, ResultCallback callback, int cacheTime,
                     pf::ListPtr arguments) {
    controller.get(method, std::move(callback), cacheTime, std::move(arguments), false, false, this);
}

bool DIVUShared::hasClassAvailableForInvocation(const std::string& className) const {
    // An endpoint without a listener of its own accepts nothing.
    return listener_ && listener_->hasClassAvailableForInvocation(className);
}

void DIVUShared::setListener(SharedListener* listener) {
    if (listener) {
        // A listener used twice is only reported, not refused. Null skips the search, as several
        // endpoints may be without a listener.
        for (DIVUShared* other : controller.getShareds())
            if (other != this && other->listener_ == listener)
                DIVUSharedController::log(
                    "WARNING!!!! Shared listener already in use by another shared " + listener->toString(),
                    DIVUSharedController::DEBUG);
    }
    listener_ = listener;
}

void DIVUShared::processCall(const std::string& className, const std::string& methodName,
                             const pf::List& arguments) {
    // Both tests come before invoke(), so a missing listener or an unknown name ends in a log
    // line.
    if (!listener_ || !listener_->serverMethodTable().has(methodName)) {
        DIVUSharedController::log("Method not found: " + className + "." + methodName + " on " + toString(),
                                  DIVUSharedController::ERROR);
        return;
    }
    try {
        listener_->serverMethodTable().invoke(*listener_, methodName, arguments);
    } catch (const std::exception& e) {
        // The arguments go through maskedArgs() because this line is logged, and a failing call
        // may carry a password.
        DIVUSharedController::log("Error in " + className + "." + methodName + "(" +
                                      CallText::maskedArgs(className + "." + methodName, arguments) +
                                      "):" + Logger::errorName(e) + ":" + ":" + e.what(),
                                  DIVUSharedController::ERROR);
    } catch (...) {
        DIVUSharedController::log("Error in " + className + "." + methodName + "(" +
                                      CallText::maskedArgs(className + "." + methodName, arguments) +
                                      "):unknown::",
                                  DIVUSharedController::ERROR);
    }
}

void DIVUShared::detach() {
    // The controller is walking its list while it calls this, so removeShared() must not run here.
    // With closed_ set, the destructor later leaves the controller reference alone, which by then
    // refers to a destroyed object.
    closed_ = true;
    listener_ = nullptr;
}

void DIVUShared::close() {
    if (!closed_) {
        // Set before removeShared(), so a close() reached again from there does not remove the
        // endpoint twice.
        closed_ = true;
        controller.removeShared(this);
    }
    // Outside the test, so that a listener set after closing is dropped by another close().
    listener_ = nullptr;
}

std::string DIVUShared::toString() const {
    return "DIVUShared of " + (listener_ ? listener_->toString() : std::string("null"));
}

}  // namespace zt
