/*
 * Fills a panel of four rank slots from scores, names and VIP flags that are kept by seat name.
 * New totals are ranked lowest first, and that ranking then drives what each slot shows: total,
 * player, seat colour, VIP badge and the points of the hand. The ranking stays in
 * `currentRankedPositions`, so a later change to one seat's data lands in the slot the seat holds
 * at that moment. Totals must be stored before the end check runs, because the check reads them
 * back by ranked seat. Child clips are looked up by name, and one that is absent is passed over.
 */
#include "hearts/HeartsGameMatchScreen.h"

#include <algorithm>

#include "avatar/Avatar.h"
#include "graphics/screen/Screen.h"
#include "hearts/HeartsClips.h"
#include "platform/display/ClipLibrary.h"
#include "platform/display/TextField.h"
#include "utils/ResourceBundle.h"

namespace zt {

namespace {

// The logo's band at the panel's top, above the column heads (in the panel's space, its centre at 0).
constexpr double LOGO_BAND_TOP = -194;
// With its top at -194 the band ends at y = -144.
constexpr double LOGO_BAND_HEIGHT = 50;
constexpr double LOGO_BAND_WIDTH = 360;

std::string heartsText(const std::string& key) {
    return ResourceBundle::getMessages()->getString(key);
}

}  // namespace

// The clip is put on its orientation's frame before any child is looked up, so the lookups see
// that frame's children.
HeartsGameMatchScreen::HeartsGameMatchScreen(bool landscape) {
    matchScreen = HeartsClips::matchScreen(landscape);
    matchScreen->gotoAndStop(landscape ? "landscape" : "portrait");
    if (auto t = matchScreen->getChild<pf::TextField>("matchPtsText")) t->setText(heartsText("match"));
    if (auto t = matchScreen->getChild<pf::TextField>("totalText")) t->setText(heartsText("total"));
    // Winner marks start hidden here; checkEndGame is what shows them.
    for (const auto& slot : slots())
        if (auto mark = part(slot, "Winner")) mark->setVisible(false);
    setGameLogo();
}

const HeartsGameMatchScreen::Seats& HeartsGameMatchScreen::positions() {
    static const Seats seats = {"SOUTH", "WEST", "NORTH", "EAST"};
    return seats;
}

// The index is the rank: slot i shows the seat at ranked[i].
const HeartsGameMatchScreen::Seats& HeartsGameMatchScreen::slots() {
    static const Seats names = {"firstPlayer", "secondPlayer", "thirdPlayer", "fourthPlayer"};
    return names;
}

// The child's name is slot and suffix joined, so "firstPlayer" and "Total" give
// "firstPlayerTotal". Callers test the result for null before using it.
pf::DisplayObjectPtr HeartsGameMatchScreen::part(const std::string& slot, const std::string& suffix) const {
    return matchScreen->getChildByName(slot + suffix);
}

// A child that is absent or is not a text field makes the cast null, and the text is dropped.
void HeartsGameMatchScreen::write(const std::string& slot, const std::string& suffix,
                                  const std::string& text) {
    if (auto t = std::dynamic_pointer_cast<pf::TextField>(part(slot, suffix))) t->setText(text);
}

// Writes the two headings again with a colon, which the constructor leaves out, and takes the logo
// anew so that both follow the current locale.
void HeartsGameMatchScreen::setTexts() {
    if (auto t = matchScreen->getChild<pf::TextField>("matchPtsText")) t->setText(heartsText("match") + ":");
    if (auto t = matchScreen->getChild<pf::TextField>("totalText")) t->setText(heartsText("total") + ":");
    setGameLogo();
}

void HeartsGameMatchScreen::setGameLogo() {
    // One logo at a time: the locale's own, or the base locale's where it has none.
    if (logo_ && logo_->parent()) logo_->parent()->removeChild(logo_.get());
    std::string name = "logo_hearts_" + ResourceBundle::getUserPreferredLocale();
    if (!pf::ClipLibrary::has(name)) name = "logo_hearts_pt_BR";
    // If no clip comes back, `logo_` stays null and the panel stands without a logo.
    logo_ = pf::ClipLibrary::create(name);
    if (!logo_) return;
    // Whatever the locale's art, the logo stands in the band above the column heads, shrunk to fit it,
    // so that no row's numbers lie under it.
    const pf::Rectangle art = logo_->getBounds(logo_.get());
    // The smallest ratio wins and 1 caps it, so art is never enlarged: 720 × 50 gives min(1, 0.5,
    // 1) = 0.5. Empty art keeps 1, as its size cannot serve as a divisor.
    const double scale =
        art.isEmpty() ? 1 : std::min({1.0, LOGO_BAND_WIDTH / art.width, LOGO_BAND_HEIGHT / art.height});
    logo_->setScale(scale);
    // Moves the art's own centre to x = 0 even when its bounds do not start at 0: with x 10, width
    // 200 and scale 0.5 the logo goes to -55, and the art spans -50 to 50.
    logo_->setX(-(art.x + art.width / 2) * scale);
    logo_->setY(LOGO_BAND_TOP - art.y * scale);
    matchScreen->addChild(logo_);
}

// Stores the hand's points and writes them under the present ranking; only new totals change the
// order of the slots.
void HeartsGameMatchScreen::updateScore(int south, int west, int north, int east) {
    const int values[] = {south, west, north, east};
    for (size_t i = 0; i < positions().size(); ++i) currentScoresByPosition[positions()[i]] = values[i];
    renderCurrentScores(currentRankedPositions);
}

void HeartsGameMatchScreen::updateTotalScore(int south, int west, int north, int east) {
    const int values[] = {south, west, north, east};
    for (size_t i = 0; i < positions().size(); ++i) totalScoresByPosition[positions()[i]] = values[i];
    const Seats ranked = getRankedPositions(totalScoresByPosition);
    for (size_t i = 0; i < slots().size(); ++i)
        write(slots()[i], "Total", std::to_string(totalScoresByPosition[ranked[i]]));
    // The ranking becomes the current one before the hand's points are written again, since a slot
    // may now hold another seat.
    applySlots(ranked);
    renderCurrentScores(ranked);
    checkEndGame(south, west, north, east, ranked);
}

// The order here is south, north, west, east, unlike the score methods, so the seats are assigned
// by name and not through positions().
void HeartsGameMatchScreen::setAvatars(const AvatarPtr& south, const AvatarPtr& north, const AvatarPtr& west,
                                       const AvatarPtr& east) {
    avatarsByPosition["SOUTH"] = south;
    avatarsByPosition["NORTH"] = north;
    avatarsByPosition["WEST"] = west;
    avatarsByPosition["EAST"] = east;
    applySlots(currentRankedPositions);
}

// Every seat is rewritten: a null map, a missing seat or a value that is not a boolean all count
// as not VIP.
void HeartsGameMatchScreen::setUserVip(const pf::MapPtr& isVipMap) {
    for (const auto& seat : positions()) {
        const pf::Value v = isVipMap && isVipMap->hasValue(seat) ? isVipMap->get(seat) : pf::Value(false);
        isVipByPosition[seat] = v.isBool() && v.toBoolean();
    }
    applySlots(currentRankedPositions);
}

// Changes only the text on the slot the seat holds now. The nick is not stored, so the next
// applySlots writes the avatar's name again where the seat has one.
void HeartsGameMatchScreen::setPlayerNick(const std::string& position, const std::string& nick) {
    std::string seat = position;
    // The unsigned char parameter matters: std::toupper is undefined for negative values other
    // than EOF.
    std::transform(seat.begin(), seat.end(), seat.begin(), [](unsigned char c) { return std::toupper(c); });
    const auto at = std::find(currentRankedPositions.begin(), currentRankedPositions.end(), seat);
    if (at == currentRankedPositions.end()) return;
    const std::string& slot = slots()[static_cast<size_t>(at - currentRankedPositions.begin())];
    write(slot, "Name", nick);
    if (auto avatar = std::dynamic_pointer_cast<pf::MovieClip>(part(slot, "Avatar")))
        avatar->gotoAndStop("inGame");
}

// For south 12, west 30, north 12, east 5 the result is EAST, SOUTH, NORTH, WEST.
HeartsGameMatchScreen::Seats HeartsGameMatchScreen::getRankedPositions(const Scores& scores) {
    Seats ranked = positions();
    auto scoreOf = [&scores](const std::string& seat) {
        const auto it = scores.find(seat);
        return it == scores.end() ? 0 : it->second;
    };
    // A stable sort keeps equal scores in seat order.
    std::stable_sort(ranked.begin(), ranked.end(),
                     [&](const std::string& a, const std::string& b) { return scoreOf(a) < scoreOf(b); });
    return ranked;
}

// Slots stay in place and players move between them, so name, picture, colour and badge are set
// again for each slot. A seat without an avatar leaves the slot's name, picture and colour
// untouched.
void HeartsGameMatchScreen::applySlots(const Seats& ranked) {
    currentRankedPositions = ranked;
    for (size_t i = 0; i < slots().size(); ++i) {
        const std::string& slot = slots()[i];
        const std::string& seat = ranked[i];
        auto avatar = std::dynamic_pointer_cast<Avatar>(part(slot, "Avatar"));
        const auto known = avatarsByPosition.find(seat);
        if (known != avatarsByPosition.end() && known->second) {
            const auto& from = known->second;
            const std::string& name = from->lastName.empty() ? from->playerName : from->lastName;
            if (avatar) avatar->loadAvatar(name, from->avatarImg, seat);
            write(slot, "Name", name);
            applyPlayerColor(slot, seat);
        }
        // Done even for a seat without an avatar, as the slot may still show the badge of the seat
        // it held before.
        if (avatar)
            if (auto badge = avatar->getChildByName("bottom_right")) badge->setVisible(isVipByPosition[seat]);
    }
}

void HeartsGameMatchScreen::renderCurrentScores(const Seats& ranked) {
    for (size_t i = 0; i < slots().size(); ++i) {
        const auto it = currentScoresByPosition.find(ranked[i]);
        write(slots()[i], "Current", std::to_string(it == currentScoresByPosition.end() ? 0 : it->second));
    }
}

// Totals of 52, 10, 31 and 10 pass the limit of 50, so west and east, both on the lowest total 10,
// are marked. The limit is tested on the highest total, the mark goes by the lowest.
void HeartsGameMatchScreen::checkEndGame(int south, int west, int north, int east, const Seats& ranked) {
    const int values[] = {south, west, north, east};
    const int highest = *std::max_element(std::begin(values), std::end(values));
    if (highest < GAME_END_POINTS) return;
    const int lowest = *std::min_element(std::begin(values), std::end(values));
    for (size_t i = 0; i < slots().size(); ++i)
        if (totalScoresByPosition[ranked[i]] == lowest)
            if (auto mark = part(slots()[i], "Winner")) mark->setVisible(true);
}

void HeartsGameMatchScreen::applyPlayerColor(const std::string& slot, const std::string& position) {
    auto label = std::dynamic_pointer_cast<pf::MovieClip>(part(slot, "Label"));
    if (!label) return;
    const auto at = std::find(positions().begin(), positions().end(), position);
    // Frames count from 1, so WEST at index 1 takes frame 2. An unknown seat leaves the frame as
    // it is.
    if (at != positions().end()) label->gotoAndStop(static_cast<int>(at - positions().begin()) + 1);
}

}  // namespace zt
