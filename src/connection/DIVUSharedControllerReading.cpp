// The controller's reading: server frames, the endpoints and the calls run on them or on the controller.
#include "connection/DIVUSharedController.h"

#include <algorithm>

#include "platform/loop/EventLoop.h"
#include "platform/loop/Trace.h"
#include "utils/AppShell.h"
#include "utils/Logger.h"

namespace zt {

namespace {

std::string listText(const std::vector<DIVUShared*>& shareds) {
    std::string out;
    for (size_t i = 0; i < shareds.size(); ++i) {
        if (i) out += ",";
        out += shareds[i]->toString();
    }
    return out;
}

}  // namespace

// ---------------------------------------------------------------- reading

void DIVUSharedController::onSocketData() {
    readMessages();
}

void DIVUSharedController::readMessages() {
    // The test also covers a turn posted by scheduleRead that runs when the connection is no
    // longer open.
    if (!connectionOpened) return;
    readSlice();
    answerHeartBeats();
}

// Flushes the answer byte that readNextMessage wrote. The debt is cleared before the flush, so a
// failing flush is logged once and not repeated for the same beat.
void DIVUSharedController::answerHeartBeats() {
    if (!heartBeatsOwed_) return;
    heartBeatsOwed_ = false;
    if (!socket_.connected()) return;
    try {
        socket_.flush();
    } catch (const std::exception& e) {
        log(std::string("heart beat error ") + e.what(), DEBUG);
    }
}

// Runs frames until the reader needs more bytes or the time is up. The clock is looked at after
// each frame, so a single long call can still exceed READ_SLICE_MS, and at least one frame is
// handled per turn when one is there.
void DIVUSharedController::readSlice() {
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
        // Detail: the handler of uncaught errors reports it as an error line.
        pf::trace(std::string("Exception while reading message: ") + e.what() + "\n" + Logger::stackTrace(),
                  pf::TraceLevel::Detail);
        // A breach of the protocol ends the connection, while any other standard exception, such
        // as one from a called method, is caught below and leaves it open.
        closeConnection();
        raiseConnectionError();
        pf::EventLoop::current().reportUncaught(std::current_exception());
    } catch (const std::exception& e) {
        pf::trace(std::string("Exception while reading message: ") + e.what() + "\n" + Logger::stackTrace(),
                  pf::TraceLevel::Detail);
        // The failed frame's body is consumed; later frames go on a later turn.
        if (socket_.bytesAvailable() > 0) scheduleRead();
        // Reported after the next read is scheduled, so the remaining frames are read whatever the
        // handler does.
        pf::EventLoop::current().reportUncaught(std::current_exception());
    }
}

void DIVUSharedController::scheduleRead() {
    // At most one read is posted at a time, however often this is called before it runs.
    if (readScheduled_) return;
    readScheduled_ = true;
    pf::EventLoop::current().post(
        [this] {
            // Cleared before reading, since the slice may run out again and must then be able to
            // post the next turn.
            readScheduled_ = false;
            readMessages();
        },
        owner_);
}

// Takes one step of the frame reader. True means a step was made and another may follow at once;
// false ends the loop in readSlice until more data arrives.
bool DIVUSharedController::readNextMessage() {
    FrameReader::Call call;
    switch (reader_.step(socket_.input(), call)) {
        case FrameReader::Step::NeedMore:
            return false;
        case FrameReader::Step::HeartBeat:
            markAlive();
            // Answered at once, ahead of the replies to the calls read after it; not at all once
            // the socket has gone (its output was past its bound).
            if (socket_.connected()) {
                socket_.writeByte(HEART_BEAT);
                // Must be set before answerHeartBeats, which returns without flushing when nothing
                // is owed.
                heartBeatsOwed_ = true;
                answerHeartBeats();
            }
            return true;
        case FrameReader::Step::Skipped:
        case FrameReader::Step::Length:
            // These steps have no call to run but still prove that the server is sending, and the
            // loop goes on.
            markAlive();
            return true;
        case FrameReader::Step::Call:
            if (call.mendedTexts > 0)
                logger_.warn(
                    "{} texts of the server's call {} were not valid UTF-8: their bad bytes read as U+FFFD",
                    static_cast<int>(call.mendedTexts), call.method);
            // No markAlive here, as invokeLocalMethod does that itself before it runs the call.
            invokeLocalMethod(call.method, call.args, call.instanceId);
            return true;
    }
    return false;
}

