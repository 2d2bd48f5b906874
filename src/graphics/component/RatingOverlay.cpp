/*
 * Runs the rate-the-app prompt from its star screen to the stored result. init prepares the frame
 * and binds the taps; four or five stars go through RatingKit to a review or the store's page,
 * while fewer lead to the feedback form. The close control and the rating paths leave through
 * closeClip, which zeroes the stored count of played games. Closing by hand also raises the stored
 * threshold, while the rating paths set the rated flag.
 */
#include "graphics/component/RatingOverlay.h"

#include <algorithm>
#include <charconv>

#include "extension/AnalyticsExtension.h"
#include "extension/EventAnalytics.h"
#include "extension/ExtensionManager.h"
#include "game/GameTraits.h"
#include "graphics/screen/Dialog.h"
#include "graphics/screen/Screen.h"
#include "graphics/screen/ScreenInternal.h"
#include "graphics/util/AnimationPlayer.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "platform/loop/EventLoop.h"
#include "platform/native/RatingKit.h"
#include "utils/AppShell.h"
#include "utils/ExtensionLoader.h"
#include "utils/Logger.h"
#include "utils/Register.h"
#include "utils/RemoteConfigFirebase.h"
#include "utils/ResourceBundle.h"

namespace zt {

namespace {

Register& store() {
    return Register::getInstance();
}

Logger& ratingLog() {
    return Logger::getLogger("graphics::RatingOverlay");
}

/// A remote or stored number given as text; the default when it is no number.
double numberOf(const std::string& text, double def) {
    double v = 0;
    const char* b = text.data();
    const char* e = b + text.size();
    while (b < e && *b == ' ') ++b;
    auto [end, ec] = std::from_chars(b, e, v);
    // The whole text has to be a number: "3" gives 3, while "3x", a trailing space or an empty
    // text gives the default.
    return ec == std::errc() && end == e ? v : def;
}

void track(const std::string& name, pf::Map params = {}) {
    EventAnalytics event(name, std::move(params));
    ExtensionManager::getAnalytics().trackEventObject(event);
}

/// The package as the store knows it: the runtime's own prefix is not part of it.
std::string storePackageName() {
    std::string id = AppShell::getAppId();
    // Only a leading prefix is cut, since rfind at position 0 looks nowhere else: "air.org.sample"
    // becomes "org.sample".
    if (id.rfind("air.", 0) == 0) id.erase(0, 4);
    return id;
}

pf::MovieClipPtr clipNamed(const pf::DisplayObjectContainer& c, const std::string& name) {
    return std::dynamic_pointer_cast<pf::MovieClip>(c.getChildByName(name));
}

}  // namespace

RatingOverlay::RatingOverlay() {
    drawFrames();
}

bool RatingOverlay::isLongDurationGameApp() {
    const std::string edition = AppShell::getAppGameType();
    return GameTraits::of(edition).editionLongMatches;
}

bool RatingOverlay::landscape() const {
    return Screen::isLandscape();
}

void RatingOverlay::setTitle(const std::string& key) {
    if (auto t = std::dynamic_pointer_cast<pf::TextField>(getChildByName("title")))
        t->setText(ResourceBundle::get(key));
}

void RatingOverlay::setDesc(const std::string& key) {
    if (auto t = std::dynamic_pointer_cast<pf::TextField>(getChildByName("desc")))
        t->setText(ResourceBundle::get(key));
}

void RatingOverlay::init() {
    if (!ExtensionLoader::isLoaded(ExtensionManager::LIB_RATE))
        ExtensionLoader::loadExtension(ExtensionManager::LIB_RATE);
    // The frame comes first, because the texts, stars and close control are then looked up by name
    // among the children.
    gotoAndStop(landscape() ? 4 : 1);
    Screen* active = Screen::activeScreen();
    if (!active || !active->isGameTable()) Screen::scaleObj(this);
    setTitle("likeUs");
    setDesc("likeUsDesc");
    // shared_from_this needs a shared_ptr that already holds the prompt, so init cannot run in the
    // constructor. The listeners belong to the prompt itself; a strong pointer in them would form
    // a reference cycle.
    std::weak_ptr<RatingOverlay> weak = std::static_pointer_cast<RatingOverlay>(shared_from_this());
    for (int v = 1; v <= 5; ++v) {
        auto star = clipNamed(*this, "star" + std::to_string(v));
        if (!star) continue;
        star->addEventListener(
            pf::MouseEvent::CLICK,
            [weak, v](pf::Event&) {
                if (auto me = weak.lock()) me->onStarClicked(v);
            },
            owner());
    }
    const std::string shown = RemoteConfigFirebase::getString("RATING_STARS_TO_SHOW", "4");
    // Cut to a whole number from 0 to 5: "4.9" fills 4 stars, "9" fills 5 and unreadable text
    // fills none.
    const int filled = static_cast<int>(std::clamp(numberOf(shown, 0), 0.0, 5.0));
    setStars(filled);
    // The fifth star pulses from its empty frame on, whatever the stars filled.
    if (auto star5 = clipNamed(*this, "star5")) starPlayer_ = AnimationPlayer::play(star5, 2, -1, 30, true);
    if (auto glow = clipNamed(*this, "starsShine"))
        shinePlayer_ = AnimationPlayer::play(glow, 1, -1, 30, true);
    if (auto close = getChildByName("close")) {
        close->addEventListener(
            pf::MouseEvent::CLICK,
            [weak](pf::Event&) {
                if (auto me = weak.lock()) me->onClose();
            },
            owner());
    }
    Screen::addButtonFeedback(this);
}

void RatingOverlay::setStars(int filled) {
    for (int v = 1; v <= 5; ++v)
        if (auto star = clipNamed(*this, "star" + std::to_string(v))) star->gotoAndStop(v <= filled ? 1 : 2);
}

// A clip without a parent is left alone, so closing twice resets the count once. The clip is not
// used after its removal, as the parent may have held the last reference.
void RatingOverlay::closeClip(pf::DisplayObject& clip) {
    if (!clip.parent()) return;
    clip.parent()->removeChild(&clip);
    store().setValue(PLAYED_GAMES, 0);
    store().save();
}

void RatingOverlay::markRated() {
    store().setValue(RATED, true);
    store().save();
}

// A stored threshold takes precedence, so the remote starting value counts only until the first
// dismissal. With a start of 3 and a multiplier of 2, dismissals store 6, then 12; with the
// long-match default of 2 they store 4, then 8.
void RatingOverlay::onClose() {
    const double def = isLongDurationGameApp() ? 2 : 3;
    double threshold = store().hasKey(THRESHOLD)
                           ? store().getNumber(THRESHOLD, def)
                           : numberOf(RemoteConfigFirebase::getString(
                                          "MINIMUN_PLAYEDGAMES_TO_SHOW_RATING_OVERLAY", def == 2 ? "2" : "3"),
                                      def);
    const double multiplier =
        numberOf(RemoteConfigFirebase::getString("MULTIPLIER_PLAYEDGAMES_TO_SHOW_RATING_OVERLAY", "2"), 2);
    store().setValue(THRESHOLD, threshold * multiplier);
    store().save();
    closeClip(*this);
}

void RatingOverlay::onStarClicked(int value) {
    if (value < 1 || value > 5) return;
    stars_ = value;
    setStars(value);
    track("rate_app" + std::to_string(value), pf::Map({{"score", std::to_string(value)}}));
    track(std::to_string(value) + "_star_clicked");
    auto self = std::static_pointer_cast<RatingOverlay>(shared_from_this());
    if (value >= 4) {
        // The kit gets its package name before canShowReview or the rating page is used.
        prepareService();
        auto& kit = pf::RatingKit::instance();
        if (!kit.canShowReview()) {
            openRatingPageAndFinish();
            return;
        }
        // The strong reference keeps the prompt alive until the answer comes. thanksFlow relies on
        // it, since it removes the prompt from its parent and then calls shared_from_this.
        kit.requestReview([self](bool shown) {
            if (shown)
                self->thanksFlow();
            else
                self->openRatingPageAndFinish();
        });
        return;
    }
    std::weak_ptr<RatingOverlay> weak = self;
    // The stars just filled stay in view for a tenth of a second before the form; if the prompt is
    // destroyed in that time, nothing opens.
    owner().delayedCall(0.1, [weak] {
        if (auto me = weak.lock()) me->showFeedbackForm();
    });
}

void RatingOverlay::prepareService() const {
    pf::RatingKit::instance().configure(storePackageName(), false, true, -1);
}

void RatingOverlay::openRatingPageAndFinish() {
    // A failure is only logged: the prompt still closes and the app is still marked as rated.
    if (!pf::RatingKit::instance().openRatingPage())
        ratingLog().warn("the store's rating page could not be opened");
    closeClip(*this);
    markRated();
}

void RatingOverlay::thanksFlow() {
    Screen::showSimpleLoading();
    closeClip(*this);
    auto self = std::static_pointer_cast<RatingOverlay>(shared_from_this());
    // The prompt has left the display list: the steps below keep it alive until they ran.
    owner().delayedCall(2, [self] { self->showThanksDialog(); });
    // Both delays count from the same moment, so the dialog stays for about 6 seconds at most. If
    // the user closed it earlier it has no parent and closeClip does nothing; the rated flag is
    // set either way.
    owner().delayedCall(8, [self] {
        if (self->thanks_) closeClip(*self->thanks_);
        self->thanks_.reset();
        markRated();
    });
}

void RatingOverlay::showThanksDialog() {
    Screen::removeSimpleLoading();
    auto dialog = std::make_shared<Dialog>();
    dialog->gotoAndStop(landscape() ? "confirm_landscape" : "confirm_portrait");
    if (auto msg = dialog->textField("msg")) {
        msg->setText(ResourceBundle::get("thanksForYourReview"));
        msg->setMouseEnabled(false);
        // Centres the message in a height of 142: a text 60 high moves down by 41, and one taller
        // than 142 moves up.
        msg->setY(msg->y() + (142 - msg->textHeight()) / 2);
    }
    dialog->setText("label", ResourceBundle::get("confirm"));
    if (auto* stage = Screen::getStage()) stage->addChild(dialog);
    Screen::scaleObj(dialog);
    AnimationPlayer::dialogAnimation(*dialog);
    // The listeners below belong to the dialog, so they hold it weakly to avoid a reference cycle.
    std::weak_ptr<Dialog> weakDialog = dialog;
    if (auto ok = dialog->element("ok")) {
        ok->addEventListener(
            pf::MouseEvent::CLICK,
            [weakDialog](pf::Event&) {
                track("manual_rate");
                pf::RatingKit::instance().openRatingPage();
                if (auto d = weakDialog.lock()) closeClip(*d);
            },
            dialog->owner());
    }
    if (auto close = dialog->element("close")) {
        close->addEventListener(
            pf::MouseEvent::CLICK,
            [weakDialog](pf::Event&) {
                if (auto d = weakDialog.lock()) closeClip(*d);
            },
            dialog->owner());
    }
    Screen::addButtonFeedback(dialog.get());
    // Kept so that the last step of thanksFlow can close a dialog that nobody tapped.
    thanks_ = dialog;
}

}  // namespace zt
