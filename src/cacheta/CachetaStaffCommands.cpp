/*
 * Reads a chat line as a staff command and applies it to the table or to the settings of the next
 * game. The words are tried in a fixed order and the first one found anywhere in the line wins.
 * Face-up and face-down act at once, while a seed or starting points are stored first and the
 * table restarts afterwards to use them.
 */
#include "cacheta/CachetaStaffCommands.h"

#include <limits>
#include <optional>

#include "cacheta/CachetaGameScreen.h"
#include "cacheta/CachetaTableLog.h"
#include "cacheta/system/CachetaSystem.h"
#include "graphics/shell/Entry.h"
#include "system/SysContainer2.h"
#include "utils/Random.h"
#include "utils/ResourceBundle.h"

namespace zt {

namespace {

bool holds(const std::string& line, const std::string& word) {
    return line.find(word) != std::string::npos;
}

/// The whole number after the word (one blank allowed before it), from `least` up to `most`; none when
/// the rest is not one.
std::optional<long long> numberAfter(const std::string& line, const std::string& word, long long most,
                                     long long least = 0) {
    // The word must be in the line, which run has checked with holds. "seed 42" leaves " 42", then
    // "42".
    std::string rest = line.substr(line.find(word) + word.size());
    if (!rest.empty() && rest.front() == ' ') rest.erase(0, 1);
    // stoll throws on text without a number and on overflow; both end in the warning below.
    try {
        size_t used = 0;
        const long long n = std::stoll(rest, &used);
        // Text after the number refuses it: "12a" uses 2 of 3 characters.
        if (used == rest.size() && n >= least && n <= most) return n;
    } catch (const std::exception&) {
    }
    cachetaTableLog().warn("staff command {}: \"{}\" is not a whole number up to {}", word, rest, most);
    return std::nullopt;
}

}  // namespace

bool CachetaStaffCommands::run(const std::string& line) {
    if (!Entry::isCheatAllowed()) return false;
    if (holds(line, FACE_UP_WORD)) {
        CachetaGameScreen::FORCE_FACEUP() = true;
        table_.otherHandsCardSpacing = 40;
        table_.anonymousMessage(ResourceBundle::get("staffOtherHandsFaceUp"));
    } else if (holds(line, FACE_DOWN_WORD)) {
        CachetaGameScreen::FORCE_FACEUP() = false;
        table_.otherHandsCardSpacing = 25;
        table_.anonymousMessage(ResourceBundle::get("staffOtherHandsFaceDown"));
    } else if (holds(line, SEED_WORD)) {
        const auto seed = numberAfter(line, SEED_WORD, std::numeric_limits<long long>::max(),
                                      std::numeric_limits<long long>::min());
        // Still true: the line was a command, and the refusal is already logged.
        if (!seed) return true;
        // The generator's state is 32 bits: a larger number seeds it with its value modulo 2^32.
        SysContainer2::rd() = Random(static_cast<uint32_t>(static_cast<unsigned long long>(*seed)));
        cachetaTableLog().info("staff command seed: the next game deals from seed {}", *seed);
        table_.restartAfterQueue(RESTART_S);
    } else if (holds(line, POINTS_WORD)) {
        const auto points = numberAfter(line, POINTS_WORD, std::numeric_limits<int>::max());
        if (!points) return true;
        CachetaSystem::CACHETA_INITIAL_POINTS() = static_cast<int>(*points);
        cachetaTableLog().info("staff command initial points: {}", *points);
        table_.restartLater(RESTART_S);
    } else if (line == AUTOPLAY_LINE && table_.engine) {
        // This one needs the whole line to match and an engine to act on.
        table_.engine->staffAutoPlay = true;
    }
    return true;
}

}  // namespace zt
