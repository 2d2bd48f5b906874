#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "platform/display/MovieClip.h"

namespace zt {

class Avatar;
class GameScreen;

/// Invitations and sharing: the seats' invite buttons, the share dialog and its app buttons, the
/// player search opened from it, and the invited friend who is awaited at a social-network table.
/// The table owns it and keeps the published name (setFacebookId) and the share dialog's close,
/// which game tables and tools call, as forwarders.
class TableInvites {
  public:
    explicit TableInvites(GameScreen& table) : table_(table) {}
    TableInvites(const TableInvites&) = delete;
    TableInvites& operator=(const TableInvites&) = delete;

    /// Records a player's social-network id and loads the picture again.
    void setFacebookId(const std::string& nick, const std::string& fbId, const std::string& botRealNick);
    /// Opens the share dialog, for the seat when a seat's invite button opened it.
    void onInvitePlayersToMyTable(const std::string& seat = "");
    /// Not in training, tournament or ranked-pro rooms, not at Bingo, and no match being played.
    bool inviteEnabled() const;
    /// The set-up's invite buttons: every seat but the own one.
    void addInviteButtons();
    void showAvatarInviteButton(const std::shared_ptr<Avatar>& avatar, const std::string& direction);
    /// Hides an avatar's invite buttons: a seat emptied while inviting is off invites nobody.
    void hideAvatarInviteButtons(Avatar& avatar);
    void closeShareDialog();
    void shareDialogBotsButtonClicked();
    /// The tapped app button's target: shares when the app is there, else says it is not.
    void shareApp(const std::string& label);
    /// Makes the invitation link and hands it to the target.
    void share(const std::string& socialApp);
    /// Closes the share dialog when it is open (the start of a match, the money checks).
    void removeFacebookFriendsButton();
    void showFacebookButton() { removeFacebookFriendsButton(); }
    void showFacebookStuff() {}
    bool isFacebookTable() const;
    /// All seats are taken: at a social-network table, asks whether to wait for the invited friend.
    void checkInvitedFriend();
    void waitForFriends();
    void dontWantWaitFriend();
    /// A player took a seat: when it is the invited friend, the alert goes and the friend is forgotten.
    void onInvitedFriendSeated(const std::string& nick);
    /// The pay request: the alert goes (if it shows) and the friend is forgotten.
    void dropInvitedFriendAlert();
    /// Leaving the table forgets the invited friend.
    static void forgetInvitedFriend();
    /// The player search opened from the share dialog, closed at the start of the match.
    void closeInviteSearch();

    pf::MovieClipPtr shareDialog;
    /// The seat the open share dialog was opened for, none when opened otherwise.
    std::optional<std::string> shareDialogSeat;
    pf::DisplayObjectPtr searchScreen;
    pf::MovieClipPtr yourFriendIsNotHereAlert;
    bool alreadyShowedInviteDialog = false;

  private:
    void wireShareDialog();
    /// Which "+" button of the avatar invites to the seat, made when the avatar has none.
    pf::MovieClipPtr inviteButtonOf(Avatar& avatar, const std::string& direction);

    GameScreen& table_;
    std::map<const pf::DisplayObject*, std::string> inviteButtonSeats_;
};

}  // namespace zt
