// The profile-photo flow of GameMenu: the chooser of the picture source, the
// gate in front of camera and gallery, the photo editor (drag, zoom, turn,
// crop), the upload of every avatar picture of the app with the first-photo
// bonus, and the chat-unblock proposal.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <stdexcept>

#include "connection/DIVUSharedController.h"
#include "extension/AchievementExtension.h"
#include "extension/AdvertsExtension.h"
#include "extension/AnalyticsExtension.h"
#include "extension/EventAnalytics.h"
#include "extension/ExtensionManager.h"
#include "game/DIVUUser.h"
#include "game/GameFactory.h"
#include "game/UserAvatarLoader.h"
#include "graphics/screen/Dialog.h"
#include "graphics/screen/RewardVideoButton.h"
#include "graphics/screen/Screen.h"
#include "graphics/screen/ScreenHooks.h"
#include "graphics/screen/ScreenInternal.h"
#include "graphics/screen/ScreenTopMenu.h"
#include "graphics/shell/Entry.h"
#include "graphics/table/GameMenu.h"
#include "graphics/table/GameMenuSeams.h"
#include "graphics/table/GameScreen.h"
#include "graphics/table/TableText.h"
#include "platform/display/Bitmap.h"
#include "platform/display/ClipLibrary.h"
#include "platform/display/Matrix.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Stage.h"
#include "utils/CameraHandler.h"
#include "utils/Logger.h"
#include "utils/MobileAchievement.h"
#include "utils/Register.h"
#include "utils/RemoteConfigFirebase.h"
#include "utils/ResourceBundle.h"

