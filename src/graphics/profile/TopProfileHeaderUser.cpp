// The profile header's user panel (frame 2: level, e-mail, counts) and its staff list behind the logo.
#include <algorithm>
#include <cmath>

#include "extension/AchievementExtension.h"
#include "extension/ExtensionManager.h"
#include "extension/LeaderBoardExtension.h"
#include "graphics/component/AsyncImage.h"
#include "graphics/component/ComboBox.h"
#include "graphics/menu/MenuSeams.h"
#include "graphics/menu/TopMenu.h"
#include "graphics/profile/TopProfileHeader.h"
#include "graphics/screen/EnvPassDialog.h"
#include "graphics/screen/Screen.h"
#include "graphics/shell/Entry.h"
#include "graphics/table/GameMenu.h"
#include "graphics/table/TableText.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "utils/Logger.h"
#include "utils/ResourceBundle.h"

namespace zt {

namespace {

Logger& headerUserLog() {
    static Logger& l = Logger::getLogger("TopProfileHeader");
    return l;
}

// Looks for the text directly in the holder first, then inside a clip with the suffix "Pill", so
// "trophyCounter" is also found in "trophyCounterPill". Gives null when the holder or both places
// are missing, which is why callers test the result before writing.
pf::TextFieldPtr textIn(const pf::MovieClipPtr& holder, const std::string& name) {
    if (!holder) return nullptr;
    if (auto t = holder->getChild<pf::TextField>(name)) return t;
    // A count stands in its pill.
    if (auto pill = holder->getChild<pf::MovieClip>(name + "Pill"))
        return pill->getChild<pf::TextField>(name);
    return nullptr;
}

}  // namespace

// ---------------------------------------------------------------- user panel

void TopProfileHeader::onGotMyLevel(const pf::Value& value) {
    // The range test is negated so that NaN, which fails both comparisons, is refused along with
    // negatives and infinities. The upper bound also keeps the cast to int in range; a fraction
    // such as 12.7 passes and becomes level 12.
    if (!value.isNumeric() || !(value.toNumber() >= 0 && value.toNumber() <= 100000)) {
        headerUserLog().warn("The level answer is no level: {}", value.toText());
        return;
    }
    const int level = static_cast<int>(value.toNumber());
    auto u = user();
    auto bottom = u ? u->getChild<pf::MovieClip>("bottom") : nullptr;
    const std::string base = ResourceBundle::getConf("imgs_url");
    // Without a panel the picture is still asked for, and then dropped.
    auto badge = base.empty() || base == ResourceBundle::NO_HAVS
                     ? nullptr
                     : std::make_shared<AsyncImage>(base + "premium/brasao/gem-" + std::to_string(level) +
                                                    "-zoom.png");
    if (!bottom) return;
    if (auto t = bottom->getChild<pf::TextField>("level")) {
        t->setText(ResourceBundle::get("level") + " " + std::to_string(level));
        t->setVisible(true);
    }
    // The old badge leaves before the new one is stored, so repeated answers do not stack
    // pictures. This runs even when no picture address is configured: the level text then stands
    // without a badge.
    if (levelBadge_ && levelBadge_->parent()) levelBadge_->parent()->removeChild(levelBadge_.get());
    levelBadge_ = badge;
    if (!badge) return;
    badge->setScaleX(0.3);
    badge->setScaleY(0.3);
    badge->setX(landscape_ ? -65 : -304);
    badge->setY(-42);
    bottom->addChild(badge);
}

void TopProfileHeader::onGotMyLevelProgress(const pf::Value& value) {
    auto u = user();
    auto bottom = u ? u->getChild<pf::MovieClip>("bottom") : nullptr;
    if (!bottom) return;
    // NaN is refused because std::clamp would hand it on to the scale. Returning here, before the
    // clips are made visible, leaves the progress display as it was.
    if (!value.isNumeric() || std::isnan(value.toNumber())) {
        headerUserLog().warn("The level progress answer is no number: {}", value.toText());
        return;
    }
    auto progress = bottom->getChild<pf::MovieClip>("progress");
    for (const char* name : {"progress", "progress2"})
        if (auto o = bottom->getChildByName(name)) o->setVisible(true);
    // The answer is a fraction of the full bar: 0.4 scales it to 40 percent, 1.7 is held at 1 and
    // -0.2 at 0.
    if (auto bar = progress ? progress->getChildByName("bar") : nullptr)
        bar->setScaleX(std::clamp(value.toNumber(), 0.0, 1.0));
}

// Shows the mark beside the e-mail, frame 1 when confirmed and frame 2 when not. In landscape both
// sit one level deeper, in "userInfo". The address must already be in its field, since the mark is
// placed from the measured text: x 40 and width 200 put it at 250.
void TopProfileHeader::checkEmailConfirm(bool confirmed) {
    auto u = user();
    auto holder = landscape_ && u ? u->getChild<pf::MovieClip>("userInfo") : u;
    if (!holder) return;
    auto check = holder->getChild<pf::MovieClip>("check");
    auto email = holder->getChild<pf::TextField>("email");
    if (!check || !email) return;
    check->gotoAndStop(confirmed ? 1 : 2);
    check->setVisible(true);
    check->setX(email->x() + email->textWidth() + 10);
}

// The answer is read by position, trophies at 0 and achievements at 1. Further items are ignored,
// and a shorter list changes neither count.
void TopProfileHeader::onGotTotalAchievsAndTrophies(const pf::Value& counts) {
    auto u = user();
    if (!u || !counts.isList() || counts.list()->size() < 2) return;
    if (auto t = textIn(u, "trophyCounter")) t->setText(counts.list()->at(0).toText());
    if (auto t = textIn(u, "achievementsCounter")) t->setText(counts.list()->at(1).toText());
}

void TopProfileHeader::onGotNotificationsProfile(const pf::Value& list) {
    auto u = user();
    if (!u) return;
    // The number shown is the size of what merged() returns, not the length of the answer itself.
    if (auto t = textIn(u, "notificationCounter")) t->setText(std::to_string(merged(list).size()));
}

void TopProfileHeader::openMobileLeaderboards() {
    ExtensionManager::getInstance().getLeaderBoardExtension().showLeaderboard();
}

void TopProfileHeader::openMobileAchievements() {
    ExtensionManager::getInstance().getAchievementsExtension().displayAchievements();
}

void TopProfileHeader::editAvatar() {
    // The flag goes up before the photo call, so code reached from sendPhoto already sees it.
    editAvatarOverlay = true;
    GameMenu::sendPhoto();
}

void TopProfileHeader::openDailyChallenge() {
    // The hook is optional; the profile closes whether or not it is set.
    if (auto& open = MenuSeams::hooks().openMissions) open();
    closeProfile();
}

// ---------------------------------------------------------------- staff list

const std::vector<std::string>& TopProfileHeader::staffEntries() {
    // The labels are also the keys that onItemSelected compares with, so a renamed or added entry
    // needs its branch there too.
    static const std::vector<std::string> entries = {"PROD",  "DEV",   "HOMO",     "LOCAL",
                                                     "60FPS", "30FPS", "CACHE_IMG"};
    return entries;
}

void TopProfileHeader::onLogoClicked() {
    ++clickCount;
    // Each tap replaces the pending reset with a new one, so the count reaches six only when no
    // pause between taps lasts the full second.
    logoOwner_.cancelAll();
    logoOwner_.delayedCall(1.0, [this] { clickCount = 0; });
    if (clickCount < 6) return;
    // The dialog may be answered after the header is gone, so its callback holds the header weakly
    // and then does nothing.
    std::weak_ptr<TopProfileHeader> weak = weakSelf();
    EnvPassDialog::showPassDialog([weak] {
        if (auto me = weak.lock()) me->showCheat();
    });
}

void TopProfileHeader::closeStaffList() {
    if (cb && cb->parent()) cb->parent()->removeChild(cb.get());
    cb.reset();
}

void TopProfileHeader::showCheat() {
    closeStaffList();
    cb = std::make_shared<ComboBox>();
    std::weak_ptr<TopProfileHeader> weak = weakSelf();
    // The box keeps its item callbacks; capturing cb itself in them would make the box own itself
    // and never be freed.
    std::weak_ptr<ComboBox> list = cb;
    for (const auto& label : staffEntries())
        cb->addItem(label, [weak, list, label](pf::Event&) {
            // The list may close under its own tap: it lives until the tap is done.
            auto hold = list.lock();
            if (auto me = weak.lock()) me->onItemSelected(label);
        });
    if (auto* stage = Screen::getStage()) stage->addChild(cb);
    Screen::scaleObj(cb.get());
}

void TopProfileHeader::onItemSelected(const std::string& item) {
    headerUserLog().info("Staff entry: {}", item);
    if (item == "PROD" || item == "DEV" || item == "HOMO" || item == "LOCAL") {
        // Keeps the header alive until the return, as the restart may drop the last other
        // reference while this method still runs.
        auto keep = shared_from_this();
        closeStaffList();
        // Must be set before the restart, which is what puts the chosen environment to use.
        Entry::FORCE_ENV = TableText::lowerKey(item);
        TopMenu::restartWithStaffChoices();
        return;
    }
    if (item == "60FPS" || item == "30FPS") {
        if (auto* stage = Screen::getStage()) stage->setFrameRate(item == "60FPS" ? 60 : 30);
    } else if (item == "CACHE_IMG") {
        Entry::cacheAsBitmapCache = true;
    }
    closeStaffList();
}

}  // namespace zt
