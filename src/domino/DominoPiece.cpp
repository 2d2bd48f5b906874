/*
 * Draws a tile from its two-character code, its set name and its face-up state. Changes of code or
 * set, and turning face up, all go through one redraw, which picks the frames of the body, the
 * divider, the halves and their pips. Turning face down just hides the divider and both halves.
 * The numbers are not stored separately but read from the code whenever they are asked for.
 */
#include "domino/DominoPiece.h"

#include "graphics/cards/PieceDominoArt.h"

namespace zt {

DominoPiece::DominoPiece() {
    PieceDominoArt::build(*this);
    gotoAndStop(1);
}

pf::MovieClipPtr DominoPiece::part(const std::string& name) const {
    return getChild<pf::MovieClip>(name);
}

pf::MovieClipPtr DominoPiece::getTopNumbers() const {
    return part("topNumbers");
}

pf::MovieClipPtr DominoPiece::getBottomNumbers() const {
    return part("bottomNumbers");
}

pf::MovieClipPtr DominoPiece::getDivisor() const {
    return part("divisor");
}

void DominoPiece::setID(const std::string& id) {
    Piece::setID(id);
    updatePiece(id);
}

void DominoPiece::setDominoType(const std::string& type) {
    dominoType_ = type;
    updatePiece(getID());
}

// Turning face up needs the full redraw, because a blank half must stay hidden while a numbered
// one reappears. flip_ is set first since the redraw reads it.
void DominoPiece::setFlipped(bool faceDown) {
    flip_ = faceDown;
    if (auto d = getDivisor()) d->setVisible(!faceDown);
    if (faceDown) {
        if (auto t = getTopNumbers()) t->setVisible(false);
        if (auto b = getBottomNumbers()) b->setVisible(false);
    } else {
        updatePiece(getID());
    }
}

void DominoPiece::updatePiece(const std::string& code) {
    // The set falls back to "normal" on the first redraw and is stored, so dominoType() has a
    // value from then on.
    if (!dominoType_) dominoType_ = "normal";
    const std::string& type = *dominoType_;
    if (auto pedra = part("pedra")) pedra->gotoAndStop(type);
    // Without a two-character code only the body takes the set's look; the halves keep their
    // state.
    if (code.size() != 2) return;
    if (auto d = getDivisor()) d->gotoAndStop(type);
    const int first = code[0] - '0';
    const int second = code[1] - '0';
    setNumber(first, TOP);
    setNumber(second, BOTTOM);
    // Each half has clips bolinha1 up to its number. For code 35 in the "kids" set, the three
    // upper pips go to frame "kids3" and the five lower ones to "kids5"; in other sets the frame
    // is the set's name.
    for (const auto& [half, n] : {std::pair{getTopNumbers(), first}, std::pair{getBottomNumbers(), second}}) {
        if (!half || n <= 0 || n > 6) continue;
        const std::string frame = type == "kids" ? "kids" + std::to_string(n) : type;
        for (int k = 1; k <= n; ++k)
            if (auto pip = half->getChild<pf::MovieClip>("bolinha" + std::to_string(k)))
                pip->gotoAndStop(frame);
    }
    // setNumber() has just made numbered halves visible, so a face-down tile must have them hidden
    // again here. For code 30 face up, the top shows and the bottom stays hidden.
    if (auto t = getTopNumbers()) t->setVisible(!flip_ && first > 0);
    if (auto b = getBottomNumbers()) b->setVisible(!flip_ && second > 0);
}

void DominoPiece::setNumber(int number, int half) {
    const auto clip = half == TOP ? getTopNumbers() : getBottomNumbers();
    if (!clip) return;
    if (number <= 0 || number > 6) {
        clip->setVisible(false);
        return;
    }
    clip->setVisible(true);
    clip->gotoAndStop(number);
}

bool DominoPiece::isDoubleNumber() const {
    const auto& id = getID();
    return id.size() == 2 && id[0] == id[1];
}

int DominoPiece::getFirstNumber() const {
    return getID().size() == 2 ? getID()[0] - '0' : -1;
}

int DominoPiece::getSecondNumber() const {
    return getID().size() == 2 ? getID()[1] - '0' : -1;
}

std::string DominoPiece::toString() const {
    if (getID().size() != 2) return "-";
    return std::to_string(getFirstNumber()) + "-" + std::to_string(getSecondNumber());
}

// The start position, the dealt flag, the code and the set are left as they were.
void DominoPiece::clearPositionData() {
    leftPiece.reset();
    rightPiece.reset();
    freeNumber = 0;
    columnNumber = 0;
    positionData.reset();
}

}  // namespace zt
