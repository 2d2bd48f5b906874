/*
 * Lays a table of 4, 6 or 8 seats over a clip with eight places and turns clicks on it into calls
 * on the room. The constructor takes the size from the table number and files each place's chair,
 * picture and name under its table seat, so later code indexes by seat and not by place. From then
 * on seat writes the names, and updateChairs switches each picture between its free and taken look
 * according to users.
 */
#include "graphics/lobby/MauMauTable.h"

#include <algorithm>

#include "game/GameTraits.h"
#include "graphics/lobby/LobbyTablesHooks.h"
#include "graphics/lobby/TableRoom.h"
#include "platform/display/ClipLibrary.h"
#include "platform/display/MouseEvent.h"

namespace zt {

int MauMauTable::sizeOf(int n) {
    // The second modulo lifts a negative remainder back into 0 to 5. Table 7 gives 1 and so 4
    // seats, table 12 gives 0 and so 8.
    const int m = ((n % 6) + 6) % 6;
    if (m == 1 || m == 2) return 4;
    if (m == 3 || m == 4) return 6;
    return 8;
}

std::vector<int> MauMauTable::slotsOf(int size) {
    // The position in the list is the table seat and the value is the place on the clip: at a
    // table of four, seat 2 sits on place 5.
    if (size == 4) return {1, 3, 5, 7};
    if (size == 6) return {0, 1, 2, 4, 5, 6};
    return {0, 1, 2, 3, 4, 5, 6, 7};
}

MauMauTable::MauMauTable(int n, TableRoom* room, bool) : TableWidget(n, room, sizeOf(n)) {
    setName("table" + std::to_string(n));
    tableSlots = slotsOf(numChairs);
    clip = pf::ClipLibrary::createAs<pf::MovieClip>("PokerTable");
    if (!clip) clip = std::make_shared<pf::MovieClip>();
    addChild(clip);
    const std::string game = room ? room->getGameType() : std::string();
    auto tarja = clip->getChild<pf::Sprite>("tableTarja");
    bool strip = false;
    if (room && GameTraits::of(game).subscriberTablesColoured && room->getRoomType() == "ABONADOS") {
        // At least 1, so that the division below cannot be by zero. With 9 tables a page, table 9
        // is on page 1 and table 10 on page 2.
        const unsigned per = std::max(1u, room->getTablesPerPage());
        const int page = (n - 1) / static_cast<int>(per) + 1;
        const std::string color = LobbyTablesHooks::hooks().tableColorOfPage(page);
        if (!color.empty() && clip->frameOfLabel(color) > 0) clip->gotoAndStop(color);
        // Even tables show the strip whatever their colour; odd ones show it just on red or black.
        strip = n % 2 == 0 || color == "red" || color == "black";
    }
    if (tarja) {
        tarja->setVisible(strip);
        tarja->setMouseEnabled(strip);
    }
    chairs.assign(static_cast<size_t>(numChairs), nullptr);
    avatars.assign(static_cast<size_t>(numChairs), nullptr);
    names.assign(static_cast<size_t>(numChairs), nullptr);
    // Every place is hidden first, whether this size uses it or not; the places in tableSlots are
    // then filed under their seat, and the others stay hidden.
    for (int place = 0; place < 8; ++place) {
        const std::string k = std::to_string(place);
        auto chair = clip->getChildByName("chair" + k);
        auto avatar = clip->getChild<pf::Sprite>("avatar" + k);
        auto name = clip->getChild<pf::TextField>("name" + k);
        if (chair) chair->setVisible(false);
        if (name) {
            name->setText("");
            name->setVisible(false);
        }
        if (avatar) avatar->setVisible(false);
        auto it = std::find(tableSlots.begin(), tableSlots.end(), place);
        if (it == tableSlots.end()) continue;
        const int s = static_cast<int>(it - tableSlots.begin());
        chairs[static_cast<size_t>(s)] = chair;
        avatars[static_cast<size_t>(s)] = avatar;
        names[static_cast<size_t>(s)] = name;
        if (!avatar) continue;
        // A click on a taken seat goes to the person, on a free one it enters the table at that
        // seat. The handler holds the seat number and reads users at click time, so it follows
        // later changes.
        avatar->addEventListener(
            pf::MouseEvent::CLICK,
            [this, s](pf::Event& e) {
                e.stopPropagation();
                toggleNames();
                if (users[static_cast<size_t>(s)])
                    pressOnPerson(s);
                else if (room_)
                    room_->enterTable(tableN, serverSeat(s), true);
            },
            owner());
    }
    tableMc = clip->getChildByName("tableMc");
    if (tableMc)
        tableMc->addEventListener(
            pf::MouseEvent::CLICK,
            [this](pf::Event&) {
                // The table itself names no seat, so -1 goes where a picture's click passes its
                // server seat.
                if (room_) room_->enterTable(tableN, -1, true);
            },
            owner());
    tableNumberLabel = clip->getChild<pf::TextField>("tableNumberLabel");
    if (tableNumberLabel) tableNumberLabel->setText(std::to_string(n));
}

void MauMauTable::seat(int s, const std::optional<std::string>& nick) {
    TableWidget::seat(s, nick);
    if (auto& label = names[static_cast<size_t>(s)]) label->setText(nick.value_or(""));
}

void MauMauTable::updateChairs() {
    for (int s = 0; s < numChairs; ++s) {
        const bool taken = users[static_cast<size_t>(s)].has_value();
        // The chair clips stay hidden in both states; a free seat is shown by the picture's
        // emptyAvatar instead.
        if (auto& c = chairs[static_cast<size_t>(s)]) c->setVisible(false);
        if (!taken)
            if (auto& label = names[static_cast<size_t>(s)]) label->setText("");
        auto& a = avatars[static_cast<size_t>(s)];
        if (!a) continue;
        a->setVisible(true);
        if (auto e = a->getChildByName("emptyAvatar")) e->setVisible(!taken);
        if (auto i = a->getChildByName("avatarImage")) i->setVisible(taken);
        if (auto b = a->getChildByName("border")) b->setVisible(taken);
    }
}

}  // namespace zt
