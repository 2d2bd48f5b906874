/*
 * Fills the ScreenServices hook table with small lambdas that forward to Screen, StageMetrics,
 * DesignSpace and the lobby helpers, so that callers of the hooks need not know the screen
 * classes. The hooks look up the active screen or the stage at call time, so they follow the stack
 * as it changes, and those that need one have an answer for when it is absent. The dialog hooks
 * hand back a closer function that holds its dialog weakly, so it may be called late or more than
 * once.
 */
#include "graphics/screen/PlatformServiceHooks.h"

#include <cmath>

#include "game/GameFactory.h"
#include "graphics/screen/DesignSpace.h"
#include "graphics/screen/Dialog.h"
#include "graphics/screen/DialogKit.h"
#include "graphics/screen/LobbyMusic.h"
#include "graphics/screen/Screen.h"
#include "graphics/util/AnimationPlayer.h"
#include "graphics/util/LobbySelection.h"
#include "graphics/util/StageMetrics.h"
#include "platform/display/BitmapData.h"
#include "platform/display/MouseEvent.h"
#include "utils/ScreenServices.h"

namespace zt {

namespace {

// Does nothing when the object is already gone or has no parent, which lets a button and the
// returned closer both call it for the same dialog.
void removeIt(const std::weak_ptr<pf::DisplayObject>& weak) {
    if (auto d = weak.lock(); d && d->parent()) d->parent()->removeChild(d.get());
}

// Builds the dialog on the wanted frame, fills its texts, wires its buttons and returns the
// closer. The same text goes to both "desc" and "msg", and the yes label to both "labelYes" and
// "label".
std::function<void()> showSharedDialog(const ScreenServices::Dialog& wanted) {
    auto dialog = std::make_shared<Dialog>();
    dialog->gotoAndStop(wanted.frame);
    dialog->setText("title", wanted.title);
    dialog->setText("desc", wanted.text);
    dialog->setText("msg", wanted.text);
    dialog->setText("labelYes", wanted.yesLabel);
    dialog->setText("label", wanted.yesLabel);  // the one button of a confirming frame
    dialog->setText("labelNo", wanted.noLabel);
    // Centres the message in a box of the given height: with a box of 200 and a text 80 high, the
    // field moves down by 60. A text taller than the box gives a negative shift and moves up.
    if (wanted.textBox > 0)
        if (auto t = dialog->textField("msg"))
            t->setY(t->y() + std::round((wanted.textBox - t->textHeight()) / 2));
    // The listeners live on the dialog's own buttons, so a shared pointer in them would form a
    // cycle and keep the dialog alive after its removal.
    std::weak_ptr<pf::DisplayObject> weak = dialog;
    auto wire = [&](std::initializer_list<const char*> names, std::function<void()> fn) {
        for (const char* n : names)
            if (auto b = dialog->element(n))
                b->addEventListener(
                    pf::MouseEvent::CLICK,
                    [weak, fn](pf::Event&) {
                        // The dialog leaves the stage before the callback runs, so a callback that
                        // opens another dialog does not find this one still showing.
                        removeIt(weak);
                        if (fn) fn();
                    },
                    dialog->owner());
    };
    wire({"confirm", "yes", "ok", "okButton", "enterButton"}, wanted.onYes);
    wire({"cancel", "no"}, wanted.onNo);
    wire({"close"}, wanted.onClose);
    if (wanted.buttonFeedback) {
        for (const char* n : {"ok", "close"})
            if (auto b = dialog->element(n)) Screen::addFeedback(b.get());
        Screen::addButtonFeedback(dialog.get());
    }
    if (auto* stage = Screen::getStage()) stage->addChild(dialog);
    Screen::scaleObj(dialog);
    AnimationPlayer::dialogAnimation(*dialog);
    return [weak] { removeIt(weak); };
}

}  // namespace

void PlatformServiceHooks::install() {
    GameFactory::closeActiveBingoTable = [] {
        Screen* a = Screen::activeScreen();
        // The type name is compared as well, so other game tables stay open.
        if (a && a->isGameTable() && a->typeName() == "BingoGameScreen") a->close();
    };
    auto& h = ScreenServices::hooks();
    h.activeScreen = [] {
        Screen* a = Screen::activeScreen();
        return a ? a->getAnalitycsScreenName() : std::string();
    };
    h.activeScreenIsGameTable = [] {
        Screen* a = Screen::activeScreen();
        return a && a->isGameTable();
    };
    h.rewardVideoValue = [] {
        Screen* a = Screen::activeScreen();
        // Without an active screen the value is 100; a fraction is cut off by the cast.
        return static_cast<int>(a ? a->rewardVideoValue() : 100);
    };
    h.updateCoins = [] {
        if (Screen* a = Screen::activeScreen()) a->updateCoins();
    };
    h.isLandscape = [] { return Screen::isLandscape(); };
    h.stageWidth = [] { return static_cast<double>(StageMetrics::stageWidth); };
    h.stageHeight = [] { return static_cast<double>(StageMetrics::stageHeight); };
    h.absolutH = [] { return static_cast<double>(StageMetrics::absolutH); };
    h.longerStageSide = [] { return static_cast<double>(DesignSpace::stageLongSide()); };
    h.portraitBlackbarH = [] { return static_cast<double>(Screen::getPortraitBlackbarH()); };
    h.maxH = [](double height) { return Screen::getMaxH(static_cast<int>(height)); };
    h.stageBackground = [] {
        ScreenServices::Rect r;
        const auto& bar = DesignSpace::stageBg();
        // The bar's bounds count only while it is on a stage; otherwise the default Rect is
        // returned.
        if (bar && bar->stage()) r = {bar->x(), bar->y(), bar->width(), bar->height()};
        return r;
    };
    h.designScaleY = [] {
        // Upright, the design's sides swap, so DESIGN_H is measured against the stage width. A
        // stage of 1000 by 2000 has the ratio 2: if that exceeds DESIGN_RATIO the width limits the
        // scale and the result is 1000 / DESIGN_H, otherwise it is 2000 / DESIGN_W.
        const double w = StageMetrics::stageWidth, hgt = StageMetrics::stageHeight;
        if (Screen::isLandscape()) return hgt / DesignSpace::DESIGN_H;
        return hgt / w > DesignSpace::DESIGN_RATIO ? w / DesignSpace::DESIGN_H : hgt / DesignSpace::DESIGN_W;
    };
    h.loadingBannerShown = [] { return Screen::hasLoadingBanner(); };
    h.showSimpleLoading = [](double seconds) { Screen::showSimpleLoading(static_cast<int>(seconds)); };
    h.removeSimpleLoading = [] { Screen::removeSimpleLoading(); };
    h.showOverlay = [](const ScreenServices::Overlay& o) -> std::function<void()> {
        std::optional<std::string> label;
        if (!o.buttonLabel.empty()) label = o.buttonLabel;
        Screen::ClickHandler onButton;
        // The button handler must be passed in before the dialog exists, so it captures this
        // shared slot, which is filled once showOverlay has returned.
        auto shown = std::make_shared<std::weak_ptr<pf::DisplayObject>>();
        if (o.onButton)
            onButton = [fn = o.onButton, shown](pf::Event&) {
                removeIt(*shown);
                fn();
            };
        auto dialog = Screen::showOverlay(o.text, false, o.forceOnStage, onButton, label);
        *shown = dialog;
        if (dialog && o.closeOnlyCloses)
            if (auto close = dialog->element("close")) {
                // The click listeners already on the close button are dropped first, so that
                // closing only removes the dialog and does not also run the button's action.
                close->removeEventListeners(pf::MouseEvent::CLICK);
                close->addEventListener(
                    pf::MouseEvent::CLICK, [shown](pf::Event&) { removeIt(*shown); }, dialog->owner());
            }
        std::weak_ptr<pf::DisplayObject> weak = dialog;
        return [weak] { removeIt(weak); };
    };
    h.closeChoiceOverlay = [] { Screen::closeChoiceOverlay(); };
    h.showDialog = showSharedDialog;
    h.sendTicket = [](const std::string& text, const std::string& eventData,
                      std::function<void(const std::string&)> onOk, std::function<void()> onError) {
        Screen* a = Screen::activeScreen();
        if (!a) {
            // Without an active screen nothing is sent, and the error callback runs at once,
            // before this hook returns.
            if (onError) onError();
            return;
        }
        a->sendTicket(
            text, eventData.empty() ? std::nullopt : std::optional<std::string>(eventData),
            [onOk](const pf::Value& v) {
                if (onOk) onOk(v.isNullish() ? std::string() : v.toText());
            },
            [onError](const pf::Value&) {
                if (onError) onError();
            });
    };
    h.captureStage = []() -> std::vector<uint8_t> {
        auto* stage = Screen::getStage();
        if (!stage) return {};
        // The bitmap is opaque and starts black, so parts of the stage where nothing is drawn come
        // out black in the picture.
        pf::BitmapData picture(stage->stageWidth(), stage->stageHeight(), false, 0xFF000000);
        picture.draw(*stage);
        return picture.encode(picture.rect(), "png").bytes();
    };
    h.selectedRoomType = [] { return LobbySelection::selectedRoomType.value_or(""); };
    h.isSingle = [] { return Screen::isSingle(); };
    h.stopedSong = [] { LobbyMusic::stopedSong(); };
}

}  // namespace zt
