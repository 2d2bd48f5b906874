#pragma once

#include <string>

#include "platform/loop/EventDispatcher.h"
#include "platform/loop/Owner.h"
#include "platform/native/AdEvents.h"

namespace pf {

/// A banner view of the advertising stand-in, placed centred at the bottom
/// of the window. Sends opened, loaded, error and paid.
class AdBannerView : public EventDispatcher {
  public:
    /// The adaptive size, or the inline adaptive size capped at maxHeight.
    struct Size {
        bool inlineAdaptive = false;
        double maxHeight = 0;
        double widthInPixels = 0;
        double heightInPixels = 0;
        double height = 0;  // the plain height (density-independent units)
    };

    AdBannerView();
    ~AdBannerView() override;

    void setUnitId(std::string id) { unitId_ = std::move(id); }
    const std::string& unitId() const { return unitId_; }
    void setAdSize(bool inlineAdaptive, double maxHeight = 0);
    const Size& adSize() const { return size_; }

    void load(const AdRequest& request);
    bool isLoading() const { return loading_; }
    bool isLoaded() const { return loaded_; }
    bool show();
    bool hide();
    bool isVisible() const { return visible_; }
    void destroy();
    bool destroyed() const { return destroyed_; }
    int loads() const { return loads_; }
    const AdRequest& lastRequest() const { return lastRequest_; }

    /// The user taps the banner (it opens the advertiser's page).
    void userOpen();

  private:
    std::string unitId_;
    Size size_;
    bool loading_ = false;
    bool loaded_ = false;
    bool visible_ = false;
    bool destroyed_ = false;
    int loads_ = 0;
    AdRequest lastRequest_;
    Owner owner_;
};

}  // namespace pf
