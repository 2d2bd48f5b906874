// Growing and shrinking the drawing table's canvas.
#include "sketch/SketchGameScreen.h"

#include "platform/tween/Tween.h"

namespace zt {

namespace {

constexpr double kCanvasSlideS = 0.4;
constexpr double kChatSlideS = 0.1;
constexpr double kChatSmallY = 455;

}  // namespace

// The marker child on the stage carries the target placement, so the canvas ends with its
// position, scale, rotation and alpha. If the marker or the board is missing, nothing moves and
// arrived is never called.
void SketchGameScreen::slideCanvas(const std::string& marker, double delay, std::function<void()> arrived) {
    auto to = gameScreen ? gameScreen->getChildByName(marker) : nullptr;
    if (!to || !board_) return;
    pf::Tween::to(*board_, kCanvasSlideS,
                  {{"x", to->x()},
                   {"y", to->y()},
                   {"scaleX", to->scaleX()},
                   {"scaleY", to->scaleY()},
                   {"rotation", to->rotation()},
                   {"alpha", to->alpha()}},
                  {.delay = delay, .onComplete = std::move(arrived), .owner = owner()});
    // The frame belongs to the small canvas only. It switches when the slide is requested, so
    // growing hides it before the one-second delay has passed.
    if (auto frame = gameScreen->getChildByName("drawFrame")) frame->setVisible(marker == "drawArea_small");
}

// Everything that must not wait changes here; what depends on the final place and scale is left to
// arrivedSmall.
void SketchGameScreen::minimize() {
    if (!gameScreen) return;
    slideCanvas("drawArea_small", 0, [this] { arrivedSmall(); });
    if (auto m = gameScreen->getChildByName("minimize")) m->setVisible(false);
    // No stroke can be drawn while the canvas moves; the arrival callback decides again from
    // isMyTurnSketch as it stands by then.
    board_->setEnabled(false);
    tools().moveTo(false);
    maximized = false;
    if (auto chat = gameScreen->getChildByName("chatText"))
        pf::Tween::to(*chat, kChatSlideS, {{"y", kChatSmallY}}, {.owner = owner()});
    chatBox().setHeight(68);
}

void SketchGameScreen::arrivedSmall() {
    if (!gameScreen) return;
    if (auto m = gameScreen->getChildByName("maximize")) m->setVisible(true);
    if (auto m = gameScreen->getChildByName("minimize")) m->setVisible(false);
    // The scale is final only now, so the displayed size is taken here and not when the slide
    // starts. Only the drawing player sets it.
    if (isMyTurnSketch)
        board_->setCurrentBoardDimension(static_cast<int>(DrawBoard::WIDTH * board_->scaleX()),
                                         static_cast<int>(DrawBoard::HEIGHT * board_->scaleY()));
    // Only boxes that maximize hid come back, so a seat that was already hidden stays hidden.
    for (const auto& seat : lastVisibleBoxes)
        if (auto box = avatarBox(seat)) box->setVisible(true);
    lastVisibleBoxes.clear();
    if (auto tip = gameScreen->getChildByName("tipBoard")) tip->setVisible(true);
    board_->setEnabled(isMyTurnSketch);
    tools().showDrawingTools(isMyTurnSketch);
}

// The slide itself waits one second and takes 0.4, while the buttons, the tools and the avatar
// boxes change at once.
void SketchGameScreen::maximize() {
    if (!gameScreen) return;
    slideCanvas("drawArea_big", 1, [this] { arrivedBig(); });
    if (auto m = gameScreen->getChildByName("maximize")) m->setVisible(false);
    board_->setEnabled(false);
    tools().moveTo(true);
    tools().showDrawingTools(isMyTurnSketch);
    keyboard().setVisible(false);
    for (const auto& seat : sketchSeats()) {
        auto box = avatarBox(seat);
        // Skipping hidden boxes also keeps the list free of duplicates: a second call finds them
        // hidden and adds nothing.
        if (!box || !box->visible()) continue;
        box->setVisible(false);
        lastVisibleBoxes.push_back(seat);
    }
    if (auto chat = gameScreen->getChildByName("chatText"))
        if (auto big = gameScreen->getChildByName("chatTextBig"))
            pf::Tween::to(*chat, kChatSlideS, {{"y", big->y()}}, {.owner = owner()});
    chatBox().setHeight(50);
    // Set before the canvas has moved, so the flag tells which size was last asked for, not where
    // the canvas is.
    maximized = true;
}

void SketchGameScreen::arrivedBig() {
    if (!gameScreen) return;
    board_->setEnabled(isMyTurnSketch);
    if (auto m = gameScreen->getChildByName("minimize")) m->setVisible(true);
    if (auto m = gameScreen->getChildByName("maximize")) m->setVisible(false);
    if (isMyTurnSketch)
        board_->setCurrentBoardDimension(static_cast<int>(DrawBoard::WIDTH * board_->scaleX()),
                                         static_cast<int>(DrawBoard::HEIGHT * board_->scaleY()));
}

}  // namespace zt
