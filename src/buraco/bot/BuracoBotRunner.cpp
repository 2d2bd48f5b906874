/*
 * Runs one bot search by name over a view and hands back one value. The inline runner decodes the
 * view and calls the brain on the calling thread. The seeded runner draws a random source from
 * function, view and seed, then delegates to the inline one. The worker runner sends the view to
 * the functions that install registers under CLASS_NAME.
 */
#include "buraco/bot/BuracoBotRunner.h"

#include "buraco/tree/BuracoBotBrain.h"
#include "buraco/tree/BuracoBotCodec.h"
#include "savegame/SimpleWorker.h"

namespace zt {

void BuracoInlineRunner::run(const std::string& function, const pf::List& view, Answer answer,
                             Failure failure) {
    pf::Value result;
    try {
        const BotView v = BuracoBotCodec::viewOf(view);
        if (function == "decide")
            result = BuracoBotCodec::toValue(BuracoBotBrain::buyDecision(v, clock_, rng_));
        else if (function == "plan")
            result = BuracoBotCodec::toValue(BuracoBotBrain::planMelds(v, clock_, rng_));
        else if (function == "discard") {
            const auto card = BuracoBotBrain::getLessUsefulCard(v, rng_);
            // No card is answered as -1, so the reply is a number either way.
            result = pf::Value(card ? *card : -1);
        } else {
            // An unknown name takes the same way out as a failed search, through the catch below.
            throw std::runtime_error("no bot function " + function);
        }
    } catch (const std::exception& e) {
        failure(e.what());
        return;
    }
    // Called outside the try: an exception thrown by the answer callback must not also trigger
    // failure for the same request.
    answer(result);
}

void BuracoSeededRunner::run(const std::string& function, const pf::List& view, Answer answer,
                             Failure failure) {
    // Made anew for each call, so the number of earlier searches does not shift the draws.
    Random rng = BuracoBotCodec::drawsFor(function, view, seed_);
    BuracoInlineRunner(clock_, rng).run(function, view, std::move(answer), std::move(failure));
}

void BuracoWorkerRunner::install() {
    SimpleWorker::addCallableClass(CLASS_NAME, {{"decide", &BuracoBotCodec::decide},
                                                {"plan", &BuracoBotCodec::plan},
                                                {"discard", &BuracoBotCodec::discard}});
}

void BuracoWorkerRunner::run(const std::string& function, const pf::List& view, Answer answer,
                             Failure failure) {
    pf::List args;
    // The whole view travels as one list argument; the seed follows as a second one only when it
    // is not 0.
    args.push(pf::Value::list(std::vector<pf::Value>(view.begin(), view.end())));
    if (seed_ != 0) args.push(pf::Value::uinteger(seed_));
    SimpleWorker::call(
        CLASS_NAME, function, args,
        [answer](const pf::List& reply) { answer(reply.empty() ? pf::Value() : reply.at(0)); }, std::nullopt,
        false, true, [failure](const std::string& error) { failure(error); });
}

}  // namespace zt
