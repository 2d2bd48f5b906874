#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/display/MovieClip.h"
#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"

namespace zt {

/// The lobby's clips, registered by their symbol names, in the 1137 × 640
/// design space: the game choice's background "GameChoiceScreenHoriz", its
/// tile "GameContainer", advert tiles and card "ContinuePlayingCard"; the room choice's
/// background "RoomChoiceScreenBg" and content "RoomChoiceContent" with its
/// room buttons and player panels; the carousel "FastGameConfigScreenClip"
/// with its page dot "EmojisBallPage"; the play-now screen "PlayNowOverlayClip".
class LobbyClips {
  public:
    static void registerAll();

    // --- game choice (LobbyClips.cpp)
    static pf::MovieClipPtr gameChoiceScreenHoriz();
    /// A game tile standing on `frame`: each layout's parts (portrait 1-4, landscape 5-10, the domino
    /// edition's 11-12) are made when the tile first stands on one of its frames.
    static pf::MovieClipPtr gameContainer(int frame = 1);
    /// The advert tiles, labels "land" and "port": "GameContainerAd" two rows high (poker),
    /// "GameContainerAdHoriz" two columns wide (bingo); each made on `frame`, the other's parts when
    /// it is first shown.
    static pf::MovieClipPtr gameContainerAd(bool wide, const std::string& frame = "land");
    /// The domino edition's game card: `bg`, `logo` (a frame per game and locale), `playButton` with
    /// `buttonText`, `onlineInfo` with `online` and `onlinePerson`.
    static pf::MovieClipPtr gameContainerFacelift(bool landscape);
    /// The felt page of the domino edition's game choice, w × h.
    static pf::SpritePtr dominoFelt(double w, double h);
    /// The per-game frames of a tile's `bgGrid` ("DOMINO", "DOMINO_LAND" ...).
    static void addDominoPatterns(pf::MovieClip& grid, double w, double h);
    /// A person sign for the online counts.
    static std::shared_ptr<pf::Shape> personIcon(uint32_t color);
    /// The card on `frame` (7 to 10); the other frames' parts are made when first shown.
    static pf::MovieClipPtr continuePlayingCard(int frame = 7);
    /// Makes the parts of frames from..to when the clip first stands on one of them: a clip that
    /// carries several layouts and shows one costs one layout to make.
    static void partsWhenShown(pf::MovieClip& mc, int from, int to, std::function<void(pf::MovieClip&)> make);
    /// A tile of the card: labels "continue_portrait" and "continue_landscape".
    static pf::MovieClipPtr cardTile(const std::string& name);

    /// The first-access tutorial (TutorialClips.cpp): labels "bemVindo", "progresso",
    /// "duplasOuIndividual", "escolhaJogo"; parts `title`, `description`, `bg` with `btnText`, `exit`,
    /// the step animations and `selectGameDialog` (frames 1 to 10 and "final", text `selectGameText`).
    static pf::MovieClipPtr tutorialFirstAccess(bool landscape);

    /// The room tutorial (GuidedTutorialClip.cpp): frame 1 portrait, 2 landscape; its slides in `tuto`
    /// (frame 1 the invitation, then the labelled sequences) with `ok`, `exit`, `knowRooms` and `txt`.
    static pf::MovieClipPtr guidedTutorial();

    // --- room choice (RoomChoiceClips.cpp)
    static pf::MovieClipPtr roomChoiceScreenBg();
    static pf::MovieClipPtr roomChoiceContent();
    static pf::MovieClipPtr roomChoiceContentHoriz();

    // --- carousel and play-now (CarouselClips.cpp)
    static pf::MovieClipPtr fastGameConfigScreen();
    static pf::MovieClipPtr emojisBallPage();
    static pf::MovieClipPtr playNowOverlay();
    /// A rule icon: one frame per rule key, plus "solo", "couple" and "no_icon"; texts `darkDesc`,
    /// `lightDesc`.
    static pf::MovieClipPtr ruleIcon(const std::string& name);

    /// Tints the display object towards the colour (flat).
    static void tint(pf::DisplayObject& object, uint32_t color);
    /// Tints a tile's face with the game's colour.
    static void tintTile(pf::DisplayObject& object, uint32_t color);
    /// The lobby's light page colour and its ink.
    static constexpr uint32_t PAGE = 0xEEF2F8;
    static constexpr uint32_t CARD = 0xFFFFFF;
};

}  // namespace zt
