/*
 * Fills the end-of-hand panel that SpadesClips::matchScreen builds, finding each part by its child
 * name. Parts that are not found are skipped, so a name that differs between the two shows up as a
 * figure that stays unchanged and not as an error. setOrientation may replace the whole clip, so
 * it has to come before names, pictures, scores and the logo are set. The countdown runs on a
 * timer the panel owns and looks its text field up on each tick.
 */
#include "spades/SpadesGameMatchScreen.h"

#include <algorithm>

#include "avatar/Avatar.h"
#include "graphics/table/GameScreen.h"
#include "platform/display/TextField.h"
#include "spades/SpadesClips.h"

namespace zt {

namespace {

// The index of a seat here is the number in its "player_name_" field, so SOUTH writes to
// player_name_0.
const char* const PANEL_SEATS[] = {"SOUTH", "NORTH", "WEST", "EAST"};

std::string lowerSeat(std::string seat) {
    // The unsigned char parameter matters: std::tolower is undefined for negative values other
    // than EOF.
    std::transform(seat.begin(), seat.end(), seat.begin(), [](unsigned char c) { return std::tolower(c); });
    return seat;
}

}  // namespace

SpadesGameMatchScreen::SpadesGameMatchScreen() : matchScreen(SpadesClips::matchScreen(true)) {}

void SpadesGameMatchScreen::setOrientation(bool landscape) {
    if (landscape == landscape_) return;
    landscape_ = landscape;
    // The new clip starts with blank names and zero scores. Whoever holds or shows the old clip
    // must take the new one from `matchScreen`.
    matchScreen = SpadesClips::matchScreen(landscape);
}

void SpadesGameMatchScreen::write(const std::string& field, const std::string& text) {
    if (auto t = matchScreen->getChild<pf::TextField>(field)) t->setText(text);
}

std::shared_ptr<Avatar> SpadesGameMatchScreen::seatAvatar(const std::string& position) const {
    // "SOUTH" becomes "southPlayer"; the result is null if the clip has no such avatar.
    return matchScreen->getChild<Avatar>(lowerSeat(position) + "Player");
}

int SpadesGameMatchScreen::bagCount(int total, int penalty) {
    // Taking the digit from the text also works for a negative total: -35 gives 5, where a
    // remainder would give -5. A total of 247 gives 7 without a penalty and 17 with one.
    const std::string digits = std::to_string(total);
    return (digits.back() - '0') + (penalty < 0 ? 10 : 0);
}

void SpadesGameMatchScreen::updateScore(const SpadesHandScore& s, bool landscape) {
    landscape_ = landscape;
    auto n = [](int v) { return std::to_string(v); };
    write("totalMatch1", n(s.team1));
    write("totalMatch2", n(s.team2));
    write("total1", n(s.total1));
    write("total2", n(s.total2));
    write("vazas1", n(s.wins1) + "/" + n(s.bids1));
    write("vazas2", n(s.wins2) + "/" + n(s.bids2));
    write("ptosVazas1", n(s.contract1));
    write("ptosVazas2", n(s.contract2));
    write("sobrev1", n(s.bags1));
    write("sobrev2", n(s.bags2));
    write("penalidade1", n(s.penalty1));
    write("penalidade2", n(s.penalty2));
    write("nula1", n(s.nil1));
    write("nula2", n(s.nil2));
    write("totalSV1", n(bagCount(s.total1, s.penalty1)));
    write("totalSV2", n(bagCount(s.total2, s.penalty2)));
    auto first = matchScreen->getChild<pf::MovieClip>("winners1");
    auto second = matchScreen->getChild<pf::MovieClip>("winners2");
    if (first && second) {
        // The better hand shows its mark, and on a tie both do, on the grey frame 3. With 120
        // against 85 only the first is visible, on frame 1.
        first->setVisible(s.team1 >= s.team2);
        second->setVisible(s.team2 >= s.team1);
        first->gotoAndStop(s.team1 == s.team2 ? 3 : 1);
        second->gotoAndStop(s.team1 == s.team2 ? 3 : 2);
    }
    if (auto footer = matchScreen->getChild<pf::MovieClip>("footer")) {
        if (!landscape) footer->gotoAndStop(3);
        // Names the footer does not have are passed over.
        for (const char* name : {"fbBtn", "nextBtn", "button1", "button1Label", "button2", "button2Label"})
            if (auto o = footer->getChildByName(name)) o->setVisible(false);
    }
}

void SpadesGameMatchScreen::createNextScreenTimer(int seconds, pf::OwnerRef owner) {
    // An earlier countdown is stopped even when the new one has no seconds to show.
    stopNextScreenTimer();
    if (seconds < 1) return;
    showSecondsLeft(seconds);
    // The first number is shown at once, so one tick fewer is needed: 5 seconds show 5, then four
    // ticks show 4, 3, 2 and 1.
    nextTimer_ = std::make_unique<pf::Timer>(1000, seconds - 1, owner);
    // The listener gets a plain pointer because nextTimer_ owns the timer that the listener sits
    // on.
    pf::Timer* timer = nextTimer_.get();
    nextTimer_->addEventListener(
        pf::TimerEvent::TIMER,
        [this, timer, seconds](pf::Event&) { showSecondsLeft(seconds - timer->currentCount()); }, owner);
    nextTimer_->start();
}

void SpadesGameMatchScreen::stopNextScreenTimer() {
    if (nextTimer_) nextTimer_->stop();
}

void SpadesGameMatchScreen::showSecondsLeft(int seconds) {
    auto footer = matchScreen->getChild<pf::MovieClip>("footer");
    if (auto t = footer ? footer->getChild<pf::TextField>("nextTimer") : nullptr)
        t->setText(GameScreen::getString("nextHandIn", {std::to_string(seconds)}));
}

void SpadesGameMatchScreen::setLogo(const pf::DisplayObjectPtr& logo) {
    auto footer = matchScreen->getChild<pf::MovieClip>("footer");
    auto holder = footer ? footer->getChildByName("logo") : nullptr;
    if (!holder || !logo) return;
    // Hidden, the holder still gives its place and width for the sums below.
    holder->setVisible(false);
    // The previous logo leaves its parent first, so that two logos do not lie over each other.
    if (logo_ && logo_->parent()) logo_->parent()->removeChild(logo_.get());
    logo_ = logo;
    // Back to natural size before measuring. A 320 wide logo is scaled by 0.5 to fit 160; measured
    // again while scaled it would read 160 and get a factor of 1.
    logo->setScaleX(1);
    logo->setScaleY(1);
    const double w = logo->width();
    if (w > 0) {
        const double scale = holder->width() / w;
        logo->setScaleX(scale);
        logo->setScaleY(scale);
    }
    footer->addChild(logo);
    if (landscape_) {
        // Centred on the 1137 wide landscape design, less the footer's own x because the logo is
        // its child: 160 wide gives 488.5 with the footer at 0.
        logo->setX((1137 - logo->width()) / 2 - footer->x());
        logo->setY(holder->y() - 25);
    } else {
        logo->setX(holder->x() + (holder->width() - logo->width()) / 2);
        logo->setY(holder->y());
    }
}

void SpadesGameMatchScreen::setPlayerNick(const std::string& position, const std::string& nick) {
    const auto at = std::find(std::begin(PANEL_SEATS), std::end(PANEL_SEATS), position);
    // An unknown seat changes nothing, neither name nor picture.
    if (at == std::end(PANEL_SEATS)) return;
    write("player_name_" + std::to_string(at - std::begin(PANEL_SEATS)), nick);
    if (auto avatar = seatAvatar(position)) {
        avatar->gotoAndStop("inGame");
        // Loaded with a null picture for now; setPlayerImage loads it again with the seat avatar's
        // own picture.
        avatar->loadAvatar(nick, pf::Value::null(), position);
        avatar->setClickFeedback(false);
    }
}

void SpadesGameMatchScreen::setPlayerImage(const std::shared_ptr<Avatar>& from) {
    if (!from) return;
    if (auto avatar = seatAvatar(from->position))
        avatar->loadAvatar(from->playerName, from->avatarImg, from->position);
}

void SpadesGameMatchScreen::setUserVip(const pf::MapPtr& isVipMap) {
    for (const char* seat : PANEL_SEATS) {
        // A missing map, a missing seat or a value that is not a boolean hides the mark, so one
        // left from an earlier call does not stay.
        const pf::Value v = isVipMap && isVipMap->hasValue(seat) ? isVipMap->get(seat) : pf::Value(false);
        if (auto avatar = seatAvatar(seat))
            if (auto mark = avatar->getChildByName("bottom_left"))
                mark->setVisible(v.isBool() && v.toBoolean());
    }
}

}  // namespace zt
