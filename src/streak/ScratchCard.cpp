#include "streak/ScratchCard.h"

#include <cmath>
#include <exception>

#include "platform/display/MouseEvent.h"
#include "platform/display/Stage.h"
#include "utils/Logger.h"

namespace zt {

namespace {

Logger& scratchLogger() {
    return Logger::getLogger("streak::ScratchCard");
}

}  // namespace

ScratchCard::ScratchCard() {
    setName("ScratchCard");
    // Only the card's own arrival and departure count, not those of its children.
    addEventListener(
        pf::Event::ADDED_TO_STAGE,
        [this](pf::Event& e) {
            if (e.target() == this) onAddedToStage();
        },
        owner());
    addEventListener(
        pf::Event::REMOVED_FROM_STAGE,
        [this](pf::Event& e) {
            if (e.target() == this) dispose();
        },
        owner());
}

ScratchCard::~ScratchCard() {
    if (auto* s = stage())
        for (auto id : stageListeners_) s->removeEventListener(id);
}

void ScratchCard::onAddedToStage() {
    if (onStage_ || disposed_) return;
    onStage_ = true;
    try {
        const int w = std::max(1, static_cast<int>(std::ceil(width())));
        const int h = std::max(1, static_cast<int>(std::ceil(height())));
        mask_ = std::make_shared<pf::BitmapData>(w, h, false, 0xFF000000);
    } catch (const std::exception& e) {
        scratchLogger().error(std::string("ScratchCard: error setting up mask:") + e.what());
        mask_ = std::make_shared<pf::BitmapData>(1, 1, false, 0xFF000000);
    }
    maskView_ = std::make_shared<pf::Bitmap>(mask_);
    maskView_->setName("scratchMask");
    addChild(maskView_);
    setMask(maskView_);
    maskView_->setVisible(false);
    addEventListener(
        pf::MouseEvent::MOUSE_DOWN, [this](pf::Event& e) { onPress(e); }, owner());
}

pf::Point ScratchCard::localOf(const pf::Event& e) const {
    const auto* m = dynamic_cast<const pf::MouseEvent*>(&e);
    return m ? globalToLocal(pf::Point(m->stageX, m->stageY)) : pf::Point(0, 0);
}

void ScratchCard::onPress(pf::Event& e) {
    if (!scratchEnabled || disposed_) return;
    e.stopImmediatePropagation();
    scratching_ = true;
    if (auto* s = stage()) {
        stageListeners_.push_back(s->addEventListener(
            pf::MouseEvent::MOUSE_MOVE, [this](pf::Event& ev) { onMove(ev); }, owner()));
        stageListeners_.push_back(s->addEventListener(
            pf::MouseEvent::MOUSE_UP, [this](pf::Event&) { stopScratching(); }, owner()));
    }
    const pf::Point p = localOf(e);
    stroke(p.x, p.y);
}

void ScratchCard::onMove(pf::Event& e) {
    if (!scratching_ || !scratchEnabled) return;
    const pf::Point p = localOf(e);
    stroke(p.x, p.y);
}

void ScratchCard::stopScratching() {
    scratching_ = false;
    if (auto* s = stage())
        for (auto id : stageListeners_) s->removeEventListener(id);
    stageListeners_.clear();
}

void ScratchCard::updateInBatch(const std::vector<pf::Point>& points) {
    if (!onStage_ || disposed_) return;
    for (const auto& p : points) stroke(p.x, p.y);
}

void ScratchCard::stroke(double cx, double cy) {
    if (!onStage_ || disposed_) return;
    if (!copy_) {
        auto cover = getChildByName("bmp");
        if (!cover) return;
        const int w = std::max(1, static_cast<int>(cover->width()));
        const int h = std::max(1, static_cast<int>(cover->height()));
        copy_ = std::make_shared<pf::BitmapData>(w, h, true, 0x00000000);
        copy_->draw(*cover, pf::Matrix(), nullptr, "", nullptr, true);
        auto view = std::make_shared<pf::Bitmap>(copy_, "auto", true);
        view->setName("bmpCopy");
        view->setX(cover->x());
        view->setY(cover->y());
        if (auto* holder = cover->parent()) {
            holder->addChildAt(view, holder->getChildIndex(cover.get()));
            holder->removeChild(cover.get());
        }
    }
    const int x0 = static_cast<int>(cx - RADIUS), y0 = static_cast<int>(cy - RADIUS);
    for (int x = x0; x <= cx + RADIUS; ++x) {
        if (x < 0 || x >= copy_->width()) continue;
        for (int y = y0; y <= cy + RADIUS; ++y) {
            if (y < 0 || y >= copy_->height()) continue;
            const int dx = static_cast<int>(x - cx), dy = static_cast<int>(y - cy);
            if (dx * dx + dy * dy > RADIUS * RADIUS) continue;
            copy_->setPixel32(x, y, copy_->getPixel32(x, y) & 0x00FFFFFF);
        }
    }
    eraseHistory.emplace_back(cx, cy);
    scheduleCheck();
}

void ScratchCard::scheduleCheck() {
    // A burst of strokes is tested once.
    pending_.cancel();
    pending_ = owner().delayedCall(0.001, [this] {
        if (getPercentRevealed() > REVEAL_PERCENT && revealCallback) {
            auto callback = std::move(revealCallback);
            revealCallback = nullptr;
            callback();
        }
    });
}

double ScratchCard::getPercentRevealed(int sampleStep) const {
    const auto& source = copy_ ? copy_ : mask_;
    if (!source || sampleStep <= 0) return 0;
    int counted = 0, uncovered = 0;
    for (int x = 0; x < source->width(); x += sampleStep)
        for (int y = 0; y < source->height(); y += sampleStep) {
            ++counted;
            if ((source->getPixel32(x, y) >> 24) == 0) ++uncovered;
        }
    return counted ? 100.0 * uncovered / counted : 0;
}

void ScratchCard::clear() {
    if (mask_) mask_->fillRect(pf::Rectangle(0, 0, mask_->width(), mask_->height()), 0xFF000000);
}

void ScratchCard::dispose() {
    if (disposed_) return;
    disposed_ = true;
    stopScratching();
    pending_.cancel();
    setMask(nullptr);
    if (maskView_ && maskView_->parent()) maskView_->parent()->removeChild(maskView_.get());
    maskView_.reset();
    mask_.reset();
}

}  // namespace zt
