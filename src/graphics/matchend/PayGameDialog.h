#pragma once

#include <functional>
#include <memory>
#include <set>
#include <string>

#include "graphics/util/SymbolClip.h"
#include "platform/display/TextField.h"

namespace pf {
class Event;
}

namespace zt {

/// Asks the player to pay the entry fee of a table: the fee, the prize, the
/// balance and the level's art, and a play button that runs the caller's
/// confirm action. With a short balance it offers a rewarded video (on the
/// two lowest stake levels) or a training game instead. Two layouts: the
/// simple one (fee, balance, play) and the one with more options (fee,
/// prize, balance and the alternatives), chosen by remote settings.
///
/// Calling order: set `rankedTable` and `cost`, init(), the caller's texts,
/// setCallBack(), then add the dialog to the active screen and scale it.
class PayGameDialog : public SymbolClip {
  public:
    PayGameDialog();

    /// Whether the more-options layout serves a table of that fee.
    static bool isRankeadaProDialogMoreOptionsEnabledForCost(unsigned cost = 0);
    bool isRankeadaProDialogMoreOptionsEnabled() const;

    void init(const std::string& gameType = {});
    void setCallBack(std::function<void()> confirm) { confirm_ = std::move(confirm); }
    void changeDesc(const std::string& text);
    void changeTitle(const std::string& text);
    /// Takes the dialog off; a tap (an event) also drops the stake lobby's pending play-now.
    void onClose(pf::Event* e = nullptr);

    /// The prize shown for the fee: the whole pot to a VIP, else the pot less 5 % of what is won.
    static unsigned prizeFor(unsigned cost, const std::string& gameType, bool vip);

    /// A named element of the current frame, or null.
    template <class T = pf::DisplayObject>
    std::shared_ptr<T> element(const std::string& name) const {
        return std::dynamic_pointer_cast<T>(getChildByName(name));
    }
    std::shared_ptr<pf::TextField> textField(const std::string& name) const {
        return element<pf::TextField>(name);
    }

    unsigned cost = 100;
    std::string rankedTable = "RANKEADAPRO_1";
    std::string gameType;
    /// Closed during init (no balance known): the caller does not show it.
    bool closed = false;

  private:
    void enterFrameLayout(int frame, const std::string& label);
    void goTo(const std::string& label);
    void setText(const std::string& name, const std::string& text) const;
    void onTap(const std::string& name, std::function<void(pf::Event&)> fn);
    void initSimple(double balance);
    void initMoreOptions(double balance);
    void accept(pf::Event* e);
    void watchVideo();
    void playTraining();
    void closeWithMessage();

    std::function<void()> confirm_;
    std::set<int> built_;
};

using PayGameDialogPtr = std::shared_ptr<PayGameDialog>;

}  // namespace zt
