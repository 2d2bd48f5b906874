/*
 * Plays the player's year as a slideshow on one clip whose frames are the steps. Construction
 * settles the orientation and records the showing, then init() builds the clip and starts the
 * first timer bar. A finished bar and a tap on the right half both lead to forward(), which
 * completes the old bar, shows and fills the next frame and starts its timer. The figures are
 * asked for at step 2 and come back through onRecap(), which refills step 3 if the story stands
 * there. The closing_ flag is shared by the moves, close() and reinit(), so a late tap or timer
 * cannot move a story that is ending.
 */
#include "graphics/recap/YearRecapScreen.h"

#include <ctime>

#include "avatar/Avatar.h"
#include "connection/DIVUSharedController.h"
#include "extension/AdvertsExtension.h"
#include "extension/AnalyticsExtension.h"
#include "extension/EventAnalytics.h"
#include "extension/ExtensionManager.h"
#include "extension/ShareExtension.h"
#include "game/DIVUUser.h"
#include "graphics/menu/MenuTap.h"
#include "graphics/recap/RecapAvailability.h"
#include "graphics/screen/DesignSpace.h"
#include "graphics/shell/Entry.h"
#include "platform/display/BitmapData.h"
#include "platform/display/ClipLibrary.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "platform/loop/EventLoop.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"
#include "utils/AppShell.h"
#include "utils/Logger.h"
#include "utils/Register.h"
#include "utils/RemoteConfigFirebase.h"
#include "utils/ResourceBundle.h"
#include "utils/ZTStringUtils.h"

