#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/display/MovieClip.h"
#include "platform/display/TextField.h"
#include "platform/tween/Tweenable.h"
#include "platform/value/Value.h"

namespace zt {

/// The coin balance shown by the coin widgets, shared by every screen, and the counter widget itself:
/// a clip with the text `value` that counts towards each new balance with a rising or falling coin
/// sound. A tap opens the credits side menu.
class UserCredit : public pf::MovieClip, public pf::Tweenable {
  public:
    /// The last known balance; -1 while none is known or nobody is signed in.
    static double userCoinsCache;
    /// True until the first counting of the run has started: that one is short and silent.
    static bool firstLoad;
    /// A counting was cut because its widget left the stage: the next widget counts even to an
    /// unchanged balance.
    static bool forceAnim;
    /// The credits side menu a widget opened, kept for its next tap; the menu clears it when it goes.
    static std::shared_ptr<pf::DisplayObject> sideMenu;

    static constexpr double COUNT_SECONDS = 2.0;
    static constexpr double FIRST_COUNT_SECONDS = 0.3;
    /// Where the text stands in the widget as drawn.
    static constexpr double VALUE_Y = -29;

    /// The balance and the counting's flags as at launch: a later start of the app knows none of them.
    static void resetRunState();

    UserCredit();
    std::string typeName() const override { return "UserCredit"; }

    /// The credits side menu (also the widget's tap).
    static void openCreditSideMenu();
    /// The store on its items tab, over the active screen.
    static void openStoreScreen();

    /// Refreshes the counter, a balance up to 60 s old allowed.
    void checkPassport();
    /// Refreshes the counter past the balance cache.
    void updateCoins();
    /// Applies a balance (-1 for none) to the cache, analytics, the stored highest balance and the
    /// counter.
    void onGotUserCoins(const pf::Value& value);

    /// The number shown (-1: none yet); the property the counting moves.
    double score = -1;
    const pf::TextFieldPtr& valueField() const { return value_; }

    bool getNumber(std::string_view prop, double& out) const override;
    bool setNumber(std::string_view prop, double value) override;

  private:
    void showNumber();
    void layOut(double number);
    void fetch(bool ignoreCache);

    pf::TextFieldPtr value_;
    pf::TextFormat defaultFormat_;
    /// What the counter reads while no balance is known.
    static constexpr const char* NO_BALANCE = "-";
};

}  // namespace zt
