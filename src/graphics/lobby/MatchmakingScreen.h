#pragma once

#include <memory>
#include <random>
#include <string>
#include <vector>

#include "graphics/table/MatchmakingOverlay.h"
#include "platform/display/MovieClip.h"

namespace zt {

class GameScreen;

/// The waiting overlay of a table whose seats fill: the table drawn in the
/// game's shape with a picture place per seat, a row of join ticks, a room
/// banner and felt colour for stake tables, a waiting message in the user's
/// language, a rotating tip, looping music and an advert slot. It asks its
/// table to remove it once every seat is taken. The table framework keeps
/// it in the table's bots part (TableBots::matchmakingScreen) and lays it over a table that waits
/// for players (LobbyTablesSeams gives the table its maker).
class MatchmakingScreen : public pf::MovieClip, public MatchmakingOverlay {
  public:
    static constexpr const char* MUSIC = "final_screen_sound.mp3";

    explicit MatchmakingScreen(GameScreen& gameScreen);
    std::string typeName() const override { return "MatchmakingScreen"; }

    void initTips(const std::vector<std::string>& hashtags) override;
    void enterPlayer(const std::string& pos, const std::string& alias) override;
    void removePlayer(const std::string& pos) override;
    void updatePlayersForRevanche() override;
    void setTableType(const std::string& tableType) override;
    void translateAll() override;
    void addAds() override;
    void showBotsButton(const pf::DisplayObjectPtr& botsButton) override;

    /// The tip shown now ("" when none matched).
    std::string tipText() const;
    /// The display text of a tip: its sentence, without the blank and the tags after it.
    static std::string tipSentence(const std::string& tip);
    /// The candidate tips of the tags among "matchmakingTip1", "matchmakingTip2", ...: a key without
    /// text uses one of 30 allowances of the whole scan.
    static std::vector<std::string> candidateTips(const std::vector<std::string>& tags);

    std::string gameType;
    std::string locale;
    std::vector<std::string> tipHashtags;
    std::string frameToGoWhenTranslate;

  private:
    /// The advert service can show native adverts.
    static bool nativeAdsSupported();
    void showTip();
    int seatCount() const;
    pf::MovieClipPtr part(const std::string& name) const;

    std::weak_ptr<GameScreen> gameScreen_;
    std::mt19937 random_;
    pf::Owner tips_;
};

}  // namespace zt
