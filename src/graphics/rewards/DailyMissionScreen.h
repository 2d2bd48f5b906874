#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/display/MovieClip.h"
#include "platform/value/Value.h"

namespace zt {

/// The user's three missions of the day as cards (progress, stars, prize, collect and replace), and,
/// in its static part, the client of the missions web service whose address and bearer token the
/// game server hands out, shared by the overlay, the tables and the progress popups.
class DailyMissionScreen : public pf::MovieClip {
  public:
    static constexpr int CONFIG_CACHE_MS = 3600000;
    static constexpr const char* DONT_SHOW_KEY = "dailyMissionDontShowAgain";

    DailyMissionScreen();
    ~DailyMissionScreen() override;
    std::string typeName() const override { return "DailyMissionScreen"; }

    // --- the missions web service
    static std::optional<std::string> url;
    static std::optional<std::string> token;
    static std::string gameListParam;
    /// The baseline of the progress comparison: the last list fetched.
    static pf::Value myMissionsJson;
    /// The missions screen that is up, or none.
    static std::weak_ptr<DailyMissionScreen> instance;

    static void setDailyMissionConfig(std::function<void(const pf::Value&)> callback = {});
    static void storeConfig(const pf::Value& answer);
    /// Opens a new screen on the stage (or on the active screen) and lists the missions.
    static void openOnStage();
    static void openOnActiveScreen();
    static void listMissions();
    static void getMyMissions();
    static void notifyDailyMissionProgress();
    static void replaceMission(const std::string& type);
    /// Reports a step of the mission type with its variables; `func` runs when the server answers,
    /// and a failure is left alone.
    static void incrementMission(const std::string& type, const pf::MapPtr& vars,
                                 std::function<void()> func = {});
    /// Whether the screen opens by itself when the daily bonus popup closes.
    static bool opensAfterDailyBonus();
    /// The description of a mission as its card shows it.
    static std::string describe(const pf::Value& mission);
    /// The former layout's close label for a locale: "small", "medium" or "large".
    static std::string closeLabelSize(const std::string& locale);

    /// Fills the overlay's texts and wires its buttons (done by the openers).
    void build();
    void close();
    void updatePosition();
    void resetMissionScreen();
    void showList(const pf::Value& list);
    std::string typeClicked;

  private:
    using OnList = std::function<void(const pf::Value& list)>;
    static void requestList(OnList onList);
    static void onRequestFailed();
    void fillCard(const pf::MovieClipPtr& card, const pf::Value& mission, bool canReplace);
    /// Fills a card's content (or its collect animation's) with a mission.
    static void showItem(const pf::DisplayObjectPtr& holder, const pf::Value& mission);
    void collect(const pf::MovieClipPtr& card, const pf::Value& mission);
    void askReplace(const std::string& type);
    void toggleDontShowAgain();
    void takeOff();
};

}  // namespace zt
