#pragma once

#include <string>
#include <vector>

#include "platform/display/MovieClip.h"

namespace zt {

/// The Truco table's clips, drawn in code in the design space (1137 × 640,
/// 640 × 1137 in portrait):
/// - the table clip `TrucoScreen`, the standard table with the Truco parts:
///   the hand panel "player_hand", the pile place "deck" with "deckArea",
///   the vira "flop", the zone "playArea", the "manilhas_panel", the envido
///   and flor "results_dialog", the hints "hide_help" and "play_help", the
///   advert placeholder "default_ad" and per seat the card places
///   "discard_" and "hand_" seat "_0" to "_2", the answer balloon "ballon_",
///   the sign bubble "smile_" and the score balloon "score_balloon_"; its
///   frames "landscape", "portrait" and "portrait_ads";
/// - the call clips `TrucoCall`, `EnvidoCall`, `FlorCall`, the answers
///   `TrucoAccept` and `TrucoRun`, the zap's `TrucoGato`, and the clip
///   classes `GlassBreakMovie` and `FlipCardButton`;
/// - the tutorial overlays `TutorialTrucoPaulista`, `TutorialTrucoPaulistaMano`,
///   `TutorialTrucoMineiro` and `TutorialTrucoMineiroMano`;
/// - the parts as symbols of their own: `TrucoHandPanel`, `TrucoSignsPanel`,
///   `TrucoSpanishDialog`, `TrucoResultsDialog`, `TrucoManilhasPanel`,
///   `TrucoAnswerBalloon`, `TrucoSignBubble`, `TrucoScoreBalloon`,
///   `TrucoPlayHelp`, `TrucoHideHelp`.
///
/// Each concern draws in its own file: TrucoClips.cpp (the table and its
/// small parts), TrucoHandClips.cpp (the hand panel, its buttons and signs
/// panels), TrucoDialogClips.cpp (the Spanish dialog, the results dialog,
/// the gaucho), TrucoCallClips.cpp (the call and answer animations, the cat)
/// and TrucoTutorialClips.cpp (the tutorial overlays).
class TrucoClips {
  public:
    static void registerAll();

    /// The table clip for a table of two or four seats in one orientation; it carries the parts
    /// of all four seats (the table hides those of the seats it does not use).
    static pf::MovieClipPtr trucoScreen(bool twoPlayers, bool landscape);

    // ---------------------------------------------------------------- the table's parts
    /// Frame 1 for landscape, 2 for portrait: "title", "manilha1_suit" to "manilha4_suit" and
    /// "manilha1_text" to "manilha4_text".
    static pf::MovieClipPtr manilhasPanel();
    /// Frame 1 accept (child `accept`), frame 2 run (child `run`); the tail points left (1), up (2),
    /// right (3) or down (4) at the seat, from the balloon's middle.
    static pf::MovieClipPtr answerBalloon(int tail = 4);
    /// Frame 1 the neutral face, 2 to 5 the four signs.
    static pf::MovieClipPtr signBubble();
    /// Frames 1 to 4, the tail to the left, up, right and down; on each `balloon_number`
    /// (frames "win" and "lose") and the text `score`.
    static pf::MovieClipPtr scoreBalloon();
    /// The play hint: frame 1 for portrait, "landscape_help"; text `subtitle`.
    /// The widest the hints' captions are laid out.
    static constexpr double PLAY_HELP_TEXT_W = 294, HIDE_HELP_TEXT_W = 240;
    static pf::MovieClipPtr playHelp();
    /// The hide hint, its origin at the tip that points down at the pile; text `subtitle`.
    static pf::MovieClipPtr hideHelp();

    // ---------------------------------------------------------------- the hand panel
    /// "player_hand": for each of "landscape", "portrait" and "portrait_ads" the frames
    /// + "1", "2", "3" and "1_esp".
    static pf::MovieClipPtr handPanel();
    /// A signs panel (frames "landscape" and "portrait", `close`, "panel_0" to "panel_3").
    static pf::MovieClipPtr signsPanel(const std::string& name);

    // ---------------------------------------------------------------- dialogs
    /// The answer dialog "spanish_dialog" of the orientation, with its six button layouts.
    static pf::MovieClipPtr spanishDialog(bool landscape);
    /// "results_dialog": frames "win", "lose" and "waiting".
    static pf::MovieClipPtr resultsDialog();
    /// The call's character: frames "truco", "envido" and "flor", holding `gaucho` (frame 1 at
    /// rest, then its entrance) whose `obj` shows the call.
    static pf::MovieClipPtr gauchoAvatar(double radius);

    // ---------------------------------------------------------------- animations
    static pf::MovieClipPtr trucoCall();
    static pf::MovieClipPtr envidoCall();
    static pf::MovieClipPtr florCall();
    static pf::MovieClipPtr trucoAccept();
    static pf::MovieClipPtr trucoRun();
    static pf::MovieClipPtr trucoGato();

    // ---------------------------------------------------------------- tutorial
    /// The overlay of a game type ("TRUCO", "TRUCOMANO", "TRUCOMINEIRO", "TRUCOMINEIROMANO").
    static pf::MovieClipPtr tutorial(const std::string& gameType);
    /// The overlays' symbol names.
    static const std::vector<std::string>& tutorialSymbols();

    /// Every message key the clips show.
    static const std::vector<std::string>& messageKeys();

  private:
    static void registerCallClips();
    static void registerTutorialClips();
};

}  // namespace zt
