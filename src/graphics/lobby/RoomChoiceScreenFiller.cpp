/*
 * Fills the room menu's performance, achievement and last-winner panels from server rows, which
 * are plain lists read by cell position. The cell helpers turn a short or malformed row into empty
 * text or zero, so the fill methods index without checking lengths first. Parts are looked up by
 * name and mostly tested before use, so a layout lacking one simply goes without it. The panels
 * are refilled in place, so old images and listeners are removed before new ones are added. The
 * one state kept between calls is a weak reference to the last rank icon.
 */
#include "graphics/lobby/RoomChoiceScreenFiller.h"
#include "graphics/lobby/LobbyParts.h"

#include <algorithm>
#include <vector>

#include "game/DIVUUser.h"
#include "game/GameTraits.h"
#include "graphics/component/AsyncImage.h"
#include "graphics/lobby/LobbyText.h"
#include "graphics/screen/Screen.h"
#include "graphics/screen/ScreenHooks.h"
#include "platform/display/InteractiveObject.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/TextField.h"
#include "utils/Logger.h"
#include "utils/ResourceBundle.h"

namespace zt {

namespace {

Logger& roomFillerLog() {
    static Logger& l = Logger::getLogger("RoomChoiceScreenFiller");
    return l;
}

// The cast makes the result null when the child is not a T, so callers test it before use.
template <class T = pf::DisplayObject>
std::shared_ptr<T> fillerPart(pf::DisplayObjectContainer& c, const std::string& name) {
    return std::dynamic_pointer_cast<T>(c.getChildByName(name));
}

// A cell past the end of the row and a null cell both read as empty text.
std::string text(const pf::List& row, size_t i) {
    return i < row.size() && !row[i].isNullish() ? row[i].toText() : std::string();
}

int integer(const pf::List& row, size_t i) {
    // std::stoi reads the leading number, so "12/30" gives 12. It throws on empty or non-numeric
    // text and on values too large for an int; both end as 0.
    try {
        return i < row.size() ? std::stoi(row[i].toText()) : 0;
    } catch (const std::exception&) {
        return 0;
    }
}

double fraction(const pf::List& row, size_t i) {
    if (i >= row.size()) return 0;
    const double v = row[i].toNumber();
    // NaN is the one value unequal to itself. It is tested first because std::clamp would hand it
    // back unchanged, and it would then reach the bar's geometry.
    return v != v ? 0 : std::clamp(v, 0.0, 1.0);
}

/// The loader of the last rank icon, removed by the next fill.
std::weak_ptr<pf::DisplayObject>& lastRankIcon() {
    // Weak, so this does not keep the image alive once the display list lets go of it. There is
    // one for all panels: filling any performance panel removes the icon placed by the previous
    // fill, even in another panel.
    static std::weak_ptr<pf::DisplayObject> icon;
    return icon;
}

}  // namespace

void RoomChoiceScreenFiller::populatePerformancePanel(const pf::Value& data, pf::MovieClip& mc,
                                                      const std::string& game) {
    // Runs before the data is checked, so the old icon goes even when the panel ends up hidden.
    // The parent is tested because the icon may already be detached.
    if (auto old = lastRankIcon().lock(); old && old->parent()) old->parent()->removeChild(old.get());
    if (!data.isList()) {
        // A null answer hides the panel quietly; only a value of some other type is logged.
        if (!data.isNullish())
            roomFillerLog().warn("Performance of {} is not a list: {}", game, data.toText());
        mc.setVisible(false);
        return;
    }
    mc.setVisible(true);
    const pf::List& row = *data.list();
    // Eleven cells are enough to hold the level (9) and its progress (10). The rank name (11),
    // achievement count (12) and icon (13) may still be absent and are handled separately.
    const bool full = row.size() >= 11;
    // The frame is set before the parts are looked up, so the lookups run against the layout being
    // shown.
    mc.gotoAndStop(full ? 1 : 2);
    auto left = fillerPart(mc, "leftPanel");
    auto right = fillerPart(mc, "rightPanel");
    auto self = std::static_pointer_cast<pf::DisplayObject>(mc.shared_from_this());
    if (full) {
        for (const char* n : {"rankLevel", "progress", "rankName"})
            if (auto p = fillerPart(mc, n)) p->setVisible(true);
        if (auto p = lobbyPart(right, "achievLabel")) p->setVisible(true);
        setLobbyText(self, "rankLevel", ResourceBundle::get("levelOnGame") + " " + text(row, 9));
        if (auto progress = fillerPart(mc, "progress")) {
            auto bar = lobbyPart(progress, "bar");
            auto total = lobbyPart(progress, "total");
            // The scale never reaches zero: progress 0 gives 0.001, while 0.25 stays 0.25.
            if (bar && total) bar->setScaleX(std::max(0.001, fraction(row, 10)));
        }
        setLobbyText(self, "rankName", text(row, 11));
        if (row.size() > 13 && !text(row, 13).empty()) {
            if (auto place = fillerPart<pf::DisplayObjectContainer>(mc, "icon")) {
                auto image = std::make_shared<AsyncImage>(text(row, 13), 0.4, true);
                place->addChild(image);
                lastRankIcon() = image;
            }
        }
    }
    // Games with their own victory label show two figures, from cells 0 and 3. The others show
    // cells 0 to 4 in the order of the names below, where defeat is cell 1.
    if (const GameTraits& traits = GameTraits::of(game); !traits.statsVictoryLabel.empty()) {
        setLobbyText(left, "victory", traits.statsVictoryLabel);
        setLobbyText(left, "defeat", traits.statsDefeatLabel);
        if (auto c = std::dynamic_pointer_cast<pf::DisplayObjectContainer>(left))
            Screen::translateTexts(c.get());
        for (const char* n : {"draw", "rounds", "left", "drawValue", "roundsValue", "leftValue"})
            if (auto p = lobbyPart(left, n)) p->setVisible(false);
        setLobbyText(left, "victoryValue", text(row, 0));
        setLobbyText(left, "defeatValue", text(row, 3));
    } else {
        const char* values[] = {"victoryValue", "defeatValue", "drawValue", "roundsValue", "leftValue"};
        for (size_t i = 0; i < 5; ++i) setLobbyText(left, values[i], text(row, i));
    }
    setLobbyText(right, "timeValue", text(row, 5));
    setLobbyText(right, "rankingValue", text(row, 6) + "º");
    setLobbyText(right, "pointsValue", text(row, 7));
    // A missing or null count shows as "--", which keeps it apart from a real 0.
    setLobbyText(right, "achievValue", row.size() > 12 && !row[12].isNullish() ? text(row, 12) : "--");
    setLobbyText(right, "trophyValue", text(row, 8));
    setLobbyText(self, "gameName", LobbyText::lower(ResourceBundle::get("performance")));
}

void RoomChoiceScreenFiller::populateAchievementPanel(const pf::Value& data, pf::DisplayObjectContainer& c,
                                                      int max, bool landscape) {
    // With no achievements only the boxes are hidden; the titles are left as they were.
    if (!data.isList() || data.list()->empty()) {
        for (int i = 1; i <= 4; ++i)
            if (auto box = fillerPart(c, "achieve_box_" + std::to_string(i))) box->setVisible(false);
        return;
    }
    auto self = std::static_pointer_cast<pf::DisplayObject>(c.shared_from_this());
    setLobbyText(self, "achievTitle", LobbyText::lower(ResourceBundle::get("achievementsUpper")));
    setLobbyText(fillerPart(c, "seeAchievements"), "seeAchievementsText",
                 ResourceBundle::get("seeAchievements"));
    std::vector<pf::ListPtr> inProgress, others;
    for (const auto& v : *data.list()) {
        if (!v.isList()) continue;
        const auto& row = *v.list();
        // Started but unfinished rows go first, in reverse order; the rest follow in the order
        // received. For example A 0/5, B 2/5, C 5/5, D 3/10 is drawn as D, B, A, C.
        const int now = integer(row, 5), need = integer(row, 6);
        (now > 0 && now < need ? inProgress : others).push_back(v.list());
    }
    std::reverse(inProgress.begin(), inProgress.end());
    inProgress.insert(inProgress.end(), others.begin(), others.end());
    // A max of zero or less sets no limit here, though the loop below still stops at four boxes.
    const size_t n = std::min(max <= 0 ? inProgress.size() : static_cast<size_t>(max), inProgress.size());
    std::string base = ResourceBundle::getConfig()->getString("imgs_url");
    for (size_t i = 0; i < n && i < 4; ++i) {
        auto box = fillerPart<pf::MovieClip>(c, "achieve_box_" + std::to_string(i + 1));
        if (!box) continue;
        const auto& row = *inProgress[i];
        box->setVisible(true);
        box->gotoAndStop(1);
        const int gift = integer(row, 7);
        if (auto label = lobbyPart(box, "giftLabel")) {
            label->setVisible(gift > 0);
            if (gift > 0) setLobbyText(label, "giftValue", std::to_string(gift));
        }
        if (auto holder = lobbyPart<pf::DisplayObjectContainer>(box, "imgPlaceHolder")) {
            while (holder->numChildren() > 1) holder->removeChildAt(1);
            auto image = std::make_shared<AsyncImage>(base + text(row, 1), 1, true);
            const double side = landscape ? 84 : 96;
            image->setFit(side, side);
            holder->addChild(image);
        }
        setLobbyText(box, "title", text(row, 0));
        setLobbyText(box, "desc", text(row, 2));
        setLobbyText(box, "progress", text(row, 5) + "/" + text(row, 6));
        // The bar slides in from the left: at 0 it stands wholly out of view.
        auto track = lobbyPart(box, "progressBar");
        auto bar = lobbyPart(track, "bar");
        auto total = lobbyPart(track, "total");
        // The offset is the bar's full travel. In portrait, with a total 393 wide, half progress
        // gives 196.5 - 393 = -196.5 and full progress gives 0.
        if (bar && total) bar->setX(fraction(row, 4) * total->width() - (landscape ? 490 : 393));
    }
}

// An unknown period gives an empty key, and the winners' title then names no period. The spelling
// "allways" is what callers must pass.
std::string RoomChoiceScreenFiller::periodKey(const std::string& type) {
    if (type == "day") return "daily";
    if (type == "week") return "weekly";
    if (type == "month") return "monthly";
    if (type == "year") return "yearly";
    if (type == "allways") return "level";
    return "";
}

void RoomChoiceScreenFiller::populateLastWinners(const pf::Value& data, pf::DisplayObjectContainer& winners,
                                                 const std::string& rankingType) {
    auto self = std::static_pointer_cast<pf::DisplayObject>(winners.shared_from_this());
    if (auto title = fillerPart<pf::InteractiveObject>(winners, "last")) title->setMouseEnabled(false);
    const std::string key = periodKey(rankingType);
    setLobbyText(self, "last",
                 LobbyText::lower(ResourceBundle::get("lastWinners")) + " " +
                     LobbyText::lower(key.empty() ? std::string() : ResourceBundle::get(key)));
    // All places are hidden before the data is checked, so a shorter or missing list leaves no
    // earlier winners showing.
    for (int i = 0; i < 4; ++i)
        if (auto p = fillerPart(winners, "player_" + std::to_string(i))) p->setVisible(false);
    if (!data.isList()) return;
    int i = 0;
    for (const auto& v : *data.list()) {
        if (i >= 4) break;
        if (!v.isList() || v.list()->empty()) continue;
        const auto& row = *v.list();
        // The index advances only for usable rows, so a bad row leaves no gap: an empty row, Ana,
        // null, Bob fills player_0 and player_1. A place missing from the layout still uses up its
        // number.
        auto place = fillerPart<pf::DisplayObjectContainer>(winners, "player_" + std::to_string(i++));
        if (!place) continue;
        place->setVisible(true);
        const std::string nick = text(row, 0);
        setLobbyText(place, "nick", nick);
        if (auto trophy = fillerPart<pf::DisplayObjectContainer>(*place, "trophy")) {
            trophy->removeChildren();
            if (!text(row, 1).empty()) trophy->addChild(std::make_shared<AsyncImage>(text(row, 1), 1, true));
            trophy->setMouseEnabled(false);
            trophy->setMouseChildren(false);
            place->addChild(trophy);
        }
        if (auto avatar = fillerPart<pf::DisplayObjectContainer>(*place, "avatar")) {
            avatar->setName("avatar");
            while (avatar->numChildren() > 1) avatar->removeChildAt(1);
            DIVUUser::getUserAvatar(nick, avatar);
            // Without this, each refill would add another click listener, and one click would also
            // open the cards of earlier winners. It has to come before the new listener and the
            // button feedback are added.
            avatar->removeAllEventListeners();
            // The listener lives with the avatar place, which the panel's next fill reuses.
            avatar->addEventListener(pf::MouseEvent::CLICK,
                                     [nick](pf::Event&) { ScreenHooks::hooks().openPlayerCard(nick); });
            Screen::addButtonFeedback(avatar.get());
        }
        // Adding the trophy again after the avatar is filled puts it last among the children, and
        // so drawn over the avatar.
        if (auto trophy = fillerPart(*place, "trophy")) place->addChild(trophy);
    }
}

}  // namespace zt
