/*
 * Finds a player's picture and puts it into a display container, trying sources from the nearest
 * to the farthest: device, memory, local store, packaged files, site and game server.
 * getUserAvatar picks the source; bytes and addresses that decode meet in onLoaded, which shows
 * the picture and then keeps it, the signed-in user's in the store and other players' in cacheMap.
 * Failed loads go through onError, which puts the nick on a list that stops later downloads. All
 * state is static and shared by every caller until reset. Downloads hold the container weakly, so
 * it may disappear while they run.
 */
#include "game/UserAvatarLoader.h"

#include <algorithm>
#include <chrono>

#include "game/AvatarBotChooser.h"
#include "game/DIVUUser.h"
#include "game/GameTraits.h"
#include "game/GameType.h"
#include "game/WebRequest.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/loop/EventLoop.h"
#include "utils/AppShell.h"
#include "utils/Logger.h"
#include "utils/Register.h"
#include "utils/ResourceBundle.h"

namespace zt {

std::unordered_map<std::string, UserAvatarLoader::BitmapPtr> UserAvatarLoader::cacheMap;
pf::ByteArrayPtr UserAvatarLoader::userBytes;
// -1 means that no stamp has been read from the store or set yet.
double UserAvatarLoader::avatarCacheDate = -1;
std::vector<std::string> UserAvatarLoader::blackList;

namespace {

Logger& avatarLoaderLogger() {
    return Logger::getLogger("game::UserAvatarLoader");
}

bool avatarContains(const std::string& text, const char* part) {
    return text.find(part) != std::string::npos;
}

// Without an event loop the function runs at once, inside the call, so callers must be ready for
// it to run before they return.
void callLater(int ms, std::function<void()> fn) {
    if (!fn) return;
    if (auto* loop = pf::EventLoop::currentOrNull())
        loop->schedule(ms, std::move(fn));
    else
        fn();
}

void callNow(const std::function<void()>& fn) {
    if (fn) fn();
}

/// The nicks whose pictures the signed-in user reported.
bool reportedByCurrent(const std::string& name) {
    auto current = DIVUUser::getInstance();
    if (!current) return false;
    // The list is stored per alias, so each user on the device has their own reported nicks. A
    // missing entry or one that is not a list means nobody is reported.
    pf::Value list = Register::getInstance().getValue(current->alias + "_" + "BlockedPhotoUsers");
    if (!list.isList()) return false;
    for (const auto& v : *list.list())
        if (v.toText() == name) return true;
    return false;
}

}  // namespace

double UserAvatarLoader::wallNow() {
    if (auto* loop = pf::EventLoop::currentOrNull()) return static_cast<double>(loop->wallNow());
    return static_cast<double>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                   std::chrono::system_clock::now().time_since_epoch())
                                   .count());
}

// Serves to vary the address of a forced refresh; it is not comparable with the wall-clock stamps.
double UserAvatarLoader::monotonicNow() {
    if (auto* loop = pf::EventLoop::currentOrNull()) return static_cast<double>(loop->now());
    return 0;
}

std::string UserAvatarLoader::storeSuffix() {
    std::string env = AppShell::getEnviroment();
    return env == "prod" ? std::string() : env;
}

// The order of the tests matters: "av01" is refused before the extension is looked at, so
// "av01.png" gives no file either. Otherwise "photo.jpg" stays as it is, "av7" becomes "av7.png"
// and "photo" becomes "photo.jpg".
std::string UserAvatarLoader::formatAvatarName(const std::string& avatar) {
    if (avatar.empty()) return {};
    if (avatar.rfind("av01", 0) == 0) return {};
    if (avatarContains(avatar, ".jpg") || avatarContains(avatar, ".png")) return avatar;
    if (avatarContains(avatar, "am_") || avatar.rfind("av", 0) == 0) return avatar + ".png";
    return avatar + ".jpg";
}

