/*
 * Draws the checkers pieces in code and swaps Italian boards into a table clip. registerAll()
 * offers piece() to the clip library under two symbol names. A piece carries two independent frame
 * choices: its own frame gives black or white, while the frames of the disc and crown inside it
 * give the standard or the brown set.
 */
#include "damas/DamasClips.h"

#include "chess/ChessClips.h"

#include "graphics/util/ClipArt.h"
#include "platform/display/ClipLibrary.h"
#include "platform/display/Shape.h"

namespace zt {

using namespace pf;

namespace {

// The rim colour serves twice on a disc: for the outer circle and for the thin inner ring.
struct DamasInk {
    uint32_t face, rim;
};

// By piece colour (frame 1 black, 2 white) and set (frame 1 standard, 2 brown).
DamasInk damasInk(bool white, bool brown) {
    if (brown) return white ? DamasInk{0xE8CFA0, 0x9C7A4B} : DamasInk{0x6B3A1C, 0x3E2210};
    return white ? DamasInk{0xF4F1EA, 0xB9B2A3} : DamasInk{0x2B2B2B, 0x0E0E0E};
}

std::shared_ptr<Shape> damasDisc(const DamasInk& ink, bool newArt) {
    // With its centre at (23, 26) and a radius of 23, the disc spans the full 46 width. The shadow
    // is drawn first so that it lies beneath, and reaches slightly past the right edge.
    constexpr double cx = DamasClips::PIECE_W / 2, cy = DamasClips::PIECE_H / 2, r = 23;
    auto s = std::make_shared<Shape>();
    auto& g = s->graphics();
    g.beginFill(0x000000, 0.3);
    g.drawCircle(cx + 1.5, cy + 2.5, r);
    g.endFill();
    g.beginFill(ink.rim);
    g.drawCircle(cx, cy, r);
    g.endFill();
    g.beginFill(ink.face);
    // The rim shows as the band this smaller circle leaves uncovered: 4 units wide in the new art,
    // 2 in the other.
    g.drawCircle(cx, cy, newArt ? r - 4 : r - 2);
    g.endFill();
    g.lineStyle(2, ink.rim, 0.8);
    g.drawCircle(cx, cy, newArt ? r - 10 : r - 8);
    return s;
}

std::shared_ptr<Shape> damasCrown(uint32_t colour) {
    constexpr double cx = DamasClips::PIECE_W / 2, cy = DamasClips::PIECE_H / 2;
    auto s = std::make_shared<Shape>();
    auto& g = s->graphics();
    g.lineStyle(1.5, 0x5D4037);
    g.beginFill(colour);
    g.moveTo(cx - 12, cy + 7);
    g.lineTo(cx - 13, cy - 7);
    g.lineTo(cx - 6, cy - 1);
    g.lineTo(cx, cy - 10);
    g.lineTo(cx + 6, cy - 1);
    g.lineTo(cx + 13, cy - 7);
    g.lineTo(cx + 12, cy + 7);
    g.lineTo(cx - 12, cy + 7);
    g.endFill();
    return s;
}

}  // namespace

void DamasClips::registerAll() {
    // The static's initialiser runs once, so a repeated call registers nothing again.
    static const bool done = [] {
        ClipLibrary::registerSymbol("DamasPiece", [] { return piece(false); });
        ClipLibrary::registerSymbol("DamasPieceNew", [] { return piece(true); });
        return true;
    }();
    (void)done;
}

DamasPiecePtr DamasClips::piece(bool newArt) {
    auto mc = std::make_shared<DamasPieceClip>(newArt ? "DamasPieceNew" : "DamasPiece");
    mc->setTotalFrames(2);
    // Frame 1 is a black piece, frame 2 a white one; each frame has its own disc and crown.
    for (int frame = 1; frame <= 2; ++frame) {
        const bool white = frame == 2;
        auto disc = std::make_shared<MovieClip>();
        // Both colour frames use the same child names, so code looking up a part by name needs no
        // separate name for each colour.
        disc->setName("piece");
        disc->setTotalFrames(2);
        disc->placeChild(damasDisc(damasInk(white, false), newArt), 1, 1);
        disc->placeChild(damasDisc(damasInk(white, true), newArt), 2, 2);
        disc->gotoAndStop(1);
        disc->setMouseEnabled(false);
        mc->placeChild(disc, frame, frame);
        auto crown = std::make_shared<MovieClip>();
        crown->setName("crown");
        crown->setTotalFrames(2);
        crown->placeChild(damasCrown(0xFFC107), 1, 1);
        crown->placeChild(damasCrown(0xD7A86E), 2, 2);
        crown->gotoAndStop(1);
        // Hidden at first: a new piece starts uncrowned, and its selection ring is off as well.
        crown->setVisible(false);
        crown->setMouseEnabled(false);
        mc->placeChild(crown, frame, frame);
        auto selected = std::make_shared<Shape>();
        selected->setName("selected");
        selected->graphics().lineStyle(4, 0x42A5F5);
        selected->graphics().drawCircle(PIECE_W / 2, PIECE_H / 2, 25);
        selected->setVisible(false);
        mc->placeChild(selected, frame, frame);
        mc->placeChild(ClipArt::hitbox(PIECE_W, PIECE_H), frame, frame);
    }
    mc->gotoAndStop(1);
    return mc;
}

void DamasClips::useItalianBoards(MovieClip& tableClip) {
    for (const char* name : {"board", "boardBig"}) {
        auto old = tableClip.getChildByName(name);
        if (!old) continue;
        auto italian = ChessClips::board(true);
        italian->setName(name);
        italian->setX(old->x());
        italian->setY(old->y());
        italian->setScaleX(old->scaleX());
        italian->setScaleY(old->scaleY());
        italian->setVisible(old->visible());
        // Read before the removal, because the new board must go in at the same depth among the
        // table's other children.
        const int at = tableClip.getChildIndex(old.get());
        tableClip.removeChild(old.get());
        tableClip.addChildAt(italian, at);
    }
}

}  // namespace zt
