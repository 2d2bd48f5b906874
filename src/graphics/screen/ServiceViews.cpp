#include "graphics/screen/ServiceViews.h"

#include <algorithm>

#include "extension/AdvertsExtension.h"
#include "extension/RemoveBannerButton.h"
#include "graphics/screen/DesignSpace.h"
#include "graphics/screen/Screen.h"
#include "graphics/screen/ScreenInternal.h"
#include "graphics/util/ClipArt.h"
#include "platform/display/ClipLibrary.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "platform/loop/EventLoop.h"
#include "utils/ResourceBundle.h"
#include "utils/WebViewer.h"

namespace zt {

using detail::screen::removeFromParent;

namespace {

/// On the stage and drawn: it and every parent visible.
bool shownOnStage(const pf::DisplayObject& o) {
    if (!o.stage()) return false;
    for (const pf::DisplayObject* p = &o; p; p = p->parent())
        if (!p->visible()) return false;
    return true;
}

/// What the white page says: the desktop shows no page of its own, so the bar tells where the page
/// went (or that no browser could be started) and offers the address to copy.
void addPageNote(pf::Sprite& bar, const WebViewer::Bar& state, double width) {
    const double left = 60, textWidth = std::max(200.0, width - 2 * left);
    auto note = ClipArt::text(
        "pageNote", ResourceBundle::get(state.browserStarted ? "webViewOpenedInBrowser" : "webViewNoBrowser"),
        26, pf::Palette::TEXT, true, "center", textWidth, 0, true);
    // As tall as its lines: a narrow stage wraps the note.
    note->setHeight(note->textHeight() + 6);
    note->setX(left);
    note->setY(WebViewer::BAR_HEIGHT + 90);
    bar.addChild(note);
    auto address = ClipArt::text("pageAddress", state.address, 22, pf::Palette::PRIMARY, false, "center",
                                 textWidth, 0, true);
    address->setHeight(address->textHeight() + 6);
    address->setSelectable(true);
    address->setX(left);
    address->setY(note->y() + note->height() + 24);
    bar.addChild(address);
}

/// The web viewer's bar: white over the whole screen behind the page, with the back button.
std::shared_ptr<pf::Sprite> makeBar(double shortSide, double longSide, const WebViewer::Bar& state,
                                    double stageWidth) {
    auto bar = std::make_shared<pf::Sprite>();
    bar->setName("webViewBar");
    bar->graphics().beginFill(0xFFFFFF);
    bar->graphics().drawRect(0, 0, shortSide + 1000, longSide);
    bar->graphics().endFill();
    // A hairline where the page starts.
    bar->graphics().beginFill(0xD8DDE6);
    bar->graphics().drawRect(0, WebViewer::BAR_HEIGHT - 3, shortSide + 1000, 1);
    bar->graphics().endFill();
    bar->setX(0);
    bar->setY(2);
    if (auto back = pf::ClipLibrary::create("BackButton")) {
        back->setName("backButton");
        back->setX(12);
        back->setY(-5);
        if (auto label = std::dynamic_pointer_cast<pf::TextField>(
                std::static_pointer_cast<pf::DisplayObjectContainer>(back)->getChildByName("backTxt")))
            label->setText(ResourceBundle::get("back"));
        bar->addChild(back);
    }
    addPageNote(*bar, state, stageWidth);
    return bar;
}

}  // namespace

double ServiceViews::removeBannerCover() {
    auto* stage = Screen::getStage();
    const double scale = DesignSpace::getAppScale();
    if (!stage || scale <= 0) return 0;
    for (const auto& child : stage->children()) {
        if (child->name() != "removeBannerButton" || !shownOnStage(*child)) continue;
        const auto b = child->getBounds(stage);
        return b.height > 0 ? std::max(0.0, (stage->stageHeight() - b.y) / scale) : 0;
    }
    return 0;
}

void ServiceViews::install(pf::Stage& stage) {
    auto views = std::make_shared<ServiceViews>(stage);
    if (auto* loop = pf::EventLoop::currentOrNull())
        loop->addFrameListener([views] { views->sync(); }, stage.owner());
}

ServiceViews::ServiceViews(pf::Stage& stage)
    : stage_(std::static_pointer_cast<pf::Stage>(stage.shared_from_this())) {}

void ServiceViews::sync() {
    // Nothing is drawn before the app's root stands on the stage: the clips are scaled to its design space.
    if (!Screen::rootScreen()) return;
    syncRemoveBanner();
    syncWebViewBar();
}

void ServiceViews::onButtonTap(pf::Event& e) {
    auto state = bannerState_.lock();
    if (!state) return;
    // Only the close mark does something; the rest of the button takes no action.
    for (auto* o = dynamic_cast<pf::DisplayObject*>(e.target()); o; o = o->parent())
        if (o->name() == "fechar") {
            state->tapCloseMark();
            return;
        }
}

void ServiceViews::syncRemoveBanner() {
    auto stage = stage_.lock();
    const auto& state = AdvertsExtension::closeButton;
    if (!stage || !state || !state->onStage) {
        removeFromParent(banner_);
        banner_.reset();
        bannerState_.reset();
        return;
    }
    if (bannerState_.lock() != state || !banner_) {
        // A new button: a new clip, put on top of the stage.
        removeFromParent(banner_);
        banner_ = pf::ClipLibrary::createAs<pf::MovieClip>(RemoveBannerButton::SYMBOL);
        if (!banner_) return;
        banner_->setName("removeBannerButton");
        bannerState_ = state;
        bannerStageW_ = bannerStageH_ = 0;
        frontSeen_ = state->frontRequests;
        banner_->addEventListener(
            pf::MouseEvent::CLICK, [this](pf::Event& e) { onButtonTap(e); }, owner_);
        // A sign-in error put over everything before the banner came stays over its chip.
        const auto& top = stage->children();
        if (!top.empty() && top.back()->name() == "errorOverlay")
            stage->addChildAt(banner_, static_cast<int>(top.size()) - 1);
        else
            stage->addChild(banner_);
    }
    keepAboveTheScreens(*stage);
    if (state->frontRequests != frontSeen_) {
        frontSeen_ = state->frontRequests;
        stage->addChild(banner_);
    }
    auto& clip = *banner_;
    if (clip.frameOfLabel(state->frame) > 0) clip.gotoAndStop(state->frame);
    if (auto fechar = clip.getChildByName("fechar")) fechar->setVisible(state->closeMarkVisible);
    clip.setVisible(state->visible);
    const double w = stage->stageWidth(), h = stage->stageHeight();
    if (state->scaled && (w != bannerStageW_ || h != bannerStageH_)) {
        Screen::scaleObj(&clip);
        bannerStageW_ = w;
        bannerStageH_ = h;
    }
    if (state->height > 0) clip.setHeight(state->height);
    clip.setX(state->x);
    clip.setY(state->y);
}

void ServiceViews::keepAboveTheScreens(pf::Stage& stage) {
    // A screen that comes back on the stage when the one over it closes comes on top: the button goes
    // back above the screens.
    const auto& children = stage.children();
    const int mine = stage.getChildIndex(banner_);
    int top = -1;
    for (int i = static_cast<int>(children.size()) - 1; i > mine && top < 0; --i)
        if (dynamic_cast<const Screen*>(children[static_cast<size_t>(i)].get())) top = i;
    if (mine >= 0 && top > mine) stage.setChildIndex(banner_, top);
}

void ServiceViews::syncWebViewBar() {
    auto stage = stage_.lock();
    auto viewer = WebViewer::current();
    const WebViewer::Bar* state = viewer ? viewer->bar() : nullptr;
    if (!stage || !state || !state->onStage || barViewer_.lock() != viewer) {
        removeFromParent(bar_);
        bar_.reset();
        barViewer_.reset();
        if (!stage || !state || !state->onStage) return;
    }
    if (!bar_) {
        const double shortSide = std::min(stage->stageWidth(), stage->stageHeight());
        const double longSide = std::max(stage->stageWidth(), stage->stageHeight());
        bar_ = makeBar(shortSide, longSide, *state, DesignSpace::isLandscape() ? 1137 : 640);
        barViewer_ = viewer;
        std::weak_ptr<WebViewer> weak = viewer;
        if (auto back = bar_->getChildByName("backButton"))
            back->addEventListener(
                pf::MouseEvent::CLICK,
                [weak](pf::Event&) {
                    if (auto v = weak.lock()) v->close();
                },
                bar_->owner());
        stage->addChild(bar_);
        Screen::scaleObj(bar_.get());
    }
    bar_->setX(state->x);
}

}  // namespace zt
