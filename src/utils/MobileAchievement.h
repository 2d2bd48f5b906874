/*
 * Pairs an achievement's two platform ids and numbers the app's achievements. An object does not
 * store its index, so the link between an index and its pair of ids has to be kept by the code
 * that holds the objects.
 */
#pragma once

#include <string>
#include <utility>

namespace zt {

/// One platform achievement: its game-service id and its Game Center id
/// (empty for most), and the app's achievement indices.
class MobileAchievement {
  public:
    // The indices run from 0 without gaps, so they can serve directly as positions in an array of
    // COUNT entries.
    static constexpr unsigned BOTS_EASY = 0;
    static constexpr unsigned BOTS_MEDIUM = 1;
    static constexpr unsigned BOTS_HARD = 2;
    static constexpr unsigned BOTS_TERMINATOR = 3;
    static constexpr unsigned LOGIN_STREAK = 4;
    static constexpr unsigned FIRST_GAME = 5;
    static constexpr unsigned GETTING_THE_HANG_OF_IT = 6;
    static constexpr unsigned CAREER_STRATEGIST = 7;
    static constexpr unsigned LIVING_LEGEND_OF_VEXA = 8;
    static constexpr unsigned MASTER_OF_FRIENDLINESS = 9;
    static constexpr unsigned GOOD_CONVERSATIONALIST = 10;
    static constexpr unsigned CHAT_LEGEND = 11;
    static constexpr unsigned VICTORY_VOUCHER = 12;
    static constexpr unsigned GOLDEN_HAND = 13;
    static constexpr unsigned TABLE_SOVEREIGN = 14;
    static constexpr unsigned NOT_AFRAID_TO_LOSE = 15;
    static constexpr unsigned VISUAL_IDENTITY = 16;
    // One more than the last index, 16; it is written by hand and must grow with each index added.
    static constexpr unsigned COUNT = 17;

    // Takes both strings by value and moves them in, so a temporary is not copied.
    MobileAchievement(std::string googleId, std::string iosId)
        : googleId_(std::move(googleId)), iosId_(std::move(iosId)) {}
    const std::string& getGoogleId() const { return googleId_; }
    void setGoogleId(std::string id) { googleId_ = std::move(id); }
    const std::string& getIosId() const { return iosId_; }
    void setIosId(std::string id) { iosId_ = std::move(id); }

  private:
    std::string googleId_;
    std::string iosId_;
};

}  // namespace zt
