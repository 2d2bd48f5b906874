#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "savegame/WorkerSearch.h"

namespace zt::test {

/// A bot's search hook whose time, from the request to its answer (on the worker when one runs),
/// is noted: the bot's own step only sends the search, so timing the step alone would miss it.
/// Header only, like WorkerReplies.h.
inline WorkerSearch::Hook timedSearch(WorkerSearch::Hook inner, std::function<void(double micros)> note) {
    return [inner = std::move(inner), note = std::move(note)](const std::string& function, const pf::List& args,
                                                              WorkerSearch::Done done,
                                                              WorkerSearch::Failed failed) {
        const auto start = std::chrono::steady_clock::now();
        auto elapsed = [start] {
            return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
        };
        inner(
            function, args,
            [note, elapsed, done = std::move(done)](const pf::Value& v) {
                note(elapsed());
                done(v);
            },
            [note, elapsed, failed = std::move(failed)](const std::string& why) {
                note(elapsed());
                failed(why);
            });
    };
}

}  // namespace zt::test
