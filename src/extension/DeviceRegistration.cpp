/*
 * Lets overlapping requests to register share one server call. send() replays an account made
 * moments ago, joins a registration in flight or starts a new one; answered() remembers the
 * account and passes it to those waiting, and reset() forgets it all.
 */
#include "extension/DeviceRegistration.h"

#include <memory>
#include <utility>

#include "connection/DIVUSharedController.h"
#include "extension/ExtensionManager.h"
#include "game/DIVUUser.h"
#include "platform/loop/EventLoop.h"

namespace zt {

int64_t DeviceRegistration::now() {
    auto* loop = pf::EventLoop::currentOrNull();
    return loop ? loop->now() : 0;
}

bool DeviceRegistration::send(const std::string& method, const pf::List& args, Answer onAnswer,
                              Answer onError) {
    // The limit itself is outside the window: with limitMs_ at 5000 and madeAt_ at 1000, a call at
    // 5999 gets the stored account and one at 6000 registers again.
    if (madeAt_ >= 0 && now() - madeAt_ < limitMs_ && DIVUUser::isNotLogged()) {
        // The account was made a moment ago and its sign-in is under way: this road gets it too.
        ExtensionManager::log("DeviceRegistration: " + method +
                              " asked again; the account just made answers");
        if (onAnswer) owner_.callLater([onAnswer, user = made_] { onAnswer(user); });
        return true;
    }
    madeAt_ = -1;
    made_ = pf::Value();
    auto* c = DIVUSharedController::getInstance();
    if (!c) return false;
    if (!request_.join(std::move(onAnswer), std::move(onError))) {
        ExtensionManager::log("DeviceRegistration: a registration is in flight; " + method +
                              " waits for its answer");
        return true;
    }
    // An answer that comes after a reset (or after the services ended) reaches nobody.
    const pf::OwnerRef tie = owner_.ref();
    auto answer = [this, tie](const pf::Value& user) {
        if (tie.alive()) answered(user);
    };
    auto fail = [this, tie](const pf::Value& e) {
        if (tie.alive()) request_.fail(e);
    };
    // The callbacks have already joined, so a refused call must drop the request, or the next
    // send() would wait on it.
    if (!c->propagateMethodWithErrorCallback(method, answer, fail, std::make_shared<pf::List>(args))) {
        request_.drop();
        return false;
    }
    request_.droppedOn(*c, DIVUSharedController::ERROR_EVENT);
    return true;
}

void DeviceRegistration::answered(const pf::Value& user) {
    // The account is stored before the waiters are answered, so one that calls send() again from
    // its callback can find it. A nullish answer is passed on but not remembered.
    if (!user.isNullish()) {
        made_ = user;
        madeAt_ = now();
    }
    request_.answer(user);
}

void DeviceRegistration::reset() {
    owner_.cancelAll();
    request_.drop();
    made_ = pf::Value();
    madeAt_ = -1;
}

}  // namespace zt
