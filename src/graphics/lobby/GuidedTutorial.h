#pragma once

#include <string>
#include <vector>

#include "platform/display/MovieClip.h"
#include "platform/loop/Owner.h"

namespace zt {

/// The slide show that introduces a game's rooms to a new player, laid over
/// the room choice. It picks one of eight sequences of slides of its clip's
/// `tuto` after the rooms the server offers, whether the old ranked room is
/// shown and whether the app runs offline in landscape; it stops early where
/// a slide would need an account or the pass the user lacks, and resumes at
/// the slide after the last one passed ("guided_tutorial_current_frame_" and
/// the kind). "guided_tutorial" marks it done for every game.
class GuidedTutorial : public pf::MovieClip {
  public:
    static constexpr const char* DONE_KEY = "guided_tutorial";
    static constexpr const char* RESUME_KEY = "guided_tutorial_current_frame_";

    explicit GuidedTutorial(const std::vector<std::string>& rooms);
    std::string typeName() const override { return "GuidedTutorial"; }

    /// Removes the tutorial without marking it done; banners come back and the room choice scrolls again.
    void onClose();
    /// Removes it and marks it done.
    void onCloseAndUpdateRegister();

    /// The first slide of the sequence for these rooms.
    static int startSlide(const std::vector<std::string>& rooms, bool hideRanked, bool offlineLandscape);
    /// The old ranked room is hidden for the current game and user.
    static bool needToHideRankeadaRoom();

    pf::MovieClipPtr tuto() const;
    /// The room types offered (without their arguments).
    std::vector<std::string> rooms;
    bool hideRanked = false;
    /// The tutorial kind of the current game: its resume slide is kept per kind.
    std::string kind;
    /// The frame label of the sequence being shown.
    std::string sequence;

  private:
    void startTutorial();
    void initScreenElements();
    void nextSlide();
    bool has(const std::string& room) const;
    bool earlyStop(int slide) const;
    void armOk();
    void removeAdvertOnShortScreens() const;

    pf::MovieClipPtr art_;
    pf::Owner wires_, okWire_;
};

}  // namespace zt
