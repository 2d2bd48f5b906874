#pragma once

#include <string>

#include "graphics/menu/SideMenu.h"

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
    /// The VIP badge and status line from the user record.
    void updateUserPassport();
};

}  // namespace zt
