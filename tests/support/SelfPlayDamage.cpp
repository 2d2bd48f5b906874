#include "support/SelfPlayDamage.h"

#include <algorithm>
#include <exception>
#include <iterator>
#include <random>
#include <set>

#include "platform/value/List.h"
#include "platform/value/Map.h"
#include "platform/value/Record.h"
#include "savegame/SaveGame.h"

namespace zt::test {

namespace {

/// One field of one record of a saved graph.
struct SavedField {
    pf::RecordPtr record;
    const pf::RecordField* field;
};

void collectFields(const pf::Value& v, std::set<const void*>& seen, std::vector<SavedField>& out, int depth);

void collectRecord(const pf::RecordPtr& r, std::set<const void*>& seen, std::vector<SavedField>& out,
                   int depth) {
    if (!r || !seen.insert(r.get()).second) return;
    for (const auto& f : r->recordType().fields()) {
        out.push_back({r, &f});
        pf::Value inner;
        try {
            inner = f.get(*r);
        } catch (const std::exception&) {
            continue;
        }
        collectFields(inner, seen, out, depth + 1);
    }
}

void collectFields(const pf::Value& v, std::set<const void*>& seen, std::vector<SavedField>& out, int depth) {
    if (depth > 64) return;
    if (v.isRecord()) {
        collectRecord(v.record(), seen, out, depth);
    } else if (v.isList()) {
        if (!seen.insert(v.list().get()).second) return;
        for (const auto& e : *v.list()) collectFields(e, seen, out, depth + 1);
    } else if (v.isMap()) {
        if (!seen.insert(v.map().get()).second) return;
        for (const auto& k : v.map()->getKeys()) collectFields(v.map()->get(k), seen, out, depth + 1);
    }
}

/// A number out of every range a save holds (a seat, an index, a count or a score): negative or far
/// too big. A number a game could hold (a score of 13) would be a game the engine cannot tell from
/// a sound one.
pf::Value outOfRange(std::mt19937& rng) {
    static const int wild[] = {-1, -3, -7, 1 << 20, 1 << 30, -(1 << 30)};
    return pf::Value(wild[rng() % std::size(wild)]);
}

/// A value of another kind than `v`.
pf::Value wrongType(const pf::Value& v, std::mt19937& rng) {
    if (v.isText()) return rng() % 2 ? pf::Value(-3) : pf::Value::list({pf::Value(1)});
    // A number read from another kind becomes a zero, which a game may hold: out of range instead.
    if (v.isNumeric()) return outOfRange(rng);
    if (v.isBool()) return rng() % 2 ? pf::Value("NOWHERE") : pf::Value::newMap();
    return rng() % 2 ? pf::Value(7) : pf::Value("NOWHERE");
}

/// `v` changed one way, with a text saying how; a value that takes no damage is left alone.
std::pair<pf::Value, std::string> damaged(const pf::Value& v, std::mt19937& rng) {
    const unsigned how = rng() % 4;
    if (how == 0) return {wrongType(v, rng), "a value of the wrong type"};
    if (v.isNumeric()) return {outOfRange(rng), "a number out of range"};
    if (v.isText()) {
        static const char* seats[] = {"", "NOWHERE", "SOUTH", "-1", "99"};
        return {pf::Value(seats[rng() % std::size(seats)]), "a wrong name"};
    }
    if (v.isRecord() || v.isMap()) {
        if (v.isMap() && !v.map()->getKeys().empty() && rng() % 2) {
            auto m = std::make_shared<pf::Map>(*v.map());
            const auto keys = m->getKeys();
            const auto& key = keys[rng() % keys.size()];
            if (rng() % 2)
                m->removeValue(key);
            else
                m->put(key, rng() % 2 ? pf::Value::null() : outOfRange(rng));
            return {pf::Value(m), "an entry missing or wrong"};
        }
        return {pf::Value::null(), "an object missing"};
    }
    if (v.isList()) {
        auto l = std::make_shared<pf::List>(*v.list());
        if (l->empty()) return {pf::Value::list({outOfRange(rng)}), "an entry out of range"};
        const size_t at = rng() % l->size();
        switch (rng() % 4) {
            case 0:
                l->erase(l->begin() + static_cast<long>(at));
                return {pf::Value(l), "a list entry missing"};
            case 1:
                (*l)[at] = rng() % 2 ? pf::Value::null() : wrongType((*l)[at], rng);
                return {pf::Value(l), "a list entry missing or of the wrong type"};
            case 2:
                (*l)[at] = outOfRange(rng);
                return {pf::Value(l), "a list entry out of range"};
            default:
                l->push_back((*l)[at]);
                return {pf::Value(l), "a list entry twice"};
        }
    }
    return {pf::Value::null(), "an object missing"};
}

/// A field of the saved graph damaged; none when nothing in the graph takes it.
DamagedSave damageField(const std::string& bytes, std::mt19937& rng) {
    for (int attempt = 0; attempt < 20; ++attempt) {
        try {
            const pf::Value root = SaveGame::decodeSystem(bytes);
            std::set<const void*> seen;
            std::vector<SavedField> fields;
            collectFields(root, seen, fields, 0);
            if (fields.empty()) break;
            // Each kind of record as likely as another, so that a hundred cards do not hide the
            // game's own turn and seats.
            std::vector<std::string> types;
            for (const auto& c : fields) types.push_back(c.record->recordType().writeName());
            std::sort(types.begin(), types.end());
            types.erase(std::unique(types.begin(), types.end()), types.end());
            const std::string& type = types[rng() % types.size()];
            std::vector<const SavedField*> ofType;
            for (const auto& c : fields)
                if (c.record->recordType().writeName() == type) ofType.push_back(&c);
            const SavedField& f = *ofType[rng() % ofType.size()];
            const auto [value, how] = damaged(f.field->get(*f.record), rng);
            f.field->set(*f.record, value);
            return {how + " in " + f.record->recordType().writeName() + "." + f.field->name,
                    SaveGame::encodeSystem(root)};
        } catch (const std::exception&) {
            // The field refused the value or the graph no longer writes: another one is damaged.
        }
    }
    return {"cut short", bytes.substr(0, bytes.size() / 2)};
}

}  // namespace

DamagedSave damageSave(const std::string& bytes, uint32_t seed, int variant, const std::string& other) {
    std::mt19937 rng(seed * 1000003u + static_cast<uint32_t>(variant) * 7919u);
    // Most damage is to the fields, where an engine can be led astray; the bytes come less often.
    switch (variant % 8) {
        case 0:
            if (!other.empty()) return {"another game's save", other};
            [[fallthrough]];
        case 1: {
            const size_t keep = bytes.empty() ? 0 : rng() % bytes.size();
            return {"cut short at byte " + std::to_string(keep), bytes.substr(0, keep)};
        }
        case 2: {
            std::string out = bytes;
            for (int i = 0; i < 3 && !out.empty(); ++i) out[rng() % out.size()] = static_cast<char>(rng());
            return {"three bytes changed", out};
        }
        default:
            return damageField(bytes, rng);
    }
}

DamagedRestore playDamaged(SelfPlayGame& game, const SelfPlayOptions& options, int64_t saveAt,
                           const SelfPlayGame::SaveDamage& damage) {
    DamagedRestore out;
    out.savedAt = saveAt;
    auto timers = std::make_shared<ManualSystemTimers>();
    SelfPlayReport& report = out.report;
    bool restored = false;
    try {
        game.start(options.seed, timers);
        game.awaitAnswers();
        game.check();
        while (!game.finished() && report.steps < options.maxSteps) {
            // The bots' searches answer from the worker before the clock moves on, as in a whole match.
            game.awaitAnswers();
            if (game.finished()) break;
            if (!timers->runNext()) {
                out.broken.push_back("stalled at step " + std::to_string(report.steps));
                break;
            }
            ++report.steps;
            auto found = game.check();
            if (restored)
                for (auto& v : found)
                    if (out.againstRules.size() < 5)
                        out.againstRules.push_back("step " + std::to_string(report.steps) + ": " + v);
            if (report.steps == saveAt) {
                game.damageNextSave(damage);
                try {
                    game.saveAndRestore();
                } catch (const std::exception& e) {
                    // The table sets aside a save whose engine throws while it is redrawn.
                    if (!game.saveRead()) {
                        out.broken.push_back(std::string("the save threw: ") + e.what());
                        break;
                    }
                    out.setAside = std::string("it threw while redrawn: ") + e.what();
                    break;
                }
            }
            // Some tables save only once their game allows it, a few steps on.
            if (!restored && report.steps >= saveAt && game.saveRead()) {
                restored = true;
                if (!game.setAside().empty()) {
                    out.setAside = game.setAside();
                    break;
                }
                for (auto& v : game.check())
                    if (out.againstRules.size() < 5) out.againstRules.push_back("after the restore: " + v);
            }
            if (!restored && report.steps > saveAt + 500) break;
            if (timers->now() > options.maxClockMs) {
                out.broken.push_back("the match did not end in time");
                break;
            }
        }
        // A search still on the worker answers this game, not the next one made in its place.
        game.awaitAnswers();
    } catch (const std::exception& e) {
        out.broken.push_back("step " + std::to_string(report.steps) + " threw: " + e.what());
    }
    out.unsaved = !restored && out.broken.empty() && out.setAside.empty();
    if (restored && out.setAside.empty() && out.broken.empty() && !game.finished())
        out.broken.push_back("the match did not end within " + std::to_string(options.maxSteps) + " steps");
    report.finished = game.finished();
    report.clockMs = timers->now();
    if (out.setAside.empty()) report.result = game.result();
    return out;
}

std::string otherGamesSave(const std::string& family, const SelfPlayRequest& like) {
    const auto& entries = SelfPlayRegistry::entries();
    for (const auto& e : entries) {
        if (e.family == family || e.keys.empty()) continue;
        SelfPlayRequest request = like;
        request.gameType = e.keys.front();
        request.level = e.levels.empty() ? 1 : e.levels.front();
        request.options.clear();
        for (int64_t at : {20, 60, 150}) {
            auto game = e.make(request);
            SelfPlayOptions options;
            options.seed = request.seed;
            options.saveAtStep = at;
            options.maxSteps = at + 1;
            runSelfPlay(*game, options);
            if (!game->lastSave().empty()) return game->lastSave();
        }
    }
    return {};
}

void playDamagedVariants(const SelfPlayEntry& entry, const SelfPlayRequest& request, int64_t steps,
                         int variants, const std::string& other,
                         const std::function<void(const DamagedRestore&)>& each) {
    for (int v = 0; v < variants; ++v) {
        auto game = entry.make(request);
        SelfPlayOptions options;
        options.seed = request.seed;
        // A damaged game may take longer than the saved one (points lost, say), never without end.
        options.maxSteps = 10 * steps + 20000;
        const int64_t at = std::max<int64_t>(1, (v + 1) * steps / (variants + 1));
        std::string what;
        auto damage = [&](const std::string& bytes) {
            DamagedSave d = damageSave(bytes, request.seed, v, other);
            what = d.what;
            return d.bytes;
        };
        DamagedRestore r = playDamaged(*game, options, at, damage);
        r.what = what;
        each(r);
    }
}

}  // namespace zt::test
