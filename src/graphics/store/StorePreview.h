#pragma once

#include <memory>
#include <string>
#include <vector>

#include "graphics/store/StoreListing.h"
#include "platform/display/MovieClip.h"
#include "platform/loop/Owner.h"
#include "platform/value/Map.h"

namespace zt {

class StoreScreen;

/// The previews of the store's tiles and their purchases with coins: an
/// item, a felt, or an avatar part already owned; the buy button sends the
/// item and the catalogue's price to the server ("MobileLoginHandler.buyItem",
/// place "store"), and the answer turns the tile to owned, marks the item new
/// and shows the balance the server then reports.
class StorePreview {
  public:
    explicit StorePreview(StoreScreen& screen);
    ~StorePreview();

    void previewItem(const std::shared_ptr<StoreTile>& tile);
    void previewTable(const std::shared_ptr<StoreTile>& tile);
    void previewAcquiredItem(const std::shared_ptr<StoreTile>& tile);
    void buyItem();
    void onCancel();
    void openAvatarMakerScreen();
    // The palette of an avatar part's preview: five colours a page.
    void setColorsListeners();
    void forwardPage();
    void backwardPage();
    void setPalettePage();
    void changeColor(int colour);
    /// The swatch numbers shown on the palette's page, and the one marked chosen (0 when none is).
    std::vector<int> shownSwatches() const;
    int markedSwatch() const;

    /// Removes both previews; closePreviewTable only the felt's.
    void closePreviewItem();
    void closePreviewTable();

    pf::MovieClipPtr previewItemDialog, previewTableDialog;
    std::shared_ptr<StoreTile> currentItem;
    int currentColor = 1;
    int currentPage = 0;
    /// The purchase sent and not answered yet: "item_price", "item_id", "item_type", "item_buy_location".
    pf::MapPtr eventAnalyticsParametersMap;

  private:
    struct Purchase;
    pf::MovieClipPtr openDialog(const pf::MovieClipPtr& clip, const std::string& frame);
    void armBuy(const pf::MovieClipPtr& dialog);
    void disarmBuy(const pf::MovieClipPtr& dialog);
    void buyResult(bool ok, const std::shared_ptr<Purchase>& purchase);
    /// Shows the part and its palette; returns its number of colours.
    int showAvatarPart(const pf::MovieClipPtr& dialog, const StoreTile& tile);
    /// The part's colour layer in the open preview, and its category.
    pf::MovieClipPtr colourLayer() const;
    std::string previewCategory() const;
    void markSwatches();
    void turnPage(int by, int colours);

    StoreScreen& screen_;
    pf::Owner owner_;
};

}  // namespace zt
