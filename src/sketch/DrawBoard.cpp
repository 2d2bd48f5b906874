/*
 * Turns pointer input into painted pixels and stroke events, and replays strokes received from
 * others onto the same bitmap. A press, its moves and its release run through mouseDown, mouseMove
 * and mouseUp while the points gather in stroke_, which goes to the owner once the stroke ends.
 * Replay drives the same three steps in that order, so both ways share the current tool, the
 * colour and the remembered line position. The line tools and the eraser paint through square,
 * which clips to the canvas, while the fill tool floods the bitmap directly on release.
 */
#include "sketch/DrawBoard.h"

#include <algorithm>
#include <cmath>

#include "platform/display/MouseEvent.h"
#include "platform/display/Stage.h"
#include "utils/Logger.h"

namespace zt {

namespace {

Logger& boardLog() {
    static Logger& l = Logger::getLogger("sketch::DrawBoard");
    return l;
}

/// Cut toward zero, kept within what an int holds (received numbers can be anything).
int whole(double v) {
    // Infinities and not-a-number become 0, because converting them to int is undefined.
    if (!std::isfinite(v)) return 0;
    return static_cast<int>(std::clamp(std::trunc(v), -1e9, 1e9));
}

}  // namespace

DrawBoard::DrawBoard() {
    setName("drawArea");
    // BACKGROUND and color carry no alpha, so the top byte is added wherever the opaque bitmap is
    // written.
    canvas_ = pf::BitmapData::create(WIDTH, HEIGHT, false, 0xFF000000 | BACKGROUND);
    view_ = std::make_shared<pf::Bitmap>(canvas_);
    view_->setName("canvas");
    addChild(view_);
    // The whole canvas takes the pointer, painted or not.
    graphics().beginFill(0xFFFFFF, 0);
    graphics().drawRect(0, 0, WIDTH, HEIGHT);
    graphics().endFill();
    on<pf::MouseEvent>(
        pf::MouseEvent::MOUSE_DOWN, [this](pf::MouseEvent&) { onPress(); }, listeners_);
    // Over the board a move paints and a release ends the stroke; the stage only watches the bounds.
    on<pf::MouseEvent>(
        pf::MouseEvent::MOUSE_MOVE, [this](pf::MouseEvent&) { onBoardMove(); }, listeners_);
    on<pf::MouseEvent>(
        pf::MouseEvent::MOUSE_UP, [this](pf::MouseEvent&) { onBoardRelease(); }, listeners_);
}

DrawBoard::~DrawBoard() {
    // The stage listener calls back into this object, so it is taken off before the object goes.
    followStage(false);
}

void DrawBoard::setEnabled(bool on) {
    enabled_ = on;
    // The stroke is abandoned without mouseUp, so the line position that mouseUp would clear is
    // cleared here. What was already painted stays on the canvas.
    if (!on && pressed_) {
        pressed_ = false;
        stroke_.reset();
        oldX_ = oldY_ = 0;
        followStage(false);
    }
}

// Factor from board units to canvas pixels, including this sprite's own scale: at scale 1 and a
// board width of 412 it is 824 / 412 = 2.
double DrawBoard::ratioW() const {
    return boardW_ > 0 ? WIDTH * scaleX() / boardW_ : 1;
}

double DrawBoard::ratioH() const {
    return boardH_ > 0 ? HEIGHT * scaleY() / boardH_ : 1;
}

void DrawBoard::setCurrentBoardDimension(int w, int h) {
    // A refused size leaves the previous one in force, so both dimensions stay positive for the
    // ratios and for the image built from them.
    if (w <= 0 || h <= 0) {
        boardLog().warn("board dimension {} x {} refused", w, h);
        return;
    }
    boardW_ = w;
    boardH_ = h;
}

// ---------------------------------------------------------------- the player's strokes

pf::Point DrawBoard::pointer() const {
    return {mouseX() * ratioW(), mouseY() * ratioH()};
}

void DrawBoard::recordPoint(double px, double py) {
    // Without a stroke under way there is nothing to add to.
    if (!stroke_) return;
    if (*currentTool == PaintToolType::ERASER) {
        const Box b = eraserBox(whole(px), whole(py));
        stroke_->addPoint(whole(b.x), whole(b.y));
    } else {
        stroke_->addPoint(px, py);
    }
}

void DrawBoard::onPress() {
    // A press while a stroke is under way (its release was lost over something lying on the board)
    // starts a new stroke: the unfinished one is dropped, never sent.
    if (!enabled_) return;
    const pf::Point p = pointer();
    pressed_ = true;
    mouseDown(p.x, p.y);
    // Tool and colour are fixed in the event at the press; later points only extend its list.
    stroke_ = std::make_shared<DIVUPaintEvent>(currentTool->getId(), static_cast<int32_t>(color));
    recordPoint(p.x, p.y);
    followStage(true);
}

void DrawBoard::onBoardMove() {
    if (!enabled_ || !pressed_) return;
    const pf::Point p = pointer();
    mouseMove(p.x, p.y);
    recordPoint(p.x, p.y);
}

void DrawBoard::onStageMove() {
    if (!enabled_ || !pressed_) return;
    const pf::Point p = pointer();
    const int x = whole(p.x), y = whole(p.y);
    // The border counts as outside: reaching x = 0 or x = 824 already ends the stroke, and so does
    // y = 0 or y = 424.
    if (x <= 0 || x >= WIDTH || y <= 0 || y >= HEIGHT) endStroke(p.x, p.y);
}

void DrawBoard::onBoardRelease() {
    if (!enabled_ || !pressed_) return;
    const pf::Point p = pointer();
    endStroke(p.x, p.y);
}

void DrawBoard::endStroke(double px, double py) {
    // The last painting step runs first, while the tool is unchanged. The release point is painted
    // but not recorded in the event.
    mouseUp(px, py);
    followStage(false);
    pressed_ = false;
    // The stroke is moved out and pressed_ is already false before the owner is called, so the
    // owner finds the board idle if it calls back.
    auto event = std::move(stroke_);
    stroke_.reset();
    if (event && owner_) owner_->sendPaintEvent(event);
}

void DrawBoard::followStage(bool on) {
    auto* s = stage();
    // An existing listener is removed even when turning on, so repeated presses never leave two of
    // them.
    if (stageMove_) {
        if (s) s->removeEventListener(stageMove_);
        stageMove_ = 0;
    }
    if (!on || !s) return;
    stageMove_ = s->addEventListener(
        pf::MouseEvent::MOUSE_MOVE, [this](pf::Event&) { onStageMove(); }, listeners_);
}

// ---------------------------------------------------------------- painting

void DrawBoard::mouseDown(double x, double y) {
    // Kept so that mouseUp can tell a tap from a drawn line.
    firstX_ = whole(whole(x) * ratioW());
    firstY_ = whole(whole(y) * ratioH());
}

void DrawBoard::mouseMove(double x, double y) {
    const int cx = whole(whole(x) * ratioW()), cy = whole(whole(y) * ratioH());
    // Filling happens only on release; moves leave the canvas alone.
    if (*currentTool == PaintToolType::FILL) return;
    if (*currentTool == PaintToolType::ERASER) {
        const Box b = eraserBox(cx, cy);
        square(b.x, b.y, b.w, b.h, BACKGROUND);
        return;
    }
    // Zero stands for "no previous point". The first move therefore starts at its own position,
    // and a line of zero length paints nothing.
    if (oldX_ == 0) oldX_ = cx;
    if (oldY_ == 0) oldY_ = cy;
    paintLine(oldX_, oldY_, cx, cy, *currentTool == PaintToolType::BRUSH ? BRUSH_WIDTH : BRUSH_WIDTH / 2);
    oldX_ = cx;
    oldY_ = cy;
}

void DrawBoard::mouseUp(double x, double y) {
    const int cx = whole(whole(x) * ratioW()), cy = whole(whole(y) * ratioH());
    if (*currentTool == PaintToolType::FILL) {
        // A point outside the canvas fills nothing.
        if (cx >= 0 && cx < WIDTH && cy >= 0 && cy < HEIGHT) canvas_->floodFill(cx, cy, 0xFF000000 | color);
        view_->setSmoothing(false);
        return;
    }
    if (*currentTool == PaintToolType::ERASER) {
        const Box b = eraserBox(cx, cy);
        square(b.x, b.y, b.w, b.h, BACKGROUND);
        return;
    }
    // A tap leaves a dot.
    if (cx == firstX_ && cy == firstY_)
        paintLine(cx, cy, cx + 1, cy + 1,
                  *currentTool == PaintToolType::BRUSH ? BRUSH_WIDTH : BRUSH_WIDTH / 2);
    // Cleared so the next stroke doesn't get joined to this one.
    oldX_ = oldY_ = 0;
}

// The eraser's square around a canvas point, adjusted at the edges. With a ratio of 1, x = 820
// gives a left edge of 800 and a width of 40 - (840 - 824) = 24. At the left and top edges the
// corner stops at 0 and the size stays full.
DrawBoard::Box DrawBoard::eraserBox(int x, int y) const {
    const double s = ERASER_SIDE * ratioW();
    const int h = whole(s / 2);
    Box b{static_cast<double>(x - h), static_cast<double>(y - h), s, s};
    if (x - h <= 0) b.x = 0;
    if (y - h <= 0) b.y = 0;
    if (x + h >= WIDTH) b.w = s - (x + h - WIDTH);
    if (y + h >= HEIGHT) b.h = s - (y + h - HEIGHT);
    return b;
}

// Walks the longer axis one pixel at a time and stamps a square at each step. From (10,10) to
// (14,12) the slope is 0.5, so four squares go down with y offsets 0, 0.5, 1 and 1.5. The end
// point itself is left out; a following segment starts there.
void DrawBoard::paintLine(double x, double y, double x2, double y2, int side) {
    double shortLen = y2 - y, longLen = x2 - x;
    const bool yLong = std::abs(shortLen) > std::abs(longLen);
    if (yLong) std::swap(shortLen, longLen);
    const int step = longLen < 0 ? -1 : 1;
    // A long length of zero means the short one is zero too, so this avoids dividing zero by zero.
    const double slope = longLen == 0 ? shortLen : shortLen / longLen;
    const double half = side / 2.0;
    const uint32_t c = color;
    // Lengths are whole numbers here (converted points), so the walk ends exactly at the long length.
    const int end = whole(longLen);
    for (int i = 0; i != end; i += step) {
        if (yLong)
            square(x - half + i * slope, y - half + i, side, side, c);
        else
            square(x - half + i, y - half + i * slope, side, side, c);
    }
}

void DrawBoard::square(double x, double y, double w, double h, uint32_t rgb) {
    // Corners with a fraction go to the pixel they fall in; the bitmap keeps every write inside it.
    const double left = std::clamp(std::floor(x), 0.0, double(WIDTH));
    const double top = std::clamp(std::floor(y), 0.0, double(HEIGHT));
    // The size is rounded up and added to the floored corner: x = 98.5 with width 4 covers pixels
    // 98 to 101.
    const double right = std::clamp(std::floor(x) + std::ceil(w), 0.0, double(WIDTH));
    const double bottom = std::clamp(std::floor(y) + std::ceil(h), 0.0, double(HEIGHT));
    // A square wholly outside the canvas is clamped to nothing and dropped.
    if (right <= left || bottom <= top) return;
    canvas_->fillRect(pf::Rectangle(left, top, right - left, bottom - top), 0xFF000000 | rgb);
}

void DrawBoard::clearBoard() {
    canvas_->fillRect(canvas_->rect(), 0xFF000000 | BACKGROUND);
}

// ---------------------------------------------------------------- replay and snapshot

void DrawBoard::replay(const std::vector<DIVUPaintEventPtr>& events) {
    // Received points are used as given within a wide margin around the board, so a hostile peer
    // cannot make a line walk run away. The margin holds the drawer's whole canvas, which can be
    // larger than the board dimension the server hands on (a displayed size).
    const auto bound = [this](double v, bool horizontal) {
        // With the default width, x is held between -824 and 1648.
        const double limit = horizontal ? std::max(boardW_, WIDTH) : std::max(boardH_, HEIGHT);
        return std::clamp(v, -limit, 2 * limit);
    };
    for (const auto& e : events) {
        if (!e) continue;
        std::vector<std::pair<double, double>> points;
        // Points are read in pairs; a lone number at the end is ignored, and a pair with one bad
        // half is dropped whole.
        for (size_t i = 0; i + 1 < e->points.size(); i += 2) {
            const double x = e->points[i], y = e->points[i + 1];
            if (!std::isfinite(x) || !std::isfinite(y)) continue;
            points.emplace_back(bound(x, true), bound(y, false));
        }
        if (points.empty()) {
            boardLog().debug("a stroke without points skipped");
            continue;
        }
        // The replayed tool and colour stay in use afterwards, so the owner is told to show them.
        currentTool = &PaintToolType::fromString(pf::Value(e->tool));
        color = static_cast<uint32_t>(e->color) & 0xFFFFFF;
        if (owner_) owner_->toolsChangedByReplay();
        mouseDown(points.front().first, points.front().second);
        // The first point passes through here too, which sets where the line begins.
        for (const auto& [x, y] : points) mouseMove(whole(x), whole(y));
        // Releasing at the first point matches what mouseDown stored, so a line tool leaves a dot
        // there, even for a stroke of one point. For the fill tool this is the point that gets
        // filled.
        mouseUp(points.front().first, points.front().second);
    }
}

pf::ByteArrayPtr DrawBoard::getBoardImage() const {
    auto image = pf::BitmapData::create(boardW_, boardH_, false, 0xFF000000 | BACKGROUND);
    image->draw(*canvas_);
    auto bytes = std::make_shared<pf::ByteArray>(image->encode(image->rect(), "jpeg", 80));
    // Rewound so that a reader starts at the first byte.
    bytes->setPosition(0);
    return bytes;
}

pf::BitmapDataPtr DrawBoard::drawScaled(const pf::DisplayObject& object, double w, double h, double targetW,
                                        double targetH) {
    // Targets below one pixel still give an image of at least 1 x 1.
    auto image =
        pf::BitmapData::create(std::max(1, whole(targetW)), std::max(1, whole(targetH)), false, 0xFFFFFFFF);
    pf::Matrix m;
    // An object without width or height is drawn unscaled on that axis instead of dividing by
    // zero.
    m.scale(w > 0 ? targetW / w : 1, h > 0 ? targetH / h : 1);
    image->draw(object, m);
    return image;
}

}  // namespace zt
