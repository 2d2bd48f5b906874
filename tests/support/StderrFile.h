#pragma once

#include <string>

namespace zt::test {

/// While it lives, standard error goes to a scratch file (removed at once) whose content a test
/// reads back: what really reached the process's console, and when.
class StderrFile {
  public:
    StderrFile();
    ~StderrFile();
    StderrFile(const StderrFile&) = delete;
    StderrFile& operator=(const StderrFile&) = delete;

    /// Everything standard error received so far.
    std::string written() const;

  private:
    int file_ = -1;
    int saved_ = -1;
};

}  // namespace zt::test
