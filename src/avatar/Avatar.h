#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/display/BitmapData.h"
#include "platform/display/MovieClip.h"
#include "platform/display/TextField.h"
#include "platform/value/Value.h"

namespace zt {

/// A "+" button in a corner of an empty seat's avatar; it invites a player to `playerPos`.
class AvatarPlusButton : public pf::MovieClip {
  public:
    std::string typeName() const override { return "AvatarPlusButton"; }
    std::string playerPos;
};

/// A seat's picture clip: frame 1 the idle look (the picture disc, where a new
/// widget rests), "placeHolder" (empty seat, with the four
/// invite buttons `plus_top_left`, `plus_top_right`, `plus_bottom_left`,
/// `plus_bottom_right`), "inGame" (a player sits) and "userBlock" (picture
/// withdrawn). On frame 1, "inGame" and "userBlock": `avatarWhite` (white disc with the
/// player's initial), `avatarImage` (the picture holder, masked by
/// `avatarMask`), `border` and `avatarOff`. On every frame: `glow` (frames 1
/// normal, 2 yellow, 3 red), `overlay` (a black shade whose opacity the caller
/// sets), the VIP badges `top_left`, `top_right`, `bottom_left`,
/// `bottom_right`, `right` and the time-bank display `timeBank`: labels "startTimer"
/// (`time_bank_counter`), "bonus" (`time_bank_counter`, `time_bank_calc`) and
/// "timeBankResult" (`time_bank_result` with its three-frame `hourglass`),
/// each part with its text `..._txt`, and `mini_balloon` (hidden), the small balloon shown while the
/// player's reaction or chat message shows.
///
/// A tap on a player who is not a bot opens the player card (the screens'
/// player-card seam), or the avatar editor for a user who is not signed in;
/// an empty avatar opens the editor only on the store. The avatar is centred
/// on its origin.
class Avatar : public pf::MovieClip {
  public:
    static constexpr const char* SYMBOL = "Avatar";
    /// The picture disc's radius in design units.
    static constexpr double RADIUS = 46;

    Avatar();
    std::string typeName() const override { return "Avatar"; }

    /// Removes old pictures, then shows the player's picture: from the bytes,
    /// fetched by name when there are none, the user's own from the user record.
    void loadAvatar(const std::string& playerName, const pf::Value& avatarImg, const std::string& pos = "");
    /// The same with a picture another widget decoded already (the end screens copy a seat's
    /// picture this way); without one the player's picture is fetched by name.
    void loadAvatar(const std::string& playerName, const std::shared_ptr<pf::BitmapData>& picture,
                    const std::string& pos);
    /// Takes taps away and the press feedback with them.
    void disableClick();
    /// Turns the standard press feedback on or off (and records it in `disableClickFeedback`).
    void setClickFeedback(bool on);
    /// The picture holder `avatarImage` (kept on every frame, shown on all but "placeHolder").
    std::shared_ptr<pf::Sprite> pictureHolder() const;
    /// The holder shows a picture.
    bool hasPicture() const;

    /// The nick shown; empty while the seat is empty.
    std::string playerName;
    /// The name last shown on the seat: the game table sets it, the end screens copy the picture by it.
    std::string lastName;
    bool exiting = false;
    bool disableClickFeedback = false;
    /// The picture last given as bytes, or null; `undecodedPicture()` when those bytes were no image.
    std::shared_ptr<pf::BitmapData> avatarImg;
    /// Stands for picture bytes that could not be decoded: a widget given it (a seat copied by an end
    /// screen) keeps the name and seat, draws nothing and fetches nothing by name.
    static const std::shared_ptr<pf::BitmapData>& undecodedPicture();
    /// The seat of the player shown.
    std::string position;
    /// A free value a holder may attach.
    pf::Value data;

  private:
    void buildPlaceholder();
    void buildSeated();
    void buildBadges();
    void buildTimeBank();
    void onTap();
    void openAvatarMaker();
    void showPicture(const std::shared_ptr<pf::BitmapData>& picture);
    void clearPictures(pf::Sprite& holder);

    std::shared_ptr<pf::Sprite> image_;
};

}  // namespace zt
