/*
 * Reads and writes the player's files in the data folder, and reads the resources that come with
 * the program. Names given to `DataFolder` pass through `PathOf`, which keeps them inside the
 * folder, before a file is touched. A write goes to a temporary file that then replaces the old
 * one, so a failure on the way leaves the old contents in place. Failures are logged here and come
 * back as an empty or false result.
 */
#include "engine/platform/files.h"

#include <SDL_filesystem.h>
#include <fcntl.h>
#include <unistd.h>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>

#include "engine/platform/log.h"

namespace ondrevo {
namespace {

namespace fs = std::filesystem;

// Takes over a string that SDL allocated and frees it once it has been copied. Null becomes the
// current folder.
std::string Adopt(char* text) {
  const std::unique_ptr<char, decltype(&SDL_free)> owned(text, &SDL_free);
  return text ? text : ".";
}

class Descriptor {
 public:
  Descriptor(const std::string& path, int flags) : _number(open(path.c_str(), flags | O_CLOEXEC, 0644)) {}
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  ~Descriptor() {
    if (IsOpen()) close(_number);
  }

  bool IsOpen() const { return _number >= 0; }
  // Returns false if the descriptor never opened, so `Replace` can call it on the folder without
  // checking.
  bool Sync() const { return fsync(_number) == 0; }
  bool Write(std::string_view bytes) const {
    // A write may take only part of the bytes: if 6 of 10 go through, the next round sends the
    // last 4. One interrupted by a signal is tried again.
    while (!bytes.empty()) {
      const ssize_t written = write(_number, bytes.data(), bytes.size());
      if (written < 0 && errno != EINTR) return false;
      if (written > 0) bytes.remove_prefix(size_t(written));
    }
    return true;
  }

 private:
  int _number;
};

std::optional<std::string> ReadWhole(const std::string& path, size_t largest) {
  std::error_code error;
  const std::uintmax_t size = fs::file_size(path, error);
  // The size is checked before memory is taken for it. A file of exactly `largest` bytes is still
  // read, and an empty one gives an empty string, not nothing.
  if (error || size > largest) {
    log::Error("Could not read {}: {}", path, error ? error.message() : "it is too large");
    return std::nullopt;
  }
  std::string bytes(size, '\0');
  if (!std::ifstream(path, std::ios::binary).read(bytes.data(), std::streamsize(size))) {
    log::Error("Could not read {}", path);
    return std::nullopt;
  }
  return bytes;
}

}  // namespace

std::string DataFolder::DefaultPath(const std::string& program) {
  // The added slash makes `parent_path` strip only the trailing separators: "/data/game/" gives
  // "/data/game", and "." stays ".".
  return fs::path(Adopt(SDL_GetPrefPath("", program.c_str())) + "/").parent_path();
}

std::optional<std::string> DataFolder::PathOf(std::string_view name) const {
  // A leading slash is dropped, so "/a/b" means "a/b" in the folder. Normalising moves any ".."
  // that is left to the front, so checking the first part is enough: "a/../b" becomes "b", but
  // "a/../../b" becomes "../b" and is refused.
  const fs::path relative = fs::path(name).relative_path().lexically_normal();
  if (relative.empty() || *relative.begin() == "..") {
    log::Error("\"{}\" is not a file of the data folder", name);
    return std::nullopt;
  }
  return _path / relative;
}

bool DataFolder::Contains(std::string_view name) const {
  const std::optional<std::string> path = PathOf(name);
  std::error_code ignored;
  return path && fs::exists(*path, ignored);
}

std::optional<std::string> DataFolder::Read(std::string_view name) const {
  const std::optional<std::string> path = PathOf(name);
  // A file that does not exist gives nothing without an error in the log; `ReadWhole` would report
  // it.
  return path && Contains(name) ? ReadWhole(*path, kLargestFile) : std::nullopt;
}

bool DataFolder::Write(std::string_view name, std::string_view bytes) {
  const std::optional<std::string> path = PathOf(name);
  if (!path || heldShut) return false;
  if (Replace(*path, bytes)) return true;
  // Logged before `unlink`, which may change `errno`.
  log::Error("Could not write {}: {}", *path, std::strerror(errno));
  unlink((*path + ".tmp").c_str());
  return false;
}

bool DataFolder::Replace(const std::string& path, std::string_view bytes) const {
  const auto may = [this](WriteStep step) {
    // Gives a step that `mayProceed` refuses an error to report. A system call that fails sets its
    // own.
    errno = EIO;
    return !mayProceed || mayProceed(step);
  };
  const std::string folder = fs::path(path).parent_path();
  const std::string temporary = path + ".tmp";
  std::error_code ignored;  // Opening the file reports it.
  fs::create_directories(folder, ignored);

  if (!may(WriteStep::Open)) return false;
  const Descriptor file(temporary, O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW);
  if (!file.IsOpen() || !may(WriteStep::Write) || !file.Write(bytes)) return false;
  // The bytes must reach the disk before the rename, or a power cut could leave the final name on
  // an incomplete file.
  if (!may(WriteStep::Sync) || !file.Sync()) return false;
  if (!may(WriteStep::Rename) || rename(temporary.c_str(), path.c_str()) != 0) return false;
  // The new file is in place. Syncing its folder only makes that outlast a power cut, so it cannot fail the write.
  Descriptor(folder, O_RDONLY | O_DIRECTORY).Sync();
  return true;
}

bool DataFolder::Remove(std::string_view name) {
  if (heldShut) return false;
  const std::optional<std::string> path = PathOf(name);
  std::error_code error;
  // Removing a file that is not there returns false but sets no error, so nothing is logged.
  const bool removed = path && fs::remove(*path, error);
  if (error) log::Error("Could not remove {}: {}", name, error.message());
  return removed;
}

std::optional<std::string> resources::Locate(std::string_view name) {
  static const fs::path kProgramFolder = Adopt(SDL_GetBasePath());
  // The first folder that has the file wins.
  for (const char* folder : {"resources", "../share/ondrevo"}) {
    const fs::path path = kProgramFolder / folder / name;
    std::error_code ignored;
    if (fs::is_regular_file(path, ignored)) return path;
  }
  return std::nullopt;
}

std::optional<std::string> resources::Read(std::string_view name) {
  const std::optional<std::string> path = Locate(name);
  if (path) return ReadWhole(*path, SIZE_MAX);
  log::Error("Missing resource: {}", name);
  return std::nullopt;
}

}  // namespace ondrevo