void DIVUSharedController::invokeLocalMethod(const std::string& fullName, const pf::ListPtr& args,
                                             int32_t instanceId) {
    const int64_t started = now();
    // The name is split at its first dot: "A.b.c" gives class "A" and method "b.c". Without a dot
    // the whole name is the class and the method is empty.
    auto dot = fullName.find('.');
    std::string cls = dot == std::string::npos ? fullName : fullName.substr(0, dot);
    std::string method = dot == std::string::npos ? std::string() : fullName.substr(dot + 1);
    // The class is renamed first, because the method renames are kept under the renamed class.
    // With the class rename a to Foo and the rename b to bar under Foo, "a.b" runs as Foo.bar.
    if (clientClassesMap.contains(cls)) cls = clientClassesMap.getValue(cls).toText();
    auto m = clientMethodsMap.find(cls);
    if (m != clientMethodsMap.end()) {
        auto renamed = m->second.find(method);
        if (renamed != m->second.end()) method = renamed->second;
    }
    // Done before the call runs, so a call that throws still counts as a sign of life.
    markAlive();
    // Detail: every call the server sends is for the log file (and a verbose console), never for
    // the person at the desktop.
    if (method != "setAvatarImg" && pf::traceEnabled())
        pf::trace("<< Method receive: " + cls + "." + method + "(" + argText(cls + "." + method, args) + ")",
                  pf::TraceLevel::Detail);
    processCall(cls, method, args, instanceId, started);
}

void DIVUSharedController::processCall(const std::string& cls, const std::string& method,
                                       const pf::ListPtr& args, int32_t instanceId, int64_t started) {
    // Calls to the controller itself, such as the answers to waiting calls, go through its own
    // table and are never offered to the endpoints.
    if (cls == "DIVUSharedController") {
        methodTable().invoke(*this, method, *args);
        return;
    }
    // A copy: a call may open or close endpoints.
    auto endpoints = shareds;
    for (DIVUShared* s : endpoints) {
        // An endpoint may have been removed since the copy was taken, and its pointer may then be
        // dead. The search only compares pointers, so it comes before the first use of s.
        if (std::find(shareds.begin(), shareds.end(), s) == shareds.end()) continue;
        if (!s->hasClassAvailableForInvocation(cls)) continue;
        // A call without an id, or an endpoint without one (the sign-in, the rooms), matches any.
        if (instanceId == 0 || s->serverInstanceId == 0 || s->serverInstanceId == instanceId) {
            s->processCall(cls, method, *args);
            return;
        }
        // A wrong id does not end the search. For a call with id 7 and matching endpoints with ids
        // 5 and 7, the first is passed over with this warning and the second runs the call.
        logger_.warn("ignore call {}. Invalid instanceId: {} Expected: {}", method, s->serverInstanceId,
                     instanceId);
    }
    // Reached only when no endpoint took the call, which is then dropped.
    if (!AppShell::isONLINE())
        logger_.warn("Method not handled on client: " + method + "(" + argText(cls + "." + method, args) +
                     ")" + " took: " + std::to_string(now() - started) + "ms handlers: " + listText(shareds));
}

// ---------------------------------------------------------------- control calls

const pf::MethodTable& DIVUSharedController::methodTable() const {
    // Built on the first call and shared from then on. For the two answer methods a callbackId of
    // -1 means that the waiting call is found by its name.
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
    // Versions are compared as text, because setClientMethodsMap stores them as text.
    const std::string v = std::to_string(version);
    const bool held = clientMethodsMap.count(className) != 0;
    if (held && clientMethodsMapVersion.getValue(className).toText() == v) {
        // With the same version held, the server is told so and sends no map. If version "3" is
        // held and 4 is offered, the map is asked for with 4, and setClientMethodsMap answers when
        // it comes.
        propagateMethod("MobileLoginHandler.notifyClientHasMethodsMap", {className});
        return;
    }
    if (held)
        pf::trace("methods map version changed for " + className + " " +
                      clientMethodsMapVersion.getValue(className).toText() + " to " + v,
                  pf::TraceLevel::Detail);
    propagateMethod("MobileLoginHandler.giveMeClientMethodMap", {className, version});
}

