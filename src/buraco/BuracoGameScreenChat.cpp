// The Buraco family table's chat: every line is shown as any table shows it;
// the local player's own lines are also read as staff commands
// (BuracoStaffCommands), only where the environment's staff check allows
// them, and may turn the other hands face up (BuracoHandView).
#include <cctype>
#include <functional>
#include <limits>

#include "buraco/BuracoGameScreen.h"
#include "buraco/system/BuracoReplay.h"
#include "buraco/system/BuracoSystem.h"
#include "buraco/tree/BuracoState.h"
#include "buraco/tree/NodeCount.h"
#include "connection/DIVUSharedController.h"
#include "graphics/shell/Entry.h"
#include "graphics/table/TablePanels.h"
#include "graphics/table/TableText.h"
#include "platform/native/Clipboard.h"
#include "system/BuracoLogger.h"
#include "system/SysContainer2.h"
#include "utils/Logger.h"
#include "utils/Random.h"

namespace zt {

void BuracoGameScreen::userMessage(const std::string& userName, const std::string& msg,
                                   const std::string& pos) {
    GameScreen::userMessage(userName, msg, pos);
    // Only the local player's own lines, and only where the staff check allows them.
    if (pos != myPlayerPos) return;
    if (Entry::checkUserMessageActivateCheat(msg)) handView_.turnCardsFaceUp();
    if (!Entry::isCheatAllowed()) return;
    staffCommands_.runStaffCommands(msg);
}

}  // namespace zt
