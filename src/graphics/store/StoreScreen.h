#pragma once

#include <memory>
#include <string>
#include <vector>

#include "graphics/screen/Screen.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"
#include "platform/loop/Owner.h"
#include "platform/loop/Timer.h"

namespace zt {

class DragableObject;
class StoreListing;
class StorePreview;

/// The store where coins buy cosmetic items: its items view shows the
/// balance, the countdown to the next day's offers and, in a drag panel,
/// the items of the day by section (StoreListing); a tap on a tile opens its
/// preview, from which it is bought through the server (StorePreview).
class StoreScreen : public Screen {
  public:
    explicit StoreScreen(std::string startingStore = "items");
    ~StoreScreen() override;
    std::string typeName() const override { return "StoreScreen"; }
    ScreenKind screenKind() const override { return ScreenKind::Store; }

    /// Pushes the store on its items view over the active screen. A play-pass holder is never shown
    /// the store: the refusal is logged and false returned.
    static bool openStoreScreen();

    void init() override;
    void reinit() override;
    void goBack() override;
    void forceUpdateCoins() override;
    /// Shows a balance; -1 (none known) shows "...".
    void updateUserCoins(double value);
    void closeEvent();
    void initItemsStore(bool animating);
    void onTimerTick();
    /// The rewarded-video card's tap.
    void onVideoReward();

    // ---------------------------------------------------------------- the catalogue's own operations
    static int getItemPrice(const std::string& category, int item);
    /// The rare and rarest ids of each category, which set an item's price tier (empty: all common).
    static std::vector<int>& rareCards;
    static std::vector<int>& rarestCards;
    static std::vector<int>& rareTables;
    static std::vector<int>& rarestTables;
    static std::vector<int>& rareEmoji;
    static std::vector<int>& rarestEmoji;
    static std::vector<int>& rareQuickChat;
    static std::vector<int>& rarestQuickChat;
    static std::vector<int>& rareDominoPiece;
    static std::vector<int>& rarestDominoPiece;
    static std::vector<int>& rareHair;
    static std::vector<int>& rarestHair;
    static std::vector<int>& rareHead;
    static std::vector<int>& rarestHead;
    static std::vector<int>& rareFace;
    static std::vector<int>& rarestFace;
    static std::vector<int>& rareClothes;
    static std::vector<int>& rarestClothes;
    static std::vector<int>& rareAccess1;
    static std::vector<int>& rarestAccess1;
    static std::vector<int>& rareAccess2;
    static std::vector<int>& rarestAccess2;
    static std::vector<int>& rareBeard;
    static std::vector<int>& rarestBeard;
    static std::vector<int>& rareBgColor;
    static std::vector<int>& rarestBgColor;
    static std::vector<int>& rareReaction;
    static std::vector<int>& rarestReaction;
    /// Marks an avatar part as new for the signed-in user (kept with the store's next save).
    static void updateAvatarItemBought(const std::string& categoria, int avatarItemId);
    static bool isBtnGoToStoreEnabled();
    /// Draws the avatar part [category, id] on an avatar tile clip.
    static void configureAvatarItem(pf::MovieClip& item, const std::string& category, int id);
    /// The title of an avatar category ("av_" and the category), in upper case.
    static std::string avatarCategoryTitle(const std::string& category);
    /// Shows the colour swatches of an avatar part on a `colors` clip.
    static void setItemPalette(pf::MovieClip& colors, const std::string& type, int frame,
                               bool invisibleSelection = true);

    std::string currentStore;
    /// Opened from the coins side menu, which comes back when the store is left.
    bool fromCreditsMenu = false;
    /// The view clip of the current frame.
    pf::MovieClipPtr storeScreen() const;
    pf::DisplayObjectPtr viewChild(const std::string& path) const;
    /// The listing's content and its drag panel.
    std::shared_ptr<pf::Sprite> content() const;
    DragableObject* dragObj() const { return dragObj_.get(); }
    StoreListing& listing() { return *listing_; }
    StorePreview& previews() { return *previews_; }
    /// Time left until local midnight, in ms, as last shown.
    double timeRemaining = 0;
    /// The countdown's timer: made on the first build and kept until the store is left.
    std::shared_ptr<pf::Timer> timer;

  private:
    void build();
    void setUpDragPanel();

    std::string startingStore_;
    std::shared_ptr<pf::Sprite> panel_;
    std::unique_ptr<DragableObject> dragObj_;
    std::unique_ptr<StoreListing> listing_;
    std::unique_ptr<StorePreview> previews_;
    pf::Owner owner_;
};

}  // namespace zt