std::string UserAvatarLoader::getLocalURL(const std::string& name, const std::string& fileName,
                                          bool forceRefresh) {
    // Takes the digits right after "avBot", wherever that stands in the nick: "avBot12" gives
    // "res/avBot12.png". The result has no http prefix, so loadAvatarURL reads it as a packaged
    // file.
    if (auto p = name.find("avBot"); p != std::string::npos) {
        size_t i = p + 5, j = i;
        while (j < name.size() && std::isdigit(static_cast<unsigned char>(name[j]))) ++j;
        return "res/avBot" + name.substr(i, j - i) + ".png";
    }
    if (avatarContains(name, "bot_") || avatarContains(name, "bot-"))
        return AvatarBotChooser::getBotAvatarURL(name);
    // An empty result sends getUserAvatar on to ask the server for an address.
    if (fileName.empty()) return {};
    // The picture folder sits on the site's content host, which serves it over plain http.
    std::string site = ResourceBundle::getSite();
    if (auto p = site.find("https://"); p != std::string::npos) site.replace(p, 8, "http://");
    if (auto p = site.find("www."); p != std::string::npos) site.replace(p, 4, "cdn.");
    // Nothing is inserted before "avatars/", so the site address has to end with a slash.
    std::string url = site + "avatars/" + fileName;
    // The changing query makes the address differ from earlier ones, so a copy cached under the
    // old address is not reused.
    if (forceRefresh) url += "?t=" + std::to_string(static_cast<int64_t>(monotonicNow()));
    return url;
}

bool UserAvatarLoader::blackListed(const std::string& name) {
    return std::find(blackList.begin(), blackList.end(), name) != blackList.end();
}

// The first source that applies ends the search, so the order of the steps is the rule of
// precedence. A null target is allowed: a picture that gets loaded is then kept without being
// shown.
void UserAvatarLoader::getUserAvatar(const std::string& name, const TargetPtr& target, const std::string& url,
                                     const std::string& avatarArg, std::function<void()> done) {
    auto current = DIVUUser::getInstance();
    auto& store = Register::getInstance();
    auto& hooks = DIVUUser::hooks();
    const bool notLogged = DIVUUser::isNotLogged();
    // The current game as the lobby stored it: only the catalogue's spelling of the key counts.
    const GameTraits& game = GameTraits::ofExactKey(GameType::getCurrentGame().value_or(""));
    // In games with this trait, a user who is not signed in sees the device picture on their own
    // nick alone; other nicks go on to the later steps.
    const bool othersKeepTheirs =
        game.devicePictureOnlyForSelf && notLogged && current && current->alias != name;
    const bool onLoginScreen = hooks.activeScreenIsLoginScreen && hooks.activeScreenIsLoginScreen();
    const bool localPicture = current && current->isPlaceholder() && !avatarContains(name, "bot-") &&
                              !onLoginScreen && !othersKeepTheirs;

    // 1. The picture made on the device for the user who is not signed in.
    if (localPicture) {
        pf::Value stored = store.getValue("localNotLoggedUser");
        pf::ByteArrayPtr bytes = stored.isBytes() ? stored.bytes() : nullptr;
        // A newly made picture is not stored here; onLoaded stores it when the name is the current
        // alias.
        if (!bytes && hooks.createRandomNotLoggedAvatar) bytes = hooks.createRandomNotLoggedAvatar();
        if (bytes && bytes->length() > 0) {
            if (!showBytes(bytes, target, name, done)) {
                // Unreadable bytes are deleted, so that the next call makes a new picture instead
                // of failing on the same ones.
                store.deleteKey("localNotLoggedUser");
                onError(name, done);
            }
            return;
        }
    }
    // 2. A picture this user reported is never shown.
    if (current && reportedByCurrent(name)) return callNow(done);
    // 3. The placeholder without a picture of its own.
    if (localPicture) return callNow(done);
    // 4. Memory cache of other players.
    if (auto it = cacheMap.find(name); it != cacheMap.end() && target && !contentBox(*target).isEmpty()) {
        callNow(done);
        addSized(it->second, *target);
        return;
    }
    std::string avatar = avatarArg;
    bool forceRefresh = false;
    // 5. The signed-in user's own picture.
    if (current && current->alias == name && !othersKeepTheirs) {
        avatar = current->avatar;
        // The picture in memory wins without a look at the stamp; the freshness test below matters
        // once avatarImg is empty.
        if (current->avatarImg) {
            callNow(done);
            if (target) addSized(current->avatarImg, *target);
            return;
        }
        if (avatarCacheDate == -1 && store.hasKey(dateKey(current->alias)))
            avatarCacheDate = store.getNumber(dateKey(current->alias), -1);
        // Fresh means that the avatar has not changed since the stamp, or that the stamp is less
        // than 60000 ms old. Saving sets the stamp 120000 ms ahead, so a picture saved at time T
        // passes the second test until T + 180000 whatever lastAvatarChange says.
        const bool fresh =
            current->lastAvatarChange < avatarCacheDate || wallNow() - avatarCacheDate < FRESH_MS;
        if (fresh) {
            // The store is read only when memory holds no bytes; dropUserBytes must therefore run
            // when the user changes, or the previous user's picture would be shown.
            if (!userBytes || userBytes->length() == 0) {
                pf::Value stored = store.getValue(bytesKey(current->alias));
                if (stored.isBytes()) userBytes = stored.bytes();
            }
            if (userBytes && userBytes->length() > 0) {
                // A picture that cannot be read ends the attempt.
                showBytes(userBytes, target, name, done);
                return;
            }
        } else {
            forceRefresh = true;
        }
    }
    // 6. Nobody at all: the last user's stored picture.
    if (!current) {
        pf::Value stored = store.getValue(bytesKey(name));
        if (stored.isBytes() && stored.bytes()->length() > 0) {
            showBytes(stored.bytes(), target, name, done);
            return;
        }
    }
    // 7. A nick that failed in this run.
    if (blackListed(name)) return callNow(done);
    // 8. The site's file name.
    std::string fileName;
    if (!avatar.empty()) {
        fileName = formatAvatarName(avatar);
        // The default picture is not fetched: done runs and the target keeps what it shows.
        if (fileName.empty()) return callNow(done);
    }
    // 9 and 10. An address, or the server's.
    std::string address = getLocalURL(name, fileName, forceRefresh);
    if (!address.empty()) return loadAvatarURL(address, target, name, std::move(done));
    const auto& server = DIVUUser::server();
    if (!server.cachedGet) return onError(name, done);
    // The answer may come after the target is gone. The lock then gives null, and the picture is
    // still loaded and kept for the next request.
    std::weak_ptr<pf::DisplayObjectContainer> weak = target;
    server.cachedGet("MobileLoginHandler.getAvatarURL", pf::List{pf::Value(name)}, ADDRESS_CACHE_MS,
                     [weak, name, done](const pf::Value& answer) {
                         std::string a = answer.isNullish() ? std::string() : answer.toText();
                         // The server's default picture counts as no picture, so the nick is
                         // listed as failed and not asked for again in this run.
                         if (a.empty() || avatarContains(a, "am_default.png")) return onError(name, done);
                         loadAvatarURL(a, weak.lock(), name, done);
                     });
}

