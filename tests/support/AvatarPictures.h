#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "avatar/Avatar.h"
#include "game/UserAvatarLoader.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"

namespace zt::test {

/// The pixels a player picture shows: the topmost bitmap of its picture holder, or null when it shows
/// none.
inline std::shared_ptr<pf::BitmapData> shownPicture(const Avatar& a) {
    auto holder = a.pictureHolder();
    if (!holder) return nullptr;
    std::shared_ptr<pf::BitmapData> top;
    for (const auto& c : holder->children())
        if (auto b = std::dynamic_pointer_cast<pf::Bitmap>(c)) top = b->bitmapData();
    return top;
}

/// Both widgets show a picture, and it is the same picture (the same pixels, shared or decoded anew).
inline bool showSamePicture(const Avatar& a, const Avatar& b) {
    auto x = shownPicture(a), y = shownPicture(b);
    if (!x || !y) return false;
    if (x == y) return true;
    if (x->width() != y->width() || x->height() != y->height()) return false;
    for (int row = 0; row < x->height(); ++row)
        for (int col = 0; col < x->width(); ++col)
            if (x->getPixel32(col, row) != y->getPixel32(col, row)) return false;
    return true;
}

/// Pictures of players put in the app's picture cache, each of its own colour, so that a widget given a
/// player's name shows that player's picture at once; taken out of the cache again at the end.
class KnownPictures {
  public:
    KnownPictures() = default;
    KnownPictures(const KnownPictures&) = delete;
    KnownPictures& operator=(const KnownPictures&) = delete;
    ~KnownPictures() {
        for (const auto& [nick, picture] : made_)
            if (auto it = UserAvatarLoader::cacheMap.find(nick);
                it != UserAvatarLoader::cacheMap.end() && it->second == picture)
                UserAvatarLoader::cacheMap.erase(it);
    }
    /// The nick's picture, put in the cache the first time.
    std::shared_ptr<pf::BitmapData> of(const std::string& nick) {
        auto& picture = made_[nick];
        if (!picture) {
            const uint32_t colour =
                0xFF000000u | (static_cast<uint32_t>(std::hash<std::string>{}(nick)) & 0xFFFFFFu);
            picture = pf::BitmapData::create(16, 16, false, colour);
        }
        UserAvatarLoader::cacheMap[nick] = picture;
        return picture;
    }

  private:
    std::map<std::string, std::shared_ptr<pf::BitmapData>> made_;
};

}  // namespace zt::test
