#pragma once

#include <memory>
#include <string>

#include "platform/display/BitmapData.h"
#include "platform/display/DisplayObject.h"
#include "platform/value/Map.h"

namespace pf {
class Event;
class MovieClip;
}  // namespace pf

namespace zt {

/// Class-level state and operations of the table menus, never made: the
/// vote screen, the profile-photo flow and the current table clip's scale.
class GameMenu {
  public:
    GameMenu() = delete;

    /// The open vote screen, or none.
    static inline pf::DisplayObjectPtr anulScreen{};
    static inline bool votationRunning = false;
    /// The current table clip's scale; 1 when no table is open.
    static inline double scaleX = 1;
    static inline double scaleY = 1;

    /// Closes the vote screen when it is open and forgets it.
    static void closeAnulScreen();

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
