// The feedback form of a low rating: its text goes to the support team as a ticket.
#include "connection/DIVUSharedController.h"
#include "graphics/component/RatingOverlay.h"
#include "graphics/screen/Screen.h"
#include "graphics/screen/ScreenHooks.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "platform/value/Value.h"
#include "utils/DeviceID.h"
#include "utils/Logger.h"
#include "utils/Register.h"
#include "utils/ResourceBundle.h"

namespace zt {

// Selects the orientation's form frame first, then works on that clip's children by name. A
// missing "opinion" field or send caption is skipped; without a "send" child the method returns
// early and sendBound_ stays false, so a later call can still bind the click.
void RatingOverlay::showFeedbackForm() {
    gotoAndStop(landscape() ? 5 : 2);
    setTitle("howWeCanImprove");
    if (auto opinion = std::dynamic_pointer_cast<pf::TextField>(getChildByName("opinion")))
        opinion->setText("");
    auto send = getChildByName("send");
    if (!send) return;
    if (auto label = std::dynamic_pointer_cast<pf::TextField>(
            std::dynamic_pointer_cast<pf::DisplayObjectContainer>(send)
                ? std::dynamic_pointer_cast<pf::DisplayObjectContainer>(send)->getChildByName("sendTxt")
                : nullptr)) {
        label->setText(ResourceBundle::get("send"));
        label->setMouseEnabled(false);
    }
    // The form can be shown again on the same overlay, but the click listener is added once; a
    // second one would run onSendOpinion twice for each click.
    if (sendBound_) return;
    sendBound_ = true;
    // The listener holds the overlay weakly: the button is its child, and a strong pointer would
    // form a cycle that keeps both alive. shared_from_this also requires the overlay to be owned
    // by a shared_ptr already.
    std::weak_ptr<RatingOverlay> weak = std::static_pointer_cast<RatingOverlay>(shared_from_this());
    send->addEventListener(
        pf::MouseEvent::CLICK,
        [weak](pf::Event&) {
            if (auto me = weak.lock()) me->onSendOpinion();
        },
        owner());
    Screen::addFeedback(send.get());
}

void RatingOverlay::onSendOpinion() {
    // The flag is set at the end of this method, so a text refused for its length leaves it false
    // and the user can add words and send again.
    if (alreadySent) return;
    auto opinion = std::dynamic_pointer_cast<pf::TextField>(getChildByName("opinion"));
    const std::string text = opinion ? opinion->text() : std::string();
    // Length is counted in UTF-16 units, not bytes: "é" counts as 1 and most emoji as 2. A text of
    // exactly MIN_OPINION units passes.
    if (pf::utf16Length(text) < static_cast<size_t>(MIN_OPINION)) {
        Screen::showOverlayInStage(ResourceBundle::get("minimumMsgSize", MIN_OPINION));
        return;
    }
    setTitle("sending");
    Screen::showSimpleLoading();
    std::weak_ptr<RatingOverlay> weak = std::static_pointer_cast<RatingOverlay>(shared_from_this());
    // Whatever the server answers, the user is thanked: the ticket is the team's to read.
    auto answered = [weak](const pf::Value&) {
        if (auto me = weak.lock()) me->onOpinionAnswered();
    };
    auto args =
        pf::List::make({text, "USER_FEEDBACK", "Rating - " + std::to_string(stars_),
                        DeviceID::getDeviceName(), ScreenHooks::hooks().appAndVersion(), pf::Value::null()});
    if (auto* c = DIVUSharedController::getInstance())
        c->propagateMethodWithErrorCallback("MobileLoginHandler.sendTicket", answered, answered, args);
    else
        Logger::getLogger("graphics::RatingOverlay").warn("no connection: the feedback ticket is not sent");
    alreadySent = true;
}

// Serves as the answer to both success and error, and takes down the loading that onSendOpinion
// put up.
void RatingOverlay::onOpinionAnswered() {
    gotoAndStop(landscape() ? 6 : 3);
    // To the front of the stage, also when it was closed while the ticket travelled: the thanks show.
    if (auto* stage = Screen::getStage())
        stage->addChild(std::static_pointer_cast<pf::DisplayObject>(shared_from_this()));
    Screen::removeSimpleLoading();
    setTitle("messageSentWithSucess");
    setDesc("thankYouFeedback");
    markRated();
}

}  // namespace zt
