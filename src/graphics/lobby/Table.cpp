/*
 * Builds a lobby table from its clip, ties each seat to one of the clip's four numbered places and
 * turns taps into requests to the room. initTable does the lookup and the wiring and can be run
 * again; updateChairs then paints the seats from `users`, the nick list the base class keeps. Seat
 * numbers go to the room untranslated.
 */
#include "graphics/lobby/Table.h"

#include "graphics/lobby/TableRoom.h"
#include "platform/display/ClipLibrary.h"
#include "platform/display/MouseEvent.h"

namespace zt {

Table::Table(int n, TableRoom* room, int chairsCount, bool) : TableWidget(n, room, chairsCount) {
    setName("table" + std::to_string(n));
    clip = pf::ClipLibrary::createAs<pf::MovieClip>("TableBase");
    // An empty clip stands in when the library has none, so the child lookups in initTable find
    // nothing instead of going through a null pointer.
    if (!clip) clip = std::make_shared<pf::MovieClip>();
    addChild(clip);
    initTable();
}

void Table::initTable() {
    // Listeners from an earlier run must go first, or one tap would ask for the seat twice.
    taps_.cancelAll();
    chairs.assign(static_cast<size_t>(numChairs), nullptr);
    avatars.assign(static_cast<size_t>(numChairs), nullptr);
    for (int k = 1; k <= 4; ++k) {
        if (auto c = clip->getChildByName("chair" + std::to_string(k))) c->setVisible(false);
        if (auto a = clip->getChildByName("avatar" + std::to_string(k))) a->setVisible(false);
    }
    for (int s = 0; s < numChairs; ++s) {
        // Two players face each other: places 1 and 3.
        const int place = numChairs == 2 ? (s == 0 ? 1 : 3) : s + 1;
        chairs[static_cast<size_t>(s)] = clip->getChildByName("chair" + std::to_string(place));
        auto avatar = clip->getChild<pf::Sprite>("avatar" + std::to_string(place));
        avatars[static_cast<size_t>(s)] = avatar;
        if (!avatar) continue;
        avatar->addEventListener(
            pf::MouseEvent::CLICK,
            [this, s](pf::Event& e) {
                e.stopPropagation();
                if (!users[static_cast<size_t>(s)] && room_) room_->enterTable(tableN, s, true);
            },
            taps_);
        avatar->addEventListener(
            pf::MouseEvent::MOUSE_DOWN,
            [this, s](pf::Event&) {
                if (users[static_cast<size_t>(s)]) pressOnPerson(s);
            },
            taps_);
    }
    tableMc = clip->getChildByName("tableMc");
    if (tableMc)
        tableMc->addEventListener(
            pf::MouseEvent::CLICK,
            [this](pf::Event&) {
                if (!isTableFull() && room_) room_->enterTable(tableN, -1, true);
            },
            taps_);
    tableNumberLabel = clip->getChild<pf::TextField>("tableNumberLabel");
    if (tableNumberLabel) tableNumberLabel->setText(std::to_string(tableN));
    // In the constructor every seat is still free, so the avatars stay hidden until the first
    // updateChairs; a later run repaints seated players at once.
    bool anyone = false;
    for (const auto& u : users) anyone = anyone || u.has_value();
    if (anyone) updateChairs();
}

void Table::updateChairs() {
    for (int s = 0; s < numChairs; ++s) {
        const bool taken = users[static_cast<size_t>(s)].has_value();
        // The chair stays hidden in both states: the avatar shows a free seat as well as a taken
        // one.
        if (auto& c = chairs[static_cast<size_t>(s)]) c->setVisible(false);
        auto& a = avatars[static_cast<size_t>(s)];
        if (!a) continue;
        a->setVisible(true);
        if (auto e = a->getChildByName("emptyAvatar")) e->setVisible(!taken);
        if (auto i = a->getChildByName("avatarImage")) i->setVisible(taken);
        if (auto b = a->getChildByName("border")) b->setVisible(taken);
    }
}

}  // namespace zt
