// The turn timers the Conquián table offers. The offline engine never starts one; they are kept for
// a controller that does, each published by name with the table's other calls.
#include "avatar/Avatar.h"
#include "conquian/ConquianGameScreen.h"
#include "graphics/table/TableText.h"
#include "graphics/table/TableTurns.h"
#include "platform/display/MovieClip.h"
#include "platform/tween/Tween.h"

namespace zt {

namespace {

void hideTimerGlow(const std::shared_ptr<Avatar>& avatar) {
    if (!avatar) return;
    if (auto glow = avatar->getChildByName("glow")) glow->setVisible(false);
}

}  // namespace

void ConquianGameScreen::showNewPlayTimeConquian(int playTime, const std::string& seat) {
    const std::string own = TableText::upperKey(seat);
    for (const auto& s : directions) {
        if (s == own) continue;
        if (auto light = getPlayerLight(s)) light->setVisible(false);
        hideTimerGlow(getSeatAvatar(s));
    }
    showNewPlayTime(playTime, own, getSeatAvatar(own));
}

void ConquianGameScreen::showAllPlayerTimers() {
    for (const auto& s : directions) {
        const std::string nick = getNick(s);
        if (nick.substr(0, nick.find('-')) == "bot") continue;
        turns().setAutomaticPlayWithBots(true);
        currentPlayerPosition = s;
        showNewPlayTime(ALL_TIMERS_MS, s, getSeatAvatar(s), true);
    }
}

void ConquianGameScreen::showNewPlayTime(int playTime, const std::string& pos,
                                         const std::shared_ptr<Avatar>& avatar, bool forceSouthPlayTime) {
    const std::string seat = TableText::upperKey(pos);
    if (seat == myPlayerPos && !forceSouthPlayTime) {
        auto light = getPlayerLight(seat);
        // The pulse on the user's picture calls back here, forced.
        if (!light || !light->visible()) {
            newCurrentPlayerAnim(avatar, playTime, seat);
            return;
        }
    }
    if (turns().restartBar(seat)) return;
    // Unlike the other tables, a late start still runs for its seat, the other seats' bars and the
    // glow's frame are left as they are, and the bar shows at the training table too.
    std::weak_ptr<Avatar> weakAvatar = avatar;
    animTimeline->append(pf::Tween::delayedCall(
        0.1,
        [this, playTime, seat, weakAvatar] {
            auto av = weakAvatar.lock();
            if (av)
                if (auto glow = av->getChildByName("glow")) glow->setVisible(true);
            auto light = getPlayerLight(seat);
            if (playTime >= 0) {
                if (seat == myPlayerPos)
                    if (auto bar = light ? light->getChild<pf::MovieClip>("bar") : nullptr)
                        bar->gotoAndStop(1);
                turns().startBar(seat, av, playTime);
            }
            if (turns().isAutomaticPlayEnabled() && light) {
                light->setAlpha(1);
                light->setVisible(true);
            }
        },
        {.owner = owner()}));
}

void ConquianGameScreen::beginRefreshFull() {
    for (const auto& s : directions) {
        const std::string lower = TableText::lowerKey(s);
        auto picture = getObj("avatar_hide_" + lower);
        auto spot = marker("avatar_game_" + lower);
        if (!picture || !spot) continue;
        pf::Tween::killTweensOf(*picture);
        picture->setX(spot->x());
        picture->setY(spot->y());
        picture->setScaleX(spot->scaleX());
        picture->setScaleY(spot->scaleY());
    }
    gameBegan = true;
    turns().setAutomaticPlayWithBots(true);
    for (const char* name : {"divisor1", "divisor2"})
        if (auto line = marker(name)) line->setVisible(true);
}

}  // namespace zt
