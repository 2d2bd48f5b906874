// The look of the poker table that does not depend on the hand (felt colour and decoration) and the
// framework's hooks the table gives its own values: messages, leaving, balloons, language and the
// weekly streak after a training hand.
#include <algorithm>
#include <cctype>
#include <memory>

#include "graphics/cards/CosmeticChoices.h"
#include "graphics/shell/ShellLayout.h"
#include "platform/display/TextField.h"
#include "poker/PokerGameScreen.h"
#include "utils/Register.h"
#include "utils/RemoteConfigFirebase.h"

namespace zt {

namespace {

std::string lowerText(std::string s) {
    for (auto& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

}  // namespace

std::string PokerGameScreen::storedTableColor() const {
    return Register::getInstance().getString(CosmeticChoices::key("tableColor_", gameType));
}

void PokerGameScreen::applyTableLook() {
    const std::string frame =
        std::string(gameType == "POKER" ? "poker" : "texas") + (isLandscape() ? "_land" : "_port");
    for (const char* name : {"table_decoration", "table_decoration_old"})
        if (auto d = tableClip(name)) d->gotoAndStop(frame);
    std::string colour = "green";
    if (tableType == "ABONADOS_2" || tableType == "ABONADOS_2SL") colour = "blue";
    if (tableType == "ABONADOS_3") colour = "red";
    if (tableType == "ABONADOS_4") colour = "black";
    if (auto felt = tableClip("poker_table")) felt->gotoAndStop(colour);
    if (auto big = tableClip("table_big")) big->gotoAndStop(colour + "_landscape");
    if (auto total = tableText("total_pot")) total->setText(getString("pote"));
    isNewTablePoker = RemoteConfigFirebase::getString("SHOW_POKER_TABLE", "true") == "true";
    if (auto felt = getObj("poker_table")) felt->setVisible(isNewTablePoker);
    if (auto d = getObj("table_decoration")) d->setVisible(isNewTablePoker);
    if (auto d = getObj("table_decoration_old")) d->setVisible(!isNewTablePoker);
    changeTableType("");
}

void PokerGameScreen::changeTableType(const std::string& type) {
    const std::string stored = storedTableColor();
    // Without a stored choice the felt of the table's stake level stays, whatever is asked.
    if (stored.empty()) return;
    const std::string colour = lowerText(type.empty() ? stored : type);
    if (auto felt = tableClip("poker_table")) felt->gotoAndStop(colour);
    if (auto big = tableClip("table_big")) big->gotoAndStop(colour + "_landscape");
}

void PokerGameScreen::errorMessage(const std::string& msg, pf::TimelinePtr timeline) {
    if (errorMsg && guiLayer) guiLayer->addChild(errorMsg);
    GameScreen::errorMessage(msg, std::move(timeline));
}

void PokerGameScreen::deInit() {
    if (stage()) bar_.dropStageListeners();
    GameScreen::deInit();
}

void PokerGameScreen::languageChanged() {
    GameScreen::languageChanged();
    applyTableLook();
}

void PokerGameScreen::adjustBaloonTextY(pf::TextField& text) {
    text.setY(text.numLines() > 1 ? 2.85 : 9.85);
}

void PokerGameScreen::onServerCallback(const pf::Value& userStreak) {
    if (!userStreak.isNullish()) onStreakProgressPoker(userStreak);
}

void PokerGameScreen::onStreakProgressPoker(const pf::Value& userStreak) {
    GameScreen::onStreakProgress(userStreak);
    if (!isTreino() || !ShellLayout::streakEnabled()) return;
    pf::OwnerRef alive = owner();
    // The streak screen shows between the queued animations, and those queued after it wait behind
    // it; a record the screen does not take stops nothing, as no screen would close to resume the queue.
    auto shown = std::make_shared<bool>(false);
    queue(0.1, {}, [this, alive, shown] {
        if (alive.alive()) *shown = showStreak();
    });
    queue(0.1, {}, [this, alive, shown] {
        if (alive.alive() && *shown && animTimeline) animTimeline->pause();
    });
}

void PokerGameScreen::reinit() {
    if (animTimeline) animTimeline->resume();
    GameScreen::reinit();
}

}  // namespace zt
