#pragma once

#include <memory>
#include <string>
#include <vector>

#include "graphics/screen/Screen.h"
#include "graphics/settings/ConfigRows.h"
#include "platform/display/MovieClip.h"
#include "platform/loop/Owner.h"

namespace zt {

class DragableObject;

/// The settings list: one row per user preference, each a switch or a
/// chooser, stored and saved at once and applied at once. Opened over the
/// lobby (kept on view) by the home side menu and over a table by its in-game
/// menu; which rows it holds is decided once, against the screen that opens it.
class ConfigScreen : public Screen {
  public:
    /// gameType: the upper-case key of the game it is opened for, or empty.
    explicit ConfigScreen(std::string gameType = {});
    ~ConfigScreen() override;
    std::string typeName() const override { return "ConfigScreen"; }

    void init() override;
    /// Back: an open language list closes first; otherwise the settings close as by their back button.
    void goBack() override;
    /// The list goes with the settings, whichever road closes them.
    void deInit() override;
    /// Back: closes, and the lobby's home side menu shows again beneath.
    void onClose();
    /// Close all: the side menus of the lobby, or the table's in-game menu, close with it.
    void onCloseAll();

    /// A tap on a row (what its row clip's tap does).
    void onRow(ConfigRow row);

    const std::string& gameType() const { return gameType_; }
    const std::vector<ConfigRow>& rows() const { return rows_; }
    /// The row clip of a row, or none when the list lacks it.
    pf::MovieClipPtr rowClip(ConfigRow row) const;
    pf::MovieClipPtr panel() const;

  private:
    /// Closes, and takes the screen off the display when it stands there without a screen beneath.
    void closeScreen();
    void build();
    void setRowsFromStore();
    void flipSwitch(ConfigRow row);
    void changeLobbyOrientation();
    void changeTableOrientation();

    std::string gameType_;
    ConfigContext context_;
    bool atTable_ = false;
    std::string rowSymbol_;
    std::vector<ConfigRow> rows_;
    std::vector<pf::MovieClipPtr> rowClips_;
    std::unique_ptr<DragableObject> drag_;
    /// The language list while it is open on the stage.
    std::weak_ptr<pf::DisplayObject> languageList_;
    /// The bingo hall beneath, when the list was opened over it in landscape.
    std::weak_ptr<pf::DisplayObject> bingoHall_;
    pf::Owner chromeOwner_;
    pf::Owner rowOwner_;
    pf::Owner effectOwner_;
};

}  // namespace zt
