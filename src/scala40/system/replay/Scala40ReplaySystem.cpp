/*
 * Records the turns of a match and holds the turns of a loaded replay that are still to be played.
 * While a match runs, buy() opens currentTurn, play() adds meld actions to it and discard() moves
 * it into replayHist. getReplayLog() writes the seed, the tutorial flag and the finished turns as
 * lines that the constructor can read back into replayToPlay. The saved fields use the same turn
 * text.
 */
#include "scala40/system/replay/Scala40ReplaySystem.h"

#include <charconv>

#include "scala40/system/replay/ReplayText.h"
#include "utils/Logger.h"

namespace zt {

namespace {

Logger& replayLog() {
    static Logger& l = Logger::getLogger("scala40::Scala40ReplaySystem");
    return l;
}

}  // namespace

// Picks the replay lines out of a longer log. The mark may stand anywhere in a line, and what
// precedes it is dropped: "x replay:seed:42" sets the seed to 42. Lines without the mark are
// skipped.
Scala40ReplaySystem::Scala40ReplaySystem(const std::string& log) {
    static const std::string mark = "replay:";
    for (const auto& raw : replaytext::split(log, '\n')) {
        const size_t at = raw.find(mark);
        if (at == std::string::npos) continue;
        std::string line = raw.substr(at + mark.size());
        if (const auto seed = line.find("seed:"); seed != std::string::npos) {
            line.erase(seed, 5);
            if (!line.empty() && line.back() == '\r') line.pop_back();
            int32_t value = 0;
            const auto [ptr, ec] = std::from_chars(line.data(), line.data() + line.size(), value);
            // When no number can be read, value keeps its 0, and that becomes the seed.
            if (ec != std::errc()) replayLog().warn("The replay's seed \"{}\" is not a number", line);
            gameSeed = value;
        } else if (line.find("tutorial:") != std::string::npos) {
            tutorialEnabled = line.find("true") != std::string::npos;
        } else if (auto turn = Scala40ReplayTurn::parse(line)) {
            replayToPlay.push_back(std::move(*turn));
        } else {
            // Turns after a damaged one would play from a position the log never had.
            replayLog().warn("A damaged replay line ends the turns to play: {}", line);
            break;
        }
    }
}

// Clears what was recorded but leaves replayToPlay alone, so turns loaded from a log are still
// there to play once the match starts.
void Scala40ReplaySystem::startMatch(uint32_t seed, bool tutorial) {
    gameSeed = toSigned(seed);
    tutorialEnabled = tutorial;
    replayHist.clear();
    currentTurn.reset();
}

// Opens a turn when none is open, so a meld or discard without a buy() before it is still
// recorded.
Scala40ReplayTurn& Scala40ReplaySystem::turn() {
    if (!currentTurn) currentTurn.emplace();
    return *currentTurn;
}

// Starts a new turn each time; one left without a discard is dropped and does not reach
// replayHist.
void Scala40ReplaySystem::buy(bool fromDiscard) {
    currentTurn.emplace();
    currentTurn->buyFromDiscard = fromDiscard;
}

void Scala40ReplaySystem::play(PlayMeldAction action) {
    turn().playMelds.push_back(std::move(action));
}

// The pointer leads into the open turn's list and holds only until the next play(), buy() or
// discard(). It is null when no meld has been played in the turn.
PlayMeldAction* Scala40ReplaySystem::currentPlayMeld() {
    if (!currentTurn || currentTurn->playMelds.empty()) return nullptr;
    return &currentTurn->playMelds.back();
}

void Scala40ReplaySystem::discard(const std::string& card) {
    turn().discardCardId = card;
    replayHist.push_back(std::move(*currentTurn));
    // Moving the turn out leaves the optional filled with an emptied turn, so it must be reset or
    // the next turn() would go on with it.
    currentTurn.reset();
}

// Takes the turn out of the queue. The queue must not be empty, since front() needs an element.
Scala40ReplayTurn Scala40ReplaySystem::nextTurnToPlay() {
    Scala40ReplayTurn t = std::move(replayToPlay.front());
    replayToPlay.pop_front();
    return t;
}

std::string Scala40ReplaySystem::getReplayLog() const {
    std::string out = "replay:seed:" + std::to_string(gameSeed) + "\n";
    out += std::string("replay:tutorial:") + (tutorialEnabled ? "true" : "false") + "\n";
    for (const auto& t : replayHist) out += "replay:" + t.toString() + "\n";
    return out;
}

// Returns the text of the last replay block in a longer text, without the line break after its
// opening mark.
std::optional<std::string> Scala40ReplaySystem::between(const std::string& text) {
    static const std::string begin = "BEGIN_REPLAY";
    static const std::string end = "END_REPLAY";
    const size_t b = text.rfind(begin);
    const size_t e = text.rfind(end);
    // An end mark that comes before the last opening mark belongs to an earlier block, so the last
    // one is unfinished and nothing is returned.
    if (b == std::string::npos || e == std::string::npos || e < b + begin.size()) return std::nullopt;
    size_t from = b + begin.size();
    if (from < text.size() && text[from] == '\r') ++from;
    if (from < text.size() && text[from] == '\n') ++from;
    return text.substr(from, e > from ? e - from : 0);
}

}  // namespace zt

namespace zt {

namespace {

// Turns are saved as a list of their text lines, one for each turn, in order.
template <class Turns>
pf::Value turnLines(const Turns& turns) {
    std::vector<std::string> lines;
    for (const auto& t : turns) lines.push_back(t.toString());
    return pf::toValue(lines);
}

// Replaces what the list held. A line that does not parse is left out and the others are kept.
template <class Turns>
void readTurns(Turns& out, const pf::Value& v) {
    out.clear();
    for (const auto& line : pf::fromValue<std::vector<std::string>>(v))
        if (auto t = Scala40ReplayTurn::parse(line)) out.push_back(std::move(*t));
}

}  // namespace

const pf::RecordType& Scala40ReplaySystem::type() {
    using R = Scala40ReplaySystem;
    static const pf::RecordType t = [] {
        auto r = pf::RecordType::of<R>(ALIAS);
        r.field("gameSeed", &R::gameSeed)
            .field("tutorialEnabled", &R::tutorialEnabled)
            .field(
                "replayHist",
                [](const pf::Record& x) { return turnLines(static_cast<const R&>(x).replayHist); },
                [](pf::Record& x, const pf::Value& v) { readTurns(static_cast<R&>(x).replayHist, v); })
            .field(
                "replayToPlay",
                [](const pf::Record& x) { return turnLines(static_cast<const R&>(x).replayToPlay); },
                [](pf::Record& x, const pf::Value& v) { readTurns(static_cast<R&>(x).replayToPlay, v); })
            .field(
                "currentTurn",
                [](const pf::Record& x) {
                    const auto& turn = static_cast<const R&>(x).currentTurn;
                    // Between turns there is no open turn, which is saved as null; the reader then
                    // leaves currentTurn empty.
                    return turn ? pf::Value(turn->toString()) : pf::Value::null();
                },
                [](pf::Record& x, const pf::Value& v) {
                    auto& turn = static_cast<R&>(x).currentTurn;
                    turn.reset();
                    if (v.isText()) turn = Scala40ReplayTurn::parse(v.text(), false);
                });
        return r;
    }();
    return t;
}

}  // namespace zt
