#pragma once

#include <chrono>
#include <functional>

#include <sys/wait.h>
#include <unistd.h>

namespace zt::bench {

/// Runs a measure in a child process of its own and hands back what it measured (negative for a
/// failed run): for what happens once in a process, such as the app's start or a table's first
/// opening, so that every repetition meets it as the app does.
inline double inChildProcess(const std::function<double()>& measure) {
    int fds[2];
    if (pipe(fds) != 0) return -1;
    const pid_t child = fork();
    if (child < 0) {
        close(fds[0]);
        close(fds[1]);
        return -1;
    }
    if (child == 0) {
        close(fds[0]);
        const double value = measure();
        (void)!write(fds[1], &value, sizeof value);
        _exit(0);
    }
    close(fds[1]);
    double value = -1;
    if (read(fds[0], &value, sizeof value) != sizeof value) value = -1;
    close(fds[0]);
    waitpid(child, nullptr, 0);
    return value;
}

/// The real time a turn of the loop took, in ms.
inline double msOf(const std::function<void()>& turn) {
    const auto t0 = std::chrono::steady_clock::now();
    turn();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
}

}  // namespace zt::bench
