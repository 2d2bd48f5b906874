// The domino training table's match-length dialog.
#include "domino/DominoMatchLength.h"

#include "domino/DominoGameScreen.h"
#include "graphics/component/ConfigsDialog.h"
#include "platform/tween/Tween.h"

namespace zt {

namespace {

/// The length of a match nobody chose.
constexpr int kDefaultPoints = 50;

}  // namespace

DominoMatchLength::DominoMatchLength(DominoGameScreen& table) : table_(table) {}

DominoMatchLength::~DominoMatchLength() = default;

void DominoMatchLength::ask() {
    // Any earlier dialog and its countdown go first, so two dialogs cannot both report a choice.
    remove();
    dialog_ = ConfigsDialog::make(false, table_.gameType);
    dialog_->listenChoices([this](const std::string&, int points) { choose(points); }, table_.owner());
    dialog_->setAlpha(0);
    if (table_.guiLayer) table_.guiLayer->addChild(dialog_);
    // The fade may end after this dialog was removed or replaced. Comparing the locked pointer
    // with dialog_ keeps an old fade from starting the countdown for a newer dialog.
    std::weak_ptr<ConfigsDialog> weak = dialog_;
    auto fadeIn = pf::Tween::to(*dialog_, 0.5, {{"alpha", 1}},
                                {.onComplete =
                                     [this, weak] {
                                         auto d = weak.lock();
                                         if (d && d == dialog_) startCountdown();
                                     },
                                 .owner = table_.owner()});
    if (table_.animTimeline) table_.animTimeline->append(fadeIn);
}

void DominoMatchLength::startCountdown() {
    if (!dialog_) return;
    countdown_.start(dialog_, table_.owner(), [this] { choose(kDefaultPoints); });
}

void DominoMatchLength::remove() {
    // Stopped before the null check, so the countdown ends even when no dialog is held.
    countdown_.stop();
    if (!dialog_) return;
    dialog_->stopChoices();
    if (dialog_->parent()) dialog_->parent()->removeChild(dialog_);
    dialog_.reset();
}

// Reached from a tap or from the time-out; whichever comes second finds dialog_ empty and does
// nothing. The local copy keeps the dialog alive until this call returns, since remove() drops the
// member while the dialog's own callback may still be running. The dialog is gone before the table
// receives the points.
void DominoMatchLength::choose(int points) {
    if (!dialog_) return;
    auto keep = dialog_;
    remove();
    table_.setTotalMatchPointsAndInitGame(points);
}

}  // namespace zt