// On false, done has not been called and nothing has changed, so the caller decides how to finish.
bool UserAvatarLoader::showBytes(const pf::ByteArrayPtr& bytes, const TargetPtr& target,
                                 const std::string& name, std::function<void()> done) {
    auto picture = pf::BitmapData::decode(*bytes);
    if (!picture) return false;
    onLoaded(picture, target, name, std::move(done));
    return true;
}

void UserAvatarLoader::loadAvatarURL(const std::string& url, const TargetPtr& target, const std::string& name,
                                     std::function<void()> done) {
    std::weak_ptr<pf::DisplayObjectContainer> weak = target;
    const bool web = url.rfind("http://", 0) == 0 || url.rfind("https://", 0) == 0;
    if (!web) {
        // A packaged picture of the app's own file area.
        callLater(0, [url, weak, name, done] {
            auto picture = pf::BitmapData::loadFile(AppShell::resourcePath(url));
            if (picture)
                onLoaded(picture, weak, name, done);
            else
                onError(name, done);
        });
        return;
    }
    WebRequest::send(
        pf::URLRequest(url),
        [weak, name, done](const WebRequest::Answer& a) {
            // An error page may carry bytes too, so the status is tested before decoding. Bytes
            // that do not decode count as a failure.
            auto picture = a.status < 400 && a.bytes ? pf::BitmapData::decode(*a.bytes) : nullptr;
            if (picture)
                onLoaded(picture, weak, name, done);
            else
                onError(name, done);
        },
        [name, done](const std::string& why) {
            avatarLoaderLogger().debug("picture of {} not loaded: {}", name, why);
            onError(name, done);
        },
        true);
}

void UserAvatarLoader::onLoaded(const BitmapPtr& picture,
                                const std::weak_ptr<pf::DisplayObjectContainer>& weak,
                                const std::string& name, std::function<void()> done) {
    // Scheduled before the target is looked at, so done also runs when the target is gone. With a
    // loop it comes 500 ms later, after the picture is in place.
    callLater(DONE_DELAY_MS, done);
    auto target = weak.lock();
    // The old layer stays until the new one is added, because addSized measures the children to
    // find the box. Two bitmaps [a, b] become [b], then [b, new], then [new].
    cleanAvatars(target.get());
    // A target taken off the display gets no picture, but the picture is still kept below.
    if (target && target->parent()) {
        addSized(picture, *target);
        if (target->numChildren() > 1) target->removeChildAt(0);
    }
    auto current = DIVUUser::getInstance();
    if (current && name == current->alias) {
        encodeAndSaveAvatar(picture);
    } else if (!name.empty()) {
        // The test comes before the insert, so the map can reach 121 entries; the next picture
        // then empties it and starts again. Pictures on display stay alive through their shared
        // pointers.
        if (cacheMap.size() > CACHE_LIMIT) cacheMap.clear();
        cacheMap[name] = picture;
    }
}

