#pragma once

#include <string>

namespace zt::test {

/// A fresh folder under the system's temporary folder, removed with its contents at the end.
class TempDir {
  public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::string& path() const { return path_; }
    std::string file(const std::string& name) const { return path_ + "/" + name; }

  private:
    std::string path_;
};

/// Points the store folder at a fresh temporary folder for the test's life.
class StoreFolderScope {
  public:
    StoreFolderScope();
    ~StoreFolderScope();
    const std::string& path() const { return dir_.path(); }

  private:
    TempDir dir_;
};

}  // namespace zt::test
