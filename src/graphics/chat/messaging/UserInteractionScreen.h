#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "graphics/screen/Screen.h"
#include "platform/display/MovieClip.h"
#include "platform/display/TextField.h"
#include "platform/loop/Owner.h"
#include "platform/value/Value.h"

namespace zt {

class Dialog;

/// The player card: one player's public data (level, trophies, achievements,
/// balance, VIP) and the social actions on that player, over the screen that
/// showed the player. Its four action slots change meaning with the viewer:
/// another player's card (friend, message, block, photo report), the own card
/// (coin statement, messaging, achievements, change picture), or no action
/// without a signed-in viewer. It opens no endpoint: every request goes
/// straight through the connection, so an answer may outlive the card.
///
/// The photo report lives in UserInteractionReport.cpp.
class UserInteractionScreen : public Screen {
  public:
    /// The closing delay of a card whose data never came.
    static constexpr double CLOSE_DELAY_S = 10.5;
    /// The highest level that has an emblem of its own.
    static constexpr int MAX_EMBLEM_LEVEL = 899;
    /// The nick of the app's own announcements: no report is offered against it.
    /// Explanations of this length or shorter are refused.
    static constexpr size_t MIN_EXPLANATION = 30;
    /// How long the picture address of a nick is reused.
    static constexpr int AVATAR_URL_CACHE_MS = 3600000;

    /// The screens the card opens that live in other parts of the app; each
    /// logs that it is missing until the part that owns it sets it.
    struct Road {
        /// A new messaging screen over the screen, on the conversation with the nick (empty: its list).
        std::function<void(Screen& over, const std::string& nick)> openMessaging;
        /// When the screen is a messaging screen: it switches to the conversation; false otherwise.
        std::function<bool(Screen& screen, const std::string& nick)> showConversationIn;
        /// The performance screen of the nick over the screen.
        std::function<void(Screen& over, const std::string& nick)> openPerformance;
        /// The achievements of the game (empty: the app-wide screen) over the active screen.
        std::function<void(const std::string& gameType)> openAchievements;
        std::function<void()> openCoinExtract;
        std::function<void()> changePicture;
    };
    static Road& road();
    static void setRoad(Road road);

    explicit UserInteractionScreen(std::string nick);
    ~UserInteractionScreen() override;
    std::string typeName() const override { return "UserInteractionScreen"; }
    std::string getAnalitycsScreenName() const override { return "UserInteractionScreen"; }
    ScreenKind screenKind() const override { return ScreenKind::UserInteraction; }

    /// Opens the card of the nick over the active screen, keeping it shown.
    static std::shared_ptr<UserInteractionScreen> open(const std::string& nick);

    // ------------------------------------------------------------ Screen
    void init() override;
    /// Goes back: a screen opened from the card closed, or the device turned.
    void reinit() override;

    // ------------------------------------------------------------ actions
    void closeThis(pf::Event* e = nullptr);
    void offline();
    void sendMessage(pf::Event* e = nullptr);
    void openFalatrix(pf::Event* e = nullptr);
    /// Fills the card with the answer of the player's data.
    void onPlayerData(const pf::Value& answer);
    void onFriendSlot();
    void onBlockSlot();
    void onProfile();
    void onPerformance();
    void onAchievements();

    // ------------------------------------------------------------ photo report
    void reportPhoto();
    void reportPhotoCallback(const pf::Value& address);
    void sendPhotoReport();
    /// The site took the report: the picture goes and the nick joins the blocked-photo list.
    void avatarDenounceComplete();
    void closeReportPhotoDialog();
    void closeConcludedDialog();
    void resetText();
    static void clearAvatars(pf::DisplayObjectContainer* holder);
    void closeOverlay();
    /// Whether a picture file may be reported (not a drawn avatar, not a PNG).
    static bool isReportableFile(const std::string& address);
    /// The store key of the viewer's blocked-photo list.
    static std::string blockedPhotoKey(const std::string& viewer);
    static std::vector<std::string> blockedPhotoUsers(const std::string& viewer);
    /// The report's address on the site with its five query fields.
    static std::string reportAddress(const std::string& denouncerId, const std::string& denouncedId,
                                     const std::string& reason, const std::string& explanation);

    // ------------------------------------------------------------ state
    const std::string userName;
    int userId = -1;
    bool isFriend = false;
    bool isBlocked = false;
    /// The card as a whole and its parts (tests and pictures).
    pf::MovieClipPtr clip() const { return clip_; }
    pf::DisplayObjectPtr part(const std::string& path) const;
    pf::TextFieldPtr field(const std::string& path) const;
    /// The report dialog, the last validation overlay and the concluding dialog, or null.
    std::shared_ptr<Dialog> reportDialog() const { return reportDialog_; }
    std::shared_ptr<Dialog> concludedDialog() const { return concludedDialog_; }
    std::shared_ptr<Dialog> validationOverlay() const { return lastOverlay_; }
    bool ownCard() const;

  private:
    void build();
    void assignSlots();
    void wire(const std::string& path, std::function<void()> action);
    void setSlot(const std::string& slot, const std::string& key, bool upper = true);
    void showSlot(const std::string& slot, bool shown);
    /// Sends a toggle; the flag and the label change only when the server agrees.
    void toggle(const std::string& method, const std::string& doneKey, std::function<void()> onDone);
    void loadEmblem(int level);
    std::string viewerAlias() const;
    std::string viewerId() const;
    bool overTable() const;
    void checkBox(const std::string& box);
    void onReportKeyboard(bool open);
    std::shared_ptr<Dialog> validation(const std::string& text);

    pf::MovieClipPtr clip_;
    bool filled_ = false;
    std::shared_ptr<bool> alive_;
    // The photo report.
    std::shared_ptr<Dialog> reportDialog_;
    std::vector<pf::DisplayObjectPtr> movingElements_;
    bool explanationCleared_ = false;
    bool keyboardRaised_ = false;
    std::shared_ptr<Dialog> lastOverlay_;
    std::shared_ptr<Dialog> concludedDialog_;
    pf::Owner reportWires_;
};

}  // namespace zt
