#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/value/ByteArray.h"
#include "platform/value/List.h"
#include "platform/value/Map.h"
#include "serialization/SerializationBase.h"

namespace pf {
class BitmapData;
class DisplayObjectContainer;
}  // namespace pf

namespace zt {

/// The record of a platform account as the server sends it, and the slot of
/// the current user of the app, with the lists of items the user bought and
/// the players' pictures.
class DIVUUser : public SerializationBase {
  public:
    static constexpr const char* CLASS_NAME = "com.nordel.mobile.game.DIVUUser";
    /// The alias of the record in saved games and store files: its package alone.
    static constexpr const char* STORED_ALIAS = "com.nordel.mobile.game";
    static constexpr const char* PLACEHOLDER_ID = "-1";

    using ResultCallback = std::function<void(const pf::Value&)>;

    /// How the record reaches the game server; the shell installs it once the
    /// connection exists. Without it nothing is sent and every call counts as
    /// failed.
    struct Server {
        /// One call with its result and error callbacks, sent without retry.
        std::function<void(const std::string& method, pf::List args, ResultCallback onResult,
                           ResultCallback onError)>
            call;
        /// A cached query, kept cacheMs per argument list and queued for
        /// after a reconnection while the connection is down.
        std::function<void(const std::string& method, pf::List args, int cacheMs, ResultCallback onResult)>
            cachedGet;
    };
    /// What the record asks of services built elsewhere; each may stay empty.
    struct Hooks {
        /// The store's ordered lists of deck styles, table styles and domino sets on sale.
        std::function<std::vector<std::string>()> forSaleCards, forSaleTable, forSaleDomino;
        /// The platform's age-range check with one gate at 18 years: the user
        /// status, or an error text.
        std::function<void(std::function<void(const std::string& status)> onStatus,
                           std::function<void(const std::string& error)> onError)>
            ageRange;
        /// The active screen is the sign-in screen.
        std::function<bool()> activeScreenIsLoginScreen;
        /// A random avatar picture for the user who is not signed in (PNG bytes), or none.
        std::function<pf::ByteArrayPtr()> createRandomNotLoggedAvatar;
        /// The app is in landscape.
        std::function<bool()> isLandscape;
    };

    DIVUUser() = default;
    DIVUUser(std::string userId, std::string nick, std::string password = {}, std::string email = {},
             std::string name = {}, std::string sex = {}, double birthDate = 0, bool newUser = false,
             int64_t coins = 0);

    std::string id;
    std::string alias;
    std::string avatar;
    std::string password;
    std::string email;
    std::string name;
    std::string sex;
    double birthDate = 0;
    /// The user's own picture once loaded; never sent by the server.
    std::shared_ptr<pf::BitmapData> avatarImg;
    pf::Value newUser = false;
    bool oldPassportUser = false;
    double lastAvatarChange = 0;
    int64_t coins = 0;
    double creationDate = 0;
    bool active = false;
    bool needAcceptTerms = false;
    bool needAcceptPrivacity = false;
    bool firstLogin = false;
    bool playPass = false;
    std::string ageRange = "unknown";
    bool isUnderage = false;

    /// The pass status held by the server. Setting it writes "passportUser"
    /// to the local store, and a false value deletes "play_pass".
    bool passportUser() const { return passportUser_; }
    void setPassportUser(bool v);
    void setPassword(const std::string& text) { password = text; }
    void setEmail(const std::string& text) { email = text; }
    bool isNewUser() const { return newUser.toBoolean(); }
    bool isPlaceholder() const { return id == PLACEHOLDER_ID; }
    /// Days since the account was made, with the fraction.
    double getDaysSinceCreation() const;

    // --- the current user
    static std::shared_ptr<DIVUUser> getInstance();
    /// Makes the user (or none) current: drops the own picture's bytes,
    /// refreshes the bought lists and, for a real user, runs the age check
    /// and keeps its play pass in the store.
    static void setInstance(std::shared_ptr<DIVUUser> user);
    /// The local user who is not signed in.
    static std::shared_ptr<DIVUUser> makePlaceholder();
    /// A current user exists and is not the local placeholder "-1".
    static bool isLogged();
    static bool isNotLogged() { return !isLogged(); }
    static bool isLoggedAsGuestUser();
    static bool canAccessAdultFeatures();

    // --- bought items
    /// Category + "Mobile" to the list of bought items; null until the first setInstance.
    static pf::MapPtr itemsBought;
    static void refreshBoughtItems();
    static void onGotItemsBought(const pf::Value& answer);
    static bool isItemBought(const std::string& category, const pf::Value& item);
    static bool isCardBought(const std::string& cardType);
    static bool hasBoughtDominoPiece(const std::string& dominoType);
    static bool isTableBought(const std::string& table);
    static bool isEmojiBought(int n);
    static bool isQuickChatBought(int n);
    static bool isReactionBought(int n);

    // --- pictures (kept by the picture loader; see UserAvatarLoader)
    /// Puts the picture of the nick into the target clip; done runs once the attempt is over.
    static void getUserAvatar(const std::string& name,
                              const std::shared_ptr<pf::DisplayObjectContainer>& target,
                              const std::string& url = {}, const std::string& avatar = {},
                              std::function<void()> done = {});
    static void saveEncodedAvatar(const std::shared_ptr<pf::BitmapData>& bitmap,
                                  const pf::ByteArrayPtr& bytes);
    static void encodeAndSaveAvatar(const std::shared_ptr<pf::BitmapData>& bitmap);
    static void cleanAvatars(pf::DisplayObjectContainer* target, const std::string& nick = {});
    /// The address of the user's picture at the sign-in service after a social sign-in of a new account.
    static std::string forceMyAvatarURL;

    // --- wiring
    static void setServer(Server server);
    static const Server& server();
    static Hooks& hooks();
    /// Forgets the current user, the bought lists, the pictures and the hooks (tests).
    static void resetAll();

    const pf::RecordType& recordType() const override { return type(); }
    static const pf::RecordType& type();
    static void registerRecord();

  private:
    void runAgeCheck();

    bool passportUser_ = false;
};

using DIVUUserPtr = std::shared_ptr<DIVUUser>;

}  // namespace zt
