// Screen: support tickets with their screenshot, abuse reports, the bug report and the chat it holds back.
#include "graphics/screen/Screen.h"

#include <algorithm>
#include <cmath>

#include "connection/DIVUSharedController.h"
#include "graphics/screen/BugReportPanel.h"
#include "graphics/screen/FlagraDialog.h"
#include "graphics/screen/ScreenHooks.h"
#include "graphics/screen/ScreenInternal.h"
#include "graphics/screen/ScreenSideMenu.h"
#include "graphics/screen/ScreenTopMenu.h"
#include "graphics/util/AsyncImageEncoder.h"
#include "graphics/util/LobbySelection.h"
#include "platform/display/BitmapData.h"
#include "utils/DeviceID.h"
#include "utils/DiagnosticUtils.h"
#include "utils/Logger.h"

namespace zt {

using detail::screen::hooks;
using detail::screen::screenLog;
using detail::screen::send;

// ------------------------------------------------------------------ tickets and abuse reports

void Screen::fastScreenshot(pf::DisplayObject* overlay, std::function<void(pf::ByteArrayPtr)> onComplete) {
    // There is one callback slot per screen, so a new request replaces the callback of one still
    // being encoded.
    ticketCallback_ = std::move(onComplete);
    std::weak_ptr<Screen> weak = self();
    // An encoder may finish after the screen is gone; the weak reference then fails to lock and
    // the result is dropped.
    auto deliver = [weak](pf::ByteArrayPtr bytes) {
        if (auto s = weak.lock(); s && s->ticketCallback_) s->ticketCallback_(std::move(bytes));
    };
    auto* stage = getStage();
    if (!stage) {
        // Without a stage there is nothing to draw, but the caller still gets an answer: an empty
        // array.
        deliver(std::make_shared<pf::ByteArray>());
        return;
    }
    auto& h = hooks();
    // The overlay, the web view and the home side menu are hidden only for the draw, to keep them
    // out of the picture. The overlay's earlier state is remembered, so one that was hidden stays
    // hidden afterwards.
    const bool overlayShown = overlay && overlay->visible();
    if (overlay) overlay->setVisible(false);
    const bool webView = h.webViewOpen();
    if (webView) h.setWebViewVisible(false);
    pf::DisplayObject* homeMenu = nullptr;
    if (Screen* a = activeScreen(); a && a->getTopMenu())
        if (auto menu = a->getTopMenu()->sideMenuHome(); menu && menu->onDisplay() && menu->display())
            homeMenu = menu->display();
    if (homeMenu) homeMenu->setVisible(false);

    // The picture is taken at half size, matching the 0.5 scale of the matrix: a 1280 by 720 stage
    // gives 640 by 360. The lower bound of 1 avoids a bitmap without area on a tiny stage.
    const int w = std::max(1, stage->stageWidth() / 2), hgt = std::max(1, stage->stageHeight() / 2);
    auto bitmap = pf::BitmapData::create(w, hgt, false, 0xFF000000);
    bitmap->draw(*stage, pf::Matrix(0.5, 0, 0, 0.5, 0, 0));

    if (overlay) overlay->setVisible(overlayShown);
    if (homeMenu) homeMenu->setVisible(true);
    if (webView) h.setWebViewVisible(true);

    // Judged by the longer side of the full stage, not of the halved bitmap: 1280 or more gives
    // 0.6, anything smaller 0.8.
    const double quality = std::max(stage->stageWidth(), stage->stageHeight()) >= 1280 ? 0.6 : 0.8;
    // Captures the bitmap and quality by value, because it may run from the encoder's callback
    // after this method has returned.
    auto fallback = [bitmap, quality] {
        screenLog().info("Fallback to JPEGEncoder for screenshot encoding");
        // The plain encoder takes a whole percentage, so 0.6 becomes 60; rounding keeps a product
        // just below 60 from turning into 59.
        auto bytes = std::make_shared<pf::ByteArray>(
            bitmap->encode(bitmap->rect(), "jpeg", static_cast<int>(std::lround(quality * 100))));
        // Rewound so that reading starts at the first byte.
        bytes->setPosition(0);
        return bytes;
    };
    auto encoder = h.imageEncoder();
    const bool started = encoder && encoder->encodeJPEG(
                                        bitmap, quality,
                                        [deliver, fallback](pf::ByteArrayPtr data) {
                                            // An encoding without data is made again by the plain encoder.
                                            if (data && data->length() > 0)
                                                deliver(std::move(data));
                                            else
                                                deliver(fallback());
                                        },
                                        [deliver](const std::string& error) {
                                            // A reported error delivers an empty array, unlike a
                                            // completed encoding without data, which goes to the
                                            // fallback.
                                            screenLog().error("Screenshot encoding error: {}", error);
                                            deliver(std::make_shared<pf::ByteArray>());
                                        });
    // Covers both a missing encoder and one that declines to start; the answer then comes before
    // this method returns.
    if (!started) deliver(fallback());
}

// The ticket is sent from the screenshot's callback, so the call usually returns before anything
// goes out if the encoder works in the background.
void Screen::sendTicket(const std::string& text, const std::optional<std::string>& eventData,
                        TicketCallback onSendTicketOk, TicketCallback onSendTickedError,
                        pf::DisplayObject* overlay) {
    auto onScreenshotReady = [text, eventData, ok = std::move(onSendTicketOk),
                              err = std::move(onSendTickedError)](pf::ByteArrayPtr bytes) {
        auto info = DiagnosticUtils::getDiagnosticInfo();
        auto opt = [](const std::optional<std::string>& v) { return v ? pf::Value(*v) : pf::Value::null(); };
        // A ticket can be sent from outside any game: the game is then null and the room type
        // becomes "APP".
        pf::Value game = LobbySelection::selectedGameType ? pf::Value(*LobbySelection::selectedGameType)
                                                          : pf::Value::null();
        // The arguments are positional, so their order is part of the call to the server.
        auto args =
            pf::List::make({text, game, LobbySelection::selectedRoomType.value_or("APP"),
                            DeviceID::getDeviceName(), ScreenHooks::hooks().appAndVersion(),
                            pf::Value(bytes ? bytes : std::make_shared<pf::ByteArray>()), opt(info.osVersion),
                            info.remoteConfigs.value_or(""), opt(info.deviceModel), opt(eventData)});
        // Without a controller nothing is sent and neither callback runs.
        if (auto* c = DIVUSharedController::getInstance())
            c->propagateMethodWithErrorCallback("MobileLoginHandler.sendTicket", ok, err, args);
    };
    try {
        fastScreenshot(overlay, onScreenshotReady);
    } catch (const std::exception& e) {
        screenLog().error("Error taking screenshot for ticket: {}", e.what());
        // A failed screenshot does not hold the ticket back; it goes out with an empty image.
        onScreenshotReady(std::make_shared<pf::ByteArray>());
    }
}

void Screen::openFlagra(const std::vector<std::string>& userList, const std::vector<std::string>& chatText,
                        bool selected, std::function<void(const FlagraDialog::Outcome&)> onOutcome) {
    // The member keeps the dialog alive while it is open; opening another replaces it.
    flagra_ = std::make_shared<FlagraDialog>();
    flagra_->open(userList, chatText, selected, std::move(onOutcome));
}

void Screen::onRoomBlock() {
    send("MobileLoginHandler.setRoomChatBloqued", {true});
}

// ------------------------------------------------------------------ chat and bug report

bool Screen::canOpenChat() const {
    // Chat is held back only while a bug report is open. A report that was never made, or is
    // closed, does not block it.
    return !(bugReport && bugReport->open());
}

void Screen::openChat() {
    if (!canOpenChat() || !background) return;
    // The chat panel placed in the background opens and comes to the front when asked.
    if (auto chat = background->getChildByName("chat")) {
        pf::Event open(OPEN_CHAT);
        chat->dispatchEvent(open);
    }
}

void Screen::openBugReport() {
    // The new report replaces the one held before, and canOpenChat() asks this member. The hook
    // may return null, and then nothing opens.
    bugReport = hooks().newBugReport(*this);
    if (!bugReport) return;
    // The panel is put on the stage before openReport() runs; a report without a display is still
    // opened.
    if (auto* stage = getStage())
        if (auto d = bugReport->display()) stage->addChild(d);
    bugReport->openReport();
}

}  // namespace zt