void UserAvatarLoader::onError(const std::string& name, const std::function<void()>& done) {
    if (!blackListed(name)) blackList.push_back(name);
    callNow(done);
}

pf::Rectangle UserAvatarLoader::contentBox(const pf::DisplayObjectContainer& target) {
    // The children's own box: a mask the target wears clips what shows, not where a picture goes (a
    // seat's disc shrinks its mask to nothing while a player leaves and the next one's picture loads).
    if (!target.mask()) return target.getBounds(&target);
    pf::Rectangle box = target.contentBounds();
    // Each child's own box through its own transform: the target may stand at scale 0 while it pops in.
    for (const auto& child : target.children()) {
        if (child->isMask()) continue;
        // Measured in the child's own space and then mapped by its matrix into the target's, so
        // the target's own scale never enters the result.
        const pf::Rectangle own = child->getBounds(child.get());
        if (!own.isEmpty()) box = box.unionWith(child->matrix().transformRect(own));
    }
    return box;
}

void UserAvatarLoader::addSized(const BitmapPtr& picture, pf::DisplayObjectContainer& target) {
    // The pixels are shared; each display scales its own bitmap to the target's box.
    auto bitmap = std::make_shared<pf::Bitmap>(picture, "auto", true);
    const auto box = contentBox(target);
    // Width and height are scaled separately, so the picture fills the box even if its proportions
    // change: 200 by 200 in a box of 100 by 50 gets scales 0.5 and 0.25. Without a usable box it
    // keeps its natural size at the origin.
    if (box.width > 0 && box.height > 0 && picture->width() > 0 && picture->height() > 0) {
        bitmap->setX(box.x);
        bitmap->setY(box.y);
        bitmap->setScaleX(box.width / picture->width());
        bitmap->setScaleY(box.height / picture->height());
    }
    target.addChild(bitmap);
}

void UserAvatarLoader::cleanAvatars(pf::DisplayObjectContainer* target) {
    if (!target || target->numChildren() == 1) return;
    // Works on a copy of the list, so removing a child does not shift the indexes. Writing i + 1
    // on the left keeps the unsigned size from wrapping when there are no children.
    auto children = target->children();
    for (size_t i = 0; i + 1 < children.size(); ++i)
        if (std::dynamic_pointer_cast<pf::Bitmap>(children[i])) target->removeChild(children[i].get());
}

// Updates the user object, the run state and the store together, so that the next lookup finds the
// same picture in each. Without a current user nothing is saved.
void UserAvatarLoader::saveEncodedAvatar(const BitmapPtr& bitmap, const pf::ByteArrayPtr& bytes) {
    auto current = DIVUUser::getInstance();
    if (!current) return;
    current->avatarImg = bitmap;
    // The old file name no longer describes this picture, and step 8 would build an address from
    // it.
    current->avatar.clear();
    avatarCacheDate = wallNow() + STAMP_AHEAD_MS;
    userBytes = bytes;
    auto& store = Register::getInstance();
    store.setValue(bytesKey(current->alias), pf::Value(bytes));
    store.setValue(dateKey(current->alias), pf::Value(avatarCacheDate));
    store.save();
}

void UserAvatarLoader::encodeAndSaveAvatar(const BitmapPtr& bitmap) {
    if (!bitmap) return;
    auto bytes = std::make_shared<pf::ByteArray>(bitmap->encode(bitmap->rect(), "png"));
    // Returns before anything is overwritten, so the picture saved earlier stays valid.
    if (bytes->length() == 0) {
        avatarLoaderLogger().warn("own picture cannot be encoded");
        return;
    }
    saveEncodedAvatar(bitmap, bytes);
}

// Leaves the local store and the current user's avatarImg untouched, so the own picture can still
// be found after a reset.
void UserAvatarLoader::reset() {
    cacheMap.clear();
    userBytes.reset();
    avatarCacheDate = -1;
    blackList.clear();
}

}  // namespace zt
