#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "graphics/screen/Screen.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Point.h"
#include "platform/loop/EventLoop.h"
#include "platform/loop/Owner.h"
#include "streak/StreakPrize.h"
#include "streak/UserStreak.h"

namespace zt {

class AnimationPlayer;
class ScratchCard;

/// The weekly play streak: the days of the streak, the jokers held, the seven cards of the week
/// (a joker for a day a joker filled) and, at the end of the entrance, a dialog of what happened or,
/// for a complete week, the scratch card with the week's prize to collect. Jokers are bought here.
class UserStreakScreen : public Screen {
  public:
    static constexpr int JOKER_PACKAGE_AMOUNT = 2;
    static constexpr int JOKER_PACKAGE_PRICE = 5000;
    /// The cached switch: none until the first call after the remote configuration is ready.
    static inline std::optional<bool> ENABLED{};
    static bool isEnabled();

    explicit UserStreakScreen(std::shared_ptr<UserStreak> streak, bool showAnimation = true);
    ~UserStreakScreen() override;
    std::string typeName() const override { return "UserStreakScreen"; }

    void init() override;
    void close(bool showParent = true) override;
    void reinit() override;
    void goBack() override;
    void scale() override;

    /// The card code of a step of the week in the suit (a step of 0 counts as 7).
    static std::string cardCode(const std::string& suit, int step);
    /// The step of the week shown: all seven for the previous week.
    int shownStep() const { return showPreviousWeek ? 7 : userStreak->currentStep; }
    pf::MovieClipPtr panel() const;
    pf::MovieClipPtr dialog() const;
    std::string dialogFrame() const;
    std::shared_ptr<ScratchCard> scratch() const;
    pf::MovieClipPtr scratchCardClip() const;

    std::shared_ptr<UserStreak> userStreak;
    int weekIndex = 0;
    bool showPreviousWeek = false;
    std::string currentSuit;
    int currentCardBack = 1;
    std::string cardFrontType;
    bool showAnimation = true;
    bool disableAnimes = false;
    std::optional<StreakPrize> prize;
    std::string currentDialogFrame;
    std::vector<pf::Point> currentEraseHistory;

  private:
    // The entrance.
    void build();
    void frameStep();
    void fillPastSlots();
    void revealStep();
    void moveTodayCard();
    void skip();
    void endStep();
    void refreshCounters();
    void showCounter(int n);
    void setUpCard(const pf::MovieClipPtr& holder, int step);
    void closeAction();
    void wireDialogSkip();
    void jokersTappable();
    bool removed() const { return closed_ || !stage(); }
    void play(const std::string& sound) const;
    // The prize and the jokers.
    void showScratchCard();
    void showPrize();
    void collect();
    void onCollected();
    void newDeckDialog();
    void openPurchase();
    void closePurchase();
    void buy();

    std::shared_ptr<AnimationPlayer> main_;
    bool mainEnded_ = false;
    bool closed_ = false;
    bool skipWired_ = false;
    bool jokersWired_ = false;
    pf::TaskHandle moveToday_;
    std::shared_ptr<pf::DisplayObject> errorOverlay_;
    pf::Owner purchaseOwner_;
};

}  // namespace zt
