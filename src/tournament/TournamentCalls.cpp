/*
 * Sends tournament requests through the shared connection and ties their answers to the life of
 * the asker. ask() reports answers and failures, tell() expects neither, and cached() goes through
 * the controller's get() with a cache time. The owner is tested when a reply arrives, not when the
 * request is sent, so a closed screen is never called back.
 */
#include "tournament/TournamentCalls.h"

#include "connection/DIVUSharedController.h"
#include "platform/loop/EventLoop.h"
#include "utils/Logger.h"

namespace zt {

namespace {

Logger& callsLog() {
    static Logger& log = Logger::getLogger("tournament::TournamentCalls");
    return log;
}

}  // namespace

bool TournamentCalls::ask(const std::string& method, pf::List args, pf::OwnerRef alive, Answer onAnswer,
                          Answer onFailure) {
    auto* controller = DIVUSharedController::getInstance();
    auto fail = [alive, onFailure](const pf::Value& error) {
        if (alive.alive() && onFailure) onFailure(error);
    };
    if (!controller) {
        callsLog().warn("No connection for {}", method);
        // Posted to the event loop, so onFailure runs after ask() has returned and the caller can
        // finish its own setup first.
        pf::EventLoop::current().post([fail] { fail(pf::Value("noInternetConection")); });
        return false;
    }
    auto answer = [alive, onAnswer](const pf::Value& v) {
        if (alive.alive() && onAnswer) onAnswer(v);
    };
    return controller->propagateMethodWithErrorCallback(method, answer, fail,
                                                        std::make_shared<pf::List>(std::move(args)));
}

void TournamentCalls::tell(const std::string& method, pf::List args) {
    if (auto* controller = DIVUSharedController::getInstance())
        controller->propagateMethod(method, std::move(args));
    else
        callsLog().warn("No connection for {}", method);
}

void TournamentCalls::cached(const std::string& method, pf::OwnerRef alive, Answer onAnswer, int cacheMs) {
    auto* controller = DIVUSharedController::getInstance();
    // Without a connection nothing is called or logged, so the caller must not wait for an answer.
    if (!controller) return;
    controller->get(
        method,
        [alive, onAnswer](const pf::Value& v) {
            if (alive.alive() && onAnswer) onAnswer(v);
        },
        cacheMs);
}

}  // namespace zt
