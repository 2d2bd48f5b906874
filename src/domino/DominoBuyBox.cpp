/*
 * Keeps the slots and counter of the boneyard box in step with the table's TRASH hand, and opens
 * or closes the box as buying requires. A map of flags records which slots still stand for a tile,
 * apart from what is visible at the moment: opening copies the flags to the slots, while the
 * closed box shows as many slots as there are tiles. A purchase by tap runs through
 * `onSlotBought`, `removePieceFromTrash`, `onBoughtTileLeaving` and `onBoughtTileLanded`, which
 * share the click flag and the tapped slot. Other purchases skip the first step and leave from a
 * flagged slot picked at random.
 */
#include "domino/DominoBuyBox.h"

#include <algorithm>

#include "domino/DominoClips.h"
#include "domino/DominoGameScreen.h"
#include "graphics/cards/PieceDominoArt.h"
#include "graphics/screen/Screen.h"
#include "graphics/util/AnimationPlayer.h"
#include "platform/display/InteractiveObject.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/TextField.h"
#include "platform/loop/Event.h"

namespace zt {

// The raise is added to the holder's current y, so attaching the same holder twice would raise it
// twice.
void DominoBuyBox::attach(const pf::MovieClipPtr& holder, bool mano, bool draw, bool landscape) {
    holder_ = holder;
    maxSlots_ = mano ? 14 : 8;
    if (!holder_) return;
    if (mano) {
        holder_->gotoAndStop("buyBoxMano");
        holder_->setY(holder_->y() - DominoClips::manoBoxRaise(landscape));
    } else if (draw) {
        holder_->gotoAndStop("buyBoxDraw");
    }
    // Looked up after the frame change, because each frame of the holder carries its own variant's
    // box only.
    box_ = holder_->getChild<pf::MovieClip>(mano ? "mano" : "draw");
    if (box_) {
        box_->gotoAndStop(1);
        box_->setVisible(false);
    }
    holder_->setVisible(false);
}

// Uses the holder unchecked, so callers must have tested it first.
void DominoBuyBox::showBox() {
    holder_->setVisible(true);
    if (box_) box_->setVisible(true);
}

pf::MovieClipPtr DominoBuyBox::slot(int i) const {
    return box_ ? box_->getChild<pf::MovieClip>(slotName(i)) : nullptr;
}

// Looks the hand up with `find`, so that counting does not create an empty TRASH entry.
int DominoBuyBox::trashSize() const {
    auto it = table_.hands.find(DominoGameScreen::TRASH);
    return it == table_.hands.end() ? 0 : static_cast<int>(it->second.size());
}

bool DominoBuyBox::userTurn() const {
    return table_.currentPlayerPosition == table_.myPlayerPos;
}

void DominoBuyBox::setCount(int n) {
    if (!box_) return;
    if (auto total = box_->getChild<pf::DisplayObjectContainer>("total_pieces"))
        if (auto t = total->getChild<pf::TextField>("buy_text")) t->setText(std::to_string(n));
}

// The flags all go on while the slots themselves are hidden: a flag means the slot is free to
// stand for a tile, not that it is on view.
void DominoBuyBox::reset() {
    if (!holder_ || !box_) return;
    holder_->setVisible(false);
    setCount(0);
    if (auto total = box_->getChildByName("total_pieces")) total->setVisible(true);
    visiblePiecesToBuy_.clear();
    for (int i = 1; i <= maxSlots_; ++i) {
        visiblePiecesToBuy_[slotName(i)] = true;
        if (auto s = slot(i)) s->setVisible(false);
    }
    buyPieceFromClick = false;
    trashOrigin_.reset();
    open_ = false;
    box_->gotoAndStop(1);
    activate3DTrashPieces();
}

void DominoBuyBox::activate3DTrashPieces() {
    for (int i = 1; i <= maxSlots_; ++i)
        if (auto s = std::dynamic_pointer_cast<DominoPiece>(slot(i)))
            if (auto edge = s->part("pedra_volume")) {
                edge->setVisible(true);
                // The edge stands where its slot stands in the box, 2 units lower: the box's 2 units
                // taken into the slot's own (scaled, maybe turned) space.
                const pf::Point down = s->matrix().inverted().deltaTransformPoint({0, 2});
                // At scale 0.42 the 2 units become about 4.76: added to y for an upright slot, to
                // x for one turned by 90 degrees.
                edge->setX(PieceDominoArt::DEFAULT_VOLUME_X + down.x);
                edge->setY(PieceDominoArt::DEFAULT_VOLUME_Y + down.y);
            }
}

void DominoBuyBox::showForFill() {
    if (!holder_) return;
    showBox();
    for (int i : {1, 2})
        if (auto s = slot(i)) s->setVisible(false);
}

// While the boneyard fills, just the first two slots appear, with the first and second tile.
// Passing TRASH to the adjustment keeps it from clearing flags merely because few tiles have
// arrived yet.
void DominoBuyBox::onTileInBoneyard() {
    const int n = trashSize();
    setCount(n);
    if (auto s = slot(1)) s->setVisible(n >= 1);
    if (auto s = slot(2)) s->setVisible(n >= 2);
    adjustBuyBoxPiecesDifference(DominoGameScreen::TRASH);
}

void DominoBuyBox::handleBuyBoxBehaviour() {
    if (!table_.hasBoneyard() || !holder_ || !table_.passButton) return;
    if (table_.canBuy(false) && trashSize() > 0) {
        table_.removeShineLastHandPiece();
        if (open_) return;
        canClickInDominoDrawBuyButton = true;
        doOpenBuyBoxStuff();
    } else if (open_) {
        close();
    }
}

// A request is dropped when it is not the user's turn, a pass is propagating, or the box is
// already open or standing on its open frame.
void DominoBuyBox::doOpenBuyBoxStuff() {
    if (!canClickInDominoDrawBuyButton || !userTurn() || table_.onPassPropagating || !box_) return;
    if (open_ || box_->currentFrame() == OPEN_FRAME) return;
    for (const auto& [name, shown] : visiblePiecesToBuy_)
        if (auto s = box_->getChildByName(name)) s->setVisible(shown);
    table_.moveToTop(holder_);
    // Raised after the holder, so that the user's balloon stays in front of the box.
    if (auto balloon = table_.getObj("action_balloon_south")) table_.moveToTop(balloon);
    Screen::addButtonFeedback(box_.get());
    // Set before the animation starts, so that a second request during it returns early.
    open_ = true;
    std::weak_ptr<pf::MovieClip> weak = box_;
    AnimationPlayer::play(box_, "open", OPEN_FRAME, 30, false, 1, [this, weak] {
        if (weak.lock()) stopAtLastFrame();
    });
}

// Runs when the opening animation ends; the `open_` test drops the call if the box was closed in
// the meantime.
void DominoBuyBox::stopAtLastFrame() {
    if (!box_ || !open_) return;
    box_->gotoAndStop(OPEN_FRAME);
    for (int i = 1; i <= maxSlots_; ++i) {
        auto s = slot(i);
        if (!s || !s->visible()) continue;
        s->setMouseEnabled(true);
        // Old listeners go first, so a slot opened repeatedly still buys once per tap.
        s->removeEventListeners(pf::MouseEvent::CLICK);
        s->addEventListener(
            pf::MouseEvent::CLICK, [this](pf::Event& e) { table_.onPassButtonClicked(&e); }, table_.owner());
    }
}

void DominoBuyBox::disableAllPiecesFromBuyBox() {
    for (int i = 1; i <= maxSlots_; ++i)
        if (auto s = slot(i)) {
            s->setMouseEnabled(false);
            s->removeEventListeners(pf::MouseEvent::CLICK);
        }
}

void DominoBuyBox::close() {
    if (!box_) return;
    if (!open_) {
        updateTrashButton();
        return;
    }
    table_.moveToTop(holder_);
    if (auto balloon = table_.getObj("action_balloon_south")) table_.moveToTop(balloon);
    disableAllPiecesFromBuyBox();
    // Cleared before the animation, so that a late end of the opening one cannot make the slots
    // clickable again.
    open_ = false;
    std::weak_ptr<pf::MovieClip> weak = box_;
    AnimationPlayer::play(box_, "close", -1, 30, false, 1, [this, weak] {
        if (!weak.lock()) return;
        // Forced, because the box has not yet returned to frame 1 and on the user's turn the
        // refresh would otherwise be refused.
        updateTrashButton(-1, true);
        box_->gotoAndStop(1);
    });
}

void DominoBuyBox::onSlotBought(const pf::DisplayObjectPtr& tapped) {
    buyPieceFromClick = true;
    visiblePiecesToBuy_[tapped->name()] = false;
    setCount(trashSize());
    if (!(open_ && userTurn())) updateTrashButton();
    tapped->removeEventListeners(pf::MouseEvent::CLICK);
    if (auto i = std::dynamic_pointer_cast<pf::InteractiveObject>(tapped)) i->setMouseEnabled(false);
    trashOrigin_ = tapped;
}

DominoPiecePtr DominoBuyBox::removePieceFromTrash(const std::string& pieceID) {
    if (!table_.hasBoneyard()) return nullptr;
    auto& trash = table_.hands[DominoGameScreen::TRASH];
    auto it = std::find_if(trash.begin(), trash.end(),
                           [&](const DominoPiecePtr& p) { return p->getID() == pieceID; });
    if (it == trash.end()) return nullptr;
    DominoPiecePtr piece = *it;
    // A tapped slot stays visible here and is hidden when the flight starts; a slot picked below
    // is hidden at once.
    pf::DisplayObjectPtr origin = buyPieceFromClick ? trashOrigin_ : nullptr;
    if (!origin) {
        // Another seat bought, or the user through the pass button: any slot still standing for a tile.
        std::vector<std::string> free;
        for (const auto& [name, shown] : visiblePiecesToBuy_)
            if (shown) free.push_back(name);
        if (!free.empty() && box_) {
            const std::string name =
                free[static_cast<size_t>(pick_.nextIndex(static_cast<int>(free.size())))];
            visiblePiecesToBuy_[name] = false;
            origin = box_->getChildByName(name);
            if (origin) origin->setVisible(false);
        }
    }
    if (origin && holder_ && box_) {
        // Plain sums of offsets give the table position only while the holder and the box are
        // neither scaled nor rotated.
        piece->setX(holder_->x() + box_->x() + origin->x());
        piece->setY(holder_->y() + box_->y() + origin->y());
        piece->setRotation(origin->rotation());
    }
    trash.erase(it);
    return piece;
}

void DominoBuyBox::onBoughtTileLeaving() {
    if (trashOrigin_) trashOrigin_->setVisible(false);
}

void DominoBuyBox::onBoughtTileLanded(const std::string& position) {
    if (trashOrigin_) trashOrigin_->setVisible(false);
    const int n = trashSize();
    setCount(n);
    if (box_)
        if (auto total = box_->getChildByName("total_pieces")) total->setVisible(n > 0);
    // Must come before the adjustment below, which clears no flags while a click purchase is
    // marked.
    buyPieceFromClick = false;
    if (!(open_ && userTurn())) updateTrashButton();
    adjustBuyBoxPiecesDifference(position);
    trashOrigin_.reset();
}

// Changes flags only, not visibility. With 8 slots and 14 tiles, a purchase leaves 7 flags and 13
// tiles, so one flag comes back on; with 5 tiles it leaves 4 of each and nothing changes. The map
// is ordered by name, so "piece_10" comes before "piece_2".
void DominoBuyBox::adjustBuyBoxPiecesDifference(const std::string& position) {
    int shown = 0;
    for (const auto& [name, on] : visiblePiecesToBuy_) shown += on ? 1 : 0;
    const int n = trashSize();
    if (position != DominoGameScreen::TRASH && !buyPieceFromClick && shown > n) {
        for (auto& [name, on] : visiblePiecesToBuy_)
            if (on && shown > n) on = false, --shown;
    } else if (shown < n) {
        for (auto& [name, on] : visiblePiecesToBuy_)
            if (!on && shown < n) on = true, ++shown;
    }
}

// A negative count means the boneyard's own size. Slots fill by number, not by flag: a count of 5
// shows 1 to 5. On the user's turn an open or moving box is left alone unless forced, so the gaps
// of bought slots remain.
void DominoBuyBox::updateTrashButton(int piecesOnTrash, bool force) {
    if (!table_.hasBoneyard() || !box_) return;
    if ((open_ || box_->currentFrame() != 1) && userTurn() && !force) return;
    const int count = piecesOnTrash < 0 ? trashSize() : piecesOnTrash;
    for (int i = 1; i <= maxSlots_; ++i)
        if (auto s = slot(i)) s->setVisible(count >= i);
}

void DominoBuyBox::initBuyPiecesBox(int piecesInTrash) {
    if (!holder_) return;
    showBox();
    for (int i = 1; i <= maxSlots_; ++i) visiblePiecesToBuy_[slotName(i)] = true;
    if (piecesInTrash < maxSlots_) {
        setCount(piecesInTrash);
        if (!(open_ && userTurn())) updateTrashButton(piecesInTrash);
        // With 14 slots and 5 tiles, slots 6 to 14 lose their flags, so opening the box later does
        // not show them.
        for (int i = piecesInTrash + 1; i <= maxSlots_; ++i) visiblePiecesToBuy_[slotName(i)] = false;
    }
}

void DominoBuyBox::updateBuyBoxPieceType(const std::string& dominoType) {
    for (int i = 1; i <= maxSlots_; ++i)
        if (auto s = std::dynamic_pointer_cast<DominoPiece>(slot(i))) {
            s->setDominoType(dominoType);
            s->setFlipped(true);
        }
}

void DominoBuyBox::hide() {
    if (holder_) holder_->setVisible(false);
}

}  // namespace zt
