#include "tests/look_back/scratch_folder.h"

#include <stdlib.h>

#include <fstream>

namespace look_back::testing {

void scratchFolder::SetUp() {
  char pattern[] = "/tmp/chess-look-back-test-XXXXXX";
  ASSERT_NE(mkdtemp(pattern), nullptr);
  folder_ = pattern;
}

void scratchFolder::TearDown() {
  std::filesystem::remove_all(folder_);
}

std::string scratchFolder::written(const std::string& name, const std::string& text) const {
  const std::filesystem::path file = folder_ / name;
  std::ofstream(file, std::ios::binary) << text;
  return file.string();
}

}  // namespace look_back::testing
