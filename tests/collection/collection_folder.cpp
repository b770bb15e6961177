#include "tests/collection/collection_folder.h"

#include <stdlib.h>

#include <fstream>
#include <iterator>

#include "collection/record_files.h"

namespace collection::testing {

void collectionFolder::SetUp() {
  char pattern[] = "/tmp/chess-collection-test-XXXXXX";
  ASSERT_NE(mkdtemp(pattern), nullptr);
  folder_ = pattern;
  collection_ = folder_ / "chess" / "games.pgn";
  ASSERT_EQ(makeFolderFor(collection_), "");
}

void collectionFolder::TearDown() {
  std::filesystem::remove_all(folder_);
}

std::string collectionFolder::contents(const std::filesystem::path& file) {
  std::ifstream input(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(input), std::istreambuf_iterator<char>()};
}

void collectionFolder::write(const std::filesystem::path& file, const std::string& text) {
  std::ofstream(file, std::ios::binary) << text;
}

std::set<std::string> collectionFolder::filesBeside() const {
  std::set<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(collection_.parent_path())) {
    names.insert(entry.path().filename().string());
  }
  return names;
}

}  // namespace collection::testing
