/*
 * Looks for command words in a chat line and acts on the table, its engine or the settings of the
 * next match. Most words are matched anywhere in the line and tested one after another, so one
 * line can set off several commands. What the next table needs, such as the seed, the seats left
 * out or a replay, is put in state reached through static functions, because that table is opened
 * later. wrappedReplay and takeReplay share the same markers and must stay in step.
 */
#include "scala40/Scala40StaffCommands.h"

#include <algorithm>
#include <cctype>

#include "connection/DIVUSharedController.h"
#include "graphics/shell/Entry.h"
#include "platform/native/Clipboard.h"
#include "scala40/Scala40GameScreen.h"
#include "scala40/Scala40TableLog.h"
#include "scala40/system/Scala40System.h"
#include "system/SysContainer2.h"
#include "utils/Random.h"

namespace zt {

namespace {

constexpr const char* SEED_WORD = "seed";
constexpr const char* REMOVE_BOTS_WORD = "dranzepu";
constexpr const char* LOCKED_WORD = "startLockedMatch";
constexpr const char* AUTOPLAY_LINE = "kil_drume_vak_tu";
constexpr const char* COPY_WORD = "quintobrad";
constexpr const char* LOAD_WORD = "replay";
constexpr const char* BEGIN_MARK = "BEGIN_REPLAY";
constexpr const char* END_MARK = "END_REPLAY";
/// The table opens afresh this long after a command that restarts it.
constexpr double RESTART_S = 5;

bool holds(const std::string& line, const std::string& word) {
    return line.find(word) != std::string::npos;
}

}  // namespace

bool Scala40StaffCommands::run(const std::string& line) {
    if (!Entry::isCheatAllowed()) return false;
    if (holds(line, SEED_WORD)) {
        std::string rest = line;
        // Only the word is cut out, so "seed 42" leaves " 42"; std::stoul skips the blank and
        // throws when no number follows, in which case the table is not restarted.
        rest.erase(rest.find(SEED_WORD), std::string(SEED_WORD).size());
        try {
            const auto seed = static_cast<uint32_t>(std::stoul(rest));
            SysContainer2::rd() = Random(seed);
            scala40TableLog().info("staff command seed: the next deal's seed is {}", seed);
            table_.restartLater(RESTART_S);
        } catch (const std::exception&) {
            scala40TableLog().warn("staff command seed: \"{}\" is not a number", rest);
        }
    }
    if (holds(line, REMOVE_BOTS_WORD)) removeBots(line);
    if (holds(line, LOCKED_WORD)) table_.propagateMethod(LOCKED_WORD, pf::List::make());
    if (Entry::checkUserMessageActivateCheat(line)) table_.turnCardsFaceUp();
    // This command must be the whole line, and it needs a local engine.
    if (line == AUTOPLAY_LINE && table_.engine) table_.engine->cheat_autoplay = true;
    // A line holding both words copies and does not load.
    if (holds(line, COPY_WORD))
        copyReplay();
    else if (holds(line, LOAD_WORD))
        loadReplay();
    // True tells that the staff check was open, not that a command was found.
    return true;
}

void Scala40StaffCommands::removeBots(const std::string& line) {
    std::string rest = line;
    rest.erase(rest.find(REMOVE_BOTS_WORD), std::string(REMOVE_BOTS_WORD).size());
    // The first blank goes, so " west,north" becomes "west,north" and splits into two seats. The
    // text after the last comma is added after the loop.
    if (const auto blank = rest.find(' '); blank != std::string::npos) rest.erase(blank, 1);
    std::vector<std::string> parts;
    size_t start = 0;
    for (size_t comma; (comma = rest.find(',', start)) != std::string::npos; start = comma + 1)
        parts.push_back(rest.substr(start, comma - start));
    parts.push_back(rest.substr(start));
    auto& out = Scala40System::positionsToRemoveByCheat();
    for (auto seat : parts) {
        std::transform(seat.begin(), seat.end(), seat.begin(),
                       [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
        // SOUTH is not accepted. The limit of two counts seats already in the shared list, so it
        // also holds across several commands.
        if ((seat == "WEST" || seat == "NORTH" || seat == "EAST") && out.size() < 2) out.push_back(seat);
    }
}

std::string Scala40StaffCommands::wrappedReplay() const {
    if (!table_.engine || !table_.engine->replaySystem) return "";
    // The line break after the first marker is the one character that takeReplay skips; the end
    // marker follows the log directly.
    return std::string(BEGIN_MARK) + "\n" + table_.engine->replaySystem->getReplayLog() + END_MARK;
}

void Scala40StaffCommands::copyReplay() {
    const std::string text = wrappedReplay();
    // Without an engine or a replay there is no text, and the clipboard keeps what it had.
    if (text.empty()) return;
    DIVUSharedController::log(text, DIVUSharedController::INFO);
    pf::Clipboard::clear();
    pf::Clipboard::setText(text);
    table_.anonymousMessage("Replay copiado para o clipboard");
}

void Scala40StaffCommands::loadReplay() {
    try {
        takeReplay(pf::Clipboard::text());
    } catch (const std::exception& e) {
        table_.anonymousMessage(std::string("Log invalido: ") + e.what());
    }
}

void Scala40StaffCommands::takeReplay(const std::string& text) {
    if (text.empty()) {
        table_.anonymousMessage("Copie o log e execute o comando replay");
        return;
    }
    // Searching from the end picks the last replay when the text holds several.
    const auto begin = text.rfind(BEGIN_MARK);
    if (begin == std::string::npos) return;
    const auto end = text.rfind(END_MARK);
    if (end == std::string::npos) {
        table_.anonymousMessage(std::string("Log invalido: ") + END_MARK + " not found");
        return;
    }
    // The log starts after the marker and its line break.
    const size_t from = begin + std::string(BEGIN_MARK).size() + 1;
    // With the first marker at 0 the log starts at 13. An end marker at 13 gives an empty log; a
    // smaller position would make the unsigned length below wrap round.
    if (end < from) {
        table_.anonymousMessage(std::string("Log invalido: ") + END_MARK + " before " + BEGIN_MARK);
        return;
    }
    Scala40System::forceReplay() = text.substr(from, end - from);
    scala40TableLog().info("staff command replay: a replay of {} characters is loaded", end - from);
    table_.restartLater(RESTART_S);
    table_.anonymousMessage("Log carregado, partida iniciara em 5 segundos");
}

}  // namespace zt
