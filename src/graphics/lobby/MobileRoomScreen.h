#pragma once

#include <memory>
#include <string>

#include "graphics/lobby/RoomChatSlot.h"
#include "graphics/lobby/RoomScreen.h"

namespace zt {

class SessionsBar;
class RoomChat;
class TableChatPanel;
class TopMenu;

/// The table list as the app shows it: the room's scroll area inside a
/// screen clip with a top bar (game logo, room title and description, the
/// free-chair button), the free-table filter and list-view switch, a scroll
/// thumb, the numbered page bar, the room chat, the banner strip, a message
/// strip and the stake-level alert. In portrait the tables form one long
/// list and the page bar jumps within it; in landscape one page shows at a
/// time and the page bar and swipes turn pages.
class MobileRoomScreen : public RoomScreen {
  public:
    MobileRoomScreen(const std::string& gameType, const std::string& roomType, bool autoLogin = false,
                     unsigned tablesPerPage = 9, int startPage = 1);
    ~MobileRoomScreen() override;
    std::string typeName() const override { return "MobileRoomScreen"; }
    const pf::MethodTable& methodTable() const override;

    // ------------------------------------------------------------ server calls
    void setPages(int count) override;
    void setRoomFulness(const pf::Value& fullness) override;
    void onUserMessage(const std::string& nick, const std::string& message);
    void onErrorMessage(const std::string& text);
    void exitRoomByError(const std::string& text);

    // ------------------------------------------------------------ operations
    /// The page bar's call: the page `newSession` was chosen.
    void changeSession(int newSession, int oldSession);
    void setSessionPageHeight(double height);
    void moveToTop(const pf::DisplayObjectPtr& obj);
    /// Flips the free-table filter (portrait).
    void toggleFreeTables();
    void openChat() override;
    void goBack() override;
    /// Escape does nothing from a tap on a table until the list is shown again.
    void checkCredits(std::function<void()> action) override;
    void close(bool showParent = true) override;
    void languageChanged() override;
    void init() override;
    void reinit() override;
    void deInit() override;
    void scale() override;

    pf::MovieClipPtr screenClip() const { return background; }
    std::shared_ptr<SessionsBar> sessions() const { return sessions_; }
    std::shared_ptr<RoomChat> chat() const { return chat_.small(); }
    /// The app's chat panel on the list, when the app has one (then there is no RoomChat).
    std::shared_ptr<TableChatPanel> lobbyChat() const { return chat_.panel(); }
    /// The lobby top bar (made the first time the list is shown).
    std::shared_ptr<TopMenu> profile;
    /// The stake-level alert's text of the last page shown, "" when none showed.
    pf::MovieClipPtr tableLimitAlert() const;

  protected:
    void initBg() override;
    void changeSessionSelection(int page) override;
    void updateScrollBar() override;

  private:
    void addLogo();
    void showTableTypeAlert(int oldPage, int newSession);
    void registerEscape();
    void removeEscape();
    pf::SpritePtr top() const;
    bool tallScreen() const;
    /// Makes the top bar the first time, else lays it out again, and puts it in front (with the
    /// screen's own top bar before it, unless told not to).
    void placeTopMenu(bool raiseTopBar = true);

    std::shared_ptr<SessionsBar> sessions_;
    RoomChatSlot chat_;
    /// The background the panel stands on; a new background takes a new panel.
    pf::Owner layoutOwner_;
    pf::Owner alertOwner_;
    uint64_t escape_ = 0;
    bool builtLandscape_ = false;
};

}  // namespace zt
