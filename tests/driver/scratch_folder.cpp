/*
 * Ties a temporary folder to an object's life: mkdtemp writes the unique name into `_path`, and
 * the destructor removes that path.
 */
#include "driver/scratch_folder.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>

namespace ondrevo {

ScratchFolder::ScratchFolder() : _path(std::filesystem::temp_directory_path() / "ondrevo-XXXXXX") {
  if (mkdtemp(_path.data()) != nullptr) return;
  std::perror("Cannot make a scratch folder");
  std::abort();
}

ScratchFolder::~ScratchFolder() {
  // Taking the error code keeps a failed removal from throwing out of the destructor.
  std::error_code ignored;
  std::filesystem::remove_all(_path, ignored);
}

}  // namespace ondrevo
