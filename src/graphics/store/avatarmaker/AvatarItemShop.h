#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/display/MovieClip.h"
#include "platform/value/Map.h"

namespace zt {

class AvatarMakerScreen;

/// The avatar editor's paid items: which are on sale today, the seasonal and
/// special item tables, the item dialog that previews a locked item and
/// offers it for coins, the purchase through the server, the new-item tags of
/// bought items, and the editor's ways out to the store and to the sign-in.
class AvatarItemShop {
  public:
    explicit AvatarItemShop(AvatarMakerScreen& editor);

    /// Today's items on sale per category, from the store's rotation.
    void initItensOnSale();
    std::vector<int> itemsOnSale(const std::string& category) const;
    /// True while the Christmas switch is not "false" and the category's Christmas list holds the id.
    static bool isSeasonal(const std::string& type, int id);
    static bool isAllItensEnabled();
    /// The items hidden while the remote "ENABLE_CONQUIAN_ITENS_AVATAR" is off.
    static bool isConquianItem(const std::string& type, int id);

    /// The stored map of items carrying the new-item tag (the user's alias + "newItemsAvatar").
    void loadNewItems();
    bool hasToShowNewItemTag(const std::string& type, int id) const;
    void removeItemTag(const std::string& type, int id);

    /// The item dialog of a locked item: its preview, palette, price and buy button.
    void showStoreDialog(int id);
    void changeColor(int colour);
    void buyItem();
    void buyResult(bool ok);
    /// What a sale does without the editor: the bought lists asked again, the sound, the analytics.
    static void recordSale(const pf::MapPtr& analytics);
    /// 2 s after a purchase: the bought lists, the new-item map and the balance again.
    void deleteFeedbackItemAdquirido();
    void closePreviewItem();
    void forwardPage();
    void backwardPage();

    void showLoginScreen();
    /// The editor's store button.
    void goToStoreScreenItens();

    pf::MovieClipPtr previewItemDialog;
    /// The item the dialog offers; 0 when it is closed.
    int offeredItem = 0;
    std::string offeredCategory;
    int dialogCurrentColor = 1;
    int dialogColorCurrentPage = 0;

  private:
    void setItemPalette(pf::MovieClip& colors, const std::string& type, int frame);
    void setColorsListeners();
    void setPalettePage();
    void markDialogSwatches();
    pf::MovieClipPtr dialogColourPart() const;
    pf::MovieClipPtr dialogPart(const std::string& name) const;

    AvatarMakerScreen& editor_;
    std::map<std::string, std::vector<int>> onSale_;
    pf::MapPtr newItems_;
    pf::MapPtr analytics_;
};

}  // namespace zt
