#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/service.h"

namespace ondrevo {

/// The player's files. Names are relative to the folder, with or without a leading "/", and cannot lead out of it.
class DataFolder : public Service<DataFolder> {
 public:
  /// Nothing that the game writes comes near this size; a larger file is refused unread.
  static constexpr size_t kLargestFile = size_t{16} << 20;

  explicit DataFolder(std::string path) : _path(std::move(path)) {}
  /// Where the system keeps this user's data for a program of that name.
  static std::string DefaultPath(const std::string& program);

  const std::string& Path() const { return _path; }
  bool Contains(std::string_view name) const;
  /// The whole file. Nothing if it is missing; nothing and an error in the log if it cannot be read.
  std::optional<std::string> Read(std::string_view name) const;
  /// Replaces the file as a whole, making folders as needed. On failure logs an error and leaves the old file intact.
  bool Write(std::string_view name, std::string_view bytes);
  /// Whether there was such a file and it is gone.
  bool Remove(std::string_view name);

  enum class WriteStep { Open, Write, Sync, Rename };
  /// While set, every write and removal is refused without a word, and the files stay as they are.
  bool heldShut = false;

  /// Lets a test break the disk: asked before each step of a write, which fails if it returns false.
  std::function<bool(WriteStep)> mayProceed;

 private:
  std::optional<std::string> PathOf(std::string_view name) const;
  bool Replace(const std::string& path, std::string_view bytes) const;

  std::string _path;
};

/// What ships with the game: resources/ beside the program, or share/ondrevo/ in its install prefix.
namespace resources {

/// The file's path, or nothing (silently) if there is no such resource.
std::optional<std::string> Locate(std::string_view name);
/// The whole file, or nothing and an error in the log that names it.
std::optional<std::string> Read(std::string_view name);

}  // namespace resources
}  // namespace ondrevo
