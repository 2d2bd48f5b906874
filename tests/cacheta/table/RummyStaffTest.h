#pragma once

#include <memory>
#include <string>

#include "../../graphics/table/TableFixture.h"
#include "RummyTableWatch.h"
#include "graphics/shell/Entry.h"
#include "graphics/table/TablePanels.h"
#include "support/TrainingSetup.h"
#include "system/SysContainer2.h"
#include "utils/Random.h"

namespace zt::test {

/// A rummy table's staff commands, typed into the chat at the training table where the environment's
/// staff check is open: the user's lines, the chat's system lines and the fresh table of a restart.
template <class Table>
class RummyStaffTest : public TableTest {
  protected:
    RummyStaffTest() {
        signIn();
        Entry::FORCE_ENV = "dev";
        TablePanels::Hooks h;
        h.chatPanel = [this](GameScreen&) -> std::shared_ptr<TableChatPanel> { return chat; };
        TablePanels::set(h);
    }
    ~RummyStaffTest() override {
        Entry::FORCE_ENV.reset();
        TablePanels::reset();
        SysContainer2::rd() = Random();
        if (table && table->parentScreen()) table->close(false);
    }
    /// A training table of the game at the easy level.
    void openTraining(const std::string& gameType) {
        showTrainingSetup(gameType);
        table = GameScreen::make<Table>(gameType, "TREINO", "p1", pf::Value::null(), true);
        root->addScreen(table);
        chooseLevel();
    }
    void chooseLevel() {
        pf::DisplayObjectPtr dialog;
        for (int i = 0; i < 50 && !(dialog = table->guiLayer->getChildByName("BotDificultyDialog")); ++i)
            advance(100);
        if (dialog) playTrainingLevel(dialog, "easy");
        advance(3000);
    }
    /// The user types a line: it goes to the engine, which echoes it to the table as the user's; the
    /// clock then runs on by ms.
    void say(const std::string& line, int ms = 200) {
        table->propagateMethod("onUserMessage", pf::List::make({pf::Value(line), pf::Value(true)}));
        advance(ms);
    }
    /// The fresh table a restart put in the old one's place, once it is there.
    std::shared_ptr<Table> reopened(const std::shared_ptr<Table>& old, int ms) {
        return RummyTableWatch::reopened(old, ms, [this](int step) { advance(step); });
    }
    std::shared_ptr<Table> table;
    std::shared_ptr<RummyTableWatch::SystemLines> chat = std::make_shared<RummyTableWatch::SystemLines>();
};

}  // namespace zt::test
