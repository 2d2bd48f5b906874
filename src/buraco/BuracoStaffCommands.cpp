// The Buraco family table's staff commands, read from the local player's own
// chat lines: engine operations, the deal's seed, the hands face up, the
// compact melds, the deal markers and the replay's copy and load.
#include <algorithm>
#include <cctype>
#include <functional>
#include <limits>

#include "buraco/BuracoGameScreen.h"
#include "buraco/BuracoStaffCommands.h"
#include "buraco/system/BuracoReplay.h"
#include "buraco/system/BuracoSystem.h"
#include "buraco/tree/BuracoState.h"
#include "buraco/tree/NodeCount.h"
#include "connection/DIVUSharedController.h"
#include "graphics/cards/Card.h"
#include "graphics/shell/Entry.h"
#include "graphics/table/TablePanels.h"
#include "graphics/table/TableText.h"
#include "platform/native/Clipboard.h"
#include "system/BuracoLogger.h"
#include "system/SysContainer2.h"
#include "utils/Logger.h"
#include "utils/Random.h"

namespace zt {

namespace {

// Logs under the table's own logger name, so staff commands appear among the table's lines.
Logger& staffLog() {
    static Logger& l = Logger::getLogger("buraco::BuracoGameScreen");
    return l;
}

/// The staff words whose wording is ours.
constexpr const char* kSeedWord = "semente";
constexpr const char* kEndHandWord = "fimdamao";
constexpr const char* kHardBotsWord = "botsdificeis";
constexpr const char* kCompactWord = "compactar";
constexpr const char* kShowHandsWord = "vermaos";
constexpr const char* kCopyWord = "quintobrad";
constexpr const char* kLoadWord = "carregarlog";
constexpr const char* kListWords[2] = {"comandos", "listastaff"};
/// The search's node factor of the hard-bots command.
constexpr int kHardBotsMultiplier = 10000000;

// A plain, case-sensitive substring test: the word also counts inside a sentence or a longer word.
// Commands compared with == need the whole line to match instead.
bool hasWord(const std::string& line, const std::string& word) {
    return line.find(word) != std::string::npos;
}

/// The line less its first occurrence of the seed word, as a whole number; 0 when it reads as none.
uint32_t seedOf(const std::string& line) {
    std::string rest = line;
    // The line must contain the seed word: erase() throws when find() returns npos.
    // runStaffCommands() tests for the word before it calls this.
    rest.erase(rest.find(kSeedWord), std::string(kSeedWord).size());
    auto first = rest.find_first_not_of(" \t");
    auto last = rest.find_last_not_of(" \t");
    if (first == std::string::npos) return 0;
    rest = rest.substr(first, last - first + 1);
    // At most ten digits pass, so stoull cannot overflow; a sign, a decimal point or an inner
    // space fails the digit test. "semente 42" leaves "42" and gives 42, and "12semente3" gives
    // 123.
    if (rest.empty() || rest.size() > 10 ||
        !std::all_of(rest.begin(), rest.end(), [](unsigned char c) { return std::isdigit(c); }))
        return 0;
    const unsigned long long v = std::stoull(rest);
    // Ten digits can still exceed 32 bits: 4294967295 is kept, 4294967296 gives 0.
    return v > std::numeric_limits<uint32_t>::max() ? 0 : static_cast<uint32_t>(v);
}

using EngineOperation = std::function<void(BuracoSystem&, const std::string& arg)>;

/// The engine operations the staff commands may name. A command naming any other is refused.
const std::map<std::string, EngineOperation>& engineOperations() {
    static const std::map<std::string, EngineOperation> ops = {
        {"deleteRedThree", [](BuracoSystem& e, const std::string&) { e.deleteRedThree(); }},
        {"buyRedThree", [](BuracoSystem& e, const std::string& seat) { e.buyRedThree(seat); }},
        {"buyRedThreeToMorto", [](BuracoSystem& e, const std::string&) { e.buyRedThreeToMorto(); }},
        {"setToEndMatchOnEndThisPlay",
         [](BuracoSystem& e, const std::string&) { e.setToEndMatchOnEndThisPlay = true; }},
        {"hardBots",
         [](BuracoSystem& e, const std::string&) {
             // Reaches the bots seated at this moment; empty places are skipped, and players who
             // are not bots keep their level.
             for (const auto& p : e.players)
                 if (p && p->isIA) p->botLevel = BuracoSystem::BOT_HARD;
             // For the rest of the run, every table's searches, on whichever thread they run.
             BuracoState::MULTIPLIER() = kHardBotsMultiplier;
             NodeCount::USE_TIME() = false;
         }},
        {"premadeRedThreeDeal", [](BuracoSystem& e, const std::string&) { e.premadeRedThreeDeal = true; }},
        {"premadeRedThreeFoot", [](BuracoSystem& e, const std::string&) { e.premadeRedThreeFoot = true; }},
        {"premadeRedThreeFoot2", [](BuracoSystem& e, const std::string&) { e.premadeRedThreeFoot2 = true; }},
        {"passiveBots", [](BuracoSystem& e, const std::string&) { e.passiveBots = true; }},
        {"botPlaysForUser", [](BuracoSystem& e, const std::string&) { e.botPlaysForUserDebug = true; }},
    };
    return ops;
}

}  // namespace

bool BuracoStaffCommands::runEngineOperation(const std::string& word, const std::string& operation,
                                             const std::string& arg) {
    // Passes two checks before anything runs: the name must be in the table of operations, and the
    // game table must have a local engine. Each failure logs its own line and returns false; true
    // means the operation was called.
    const auto& ops = engineOperations();
    auto it = ops.find(operation);
    if (it == ops.end()) {
        staffLog().warn("staff command " + word + " refused: the engine has no operation " + operation);
        return false;
    }
    if (!table_.engine()) {
        staffLog().info("staff command " + word + " needs the local engine; this table has none");
        return false;
    }
    it->second(*table_.engine(), arg);
    // The argument is logged in brackets when there is one, as in "buyRedThree(NORTH)".
    staffLog().info("staff command " + word + ": " + operation + (arg.empty() ? "" : "(" + arg + ")"));
    return true;
}

void BuracoStaffCommands::addCheat(const std::string& word) {
    // The list belongs to the screen class, not to one table, so a marker added here is seen by
    // every table. A word already in it is not added again, and nothing here takes one out.
    if (std::find(BuracoGameScreen::cheats.begin(), BuracoGameScreen::cheats.end(), word) ==
        BuracoGameScreen::cheats.end())
        BuracoGameScreen::cheats.push_back(word);
}

// Tests the commands one after another without stopping at a match, so a line that contains
// several words runs them all, in the order of the code. The copy, load and list commands at the
// end are the exception: at most one of them runs.
void BuracoStaffCommands::runStaffCommands(const std::string& line) {
    if (line == "7quadrilobzet") runEngineOperation(line, "deleteRedThree");
    if (line == "5klintaborxudefig") runEngineOperation(line, "buyRedThreeToMorto");
    {
        const auto comma = line.find(',');
        // This command carries its seat after a comma: "8pusnakertil,north,x" yields "north", then
        // "NORTH". Spaces are not trimmed, so "8pusnakertil, north" gives " NORTH", which matches
        // no seat.
        if (comma != std::string::npos && line.substr(0, comma) == "8pusnakertil") {
            std::string seat = line.substr(comma + 1);
            // Cuts at a second comma if there is one; without it find() returns npos and substr
            // keeps the whole rest.
            seat = seat.substr(0, seat.find(','));
            for (auto& c : seat) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
            // The seat is checked against the table's own directions, so the engine is not called
            // with any other text. An unknown seat is dropped without a log line.
            const auto seats = table_.getDirections();
            if (std::find(seats.begin(), seats.end(), seat) != seats.end())
                runEngineOperation("8pusnakertil", "buyRedThree", seat);
        }
    }
    if (hasWord(line, kSeedWord)) {
        const uint32_t seed = seedOf(line);
        // Replaces the shared generator, so whatever draws from it next starts the new sequence. A
        // line without a readable number reseeds as well, with 0.
        SysContainer2::rd() = Random(seed);
        staffLog().info("staff command " + std::string(kSeedWord) + ": the next deal's seed is " +
                        std::to_string(seed));
    }
    // Switches the log on; no command here switches it off.
    if (hasWord(line, "wubix")) BuracoLogger::DOLOG = true;
    if (line == kEndHandWord) runEngineOperation(line, "setToEndMatchOnEndThisPlay");
    if (hasWord(line, kHardBotsWord)) runEngineOperation(kHardBotsWord, "hardBots");
    if (hasWord(line, "volmy8")) runEngineOperation("volmy8", "premadeRedThreeDeal");
    if (hasWord(line, "brisqToldaZupernak")) runEngineOperation("brisqToldaZupernak", "premadeRedThreeFoot");
    if (hasWord(line, "plunk7RaskiDobinzux"))
        runEngineOperation("plunk7RaskiDobinzux", "premadeRedThreeFoot2");
    if (hasWord(line, "zafrelix")) runEngineOperation("zafrelix", "passiveBots");
    BuracoMeldArea& melds = table_.melds();
    // The label words act on the labels alone (not their bars), wherever a label stands; the
    // label lists keep them.
    if (hasWord(line, "fugtosk"))
        for (const auto& label : melds.meldLabels())
            if (label->parent()) label->parent()->removeChild(label);
    if (hasWord(line, "parwisk"))
        for (const auto& label : melds.meldLabels()) label->setVisible(false);
    if (hasWord(line, "rostiquex"))
        for (const auto& label : melds.meldLabels()) label->setAlpha(0);
    // A toggle: the same word a second time turns the forced compact mode off again.
    if (hasWord(line, kCompactWord)) melds.setForceCompactMode(!melds.isForceCompactMode());
    for (const char* word : {"7-53", "wemb47", "plovoRunes", "frilpSadex", "worbyK6", "blurn7315", "goryx4"})
        if (hasWord(line, word)) addCheat(word);
    // A shorthand for three of the markers above; addCheat() drops those already set, so mixing it
    // with the single words does no harm to the list.
    if (hasWord(line, "plimbRost"))
        for (const char* word : {"plovoRunes", "frilpSadex", "worbyK6"}) addCheat(word);
    if (hasWord(line, kShowHandsWord)) {
        table_.reveal().showHandsCards();
        // Closes the chat, if its panel exists, once the hands have been turned up.
        if (auto panel = table_.chat().getChatPanel()) panel->closeChat();
    }
    if (line == "kil_drume_vak_tu") runEngineOperation(line, "botPlaysForUser");
    // Copying is tested before loading, so a line with both words copies the replay and leaves the
    // engine as it is.
    if (hasWord(line, kCopyWord)) {
        copyReplay();
    } else if (hasWord(line, kLoadWord)) {
        loadReplay();
    } else if (line == kListWords[0] || line == kListWords[1]) {
        std::string list;
        // The list is written out by hand and is not derived from the tests above: a new command
        // appears in it only when its word is added here as well.
        for (const std::string& word : {std::string("7quadrilobzet"),
                                        std::string("5klintaborxudefig"),
                                        std::string("8pusnakertil"),
                                        std::string(kSeedWord),
                                        std::string("wubix"),
                                        std::string(kEndHandWord),
                                        std::string(kHardBotsWord),
                                        std::string("volmy8"),
                                        std::string("brisqToldaZupernak"),
                                        std::string("plunk7RaskiDobinzux"),
                                        std::string("zafrelix"),
                                        std::string("fugtosk"),
                                        std::string("parwisk"),
                                        std::string("rostiquex"),
                                        std::string(kCompactWord),
                                        std::string("7-53"),
                                        std::string("wemb47"),
                                        std::string(kShowHandsWord),
                                        std::string(kCopyWord),
                                        std::string(kLoadWord),
                                        std::string("kil_drume_vak_tu")})
            list += (list.empty() ? "" : "\n") + word;
        // Shown as a message at the table, one word to a line.
        table_.anonymousMessage(list);
    }
}

void BuracoStaffCommands::copyReplay() {
    pf::Clipboard::clear();
    // The replay text is framed by a begin and an end marker, and the same framed text goes to the
    // log and to the clipboard, so it can be taken from either.
    const std::string text = "BEGIN_BURACOREPLAY\n" + BuracoReplay::get().toString(true) + "END_BURACOREPLAY";
    DIVUSharedController::log(text, DIVUSharedController::INFO);
    pf::Clipboard::setText(text);
    table_.anonymousMessage("Replay copiado para o clipboard");
}

void BuracoStaffCommands::loadReplay() {
    // A table without the local engine has nothing to load into: the word does nothing there.
    if (!table_.engine()) {
        staffLog().info("staff command " + std::string(kLoadWord) +
                        " needs the local engine; this table has none");
        return;
    }
    const std::string text = pf::Clipboard::text();
    // An empty clipboard leads to a prompt telling the player to copy a log and type the word
    // again; the engine is not touched.
    if (text.empty()) {
        table_.anonymousMessage("Copie o log do replay e digite " + std::string(kLoadWord) + " de novo.");
        return;
    }
    try {
        // A text the engine rejects by throwing skips the success message, and the reason is shown
        // at the table instead. The message tells the player to start the game: loading alone does
        // not end with the replay on screen.
        table_.engine()->playReplay(text);
        table_.anonymousMessage("Log carregado, inicie o jogo para tocar o replay.");
    } catch (const std::exception& e) {
        table_.anonymousMessage(std::string("Log invalido: ") + e.what());
    }
}

}  // namespace zt
