#pragma once

#include <memory>
#include <string>
#include <vector>

#include "graphics/table/GameScreen.h"
#include "platform/display/BitmapData.h"
#include "sketch/DrawBoard.h"
#include "sketch/SketchChatBox.h"
#include "sketch/SketchKeyboard.h"
#include "sketch/SketchRound.h"
#include "sketch/SketchTools.h"

namespace zt {

/// The drawing-and-guessing table. The server runs the game: the player whose turn it is picks a
/// word and draws it, every finished stroke goes out as a paint event and comes back on the
/// others' canvases, and the others type guesses. The table has no local system.
///
/// Its concerns are parts it owns: tools() (palette and tool buttons), keyboard() (the on-screen
/// keyboard and the guess line), chatBox() (the table's own conversation), round() (the word
/// choice, tips, the time bar and the results); SketchGameScreen.cpp holds the set-up, the
/// seats and the framework hooks, SketchGameScreenCanvas.cpp growing and shrinking the canvas.
class SketchGameScreen : public GameScreen, public DrawBoardOwner {
  public:
    SketchGameScreen(const std::string& gameType, const std::string& roomType, const std::string& playerId,
                     const pf::Value& extraArg, bool autoBot = false);
    ~SketchGameScreen() override;
    std::string typeName() const override { return "SketchGameScreen"; }

    static const pf::MethodTable& sketchMethods();
    const pf::MethodTable& methodTable() const override { return sketchMethods(); }

    /// The seats in the table's order; the own seat is always "A".
    static const std::vector<std::string>& sketchSeats();
    /// The table size of the extra argument: the number itself, or the first element of a list.
    static int tableSizeOf(const pf::Value& extraArg);

    // ---------------------------------------------------------------- framework hooks
    pf::MovieClipPtr getGameScreen() override;
    std::string getGameName() const override { return "Sketch"; }
    void initStuff() override;
    pf::Point getAchievementIconPos() const override;
    pf::Point bugReportPlace() const override;
    pf::Point getAchievmentDialogPos() const override { return {1137, 640}; }
    void addBotsButton() override;
    void showMenu() override {}
    void onKeyDown(pf::KeyboardEvent& e) override;
    void onKeyUp(pf::KeyboardEvent& e) override;
    void goBack() override;
    void deInit() override;
    void enterPlayer(const std::string& position, const std::string& nick,
                     const std::string& avatar) override;
    void hideHand(const std::string& position) override;
    void setUserVip(const std::string& position, bool isVip) override;
    void setAvatarImg(const std::string& userName, const pf::Value& avatarImg) override;
    std::shared_ptr<Avatar> getAvatar(const std::string& nick) const override;
    void errorMessage(const std::string& msg, pf::TimelinePtr timeline = nullptr) override;
    void setCurrentPlayer(const std::string& position) override;
    void anonymousMessage(const std::string& msg, bool specialCase = false) override;
    std::shared_ptr<TableChatPanel> appendMsgOnChat(const std::string& userName,
                                                    const std::string& msg) override;

    // ---------------------------------------------------------------- the canvas
    DrawBoard& board() const { return *board_; }
    void sendPaintEvent(const DIVUPaintEventPtr& event) override;
    void toolsChangedByReplay() override;
    /// Grows the canvas over the avatar columns (after a second), or shrinks it back.
    void maximize();
    void minimize();
    /// Asks whether to report the drawing; yes sends its picture to the server.
    void reportDrawing();
    /// Reports the canvas's displayed size to the server.
    void sendBoardDimension();
    /// The avatar box of a seat ("avatar_box_" + the seat in lower case).
    pf::MovieClipPtr avatarBox(const std::string& seat) const;
    /// A queued step on the table's animation queue.
    void queueStep(double delay, std::function<void()> fn);

    SketchTools& tools() { return tools_; }
    SketchKeyboard& keyboard() { return keyboard_; }
    SketchChatBox& chatBox() { return chatBox_; }
    SketchRound& round() { return round_; }

    int tableSize = 4;
    /// The player may draw now.
    bool isMyTurnSketch = true;
    bool maximized = false;
    /// Avatar boxes hidden by growing, shown again when the canvas shrinks.
    std::vector<std::string> lastVisibleBoxes;

  protected:
    void buildTable() override;

  private:
    /// A server bot's packaged picture "res/<avatar>.png", or none.
    static std::shared_ptr<pf::BitmapData> botPicture(const std::string& avatar);
    void slideCanvas(const std::string& marker, double delay, std::function<void()> arrived);
    void arrivedSmall();
    void arrivedBig();

    std::shared_ptr<DrawBoard> board_;
    SketchTools tools_{*this};
    SketchKeyboard keyboard_{*this};
    SketchChatBox chatBox_{*this};
    SketchRound round_{*this};
    pf::TaskHandle practiceMessage_;
};

}  // namespace zt