namespace zt {

namespace {

Logger& recapLog() {
    static Logger& log = Logger::getLogger("YearRecapScreen");
    return log;
}

// A missing clip or field is skipped, so a frame that lacks one of the texts still shows the
// others.
void setRecapText(const pf::MovieClipPtr& clip, const std::string& name, const std::string& text) {
    if (auto t = clip ? clip->getChild<pf::TextField>(name) : nullptr) t->setText(text);
}

// The month runs from 0 to 11 in the device's time zone: late on 31 December UTC it is already 0
// in a zone further east.
int localMonthOf(int64_t wallMs) {
    const std::time_t t = static_cast<std::time_t>(wallMs / 1000);
    std::tm tm{};
    localtime_r(&t, &tm);
    return tm.tm_mon;
}

// Milliseconds of wall time, or 0 when no event loop is current.
int64_t wallClock() {
    auto* loop = pf::EventLoop::currentOrNull();
    return loop ? loop->wallNow() : 0;
}

}  // namespace

// Only gathers the facts; RecapAvailability::decide() rules on them. Ask before constructing the
// screen, because the constructor writes the "recapShown" key that is read here. Without a user
// the account counts as 0 days old.
bool YearRecapScreen::isRecapAvailable(bool checkAlreadyShown) {
    RecapAvailability::Facts f;
    f.locale = ResourceBundle::getUserPreferredLocale();
    f.environment = Entry::getEnviroment();
    f.checkAlreadyShown = checkAlreadyShown;
    auto& store = Register::getInstance();
    f.shownBefore = store.hasKey("recapShown");
    auto user = DIVUUser::getInstance();
    f.daysSinceCreation = user ? user->getDaysSinceCreation() : 0;
    f.playedAGame = store.hasKey("firstTimePlayedAGame");
    // An empty flag is a missing one: the remote configuration has no "unset" of its own.
    const std::string flag = RemoteConfigFirebase::getString("RECAP_ENABLED", "");
    if (!flag.empty()) f.remoteFlag = flag;
    f.localMonth = localMonthOf(wallClock());
    return RecapAvailability::decide(f);
}

YearRecapScreen::YearRecapScreen() {
    setName("YearRecapScreen");
    // The story is drawn for portrait: a landscape app turns for it and back on closing.
    if (isLandscape()) {
        // Remembered so that close() knows it has to turn the app back; an app already in portrait
        // leaves it false.
        switchedToPortrait_ = true;
        DesignSpace::setLandscape(false);
        if (Entry* entry = Entry::getInstance()) entry->changeOri();
    }
    auto& store = Register::getInstance();
    // The value is the time of showing, but isRecapAvailable() tests only that the key exists.
    // Saving at construction makes the recap count as shown even if the player leaves at the first
    // step.
    store.setValue("recapShown", pf::Value(static_cast<double>(wallClock())));
    store.save();
}

YearRecapScreen::~YearRecapScreen() = default;

int64_t YearRecapScreen::now() const {
    return wallClock();
}

// Runs from init() rather than the constructor because self() is needed here and in startBar(). If
// the clip or its panel is missing it logs and returns early, leaving panel_ null, which the step
// and bar methods test for.
void YearRecapScreen::build() {
    background = pf::ClipLibrary::createAs<pf::MovieClip>("YearRecapScreen");
    if (!background) {
        recapLog().error("The year recap has no clip");
        return;
    }
    addChild(background);
    std::string locale = ResourceBundle::getLocaleFrame();
    // The frame labels carry no leading underscore, so "_pt_BR" becomes "pt_BR".
    if (!locale.empty() && locale[0] == '_') locale.erase(0, 1);
    background->gotoAndStop(locale);
    panel_ = background->getChild<pf::MovieClip>("panel");
    if (!panel_) {
        recapLog().error("The year recap clip has no story panel");
        return;
    }
    auto user = DIVUUser::getInstance();
    const std::string nick = user ? user->alias : std::string();
    setRecapText(panel_, "nick", nick);
    if (auto avatar = std::dynamic_pointer_cast<Avatar>(panel_->getChildByName("avatar")))
        avatar->loadAvatar(nick, pf::Value::null());
    panel_->gotoAndStop(1);
    std::weak_ptr<Screen> weak = self();
    auto me = [weak] { return std::static_pointer_cast<YearRecapScreen>(weak.lock()); };
    panel_->addEventListener(
        pf::MouseEvent::MOUSE_DOWN,
        [this](pf::Event&) {
            pressedAt_ = now();
            // pressPaused_ is set only when this press did the pausing, so the release does not
            // resume a bar that something else had paused.
            if (bar_ && !bar_->paused()) {
                bar_->pause();
                pressPaused_ = true;
            }
        },
        owner_);
    panel_->addEventListener(
        pf::MouseEvent::MOUSE_UP,
        [this](pf::Event&) {
            releasedAt_ = now();
            if (pressPaused_ && bar_) bar_->resume();
            pressPaused_ = false;
        },
        owner_);
    panel_->addEventListener(
        pf::MouseEvent::CLICK,
        [this](pf::Event& e) {
            if (auto* m = dynamic_cast<pf::MouseEvent*>(&e)) onPanelTap(*m);
        },
        owner_);
    scaleObj(this);
    // Empties the bars of steps 1 to 9; the last step has none.
    for (int s = 1; s < STEPS; ++s) setBar(s, 0);
    startBar(FIRST_STEP_S);
}

void YearRecapScreen::init() {
    Screen::init();
    // The story is built once the screen is held, so its callbacks can find it.
    if (!background) build();
    auto& ads = ExtensionManager::getAds();
    // The banner and the frame rate changed here are put back by close().
    ads.setGlobalBannerEnabled(false);
    ads.destroyAd();
    if (auto* st = getStage()) st->setFrameRate(30);
}

// Measures the last press from the times kept by the down and up listeners. A press of exactly
// 1000 ms is still a tap, and one of 1001 ms is long. When the latest release is older than the
// press, as when the finger was lifted elsewhere, the press does not count as long.
bool YearRecapScreen::endsLongPress() const {
    return pressedAt_ >= 0 && releasedAt_ >= pressedAt_ && releasedAt_ - pressedAt_ > LONG_PRESS_MS;
}

// A long press has already paused and resumed the bar, so its closing click must not move the
// story as well.
void YearRecapScreen::onPanelTap(pf::MouseEvent& e) {
    if (closing_ || endsLongPress()) return;
    auto* target = dynamic_cast<pf::DisplayObject*>(e.target());
    // The target may be a part inside a button, so the walk climbs through the parents until a
    // known name or the panel itself is reached.
    for (auto* o = target; o && o != panel_.get(); o = o->parent()) {
        const std::string& name = o->name();
        if (name == "close") {
            close();
            return;
        }
        if (name == "share" || name == "titleBtn") {
            // On the opening step these buttons start the story; on the later ones they share it.
            if (step_ == 1)
                forward();
            else
                share();
            return;
        }
    }
    const double half = Entry::getStageWidth() / 2.0;
    // With a stage 640 wide, a tap at 320 goes forward and one at 319 goes back.
    if (e.stageX >= half)
        forward();
    else
        back();
}

// The bar4 clip is the yardstick for a full bar, since the progress bars themselves are resized.
// Without it the width is 0.
double YearRecapScreen::fullWidth() const {
    auto ref = panel_ ? panel_->getChildByName("bar4") : nullptr;
    return ref ? ref->width() : 0;
}

void YearRecapScreen::setBar(int step, double width) {
    if (auto b = panel_ ? panel_->getChildByName("progress" + std::to_string(step)) : nullptr)
        b->setWidth(width);
}

// Must come before a bar is set by hand or another is started: a tween left alive would go on
// changing the width and could call forward() once more. The press flag belongs to the old bar, so
// it is cleared too.
void YearRecapScreen::stopBar() {
    if (bar_) bar_->kill();
    bar_.reset();
    pressPaused_ = false;
}

// Times the current step, so step_ has to be set first. The bar grows from 0 to full width, and
// its completion moves the story on. The callback holds the screen weakly, so a running timer does
// not keep it alive.
void YearRecapScreen::startBar(double seconds) {
    stopBar();
    auto b = panel_ ? panel_->getChildByName("progress" + std::to_string(step_)) : nullptr;
    // A step without a bar waits for a tap.
    if (!b) return;
    b->setWidth(0);
    pf::TweenVars vars;
    vars.ease = pf::Ease::linear;
    vars.owner = owner_;
    std::weak_ptr<Screen> weak = self();
    vars.onComplete = [weak] {
        if (auto s = std::static_pointer_cast<YearRecapScreen>(weak.lock())) s->forward();
    };
    bar_ = pf::Tween::to(*b, seconds, {{"width", fullWidth()}}, std::move(vars));
}

// The order matters: fillStep() chooses its fields by step_ and finds them on the frame that is
// showing.
void YearRecapScreen::showStep(int step) {
    step_ = step;
    if (panel_) panel_->gotoAndStop(step);
    fillStep();
}

// Reached from taps and from a finished bar. On the last step it closes the screen instead.
void YearRecapScreen::forward() {
    if (closing_) return;
    if (step_ >= STEPS) {
        close();
        return;
    }
    stopBar();
    // A step skipped by a tap halfway through still leaves its bar full, as if its time had run
    // out.
    setBar(step_, fullWidth());
    showStep(step_ + 1);
    // Without an answer no timer starts here; onRecap() removes the loader and starts it.
    if (step_ == 3 && !data_) {
        showSimpleLoading();
        return;
    }
    startBar(STEP_S);
}

// Empties the bar of the step being left, then replays the previous one from zero. The first step
// gets 8 seconds on a return, not its opening 10.
void YearRecapScreen::back() {
    if (closing_ || step_ <= 1) return;
    stopBar();
    setBar(step_, 0);
    showStep(step_ - 1);
    startBar(STEP_S);
}

// An answer that comes during step 2 is only stored, and step 3 then opens with it. At step 3 the
// fields were filled with defaults, so they are filled again before the timer starts.
void YearRecapScreen::onRecap(const pf::Value& answer) {
    data_ = RecapData::of(answer);
    if (step_ == 3 && !closing_) {
        removeSimpleLoading();
        fillStep();
        startBar(STEP_S);
    }
}

// Writes the texts and pictures of the current step. It can run more than once for a step, on
// going back or when the answer arrives, so it sets values and adds nothing.
void YearRecapScreen::fillStep() {
    auto p = panel_;
    if (!p) return;
    auto user = DIVUUser::getInstance();
    const std::string nick = user ? user->alias : std::string();
    if (step_ == 2) {
        setRecapText(p, "nickCenter", nick + "!");
        if (auto avatar = std::dynamic_pointer_cast<Avatar>(p->getChildByName("avatarCenter")))
            avatar->loadAvatar(nick, pf::Value::null());
        // Asked on every arrival here without data: an error answer or a lost one is asked again.
        if (!data_) {
            if (auto* shared = DIVUSharedController::getInstance()) {
                std::weak_ptr<Screen> weak = self();
                shared->propagateMethodWithErrorCallback(
                    "MobileLoginHandler.getYearRecap",
                    [weak](const pf::Value& v) {
                        if (auto s = std::static_pointer_cast<YearRecapScreen>(weak.lock())) s->onRecap(v);
                    },
                    // An error answer is left alone: the story waits at its third step.
                    [](const pf::Value&) { recapLog().info("The year recap was not answered"); },
                    pf::List::make());
            }
        }
        return;
    }
    if (step_ < 3) return;
    // Before the answer, the steps show the defaults.
    const RecapData d = data_.value_or(RecapData{});
    const auto n = [](double v) { return ZTStringUtils::formatInt(v); };
    switch (step_) {
        case 3:
            setRecapText(p, "matches", d.matchesText);
            setRecapText(p, "minutes", n(d.minutes));
            break;
        case 4: {
            const auto slots = RecapData::gameSlots(d.bestGames);
            const std::string locale = ResourceBundle::getUserPreferredLocale();
            for (int i = 0; i < 3; ++i) {
                auto frame = p->getChild<pf::MovieClip>("game" + std::to_string(i + 1));
                if (!frame) continue;
                // Set both ways, because a frame hidden on an earlier visit may have a game now.
                frame->setVisible(slots[i].has_value());
                if (!slots[i]) continue;
                const std::string label = RecapData::gameLabel(*slots[i], locale);
                // The Portuguese picture is the fallback: "chess" in "_it_IT" tries "chess_it_IT",
                // then "chess_pt_BR".
                const std::string base = RecapData::gameLabel(*slots[i], "_pt_BR");
                // A game the art has no picture of is left out rather than shown as another.
                if (frame->frameOfLabel(label) > 0)
                    frame->gotoAndStop(label);
                else if (frame->frameOfLabel(base) > 0)
                    frame->gotoAndStop(base);
                else
                    frame->setVisible(false);
            }
            break;
        }
        case 5:
            setRecapText(p, "victories", n(d.victories));
            setRecapText(p, "draws", n(d.draws));
            setRecapText(p, "defeats", n(d.defeats));
            break;
        case 6:
            setRecapText(p, "achievements", n(d.achievements));
            setRecapText(p, "level", n(d.level));
            setRecapText(p, "trophies", n(d.trophies));
            break;
        case 7:
            // bestMonth counts from 0 and the name lookup from 1, so December is stored as 11 and
            // passed as 12.
            setRecapText(p, "bestMonth", ZTStringUtils::getMonthName(d.bestMonth + 1));
            setRecapText(p, "bestMonthTimePlayed", d.bestMonthTimePlayed);
            break;
        case 8:
            setRecapText(p, "userCreationYear", d.userCreationYear);
            setRecapText(p, "yearsAsUser", d.yearsAsUser);
            break;
        // The summary repeats figures from the earlier steps on one card, so a figure added to a
        // step may need a line here too.
        case STEPS:
            setRecapText(p, "nickCenter", nick);
            if (auto avatar = std::dynamic_pointer_cast<Avatar>(p->getChildByName("avatarCenter")))
                avatar->loadAvatar(nick, pf::Value::null());
            setRecapText(p, "matches", n(d.matches));
            setRecapText(p, "minutes", n(d.minutes));
            setRecapText(p, "month", ZTStringUtils::getMonthName(d.bestMonth + 1));
            setRecapText(p, "victories", n(d.victories));
            setRecapText(p, "draws", n(d.draws));
            setRecapText(p, "defeats", n(d.defeats));
            setRecapText(p, "achievements", n(d.achievements));
            setRecapText(p, "trophies", n(d.trophies));
            setRecapText(p, "level", n(d.level));
            break;
        default:
            break;
    }
}

void YearRecapScreen::setButtonsVisible(bool visible) {
    for (const char* name : {"share", "titleBtn"})
        if (auto b = panel_ ? panel_->getChildByName(name) : nullptr) b->setVisible(visible);
}

// Takes a picture of the stage and hands it to the share extension. The bar is held meanwhile so
// that the step cannot change under the picture, and the buttons are hidden to keep them out of
// it.
void YearRecapScreen::share() {
    if (bar_) bar_->pause();
    setButtonsVisible(false);
    try {
        pf::Map params({{"item_id", pf::Value("share_recap")},
                        {"content_type", pf::Value("recap screen")},
                        {"method", pf::Value("share")}});
        EventAnalytics event(EventAnalytics::SHARE, std::move(params));
        ExtensionManager::getAnalytics().trackEventObject(event);
    } catch (const std::exception&) {
        // The picture is shared all the same.
    }
    // The loader has to be gone before the stage is drawn, or it would be in the picture; it
    // returns once the PNG is ready.
    removeSimpleLoading();
    try {
        pf::ByteArray png;
        if (pf::Stage* st = getStage()) {
            // The factor 0.4 equals the 1 / 2.5 in the matrix below, and the two must change
            // together. A stage of 640 by 1137 gives 256 by 454, and the floor of 1 prevents an
            // empty bitmap.
            const int w = std::max(1, static_cast<int>(st->stageWidth() * 0.4));
            const int h = std::max(1, static_cast<int>(st->stageHeight() * 0.4));
            auto picture = std::make_shared<pf::BitmapData>(w, h, false, 0xFF000000);
            picture->draw(*st, pf::Matrix(1 / 2.5, 0, 0, 1 / 2.5, 0, 0));
            png = picture->encode(pf::Rectangle(0, 0, w, h), "png");
        }
        showSimpleLoading();
        ExtensionManager::getShare().shareApp("other", "", png.bytes(), "");
    } catch (const std::exception& e) {
        recapLog().error("The year recap could not be shared: {}", e.what());
    }
    std::weak_ptr<Screen> weak = self();
    // Outside the try block, so the buttons come back even when the drawing or the sharing threw.
    owner_.delayedCall(0.5, [weak] {
        removeSimpleLoading();
        if (auto s = std::static_pointer_cast<YearRecapScreen>(weak.lock())) s->setButtonsVisible(true);
    });
    if (step_ < STEPS && bar_) bar_->resume();
}

void YearRecapScreen::close(bool showParent) {
    if (closing_) return;
    // Set first, so that a second call, a tap or a timer during the teardown returns at once.
    closing_ = true;
    // A failure in the cleanup is logged and does not keep Screen::close() from running.
    try {
        stopBar();
        owner_.cancelAll();
        if (auto* st = getStage()) st->setFrameRate(Entry::getFps());
        // The turn back is scheduled on the loop and captures nothing, so neither cancelAll() nor
        // the end of this screen affects it.
        if (switchedToPortrait_)
            if (auto* loop = pf::EventLoop::currentOrNull())
                loop->schedule(10, [] {
                    DesignSpace::setLandscape(true);
                    if (Entry* entry = Entry::getInstance()) entry->changeOri();
                });
        auto& ads = ExtensionManager::getAds();
        ads.setGlobalBannerEnabled(true);
        ads.showAd();
    } catch (const std::exception& e) {
        recapLog().error("Closing the year recap: {}", e.what());
    }
    Screen::close(showParent);
}

void YearRecapScreen::reinit() {
    if (closing_) return;
    // An orientation or language change starts the story again; a turn back owed stays owed.
    const bool owed = switchedToPortrait_;
    // Marks this screen as ending without going through close(), so the turn to landscape, the
    // frame rate and the banner are left for the next screen to restore.
    closing_ = true;
    stopBar();
    owner_.cancelAll();
    // The new story starts at step 1 without data and asks the server again.
    auto next = std::make_shared<YearRecapScreen>();
    // Opened in landscape, the first screen turned the app, so its successor finds portrait and
    // sets no flag of its own. Carrying the debt over lets its close() turn the app back.
    next->switchedToPortrait_ = next->switchedToPortrait_ || owed;
    switchTo(next);
}

}  // namespace zt