void DIVUSharedController::setClientMethodsMap(const std::string& className, const std::string& version,
                                               const pf::MapPtr& map) {
    // The bound stops new classes only; the map of a class already held can still be replaced.
    if (!clientMethodsMap.count(className) && clientMethodsMap.size() >= MAX_METHOD_MAPS) {
        renamesFull("method maps");
        return;
    }
    auto& target = clientMethodsMap[className];
    // The new map replaces the old one as a whole. A null map thus leaves the class without
    // renames, and its methods keep the names the server sends.
    target.clear();
    if (map)
        for (const auto& [k, v] : map->entries()) {
            if (v.isNullish()) continue;
            if (target.size() >= MAX_METHOD_RENAMES && !target.count(k)) {
                // Renames taken up to here stay in force, and the server is still told below that
                // the map is held.
                renamesFull("method renames of " + className);
                break;
            }
            target[k] = v.toText();
        }
    propagateMethod("MobileLoginHandler.notifyClientHasMethodsMap", {className});
    // Recorded only after the server has been told, so the old version stays on record if sending
    // throws.
    clientMethodsMapVersion.put(className, version);
}

void DIVUSharedController::addClientClassesMap(const std::string& serverKey, const std::string& className) {
    // Only a new key is refused at the bound; a known key can still get another class name.
    if (!clientClassesMap.contains(serverKey) && clientClassesMap.entries().size() >= MAX_CLASS_RENAMES) {
        renamesFull("class renames");
        return;
    }
    clientClassesMap.put(serverKey, className);
}

void DIVUSharedController::renamesFull(const std::string& what) {
    // One flag serves all the bounds, so after the first warning the others are silent too.
    if (renamesFullTold_) return;
    renamesFullTold_ = true;
    logger_.warn("The server's " + what + " reached their bound; further ones are ignored");
}

// ---------------------------------------------------------------- endpoints

void DIVUSharedController::addShared(DIVUShared* shared) {
    // The list holds plain pointers and owns nothing, so an endpoint has to be removed before it
    // is destroyed. Endpoints are asked in the order they were added.
    shareds.push_back(shared);
    logger_.debug("ADD SHARED COUNT: {} {}", shareds.size(), listText(shareds));
}

void DIVUSharedController::removeShared(DIVUShared* shared) {
    logger_.debug("removing SHARED: {}", shared->toString());
    logger_.debug("remove SHARED COUNT1: {} {}", shareds.size(), listText(shareds));
    // Drops every entry of this endpoint, even if it was added twice.
    shareds.erase(std::remove(shareds.begin(), shareds.end(), shared), shareds.end());
    logger_.debug("remove SHARED COUNT2: {} {}", shareds.size(), listText(shareds));
    // Calls still waiting for this endpoint go too, so that no late answer runs a callback into an
    // object that has gone.
    removeMethodsReturnFromThisShared(shared);
}

void DIVUSharedController::removeMethodsReturnFromThisShared(DIVUShared* shared) {
    // Walks from the back, so erasing an entry does not shift those still to be visited.
    for (size_t i = methodsWaitingReturn.size(); i-- > 0;) {
        auto call = methodsWaitingReturn[i];
        logger_.debug("existing callback " + call->toString() + " " +
                      (call->shared ? call->shared->toString() : std::string("null")));
        if (call->shared != shared) continue;
        logger_.debug("remove callback " + call->toString());
        // The query no longer counts as in flight; otherwise get would keep waiting for an answer
        // that nothing here would take.
        waitingReturn[cacheKey(call->name, call->args)] = false;
        methodsWaitingReturn.erase(methodsWaitingReturn.begin() + static_cast<long>(i));
    }
}

}  // namespace zt
