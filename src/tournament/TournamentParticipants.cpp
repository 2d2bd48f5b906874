/*
 * Keeps the nicks of a tournament's participants and draws them as a collapsed box or an open,
 * paged list. update sorts the nicks into friends_ and others_ and gathers them all in pending_,
 * which becomes shownList_ at once when the box is collapsed and otherwise on the next open or
 * close. Pages and search read shownList_, the strip puts friends_ before it, and rows_ holds the
 * rows on display. attach has to bind a box first, and again after each rebuild.
 */
#include "tournament/TournamentParticipants.h"

#include <algorithm>

#include "connection/DIVUSharedController.h"
#include "game/DIVUUser.h"
#include "graphics/chat/messaging/UserInteractionScreen.h"
#include "graphics/lobby/SearchScreen.h"
#include "graphics/screen/Screen.h"
#include "graphics/shell/ShellLayout.h"
#include "platform/display/FocusEvent.h"
#include "platform/display/KeyboardEvent.h"
#include "tournament/TournamentCalls.h"
#include "tournament/TournamentParts.h"
#include "tournament/TournamentPreScreen.h"
#include "tournament/TournamentRoomClips.h"
#include "tournament/TournamentText.h"
#include "utils/ResourceBundle.h"
#include "utils/ZTStringUtils.h"

