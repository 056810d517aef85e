#pragma once

#include <string>
#include <vector>

/// A fresh directory under the system's temporary folder, removed with its content.
class TempDir {
  public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::string& path() const { return path_; }
    /// A path under the directory.
    std::string operator/(const std::string& relative) const { return path_ + "/" + relative; }
    /// Writes a file under the directory (relative path) and returns its full path.
    std::string write(const std::string& relative, const std::string& content) const;
    /// The content of a file under the directory, or empty when it does not exist.
    std::string read(const std::string& relative) const;
    /// The names in the directory, or in a folder under it, sorted.
    std::vector<std::string> names(const std::string& relative = "") const;

  private:
    std::string path_;
};
