/*
 * Scrolls a content sprite inside a host sprite by following the pointer, then at release either
 * turns a page sideways or lets the content glide on vertically. A press on the host starts the
 * drag and adds a stage listener and a frame listener, both held by dragOwner_ so that they end
 * with that drag. The frame listener keeps two pointer samples, from which the release derives its
 * velocity. Vertical flicks and wheel turns meet in flickFrom, which picks the landing point from
 * the window and content heights.
 */
#include "graphics/component/DragableObject.h"

#include <algorithm>
#include <cmath>

#include "graphics/screen/DesignSpace.h"
#include "graphics/screen/Screen.h"
#include "graphics/screen/ScreenHooks.h"
#include "graphics/screen/ServiceViews.h"
#include "platform/display/Shape.h"
#include "platform/display/Stage.h"
#include "platform/loop/EventLoop.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"

namespace zt {

int64_t DragableObject::now() {
    auto* loop = pf::EventLoop::currentOrNull();
    return loop ? loop->now() : 0;
}

DragableObject::DragableObject(const std::shared_ptr<pf::Sprite>& dragObj, PageCallback nextPageCallback,
                               PageCallback backPageCallback, ClickCallback enableCallback,
                               ClickCallback disableCallback, bool horizontal, bool usePanelBounds,
                               std::optional<pf::Rectangle> panelBounds, int64_t backgroundColor,
                               bool useMask)
    : _container(std::make_shared<pf::Sprite>()),
      host_(dragObj),
      next_(std::move(nextPageCallback)),
      back_(std::move(backPageCallback)),
      enable_(std::move(enableCallback)),
      disable_(std::move(disableCallback)),
      horizontal_(horizontal),
      usePanelBounds_(usePanelBounds) {
    _container->setName("dragContent");
    if (!dragObj) return;
    // Read before the content is added, so this is the host's own size and not one stretched by
    // rows reaching past it.
    const double w = dragObj->width(), h = dragObj->height();
    dragObj->addChild(_container);
    addListeners();
    if (!horizontal && ScreenHooks::hooks().isGooglePlayPC() && backgroundColor >= 0) {
        dragObj->graphics().beginFill(static_cast<uint32_t>(backgroundColor));
        dragObj->graphics().drawRect(0, 0, w, h);
        dragObj->graphics().endFill();
        wheel_ = dragObj->on<pf::MouseEvent>(
            pf::MouseEvent::MOUSE_WHEEL, [this](pf::MouseEvent& e) { onWheel(e); }, owner_);
    }
    if (useMask) {
        mask_ = std::make_shared<pf::Shape>();
        mask_->setName("dragMask");
        mask_->graphics().beginFill(0x000000);
        mask_->graphics().drawRect(0, 0, w, h);
        mask_->graphics().endFill();
        mask_->setVisible(false);
        maskWidth_ = w;
        maskHeight_ = h;
        dragObj->addChild(mask_);
        dragObj->setMask(mask_);
    }
    // The default window is as tall as the host but has width 0, which makes each page step 0;
    // horizontal paging needs bounds from the caller.
    _panelBounds = panelBounds ? *panelBounds : pf::Rectangle(0, 0, 0, h);
}

// The callbacks capture this, while the host and the loop can outlive the panel, so the
// registrations have to end here.
DragableObject::~DragableObject() {
    dragOwner_.cancelAll();
    owner_.cancelAll();
    if (auto* loop = pf::EventLoop::currentOrNull())
        for (uint64_t id : {frame_, clearFrame_})
            if (id) loop->removeFrameListener(id);
    if (auto host = host_.lock()) {
        if (press_) host->removeEventListener(press_);
        if (wheel_) host->removeEventListener(wheel_);
    }
    if (dragging_) _container->stopDrag();
}

// press_ doubles as the bound flag: 0 means no listener, so repeated calls here or in addListeners
// change nothing.
void DragableObject::removeListeners() {
    auto* parent = _container->parent();
    if (!parent || !press_) return;
    parent->removeEventListener(press_);
    press_ = 0;
}

void DragableObject::addListeners() {
    auto* parent = _container->parent();
    if (!parent || press_) return;
    press_ = parent->addEventListener(
        pf::MouseEvent::MOUSE_DOWN, [this](pf::Event&) { onPress(); }, owner_);
}

// The cover is scaled to stage pixels first: 50 at scale 2 on a stage 1000 high puts the edge at
// 900, which is then converted to the host's coordinates.
std::optional<double> DragableObject::bannerTop() const {
    auto host = host_.lock();
    auto* stage = Screen::getStage();
    const double scale = DesignSpace::getAppScale();
    if (!host || !stage || !host->stage() || scale <= 0) return std::nullopt;
    const double cover = std::max(ScreenHooks::hooks().bannerCover(), ServiceViews::removeBannerCover());
    if (cover <= 0) return std::nullopt;
    // Where the banner (or its chip) begins, in the host's units.
    return host->globalToLocal({0, stage->stageHeight() - cover * scale}).y;
}

// The covered height follows the current bounds: a window from 0 to 800 with the banner at 700
// gives 100. The clearFrame_ test keeps a second call from adding another frame listener.
void DragableObject::keepClearOfBanner() {
    coveredBottom = [this] {
        const auto top = bannerTop();
        return top ? std::max(0.0, _panelBounds.y + _panelBounds.height - *top) : 0.0;
    };
    if (!mask_ || clearFrame_) return;
    if (auto* loop = pf::EventLoop::currentOrNull())
        clearFrame_ = loop->addFrameListener(
            [this] {
                // The mask may reach below the scrolling window: it is cut at the banner all the same.
                const auto top = bannerTop();
                const double cut = std::clamp(top ? maskHeight_ - *top : 0.0, 0.0, maskHeight_);
                if (std::abs(cut - maskCut_) < 0.5) return;
                maskCut_ = cut;
                auto& g = mask_->graphics();
                g.clear();
                g.beginFill(0x000000);
                g.drawRect(0, 0, maskWidth_, maskHeight_ - cut);
                g.endFill();
            },
            owner_);
}

double DragableObject::windowHeight() const {
    const double covered = coveredBottom ? std::clamp(coveredBottom(), 0.0, _panelBounds.height) : 0;
    return _panelBounds.height - covered;
}

// scrollExtent overrides both measurements. With contentFromOrigin, rows spanning 40 to 540 count
// as 540, not 500; the max keeps the full height when content begins above the origin.
double DragableObject::contentHeight() const {
    if (scrollExtent) return *scrollExtent;
    if (!contentFromOrigin) return _container->height();
    const auto b = _container->getBounds(_container.get());
    return std::max(b.height, b.y + b.height);
}

double DragableObject::pointerX() const {
    auto* stage = Screen::getStage();
    return stage ? stage->mouseX() : 0;
}

double DragableObject::pointerY() const {
    auto* stage = Screen::getStage();
    return stage ? stage->mouseY() : 0;
}

void DragableObject::glideY(double y, double seconds, std::function<void()> done) {
    pf::Tween::to(*_container, seconds, {{"y", y}},
                  {.ease = pf::Ease::quintOut, .onComplete = std::move(done), .owner = owner_.ref()});
}

void DragableObject::glideX(double x, double seconds) {
    pf::Tween::to(*_container, seconds, {{"x", x}}, {.ease = pf::Ease::quintOut, .owner = owner_.ref()});
}

void DragableObject::resetPanelY() {
    pf::Tween::killTweensOf(*_container);
    glideY(0, 0.7);
}

// The shift is relative: from y -100 an amount of 50 glides to -150. The bottom limit is not
// applied here, so the caller picks an amount that fits.
void DragableObject::scrollToBottom(int amount) {
    if (contentHeight() < windowHeight()) return;
    glideY(_container->y() - amount, 0.7);
}

void DragableObject::moveToBottom(int amount) {
    if (contentHeight() < windowHeight()) return;
    _container->setY(_container->y() - amount);
}

void DragableObject::clearDrag() {
    for (int i = _container->numChildren() - 1; i >= 0; --i) _container->removeChildAt(i);
}

void DragableObject::onPress() {
    if (!enabled) return;
    // Short content must not drag, because the bottom limit in flickFrom would turn positive: 500
    // in a window of 800 gives 300, and the release would pull the list down.
    if (!horizontal_ && contentHeight() < windowHeight()) return;
    auto* stage = Screen::getStage();
    pf::Tween::killTweensOf(*_container);
    // Both samples start at the press, so a release before the first frame still measures from a
    // valid point and time.
    x1_ = x2_ = pointerX();
    y1_ = y2_ = pointerY();
    t1_ = t2_ = now();
    initX_ = static_cast<int>(x1_);
    initY_ = static_cast<int>(y1_);
    // The zero height or width of the drag area locks the other axis. Along the free axis content
    // may be pulled past its limits; onRelease brings it back.
    if (horizontal_)
        _container->startDrag(false, pf::Rectangle(_panelBounds.x - 9999, _panelBounds.y, 9999999, 0));
    else
        _container->startDrag(false,
                              pf::Rectangle(_panelBounds.x, _panelBounds.y - contentHeight(), 0, 99999999));
    dragging_ = true;
    // Clears what a drag whose release never arrived may have left, so it must come before the new
    // listeners are added.
    dragOwner_.cancelAll();
    if (stage)
        release_ = stage->addEventListener(
            pf::MouseEvent::MOUSE_UP, [this](pf::Event&) { onRelease(); }, dragOwner_);
    if (auto* loop = pf::EventLoop::currentOrNull())
        frame_ = loop->addFrameListener([this] { onFrame(); }, dragOwner_);
    if (enable_) enable_(nullptr);
}

void DragableObject::onFrame() {
    auto host = host_.lock();
    const double x = pointerX(), y = pointerY();
    // Testing mouseChildren as well makes disable_ run once per drag, not on each frame that
    // moves.
    if (host && (std::abs(x - x1_) > 0.14 || std::abs(y - y1_) > 0.14) && host->mouseChildren()) {
        host->setMouseChildren(false);
        if (disable_) disable_(nullptr);
    }
    // The older sample stays one frame behind, so the release velocity does not rest on the last
    // frame alone, which may hold almost no movement.
    x2_ = x1_;
    y2_ = y1_;
    t2_ = t1_;
    x1_ = x;
    y1_ = y;
    t1_ = now();
}

void DragableObject::onRelease() {
    _container->stopDrag();
    dragging_ = false;
    dragOwner_.cancelAll();
    if (frame_) {
        if (auto* loop = pf::EventLoop::currentOrNull()) loop->removeFrameListener(frame_);
        frame_ = 0;
    }
    if (auto* stage = Screen::getStage(); stage && release_) stage->removeEventListener(release_);
    release_ = 0;
    double elapsed = (now() - t2_) / 1000.0;
    if (elapsed <= 0) elapsed = 0.01;
    // Scales stage pixels to a short side of 640, so the velocity thresholds fit any resolution:
    // with a short side of 1280, 1000 pixels per second become 500.
    const double toDesign = 640.0 / std::max(1, DesignSpace::stageShortSide());
    const double px = pointerX(), py = pointerY();
    const double vx = (px - x2_) / elapsed * toDesign;
    const double vy = (py - y2_) / elapsed * toDesign;
    if (horizontal_ && usePanelBounds_) {
        if (vx > 1) {
            if (_currentPanelIndex > 0) {
                --_currentPanelIndex;
                if (back_) back_();
            }
        } else if (vx < -1) {
            if (_currentPanelIndex < _panelCount) {
                ++_currentPanelIndex;
                if (next_) next_();
            }
        }
        double step = _panelBounds.x - _panelBounds.width;
        // The last stop is less than a full step away. With x 0 and width 600 the step is -600:
        // index 3 of 3 rests at 3 * -600 / 1.3, about -1385, and index 1 of 1 at -300.
        if (_currentPanelIndex == _panelCount) step /= (_currentPanelIndex == 1 ? 2 : 1.3);
        glideX(_currentPanelIndex * step, 0.7);
    } else if (horizontal_) {
        // A page turns on a flick faster than 60 with over 80 stage pixels of travel, or when the
        // content is pulled beyond 400. Otherwise the glide returns to the current page.
        const bool far = std::abs(px - initX_) > 80;
        if ((vx > 60 && far) || _container->x() > 400) {
            --_currentPanelIndex;
            if (back_) back_();
        } else if ((vx < -60 && far) || _container->x() < -400) {
            ++_currentPanelIndex;
            if (next_) next_();
        }
        glideX(_currentPanelIndex * -_panelBounds.width + _panelBounds.x, 0.7);
    } else {
        scroll(vy);
    }
    auto host = host_.lock();
    if (std::abs(px - initX_) < 2 || (host && !host->mouseChildren())) {
        if (enable_) enable_(nullptr);
        if (host) host->setMouseChildren(true);
    }
}

void DragableObject::scroll(double v) {
    flickFrom(_container->y(), v);
}

double DragableObject::flickFrom(double startY, double v) {
    const double win = windowHeight(), content = contentHeight();
    const double bottom = -(content - win);
    double target = startY;
    if (startY > 0) {
        target = 0;
        glideY(0, 0.7);
    } else if (startY - win < -content) {
        target = bottom;
        glideY(bottom, 0.7);
    } else {
        // The acceleration takes the sign of v and so lengthens the glide. From y -100 with v -18,
        // t is 2 and the target is -100 - 36 - 18 = -154, reached in 1.2 seconds because the time
        // is capped.
        const double a = v > 0 ? 9 : -9;
        double t = std::max(0.0, v / a);
        target = std::trunc(startY + v * t + a * t * t / 2);
        if (target > 0) {
            t /= 2;
            target = 0;
        } else if (target - win < -content) {
            t /= 2;
            target = bottom;
        }
        // The content height is measured again at the end, as it may have changed during the
        // glide; a position out of range is then corrected.
        glideY(target, std::min(1.2, t), [this, win] {
            const double y = _container->y(), c = contentHeight();
            if (y > 0)
                glideY(0, 0.1);
            else if (y - win < -c)
                glideY(-(c - win), 0.1);
        });
    }
    // Judged by where the flick began, not by the end of the content: with a window of 800, an
    // upward flick from y -640 or beyond calls it, and each further one calls it again.
    if (v < 0 && scrolledAllCallback && startY <= -0.8 * win) scrolledAllCallback();
    return target;
}

void DragableObject::onWheel(pf::MouseEvent& e) {
    if (!enabled) return;
    // A list with nothing to scroll leaves the wheel to the list around it; one that scrolls keeps it.
    if (contentHeight() <= windowHeight() && _container->y() == 0) return;
    // Only a swallowed turn is kept from the hosts around the list.
    const auto t = static_cast<uint32_t>(now());
    // Unsigned subtraction stays right when the 32-bit time wraps. 0 means no turn yet, which is
    // why a time of 0 is stored as 1.
    if (lastWheel_ != 0 && t - lastWheel_ < WHEEL_THROTTLE_MS) {
        e.preventDefault();
        e.stopPropagation();
        return;
    }
    lastWheel_ = t == 0 ? 1 : t;
    if (!wheelActive_) {
        wheelActive_ = true;
        // An exception from the callback must not skip the scroll or the timer that resets
        // wheelActive_.
        try {
            if (disable_) disable_(nullptr);
        } catch (...) {
        }
    }
    // A delta of 3 gives v 60, which carries the content 400 + 200 = 600 units unless a limit is
    // nearer.
    scroll(e.delta * 20.0);
    // Each accepted turn sets a timer and the first to fire ends the burst: after turns at 0 and
    // 50 ms, enable_ runs at 100 ms and the timer at 150 ms finds the flag cleared.
    owner_.delayedCall(WHEEL_REENABLE_DELAY / 1000.0, [this] {
        if (!wheelActive_) return;
        wheelActive_ = false;
        try {
            if (enable_) enable_(nullptr);
        } catch (...) {
        }
    });
}

}  // namespace zt
