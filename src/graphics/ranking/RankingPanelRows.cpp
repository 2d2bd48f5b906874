// The ranking panel's rows, their avatars and the position record in the local store.
#include <cctype>

#include "game/DIVUUser.h"
#include "graphics/ranking/RankingPanel.h"
#include "graphics/screen/Screen.h"
#include "platform/display/InteractiveObject.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/TextField.h"
#include "platform/loop/EventLoop.h"
#include "utils/Register.h"

namespace zt {

namespace {

// The cast matters: std::tolower is undefined for negative values, which a plain char may hold.
std::string lowerAscii(std::string s) {
    for (auto& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

void setText(const pf::DisplayObjectContainer& clip, const std::string& name, const std::string& value) {
    if (auto tf = clip.getChild<pf::TextField>(name)) tf->setText(value);
}


}  // namespace

// Names the stored position for one player and one set of filters, such as
// "ana_truco_week_points_friends". Without a signed-in user the key starts with "_". A change to
// the format orphans the positions already stored.
std::string RankingPanel::generateRegisterKey() const {
    auto user = DIVUUser::getInstance();
    std::string key = (DIVUUser::isLogged() && user ? user->alias : std::string()) + "_" +
                      lowerAscii(gameType) + "_" + lowerAscii(rankingTypeString);
    if (isSolitaire())
        key += "_" + std::to_string(selectedRankingSolitaire);
    else
        key += isFilterByCredits ? "_credits" : "_points";
    if (isFilterByFriends) key += "_friends";
    return key;
}

// Looks for the player's nick in rankingData, hides all cards and trophies, and fills the cards
// only when that nick was found. It then writes the labels, records the position if the record is
// old, and opens the page buttons that pageClicked had closed.
void RankingPanel::populateRanking() {
    if (emptyResult_) return;
    auto user = DIVUUser::getInstance();
    const bool signedIn = DIVUUser::isLogged() && user;
    const std::string alias = signedIn ? user->alias : std::string();
    int position = -1;
    if (signedIn)
        for (const auto& row : rankingData) {
            // An empty entry ends the search for the player, while the drawing loop below merely
            // skips it.
            if (!row) break;
            if (row->nick == alias) {
                position = row->position;
                break;
            }
        }
    const bool found = position != -1;
    const std::string key = generateRegisterKey();
    Register& store = Register::getInstance();
    const int64_t now = pf::EventLoop::current().wallNow();
    const pf::Value stamp = store.getValue(key + "_lastUpdateTime");
    // A missing stamp, or one that is not a number, counts as old, so the first result for a key
    // is recorded at once.
    const bool stale = !stamp.isNumeric() || stamp.toNumber() < static_cast<double>(now - RECORD_REFRESH_MS);
    for (int i = 1; i <= 3; ++i)
        if (auto t = getChildByName("trofeu" + std::to_string(i))) t->setVisible(false);
    // Hiding everything first means that a page with fewer than six rows leaves no card of the
    // earlier page behind.
    for (int i = 1; i <= 6; ++i)
        if (auto c = getChildByName("card" + std::to_string(i))) c->setVisible(false);
    if (found) {
        for (size_t i = 0; i < rankingData.size() && i < 6; ++i) {
            auto card = getChild<pf::MovieClip>("card" + std::to_string(i + 1));
            if (!card || !rankingData[i]) continue;
            const RankingRow& row = *rankingData[i];
            fillCard(card, row, row.nick == alias);
            // Index 0 is card1, which has no trophy. For i = 2 the row is on card3, and a position
            // of 3 shows trofeu2 at its frame 3.
            if (i >= 1 && i <= 3 && row.position >= 1 && row.position <= 3)
                if (auto trophy = getChild<pf::MovieClip>("trofeu" + std::to_string(i))) {
                    trophy->gotoAndStop(row.position);
                    trophy->setVisible(true);
                }
        }
    }
    drawLabels();
    if (stale) {
        // The position and its stamp are written together, so the next write waits for
        // RECORD_REFRESH_MS. A player not found is recorded as -1.
        store.setValue(key, pf::Value(found ? position : -1));
        store.setValue(key + "_lastUpdateTime", pf::Value(static_cast<double>(now)));
        store.save();
    }
    Screen::removeSimpleLoading();
    pagesEnabled = true;
}

void RankingPanel::drawLabels() {
    setText(*this, "title", text("rankingUpper"));
    // In order of combo1 to combo3. For Solitaire kind 2 the duel text wins over whatever
    // measureLabel_ holds.
    const std::string labels[] = {
        isSolitaire() && selectedRankingSolitaire == 2 ? text("duel") : measureLabel_, periodLabel_,
        scopeLabel_};
    for (int i = 0; i < 3; ++i)
        if (auto combo = getChild<pf::DisplayObjectContainer>("combo" + std::to_string(i + 1)))
            if (auto label = combo->getChild<pf::TextField>("labelText")) {
                label->setText(labels[i]);
                label->setMouseEnabled(false);
            }
}

void RankingPanel::fillCard(const pf::MovieClipPtr& card, const RankingRow& row, bool own) {
    // Orientation and ownership make the label: the own row in landscape is "land2".
    card->gotoAndStop(std::string(landscape ? "land" : "port") + (own ? "2" : "1"));
    card->setVisible(true);
    setText(*card, "pos", std::to_string(row.position));
    // Shown as the server gives them; the field's box bounds what shows.
    setText(*card, "nick", row.nick.empty() ? "-" : row.nick);
    setText(*card, "pts", row.value.empty() ? "0" : row.value);
    auto user = DIVUUser::getInstance();
    // The own row also gets the crown when the local user says so, even if the row's flag is off.
    if (auto vip = card->getChildByName("vip"))
        vip->setVisible(row.vip || (own && user && user->passportUser()));
    setAvatarImage(card->getChildByName("avatarCase"), row.nick);
    // A row card takes no tap of its own: only its picture opens the player card.
    card->removeEventListeners(pf::MouseEvent::CLICK);
    card->setButtonMode(false);
}

// Cards are reused from page to page, so the picture and listeners of the earlier player have to
// go before the new ones come.
void RankingPanel::setAvatarImage(const pf::DisplayObjectPtr& avatarCase, const std::string& nick) {
    auto holder = std::dynamic_pointer_cast<pf::DisplayObjectContainer>(avatarCase);
    auto avatar = holder ? holder->getChild<pf::DisplayObjectContainer>("avatar") : nullptr;
    if (!avatar) return;
    // The placeholder stays; the picture of the row's earlier player goes.
    while (avatar->numChildren() > 1) avatar->removeChildAt(1);
    avatar->setName("avatar");
    if (!nick.empty()) DIVUUser::getUserAvatar(nick, avatar);
    // Without this, each refill would add one more click listener, and a tap would also open
    // earlier players' cards. The button feedback is therefore added after it.
    avatar->removeAllEventListeners();
    std::weak_ptr<pf::DisplayObject> weak = weak_from_this();
    // The nick is copied and the panel held weakly, so the listener neither depends on the row
    // data nor keeps the panel alive. The tap stops here and does not reach the card.
    avatar->addEventListener(pf::MouseEvent::CLICK, [weak, nick](pf::Event& e) {
        e.stopPropagation();
        auto me = std::dynamic_pointer_cast<RankingPanel>(weak.lock());
        if (me && me->openProfile && !nick.empty()) me->openProfile(nick);
    });
    Screen::addButtonFeedback(avatar.get());
}

}  // namespace zt
