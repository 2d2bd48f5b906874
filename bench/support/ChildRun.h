#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <type_traits>

#include <sys/wait.h>
#include <unistd.h>

namespace zt::bench {

/// Runs a measure in a child process of its own and hands back what it measured (none for a failed
/// run or a child that did not end well): for what happens once in a process, such as the app's start
/// or a table's first opening, so that every repetition meets it as the app does. The figures cross
/// as bytes, so they are plain data.
template <class Figures>
std::optional<Figures> inChild(const std::function<std::optional<Figures>()>& measure) {
    static_assert(std::is_trivially_copyable_v<Figures>);
    int fds[2];
    if (pipe(fds) != 0) return std::nullopt;
    const pid_t child = fork();
    if (child < 0) {
        close(fds[0]);
        close(fds[1]);
        return std::nullopt;
    }
    if (child == 0) {
        close(fds[0]);
        const std::optional<Figures> f = measure();
        if (f) (void)!write(fds[1], &*f, sizeof *f);
        _exit(f ? 0 : 1);
    }
    close(fds[1]);
    Figures f{};
    const bool got = read(fds[0], &f, sizeof f) == sizeof f;
    close(fds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    if (!got || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::nullopt;
    return f;
}

/// The same for a measure of one figure (negative for a failed run).
inline double inChildProcess(const std::function<double()>& measure) {
    return inChild<double>([&measure]() -> std::optional<double> { return measure(); }).value_or(-1);
}

/// The real time a turn of the loop took, in ms.
inline double msOf(const std::function<void()>& turn) {
    const auto t0 = std::chrono::steady_clock::now();
    turn();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
}

}  // namespace zt::bench
