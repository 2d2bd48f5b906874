#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "buraco/bot/BuracoBotRunner.h"

namespace zt::test {

/// A bot runner that times each search of the runner it wraps, from the request to its answer
/// or failure (the self-play tool's decision times for the real bot).
class BuracoTimedRunner : public BuracoBotRunner {
  public:
    using Note = std::function<void(double micros)>;

    BuracoTimedRunner(std::shared_ptr<BuracoBotRunner> inner, Note note)
        : inner_(std::move(inner)), note_(std::move(note)) {}

    void run(const std::string& function, const pf::List& view, Answer answer, Failure failure) override {
        const auto t0 = std::chrono::steady_clock::now();
        auto elapsed = [t0] {
            return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0).count();
        };
        inner_->run(
            function, view,
            [note = note_, elapsed, answer = std::move(answer)](const pf::Value& v) {
                note(elapsed());
                answer(v);
            },
            [note = note_, elapsed, failure = std::move(failure)](const std::string& why) {
                note(elapsed());
                failure(why);
            });
    }

  private:
    std::shared_ptr<BuracoBotRunner> inner_;
    Note note_;
};

}  // namespace zt::test
