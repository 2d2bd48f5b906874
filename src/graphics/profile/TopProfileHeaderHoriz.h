#pragma once

#include <memory>
#include <string>

#include "graphics/profile/TopProfileHeader.h"

namespace zt {

/// The landscape twin of the profile header: the avatar and nick stand together in the bar's profile
/// block with the count of notifications, whose tap opens the drop-down box; the user panel also shows
/// the VIP expiry.
class TopProfileHeaderHoriz : public TopProfileHeader {
  public:
    static std::shared_ptr<TopProfileHeaderHoriz> create();
    TopProfileHeaderHoriz();
    std::string typeName() const override { return "TopProfileHeaderHoriz"; }

    /// The VIP data of "MobileLoginHandler.getPassportData": [1] the end in ms since the epoch (as
    /// text), [2] "true" when the plan renews by itself. The expiry shows only for a plan that ends.
    void passportDate(const pf::Value& data);
    /// Fills a landscape performance body; its rank image is the landscape class's own.
    static void populatePerformancePanel(const pf::Value& data, pf::MovieClip& body,
                                         const std::string& header);
    /// Adds one achievement box per row to the holder, centred on x 390 (see TopProfileHeaderAchievements).
    static void populateAchievementPanel(const pf::Value& data, pf::DisplayObjectContainer& holder,
                                         bool showBg = false, unsigned max = 0);

    /// The messaging status switch of the user panel: opens the choice of the two other statuses, or
    /// closes it.
    void changeFalatrixStatus(pf::Event* e = nullptr);
    /// The status the tapped option (1 or 2) offers becomes the user's, remembered and sent.
    void onOptionClicked(int option);

  protected:
    void wireStatusSwitch() override;
};

}  // namespace zt
