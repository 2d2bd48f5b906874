// NotifyPopup: the achievement dialog at a table and the share of an achievement.
#include "extension/AnalyticsExtension.h"
#include "extension/ExtensionManager.h"
#include "extension/ShareExtension.h"
#include "game/DIVUUser.h"
#include "game/GameFactory.h"
#include "graphics/component/AsyncImage.h"
#include "graphics/rewards/NotifyPopup.h"
#include "graphics/screen/Dialog.h"
#include "graphics/screen/LoadingScreen.h"
#include "graphics/screen/Screen.h"
#include "graphics/table/GameMenu.h"
#include "graphics/table/GameScreen.h"
#include "graphics/util/AnimationPlayer.h"
#include "platform/display/BitmapData.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Rectangle.h"
#include "platform/loop/Trace.h"
#include "platform/net/URLRequest.h"
#include "platform/tween/Tween.h"
#include "utils/CoreServices.h"
#include "utils/ResourceBundle.h"

namespace zt {

namespace {

// A missing dialog gives a null box, which setBoxText() and the image lookup take as nothing to
// do.
pf::DisplayObjectContainerPtr achievBox(const std::shared_ptr<Dialog>& dialog) {
    return dialog ? dialog->element<pf::DisplayObjectContainer>("achievBox") : nullptr;
}

// A missing box, a missing child and a child that is not a text field all end in a null `t`, so
// art lacking one of the texts is passed over without an error.
void setBoxText(const pf::DisplayObjectContainerPtr& box, const std::string& name, const std::string& text) {
    if (auto t = box ? std::dynamic_pointer_cast<pf::TextField>(box->getChildByName(name)) : nullptr)
        t->setText(Dialog::shownText(text));
}

}  // namespace

std::string NotifyPopup::pictureAddress(const std::string& path) {
    // The achievements' picture host, the path put after it as it came.
    return ResourceBundle::getConf("site_imgs") + path;
}

// Only one achievement dialog exists at a time, so an earlier one is closed first. The new one is
// filled and kept in achievementDialog while still off the stage; the picture's callback puts it
// on.
void NotifyPopup::openAchievementDialog() {
    closeAchievementDialog();
    takeDown();
    auto dialog = std::make_shared<Dialog>();
    dialog->gotoAndStop(Screen::isLandscape() ? "achiev_landscape" : "achiev_portrait");
    auto box = achievBox(dialog);
    setBoxText(box, "achievTitle", notifyTitle);
    setBoxText(box, "achievDesc", notifyDesc);
    setBoxText(box, "grats", ResourceBundle::get("congratulations2"));
    setBoxText(box, "desc", ResourceBundle::get("achievTitle"));
    // Both names are tried because either may be absent from the art. The listeners belong to the
    // dialog's owner, which closeAchievementDialog() cancels.
    for (const char* name : {"close", "closeBtn"})
        if (auto b = dialog->element(name))
            b->addEventListener(
                pf::MouseEvent::CLICK, [](pf::Event&) { closeAchievementDialog(); }, dialog->owner());
    if (auto b = dialog->element("shareBtn"))
        b->addEventListener(
            pf::MouseEvent::CLICK, [](pf::Event&) { shareAchievement(); }, dialog->owner());
    // The labels give up the mouse so that a tap on a caption is not taken by the text.
    for (const char* name : {"labelYes", "labelNo"})
        if (auto l = dialog->element<pf::InteractiveObject>(name)) l->setMouseEnabled(false);
    // This has to be set before the picture can arrive: the callback compares its dialog with this
    // member and gives up when they differ.
    achievementDialog = dialog;
    auto holder = box ? std::dynamic_pointer_cast<pf::Sprite>(box->getChildByName("image")) : nullptr;
    // Without an image holder in the art the picture is fitted to 100 by 100.
    const double w = holder ? holder->width() : 100, h = holder ? holder->height() : 100;
    auto picture = std::make_shared<AsyncImage>(pictureAddress(urlImage), 1, true, false);
    picture->setFit(w, h);
    std::weak_ptr<Dialog> weak = dialog;
    std::weak_ptr<AsyncImage> weakPicture = picture;
    // The dialog shows only with its picture: one that never loads keeps it away.
    picture->onPictureReady = [weak, weakPicture, holder] {
        auto d = weak.lock();
        auto p = weakPicture.lock();
        // A picture may arrive after its dialog was closed or replaced by another; such a late one
        // must not bring the old dialog up.
        if (!d || d != achievementDialog || !p) return;
        p->setVisible(true);
        if (holder) {
            holder->graphics().clear();
            // Adding the picture here moves it out of the dialog, its parent while loading, into
            // the holder, whose own drawing was just cleared. Centring comes after the move, once
            // the picture has its final parent.
            holder->addChild(p);
            p->centerImg();
        }
        auto* stage = Screen::getStage();
        if (!stage) return;
        // The alpha drops to zero before the dialog joins the stage, so the half-second fade
        // starts from nothing and no opaque frame flashes first.
        d->setAlpha(0);
        stage->addChild(d);
        Screen::scaleObj(d);
        pf::Tween::to(*d, 0.5, {{"alpha", 1}}, {.owner = d->owner().ref()});
        AnimationPlayer::dialogAnimation(*d);
    };
    // The picture loads while held by the dialog, off the stage.
    dialog->addChild(picture);
    picture->setVisible(false);
}

void NotifyPopup::closeAchievementDialog() {
    // The local copy keeps the dialog alive through its removal, while the emptied member already
    // tells a pending picture callback to do nothing. Calling this with no dialog open is
    // harmless.
    auto d = achievementDialog;
    achievementDialog.reset();
    if (!d) return;
    d->owner().cancelAll();
    if (d->parent()) d->parent()->removeChild(d.get());
}

void NotifyPopup::shareAchievement() {
    auto dialog = achievementDialog;
    auto box = achievBox(dialog);
    if (!dialog || !box) return;
    // Away from a table the game type stays empty and the loading screen is added nowhere, which
    // is why the callback checks for a parent before removing it.
    auto* table = dynamic_cast<GameScreen*>(GameFactory::currentGame.get());
    const std::string game = table ? table->getGameType() : std::string();
    auto loading = std::make_shared<LoadingScreen>();
    if (table) table->guiLayer->addChild(loading);
    // The share layout of the box, when its art has one, is what the picture shows.
    auto framed = std::dynamic_pointer_cast<pf::MovieClip>(box);
    if (framed) framed->gotoAndStop(2);
    // The bounds are taken in the box's own coordinates, so the scale of the dialog on the stage
    // does not change the picture's size. Fractions are cut, 240.7 becoming 240, and the minimum
    // of 1 avoids an empty bitmap.
    const auto bounds = box->getBounds(box.get());
    const int bw = std::max(1, static_cast<int>(bounds.width)),
              bh = std::max(1, static_cast<int>(bounds.height));
    auto bitmap = GameMenu::drawScaled(*box, bw, bh, bw, bh);
    if (framed) framed->gotoAndStop(1);
    ShareExtension::Image image;
    // If drawing failed the image stays empty and the share goes on with it.
    if (bitmap) {
        auto bytes = bitmap->encode(pf::Rectangle(0, 0, bw, bh), "png");
        image.assign(bytes.data(), bytes.data() + bytes.length());
    }
    auto user = DIVUUser::getInstance();
    const std::string alias = user ? user->alias : std::string();
    std::string site = ResourceBundle::getSite();
    // One trailing slash is dropped because the path below begins with its own.
    if (!site.empty() && site.back() == '/') site.pop_back();
    const std::string longLink =
        site + "/jogar?game=" + pf::URLRequest::escape(game) + "&i=" + pf::URLRequest::escape(alias);
    std::weak_ptr<LoadingScreen> weakLoading = loading;
    // The link may arrive after this method has returned, so the image is captured by value. The
    // loading screen goes away before the link is checked, so a failed request does not leave it
    // standing.
    ExtensionManager::getAnalytics().createDynamicLink(
        game, longLink, "", "social", [weakLoading, image](const std::string& link) {
            if (auto l = weakLoading.lock(); l && l->parent()) l->parent()->removeChild(l.get());
            if (link.empty()) {
                pf::trace("No share link arrived for the achievement");
                return;
            }
            ExtensionManager::getShare().share(link, image, link);
            CoreServices::trackCustomEvent("click_share_achiev", pf::Map());
        });
}

}  // namespace zt
