// Renders the reward popups to PNG files, in both orientations, over a plain lobby backdrop: the daily
// bonus at several places in the run of days (with the further reward, with a video offer and with
// only "ok"), the ranked-table bonus offer, the floating video button, the season's greeting, the
// achievement dialog and the streak screen (a week, its entrance, and each kind of weekly prize).
//
//   zt-reward-shots OUTPUT_FOLDER [NAME_FILTER]

#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <memory>
#include <string>

#include "TableStage.h"
#include "app/AppStart.h"
#include "game/DIVUUser.h"
#include "game/GameType.h"
#include "graphics/rewards/AncorageBonus.h"
#include "graphics/rewards/DailyBonusPopUp.h"
#include "graphics/rewards/DailyMissionScreen.h"
#include "graphics/rewards/NotifyPopup.h"
#include "graphics/rewards/WatchVideo.h"
#include "graphics/screen/Screen.h"
#include "graphics/screen/ScreenHooks.h"
#include "graphics/shell/Entry.h"
#include "graphics/shell/SeasonalEvent.h"
#include "graphics/util/ExternalMovieClipsLoader.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Rectangle.h"
#include "platform/loop/EventLoop.h"
#include "platform/value/List.h"
#include "streak/ScratchCard.h"
#include "streak/StreakFacts.h"
#include "streak/StreakPrizeManager.h"
#include "streak/UserStreak.h"
#include "streak/UserStreakScreen.h"
#include "support/FakeRemoteConfig.h"
#include "utils/JSONUtil.h"
#include "utils/Register.h"
#include "utils/RemoteConfigFirebase.h"
#include "utils/ResourceBundle.h"

using namespace zt;

namespace {

/// The table stage with the whole app's clips and seams, a signed-in user and the manual clock.
class RewardShots {
  public:
    explicit RewardShots(std::string out) : out_(std::move(out)) {
        ResourceBundle::userPreferredLocale = "_pt_BR";
        std::filesystem::create_directories(out_);
        AppStart::registerClips();
        AppStart::installSeams();
        stage_.host().stage().setColor(0xD9DEE6);
    }

    /// A fresh stage of the orientation: only the root screen stays.
    void orientation(bool landscape) {
        stage_.orientation(landscape);
        auto& stage = stage_.host().stage();
        for (int i = stage.numChildren() - 1; i >= 0; --i)
            if (stage.getChildAt(i).get() != Screen::rootScreen()) stage.removeChildAt(i);
    }

    void shot(const std::string& name, int settleMs = 1200) {
        stage_.advance(settleMs);
        const std::string path = out_ + "/" + name + ".png";
        if (stage_.host().saveScreenshot(path)) std::cout << path << "\n";
    }

    /// The asset movies loaded, the games whose looks may be won, and the first user from 1 whose
    /// week draws a prize of the kind.
    void pickPrizeUser(UserStreak& streak, const std::string& kind, std::vector<std::string> games) {
        ExternalMovieClipsLoader::loadNextMovieClips();
        for (int i = 0;
             i < 30 && !(ExternalMovieClipsLoader::isLoaded(ExternalMovieClipsLoader::AVATAR_MAKER) &&
                         ExternalMovieClipsLoader::isLoaded(ExternalMovieClipsLoader::REACTIONS) &&
                         ExternalMovieClipsLoader::isLoaded(ExternalMovieClipsLoader::EMOJIS));
             ++i)
            stage_.advance(600);
        if (!games.empty()) GameType::allGamesList = std::move(games);
        const int64_t now = pf::EventLoop::current().wallNow();
        for (streak.userId = 1; streak.userId < 1000; ++streak.userId)
            if (StreakPrizeManager::randomPrize(streak, StreakFacts::fromApp(), now).type == kind) return;
    }

    pf::Stage& stage() { return stage_.host().stage(); }
    Screen& root() { return stage_.root(); }

