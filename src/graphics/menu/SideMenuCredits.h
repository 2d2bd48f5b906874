#pragma once

#include <string>

#include "graphics/menu/SideMenu.h"
#include "platform/value/Value.h"

namespace zt {

/// The coins panel of the lobby: the balance and the VIP status above a
/// list with the coin statement page and, when one is ready, the rewarded video.
class SideMenuCredits : public SideMenu {
  public:
    static constexpr const char* STATEMENT_LINK = "MobileLoginHandler.getCreditsReportLink";

    SideMenuCredits();
    /// The statement page as the menu opens it: the server's address with the user's language.
    static std::string statementAddress(const std::string& link);
    std::string typeName() const override { return "SideMenuCredits"; }

    /// The balance, grouped in the user's locale; "..." for -1 (no balance known).
    void updateUserCoins(double balance);
    /// The VIP status line and plan badge: from the user record, and for a VIP without a play pass
    /// from the server's passport record (cached a minute).
    void updateUserPassport();
    /// The passport record: [plan name, end of the period in ms, renews, -, plan code], or null.
    void onGotPassportData(const pf::Value& record);
    /// The plan badge's frame of a plan code: "subs" for the monthly subscriptions, else "code" and it.
    static std::string planFrame(int code);
    /// The description of a plan frame ("" for a frame without one).
    static std::string planDescription(const std::string& frame);
    /// The status line's text, and the badge's look ("badge": "vip" or "noVip") and its plan's
    /// frame, expiry and description ("" while hidden or without a plan).
    std::string statusText() const;
    std::string planText(const std::string& part) const;

  private:
    /// The plan badge `passportDisplay` at y, hidden; gives its height.
    double buildPassportDisplay(double y);
    void showStatus(const std::string& key, bool vip);
    pf::MovieClipPtr plan_;
};

}  // namespace zt
