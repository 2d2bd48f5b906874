/*
 * Fits display objects to the stage while keeping the design's proportions, and covers the
 * leftover strips with two black bars. scaleObj is the entry point: it fetches the object's
 * FitRecord and hands over to fitLandscape or fitPortrait. The record remembers the offset last
 * added to x or y, so a later fitting can take it back instead of adding to it. The two bars are
 * shared by all fitted objects, and getMaxH subtracts them from the height while they are on
 * display. The remaining methods give stage measures in pixels or design units.
 */
#include "graphics/screen/DesignSpace.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "connection/DIVUSharedController.h"
#include "graphics/screen/Screen.h"
#include "graphics/screen/ScreenHooks.h"
#include "graphics/util/StageMetrics.h"
#include "platform/display/Stage.h"
#include "platform/loop/EventLoop.h"
#include "platform/loop/Trace.h"
#include "utils/DeviceID.h"

namespace zt {

namespace {

struct Records {
    struct Entry {
        // Tells whether the object at this address is still the one the record was made for.
        std::weak_ptr<const void> life;
        DesignSpace::FitRecord record;
    };
    std::unordered_map<const pf::DisplayObject*, Entry> map;
};

Records& records() {
    // Created on first use and kept for the rest of the run; reset empties it.
    static Records r;
    return r;
}

int64_t designNowMs() {
    auto* loop = pf::EventLoop::currentOrNull();
    return loop ? loop->now() : 0;
}

}  // namespace

// Records are keyed by address, and an address can be used again by a new object. An expired life
// token therefore counts as no record, and the entry starts afresh. Expired entries are swept out
// only once the map holds more than 256. The returned reference stays valid when other entries are
// added.
DesignSpace::FitRecord& DesignSpace::record(const pf::DisplayObject& mc) {
    auto& map = records().map;
    auto it = map.find(&mc);
    if (it != map.end() && !it->second.life.expired()) return it->second.record;
    if (map.size() > 256) std::erase_if(map, [](const auto& e) { return e.second.life.expired(); });
    auto& entry = map[&mc];
    entry.life = mc.lifeToken();
    entry.record = {};
    return entry.record;
}

bool DesignSpace::hasRecord(const pf::DisplayObject& mc) {
    auto it = records().map.find(&mc);
    return it != records().map.end() && !it->second.life.expired();
}

void DesignSpace::reset() {
    isLand_.reset();
    for (auto* bar : {&bg1_, &bg_})
        if (*bar && (*bar)->parent()) (*bar)->parent()->removeChild(bar->get());
    bg1_.reset();
    bg_.reset();
    blackBarH_ = 0;
    // Far enough back that the next getPortraitBlackbarH reads the insets even when the clock
    // stands at 0.
    lastUpdateBlackBar_ = -2000000;
    records().map.clear();
}

bool DesignSpace::isLandscape() {
    // The hook is asked once; the answer holds until reset clears it.
    if (!isLand_) isLand_ = ScreenHooks::hooks().isGooglePlayPC();
    return *isLand_;
}

int DesignSpace::stageShortSide() {
    auto* stage = Screen::getStage();
    // Before there is a stage, the initial measures stand in.
    if (!stage) return std::min(StageMetrics::initW, StageMetrics::initH);
    return std::min(stage->stageWidth(), stage->stageHeight());
}

int DesignSpace::stageLongSide() {
    auto* stage = Screen::getStage();
    if (!stage) return std::max(StageMetrics::initW, StageMetrics::initH);
    return std::max(stage->stageWidth(), stage->stageHeight());
}

double DesignSpace::getAppScale() {
    return (isLandscape() ? StageMetrics::stageHeight : StageMetrics::stageWidth) / 640.0;
}

// Gives the design height that fills a portrait stage, never less than DESIGN_W. A positive
// stageHeight replaces the measured long side.
int DesignSpace::getMaxH(int stageHeight) {
    if (isLandscape()) return DESIGN_H;
    double w = std::min(StageMetrics::stageHeight, StageMetrics::stageWidth);
    double h = stageHeight > 0 ? stageHeight : std::max(StageMetrics::stageHeight, StageMetrics::stageWidth);
    // Only bars lying across the stage, wider than high, take away height; the upright landscape
    // bars do not count.
    for (const auto* bar : {&bg1_, &bg_})
        if (*bar && (*bar)->parent() && (*bar)->width() > (*bar)->height()) h -= (*bar)->height();
    if (w <= 0) return DESIGN_W;
    // The height in design units, whole; a hair is added so that 1386 stays 1386 and not 1385.999.
    double tall = DESIGN_W * (h / w) / DESIGN_RATIO;
    return static_cast<int>(std::max<double>(DESIGN_W, std::floor(tall + 1e-6)));
}

double DesignSpace::portraitHeight() {
    return isLandscape() ? DESIGN_W : std::max(DESIGN_W, getMaxH());
}

bool DesignSpace::isUltraWide() {
    // The margin of two units keeps rounding from counting as a taller stage.
    return getMaxH() > getBaseH() + 2;
}

// Each bar gets half of the two insets together, so 80 and 20 give 50. The insets are read at most
// once in two seconds, and the time is noted before the call, so a failure also waits. A failed or
// empty reading keeps the last height.
int DesignSpace::getPortraitBlackbarH() {
    int64_t now = designNowMs();
    if (now - lastUpdateBlackBar_ > 2000) {
        lastUpdateBlackBar_ = now;
        try {
            auto insets = ScreenHooks::hooks().cutoutInsets();
            if (insets) blackBarH_ = (insets->first + insets->second) / 2;
        } catch (...) {
            DIVUSharedController::log("Calling method willCutoutAffectView failed");
        }
    }
    return blackBarH_;
}

double DesignSpace::getDeviceWidth() {
    if (DeviceID::isPC()) return 960;
    // The long side is the width however the stage is turned.
    return stageLongSide();
}

double DesignSpace::getDeviceHeigth() {
    if (DeviceID::isPC()) return 640;
    return stageShortSide();
}

// Fits the logo into the box without distorting it, then centres it on the reference or, failing
// that, on the given point. A 200 by 100 logo in a 300 by 100 box would be 150 high at full width,
// so the height decides and it stays 200 by 100. With only one of centerX and centerY it is sized
// but not moved.
void DesignSpace::adjustLogo(pf::DisplayObject& logo, double maxWidth, double maxHeight,
                             const pf::DisplayObject* reference, std::optional<double> centerX,
                             std::optional<double> centerY) {
    double w = logo.width(), h = logo.height();
    if (w <= 0 || h <= 0) return;
    double r = w / h;
    if (maxWidth / r > maxHeight) {
        logo.setHeight(maxHeight);
        logo.setWidth(maxHeight * r);
    } else {
        logo.setWidth(maxWidth);
        logo.setHeight(maxWidth / r);
    }
    std::optional<double> cx, cy;
    if (reference) {
        cx = reference->x() + reference->width() / 2;
        cy = reference->y() + reference->height() / 2;
    } else if (centerX && centerY) {
        cx = centerX;
        cy = centerY;
    }
    if (!cx) return;
    // The logo's drawing may not start at its origin: place its bounds' centre.
    pf::Rectangle b;
    if (logo.parent()) {
        b = logo.getBounds(logo.parent());
    } else {
        // Without a parent the bounds come in the logo's own space, so scale and position are
        // applied by hand.
        auto l = logo.getBounds(&logo);
        b = {logo.x() + l.x * logo.scaleX(), logo.y() + l.y * logo.scaleY(), l.width * logo.scaleX(),
             l.height * logo.scaleY()};
    }
    logo.setX(logo.x() + (*cx - (b.x + b.width / 2)));
    logo.setY(logo.y() + (*cy - (b.y + b.height / 2)));
}

bool DesignSpace::isSymbol(const pf::DisplayObject& mc, const char* symbol) {
    return mc.typeName() == symbol;
}

std::shared_ptr<pf::Shape> DesignSpace::makeBar(const char* name) {
    auto bar = std::make_shared<pf::Shape>();
    bar->setName(name);
    return bar;
}

void DesignSpace::drawBar(pf::Shape& bar, double x, double y, double w, double h) {
    // Clearing first lets the same shape be redrawn at a new size.
    bar.graphics().clear();
    bar.graphics().beginFill(0x000000);
    bar.graphics().drawRect(0, 0, w, h);
    bar.graphics().endFill();
    bar.setX(x);
    bar.setY(y);
}

void DesignSpace::raiseBar(const std::shared_ptr<pf::Shape>& bar) {
    if (auto* stage = Screen::getStage()) stage->addChild(bar);
}

// Exceptions end here as a trace line, so one object that cannot be fitted does not stop its
// caller.
void DesignSpace::scaleObj(pf::DisplayObject* mc) {
    if (!mc) return;
    try {
        double w = StageMetrics::stageWidth, h = StageMetrics::stageHeight;
        FitRecord& rec = record(*mc);
        if (isLandscape())
            fitLandscape(*mc, rec, w, h);
        else
            fitPortrait(*mc, rec, w, h);
        // The bars have just been put on top of the stage; adding the splash to its parent again
        // is meant to bring it back in front.
        auto* splash = ScreenHooks::hooks().splashClip();
        if (bg_ && splash && splash->stage() && splash->parent())
            splash->parent()->addChild(splash->shared_from_this());
    } catch (const std::exception& e) {
        pf::trace("scale error " + mc->toString() + " " + e.what());
    } catch (...) {
        pf::trace("scale error " + mc->toString());
    }
}

void DesignSpace::fitLandscape(pf::DisplayObject& mc, FitRecord& rec, double w, double h) {
    mc.setScaleY(h / DESIGN_H);
    if (h > 0 && w / h > DESIGN_RATIO) {
        const double s = h / DESIGN_H;
        // Whole pixels: if the design takes 1440 of a 1600 wide stage, bw is 160 and the object
        // moves right by 80.
        const double uw = std::trunc(s * DESIGN_W);
        const double bw = std::trunc(w - uw);
        const double half = bw / 2;
        // Takes back the downward shift left by a portrait fitting.
        if (rec.scaled2) {
            mc.setY(mc.y() - rec.adjustY);
            rec.scaled2 = false;
            rec.adjustY = 0;
        }
        const bool placed = rec.scaled;
        const double recorded = rec.adjustX;
        if (s != mc.scaleX() || !placed || isSymbol(mc, "LoadingScreenBase") || recorded != half) {
            mc.setScaleX(s);
            // Only the difference to the recorded offset is added: from 80 to 50 the object moves
            // left by 30, and a repeated fitting leaves it in place.
            mc.setX(mc.x() + half - recorded);
            rec.scaled = true;
            rec.adjustX = half;
        }
        Screen* active = Screen::activeScreen();
        auto* container = dynamic_cast<pf::DisplayObjectContainer*>(&mc);
        // At a game table the object is clipped to the design area, so its drawing does not spill
        // into the strips. The mask is a child and scales along; an object that already has a mask
        // keeps it.
        if (active && active->isGameTable() && !mc.mask() && container && !isSymbol(mc, "LoadingAction") &&
            !isSymbol(mc, "AchievNotifyNoCoin") && !isSymbol(mc, "AchievNotifyWithCoin") &&
            !isSymbol(mc, "DailyMissionScreen")) {
            auto mask = std::make_shared<pf::Shape>();
            mask->setName("designMask");
            mask->graphics().beginFill(0x000000);
            mask->graphics().drawRect(0, 0, DESIGN_W, DESIGN_H);
            mask->graphics().endFill();
            container->addChild(mask);
            mc.setMask(mask);
        }
        if (!bg1_ || !bg_) {
            bg1_ = makeBar("_stageBg1");
            bg_ = makeBar("_stageBg");
            drawBar(*bg1_, 0, 0, half, h);
            // The extra 5 makes up for the fractions cut off above, which could leave a gap at the
            // right edge.
            drawBar(*bg_, uw + half, 0, half + 5, h);
        } else {
            if (bg1_->width() != half) drawBar(*bg1_, 0, 0, half, h);
            if (bg_->width() != half + 5) drawBar(*bg_, uw + half, 0, half + 5, h);
        }
        raiseBar(bg1_);
        raiseBar(bg_);
    } else {
        // On a stage no wider than the design ratio each axis is stretched on its own, so no
        // strips remain and the bars are let go.
        mc.setScaleX(w / DESIGN_W);
        if (rec.scaled) {
            mc.setX(mc.x() - rec.adjustX);
            rec.adjustX = 0;
        }
        for (auto* bar : {&bg1_, &bg_}) {
            if (*bar && (*bar)->parent()) (*bar)->parent()->removeChild(bar->get());
            bar->reset();
        }
    }
}

void DesignSpace::fitPortrait(pf::DisplayObject& mc, FitRecord& rec, double w, double h) {
    const double sw = std::trunc(w), sh = std::trunc(h);
    const int b = getPortraitBlackbarH();
    // The bars leave the stage first and return only if this fitting needs them; the shapes are
    // kept for reuse.
    for (auto* bar : {&bg1_, &bg_})
        if (*bar && (*bar)->parent()) (*bar)->parent()->removeChild(bar->get());
    if (rec.scaled) {
        mc.setX(mc.x() - rec.adjustX);
        rec.scaled = false;
        rec.adjustX = 0;
    }
    if (sw > 0 && sh / sw > DESIGN_RATIO) {
        // The design's short side spans the stage width, and both axes share that scale, so the
        // spare height stays unstretched.
        mc.setScaleX(sw / DESIGN_H);
        mc.setScaleY(sw / DESIGN_H);
        if (b <= 0) return;
        auto* splash = ScreenHooks::hooks().splashClip();
        // Recording b beforehand makes the shift below b - b = 0 for the splash.
        if (splash == &mc && !rec.scaled2) {
            // The splash is drawn in place: it never moves on its first fitting.
            rec.scaled2 = true;
            rec.adjustY = b;
        }
        if (!rec.scaled2 || isSymbol(mc, "LoadingScreenBase")) {
            mc.setY(mc.y() + b);
            rec.scaled2 = true;
            rec.adjustY = b;
        } else {
            // Moves by the change alone: when b grows from 40 to 60, the object goes down by 20.
            mc.setY(mc.y() + b - rec.adjustY);
            rec.adjustY = b;
        }
        if (!bg1_ || !bg_) {
            bg1_ = makeBar("_stageBg1");
            bg_ = makeBar("_stageBg");
            drawBar(*bg1_, 0, 0, w, b);
            drawBar(*bg_, 0, h - b, w, b);
        } else {
            if (bg1_->height() != b || bg1_->width() != w) drawBar(*bg1_, 0, 0, w, b);
            // The lower bar's y is compared as well, because a change in stage height moves it
            // without changing its size.
            if (bg_->height() != b || bg_->width() != w || bg_->y() != h - b) drawBar(*bg_, 0, h - b, w, b);
        }
        raiseBar(bg1_);
        raiseBar(bg_);
    } else {
        mc.setScaleX(sw / DESIGN_H);
        mc.setScaleY(sh / DESIGN_W);
    }
}

}  // namespace zt
