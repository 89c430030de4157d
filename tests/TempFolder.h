#pragma once
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>

// A scratch folder of the test's own under /tmp, removed with everything in it when the object
// goes. Path() is empty where the folder could not be made.
class TTempFolder {
 public:
  explicit TTempFolder(const std::string& name) {
    std::string pattern = "/tmp/sotnelov-" + name + "-XXXXXX";
    if (mkdtemp(pattern.data()) != nullptr) path_ = pattern;
  }
  ~TTempFolder() {
    std::error_code ignored;
    if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
  }
  TTempFolder(const TTempFolder&) = delete;
  TTempFolder& operator=(const TTempFolder&) = delete;

  const std::string& Path() const { return path_; }
  // Writes a file of these bytes into the folder; returns its path.
  std::string Write(const std::string& name, const std::string& bytes) const {
    const std::string path = path_ + "/" + name;
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
  }

 private:
  std::string path_;
};
