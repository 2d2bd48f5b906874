/*
 * Keeps who sits where at one table and turns the room's seat lists into as little redrawing as
 * possible. A list goes through applyUsers: if it matches `users` only the seats are repainted,
 * otherwise they are cleared and each nick passes through addPerson and seat, which stores it,
 * repaints and asks for the picture. The subclass supplies updateChairs and fills `avatars`.
 * Pictures and the profile button finish later, so their callbacks check that their target still
 * exists.
 */
#include "graphics/lobby/TableWidget.h"

#include <algorithm>
#include <functional>

#include "game/DIVUUser.h"
#include "graphics/lobby/TableRoom.h"
#include "platform/display/ClipLibrary.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Shape.h"
#include "platform/loop/EventLoop.h"
#include "platform/tween/Tween.h"
#include "utils/Logger.h"

namespace zt {

namespace {

Logger& tableWidgetLog() {
    return Logger::getLogger("graphics::TableWidget");
}

/// A colour of a nick: the same player always looks the same.
uint32_t nickColor(const std::string& nick) {
    // The hash is taken modulo the palette's length, 7 here, which sizeof counts, so a colour can
    // be added without touching the index. Different nicks may share a colour.
    static const uint32_t palette[] = {0x3C8CE0, 0xE0663C, 0x27AE60, 0x9B59B6, 0xF5B731, 0x16A5A5, 0xE04880};
    return palette[std::hash<std::string>{}(nick) % (sizeof(palette) / sizeof(palette[0]))];
}

// Matches the marker anywhere in the nick, not just at its start. A bot gets the initial "B" and
// does not react to presses.
bool widgetIsBot(const std::string& nick) {
    return nick.find("bot_") != std::string::npos;
}

}  // namespace

TableWidget::TableWidget(int n, TableRoom* room, int chairs) : tableN(n), numChairs(chairs), room_(room) {
    users.assign(static_cast<size_t>(chairs), std::nullopt);
    // A scrolling list moves its tables without changing them: their pictures are kept and copied.
    setCacheAsBitmap(true);
}

// Without tableSlots the numbers are the same and only the range is checked. With tableSlots {0,
// 2}, server seat 2 gives table seat 1 and server seat 1 gives -1.
int TableWidget::tableSeat(int server) const {
    if (tableSlots.empty()) return server >= 0 && server < numChairs ? server : -1;
    auto it = std::find(tableSlots.begin(), tableSlots.end(), server);
    return it == tableSlots.end() ? -1 : static_cast<int>(it - tableSlots.begin());
}

int TableWidget::serverSeat(int s) const {
    if (tableSlots.empty()) return s;
    return s >= 0 && s < static_cast<int>(tableSlots.size()) ? tableSlots[static_cast<size_t>(s)] : -1;
}

void TableWidget::toggleNames() {
    for (auto& label : names)
        if (label) label->setVisible(!label->visible());
}

bool TableWidget::sameUsers(const pf::ListPtr& list) const {
    if (!list) return false;
    // A list too short for a seat, or an entry that is not text, counts as a free seat. Entries
    // for seats the table does not have are not compared.
    for (int s = 0; s < numChairs; ++s) {
        const int server = serverSeat(s);
        std::optional<std::string> there;
        if (server < static_cast<int>(list->size()) && (*list)[server].isText())
            there = (*list)[server].text();
        if (there != users[static_cast<size_t>(s)]) return false;
    }
    return true;
}

void TableWidget::applyUsers(const pf::ListPtr& list) {
    fed = true;
    if (sameUsers(list)) {
        updateChairs();
        return;
    }
    // Clearing first makes every nick new to seat(), so one changed seat asks for the pictures of
    // all seated players again. A null list stops after this step and leaves the table empty.
    removeAllUsers();
    if (!list) return;
    for (size_t i = 0; i < list->size(); ++i)
        if ((*list)[i].isText()) addPerson((*list)[i].text(), static_cast<int>(i));
}

bool TableWidget::isTableFull() const {
    for (const auto& u : users)
        if (!u) return false;
    return true;
}

void TableWidget::removeAllUsers() {
    // A shown profile button runs out its own time: every changed feed comes here.
    for (auto& u : users) u.reset();
    updateChairs();
}

void TableWidget::addPerson(const std::string& name, int pos) {
    fed = true;
    const int s = tableSeat(pos);
    if (s < 0) {
        tableWidgetLog().debug("table {}: seat {} is not one of its seats", tableN, pos);
        return;
    }
    seat(s, name);
}

void TableWidget::removePerson(const std::string& name) {
    bool changed = false;
    for (size_t s = 0; s < users.size(); ++s) {
        if (users[s] && *users[s] == name) {
            users[s].reset();
            changed = true;
        }
    }
    if (changed) updateChairs();
}

void TableWidget::seat(int s, const std::optional<std::string>& nick) {
    // Compared before the nick is stored, since afterwards the two would always be equal. An
    // unchanged nick keeps the picture it has.
    const bool same = users[static_cast<size_t>(s)] == nick;
    users[static_cast<size_t>(s)] = nick;
    updateChairs();
    if (!nick || same || s >= static_cast<int>(avatars.size())) return;
    auto place = avatars[static_cast<size_t>(s)];
    if (!place) return;
    if (auto holder = place->getChild<pf::Sprite>("avatarImage")) showPicture(holder, *nick);
}

void TableWidget::showPicture(const pf::SpritePtr& holder, const std::string& nick) {
    if (auto face = holder->getChild<pf::Shape>("face")) {
        face->graphics().clear();
        face->graphics().beginFill(nickColor(nick));
        face->graphics().drawCircle(0, 0, 26);
        face->graphics().endFill();
    }
    if (auto initial = holder->getChild<pf::TextField>("initial")) {
        std::string first = nick.empty() ? std::string() : nick.substr(0, 1);
        for (auto& c : first) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        initial->setText(widgetIsBot(nick) ? "B" : first);
    }
    try {
        auto pictures = holder->getChild<pf::Sprite>("picture");
        if (pictures) {
            // The previous player's picture goes at once, so the placeholder shows until the new
            // one arrives.
            pictures->removeChildren();
            std::weak_ptr<pf::Sprite> weak = pictures;
            // Measured before the request and captured by value, so the size of the arriving
            // picture cannot change the circle. A holder 52 wide gives a radius of 26.
            const double r = holder->width() / 2;
            DIVUUser::getUserAvatar(nick, pictures, {}, {}, [weak, r] {
                // A picture shows in a circle; a seat without one keeps its initial, unmasked.
                auto p = weak.lock();
                // The mask is added beside the picture sprite, not inside it, so removeChildren
                // leaves it alone and later pictures reuse it.
                if (!p || p->numChildren() == 0 || p->mask()) return;
                auto mask = std::make_shared<pf::Shape>();
                mask->graphics().beginFill(0);
                mask->graphics().drawCircle(r, r, r);
                mask->graphics().endFill();
                if (p->parent()) p->parent()->addChild(mask);
                mask->setX(p->x());
                mask->setY(p->y());
                p->setMask(mask);
            });
        }
    } catch (const std::exception& e) {
        tableWidgetLog().warn("table {}: the picture of {} failed: {}", tableN, nick, e.what());
    }
}

void TableWidget::pressOnPerson(int s) {
    if (s < 0 || s >= numChairs) return;
    const auto& nick = users[static_cast<size_t>(s)];
    if (!nick || widgetIsBot(*nick)) return;
    if (profileButton_ && profileButton_->parent()) {
        // Read before hideProfileButton, which sets profileSeat back to -1.
        const bool same = profileSeat == s;
        hideProfileButton();
        if (same && room_) room_->onShowUserProfile(*nick);
        return;
    }
    auto button = pf::ClipLibrary::create("ShowProfileBtn");
    if (!button || s >= static_cast<int>(avatars.size()) || !avatars[static_cast<size_t>(s)]) return;
    profileButton_ = button;
    profileSeat = s;
    // The button's drawing is centred on its origin.
    const auto& place = avatars[static_cast<size_t>(s)];
    const auto r = place->getBounds(this);
    const pf::Point centre = r.isEmpty() ? globalToLocal(place->localToGlobal({0, 0}))
                                         : pf::Point{r.x + r.width / 2, r.y + r.height / 2};
    button->setX(centre.x);
    button->setY(centre.y);
    button->setAlpha(0);
    addChild(button);
    // A copy, because the seat may change hands while the button is showing; the click still opens
    // the card of the person who was pressed.
    const std::string who = *nick;
    button->addEventListener(
        pf::MouseEvent::CLICK,
        [this, who](pf::Event& e) {
            e.stopPropagation();
            if (room_) room_->onShowUserProfile(who);
        },
        owner());
    pf::Tween::to(*button, 0.4, {{"alpha", 1}}, {.owner = owner().ref()});
    std::weak_ptr<pf::DisplayObject> weak = button;
    owner().delayedCall(2, [this, weak] {
        auto b = weak.lock();
        // Within these 2 seconds the button may have been hidden and another one shown; the old
        // timer must not fade the new button. The fade out takes 1 more second, during which a
        // second press still counts.
        if (!b || b != profileButton_ || !b->parent()) return;
        pf::Tween::to(*b, 1, {{"alpha", 0}},
                      {.onComplete =
                           [this, weak] {
                               if (weak.lock() == profileButton_) hideProfileButton();
                           },
                       .owner = owner().ref()});
    });
}

void TableWidget::hideProfileButton() {
    if (profileButton_) {
        // The fades are stopped while the button is still held, so none goes on changing a removed
        // button. Calling this with no button showing only resets the two fields.
        pf::Tween::killTweensOf(*profileButton_);
        if (profileButton_->parent()) profileButton_->parent()->removeChild(profileButton_.get());
    }
    profileButton_.reset();
    profileSeat = -1;
}

}  // namespace zt
