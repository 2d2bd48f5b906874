/*
 * Holds the account record of the app's user and answers questions about it: sign-in state, age
 * and purchases. setInstance drives the flow: it swaps the current user, has the purchases fetched
 * and, for a signed-in user, starts the age check; the answers to both come back through
 * callbacks. The current user, the server calls, the hooks and the purchase lists are static state
 * shared by the whole app, so the server and the hooks need to be set before setInstance to have
 * an effect. Picture work is passed on to UserAvatarLoader.
 */
#include "game/DIVUUser.h"

#include <algorithm>
#include <chrono>

#include "game/UserAvatarLoader.h"
#include "platform/display/BitmapData.h"
#include "platform/loop/EventLoop.h"
#include "utils/CoreServices.h"
#include "utils/Logger.h"
#include "utils/Register.h"
#include "utils/ResourceBundle.h"
#include "utils/TimeConstants.h"

namespace zt {

pf::MapPtr DIVUUser::itemsBought;
std::string DIVUUser::forceMyAvatarURL;

namespace {

std::shared_ptr<DIVUUser>& current() {
    static std::shared_ptr<DIVUUser> user;
    return user;
}

DIVUUser::Server& serverCalls() {
    static DIVUUser::Server s;
    return s;
}

// Milliseconds since the epoch. The event loop's clock comes first, so time follows the loop
// whenever there is one; the system clock serves code that runs without it.
double wallNow() {
    if (auto* loop = pf::EventLoop::currentOrNull()) return static_cast<double>(loop->wallNow());
    return static_cast<double>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                   std::chrono::system_clock::now().time_since_epoch())
                                   .count());
}

/// Position of the key in a for-sale list, or -1.
int positionIn(const std::function<std::vector<std::string>()>& list, const std::string& key) {
    // An unset hook gives -1, the same as an item that is not on sale, so the callers treat both
    // as not bought.
    if (!list) return -1;
    auto items = list();
    auto it = std::find(items.begin(), items.end(), key);
    return it == items.end() ? -1 : static_cast<int>(it - items.begin());
}

// False covers three cases alike: lists not yet loaded, a category without a list, and an item
// missing from its list.
bool listHolds(const std::string& fullCategory, const pf::Value& item) {
    if (!DIVUUser::itemsBought) return false;
    pf::Value list = DIVUUser::itemsBought->get(fullCategory);
    if (!list.isList()) return false;
    for (const auto& v : *list.list())
        if (v.looseEquals(item)) return true;
    return false;
}

}  // namespace

DIVUUser::DIVUUser(std::string userId, std::string nick, std::string password_, std::string email_,
                   std::string name_, std::string sex_, double birthDate_, bool newUser_, int64_t coins_)
    : id(std::move(userId)),
      alias(std::move(nick)),
      password(std::move(password_)),
      email(std::move(email_)),
      name(std::move(name_)),
      sex(std::move(sex_)),
      birthDate(birthDate_),
      newUser(newUser_),
      coins(coins_) {}

void DIVUUser::setPassportUser(bool v) {
    passportUser_ = v;
    auto& store = Register::getInstance();
    store.setValue("passportUser", v);
    if (!v) store.deleteKey("play_pass");
}

double DIVUUser::getDaysSinceCreation() const {
    // The division is done in double, so an account made 36 hours ago gives 1.5. A creationDate
    // left at 0 counts from the epoch.
    return (wallNow() - creationDate) / static_cast<double>(TimeConstants::DAY_MILLISECONDS);
}

