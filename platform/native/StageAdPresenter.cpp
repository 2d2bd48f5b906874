/*
 * Shows adverts as named sprites on the stage, with shown_ holding the ones that are up. The show
 * methods build theirs through panel, which replaces one of the same name, and remove takes it
 * down with the listeners it needed. While a panel is up, keepOnTop watches the stage and puts the
 * panels back above the app's content. The stage is held weakly, so each use checks first that it
 * still exists.
 */
#include "platform/native/StageAdPresenter.h"

#include <algorithm>

#include "platform/display/Keyboard.h"
#include "platform/display/KeyboardEvent.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "platform/display/TextFormat.h"
#include "platform/loop/EventLoop.h"
#include "platform/loop/Trace.h"
#include "platform/native/AdsKit.h"
#include "platform/native/FullScreenAd.h"

namespace pf {

namespace {
std::shared_ptr<TextField> label(const std::string& text, double width, double size, uint32_t color) {
    auto t = std::make_shared<TextField>();
    TextFormat f;
    f.size = size;
    f.color = color;
    f.bold = true;
    f.align = std::string("center");
    t->setDefaultTextFormat(f);
    t->setWordWrap(true);
    t->setMultiline(true);
    t->setSelectable(false);
    t->setMouseEnabled(false);
    t->setWidth(width);
    t->setText(text);
    return t;
}
}  // namespace

std::shared_ptr<Sprite> StageAdPresenter::panel(const std::string& name, const AdRect& r, uint32_t fill,
                                                const std::string& text, uint32_t textColor) {
    // Showing a panel again replaces the old one instead of stacking a second under the same name.
    remove(name);
    auto stage = stage_.lock();
    if (!stage) return nullptr;
    auto s = std::make_shared<Sprite>();
    s->setName(name);
    s->graphics().lineStyle(2, 0x9AA5B1);
    s->graphics().beginFill(fill);
    s->graphics().drawRoundRect(0, 0, r.width, r.height, 16, 16);
    s->graphics().endFill();
    s->setX(r.x);
    s->setY(r.y);
    // The text is 16 narrower than the panel and starts at 8, which leaves 8 on each side. Panels
    // higher than 120 get the larger type, and the vertical offset follows the type size.
    auto t = label(text, r.width - 16, r.height > 120 ? 22 : 14, textColor);
    t->setX(8);
    t->setY(r.height / 2 - (r.height > 120 ? 16 : 10));
    s->addChild(t);
    stage->addChild(s);
    shown_[name] = s;
    keepOnTop(*stage);
    return s;
}

void StageAdPresenter::remove(const std::string& name) {
    auto it = shown_.find(name);
    // A name that is not shown is no error; panel relies on this when it clears the way for a
    // first panel.
    if (it == shown_.end()) return;
    if (auto* parent = it->second->parent()) parent->removeChild(it->second);
    shown_.erase(it);
    // The back key is taken from the app only while the full-screen panel is up.
    if (name == FULL_SCREEN && backListener_) {
        if (auto stage = stage_.lock()) stage->removeEventListener(backListener_);
        backListener_ = 0;
    }
    // With the last panel gone there is nothing to keep on top, so the stage listener and the
    // frame listener both go. The ids return to 0, which lets keepOnTop register again.
    if (shown_.empty()) {
        if (auto stage = stage_.lock(); stage && onTopListener_) stage->removeEventListener(onTopListener_);
        onTopListener_ = 0;
        if (auto* loop = EventLoop::currentOrNull(); loop && onTopFrame_)
            loop->removeFrameListener(onTopFrame_);
        onTopFrame_ = 0;
    }
}

void StageAdPresenter::showBanner(const std::string& unitId, const AdRect& rect) {
    // The base presenter is told first, even when there is no stage to draw on.
    AdPresenter::showBanner(unitId, rect);
    auto stage = stage_.lock();
    if (!stage) return;
    // Only the size of rect is used; the place is the middle of the bottom edge. On a 1080 by 1920
    // stage a 320 by 50 banner goes to x 380, y 1870.
    AdRect r = rect;
    r.x = (stage->stageWidth() - rect.width) / 2;
    r.y = stage->stageHeight() - rect.height;
    panel(BANNER, r, 0xE4E7EB, "Advert");
}

void StageAdPresenter::hideBanner(const std::string& unitId) {
    AdPresenter::hideBanner(unitId);
    remove(BANNER);
}

void StageAdPresenter::showNative(const std::string& unitId, const AdRect& rect, const std::string& templ) {
    AdPresenter::showNative(unitId, rect, templ);
    panel(NATIVE, rect, 0xF5F7FA, templ == "SMALL" ? "Sponsored" : "Sponsored\nA game you may like");
}

void StageAdPresenter::hideNative(const std::string& unitId) {
    AdPresenter::hideNative(unitId);
    remove(NATIVE);
}

void StageAdPresenter::showFullScreen(const std::shared_ptr<FullScreenAd>& ad) {
    auto stage = stage_.lock();
    if (!stage) {
        AdPresenter::showFullScreen(ad);
        return;
    }
    // One full-screen advert at a time: a second one asked while the first is up ends at once, so
    // that its caller goes on, and the first stays as it is.
    if (auto up = fullScreenAd_.lock(); up && up != ad && up->onScreen() && shown_.count(FULL_SCREEN)) {
        trace("[advert] " + ad->kindName() + " while another full-screen advert is up: closed at once");
        ad->userClose();
        return;
    }
    // Held weakly: the presenter does not keep the advert alive, and the check above treats a
    // released advert as none.
    fullScreenAd_ = ad;
    const double w = stage->stageWidth(), h = stage->stageHeight();
    // Every kind but the interstitial counts as rewarded, for the text here and the timer below.
    const bool rewarded = ad->kind() != FullScreenAd::Kind::INTERSTITIAL;
    auto screen =
        panel(FULL_SCREEN, {0, 0, w, h}, 0x323F4B,
              rewarded ? "Rewarded advert\nWatch it to the end for your reward" : "Advert", 0xF5F7FA);
    if (!screen) return;
    auto close = std::make_shared<Sprite>();
    close->setName(CLOSE);
    close->graphics().beginFill(0xFFFFFF);
    close->graphics().drawCircle(0, 0, 22);
    close->graphics().endFill();
    close->graphics().lineStyle(4, 0x323F4B);
    close->graphics().moveTo(-8, -8);
    close->graphics().lineTo(8, 8);
    close->graphics().moveTo(8, -8);
    close->graphics().lineTo(-8, 8);
    // The centre is 40 from the top and right edges; with a radius of 22 that leaves a margin of
    // 18.
    close->setX(w - 40);
    close->setY(40);
    close->setButtonMode(true);
    std::weak_ptr<FullScreenAd> weak = ad;
    auto closeAd = [this, weak] {
        // The panel goes first, so an advert shown in answer to userClose finds the full-screen
        // place empty.
        remove(FULL_SCREEN);
        if (auto a = weak.lock()) a->userClose();
    };
    close->addEventListener(
        MouseEvent::CLICK, [closeAd](Event&) { closeAd(); }, owner_);
    screen->addChild(close);
    // The back key closes a full-screen advert as its close button does, before the app sees the key.
    if (backListener_) stage->removeEventListener(backListener_);
    backListener_ = stage->on<KeyboardEvent>(
        KeyboardEvent::KEY_DOWN,
        [closeAd](KeyboardEvent& e) {
            // Escape does the same as the back key; other keys go on to the app untouched.
            if (e.keyCode != Keyboard::BACK && e.keyCode != Keyboard::ESCAPE) return;
            e.preventDefault();
            e.stopImmediatePropagation();
            closeAd();
        },
        owner_, 1000);
    if (rewarded) {
        // A showSeconds of 5 gives 5000 ms. The task holds the advert weakly, so one already
        // released gets no userReward call.
        EventLoop::current().schedule(
            static_cast<int64_t>(AdsKit::instance().options.showSeconds * 1000),
            [weak] {
                if (auto a = weak.lock()) a->userReward();
            },
            owner_);
    }
}

void StageAdPresenter::keepOnTop(Stage& stage) {
    // As the phone's advert views: over the app's content, the full-screen one over everything.
    auto raise = [this](const EventDispatcher* added) {
        // Looked up on each run, because this closure is kept by the listeners and outlives the
        // call that made it.
        auto stage = stage_.lock();
        if (!stage) return;
        // Walks down from the topmost child, expecting the full-screen panel, then the native one,
        // then the banner. Panels not on the stage are skipped and take up no place.
        size_t top = stage->children().size();
        for (const char* name : {FULL_SCREEN, NATIVE, BANNER}) {
            auto it = shown_.find(name);
            if (it == shown_.end() || it->second->parent() != stage.get()) continue;
            if (added == it->second.get()) return;  // being raised here
            if (top == 0 || stage->children()[top - 1] != it->second) {
                // Added again from the lowest to the highest, so the last one ends on top.
                // Children banner, app, full-screen become app, banner, full-screen.
                for (const char* n : {BANNER, NATIVE, FULL_SCREEN})
                    if (auto p = shown_.find(n); p != shown_.end() && p->second->parent() == stage.get())
                        stage->addChild(p->second);
                return;
            }
            --top;
        }
    };
    // This runs for each new panel, so the earlier listener is dropped to keep just one.
    if (onTopListener_) stage.removeEventListener(onTopListener_);
    // At once when something joins the stage; each frame for what was only moved up (no event then).
    onTopListener_ = stage.addEventListener(
        Event::ADDED, [raise](Event& e) { raise(e.target()); }, owner_);
    auto* loop = EventLoop::currentOrNull();
    // The frame listener is registered once and serves all panels. It passes null because no
    // object was added, so the early return for an added panel does not apply.
    if (loop && !onTopFrame_) onTopFrame_ = loop->addFrameListener([raise] { raise(nullptr); }, owner_);
}

}  // namespace pf
