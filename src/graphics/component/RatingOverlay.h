#pragma once

#include <memory>
#include <string>

#include "platform/display/MovieClip.h"

namespace pf {
class TextField;
}

namespace zt {

class AnimationPlayer;
class Dialog;

/// The rate-the-app prompt: five stars; four or five hand over to the
/// platform's app-rating service (its review dialog, else the store's rating
/// page), one to three open a short feedback form sent to the support team.
/// Dismissing it raises the number of matches before it may come again.
/// Frames 1 stars, 2 feedback form, 3 thanks in portrait; 4, 5 and 6 the same
/// in landscape. Build it, call init(), then put it on the display list.
class RatingOverlay : public pf::MovieClip {
  public:
    static constexpr const char* PLAYED_GAMES = "rating_playedGames";
    static constexpr const char* THRESHOLD = "minimun_playedGames_to_show_rating_overlay";
    static constexpr const char* RATED = "ratedApp";
    static constexpr const char* WON_LAST = "i_won_last_match";
    /// The shortest feedback that is sent.
    static constexpr int MIN_OPINION = 30;

    RatingOverlay();
    std::string typeName() const override { return "RatingOverlay"; }

    /// The star screen: frame, texts, stars, their animation and the close control.
    void init();
    /// The app's edition is of a game whose matches are long.
    static bool isLongDurationGameApp();
    /// A feedback ticket went out in this run of the app; later forms send nothing.
    static inline bool alreadySent = false;

    /// The chosen star value, 0 before a tap.
    int chosenStars() const { return stars_; }
    /// The thanks dialog after a review, while it is shown.
    std::shared_ptr<Dialog> thanksDialog() const { return thanks_; }

    // What the named children do when tapped.
    void onStarClicked(int value);
    void onClose();
    void onSendOpinion();

  private:
    void drawFrames();
    void setStars(int filled);
    bool landscape() const;
    void setTitle(const std::string& key);
    void setDesc(const std::string& key);
    /// Takes a clip of the prompt off the display list and resets the played-games count.
    static void closeClip(pf::DisplayObject& clip);
    void prepareService() const;
    void openRatingPageAndFinish();
    void thanksFlow();
    void showThanksDialog();
    void showFeedbackForm();
    void onOpinionAnswered();
    static void markRated();

    int stars_ = 0;
    bool sendBound_ = false;
    std::shared_ptr<AnimationPlayer> starPlayer_;
    std::shared_ptr<AnimationPlayer> shinePlayer_;
    std::shared_ptr<Dialog> thanks_;
};

}  // namespace zt