const pf::RecordType& DIVUUser::type() {
    static const pf::RecordType t =
        pf::RecordType::of<DIVUUser>(CLASS_NAME, {STORED_ALIAS})
            .storedAs(STORED_ALIAS)
            .versioned()
            .field("id", &DIVUUser::id)
            .field("alias", &DIVUUser::alias)
            .field("avatar", &DIVUUser::avatar)
            .field("password", &DIVUUser::password)
            .field("email", &DIVUUser::email)
            .field("name", &DIVUUser::name)
            .field("sex", &DIVUUser::sex)
            .field("birthDate", &DIVUUser::birthDate)
            .field("newUser", &DIVUUser::newUser)
            .field("oldPassportUser", &DIVUUser::oldPassportUser)
            .field("lastAvatarChange", &DIVUUser::lastAvatarChange)
            .field("coins", &DIVUUser::coins)
            .field("creationDate", &DIVUUser::creationDate)
            .field("active", &DIVUUser::active)
            .field("needAcceptTerms", &DIVUUser::needAcceptTerms)
            .field("needAcceptPrivacity", &DIVUUser::needAcceptPrivacity)
            .field("firstLogin", &DIVUUser::firstLogin)
            .field("playPass", &DIVUUser::playPass)
            .field("ageRange", &DIVUUser::ageRange)
            .field("isUnderage", &DIVUUser::isUnderage)
            .field(
                "passportUser",
                [](const pf::Record& r) { return pf::Value(static_cast<const DIVUUser&>(r).passportUser()); },
                [](pf::Record& r, const pf::Value& v) {
                    // Goes through the setter, so decoding a record also writes the local store,
                    // even for a record that never becomes the current user.
                    static_cast<DIVUUser&>(r).setPassportUser(v.toBoolean());
                });
    return t;
}

void DIVUUser::registerRecord() {
    pf::RecordRegistry::instance().add(type());
}

std::shared_ptr<DIVUUser> DIVUUser::getInstance() {
    return current();
}

std::shared_ptr<DIVUUser> DIVUUser::makePlaceholder() {
    return std::make_shared<DIVUUser>(PLACEHOLDER_ID, ResourceBundle::get("player"));
}

void DIVUUser::setInstance(std::shared_ptr<DIVUUser> user) {
    // The slot is filled first, because refreshBoughtItems and runAgeCheck both read the current
    // user from it.
    current() = std::move(user);
    UserAvatarLoader::dropUserBytes();
    refreshBoughtItems();
    auto u = current();
    // With no user or the placeholder, the stored play_pass is left as it is.
    if (u && isLogged()) {
        u->runAgeCheck();
        Register::getInstance().setValue("play_pass", u->playPass);
    }
}

bool DIVUUser::isLogged() {
    auto u = current();
    return u && u->id != PLACEHOLDER_ID;
}

bool DIVUUser::isLoggedAsGuestUser() {
    auto u = current();
    // Looks for the text anywhere in the address. A guest still counts as logged in, since
    // isLogged goes by the id alone.
    return u && u->email.find("@guest") != std::string::npos;
}

bool DIVUUser::canAccessAdultFeatures() {
    // Has to come first: without a current user there is no record to read isUnderage from.
    if (isNotLogged()) return false;
    return !current()->isUnderage;
}

void DIVUUser::runAgeCheck() {
    if (!CoreServices::remoteBoolean("ENABLE_AGE_STATUS_CHECK", true)) return;
    auto& h = hooks();
    if (!h.ageRange) return;
    // The answer may come after the user has changed. A weak pointer does not keep the old record
    // alive, and the callback quits if it is gone. The slot already holds this record, because
    // setInstance fills it before calling.
    std::weak_ptr<DIVUUser> weak = current();
    try {
        h.ageRange(
            [weak](const std::string& status) {
                auto self = weak.lock();
                if (!self) return;
                self->ageRange = status;
                // A status outside this list marks the user as underage. "null" is matched as
                // text, and the empty string is in the list too.
                static const char* adult[] = {"verified", "null", "selfDeclared", "unknown", ""};
                self->isUnderage = std::none_of(std::begin(adult), std::end(adult),
                                                [&](const char* s) { return status == s; });
                // The id is a string in the record but goes out as a 32-bit integer. Both
                // callbacks are empty, so the outcome of the call is ignored.
                if (serverCalls().call)
                    serverCalls().call("MobileLoginHandler.updateAgeStatus",
                                       pf::List{pf::Value(static_cast<int32_t>(pf::Value(self->id).toInt())),
                                                pf::Value(self->ageRange), pf::Value(self->isUnderage)},
                                       {}, {});
            },
            [weak](const std::string& error) {
                CoreServices::logError("age range check failed: " + error);
                if (auto self = weak.lock()) self->isUnderage = false;
            });
    } catch (const std::exception& e) {
        // Catches a hook that throws at once; errors reported later come through the second
        // callback, with the same result for isUnderage.
        CoreServices::logError(std::string("age range check failed: ") + e.what());
        isUnderage = false;
    }
}

