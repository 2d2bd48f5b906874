#pragma once

#include <string>

#include "platform/display/MovieClip.h"
#include "platform/value/Value.h"

namespace zt {

/// A seat's picture clip: frames "inGame" (a player sits), "placeHolder"
/// (empty seat) and "userBlock" (picture withdrawn); parts `avatarImage`
/// (the picture holder), `avatarWhite`, `avatarMask`, `border`, `avatarOff`,
/// `glow` (frames 1 normal, 2 yellow, 3 red), `overlay` (a shade), the
/// corner badge clips, the four "+" buttons and the time-bank display
/// `timeBank`. A tap on a player who is not a bot opens the player card.
class Avatar : public pf::MovieClip {
  public:
    static constexpr const char* SYMBOL = "Avatar";

    Avatar();
    std::string typeName() const override { return "Avatar"; }

    /// Removes old pictures, then shows the player's picture: from the bytes,
    /// fetched by name when there are none, the user's own from the user record.
    void loadAvatar(const std::string& playerName, const pf::Value& avatarImg, const std::string& pos = "");

    /// The nick shown; empty while the seat is empty.
    std::string playerName;
    std::string lastName;
    bool exiting = false;
    bool disableClickFeedback = false;
};

}  // namespace zt
