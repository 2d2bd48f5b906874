#pragma once

#include <string>
#include <utility>

namespace zt::test {

/// Sets or clears a file's immutable attribute (what `chattr +i` sets): nobody, root included, may
/// write, rename or remove the file meanwhile. False where the file system or the rights do not allow
/// it, so that a test can skip.
bool setImmutable(const std::string& path, bool on);

/// Makes a file immutable for the life of the scope.
class ImmutableScope {
  public:
    explicit ImmutableScope(std::string path) : path_(std::move(path)), ok_(setImmutable(path_, true)) {}
    ~ImmutableScope() { release(); }
    ImmutableScope(const ImmutableScope&) = delete;
    ImmutableScope& operator=(const ImmutableScope&) = delete;
    bool ok() const { return ok_; }
    void release() {
        if (ok_) setImmutable(path_, false);
        ok_ = false;
    }

  private:
    std::string path_;
    bool ok_;
};

}  // namespace zt::test