void DIVUUser::refreshBoughtItems() {
    auto u = current();
    // The placeholder is no server account, so it gets an empty map without a call.
    if (u && u->isPlaceholder()) {
        itemsBought = pf::Map::make();
        return;
    }
    const auto& s = serverCalls();
    if (!s.call) {
        itemsBought = pf::Map::make();
        return;
    }
    s.call(
        "MobileLoginHandler.getBoughtItems", {}, [](const pf::Value& answer) { onGotItemsBought(answer); },
        [](const pf::Value&) { onGotItemsBought(pf::Value::null()); });
}

void DIVUUser::onGotItemsBought(const pf::Value& answer) {
    // A failed call arrives here as null and is treated like an answer that is no map: both give
    // an empty map, so itemsBought is not null afterwards.
    itemsBought = answer.isMap() && answer.map() ? answer.map() : pf::Map::make();
}

bool DIVUUser::isItemBought(const std::string& category, const pf::Value& item) {
    return listHolds(category + "Mobile", item);
}

bool DIVUUser::isCardBought(const std::string& cardType) {
    // Purchases are kept by position in the for-sale list: with A, B and C on sale, B is bought if
    // cardMobile holds 1. Reordering that list therefore changes which decks count as bought.
    int p = positionIn(hooks().forSaleCards, cardType);
    return p >= 0 && listHolds("cardMobile", p);
}

bool DIVUUser::hasBoughtDominoPiece(const std::string& dominoType) {
    if (dominoType.empty()) return false;
    int p = positionIn(hooks().forSaleDomino, dominoType);
    return p >= 0 && listHolds("dominoPieceMobile", p);
}

bool DIVUUser::isTableBought(const std::string& table) {
    int p = positionIn(hooks().forSaleTable, table);
    return p >= 0 && listHolds("tableMobile", p);
}

bool DIVUUser::isEmojiBought(int n) {
    // The number itself is what the list holds, so no for-sale list is consulted.
    return listHolds("emojiMobile", n);
}

bool DIVUUser::isQuickChatBought(int n) {
    return listHolds("quickchatMobile", n);
}

bool DIVUUser::isReactionBought(int n) {
    return listHolds("reactionMobile", n);
}

void DIVUUser::getUserAvatar(const std::string& name,
                             const std::shared_ptr<pf::DisplayObjectContainer>& target,
                             const std::string& url, const std::string& avatar, std::function<void()> done) {
    UserAvatarLoader::getUserAvatar(name, target, url, avatar, std::move(done));
}

void DIVUUser::saveEncodedAvatar(const std::shared_ptr<pf::BitmapData>& bitmap,
                                 const pf::ByteArrayPtr& bytes) {
    UserAvatarLoader::saveEncodedAvatar(bitmap, bytes);
}

void DIVUUser::encodeAndSaveAvatar(const std::shared_ptr<pf::BitmapData>& bitmap) {
    UserAvatarLoader::encodeAndSaveAvatar(bitmap);
}

// The nick is ignored; the target is cleaned whatever name is passed.
void DIVUUser::cleanAvatars(pf::DisplayObjectContainer* target, const std::string&) {
    UserAvatarLoader::cleanAvatars(target);
}

void DIVUUser::setServer(Server server) {
    serverCalls() = std::move(server);
}

const DIVUUser::Server& DIVUUser::server() {
    return serverCalls();
}

DIVUUser::Hooks& DIVUUser::hooks() {
    static Hooks h;
    return h;
}

void DIVUUser::resetAll() {
    current().reset();
    itemsBought.reset();
    forceMyAvatarURL.clear();
    serverCalls() = {};
    hooks() = {};
    UserAvatarLoader::reset();
}

}  // namespace zt
