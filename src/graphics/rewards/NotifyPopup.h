#pragma once

#include <memory>
#include <string>

#include "platform/display/MovieClip.h"
#include "platform/tween/Animation.h"
#include "platform/tween/Tweenable.h"

namespace zt {

class Dialog;

/// A small popup near the top of the screen: an achievement unlocked (with or without coins) or a
/// daily mission that made progress. Achievement popups wait their turn in the screens' one queue;
/// mission popups start at once.
class NotifyPopup : public std::enable_shared_from_this<NotifyPopup>, public pf::Tweenable {
  public:
    static constexpr double SLOT_SECONDS = 8, SLOT_WITH_COINS_SECONDS = 15, MISSION_SECONDS = 7;

    NotifyPopup(std::string title, std::string desc, std::string type, std::string urlImage, int coins,
                bool withCoins);

    /// Makes the popup's clip and texts; the slot of the queue, at whose start the popup shows.
    pf::AnimationPtr showAchievmentNotify();
    /// Makes a mission popup's clip and texts; starts at once and shows the popup.
    pf::AnimationPtr showDailyMissionNotify(int step, int totalSteps);

    /// The library clip of a popup: with or without coins, at a table or elsewhere.
    static std::string clipName(bool withCoins, bool atTable);
    /// The frame of "notifyTxt" for a description: short, medium, long.
    static int textFrame(const std::string& desc);
    /// The frame of "notifyIcon" for a popup type; empty for a type that keeps the drawn icon.
    static std::string iconFrame(const std::string& type);

    const pf::MovieClipPtr& clip() const { return notifyPopupAnim; }

    /// The achievement dialog of a popup tapped at a table: it shows once its picture has loaded.
    void openAchievementDialog();
    /// Shares the open dialog's achievement: its box as a picture and the site's play page.
    static void shareAchievement();
    static void closeAchievementDialog();
    /// The address of an achievement's picture on the image host.
    static std::string pictureAddress(const std::string& path);
    /// The open achievement dialog, or null.
    static inline std::shared_ptr<Dialog> achievementDialog{};
    /// Takes the popup down: later steps find no clip and do nothing.
    void takeDown();

    // The slot's tween moves nothing: the popup is only its holder.
    bool getNumber(std::string_view, double&) const override { return false; }
    bool setNumber(std::string_view, double) override { return false; }

    std::string notifyTitle, notifyDesc, notifyType, urlImage;
    int achievValueAmount = 0;
    bool withCoins = false;
    pf::MovieClipPtr notifyPopupAnim;

  private:
    void makeClip(bool mission, const std::string& descText);
    void place();
    void playStretch(const std::string& from, const std::string& to, std::function<void()> then);
    void startAchievement();
    void startMission();
    bool atTable_ = false;
};

}  // namespace zt
