/*
 * Records a hand as comma-separated text and plays such text back turn by turn. In recording,
 * setDeck starts the hand, startCurrentPlayer empties the turn's buffers, the setters and
 * addCombination fill them, and finishCurrentPlayer joins them into a line. In playback,
 * resetAndInputReplay splits the text into headers and turn lines, nextPlayDecision advances the
 * index and parses a line with LineReader, and getCurrentDiscard takes the discard from that same
 * line. Writer and reader rely on one token layout, so a change to either needs the matching
 * change in the other.
 */
#include "buraco/system/BuracoReplay.h"

#include <cctype>

#include "system/BuracoLogger.h"
#include "system/BuracoUtils.h"
#include "system/SysCard2.h"
#include "system/SysError.h"
#include "utils/Logger.h"

namespace zt {

namespace {

Logger& log() {
    static Logger& l = Logger::getLogger("buraco::BuracoReplay");
    return l;
}

// Keeps empty tokens, since the turn layout counts them: "a,,b" gives three. Empty text gives one
// empty token, so the result always has a last element.
std::vector<std::string> split(const std::string& text, char sep) {
    std::vector<std::string> out;
    size_t start = 0;
    while (true) {
        const size_t end = text.find(sep, start);
        out.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return out;
}

std::string trimmed(const std::string& s) {
    size_t a = 0, b = s.size();
    while (a < b && std::isspace(static_cast<unsigned char>(s[a]))) ++a;
    while (b > a && std::isspace(static_cast<unsigned char>(s[b - 1]))) --b;
    return s.substr(a, b - a);
}

void eraseFirst(std::string& s, const std::string& what) {
    const size_t at = s.find(what);
    if (at != std::string::npos) s.erase(at, what.size());
}

/// A whole decimal number, or none.
std::optional<int> number(const std::string& token) {
    const std::string t = trimmed(token);
    // Nine digits at most keep std::stoi within int. A sign is refused as well, so "-1" gives
    // none.
    if (t.empty() || t.size() > 9) return std::nullopt;
    for (char c : t)
        if (!std::isdigit(static_cast<unsigned char>(c))) return std::nullopt;
    return std::stoi(t);
}

/// Reads the tokens of one recorded turn; none for anything out of form.
class LineReader {
  public:
    explicit LineReader(std::vector<std::string> tokens) : t_(std::move(tokens)) {
        for (auto& x : t_) x = trimmed(x);
    }

    // Walks a line such as "1,1,|,0,false,3,a,b,c,0,,0,,0,,0,],0,|,0,,|,d": take 1, one
    // combination of a, b, c as a new meld at index 0, none after the foot. The discard d is left
    // to getCurrentDiscard.
    std::optional<BuracoReplayDecision> read() {
        BuracoReplayDecision d;
        if (t_.size() < 3) return std::nullopt;
        // An unreadable take counts as 0, while an unreadable count below rejects the whole line.
        d.take = number(t_[0]).value_or(0);
        const auto n = number(t_[1]);
        if (!n) return std::nullopt;
        size_t pos = 2;
        if (*n == 0) {
            // With no combination the writer still puts five filler tokens, "|,0,false,0," and an
            // empty one, so the next count is at index 7.
            pos += 5;
        } else {
            for (int i = 0; i < *n; ++i) {
                auto c = group(pos);
                if (!c) return std::nullopt;
                d.combinations.push_back(std::move(*c));
            }
            ++pos;  // the "]" after the last one
        }
        if (pos >= t_.size()) return std::nullopt;
        const auto m = number(t_[pos]);
        if (!m) return std::nullopt;
        ++pos;
        for (int i = 0; i < *m; ++i) {
            auto c = group(pos);
            if (!c) return std::nullopt;
            d.combinationsAfterMorto.push_back(std::move(*c));
        }
        return d;
    }

  private:
    // A group starts at its separator and leaves pos at the separator that follows it.
    std::optional<BuracoReplayCombination> group(size_t& pos) {
        pos += 3;  // separator, score, flag
        BuracoReplayCombination c;
        if (!ids(pos, &c.sequence) || c.sequence.empty()) return std::nullopt;
        // The two middle lists are stepped over without being kept; an empty last list means a new
        // meld.
        if (!ids(pos, nullptr) || !ids(pos, nullptr) || !ids(pos, &c.meld)) return std::nullopt;
        if (pos >= t_.size()) return std::nullopt;
        const auto index = number(t_[pos]);
        if (!index) return std::nullopt;
        c.meldIdx = *index;
        ++pos;
        return c;
    }

    // Reads a count and that many ids, moving pos past them; a null out only skips.
    bool ids(size_t& pos, std::vector<std::string>* out) {
        if (pos >= t_.size()) return false;
        const auto count = number(t_[pos]);
        if (!count) return false;
        ++pos;
        if (*count == 0) {
            // An empty list is written "0,,", so a blank token follows the count and must be
            // consumed too.
            ++pos;  // the empty token
            return pos <= t_.size();
        }
        if (pos + static_cast<size_t>(*count) > t_.size()) return false;
        for (int i = 0; i < *count; ++i) {
            if (out) out->push_back(t_[pos]);
            ++pos;
        }
        return true;
    }

    std::vector<std::string> t_;
};

// For A and B this gives "0,false,A,|,0,false,B,]," when last is true; otherwise B ends in "|,"
// too.
std::string body(const std::vector<std::string>& combinations, bool last) {
    std::string out;
    for (size_t i = 0; i < combinations.size(); ++i) {
        out += "0,false," + combinations[i];
        out += (last && i + 1 == combinations.size()) ? ",]," : ",|,";
    }
    return out;
}

}  // namespace

std::unique_ptr<BuracoReplay>& BuracoReplay::instance() {
    static std::unique_ptr<BuracoReplay> one;
    return one;
}

// Created on first use. A reference from here dangles after clear, so fetch it again instead of
// storing it.
BuracoReplay& BuracoReplay::get() {
    auto& one = instance();
    if (!one) one = std::make_unique<BuracoReplay>();
    return *one;
}

void BuracoReplay::clear() {
    instance().reset();
}

// Leaves the loaded replay and the first seat alone: only the read index goes back, so a loaded
// hand starts at its first turn.
void BuracoReplay::setDeck(const std::string& line) {
    replayListRecord.clear();
    startCurrentPlayer();
    currentReplayIndex = -1;
    deck = line;
}

void BuracoReplay::startCurrentPlayer() {
    currentReplayCombinations.clear();
    currentReplayCombinationsAfterMorto.clear();
    firstBuyOrDiscard.clear();
    currentDiscardCard.clear();
}

void BuracoReplay::addCombination(bool hadMortoOnThisPlay, const std::string& strSequence,
                                  const std::optional<std::string>& strMeld, int index) {
    // A new meld "3,a,b,c" at index 0 becomes "3,a,b,c,0,,0,,0,,0"; for an addition, the meld's
    // own count and ids replace the last "0,".
    std::string b =
        strSequence + ",0,,0,," + (strMeld ? *strMeld + "," : std::string("0,,")) + std::to_string(index);
    if (BuracoLogger::DOLOG)
        BuracoLogger::log("addCombination " + std::to_string(hadMortoOnThisPlay) + " " + strSequence + " " +
                          strMeld.value_or("null") + " " + std::to_string(index));
    (hadMortoOnThisPlay ? currentReplayCombinationsAfterMorto : currentReplayCombinations)
        .push_back(std::move(b));
}

// Does not empty the buffers, so a second call without startCurrentPlayer would record the turn
// twice.
void BuracoReplay::finishCurrentPlayer() {
    std::string line = firstBuyOrDiscard + "," + std::to_string(currentReplayCombinations.size()) + ",|,";
    line += currentReplayCombinations.empty() ? "0,false,0,," : body(currentReplayCombinations, true);
    line += std::to_string(currentReplayCombinationsAfterMorto.size()) + ",|,";
    line += currentReplayCombinationsAfterMorto.empty() ? "0,,|,"
                                                        : body(currentReplayCombinationsAfterMorto, false);
    // The discard must stay the last token, because it is read back from the end of the line.
    line += currentDiscardCard;
    replayListRecord.push_back(std::move(line));
}

// The loader does not strip the log prefix, so only the plain form can be loaded back.
std::string BuracoReplay::toString(bool logForm) const {
    const std::string p = logForm ? getAliasString() : std::string();
    std::string out = p + deck + "\n" + p + "--- fp:" + std::to_string(firstPlayer) + "\n";
    if (tutorial) out += "--- tutorial\n";
    if (replayListRecord.empty()) return out + p + "NO REPLAY YET";
    for (const auto& l : replayListRecord) out += p + l + "\n";
    return out;
}

// Drops the recording as well as the old replay. With no text, hasReplay turns false, while the
// tutorial mark and first seat keep their values.
void BuracoReplay::resetAndInputReplay(const std::optional<std::string>& text) {
    strReplay.reset();
    mainDeckAtStart.clear();
    replayList.clear();
    deck.clear();
    currentReplayIndex = -1;
    replayListRecord.clear();
    startCurrentPlayer();
    strReplay = text;
    if (!text) return;
    tutorial = false;
    const auto lines = split(*text, '\n');
    for (size_t i = 0; i < lines.size(); ++i) {
        // Line ends of either kind read alike.
        std::string line = lines[i];
        while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) line.pop_back();
        if (BuracoLogger::DOLOG) BuracoLogger::log("replay line " + std::to_string(i) + ": " + line);
        if (i == 0) {
            // The longer mark goes first: it contains the shorter one, whose removal would leave a
            // stray "-" before the first card.
            eraseFirst(line, "--- deck: ");
            eraseFirst(line, "-- deck: ");
            mainDeckAtStart = line;
            continue;
        }
        if (i == 1 && line.find("--- fp:") != std::string::npos) {
            eraseFirst(line, "--- fp:");
            size_t digits = 0;
            while (digits < line.size() && std::isdigit(static_cast<unsigned char>(line[digits]))) ++digits;
            firstPlayer = digits ? std::stoi(line.substr(0, std::min<size_t>(digits, 9))) : 0;
            continue;
        }
        if (i == 2 && line.find("--- tutorial") != std::string::npos) {
            tutorial = true;
            continue;
        }
        // Also drops the empty piece after a final line feed, so replayList holds turns only and
        // its size tells when the replay ends.
        if (trimmed(line).empty() || trimmed(line) == "NO REPLAY YET") continue;
        replayList.push_back(line);
    }
}

void BuracoReplay::crateAndPutDeckInAGivenOrder(const SysContainerPtr& mainDeck) const {
    for (const auto& raw : split(mainDeckAtStart, ',')) {
        const std::string id = trimmed(raw);
        if (id.empty()) continue;
        try {
            mainDeck->addCard(BuracoUtils::createSequenceWithIds({id}).front());
        } catch (const std::exception&) {
            BuracoLogger::log("invalid deck card " + id);
            // Cards before the bad id are already in the container when this leaves, so the caller
            // must not use it as a full deck.
            throw;
        }
    }
}

std::optional<BuracoReplayDecision> BuracoReplay::readLine(int index) const {
    if (index < 0 || index >= static_cast<int>(replayList.size())) return std::nullopt;
    auto d = LineReader(split(replayList[static_cast<size_t>(index)], ',')).read();
    if (!d) log().warn("Replay line {} cannot be read: {}", index, replayList[static_cast<size_t>(index)]);
    return d;
}

std::optional<BuracoReplayDecision> BuracoReplay::nextPlayDecision() {
    lastIndex = currentReplayIndex;
    if (currentReplayIndex + 1 >= static_cast<int>(replayList.size())) return std::nullopt;
    // Moves on before parsing, so an unreadable line is not met again by the next call.
    ++currentReplayIndex;
    return readLine(currentReplayIndex);
}

std::optional<BuracoReplayDecision> BuracoReplay::currentPlayDecision() {
    currentReplayIndex = lastIndex;
    return nextPlayDecision();
}

SysCardPtr BuracoReplay::getCurrentDiscard() const {
    // Before the first turn is read the index is -1 and there is no discard.
    if (currentReplayIndex < 0 || currentReplayIndex >= static_cast<int>(replayList.size())) return nullptr;
    const auto tokens = split(replayList[static_cast<size_t>(currentReplayIndex)], ',');
    // Taken from the end without parsing the turn, so the number of combinations does not matter.
    const std::string id = trimmed(tokens.back());
    try {
        return id.empty() ? nullptr : BuracoUtils::createSequenceWithIds({id}).front();
    } catch (const std::exception& e) {
        log().warn("Replay discard cannot be read: {}", id);
        return nullptr;
    }
}

// Ends playback only: the recorded lines, the deck line and the first seat stay, so recording of
// the hand can go on.
void BuracoReplay::deleteReplay() {
    strReplay.reset();
    replayList.clear();
    mainDeckAtStart.clear();
    currentReplayIndex = -1;
}

}  // namespace zt
