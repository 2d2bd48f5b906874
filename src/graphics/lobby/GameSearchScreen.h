#pragma once

#include <memory>
#include <string>
#include <vector>

#include "graphics/screen/Screen.h"

namespace zt {

class DragableObject;

/// The find-a-game screen: a start page of seven tiles (most played, card
/// games, board games, the Buraco, Truco and Domino families, new games),
/// each with the players online in its games, and a results page that lists
/// a tile's games with logo, name and players online, narrowed to games for
/// pairs or single players and filtered by a typed text (case, accents and
/// one blank ignored). A game opens its lobby, or the store page of another
/// edition when this one does not hold it. It talks to no server.
class GameSearchScreen : public Screen {
  public:
    GameSearchScreen();
    ~GameSearchScreen() override;
    std::string typeName() const override { return "GameSearchScreen"; }
    std::string getAnalitycsScreenName() const override { return "GameSearchScreen"; }

    void init() override;
    void reinit() override;
    void goBack() override;

    void initGameList();
    void initSearchScreen();
    void showSearchResults(const std::vector<std::string>& list, const std::string& title,
                           const std::string& iconFrame, bool allGamesPage = false);
    /// The text filter of a key release in the field.
    void handleSearchByTextFocusOut(bool enter = false);
    void onListFilterClicked(const std::string& filter);
    /// The games whose names hold the text, ignoring case, accents and the first blank of each.
    static std::vector<std::string> matching(const std::vector<std::string>& games, const std::string& text);

    std::vector<std::string> mostPlayedList, cardGamesList, boardGamesList, familyBuracoList, familyTrucoList,
        familyDominoList, familyNewsList;
    std::vector<std::string> filteredGamesList;
    /// The games drawn now.
    std::vector<std::string> drawn;
    std::string selectedFilterTitle, selectedIconFrameName;
    bool isShowingSearchResults = false;

  private:
    void initFilter(const std::string& tile, const std::string& titleKey, const std::string& color,
                    const std::string& icon, const std::vector<std::string>& games);
    void drawGames(const std::vector<std::string>& games);
    void goToGame(const std::string& game);
    void goToMarketOrStore(const std::string& game);
    void tap(const pf::DisplayObjectPtr& o, std::function<void()> fn);
    pf::TextFieldPtr field() const;
    /// A fresh screen clip on the frame, with its top bar and close button.
    void makeBackground(int frame);
    pf::MovieClipPtr filterBar() const;
    pf::MovieClipPtr textBox() const;
    pf::MovieClipPtr listFilter(const std::string& name) const;
    void writeListFilterTitles();
    void addLogo(pf::Sprite& holder, const std::string& game);
    std::vector<std::string> pageList_;
    bool allGamesPage_ = false;
    std::unique_ptr<DragableObject> drag_;
    pf::Owner pageOwner_;
};

}  // namespace zt
