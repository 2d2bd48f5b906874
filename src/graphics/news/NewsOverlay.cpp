// The news loader: the full-screen picture overlay, prepared after a selection and shown once per run.
#include "game/DIVUUser.h"
#include "graphics/component/AsyncImage.h"
#include "graphics/news/NewsInternal.h"
#include "graphics/news/NewsLoader.h"
#include "graphics/screen/RewardVideoButton.h"
#include "graphics/screen/Screen.h"
#include "graphics/screen/ScreenHooks.h"
#include "graphics/shell/Entry.h"
#include "platform/display/ClipLibrary.h"
#include "utils/Register.h"
#include "utils/ScreenServices.h"

namespace zt {

pf::MovieClipPtr NewsLoader::overlayLightBox() {
    return news::run().lightBox;
}

// Builds the overlay hidden, ahead of time, so that showFullOverlay only has to reveal it once the
// picture is ready.
void NewsLoader::prepareOverlay(const NewsItem& item) {
    auto user = DIVUUser::getInstance();
    // A missing user does not stop the preparation; showFullOverlay is where a user is required.
    if ((user && user->firstLogin) || fullOverlayAlreadyShow) return;
    auto& s = news::run();
    const bool land = Screen::isLandscape();
    // The content host serves the overlay pictures at their plain address.
    std::string url = item.imageURL;
    news::replaceFirst(url, "https://", "http://");
    // For an item that does not ask for the overlay itself, "a-overlay-b" becomes "a-mslider-b" in
    // landscape and "a-moverlay-b" in portrait. With showOverlay set, the name is used as it came.
    if (!item.showOverlay) news::replaceFirst(url, "-overlay-", land ? "-mslider-" : "-moverlay-");
    if (s.lightBox) {
        // The same address keeps the box and picture already prepared. For another one the old box
        // leaves the stage first, as its pointer is overwritten below.
        if (s.overlayUrl == url) return;
        news::takeOff(s.lightBox);
    }
    std::optional<std::string> link;
    if (!item.url.empty()) link = item.url;
    overlayImage = std::make_shared<AsyncImage>(url, 1, true, true, link);
    // Upright the picture is fitted to the screen; lying it keeps its own size.
    if (!land) {
        // A screen taller than the base height gets the taller frame, 638 by 1467 instead of 640
        // by 1137.
        if (Screen::getMaxH() > Screen::getBaseH())
            overlayImage->setFit(638, 1467);
        else
            overlayImage->setFit(640, 1137);
    }
    currentOverlayNewsId = item.id;
    s.lightBox = pf::ClipLibrary::createAs<pf::MovieClip>("LightBox");
    s.lightBox->setName("newsOverlay");
    s.lightBox->gotoAndStop(land ? 2 : 1);
    s.lightBox->addChild(overlayImage);
    // The box joins the stage at once but stays unseen and takes no taps until showFullOverlay
    // turns all three settings back on.
    s.lightBox->setVisible(false);
    s.lightBox->setMouseEnabled(false);
    s.lightBox->setMouseChildren(false);
    s.overlayUrl = url;
    s.overlayLandscape = land;
    // Without a stage the box is still kept, but isOverlayImageVisible then answers false and the
    // overlay cannot be shown.
    if (auto* stage = Screen::getStage()) stage->addChild(s.lightBox);
}

bool NewsLoader::isOverlayImageVisible() {
    const auto& box = news::run().lightBox;
    // Tests for being on the stage, not for the visible flag, so a prepared box that is still
    // hidden counts as well.
    return box && box->stage();
}

// The checks run before anything is changed, so after a false the overlay remains prepared and a
// later call can succeed.
bool NewsLoader::showFullOverlay() {
    auto user = DIVUUser::getInstance();
    if (!user || user->firstLogin || fullOverlayAlreadyShow) return false;
    if (ScreenServices::ask(ScreenServices::hooks().dailyMissionOpen, false)) return false;
    if (Entry::splashOnScreen) return false;
    auto& store = Register::getInstance();
    // A game waiting to be resumed comes first.
    if (!store.getValue("lastGameData").isNullish()) return false;
    if (user->playPass || store.getBoolean("play_pass")) return false;
    auto box = news::run().lightBox;
    if (!box || !overlayImage || !overlayImage->overlayReady || !isOverlayImageVisible()) return false;
    Screen::scaleObj(box);
    // Adding the box again to its own parent brings it above its siblings, which may have been
    // added since it was prepared.
    if (auto* p = box->parent()) p->addChild(box);
    box->setVisible(true);
    box->setMouseEnabled(true);
    box->setMouseChildren(true);
    ScreenHooks::hooks().destroyAd(false);
    if (Screen::watchVideo) Screen::watchVideo->closeWatch();
    // Set only once the overlay is really revealed. From here on prepareOverlay and this method
    // both return early, until reset() clears the flag.
    fullOverlayAlreadyShow = true;
    // An id of 0 is what an item without a readable id gets, so it is not marked; otherwise all
    // such items would share one mark.
    if (currentOverlayNewsId != 0) markSeen(currentOverlayNewsId);
    if (Screen::isPortraitUltraWide() && !user->passportUser()) box->setY(box->y() - 100);
    return true;
}

// Also fine when nothing is prepared. The shown flag is left as it is, so an overlay removed
// before it was shown can be prepared again, while a shown one does not return.
void NewsLoader::removeOverlay() {
    auto& s = news::run();
    news::takeOff(s.lightBox);
    s.lightBox.reset();
    s.overlayUrl.clear();
    overlayImage.reset();
}

void NewsLoader::moveFullOverlayToTop() {
    auto& s = news::run();
    if (!isOverlayImageVisible()) return;
    // Picture, frame and fit were chosen for one orientation, so after a turn of the screen the
    // overlay is removed instead of raised.
    if (s.overlayLandscape == Screen::isLandscape()) {
        if (auto* p = s.lightBox->parent()) p->addChild(s.lightBox);
    } else {
        removeOverlay();
    }
}

}  // namespace zt
