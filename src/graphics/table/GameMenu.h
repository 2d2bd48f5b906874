#pragma once

#include <memory>
#include <string>

#include "platform/display/BitmapData.h"
#include "platform/display/DisplayObject.h"
#include "platform/display/MovieClip.h"
#include "platform/loop/Timer.h"
#include "platform/value/Map.h"

namespace pf {
class Event;
class MovieClip;
}  // namespace pf

namespace zt {

class GameScreen;

/// Class-level state and operations of the table menus, never made: the
/// vote screen, the profile-photo flow and the current table clip's scale.
class GameMenu {
  public:
    GameMenu() = delete;

    /// The current table clip's scale; 1 when no table is open.
    static inline double scaleX = 1;
    static inline double scaleY = 1;

    // ================================================================ the vote screen
    // One vote screen for the whole app serves the annulment of a ranked
    // match and, in tournaments, the unblock of the table chat. Its panel
    // `anula` shows the own confirmation (frame 1), the waiting and the
    // result (frame 2) or another player's proposal (frame 3).

    static constexpr int VOTE_SECONDS = 20;
    static constexpr int RESULT_SECONDS = 5;

    /// The vote screen ("AnulationScreen"), or none.
    static inline pf::MovieClipPtr anulScreen{};
    /// A vote is open (from its start to its result).
    static inline bool votationRunning = false;
    /// The countdown of the vote screen.
    static inline std::unique_ptr<pf::Timer> anulTimer{};
    /// Index of the first vote light in use.
    static inline int playerOffset = 0;

    /// The user's own confirmation before proposing (the table's onOfferAnulation).
    static void openOwnProposal(GameScreen& table);
    /// A vote starts (called by the table).
    static void onEndFriendlyPropose(GameScreen& table, const std::string& playerId,
                                     const pf::MapPtr& playersIdsAlias, const std::string& myPlayerId,
                                     const std::string& playerNick);
    static void onEndFriendlyDecision(const std::string& playerId, bool decision);
    static void onEndFriendlyFinished(bool sucess);
    /// The vote screen's buttons.
    static void onAcceptAnulation();
    static void onRefuseAnulation();
    /// Hides the vote screen (it stays until its countdown ends); refuses when the user has not voted.
    static void closeAnulScreen();
    /// The tournament's chat-unblock question: yes proposes, no only closes.
    static void onOfferAnulation();
    static void onCancelAnulation();
    /// Takes the vote screen off the stage and forgets it, with its countdown.
    static void removeAnulScreen();
    /// The user has voted (or proposed): the panel shows the waiting frame.
    static bool userHasVoted();
    /// The vote light of a player id ("P1" ... "P8"), or none.
    static pf::MovieClipPtr voteLight(const std::string& playerId);
    /// Forgets the vote screen and its state (tests, and a fresh start).
    static void resetVotes();

  private:
    static pf::MovieClipPtr panel();
    static void startCountdown(int seconds, bool refuseAtEnd);
    static void stopCountdown();
    static void markVoted();

  public:
    // ================================================================ profile photo and avatar upload
    // The chooser of the picture source, the gate in front of camera and
    // gallery, the photo editor and the upload of every avatar picture of
    // the app (GameMenuPhoto.cpp).

    /// The chooser panel while it is open.
    static inline pf::DisplayObjectPtr choice{};
    /// The open photo editor.
    static inline pf::DisplayObjectPtr ps{};
    /// A first-photo bonus may be requested (set by the daily bonus offer).
    static inline bool giveAvatarBonus = false;
    /// "camera" or "browser": the source that waits for a rewarded video.
    static inline std::string videoToUnlockType{};
    /// The gate is open for one pick.
    static inline bool watchedPhotoVideo = false;

    /// Opens the chooser of the picture source.
    static void sendPhoto(pf::Event* e = nullptr);
    /// The gate, then the camera or the gallery; null events when the rewarded video calls them.
    static void chooseCamera(pf::Event* e = nullptr);
    static void chooseBrowser(pf::Event* e = nullptr);
    /// The rewarded video of the gate ended with its reward: the remembered source opens.
    static void onPhotoVideoRewarded();
    /// Closes the editor; false when none was open.
    static bool cancelPhoto(pf::Event* e = nullptr);
    /// The back key's step: only takes the editor off the stage and forgets it, leaving the spinner and
    /// the banner as they are; false when it was not on the stage.
    static bool removePhotoPreview();
    /// Removes the chooser and forgets it; false when none was open.
    static bool closeChoiceOverlay();
    /// Draws the picture's area (from its origin) into a new opaque bitmap of the target size,
    /// encodes it as JPEG 80 and sends it as the user's photo or avatar-maker picture.
    static void sendPhotoAvatar(const pf::DisplayObject& picture, int sourceW, int sourceH,
                                bool avatarMaker = true, int targetW = 166, int targetH = 218,
                                const pf::MapPtr& features = nullptr, bool showFeedback = true,
                                bool manualSave = false);
    /// A new bitmap of the target size, all white at first, into which the object is drawn
    /// scaled from its source area; with an alpha channel only when transparent.
    static pf::BitmapDataPtr drawScaled(const pf::DisplayObject& object, int sourceW, int sourceH,
                                        double targetW, double targetH, bool transparent = false);
    /// The editor's save: crops the picture to the frame `borda` of the editor part and uploads it.
    static void savePhoto(pf::MovieClip& photoScreen);
    /// The chat-unblock proposal of tournament tables.
    static void showProposeChatConfirmation();
    /// The editor's zoom value, from -0.9 to 0.9.
    static double photoZoom();
    /// Forgets the photo flow (tests, and a fresh start).
    static void resetPhotoState();
};

}  // namespace zt
