#pragma once

#include <map>
#include <memory>
#include <string>

#include "domino/DominoPiece.h"
#include "platform/display/MovieClip.h"
#include "utils/Random.h"

namespace zt {

class DominoGameScreen;

/// The boneyard box of the two draw variants: a panel of face-down slots and a
/// counter that stand for the boneyard's tiles (kept hidden in the table's
/// "TRASH" hand). It opens by itself when the user must buy on his turn, a tap on
/// a slot buys through the pass button's handler, and it closes when a bought
/// tile fits or the boneyard is empty. Other seats' purchases fly out of it too.
class DominoBuyBox {
  public:
    static constexpr int OPEN_FRAME = 17;

    explicit DominoBuyBox(DominoGameScreen& table) : table_(table) {}

    /// Takes the holder "buy_box" of the table clip and shows the variant's frame.
    void attach(const pf::MovieClipPtr& holder, bool mano, bool draw, bool landscape);
    const pf::MovieClipPtr& holder() const { return holder_; }
    /// The variant's box: `mano` or `draw`.
    const pf::MovieClipPtr& box() const { return box_; }
    int maxTrashPieces() const { return maxSlots_; }
    pf::MovieClipPtr slot(int i) const;

    /// The start of a deal: hidden, count 0, every slot free and hidden.
    void reset();
    /// The boneyard fill starts: shown closed, the two resting slots hidden.
    void showForFill();
    /// A tile landed in the boneyard.
    void onTileInBoneyard();
    /// Opens or closes the box as the buying rule says.
    void handleBuyBoxBehaviour();
    void close();
    /// A slot tapped and past the pass button's guards: marks it as the next tile's origin.
    void onSlotBought(const pf::DisplayObjectPtr& slot);
    /// The tile leaves the boneyard from a slot; null when it is not in the boneyard.
    DominoPiecePtr removePieceFromTrash(const std::string& pieceID);
    /// A bought tile starts its flight to a hand: the slot tapped for it goes.
    void onBoughtTileLeaving();
    /// A bought tile reached a hand.
    void onBoughtTileLanded(const std::string& position);
    /// The closed box shows as many slots as the boneyard holds.
    void updateTrashButton(int piecesOnTrash = -1, bool force = false);
    /// Set from a known boneyard (a rebuild).
    void initBuyPiecesBox(int piecesInTrash);
    void updateBuyBoxPieceType(const std::string& dominoType);
    /// Every slot shows its edge.
    void activate3DTrashPieces();
    void hide();
    bool isOpen() const { return open_; }
    bool buyPieceFromClick = false;
    bool canClickInDominoDrawBuyButton = false;

  private:
    /// The holder and its variant's box come into view together.
    void showBox();
    std::string slotName(int i) const { return "piece_" + std::to_string(i); }
    int trashSize() const;
    bool userTurn() const;
    void setCount(int n);
    void doOpenBuyBoxStuff();
    void stopAtLastFrame();
    void disableAllPiecesFromBuyBox();
    void adjustBuyBoxPiecesDifference(const std::string& position);

    DominoGameScreen& table_;
    pf::MovieClipPtr holder_;
    pf::MovieClipPtr box_;
    int maxSlots_ = 14;
    std::map<std::string, bool> visiblePiecesToBuy_;
    bool open_ = false;
    pf::DisplayObjectPtr trashOrigin_;
    /// Which slot another seat's purchase leaves from: unseeded, never the deals' generator.
    Random pick_{0};
};

}  // namespace zt
