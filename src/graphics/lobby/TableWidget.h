#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"
#include "platform/value/List.h"

namespace zt {

class TableRoom;

/// One table of a room's list: its number, one place per seat with the
/// picture of whoever sits there or a free-seat mark, and the taps that ask
/// the room for a seat or show a seated player's card. The room feeds it the
/// seat lists the server sends (nicks by server seat, null for a free one).
/// The kinds differ in their clip, their seat numbering and their taps.
class TableWidget : public pf::Sprite {
  public:
    TableWidget(int n, TableRoom* room, int numChairs);
    std::string typeName() const override { return "TableWidget"; }

    /// True when every seat of the list's server seats holds the same nick here (false for no list).
    virtual bool sameUsers(const pf::ListPtr& compareUsers) const;
    /// Redraws the seats from `users`.
    virtual void updateChairs() = 0;
    /// Frees every seat and redraws.
    virtual void removeAllUsers();
    /// Seats the nick at the server seat; a seat the table does not have is ignored.
    virtual void addPerson(const std::string& name, int pos);
    /// Frees every seat holding the nick and redraws.
    virtual void removePerson(const std::string& name);
    /// Applies a seat list as the room does: only a redraw when it matches, else a fresh seating.
    void applyUsers(const pf::ListPtr& list);
    bool isTableFull() const;

    /// The table seat of a server seat, or -1 when the table has no such seat.
    int tableSeat(int serverSeat) const;
    /// The server seat of a table seat.
    int serverSeat(int tableSeat) const;

    int tableN = 0;
    int numChairs = 0;
    /// Nick per table seat; empty when free.
    std::vector<std::optional<std::string>> users;
    std::vector<pf::DisplayObjectPtr> chairs;
    std::vector<pf::SpritePtr> avatars;
    pf::MovieClipPtr clip;
    pf::DisplayObjectPtr tableMc;
    pf::TextFieldPtr tableNumberLabel;
    /// The server seat of each table seat; empty for the plain tables, whose seats are the server's.
    std::vector<int> tableSlots;
    /// The name label of each table seat (the multi-size tables), or none.
    std::vector<pf::TextFieldPtr> names;
    /// The room has given the widget its seats at least once.
    bool fed = false;
    /// The seat whose profile button shows, -1 when none.
    int profileSeat = -1;

  protected:
    /// Seats a nick at a table seat: stored, redrawn, its picture asked for.
    virtual void seat(int tableSeat, const std::optional<std::string>& nick);
    /// Writes a picture holder's placeholder look (the initial on a colour of the nick) and asks for the
    /// picture.
    void showPicture(const pf::SpritePtr& place, const std::string& nick);
    /// The profile button: a press on a seated person (not a bot) shows it for 2 s; a second press on the
    /// same person opens the card; a press on another only hides it.
    void pressOnPerson(int tableSeat);
    void hideProfileButton();
    /// Shows or hides every name label.
    void toggleNames();

    TableRoom* room_;
    pf::DisplayObjectPtr profileButton_;
};

using TableWidgetPtr = std::shared_ptr<TableWidget>;

}  // namespace zt
