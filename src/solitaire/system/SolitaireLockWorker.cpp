/*
 * Carries a lock check to the background worker and its answer back. The runner packs the position
 * into a list of plain values, the worker's entry point unpacks and validates it, and the pure
 * check runs on that copy. Packing and unpacking must agree on the order: waste, stock, columns,
 * draw count, foundations, face-down counts. The class has to be installed under its name before
 * the runner's calls can find it.
 */
#include "solitaire/system/SolitaireLockWorker.h"

#include <stdexcept>

#include "savegame/SimpleWorker.h"
#include "solitaire/system/SolitaireCards.h"
#include "solitaire/system/SolitaireLockCheck.h"
#include "utils/Logger.h"

namespace zt {

namespace {

pf::Value codesValue(const std::vector<int>& codes) {
    auto l = pf::List::make();
    for (int c : codes) l->push_back(pf::Value(c));
    return pf::Value(l);
}

bool readCodes(const pf::Value& v, std::vector<int>& out) {
    if (!v.isList()) return false;
    out.clear();
    for (const auto& item : *v.list()) {
        const int c = item.toInt();
        // A code must survive the trip through its id unchanged, which rejects numbers that merely
        // resemble a card: 67 reads as the ace of clubs, but its id leads back to 66.
        if (SolitaireCards::fromId(SolitaireCards::id(c)) != c) return false;
        out.push_back(c);
    }
    return true;
}

}  // namespace

void SolitaireLockWorker::install() {
    SimpleWorker::addCallableClass(CLASS_NAME, {{"checkLocked", &SolitaireLockWorker::checkLocked}});
}

pf::List SolitaireLockWorker::toList(const SolitaireDeal& deal, int buyQtd) {
    pf::List args;
    args.push_back(codesValue(deal.waste));
    args.push_back(codesValue(deal.stock));
    auto cols = pf::List::make();
    auto flips = pf::List::make();
    for (size_t i = 0; i < 7; ++i) {
        cols->push_back(codesValue(deal.columns[i]));
        flips->push_back(pf::Value(deal.flipped[i]));
    }
    args.push_back(pf::Value(cols));
    args.push_back(pf::Value(buyQtd));
    auto founds = pf::List::make();
    for (const auto& f : deal.foundations) founds->push_back(codesValue(f));
    args.push_back(pf::Value(founds));
    args.push_back(pf::Value(flips));
    return args;
}

std::optional<SolitaireDeal> SolitaireLockWorker::fromList(const pf::List& args) {
    if (args.size() < 6 || !args.at(2).isList() || !args.at(4).isList() || !args.at(5).isList())
        return std::nullopt;
    SolitaireDeal d;
    if (!readCodes(args.at(0), d.waste) || !readCodes(args.at(1), d.stock)) return std::nullopt;
    const auto& cols = *args.at(2).list();
    const auto& founds = *args.at(4).list();
    const auto& flips = *args.at(5).list();
    if (cols.size() != 7 || founds.size() != 4 || flips.size() != 7) return std::nullopt;
    for (size_t i = 0; i < 7; ++i) {
        if (!readCodes(cols[i], d.columns[i])) return std::nullopt;
        d.flipped[i] = flips[i].toInt();
        // The check starts reading a column at its face-down count, so a negative one would index
        // before the column's start. A count equal to the size is accepted and leaves no face-up
        // card to test.
        if (d.flipped[i] < 0 || d.flipped[i] > static_cast<int>(d.columns[i].size())) return std::nullopt;
    }
    for (size_t s = 0; s < 4; ++s)
        if (!readCodes(founds[s], d.foundations[s])) return std::nullopt;
    return d;
}

pf::Value SolitaireLockWorker::checkLocked(const pf::List& args) {
    const auto deal = fromList(args);
    // A malformed position throws instead of answering, since false would read as "not locked".
    if (!deal) throw std::invalid_argument("not a solitaire deal");
    return pf::Value(SolitaireLockCheck::checkLocked(*deal, args.at(3).toInt()));
}

SolitaireSystem::LockRunner SolitaireLockWorker::runner() {
    // The callbacks capture by value because the reply may come after the caller's position has
    // changed or gone. An empty reply counts as not locked; on an error the same check runs here
    // on the kept copy, so the caller still gets an answer for the state it asked about.
    return [](const SolitaireDeal& deal, int buyQtd, std::function<void(bool)> answer) {
        // Checks are not cancelled: each move's check answers for the state it was given.
        SimpleWorker::call(
            CLASS_NAME, "checkLocked", toList(deal, buyQtd),
            [answer](const pf::List& reply) { answer(!reply.empty() && reply.at(0).toBoolean()); },
            std::nullopt, false, true,
            [answer, deal, buyQtd](const std::string& error) {
                Logger::getLogger("solitaire::SolitaireLockWorker")
                    .warn("The lock check failed on the worker: {}", error);
                answer(SolitaireLockCheck::checkLocked(deal, buyQtd));
            });
    };
}

}  // namespace zt
