#pragma once

#include <memory>
#include <string>

#include "platform/loop/EventDispatcher.h"
#include "platform/loop/Owner.h"
#include "platform/native/AdEvents.h"

namespace pf {

/// An interstitial, a rewarded video or a rewarded interstitial of the
/// advertising stand-in: loads after a delay on the loop's clock, shows
/// through the presenter, and sends loaded, error, shown, failedToShow,
/// reward, dismissed and paid.
class FullScreenAd : public EventDispatcher, public std::enable_shared_from_this<FullScreenAd> {
  public:
    enum class Kind { INTERSTITIAL, REWARDED, REWARDED_INTERSTITIAL };

    FullScreenAd(Kind kind, std::string unitId);

    Kind kind() const { return kind_; }
    std::string kindName() const;
    const std::string& unitId() const { return unitId_; }
    void setUnitId(std::string id) { unitId_ = std::move(id); }

    void load(const AdRequest& request);
    bool isLoaded() const { return loaded_; }
    bool isLoading() const { return loading_; }
    /// False when nothing is loaded.
    bool show();
    bool onScreen() const { return onScreen_; }
    const AdRequest& lastRequest() const { return lastRequest_; }
    int loads() const { return loads_; }

    /// The user watched enough for the reward (rewarded kinds).
    void userReward();
    /// The user closed the advert.
    void userClose();

  private:
    Kind kind_;
    std::string unitId_;
    bool loaded_ = false;
    bool loading_ = false;
    bool onScreen_ = false;
    bool rewarded_ = false;
    int loads_ = 0;
    AdRequest lastRequest_;
    Owner owner_;
};

}  // namespace pf
