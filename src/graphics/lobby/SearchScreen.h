#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "graphics/lobby/SearchRow.h"
#include "platform/display/MovieClip.h"
#include "platform/display/TextField.h"
#include "platform/loop/Owner.h"
#include "platform/value/List.h"

namespace zt {

class DragableObject;

/// The player search: a panel (not a stacked screen) that finds players by
/// nick, age range, sex, game, online state and friendship, pages through
/// the answer 30 at a time, and offers one action per player found: the
/// player card, going to the player's room or table, or an invitation to
/// the user's own table (invite mode). Its opener adds it to the stage or a
/// clip of its own; the panel removes itself.
class SearchScreen : public pf::MovieClip {
  public:
    static constexpr int SEARCH_LIMIT = 30;
    /// The visible height of the landscape form's scrolling panel.
    static constexpr double FORM_SCROLL_HEIGHT = 350;
    /// The result list: in landscape on the panel itself, its rows from below the bar; in portrait
    /// in the list area, from its top.
    static constexpr double LANDSCAPE_LIST_TOP = 120, LANDSCAPE_LIST_HEIGHT = 340, PORTRAIT_LIST_HEIGHT = 500;

    explicit SearchScreen(bool invitePlayer = false, std::optional<std::string> invitePlayerToPosition = {},
                          std::optional<std::string> inviteDeepLink = {});
    ~SearchScreen() override;
    std::string typeName() const override { return "SearchScreen"; }

    /// The panel constructed last, or null once its form was closed or a player card opened from it.
    static inline SearchScreen* currentInstance = nullptr;

    void onClose(pf::Event* e = nullptr);
    void onChangeOri();
    void scale();
    void doSearch();
    void onSearchMoreClicked();
    void onGetSearch(const pf::Value& answer);

    bool invitePlayer = false;
    std::string searchNick;
    int searchAgeIndex = -1;
    char searchSex = ' ';
    std::string searchGame;
    bool searchOnline = false, searchFriends = false;
    int offset = 0;
    pf::ListPtr searchResult;
    std::vector<pf::MovieClipPtr> mcResultList;
    std::map<std::string, int> ageIndexMap;

    bool showsResults() const { return currentFrame() % 2 == 0; }
    /// The rows in the order shown and the panel's list container (tests, pictures).
    pf::Sprite* list() const;
    /// A named part of the panel, or of the landscape form's scrolling panel.
    pf::DisplayObjectPtr part(const std::string& name) const;

    /// Leaves a table or table list on top and opens the room's list, then asks for the table (0: none).
    static void goToUser(const std::string& game, const std::string& room, int table);

  private:
    void buildForm();
    void wire(const char* child, std::function<void()> fn);
    void toggle(const std::string& box);
    bool isOn(const std::string& box) const;
    void openAgeList();
    void openGameList();
    void send();
    void setRow(const pf::MovieClipPtr& row, const SearchRow& r);
    void setButton(const pf::MovieClipPtr& row, int look, std::function<void()> action,
                   std::optional<std::string> label = {});
    void inviteUser(const std::string& nick, const pf::MovieClipPtr& row);
    void showUserProfile(const std::string& nick);
    bool atMyTable(const SearchRow& r) const;
    pf::TextFieldPtr text(const std::string& path) const;
    /// Landscape: the form's controls and labels go into a masked vertical drag panel.
    void scrollForm(pf::MovieClip& panel);
    void dropFormScroll();
    /// A new vertical drag panel for a first page, the earlier one and its rows gone.
    void newResultList(const std::shared_ptr<pf::Sprite>& area, bool land);
    void dropResultList();

    std::optional<std::string> seat_, link_;
    std::string nickHolder_, ageHolder_, gameHolder_;
    std::unique_ptr<DragableObject> drag_, formDrag_;
    pf::Owner wires_;
};

}  // namespace zt
