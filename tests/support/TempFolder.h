#pragma once
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <system_error>

// A scratch folder of the test's own in the system's temporary folder (/tmp, or the TMPDIR of
// Linux and the TEMP of Windows), removed with everything in it when the object goes. Path() is
// UTF-8, as the game's paths are; it is empty where the folder could not be made.
class TTempFolder {
 public:
  explicit TTempFolder(const std::string& name) {
    namespace fs = std::filesystem;
    std::error_code error;
    const fs::path temp = fs::temp_directory_path(error);
    if (error) return;
    std::random_device device;
    std::mt19937 random(device());
    const char letters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    // A name that is taken is tried again with other letters, as mkdtemp() does.
    for (int attempt = 0; attempt < 100; ++attempt) {
      std::string unique = "sotnelov-" + name + "-";
      for (int i = 0; i < 6; ++i) unique += letters[random() % (sizeof letters - 1)];
      const fs::path folder = temp / fs::u8path(unique);
      if (fs::create_directory(folder, error)) {
        fs::permissions(folder, fs::perms::owner_all, error);
        path_ = folder.u8string();
        return;
      }
      if (error) return;
    }
  }
  ~TTempFolder() {
    std::error_code ignored;
    if (!path_.empty()) std::filesystem::remove_all(std::filesystem::u8path(path_), ignored);
  }
  TTempFolder(const TTempFolder&) = delete;
  TTempFolder& operator=(const TTempFolder&) = delete;

  const std::string& Path() const { return path_; }
  // Writes a file of these bytes into the folder; returns its path.
  std::string Write(const std::string& name, const std::string& bytes) const {
    const std::string path = path_ + "/" + name;
    std::ofstream(std::filesystem::u8path(path), std::ios::binary) << bytes;
    return path;
  }

 private:
  std::string path_;
};
