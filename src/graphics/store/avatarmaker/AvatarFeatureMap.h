#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/display/BitmapData.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/MovieClip.h"
#include "platform/value/ByteArray.h"
#include "platform/value/Map.h"

namespace zt {

/// The avatar feature map: the "av_" keys of item and colour per category that
/// describe a made avatar, kept in the local store per user ("<alias>_av_head"
/// and so on), written from a preview clip's layers and read back into one;
/// the picture made from a preview and sent with the map; the random avatars
/// of a new signed-in user and of the local user who is not signed in; the
/// free-item counts of each category.
class AvatarFeatureMap {
  public:
    /// The picture: the preview's area from its origin, drawn into 166 × 218 pixels.
    static constexpr int PHOTO_W = 247;
    static constexpr int PHOTO_H = 354;
    static constexpr int PICTURE_W = 166;
    static constexpr int PICTURE_H = 218;

    /// Items of a category with an id up to this count are free for every signed-in user.
    static int getNonVipItems(const std::string& category);
    /// How many of a category's first items the local user who is not signed in may use.
    static int getNonLogged(const std::string& category);
    static bool isWorldCupItem(int itemIndex);
    /// 31-bit hash over the UTF-16 code units: h = (31 h + c) mod 2^31.
    static int32_t getHashCode(const std::string& str);
    /// "christmas" while the remote "ENABLE_CHRISTMAS_AVATAR_ITEMS" is "true", else "".
    static std::string seasonalRandomEnabled();
    /// The Christmas items a category's random avatars may draw.
    static const std::vector<int>& christmasItems(const std::string& category);

    /// The prefix of the current user's keys: the alias (for the user who is not signed in, the
    /// "player" text the placeholder was made with); "" with no user record.
    static std::string getLoggedNick();
    /// A feature key of the current user; a stored null counts as absent. For the user who is not
    /// signed in, a key kept under the placeholder's id by earlier versions is read when the alias
    /// has none.
    static int readSaved(const std::string& feature, int def = 1);
    static void saveFeature(const std::string& feature, int frame);

    /// Writes the preview's features to the store (not flushed) and returns the map for the server.
    static pf::MapPtr saveToRegister(const pf::MovieClip& preview);
    /// Sets the preview from the stored keys; the worn accessories are appended to `accessories`,
    /// the numbers shown on the readout's fields when one is given. A failure is logged and ends it.
    static void restore(pf::MovieClip& preview, std::vector<int>& accessories,
                        pf::DisplayObjectContainer* readout = nullptr);

    /// Draws a random avatar of free items for the signed-in user, stores and uploads it.
    static void createRandomAvatar(bool showFeedBack = false);
    /// The device's own avatar for the user who is not signed in (the same device, the same
    /// avatar), kept locally; its PNG bytes, or null.
    static pf::ByteArrayPtr createRandomNotLoggedAvatar(bool showFeedBack = false);
    /// Keeps the preview's picture as the local user's; its PNG bytes.
    static pf::ByteArrayPtr saveNotLoggedUser(const pf::MovieClip& preview);
    /// The opaque 166 × 218 picture of a preview.
    static pf::BitmapDataPtr picture(const pf::DisplayObject& preview);
};

}  // namespace zt
