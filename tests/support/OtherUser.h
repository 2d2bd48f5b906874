#pragma once

#include <functional>

namespace zt::test {

/// Runs fn in a child process as a user without the test's rights: the
/// "nobody" user when the test runs as root (root may open anything), the
/// same user otherwise (the test then takes its own rights away from the
/// files, with chmod). The child's exit status: 0 when fn returned true.
int runAsOtherUser(const std::function<bool()>& fn);

}  // namespace zt::test
