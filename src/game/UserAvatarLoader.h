#pragma once

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/display/Rectangle.h"
#include "platform/value/ByteArray.h"

namespace pf {
class BitmapData;
class DisplayObjectContainer;
}  // namespace pf

namespace zt {

/// Where a player's picture comes from and where it is kept: the picture made
/// for the user who is not signed in, the memory cache of other players, the
/// signed-in user's own picture (memory and local store, with a stamp that
/// decides when it is fetched again), packaged bot pictures, the site's
/// avatar folder, or an address asked from the game server. A nick whose
/// picture failed is not asked again in the run.
class UserAvatarLoader {
  public:
    using BitmapPtr = std::shared_ptr<pf::BitmapData>;
    using TargetPtr = std::shared_ptr<pf::DisplayObjectContainer>;

    static constexpr size_t CACHE_LIMIT = 120;
    static constexpr double FRESH_MS = 60000;
    static constexpr double STAMP_AHEAD_MS = 120000;
    static constexpr int ADDRESS_CACHE_MS = 3600000;
    static constexpr int DONE_DELAY_MS = 500;

    static void getUserAvatar(const std::string& name, const TargetPtr& target, const std::string& url,
                              const std::string& avatar, std::function<void()> done);
    static void saveEncodedAvatar(const BitmapPtr& bitmap, const pf::ByteArrayPtr& bytes);
    static void encodeAndSaveAvatar(const BitmapPtr& bitmap);
    /// Removes older picture layers: every bitmap child but the last child.
    static void cleanAvatars(pf::DisplayObjectContainer* target);

    /// The site's file name of a picture, or empty for none ("av01" is the default picture).
    static std::string formatAvatarName(const std::string& avatar);
    /// The address of a nick's picture; empty when there is none.
    static std::string getLocalURL(const std::string& name, const std::string& fileName, bool forceRefresh);
    /// Empty in production, else the environment's name (keys of the own picture).
    static std::string storeSuffix();
    static std::string bytesKey(const std::string& alias) {
        return alias + "_user_avatar_bytes" + storeSuffix();
    }
    static std::string dateKey(const std::string& alias) {
        return alias + "_user_avatar_bytes_date" + storeSuffix();
    }

    // Run state.
    static std::unordered_map<std::string, BitmapPtr> cacheMap;
    static pf::ByteArrayPtr userBytes;
    static double avatarCacheDate;
    static std::vector<std::string> blackList;

    /// Drops the own picture's bytes (a new current user).
    static void dropUserBytes() { userBytes.reset(); }
    /// Forgets the caches, the stamp, the black list and running loads (tests).
    static void reset();

  private:
    static void loadAvatarURL(const std::string& url, const TargetPtr& target, const std::string& name,
                              std::function<void()> done);
    static void onLoaded(const BitmapPtr& picture, const std::weak_ptr<pf::DisplayObjectContainer>& target,
                         const std::string& name, std::function<void()> done);
    static void onError(const std::string& name, const std::function<void()>& done);
    /// Decodes bytes to the loaded step; false when they cannot be read.
    static bool showBytes(const pf::ByteArrayPtr& bytes, const TargetPtr& target, const std::string& name,
                          std::function<void()> done);
    static void addSized(const BitmapPtr& picture, pf::DisplayObjectContainer& target);
    /// The box of the target's children in its own space, whatever its mask lets show.
    static pf::Rectangle contentBox(const pf::DisplayObjectContainer& target);
    static bool blackListed(const std::string& name);
    static double wallNow();
    static double monotonicNow();
};

}  // namespace zt
