/*
 * Turns avatars into numbers and back. An avatar is a preview clip whose layers each show an item,
 * as the layer's frame, and a colour. saveToRegister reads a posed preview into Register under the
 * user's alias and returns the features as a map, and restore poses a preview from those stored
 * values. The two random makers draw items layer by layer, pose the preview and save it through
 * saveToRegister. After that one sends the picture and features through GameMenu, while the other
 * stores a PNG on the device for a player who is not logged in.
 */
#include "graphics/store/avatarmaker/AvatarFeatureMap.h"

#include <algorithm>
#include <map>
#include <tuple>

#include "connection/DIVUSharedController.h"
#include "game/DIVUUser.h"
#include "game/UserAvatarLoader.h"
#include "graphics/screen/Screen.h"
#include "graphics/store/avatarmaker/AvatarLayers.h"
#include "graphics/table/GameMenu.h"
#include "graphics/table/GameMenuSeams.h"
#include "graphics/util/ExternalMovieClipsLoader.h"
#include "utils/DeviceID.h"
#include "utils/Logger.h"
#include "utils/Random.h"
#include "utils/Register.h"
#include "utils/RemoteConfigFirebase.h"
#include "utils/ResourceBundle.h"

namespace zt {

namespace {

Logger& featureLog() {
    static Logger& log = Logger::getLogger("AvatarFeatureMap");
    return log;
}

/// The drawing order of the random avatars.
const std::vector<std::string>& avatarRandomOrder() {
    // The order matters beyond drawing. The head comes before "access2", which copies the body
    // colour that the head sets, and the clothes come before the beard, which depends on them for
    // players not logged in. Moving an entry also changes which random number each layer receives,
    // and so the avatar that a given seed produces.
    static const std::vector<std::string> order = {"head",    "hair",    "face",  "clothes",
                                                   "access2", "access1", "beard", "bgcolor"};
    return order;
}

// Keys carry the alias, as in "neo7_av_hair". With no user record the alias is empty and the key
// is "_av_hair".
std::string featureKey(const std::string& feature) {
    return AvatarFeatureMap::getLoggedNick() + "_" + feature;
}

// Reaches the map only; storeAndPut also writes Register. saveToRegister uses the two separately
// where a value is stored but sent only under a condition.
void putFeature(pf::Map& map, const std::string& feature, int value) {
    map.put(feature, pf::Value(value));
}

/// Stores a feature and puts it in the map for the server.
void storeAndPut(pf::Map& map, const std::string& feature, int value) {
    AvatarFeatureMap::saveFeature(feature, value);
    putFeature(map, feature, value);
}

/// The skin colour of the random avatars: heads 6 and 7 have bodies of their own tones.
int randomBodyColour(int headItem, int colour) {
    // Head 6 shifts the colour by five, so colour 2 gives body colour 7. Head 7 has one fixed body
    // colour, and other heads pass theirs through.
    if (headItem == 6) return colour + 5;
    if (headItem == 7) return 8;
    return colour;
}

/// Puts a layer and its back layer on an item with a colour (the colour part only when there is one).
void wearLayer(pf::MovieClip& preview, pf::MovieClip& layer, int item) {
    layer.setVisible(true);
    layer.gotoAndStop(item);
    // The back layer shows the same item as the front, so the two halves of the item match.
    if (auto back = AvatarLayers::back(preview, layer)) {
        back->setVisible(true);
        back->gotoAndStop(item);
    }
}

/// The colour these layers always keep: an item drawn without a colour part keeps the first colour.
int keptColour(const pf::MovieClip& layer) {
    return AvatarLayers::colourPart(layer) ? AvatarLayers::colour(layer) : 1;
}

/// Paints a slot and its back layer; a slot without a colour part leaves its back layer as it is.
void paintLayer(pf::MovieClip& preview, pf::MovieClip& layer, int colour) {
    if (!AvatarLayers::colourPart(layer)) return;
    AvatarLayers::setColour(layer, colour);
    if (auto back = AvatarLayers::back(preview, layer)) AvatarLayers::setColour(*back, colour);
}

// The back layer has to go with the front one, or the rear half of an item that is no longer worn
// would stay in the picture.
void hideLayerWithBack(pf::MovieClip& preview, pf::MovieClip& layer) {
    layer.setVisible(false);
    if (auto back = AvatarLayers::back(preview, layer)) back->setVisible(false);
}

void setAvatarBodyColour(pf::MovieClip& preview, int colour) {
    if (auto body = AvatarLayers::layer(preview, "body")) AvatarLayers::setColour(*body, colour);
}

int avatarBodyColour(const pf::MovieClip& preview) {
    auto body = AvatarLayers::layer(preview, "body");
    // A preview without a body layer counts as having the first colour.
    return body ? AvatarLayers::colour(*body) : 1;
}

// Does nothing when no screen is active or the active one has no top menu.
void refreshAvatarHeader() {
    if (Screen* active = Screen::activeScreen())
        if (active->getTopMenu()) GameMenuSeams::hooks().refreshProfileHeader(*active);
}

void showRestoredNumber(pf::DisplayObjectContainer* readout, const std::string& field,
                        const std::string& text) {
    // The readout is optional, and a field it lacks is skipped.
    if (!readout) return;
    if (auto t = readout->getChild<pf::TextField>(field)) t->setText(text);
}

}  // namespace

// The highest item number of each category that createRandomAvatar draws from outside the seasonal
// lists. A category not in the table gets 5.
int AvatarFeatureMap::getNonVipItems(const std::string& category) {
    static const std::map<std::string, int> counts = {{"head", 2},     {"hair", 11},    {"beard", 4},
                                                      {"face", 5},     {"clothes", 14}, {"access2", 6},
                                                      {"access1", 16}, {"bgcolor", 3},  {"costume", 3}};
    auto it = counts.find(category);
    return it == counts.end() ? 5 : it->second;
}

// Used as the bound of a draw that starts at 0, so it is one above the highest item: the head
// draws 0, which becomes item 1, and the others draw 0 to 2.
int AvatarFeatureMap::getNonLogged(const std::string& category) {
    return category == "head" ? 1 : 3;
}

// The same ids are tested for hair, clothes and accessories alike; the category plays no part.
bool AvatarFeatureMap::isWorldCupItem(int itemIndex) {
    static const std::vector<int> ids = {37, 38, 39, 40, 41, 42, 43, 44, 65, 66,
                                         67, 68, 69, 70, 71, 81, 82, 83, 84};
    return std::find(ids.begin(), ids.end(), itemIndex) != ids.end();
}

// Decodes UTF-8 by hand and folds each UTF-16 unit into 31 * h + unit, modulo 2 to the 31st. "ab"
// gives 31 * 97 + 98 = 3105. The result is never negative, and an empty string gives 0. It seeds
// the avatar of players not logged in, so changing the arithmetic would change their avatars.
int32_t AvatarFeatureMap::getHashCode(const std::string& str) {
    // Over UTF-16 code units, as the device id's text is counted everywhere else.
    uint64_t h = 0;
    // The 64-bit h leaves room for the multiplication before the modulo brings it back under 2 to
    // the 31st.
    auto add = [&h](uint32_t unit) { h = (31 * h + unit) % 2147483648ull; };
    for (size_t i = 0; i < str.size();) {
        const auto lead = static_cast<unsigned char>(str[i]);
        uint32_t cp = lead;
        size_t len = 1;
        // The lead byte tells the length of the sequence and holds the top bits of the code point.
        // A lone continuation byte matches none of the cases and counts as one unit with its own
        // value.
        if (lead >= 0xF0) {
            len = 4;
            cp = lead & 0x07;
        } else if (lead >= 0xE0) {
            len = 3;
            cp = lead & 0x0F;
        } else if (lead >= 0xC0) {
            len = 2;
            cp = lead & 0x1F;
        }
        // Each continuation byte adds six bits: C3 A9 gives 3 * 64 + 41 = 233. The check against
        // the size stops a sequence that is cut off at the end of the string.
        for (size_t k = 1; k < len && i + k < str.size(); ++k)
            cp = (cp << 6) | (static_cast<unsigned char>(str[i + k]) & 0x3F);
        i += len;
        if (cp >= 0x10000) {
            // Code points above FFFF count as two surrogate units: 1F600 becomes D83D and DE00.
            cp -= 0x10000;
            add(0xD800 + (cp >> 10));
            add(0xDC00 + (cp & 0x3FF));
        } else {
            add(cp);
        }
    }
    return static_cast<int32_t>(h);
}

// Gives "christmas" only when the remote value is exactly "true"; any other text, or the default,
// gives an empty string.
std::string AvatarFeatureMap::seasonalRandomEnabled() {
    return RemoteConfigFirebase::getString("ENABLE_CHRISTMAS_AVATAR_ITEMS", "false") == "true" ? "christmas"
                                                                                               : "";
}

const std::vector<int>& AvatarFeatureMap::christmasItems(const std::string& category) {
    // These ids lie above the ranges in getNonVipItems, so the random maker reaches them only by
    // adding this list to its draw.
    static const std::map<std::string, std::vector<int>> lists = {
        {"head", {6, 7}},
        {"hair", {48}},
        {"beard", {16}},
        {"face", {28, 29, 30}},
        {"clothes", {42, 43, 44, 45, 46, 47, 48, 49}},
        {"access1", {42, 43, 44, 45, 46, 47, 48}},
        {"access2", {16, 17, 18, 19, 20, 21, 22}}};
    // Returned by reference for categories without seasonal items, so it must outlive the call.
    static const std::vector<int> none;
    auto it = lists.find(category);
    return it == lists.end() ? none : it->second;
}

std::string AvatarFeatureMap::getLoggedNick() {
    auto user = DIVUUser::getInstance();
    return user ? user->alias : "";
}

int AvatarFeatureMap::readSaved(const std::string& feature, int def) {
    auto& store = Register::getInstance();
    const pf::Value v = store.getValue(featureKey(feature));
    // The default applies only when nothing is stored. A stored 0 is a real value and means the
    // layer is not worn.
    return v.isNullish() ? def : v.toInt();
}

// Sets the value without saving the store; callers that need it on disk call Register's save
// afterwards.
void AvatarFeatureMap::saveFeature(const std::string& feature, int frame) {
    Register::getInstance().setValue(featureKey(feature), pf::Value(frame));
}

// Hidden layers that can be taken off are recorded as 0, which is what restore reads as not worn.
// Layers missing from the preview are skipped, and their stored values stay as they were.
pf::MapPtr AvatarFeatureMap::saveToRegister(const pf::MovieClip& preview) {
    auto map = pf::Map::make();
    auto& m = *map;
    bool worldCup = false;
    auto layer = [&preview](const char* name) { return AvatarLayers::layer(preview, name); };

    if (auto head = layer("head")) {
        storeAndPut(m, "av_head", head->currentFrame());
        storeAndPut(m, "av_head_color", AvatarLayers::colour(*head));
    }
    if (auto hair = layer("hair")) {
        worldCup = worldCup || isWorldCupItem(hair->currentFrame());
        // Stored whether or not the hair has a colour part, while the map receives the item only
        // together with a colour.
        saveFeature("av_hair", hair->currentFrame());
        if (hair->visible()) {
            if (AvatarLayers::colourPart(*hair)) {
                putFeature(m, "av_hair", hair->currentFrame());
                storeAndPut(m, "av_hair_color", AvatarLayers::colour(*hair));
            }
            // The back of the hair keeps its own frame number, which restore reads separately from
            // "av_hair".
            if (auto back = AvatarLayers::back(preview, *hair))
                storeAndPut(m, "av_hairback", back->currentFrame());
        } else {
            // Replaces the frame stored above, so hidden hair reads back as not worn.
            storeAndPut(m, "av_hair", 0);
        }
    }
    // These three are recorded whatever their visibility, because an avatar always has them;
    // restore makes them visible again without testing for 0.
    for (const char* cat : {"face", "clothes", "bgcolor"}) {
        auto l = layer(cat);
        if (!l) continue;
        const std::string k = std::string("av_") + cat;
        storeAndPut(m, k, l->currentFrame());
        storeAndPut(m, k + "_color", keptColour(*l));
        if (std::string(cat) == "clothes") worldCup = worldCup || isWorldCupItem(l->currentFrame());
    }
    if (auto beard = layer("beard")) {
        if (beard->visible()) {
            saveFeature("av_beard", beard->currentFrame());
            if (AvatarLayers::colourPart(*beard)) {
                putFeature(m, "av_beard", beard->currentFrame());
                storeAndPut(m, "av_beard_color", AvatarLayers::colour(*beard));
            }
        } else {
            storeAndPut(m, "av_beard", 0);
        }
    }
    if (auto a2 = layer("access2")) {
        // A hidden accessory keeps its frame, so visibility is tested before the item counts for
        // the world cup flag.
        if (a2->visible()) {
            worldCup = worldCup || isWorldCupItem(a2->currentFrame());
            storeAndPut(m, "av_access2", a2->currentFrame());
            storeAndPut(m, "av_access2_color", keptColour(*a2));
        } else {
            storeAndPut(m, "av_access2", 0);
        }
    }
    for (const char* slot : {"access1", "access1b"}) {
        auto l = layer(slot);
        if (!l) continue;
        const std::string k = std::string("av_") + slot;
        if (!l->visible()) {
            storeAndPut(m, k, 0);
            continue;
        }
        if (std::string(slot) == "access1") worldCup = worldCup || isWorldCupItem(l->currentFrame());
        storeAndPut(m, k, l->currentFrame());
        // An accessory may be coloured on its back layer alone, so that is tried when the front
        // has no colour part. If neither has one, no colour is written.
        pf::MovieClipPtr colourFrom = AvatarLayers::colourPart(*l) ? l : AvatarLayers::back(preview, *l);
        if (colourFrom && AvatarLayers::colourPart(*colourFrom))
            storeAndPut(m, k + "_color", AvatarLayers::colour(*colourFrom));
    }
    // Sent as text, not as a boolean.
    m.put("world_cup_item_in_use", pf::Value(worldCup ? "true" : "false"));
    return map;
}

// Poses the preview from the stored numbers of the current alias. The ids of worn accessories are
// appended to accessories, which is not cleared first. An exception is logged and goes no further,
// and the layers handled before it keep their new pose.
void AvatarFeatureMap::restore(pf::MovieClip& preview, std::vector<int>& accessories,
                               pf::DisplayObjectContainer* readout) {
    try {
        // Turns a missing layer into an exception, which ends the whole restore instead of leaving
        // a gap unnoticed.
        auto need = [&preview](const char* name) {
            auto l = AvatarLayers::layer(preview, name);
            if (!l) throw std::runtime_error(std::string("the preview has no layer ") + name);
            return l;
        };
        auto head = need("head");
        head->setVisible(true);
        head->gotoAndStop(readSaved("av_head"));
        AvatarLayers::setColour(*head, readSaved("av_head_color"));
        // The body has no stored key of its own, so it takes the head's colour.
        setAvatarBodyColour(preview, readSaved("av_head_color"));

        auto hair = need("hair");
        if (const int item = readSaved("av_hair"); item > 0) {
            hair->setVisible(true);
            hair->gotoAndStop(item);
            AvatarLayers::setColour(*hair, readSaved("av_hair_color"));
            if (auto back = AvatarLayers::back(preview, *hair)) {
                back->setVisible(true);
                // The back has its own item number but shares the colour of the hair.
                back->gotoAndStop(readSaved("av_hairback"));
                AvatarLayers::setColour(*back, readSaved("av_hair_color"));
            }
        } else {
            hideLayerWithBack(preview, *hair);
        }
        for (const char* cat : {"face", "clothes", "bgcolor"}) {
            auto l = need(cat);
            const std::string k = std::string("av_") + cat;
            l->setVisible(true);
            l->gotoAndStop(readSaved(k));
            AvatarLayers::setColour(*l, readSaved(k + "_color"));
        }
        auto a2 = need("access2");
        if (const int item = readSaved("av_access2"); item > 0) {
            a2->setVisible(true);
            a2->gotoAndStop(item);
            AvatarLayers::setColour(*a2, readSaved("av_access2_color"));
        } else {
            a2->setVisible(false);
        }
        auto first = need("access1");
        auto second = need("access1b");
        // Dresses one accessory slot. An item of 0 hides the slot with its back layer and adds
        // nothing to accessories.
        const auto wear = [&](pf::MovieClip& slot, int item, const std::string& key) {
            if (item <= 0) {
                hideLayerWithBack(preview, slot);
                return;
            }
            wearLayer(preview, slot, item);
            paintLayer(preview, slot, readSaved(key + "_color"));
            accessories.push_back(item);
        };
        // The first slot must be dressed before the second, which is compared with the frame it
        // shows. If both hold item 7, the second gets 0 and is hidden.
        wear(*first, readSaved("av_access1"), "av_access1");
        // The second slot never repeats the item the first one shows, hidden or not.
        const int item2 = readSaved("av_access1b", 0);
        wear(*second, item2 == first->currentFrame() ? 0 : item2, "av_access1b");
        auto beard = need("beard");
        // Frame 28 stands for no beard: a stored 28 is treated like 0, and a hidden beard is
        // parked on that frame.
        if (const int item = readSaved("av_beard"); item > 0 && item != 28) {
            beard->setVisible(true);
            beard->gotoAndStop(item);
            AvatarLayers::setColour(*beard, readSaved("av_beard_color"));
        } else {
            beard->setVisible(false);
            beard->gotoAndStop(28);
        }
        showRestoredNumber(readout, "head", "head :" + std::to_string(readSaved("av_head")));
        // Reached only when every layer was found, so a failed restore leaves the readout as it
        // was. The empty second slot reads as 0, the others as 1 when nothing is stored.
        for (const char* cat :
             {"hair", "face", "clothes", "bgcolor", "access2", "access1", "access1b", "beard"})
            showRestoredNumber(readout, cat,
                               std::string(cat) + ": " +
                                   std::to_string(readSaved(std::string("av_") + cat,
                                                            std::string(cat) == "access1b" ? 0 : 1)));
    } catch (const std::exception& e) {
        DIVUSharedController::logError(e);
    }
}

pf::BitmapDataPtr AvatarFeatureMap::picture(const pf::DisplayObject& preview) {
    return GameMenu::drawScaled(preview, PHOTO_W, PHOTO_H, PICTURE_W, PICTURE_H, false);
}

// Draws an item and a colour for each layer, saves the result under the current alias and sends
// its picture. A layer the preview lacks is skipped.
void AvatarFeatureMap::createRandomAvatar(bool showFeedBack) {
    auto preview = ExternalMovieClipsLoader::getAvatarMakerPreviewMovieClip();
    if (!preview) {
        featureLog().info("No random avatar: the avatar asset movie has not loaded");
        return;
    }
    Random system(0);
    const bool christmas = seasonalRandomEnabled() == "christmas";
    for (const auto& cat : avatarRandomOrder()) {
        auto layer = AvatarLayers::layer(*preview, cat);
        if (!layer) continue;
        const int k = getNonVipItems(cat);
        // The bound is one above the count, so the draw covers 0, meaning nothing worn, up to item
        // k.
        int item = Random::toIndex(system.getNext(), k + 1);
        if (christmas) {
            const auto& extra = christmasItems(cat);
            // Replaces the draw above with one over a longer range, where numbers past k index the
            // seasonal list. For the face, k is 5 with 3 extras, so the draw covers 0 to 8, and 7
            // picks entry 1, item 29.
            item = Random::toIndex(system.getNext(), k + static_cast<int>(extra.size()) + 1);
            if (item > k) item = extra[static_cast<size_t>(item - k - 1)];
        }
        // Only the two accessories may be absent; elsewhere a 0 becomes item 1.
        if (item == 0 && cat != "access1" && cat != "access2") item = 1;
        // These avatars have no beard, whatever was drawn.
        if (cat == "beard") item = 0;
        if (item == 0) {
            hideLayerWithBack(*preview, *layer);
            continue;
        }
        wearLayer(*preview, *layer, item);
        if (const int frames = AvatarLayers::colourFrames(*layer); frames > 0) {
            // Heads use their first five colours only; the other layers use as many as they have
            // frames. The added 1 makes the index a frame number.
            int colour = Random::toIndex(system.getNext(), cat == "head" ? 5 : frames) + 1;
            // This accessory follows the skin, so the colour drawn for it is replaced by the
            // body's.
            if (cat == "access2" && frames > 1) colour = avatarBodyColour(*preview);
            paintLayer(*preview, *layer, colour);
            if (cat == "head") setAvatarBodyColour(*preview, randomBodyColour(item, colour));
        }
    }
    // The random order leaves this slot out, so an item from an earlier pose is cleared here and
    // recorded as 0.
    if (auto second = AvatarLayers::layer(*preview, "access1b")) hideLayerWithBack(*preview, *second);
    // Runs before the picture is sent, because the feature map goes along with it.
    auto features = saveToRegister(*preview);
    GameMenu::sendPhotoAvatar(*preview, PHOTO_W, PHOTO_H, true, PICTURE_W, PICTURE_H, features, showFeedBack,
                              false);
    // Writes out the values that saveToRegister has only set so far.
    Register::getInstance().save();
    refreshAvatarHeader();
}

pf::ByteArrayPtr AvatarFeatureMap::createRandomNotLoggedAvatar(bool) {
    auto preview = ExternalMovieClipsLoader::getAvatarMakerPreviewMovieClip();
    if (!preview) return nullptr;
    // The seed comes from the device id, which ties the drawn avatar to the device.
    Random device(static_cast<uint32_t>(getHashCode(DeviceID::getDeviceID())));
    try {
        int clothes = 0;
        for (const auto& cat : avatarRandomOrder()) {
            auto layer = AvatarLayers::layer(*preview, cat);
            // Unlike createRandomAvatar, a missing layer ends the attempt: the error is logged and
            // null returned before any feature is stored.
            if (!layer) throw std::runtime_error("the preview has no layer " + cat);
            int item = Random::toIndex(device.getNext(), getNonLogged(cat));
            if (item == 0 && cat != "access1" && cat != "access2") item = 1;
            if (cat == "clothes") clothes = item;
            // Beards go only with clothes 1 or 2, and then only on a draw of at most 0.3. The
            // number is drawn only when the clothes allow a beard, which affects what later layers
            // receive.
            if (cat == "beard") item = (clothes == 1 || clothes == 2) && device.getNext() <= 0.3 ? 1 : 0;
            if (item == 0) {
                hideLayerWithBack(*preview, *layer);
                continue;
            }
            wearLayer(*preview, *layer, item);
            if (const int frames = AvatarLayers::colourFrames(*layer); frames > 0) {
                int colour = Random::toIndex(device.getNext(), frames) + 1;
                if (cat == "access2" && frames > 1) colour = avatarBodyColour(*preview);
                paintLayer(*preview, *layer, colour);
                if (cat == "head") setAvatarBodyColour(*preview, randomBodyColour(item, colour));
            }
        }
    } catch (const std::exception& e) {
        DIVUSharedController::logError(e);
        return nullptr;
    }
    if (auto second = AvatarLayers::layer(*preview, "access1b")) hideLayerWithBack(*preview, *second);
    // The returned map is not used, since nothing is sent to a server here; the call is made for
    // what it stores in Register.
    saveToRegister(*preview);
    auto bytes = saveNotLoggedUser(*preview);
    Register::getInstance().save();
    refreshAvatarHeader();
    return bytes;
}

pf::ByteArrayPtr AvatarFeatureMap::saveNotLoggedUser(const pf::MovieClip& preview) {
    auto bitmap = picture(preview);
    // The same encoded bytes are passed to DIVUUser, put in Register and returned to the caller.
    auto bytes = std::make_shared<pf::ByteArray>(bitmap->encode(bitmap->rect(), "png"));
    Screen::showOverlay(ResourceBundle::get("avatarMakerSuccessful"), false, true);
    DIVUUser::saveEncodedAvatar(bitmap, bytes);
    // Drops the cached picture of this alias, so the old avatar is not served from the cache.
    if (auto user = DIVUUser::getInstance()) UserAvatarLoader::cacheMap.erase(user->alias);
    auto& store = Register::getInstance();
    // This key has no alias in it, so the device keeps one such picture and a new one replaces it.
    store.setValue("localNotLoggedUser", pf::Value(bytes));
    store.save();
    return bytes;
}

}  // namespace zt
