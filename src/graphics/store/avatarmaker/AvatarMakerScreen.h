#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "graphics/screen/Screen.h"
#include "platform/display/MovieClip.h"
#include "platform/display/TextField.h"
#include "platform/value/Map.h"

namespace zt {

class AvatarItemShop;
class AvatarOutfit;
class AvatarPalette;
class TopMenu;

/// The avatar editor: the user composes the avatar picture from layered parts
/// of the avatar asset movie, picks their colours, tries costumes on and saves
/// the result as the avatar shown everywhere. The strip of categories chooses
/// what the panel of nine items shows, page by page; a tap on a tile puts its
/// item on (or takes it off) in the preview, or, for a locked item, opens its
/// offer or the sign-in. Its parts: the outfit rules (AvatarOutfit), the
/// palettes (AvatarPalette) and the items on sale (AvatarItemShop); the
/// stored feature map and the pictures are AvatarFeatureMap's.
class AvatarMakerScreen : public Screen {
  public:
    AvatarMakerScreen();
    ~AvatarMakerScreen() override;
    std::string typeName() const override { return "AvatarMakerScreen"; }
    ScreenKind screenKind() const override { return ScreenKind::AvatarMaker; }

    void init() override;
    void scale() override;
    void reinit() override;
    void goBack() override;

    /// The strip's categories in order.
    static const std::vector<std::string>& categoriesList();
    static int getNonVipItems(const std::string& category);

    /// Shows an item of a category in a colour: the entry from the store.
    void setCurrentPageFromStoreScreen(const std::string& category, int currentFrame, int selectedColor);

    // ---------------------------------------------------------------- used by the editor's parts
    /// Redraws the panel at a page (from 0).
    void select(int page = 0);
    /// Puts an item on (or takes it off) from a tile.
    void selectItem(int item, const pf::MovieClipPtr& tile);
    /// The colour on the current layer and its back layer (shown at the item's frame above 0).
    void updatePreview(int colour = 1, int item = 0);
    /// The display order of a category: the bought items first (the table changed in place).
    std::vector<int> getNavigationArray(const std::string& category);
    std::vector<int> getItensOnSaleArray(const std::string& category) const;
    bool isItemBought(const std::string& category, int item) const;
    std::vector<int> getItemsBoughtFromCategory(const std::string& category) const;
    /// Moves to a category (and puts an item of it on when one is given).
    void goToAPredifinedPageByCategory(const std::string& category, int item = -1);
    /// The save button: stores, makes the picture, sends or keeps it.
    void save();
    /// The staff's readout of a category.
    void showReadout(const std::string& field, const std::string& text);

    /// The editor clip's part of the name (searched through the clip), or null.
    template <class T>
    std::shared_ptr<T> part(const std::string& name) const {
        return std::dynamic_pointer_cast<T>(findPart(name));
    }
    pf::MovieClipPtr preview() const;
    /// The tile of the panel showing position k (1 to 9) of the page.
    pf::MovieClipPtr tile(int k) const;
    /// The item a tile shows, 0 for none.
    int tileItem(const pf::DisplayObject* tile) const;
    AvatarOutfit& outfit() { return *outfit_; }
    AvatarPalette& palette() { return *palette_; }
    AvatarItemShop& shop() { return *shop_; }
    /// The editor was built (its asset movie had loaded).
    bool built() const { return avatarMakerScreen != nullptr; }

    pf::MovieClipPtr avatarMakerScreen;
    std::string currentType;
    pf::MovieClipPtr currentSelectedType;
    pf::MovieClipPtr currentLayer;
    int currentPage = 0;
    int currentChoicePage = 0;
    int currentColor = 1;
    pf::MapPtr boughtItems;

  private:
    pf::DisplayObjectPtr findPart(const std::string& name) const;
    void initScreen();
    void initChoices(int page = -1);
    void pageRightCategory();
    void pageLeftCategory();
    void selectCategory(const std::string& category);
    /// The strip button of the category becomes the current one, the strip moved to show it if need be.
    void chooseStripButton(const std::string& category);
    pf::MovieClipPtr getChoiceWithType(const std::string& category) const;
    void showStripAt(int position);
    void pageLeft();
    void pageRight();
    void drawTile(int position, int slot);
    bool isConquianHidden(const std::string& category, int item) const;
    void putOn(int item, int colour);
    /// The layer shows the item in the colour.
    void dress(int item, int colour);
    /// The page, the accessory order and the palette after an item went on.
    void afterPutOn(int item);
    void wire(const std::string& name, void (AvatarMakerScreen::*fn)());

    std::map<std::string, std::vector<int>> navigation_;
    std::map<const pf::DisplayObject*, int> tileItems_;
    std::unique_ptr<AvatarOutfit> outfit_;
    std::unique_ptr<AvatarPalette> palette_;
    std::unique_ptr<AvatarItemShop> shop_;
    std::shared_ptr<TopMenu> topMenu_;
    bool disabledConquian_ = false;
};

}  // namespace zt