  private:
    std::string out_;
    tools::TableStage stage_;
};

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::cerr << "usage: zt-reward-shots OUTPUT_FOLDER [NAME_FILTER]\n";
        return 2;
    }
    const std::string filter = argc > 2 ? argv[2] : "";
    RewardShots s(argv[1]);
    struct Bonus {
        std::string name;
        int value, streak;
        bool haveNewBonus, video;
        bool newArt = false;  // the reward button's newer art (remote flag "NEW_REWARD_BUTTON")
    };
    const std::vector<Bonus> bonuses = {
        {"daily_bonus_day1", 100, 1, false, false},
        {"daily_bonus_day4_invite", 400, 4, true, false},
        {"daily_bonus_day9_video", 500, 9, true, true},
        {"daily_bonus_day9_video_new_art", 500, 9, true, true, true},
    };
    for (bool landscape : {true, false}) {
        const std::string o = landscape ? "_landscape" : "_portrait";
        for (const auto& b : bonuses) {
            if (!filter.empty() && (b.name + o).find(filter) == std::string::npos) continue;
            s.orientation(landscape);
            ScreenHooks::hooks().isRewardedVideoReady = [video = b.video] { return video; };
            std::shared_ptr<test::FakeRemoteConfig> remote;
            if (b.newArt) remote = test::FakeRemoteConfig::start({{"NEW_REWARD_BUTTON", "true"}});
            auto popup = std::make_shared<DailyBonusPopUp>();
            s.stage().addChild(popup);
            popup->init(b.value, b.streak, pf::Value::list({100, 200, 300, 400, 500}), b.haveNewBonus);
            s.shot(b.name + o);
            popup->onClose();
            if (remote) RemoteConfigFirebase::reset();
        }
        if (filter.empty() || ("ranked_bonus" + o).find(filter) != std::string::npos) {
            s.orientation(landscape);
            auto offer = std::make_shared<AncorageBonus>();
            s.stage().addChild(offer);
            Screen::scaleObj(offer);
            offer->init("truco", 2000, pf::Value("RANKEADAPRO_2"));
            s.shot("ranked_bonus" + o);
        }
        // The daily missions: one in progress, one reached, one collected; and a mission popup.
        // With a video ready the landscape screen makes room for the floating video button.
        // The former layout ("NEW_DAILYSCREEN" off) has a worded close button.
        for (const int kind : {0, 1, 2}) {
            const bool video = kind == 1, former = kind == 2;
            const std::string name = std::string(video    ? "daily_missions_video"
                                                 : former ? "daily_missions_former"
                                                          : "daily_missions") +
                                     o;
            if (!filter.empty() && name.find(filter) == std::string::npos) continue;
            std::shared_ptr<test::FakeRemoteConfig> remote;
            if (former) remote = test::FakeRemoteConfig::start({{"NEW_DAILYSCREEN", "false"}});
            s.orientation(landscape);
            ScreenHooks::hooks().isRewardedVideoReady = [video] { return video; };
            auto missions = std::make_shared<DailyMissionScreen>();
            s.stage().addChild(missions);
            missions->build();
            missions->showList(JSONUtil::parse(
                R"({"can_replace": true, "missions": [)"
                R"({"id": 1, "type": "win_training", "step": 2, "steps": 5, "prize": 300, "completed": false,)"
                R"( "collected": false, "vars": {"game": "truco"}, "meta": {"level": 2}},)"
                R"({"id": 2, "type": "play_games", "step": 3, "steps": 3, "prize": 800, "completed": true,)"
                R"( "collected": false, "vars": {"game": "buraco"}, "meta": {"level": 3}},)"
                R"({"id": 3, "type": "win_training_any", "step": 1, "steps": 1, "prize": 100, "completed": true,)"
                R"( "collected": true, "vars": {}, "meta": {"level": 1}}]})"));
            missions->updatePosition();
            s.shot(name);
            missions->close();
            if (remote) RemoteConfigFirebase::reset();
        }
        if (filter.empty() || ("mission_popup" + o).find(filter) != std::string::npos) {
            s.orientation(landscape);
            auto popup = std::make_shared<NotifyPopup>(ResourceBundle::get("daily_challenges"),
                                                       ResourceBundle::get("win_training_any", "3"), "daily",
                                                       "", 0, false);
            popup->showDailyMissionNotify(2, 3);
            s.shot("mission_popup" + o, 800);
            popup->takeDown();
            auto coins = std::make_shared<NotifyPopup>("Cem vitórias", "Vença cem partidas de Truco",
                                                       "achiev_coin", "", 500, true);
            auto slot = coins->showAchievmentNotify();
            s.shot("achievement_popup" + o, 1500);
            coins->takeDown();
        }
        // The floating free-coins button over the lobby backdrop, and the offer its tap opens.
        if (filter.empty() || ("video_button" + o).find(filter) != std::string::npos) {
            s.orientation(landscape);
            auto button = std::make_shared<WatchVideo>();
            button->setVisible(true);
            button->moveToTop();
            s.shot("video_button" + o, 2000);
            Screen::showChoiceOverlay(
                ResourceBundle::get("earnMoreCredits", "100"), std::string("no"), "yes", [](pf::Event&) {},
                [](pf::Event&) {});
            s.shot("video_button_offer" + o, 800);
            Screen::closeChoiceOverlay();
            button->setVisible(false);
        }
        // The season's greeting (a forced Christmas), after its entrance and first animation.
        // The anniversary's too, with its balloon.
        for (const std::string event : {"christmas", "anniversary"}) {
            const std::string name = event == "christmas" ? "season_dialog" : "season_dialog_" + event;
            if (!filter.empty() && (name + o).find(filter) == std::string::npos) continue;
            s.orientation(landscape);
            Entry::FORCE_EVENT = event;
            if (auto user = DIVUUser::getInstance()) user->creationDate = 0;
            Register::getInstance().deleteKey(event + "_DIALOG_SHOWTIME");
            SeasonalEvent::showEventDialog({});
            s.shot(name + o, 1500);
            SeasonalEvent::closeDialog();
            Entry::FORCE_EVENT.reset();
        }
        // The achievement dialog a tapped popup opens at a table, with the achievement's picture.
        if (filter.empty() || ("achievement_dialog" + o).find(filter) != std::string::npos) {
            s.orientation(landscape);
            const std::string folder = std::filesystem::absolute(argv[1]).string();
            pf::BitmapData medal(96, 96, true, 0xFFE0A030);
            auto bytes = medal.encode(pf::Rectangle(0, 0, 96, 96), "png");
            std::ofstream(folder + "/achievement_picture.png", std::ios::binary)
                .write(reinterpret_cast<const char*>(bytes.data()),
                       static_cast<std::streamsize>(bytes.length()));
            for (const char* env : {"imgs_url_prod", "imgs_url_homo", "imgs_url_dev"})
                ResourceBundle::getConfig()->mergeOverrides(pf::Map({{env, "file://" + folder + "/"}}));
            auto popup = std::make_shared<NotifyPopup>("Primeira vitória", "Vença uma partida de Truco",
                                                       "achiev", "/achievement_picture.png", 0, false);
            popup->openAchievementDialog();
            s.shot("achievement_dialog" + o, 1500);
            NotifyPopup::closeAchievementDialog();
        }
        // The streak screen: a week under way, its entrance half played, and a complete week's
        // scratch card half rubbed away.
        struct Week {
            std::string name;
            int count, previous, step, nextRewardAt;
            bool ready, animated;
            int settleMs;
        };
        // A complete week's prize of each kind, its card rubbed away; a table, deck or domino set is
        // won in a game of these.
        const std::map<std::string, std::pair<std::string, std::vector<std::string>>> prizes = {
            {"streak_avatar_prize", {"avatarItem", {}}},         {"streak_reaction_prize", {"reaction", {}}},
            {"streak_quickchat_prize", {"quickchat", {}}},       {"streak_emoji_prize", {"emoji", {}}},
            {"streak_table_prize", {"table", {"domino"}}},       {"streak_deck_prize", {"card", {"buraco"}}},
            {"streak_domino_prize", {"dominoPiece", {"domino"}}}};
        std::vector<Week> weeks = {{"streak_week", 10, 9, 3, 14, false, false, 1200},
                                   {"streak_entrance", 10, 9, 3, 14, false, true, 2600},
                                   {"streak_scratch", 7, 6, 7, 7, true, false, 1200}};
        for (const auto& [name, kind] : prizes) weeks.push_back({name, 7, 6, 7, 7, true, false, 1200});
        for (const Week& w : weeks) {
            if (!filter.empty() && (w.name + o).find(filter) == std::string::npos) continue;
            s.orientation(landscape);
            auto streak = std::make_shared<UserStreak>();
            streak->streakCount = w.count;
            streak->previousStreakCount = w.previous;
            streak->currentStep = w.step;
            streak->nextRewardAt = w.nextRewardAt;
            streak->rewardReady = w.ready;
            streak->jokerCount = 1;
            streak->jokerUsageLog = std::vector<int32_t>{9};
            streak->userId = 77;
            streak->creationTime = 1798520000000.0 - 40 * 86400000.0;
            const auto prize = prizes.find(w.name);
            const bool shownPrize = prize != prizes.end();
            if (shownPrize) s.pickPrizeUser(*streak, prize->second.first, prize->second.second);
            auto screen = std::make_shared<UserStreakScreen>(streak, w.animated);
            s.root().addScreen(screen);
            if (w.ready)
                if (auto card = screen->scratch()) {
                    std::vector<pf::Point> strokes;
                    for (double x = 0; x <= 300; x += 20) strokes.emplace_back(x, 40);
                    for (double x = 0; x <= (shownPrize ? 300 : 150); x += 20) strokes.emplace_back(x, 110);
                    if (shownPrize)
                        for (double y : {10.0, 75.0, 140.0})
                            for (double x = 0; x <= 300; x += 20) strokes.emplace_back(x, y);
                    card->updateInBatch(strokes);
                }
            s.shot(w.name + o, w.settleMs);
            screen->close();
        }
    }
    return 0;
}