namespace zt {

using namespace tparts;

namespace {

bool isBot(const std::string& nick) {
    return nick.find("bot-") != std::string::npos || nick == "bot";
}

}  // namespace

void TournamentParticipants::attach(pf::MovieClipPtr box, bool landscape, bool privateTournament,
                                    std::string placeholder) {
    // Handlers and rows of the former box go before box_ is replaced. The nick lists stay, so a
    // rotated room can show its players without waiting for the server.
    owner_.cancelAll();
    clearRows();
    box_ = std::move(box);
    landscape_ = landscape;
    private_ = privateTournament;
    placeholder_ = std::move(placeholder);
    pageSize_ = landscape ? 2 : 5;
    nameSpaced_ = false;
    // The new box has its own place for the first name, so drawOthersLabel must measure it afresh.
    firstNameY_.reset();
    if (!box_) return;
    // Frames 1 and 3 are the collapsed looks, upright and lying; 2 and 4 are the open ones, which
    // is what expanded tests.
    box_->gotoAndStop(landscape_ ? 3 : 1);
    arm();
    drawStrip();
    drawOthersLabel();
}

bool TournamentParticipants::expanded() const {
    return box_ && (box_->currentFrame() == 2 || box_->currentFrame() == 4);
}

// Wires the collapsed look; close calls it again after going back to that frame. A private
// tournament hides the invite button.
void TournamentParticipants::arm() {
    setText(box_, "inviteLabel", ResourceBundle::get("inviteToGame"));
    if (auto invite = part(box_, "inviteBtn")) {
        invite->setVisible(!private_);
        ShellLayout::onTap(invite, owner_, [] {
            auto panel = std::make_shared<SearchScreen>(true);
            panel->scale();
            if (Screen* a = Screen::activeScreen()) a->addChild(panel);
        });
    }
    setText(box_, "showPlayers", ResourceBundle::get("showPlayers"));
    ShellLayout::onTap(part(box_, "expandBtn"), owner_, [this] { open(); });
    ShellLayout::onTap(part(box_, "showPlayersBtn"), owner_, [this] { open(); });
}

// ------------------------------------------------------------------ updates

void TournamentParticipants::update(int, const pf::Value& nicks, const pf::Value& friendsMap,
                                    const pf::Value& blocked) {
    friends_.clear();
    others_.clear();
    pending_.clear();
    // An open list keeps its shownList_, so the paging indexes stay valid. The newest nicks wait
    // in pending_, which each update rebuilds from scratch.
    canUpdateList_ = !expanded();
    if (canUpdateList_) shownList_.clear();
    if (nicks.isList() && !nicks.list()->empty()) {
        for (const auto& n : *nicks.list()) {
            const std::string nick = n.toText();
            if (blocked.isMap() && blocked.map()->hasValue(nick)) continue;
            const bool isFriend = friendsMap.isMap() && friendsMap.map()->get(nick).toBoolean();
            (isFriend ? friends_ : others_).push_back(nick);
            pending_.push_back(nick);
        }
        drawStrip();
        drawOthersLabel();
    }
    if (canUpdateList_) {
        shownList_ = pending_;
        pending_.clear();
    }
}

void TournamentParticipants::drawStrip() {
    if (!box_) return;
    std::vector<std::string> candidates;
    auto add = [&](const std::string& n) {
        if (std::find(candidates.begin(), candidates.end(), n) == candidates.end()) candidates.push_back(n);
    };
    // With nobody known the user stands in for the list. The alias is empty when there is no user,
    // and openPlayerCard then ignores the tap.
    if (friends_.empty() && others_.empty()) add(alias());
    for (const auto& f : friends_) add(f);
    if (candidates.size() < 6)
        for (const auto& n : shownList_) add(n);
    auto strip = part<pf::MovieClip>(box_, "avatarStrip");
    if (candidates.empty() || !strip) return;
    // Three candidates give frame 3 with avatars 1 to 3 shown and the fourth hidden; nine give
    // frame 5, the highest used, with four avatars.
    strip->gotoAndStop(static_cast<int>(std::min<size_t>(candidates.size(), 5)));
    for (size_t i = 0; i < 4; ++i) {
        auto place = part<pf::MovieClip>(strip, "avatar" + std::to_string(i + 1));
        if (!place) continue;
        place->setVisible(i < candidates.size());
        if (i >= candidates.size()) continue;
        const std::string nick = candidates[i];
        DIVUUser::getUserAvatar(nick, place);
        ShellLayout::onTap(place, owner_, [nick] { openPlayerCard(nick); });
    }
    setText(box_, "firstName", candidates.front());
}

void TournamentParticipants::drawOthersLabel() {
    auto label = part(box_, "others");
    if (!label) return;
    label->setVisible(true);
    // The first nick is on display by itself, so it is taken off the count: 8 users read as 7
    // others, while 1 or 0 users count as none.
    const int others = TournamentPreScreen::usersCountValue() - 1;
    auto first = part(box_, "firstName");
    // Measured once per box. The shift below starts from this value each time, so repeated calls
    // do not push the name further.
    if (first && !firstNameY_) firstNameY_ = first->y();
    // With no others the first name takes the others' room, shifted once from its own place.
    nameSpaced_ = others <= 0;
    setText(box_, "others",
            others > 0 ? ResourceBundle::get("tournamentTotalOfPlayers", others) : std::string());
    if (first && firstNameY_) first->setY(*firstNameY_ + (nameSpaced_ ? (landscape_ ? 50 : 95) : 0));
}

// ------------------------------------------------------------------ the open list

void TournamentParticipants::open() {
    if (!box_) return;
    if (!pending_.empty()) {
        shownList_ = pending_;
        pending_.clear();
    }
    box_->gotoAndStop(landscape_ ? 4 : 2);
    // drawMorePlayers stretches this background with each page, so a new opening resets its scale.
    if (auto bg = part(box_, "listBg")) bg->setScaleY(1);
    show(box_, "notFound", false);
    ShellLayout::onTap(part(box_, "collapseBtn"), owner_, [this] { close(); });
    ShellLayout::onTap(part(box_, "searchBtn"), owner_, [this] { search(textOf(box_, "searchField")); });
    if (auto field = part<pf::TextField>(box_, "searchField")) {
        field->setText(placeholder_);
        std::weak_ptr<pf::TextField> weak = field;
        // Each key searches at once; key code 13 (Enter) first writes the trimmed text back into
        // the field. The field is held weakly because the handler is registered on the field
        // itself.
        field->addEventListener(
            pf::KeyboardEvent::KEY_UP,
            [this, weak](pf::Event& e) {
                auto f = weak.lock();
                if (!f) return;
                if (auto* k = dynamic_cast<pf::KeyboardEvent*>(&e); k && k->keyCode == 13)
                    f->setText(ZTStringUtils::trim(f->text()));
                search(f->text());
            },
            owner_);
        field->addEventListener(
            pf::FocusEvent::FOCUS_IN,
            [this, weak](pf::Event&) {
                if (auto f = weak.lock(); f && f->text() == placeholder_) f->setText("");
            },
            owner_);
        field->addEventListener(
            pf::FocusEvent::FOCUS_OUT,
            [this, weak](pf::Event&) {
                auto f = weak.lock();
                // Only an emptied field brings back the placeholder and the first page; a field
                // with text keeps its results.
                if (!f || !f->text().empty()) return;
                f->setText(placeholder_);
                firstPage();
            },
            owner_);
    }
    firstPage();
    // Sent last, since the listener measures the box and the rows have to be in it by then.
    if (onChange) onChange(Change::Opened);
}

void TournamentParticipants::close() {
    if (!box_) return;
    // Taken over before drawStrip, so the strip can already show nicks that arrived while the list
    // was open.
    if (!pending_.empty()) {
        shownList_ = pending_;
        pending_.clear();
    }
    clearRows();
    box_->gotoAndStop(landscape_ ? 3 : 1);
    arm();
    drawStrip();
    drawOthersLabel();
    if (onChange) onChange(Change::Closed);
}

void TournamentParticipants::clearRows() {
    for (const auto& r : rows_)
        if (r->parent()) r->parent()->removeChild(r.get());
    rows_.clear();
}

void TournamentParticipants::firstPage() {
    clearRows();
    // One row beyond pageSize_ is drawn. Upright with 20 players the first page holds rows 0 to 5,
    // and drawMorePlayers adds 6 to 11, then 12 to 17, then 18 and 19.
    const size_t n = std::min(shownList_.size(), static_cast<size_t>(pageSize_ + 1));
    for (size_t i = 0; i < n; ++i) addRow(shownList_[i], static_cast<int>(i));
}

void TournamentParticipants::drawMorePlayers() {
    if (!expanded() || shownList_.size() <= rows_.size()) return;
    const size_t from = rows_.size();
    const size_t to = std::min(shownList_.size(), from + static_cast<size_t>(pageSize_ + 1));
    if (auto bg = part(box_, "listBg")) {
        const size_t coming = std::min(shownList_.size() - from, static_cast<size_t>(pageSize_));
        bg->setHeight(bg->height() + static_cast<double>(coming) * TournamentRoomClips::PLAYER_INFO_HEIGHT);
    }
    for (size_t i = from; i < to; ++i) addRow(shownList_[i], static_cast<int>(i));
    if (onChange) onChange(Change::MorePage);
}

void TournamentParticipants::addRow(const std::string& nick, int position) {
    auto list = part<pf::DisplayObjectContainer>(box_, "listArea");
    if (!list) return;
    auto row = TournamentRoomClips::playerInfo();
    // The name is the row's key: rowNicks and row identify players by it.
    row->setName(nick);
    row->setY(position * TournamentRoomClips::PLAYER_INFO_HEIGHT);
    setText(row, "nick", nick);
    if (auto avatar = part<pf::MovieClip>(row, "avatar")) {
        DIVUUser::getUserAvatar(nick, avatar);
        ShellLayout::onTap(avatar, owner_, [nick] { openPlayerCard(nick); });
    }
    auto button = part<pf::MovieClip>(row, "button");
    const bool other = std::find(others_.begin(), others_.end(), nick) != others_.end();
    if (button) {
        button->gotoAndStop(other ? 1 : 3);
        if (other) {
            std::weak_ptr<pf::MovieClip> weak = button;
            ShellLayout::onTap(button, owner_, [weak, nick] {
                auto b = weak.lock();
                // Frame 2 marks a request already sent, so a second tap sends nothing.
                if (!b || b->currentFrame() != 1) return;
                b->gotoAndStop(2);
                setText(b, "text", ResourceBundle::get("tournamentInvitationSent"));
                TournamentCalls::ask(std::string(TournamentCalls::LOGIN_HANDLER) + ".addFriend",
                                     {pf::Value(nick)}, pf::OwnerRef(), {});
            });
        }
    }
    list->addChild(row);
    rows_.push_back(row);
}

void TournamentParticipants::search(const std::string& text) {
    const std::string query = TournamentText::lower(ZTStringUtils::trim(text));
    // A field still showing the placeholder is not a query. The test for an empty placeholder_ is
    // needed because find with an empty string matches any text.
    if (shownList_.empty() || (!placeholder_.empty() && text.find(placeholder_) != std::string::npos)) {
        show(box_, "notFound", true);
        setText(box_, "notFound", ResourceBundle::get("playerNoMsg"));
        return;
    }
    show(box_, "notFound", false);
    clearRows();
    int position = 0;
    // Matches get positions of their own and so stack from the top without gaps: among red, blue
    // and redwood, "red" gives rows 0 and 1. An empty query matches all nicks, and the results are
    // not paged.
    for (const auto& nick : shownList_)
        if (nick.find(query) != std::string::npos) addRow(nick, position++);
    if (position == 0) {
        show(box_, "notFound", true);
        setText(box_, "notFound", ResourceBundle::get("playerNoMsg"));
    }
}

std::vector<std::string> TournamentParticipants::rowNicks() const {
    std::vector<std::string> out;
    for (const auto& r : rows_) out.push_back(r->name());
    return out;
}

pf::MovieClipPtr TournamentParticipants::row(const std::string& nick) const {
    for (const auto& r : rows_)
        if (r->name() == nick) return r;
    return nullptr;
}

void TournamentParticipants::languageChanged() {
    drawOthersLabel();
    setText(box_, "inviteLabel", ResourceBundle::get("inviteToGame"));
}

// Static, and its callers copy the nick into their handlers, so opening a card needs nothing from
// the box.
void TournamentParticipants::openPlayerCard(const std::string& nick) {
    Screen* a = Screen::activeScreen();
    auto user = DIVUUser::getInstance();
    if (!a || a->is(ScreenKind::UserInteraction) || nick.empty() || !user || user->id == "-1" || isBot(nick))
        return;
    a->addScreen(std::make_shared<UserInteractionScreen>(nick), true);
}

}  // namespace zt
