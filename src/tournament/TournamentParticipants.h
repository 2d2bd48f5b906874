#pragma once

#include <functional>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/display/MovieClip.h"
#include "platform/loop/Owner.h"
#include "platform/value/Value.h"

namespace zt {

/// The waiting room's box of participants: a strip of up to four avatars with the first nick and the
/// number of others, and, expanded, the list of all participants in pages with a search by nick, an
/// add-friend button a row and the player card on an avatar. Updates that arrive while the list is open
/// wait until it closes or opens again, so that the list never moves under the user's finger.
class TournamentParticipants {
  public:
    TournamentParticipants() = default;

    /// Binds the panel to the waiting room's box clip (again after a rebuild; the sets survive).
    void attach(pf::MovieClipPtr box, bool landscape, bool privateTournament, std::string placeholder);
    /// The participants of the server's `updateUsersCount` (the count is the waiting room's to keep).
    void update(int count, const pf::Value& nicks, const pf::Value& friends, const pf::Value& blocked);
    void open();
    void close();
    /// The next page of rows, when the list is open and holds more.
    void drawMorePlayers();
    void search(const std::string& text);
    void languageChanged();

    bool expanded() const;
    const std::vector<std::string>& shown() const { return shownList_; }
    const std::vector<std::string>& friends() const { return friends_; }
    std::vector<std::string> rowNicks() const;
    pf::MovieClipPtr row(const std::string& nick) const;
    int pageSize() const { return pageSize_; }

    /// The player's card over the active screen; nothing for a bot, a nick-less picture, a card
    /// already open or a user not signed in.
    static void openPlayerCard(const std::string& nick);

    /// What the box did, for the waiting room to lay its rules link out around it.
    enum class Change { Opened, MorePage, Closed };
    std::function<void(Change)> onChange;

  private:
    void drawStrip();
    void drawOthersLabel();
    void firstPage();
    void addRow(const std::string& nick, int position);
    void clearRows();
    void arm();

    pf::MovieClipPtr box_;
    bool landscape_ = false;
    bool private_ = false;
    std::string placeholder_;
    int pageSize_ = 5;
    bool canUpdateList_ = true;
    bool nameSpaced_ = false;
    std::optional<double> firstNameY_;
    std::vector<std::string> friends_, others_, shownList_, pending_;
    std::vector<pf::MovieClipPtr> rows_;
    pf::Owner owner_;
};

}  // namespace zt
