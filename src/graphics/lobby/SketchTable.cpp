/*
 * Builds a table widget from a library clip and keeps its chairs, avatars and name labels in
 * vectors indexed by seat. The constructor looks up the parts and wires the taps, seat writes the
 * names, and updateChairs shows or hides chairs and avatars from the users list. Avatar visibility
 * is also state: the tap handler reads it to tell a taken chair from a free one.
 */
#include "graphics/lobby/SketchTable.h"

#include <algorithm>

#include "graphics/lobby/MauMauTable.h"
#include "graphics/lobby/TableRoom.h"
#include "platform/display/ClipLibrary.h"
#include "platform/display/MouseEvent.h"

namespace zt {

namespace {

// An empty seat is not a bot; the mark may stand anywhere in the nick.
bool sketchIsBot(const std::optional<std::string>& nick) {
    return nick && nick->find("bot_") != std::string::npos;
}

}  // namespace

SketchTable::SketchTable(int n, TableRoom* room, bool) : TableWidget(n, room, MauMauTable::sizeOf(n)) {
    setName("table" + std::to_string(n));
    tableSlots = MauMauTable::slotsOf(numChairs);
    clip = pf::ClipLibrary::createAs<pf::MovieClip>("SketchTable" + std::to_string(numChairs));
    // With an empty clip the lookups below find nothing, so the vectors hold null and each use
    // must check for it.
    if (!clip) clip = std::make_shared<pf::MovieClip>();
    addChild(clip);
    chairs.assign(static_cast<size_t>(numChairs), nullptr);
    avatars.assign(static_cast<size_t>(numChairs), nullptr);
    names.assign(static_cast<size_t>(numChairs), nullptr);
    for (int s = 0; s < numChairs; ++s) {
        const std::string k = std::to_string(s);
        auto chair = clip->getChild<pf::Sprite>("chair" + k);
        chairs[static_cast<size_t>(s)] = chair;
        names[static_cast<size_t>(s)] = clip->getChild<pf::TextField>("name" + k);
        if (names[static_cast<size_t>(s)]) names[static_cast<size_t>(s)]->setVisible(false);
        if (!chair) continue;
        auto avatar = chair->getChild<pf::Sprite>("avatar");
        avatars[static_cast<size_t>(s)] = avatar;
        if (avatar) avatar->setVisible(false);
        chair->addEventListener(
            pf::MouseEvent::CLICK,
            [this, s](pf::Event& e) {
                // Keeps a tap on a chair from also reaching click listeners on the chair's
                // ancestors.
                e.stopPropagation();
                auto& a = avatars[static_cast<size_t>(s)];
                // updateChairs shows the avatar only on a taken seat, so a tap there toggles the
                // names and a tap elsewhere asks to enter at this seat.
                if (a && a->visible())
                    toggleNames();
                else if (room_)
                    room_->enterTable(tableN, serverSeat(s), true);
            },
            owner());
    }
    tableMc = clip->getChildByName("bg");
    if (tableMc)
        tableMc->addEventListener(
            pf::MouseEvent::CLICK,
            [this](pf::Event&) {
                // The background belongs to no chair, so -1 is passed in place of a seat.
                if (room_) room_->enterTable(tableN, -1, true);
            },
            owner());
    if (auto board = clip->getChild<pf::Sprite>("board"))
        tableNumberLabel = board->getChild<pf::TextField>("tableNumberLabel");
    if (tableNumberLabel) tableNumberLabel->setText(std::to_string(n));
}

void SketchTable::seat(int s, const std::optional<std::string>& nick) {
    TableWidget::seat(s, nick);
    // A bot's label stays blank, though its seat still counts as taken in updateChairs.
    if (auto& label = names[static_cast<size_t>(s)]) label->setText(nick && !sketchIsBot(nick) ? *nick : "");
}

void SketchTable::updateChairs() {
    bool bot = false;
    // One bot affects the whole table, so all users are checked before any chair is set.
    for (const auto& u : users) bot = bot || sketchIsBot(u);
    for (int s = 0; s < numChairs; ++s) {
        const bool taken = users[static_cast<size_t>(s)].has_value();
        // With a bot on seat 0, a player on seat 1 and seats 2 and 3 free, only chairs 0 and 1
        // show; without a bot all four do.
        if (auto& c = chairs[static_cast<size_t>(s)]) c->setVisible(!bot || taken);
        if (!taken)
            if (auto& label = names[static_cast<size_t>(s)]) label->setText("");
        if (auto& a = avatars[static_cast<size_t>(s)]) {
            a->setVisible(taken);
            if (auto i = a->getChildByName("avatarImage")) i->setVisible(taken);
            if (auto b = a->getChildByName("border")) b->setVisible(taken);
        }
    }
}

}  // namespace zt