namespace zt {

using detail::screen::removeFromParent;

namespace {

/// What the flow keeps between its steps.
struct PhotoFlow {
    // Created by camera() on first use and dropped by resetPhotoState(). Its mpLoader holds the
    // delivered picture that openEditor() decodes.
    std::unique_ptr<CameraHandler> camera;
    // Moved, scaled and turned by the editor, and shared with the editor's display list. Null
    // while no editor is open, so code that uses it has to check first.
    std::shared_ptr<pf::Sprite> pictureLayer;
    // The offset from the fitted size, not the scale itself: the layer is drawn at 1 + zoom, so 0
    // is the size the editor opened with.
    double zoom = 0;
    /// Ties the delayed uploads and the editor's stage listener.
    std::unique_ptr<pf::Owner> owner = std::make_unique<pf::Owner>();
};

// A function-local static is built on first use and gives the free functions here and the static
// methods of GameMenu one shared state.
PhotoFlow& flow() {
    static PhotoFlow f;
    return f;
}

// Without a signed-in user the event still goes out, just without is_vip_user.
void photoTrack(const std::string& name) {
    pf::Map params;
    if (auto user = DIVUUser::getInstance()) params.put("is_vip_user", pf::Value(user->passportUser()));
    EventAnalytics e(name, params);
    ExtensionManager::getAnalytics().trackEventObject(e);
}

void overlay(const std::string& key, bool onStage = false) {
    Screen::showOverlay(ResourceBundle::get(key), false, onStage);
}

// The counterpart of bannerOn(): openEditor() and, on low screens, sendPhoto() switch the banner
// off, while cancelPhoto() and savePhoto() allow it again.
void bannerOff() {
    auto& ads = ExtensionManager::getAds();
    ads.setGlobalBannerEnabled(false);
    ads.destroyAd(true);
}

// With show false the banner is only allowed again and no ad is requested here. Saving a photo
// uses that form, cancelling uses the other.
void bannerOn(bool show) {
    auto& ads = ExtensionManager::getAds();
    ads.setGlobalBannerEnabled(true);
    if (show) ads.showAd();
}

/// The design area's size, in which the picture is centred.
pf::Point designArea() {
    return Screen::isLandscape() ? pf::Point{1137, 640} : pf::Point{640, 1137};
}

// Shifts the layer by the distance between the middle of its bounds and the middle of the design
// area. In landscape, bounds from x 100 to 500 have their middle at 300, so x grows by 568.5 - 300
// = 268.5. The bounds are measured in the parent's coordinates, so scale and rotation are already
// in them. Since it runs after each zoom step and turn, an offset the user dragged is lost then.
void centrePicture() {
    auto& layer = flow().pictureLayer;
    if (!layer || !layer->parent()) return;
    const pf::Point area = designArea();
    const pf::Rectangle b = layer->getBounds(layer->parent());
    layer->setX(layer->x() + area.x / 2 - (b.x + b.width / 2));
    layer->setY(layer->y() + area.y / 2 - (b.y + b.height / 2));
}

void zoomBy(double step) {
    auto& f = flow();
    // Rounding to tenths keeps repeated steps from piling up floating-point error, so three steps
    // of 0.1 give 0.3 exactly as written. The limits keep the scale between 0.1 and 1.9; at a
    // lower limit of -1 the picture would shrink to nothing. From 0.9 another step in gives 1.0,
    // which is cut back to 0.9.
    f.zoom = std::clamp(std::round((f.zoom + step) * 10) / 10, -0.9, 0.9);
    if (f.pictureLayer) {
        f.pictureLayer->setScaleX(1 + f.zoom);
        f.pictureLayer->setScaleY(1 + f.zoom);
    }
    centrePicture();
}

// Clearing GameMenu::ps matters as much as taking the clip off the stage, because sendPhoto()
// returns at once while it is set.
void closeEditor() {
    Screen::removeSimpleLoading();
    removeFromParent(GameMenu::ps);
    GameMenu::ps.reset();
    flow().pictureLayer.reset();
}

// Declared ahead because the steps refer forward: openSource() needs camera(), whose listeners in
// turn call openEditor().
CameraHandler& camera();
void openEditor();

/// Past the gate: the camera or the gallery opens.
void openSource(std::string kind) {
    GameMenu::watchedPhotoVideo = false;
    // The parameter is a copy for this reason: acceptVideoOffer() passes videoToUnlockType itself,
    // and through a reference this line would empty kind and send a camera request to the gallery.
    GameMenu::videoToUnlockType.clear();
    // The spinner first: a picture may come back before the launch returns.
    Screen::showSimpleLoading();
    // Only the exact word "camera" opens the camera; every other value, "browser" as well as an
    // empty one, ends in the gallery.
    if (kind == "camera")
        camera().launchCameraUI();
    else
        camera().launchImageBrowser();
    photoTrack(kind == "camera" ? "click_profile_camera" : "click_profile_gallery");
    GameMenu::closeChoiceOverlay();
}

// The "yes" of the video offer. With a video ready, the path goes on through
// onPhotoVideoRewarded(), which calls choose() again for the remembered source; the flag set here
// lets it through the gate. With none ready, the source opens right away.
void acceptVideoOffer() {
    auto& store = Register::getInstance();
    // The stored copy lets choose() pass the gate after a restart too. It lasts until
    // sendPhotoAvatar() deletes the key.
    store.setValue("watchedPhotoVideo", true);
    store.save();
    // Two different layers are closed: the yes/no question belongs to Screen, the list of picture
    // sources below it to GameMenu.
    Screen::closeChoiceOverlay();
    GameMenu::closeChoiceOverlay();
    auto& screens = ScreenHooks::hooks();
    GameMenu::watchedPhotoVideo = true;
    if (screens.isRewardedVideoReady()) {
        // Comes before the video starts, so that the reward is already directed to the photo flow
        // when it arrives.
        GameMenuSeams::hooks().giveNextRewardToPhoto();
        // The photo's video names no placement.
        screens.showRewardedVideo("");
    } else {
        openSource(GameMenu::videoToUnlockType);
    }
}

/// The gate in front of a source.
void choose(const std::string& kind) {
    // Remembered before the gate, because the answer to the offer and the reward come later and
    // find the wanted source only here.
    GameMenu::videoToUnlockType = kind;
    if (!GameMenu::watchedPhotoVideo && Register::getInstance().getBoolean("watchedPhotoVideo"))
        GameMenu::watchedPhotoVideo = true;
    // A missing user counts as not VIP and therefore meets the gate.
    auto user = DIVUUser::getInstance();
    const bool vip = user && user->passportUser();
    if (!vip && !GameMenu::watchedPhotoVideo) {
        if (RemoteConfigFirebase::getString("REWARD_TO_USE_PHOTO_ENABLED", "true") == "true")
            Screen::showChoiceOverlay(
                ResourceBundle::get("watchVideoToUnlockPhotos"), std::string("no"), "yes",
                [](pf::Event&) { Screen::closeChoiceOverlay(); }, [](pf::Event&) { acceptVideoOffer(); });
        return;
    }
    openSource(kind);
}

// The handler is built once and then reused, so its listeners are attached a single time.
// Attaching them on each launch would open several editors for one picture.
CameraHandler& camera() {
    auto& f = flow();
    if (!f.camera) {
        f.camera = std::make_unique<CameraHandler>();
        // Takes away the spinner that openSource() put up before the launch; otherwise it would
        // stay after the user backs out.
        f.camera->addEventListener(CameraHandler::CANCEL, [](pf::Event&) {
            Screen::removeSimpleLoading();
            overlay("notSupported");
        });
        for (const char* done : {CameraHandler::COMPLETE, CameraHandler::MEDIA})
            f.camera->addEventListener(done, [](pf::Event&) { openEditor(); });
    }
    return *f.camera;
}

void openAvatarMaker() {
    GameMenu::closeChoiceOverlay();
    Screen* active = Screen::activeScreen();
    // The editor already on screen is the one the user is after: no second editor over it.
    if (active && active->is(ScreenKind::AvatarMaker)) return;
    if (active)
        if (auto top = active->getTopMenu()) top->openMenuPerfil(true);
    // Two failures are told apart: a hook that returns null gives the "coming soon" text, while an
    // exception is shown as a missing internet connection.
    try {
        auto maker = GameMenuSeams::hooks().newAvatarMakerScreen();
        if (!maker) {
            overlay("gameMenuModernComingSoon");
            return;
        }
        if (active) active->addScreen(maker);
        photoTrack("click_profile_avatar_maker");
    } catch (const std::exception&) {
        overlay("noInternetConection", true);
    }
}

void deletePicture() {
    photoTrack("click_profile_delete");
    Screen::showChoiceOverlay(
        ResourceBundle::get("deleteImageMsg"), std::string("no"), "yes",
        [](pf::Event&) { Screen::closeChoiceOverlay(); },
        [](pf::Event&) {
            Screen::closeChoiceOverlay();
            // Looked up and checked when "yes" is pressed. makeChooser() made the same check
            // earlier, but only at the time the chooser was built.
            const auto& makeRandom = GameMenuSeams::hooks().createRandomAvatar;
            if (!makeRandom) return;
            makeRandom(true);
            photoTrack("click_profile_save_delete");
        });
}

void closeChooserAndReopenProfile() {
    GameMenu::closeChoiceOverlay();
    if (Screen* active = Screen::activeScreen())
        if (auto top = active->getTopMenu()) top->openMenuPerfil(false);
}

// Returns null only when the library has no such clip; a missing child just leaves its part
// unfilled. The orientation frame is chosen here once, so a chooser kept in GameMenu::choice keeps
// the layout it was built with.
pf::MovieClipPtr makeChooser() {
    auto chooser = std::dynamic_pointer_cast<pf::MovieClip>(pf::ClipLibrary::create("SideMenuChangeAvatar"));
    if (!chooser) return nullptr;
    chooser->setName("photoChoice");
    chooser->gotoAndStop(Screen::isLandscape() ? "land" : "port");
    auto panel = chooser->getChild<pf::MovieClip>("changeAvatar");
    if (!panel) return chooser;
    panel->gotoAndStop(1);
    if (auto topo = panel->getChild<pf::MovieClip>("topo")) {
        if (auto icon = topo->getChild<pf::MovieClip>("icon")) icon->gotoAndStop("foto");
        if (auto title = topo->getChild<pf::TextField>("title"))
            title->setText(ResourceBundle::get("changeAvatarTitle"));
    }
    struct Source {
        const char* name;
        const char* icon;
        const char* key;
        void (*action)();
    };
    // Each row ties a clip name to an icon frame, a text key and a plain function. Lambdas without
    // captures convert to function pointers, which lets the table be static.
    static const Source sources[] = {
        {"item1", "avatar", "avatar", [] { openAvatarMaker(); }},
        {"item2", "galeria", "galery", [] { GameMenu::chooseBrowser(); }},
        {"item3", "camera", "camera", [] { GameMenu::chooseCamera(); }},
        {"item4", "excluir", "sideMenuExcluirAvatar", [] { deletePicture(); }},
    };
    for (const auto& s : sources) {
        auto item = panel->getChild<pf::MovieClip>(s.name);
        if (!item) continue;
        // A deletion needs the random avatar that takes the picture's place.
        if (std::string(s.name) == "item4" && !GameMenuSeams::hooks().createRandomAvatar) {
            item->setVisible(false);
            continue;
        }
        if (auto icon = item->getChild<pf::MovieClip>("icon")) icon->gotoAndStop(s.icon);
        if (auto text = item->getChild<pf::TextField>("texto"))
            text->setText(TableText::upperLabel(ResourceBundle::get(s.key)));
        auto action = s.action;
        item->addEventListener(
            pf::MouseEvent::CLICK, [action](pf::Event&) { action(); }, chooser->owner());
    }
    for (const char* name : {"close", "back"})
        if (auto b = panel->getChildByName(name))
            b->addEventListener(
                pf::MouseEvent::CLICK, [](pf::Event&) { closeChooserAndReopenProfile(); }, chooser->owner());
    return chooser;
}

// Runs when the camera handler reports a picture, from the camera or the gallery. Missing data,
// undecodable bytes and missing clips all throw into the one catch at the end. GameMenu::ps is set
// as the last step, so a failure before it does not make sendPhoto() believe that an editor is
// open.
void openEditor() {
    bannerOff();
    Screen::removeSimpleLoading();
    if (Screen::watchVideo) Screen::watchVideo->setVisible(false);
    try {
        auto& f = flow();
        auto loader = f.camera ? f.camera->mpLoader : nullptr;
        if (!loader || !loader->content) throw std::runtime_error("no picture was delivered");
        auto picture = pf::BitmapData::decode(*loader->content);
        if (!picture) throw std::runtime_error("the picture cannot be read");
        auto editor =
            std::dynamic_pointer_cast<pf::MovieClip>(pf::ClipLibrary::create("SideMenuPhotoScreen"));
        if (!editor) throw std::runtime_error("the photo editor is missing");
        const bool landscape = Screen::isLandscape();
        editor->gotoAndStop(landscape ? "land" : Screen::isPortraitUltraWide() ? "port_ultrawide" : "port");
        auto screen = editor->getChild<pf::MovieClip>("photoScreen");
        if (!screen) throw std::runtime_error("the photo editor has no photoScreen");
        // Fit: a wide picture by its height, any other by its width.
        const double ew = editor->width(), eh = editor->height();
        const double pw = picture->width(), ph = picture->height();
        // On an editor of 1137 x 640, a picture of 2000 x 1000 gets 640 / 1000 = 0.64 and becomes
        // 1280 x 640. One of 1000 x 2000 gets 1137 / 1000 = 1.137 and becomes 1137 x 2274. A
        // square picture takes the width branch.
        const double scale = pw > ph ? eh / ph : ew / pw;
        auto bitmap = std::make_shared<pf::Bitmap>(picture, "auto", true);
        bitmap->setScaleX(scale);
        bitmap->setScaleY(scale);
        // Half the scaled size to the left and up puts the picture's middle on the layer's origin,
        // so zooming and turning the layer work around the middle and not around a corner.
        bitmap->setX(-pw * scale / 2);
        bitmap->setY(-ph * scale / 2);
        auto layer = std::make_shared<pf::Sprite>();
        layer->setName("pictureLayer");
        layer->addChild(bitmap);
        const pf::Point area = designArea();
        layer->setX(area.x / 2);
        layer->setY(area.y / 2);
        // Index 0 places the picture beneath everything else in the screen, so the frame, labels
        // and buttons stay visible and clickable.
        screen->addChildAt(layer, 0);
        f.pictureLayer = layer;
        f.zoom = 0;
        f.owner->cancelAll();
        // The mask lies above the picture and would otherwise take the press that starts a drag.
        if (auto mask = screen->getChild<pf::InteractiveObject>("photoMask")) mask->setMouseEnabled(false);
        for (auto [name, key] : {std::pair{"labelRotate", "rotate"}, std::pair{"labelSave", "save"}})
            if (auto label = screen->getChild<pf::TextField>(name)) {
                label->setText(TableText::upperLabel(ResourceBundle::get(key)));
                label->setMouseEnabled(false);
            }
        // The listener below hangs on the layer itself; a strong pointer in it would make the
        // layer keep itself alive.
        std::weak_ptr<pf::Sprite> weakLayer = layer;
        layer->addEventListener(
            pf::MouseEvent::MOUSE_DOWN,
            [weakLayer](pf::Event&) {
                if (auto l = weakLayer.lock()) l->startDrag();
            },
            editor->owner());
        // The release is heard on the stage, since the finger may have left the picture by then.
        // The stage outlives the editor, so the listener is tied to the flow's owner, and the weak
        // pointer makes a late release do nothing.
        if (auto* stage = Screen::getStage())
            stage->addEventListener(
                pf::MouseEvent::MOUSE_UP,
                [weakLayer](pf::Event&) {
                    if (auto l = weakLayer.lock()) l->stopDrag();
                },
                *f.owner);
        // Binds a button by name and skips one the clip doesn't have. The listeners belong to the
        // editor's owner.
        auto on = [&](const char* name, std::function<void()> fn) {
            if (auto b = screen->getChildByName(name))
                b->addEventListener(
                    pf::MouseEvent::CLICK, [fn](pf::Event&) { fn(); }, editor->owner());
        };
        on("zoomIn", [] { zoomBy(0.1); });
        on("zoomOut", [] { zoomBy(-0.1); });
        on("girar", [] {
            if (auto& l = flow().pictureLayer) l->setRotation(l->rotation() - 90);
            centrePicture();
        });
        on("back", [] { GameMenu::cancelPhoto(); });
        // Weak because the save button is a child of this screen, and a strong pointer in its
        // listener would form a cycle.
        std::weak_ptr<pf::MovieClip> weakScreen = screen;
        on("salvar", [weakScreen] {
            if (auto s = weakScreen.lock()) GameMenu::savePhoto(*s);
        });
        if (auto* stage = Screen::getStage()) stage->addChild(editor);
        Screen::scaleObj(editor);
        GameMenu::ps = editor;
    } catch (const std::exception& e) {
        const std::string stack = Logger::stackTrace();
        DIVUSharedController::log("photo editor error: " + std::string(e.what()) + "\n" + stack,
                                  DIVUSharedController::ERROR);
        Screen::showOverlay("Error " + std::string(e.what()) + ": " + stack);
    }
}

}  // namespace

// The order of the checks decides what the user sees: offline comes before the missing login, and
// an editor already open ends the call silently. On Google Play PC the chooser is skipped and the
// avatar maker opens directly. Elsewhere an existing chooser is put back on the stage instead of
// building a second one.
void GameMenu::sendPhoto(pf::Event*) {
    if (Entry::offlineMode) return overlay("youNeedInternetToChangeAvatar");
    if (!DIVUUser::getInstance()) return overlay("youNeedToLoginToChangeAvatar");
    if (ps) return;
    if (Entry::isGooglePlayPC()) return openAvatarMaker();
    camera();
    if (!choice) choice = makeChooser();
    if (!choice) return;
    if (auto* stage = Screen::getStage()) stage->addChild(choice);
    Screen::scaleObj(choice);
    // The limit is 1202: a screen of 1201 loses the banner while the chooser is shown, one of 1202
    // keeps it.
    if (Screen::getMaxH() < 1137 + 65) bannerOff();
}

void GameMenu::chooseCamera(pf::Event*) {
    choose("camera");
}

void GameMenu::chooseBrowser(pf::Event*) {
    choose("browser");
}

// Takes up the source that choose() stored before the video. acceptVideoOffer() has already set
// the flag, so the repeated choice goes through the gate without asking again.
void GameMenu::onPhotoVideoRewarded() {
    if (videoToUnlockType == "camera")
        chooseCamera();
    else
        chooseBrowser();
    watchedPhotoVideo = false;
}

bool GameMenu::cancelPhoto(pf::Event*) {
    // Read before closeEditor(), which clears ps. The result tells the caller whether an editor
    // was really on screen; the spinner and banner are handled either way.
    const bool wasOpen = ps && ps->parent();
    Screen::removeSimpleLoading();
    bannerOn(true);
    closeEditor();
    return wasOpen;
}

// Unlike cancelPhoto(), this leaves the spinner and the banner as they are, and does nothing when
// no editor is on screen.
bool GameMenu::removePhotoPreview() {
    if (!ps || !ps->parent()) return false;
    removeFromParent(ps);
    ps.reset();
    flow().pictureLayer.reset();
    return true;
}

// Dropping the clip, not just hiding it, makes the next sendPhoto() build a new chooser with the
// orientation of that moment.
bool GameMenu::closeChoiceOverlay() {
    const bool wasOpen = choice && choice->parent();
    removeFromParent(choice);
    choice.reset();
    return wasOpen;
}

double GameMenu::photoZoom() {
    return flow().zoom;
}

// Moves the picture layer out of the editor into a holder of its own, so that it is drawn without
// the frame and buttons, then uploads the cut-out and closes the editor. Failures are only logged.
void GameMenu::savePhoto(pf::MovieClip& screen) {
    try {
        auto borda = screen.getChildByName("borda");
        auto layer = flow().pictureLayer;
        if (!borda || !layer) throw std::runtime_error("the editor has no crop frame or picture");
        // The crop has the avatar's proportions and is centred vertically on the frame.
        const double x = borda->x(), y = borda->y(), w = borda->width(), h = borda->height();
        // The height follows from the frame's width at 166 : 218. A frame 332 wide and 400 high
        // gives 436, so the crop starts 18 above the frame; with the frame at y = 10 that would be
        // -8, which is raised to 0.
        const double cropH = w * 218.0 / 166.0;
        const double top = std::max(y - (cropH - h) / 2, 0.0);
        auto crop = std::make_shared<pf::Sprite>();
        crop->addChild(layer);
        // Moves the frame's corner to the holder's origin, where drawing starts: with the frame at
        // x = 400, a layer at 568.5 goes to 168.5.
        layer->setX(layer->x() - x);
        layer->setY(layer->y() - top);
        sendPhotoAvatar(*crop, static_cast<int>(w), static_cast<int>(cropH), false, 166, 218, nullptr, true);
        auto& store = Register::getInstance();
        // The stored key limits the achievement to the first saved photo, also across restarts.
        if (!store.hasKey("firstAvatarCustomizationDone")) {
            ExtensionManager::getInstance().getAchievementsExtension().unlockAchievement(
                MobileAchievement::VISUAL_IDENTITY);
            store.setValue("firstAvatarCustomizationDone", true);
            store.save();
        }
        bannerOn(false);
        closeEditor();
        DIVUSharedController::log(std::string("update photo ") + (Screen::isLandscape() ? "true" : "false"));
        if (Screen* active = Screen::activeScreen())
            if (active->getTopMenu()) GameMenuSeams::hooks().refreshProfileHeader(*active);
        photoTrack("click_profile_save_gallery_or_camera");
    } catch (const std::exception& e) {
        DIVUSharedController::log("photo save error: " + std::string(e.what()) + " / " + Logger::stackTrace(),
                                  DIVUSharedController::ERROR);
    }
}

pf::BitmapDataPtr GameMenu::drawScaled(const pf::DisplayObject& object, int sourceW, int sourceH,
                                       double targetW, double targetH, bool transparent) {
    const int tw = std::max(1, static_cast<int>(targetW)), th = std::max(1, static_cast<int>(targetH));
    auto bitmap = pf::BitmapData::create(tw, th, transparent, 0xFFFFFFFF);
    pf::Matrix m;
    m.scale(targetW / std::max(1, sourceW), targetH / std::max(1, sourceH));
    bitmap->draw(object, m, nullptr, "", nullptr, true);
    return bitmap;
}

// Shared by the photo editor and the avatar maker: draws and encodes the picture, uploads it, then
// stores it locally. With showFeedback the upload goes at once, with a message and perhaps the
// bonus; without it the upload is delayed and silent.
void GameMenu::sendPhotoAvatar(const pf::DisplayObject& picture, int sourceW, int sourceH, bool avatarMaker,
                               int targetW, int targetH, const pf::MapPtr& features, bool showFeedback,
                               bool manualSave) {
    auto bitmap = drawScaled(picture, sourceW, sourceH, targetW, targetH, false);
    auto bytes = std::make_shared<pf::ByteArray>(bitmap->encode(bitmap->rect(), "jpeg", 80));
    // The avatar maker's call carries the picture, the features or null, and manualSave, in that
    // order. A photo sends the picture alone, so features and manualSave have no effect for it.
    pf::ListPtr args =
        avatarMaker ? pf::List::make({pf::Value(bytes), features ? pf::Value(features) : pf::Value::null(),
                                      pf::Value(manualSave)})
                    : pf::List::make({pf::Value(bytes)});
    const std::string method =
        avatarMaker ? "MobileLoginHandler.saveAvatarMaker" : "MobileLoginHandler.savePhoto";
    // Holds copies of the method and arguments because it may run after this function has
    // returned. The controller is fetched at that time, and without one nothing is sent.
    auto send = [method, args] {
        if (auto* c = DIVUSharedController::getInstance())
            c->propagateMethodWithErrorCallback(method, nullptr, nullptr, args, true);
    };
    auto user = DIVUUser::getInstance();
    // Read before the new picture clears the avatar code.
    const bool defaultAvatar = user && user->avatar == "av01";
    if (showFeedback) {
        send();
        Screen::showOverlay(ResourceBundle::get(avatarMaker ? "avatarMakerSuccessful" : "avatarSuccessful"),
                            false, true);
        auto& store = Register::getInstance();
        // The bonus needs all three: it was announced through giveAvatarBonus, the user still had
        // the default avatar, and this device has not recorded one yet.
        if (giveAvatarBonus && defaultAvatar && !store.hasKey("avatarSent")) {
            if (auto* c = DIVUSharedController::getInstance())
                c->propagateMethodCallback("MobileLoginHandler.onPhotoSent", [](const pf::Value& coins) {
                    // The active screen is looked up when the answer arrives, since the user may
                    // have moved on by then.
                    if (Screen* active = Screen::activeScreen()) active->onGotCoins(coins.toNumber());
                });
            store.setValue("avatarSent", true);
            store.save();
            giveAvatarBonus = false;
        }
    } else {
        // Tied to the flow's owner, so resetPhotoState(), which replaces that owner, also drops an
        // upload still waiting.
        flow().owner->delayedCall(1, send);
    }
    auto& store = Register::getInstance();
    // The unlock ends with an upload, so a user who is not VIP meets the gate again for the next
    // photo.
    store.deleteKey("watchedPhotoVideo");
    store.save();
    DIVUUser::saveEncodedAvatar(bitmap, bytes);
    // Drops the cached picture under this alias, so the old one is not served again from the
    // cache.
    if (user) UserAvatarLoader::cacheMap.erase(user->alias);
}

// Uses the annulment dialog's clip with chat texts, and reports the answer through the table's
// annulment methods. The clip is created before the previous dialog is removed, so a missing clip
// leaves that one in place.
void GameMenu::showProposeChatConfirmation() {
    auto screen = std::dynamic_pointer_cast<pf::MovieClip>(pf::ClipLibrary::create("AnulationScreen"));
    if (!screen) return;
    removeAnulScreen();
    anulScreen = screen;
    screen->gotoAndStop(Screen::isLandscape() ? "land" : "port");
    auto anula = screen->getChild<pf::MovieClip>("anula");
    // The parts sit in "anula" when the frame has it, otherwise directly in the screen.
    pf::DisplayObjectContainer* parts =
        anula ? static_cast<pf::DisplayObjectContainer*>(anula.get()) : screen.get();
    if (auto close = parts->getChildByName("closeBtn")) close->setVisible(false);
    auto setText = [parts](const char* name, const std::string& text) {
        if (auto t = parts->getChild<pf::TextField>(name)) t->setText(text);
    };
    setText("labelYes", ResourceBundle::get("yes"));
    setText("labelNo", ResourceBundle::get("no"));
    setText("title", ResourceBundle::get("chatUnblockPropose"));
    setText("description", ResourceBundle::get("chatUnblockProposeDesc"));
    std::weak_ptr<pf::MovieClip> weak = screen;
    // Resolved at each click rather than kept, because the game may have changed while the dialog
    // was open. It gives null when the current game is not a GameScreen, and the answer is then
    // not passed on.
    auto currentTable = [] { return dynamic_cast<GameScreen*>(GameFactory::currentGame.get()); };
    if (auto accept = parts->getChildByName("accept"))
        accept->addEventListener(
            pf::MouseEvent::CLICK,
            [weak, currentTable](pf::Event&) {
                if (GameScreen* t = currentTable()) t->onOfferAnulation();
                // The table is told first, and that call may already have closed or replaced the
                // dialog. The comparison makes sure that only this dialog is removed, not a newer
                // one.
                if (auto s = weak.lock(); s && anulScreen == s) removeAnulScreen();
            },
            screen->owner());
    if (auto refuse = parts->getChildByName("refuse"))
        refuse->addEventListener(
            pf::MouseEvent::CLICK,
            [weak, currentTable](pf::Event&) {
                if (auto s = weak.lock(); s && anulScreen == s) removeAnulScreen();
                if (GameScreen* t = currentTable()) t->onCancelAnulation();
            },
            screen->owner());
    if (auto* stage = Screen::getStage()) stage->addChild(screen);
    Screen::scaleObj(screen);
}

// Returns the flow's memory to its starting state. Keys stored in Register are left alone, so a
// stored unlock or bonus record still counts afterwards. The next sendPhoto() builds a new camera
// handler.
void GameMenu::resetPhotoState() {
    closeChoiceOverlay();
    removeFromParent(ps);
    ps.reset();
    giveAvatarBonus = false;
    videoToUnlockType.clear();
    watchedPhotoVideo = false;
    auto& f = flow();
    f.camera.reset();
    f.pictureLayer.reset();
    f.zoom = 0;
    f.owner = std::make_unique<pf::Owner>();
}

}  // namespace zt
