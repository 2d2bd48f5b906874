/*
 * Shows the user's coin balance and counts towards a new one. checkPassport() and updateCoins()
 * lead, directly or through fetch(), to onGotUserCoins(), which updates the shared cache, reports
 * the change, and either starts a tween on score or sets the number at once. The cache is static,
 * so a new widget starts from the last known balance, while score is what this widget shows now.
 * In both, -1 means that no balance is known.
 */
#include "graphics/shell/UserCredit.h"

#include "game/DIVUUser.h"
#include "graphics/screen/Screen.h"
#include "graphics/screen/ScreenHooks.h"
#include "graphics/shell/CoinsManager.h"
#include "platform/display/MouseEvent.h"
#include "platform/tween/Tween.h"
#include "platform/tween/Tweenable.h"
#include "platform/value/Value.h"
#include "sound/AudiosDownloader.h"
#include "sound/GameSoundsFiles.h"
#include "sound/SoundMananger.h"
#include "utils/CoreServices.h"
#include "utils/Register.h"
#include "utils/ZTStringUtils.h"

namespace zt {

double UserCredit::userCoinsCache = -1;
bool UserCredit::firstLoad = true;
bool UserCredit::forceAnim = false;
std::shared_ptr<pf::DisplayObject> UserCredit::sideMenu;

void UserCredit::resetRunState() {
    userCoinsCache = -1;
    firstLoad = true;
    forceAnim = false;
}

UserCredit::UserCredit() {
    setName("UserCredit");
    value_ = std::make_shared<pf::TextField>();
    value_->setName("value");
    pf::TextFormat f;
    f.size = 36;
    f.color = 0xFFFFFF;
    f.bold = true;
    f.align = "right";
    value_->setDefaultTextFormat(f);
    value_->setSelectable(false);
    value_->setEmbedFonts(true);
    value_->setMouseEnabled(false);
    value_->setAutoSize("none");
    value_->setWidth(190);
    value_->setHeight(50);
    // Width 190 at x -190 puts the right edge on the widget's origin, so right-aligned digits grow
    // to the left.
    value_->setX(-190);
    value_->setY(VALUE_Y);
    addChild(value_);
    // Kept so that layOut() can return to the full size after a long number has shrunk the text.
    defaultFormat_ = value_->defaultTextFormat();
    stop();
    setButtonMode(true);
    setMouseChildren(false);
    addEventListener(
        pf::MouseEvent::CLICK, [](pf::Event&) { openCreditSideMenu(); }, owner());
    score = userCoinsCache;
    if (score == -1)
        value_->setText(NO_BALANCE);
    else
        layOut(score);
}

void UserCredit::openCreditSideMenu() {
    ScreenHooks::hooks().openCreditSideMenu();
}

void UserCredit::openStoreScreen() {
    ScreenHooks::hooks().openItemStore();
}

void UserCredit::fetch(bool ignoreCache) {
    // The answer may come after the widget is gone; the weak pointer then locks to null and the
    // answer is dropped. The widget must be owned by a shared_ptr for this to work.
    std::weak_ptr<pf::DisplayObject> weak = weak_from_this();
    CoinsManager::getCoins(
        [weak](const pf::Value& v) {
            if (auto me = std::static_pointer_cast<UserCredit>(weak.lock())) me->onGotUserCoins(v);
        },
        ignoreCache);
}

// Signed out or hidden, the widget sends no request and runs the cached value through the same
// path as an answer.
void UserCredit::checkPassport() {
    if (DIVUUser::isLogged() && visible())
        fetch(false);
    else
        onGotUserCoins(pf::Value(userCoinsCache));
}

// Unlike checkPassport(), this asks past the cache and does not test the sign-in first;
// onGotUserCoins() handles a signed-out user.
void UserCredit::updateCoins() {
    if (visible())
        fetch(true);
    else
        onGotUserCoins(pf::Value(userCoinsCache));
}

void UserCredit::onGotUserCoins(const pf::Value& answer) {
    const double v = answer.isNullish() ? -1 : answer.toNumber();
    if (v == -1) {
        userCoinsCache = -1;
        score = -1;
        value_->setText(NO_BALANCE);
        return;
    }
    const double previous = userCoinsCache;
    const bool changed = previous != v;
    if (changed) {
        userCoinsCache = v;
        // The first known balance is not a gain, so nothing is reported when the cache held -1.
        // After that, 500 to 650 reports 150 earned, and 650 to 600 reports 50 spent.
        if (previous != -1) {
            CoinsManager::submitScore(v);
            if (v > previous) {
                CoreServices::trackCustomEvent(
                    "earn_virtual_currency",
                    pf::Map({{"virtual_currency_name", "credits"}, {"value", pf::Value(v - previous)}}));
            } else {
                Screen* a = Screen::activeScreen();
                CoreServices::trackCustomEvent("spend_virtual_currency",
                                               pf::Map({{"item_name", a ? a->getAnalitycsScreenName() : ""},
                                                        {"virtual_currency_name", "credits"},
                                                        {"value", pf::Value(previous - v)}}));
            }
        }
    }
    auto user = DIVUUser::getInstance();
    if (!user || !DIVUUser::isLogged()) {
        // Run for its side effect: it restores the normal text size and position after a long
        // number. It also sets score to 0, so the -1 and the text must follow it.
        layOut(0);
        score = -1;
        userCoinsCache = -1;
        value_->setText(NO_BALANCE);
        return;
    }
    auto& store = Register::getInstance();
    const std::string key = "highscore_" + user->alias;
    // Kept per alias and only ever raised, so spending coins leaves the stored high score alone.
    if (v > store.getNumber(key, 0)) {
        store.setValue(key, v);
        store.save();
    }
    if (v != score) {
        // Counting needs a visible widget with a parent. forceAnim lets a widget whose score lags
        // behind count even though the cache already holds v.
        if (visible() && parent() && (changed || forceAnim)) {
            const bool rising = v > score;
            // A count still running would go on writing score against the new one.
            pf::Tween::killTweensOf(static_cast<pf::Tweenable&>(*this));
            pf::TweenVars vars;
            vars.ease = pf::Ease::linear;
            vars.owner = owner();
            vars.onUpdate = [this] { showNumber(); };
            vars.onComplete = [this] { layOut(score); };
            // The tween reaches score by name through getNumber() and setNumber(); onUpdate then
            // draws it. The first count has its own duration and plays no sound.
            pf::Tween::to(static_cast<pf::Tweenable&>(*this), firstLoad ? FIRST_COUNT_SECONDS : COUNT_SECONDS,
                          {{"score", v}}, vars);
            if (!firstLoad && SoundMananger::enabled)
                AudiosDownloader::getIntance().playSound(rising ? GameSoundsFiles::COINS_UP_SFX
                                                                : GameSoundsFiles::COINS_DOWN_SFX);
            forceAnim = false;
            firstLoad = false;
        } else {
            layOut(v);
        }
    }
    userCoinsCache = v;
}

void UserCredit::showNumber() {
    if (score == -1) {
        value_->setText(NO_BALANCE);
        return;
    }
    if (!stage()) {
        // Left the stage mid-count: the next widget takes the counting over.
        pf::Tween::killTweensOf(static_cast<pf::Tweenable&>(*this));
        forceAnim = true;
        if (Screen* a = Screen::activeScreen()) a->updateCoins();
    }
    value_->setText(ZTStringUtils::formatInt(score));
}

// Sets number, size and position together. During a count only the text changes, so the size is
// settled when onComplete calls this.
void UserCredit::layOut(double number) {
    score = number;
    const std::string text = ZTStringUtils::formatInt(number);
    value_->setText(text);
    // Written as 100,000, seven characters give k = 0, size 33 and an offset of 4. Written as
    // 1,234,567, nine give k = 2, size 27 and an offset of 8, which moves the smaller text down.
    if (number >= 100000) {
        // Counted in characters: a locale's group separator may take several bytes.
        const int k = static_cast<int>(pf::utf16Length(text)) - 7;
        pf::TextFormat f = defaultFormat_;
        f.size = 33 - 3 * k;
        value_->setDefaultTextFormat(f);
        value_->setTextFormat(f);
        value_->setY(VALUE_Y + 4 + 2 * k);
    } else {
        value_->setDefaultTextFormat(defaultFormat_);
        value_->setTextFormat(defaultFormat_);
        value_->setY(VALUE_Y);
    }
}

bool UserCredit::getNumber(std::string_view prop, double& out) const {
    // Other properties go to the base class, so they keep its handling.
    if (prop != "score") return pf::MovieClip::getNumber(prop, out);
    out = score;
    return true;
}

bool UserCredit::setNumber(std::string_view prop, double v) {
    if (prop != "score") return pf::MovieClip::setNumber(prop, v);
    score = v;
    return true;
}

}  // namespace zt
