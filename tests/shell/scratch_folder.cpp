#include "tests/shell/scratch_folder.h"

#include <stdlib.h>

#include <chrono>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <utility>

namespace shell::testing {

namespace fs = std::filesystem;

void scratchFolder::SetUp() {
  std::string name = (fs::temp_directory_path() / "kept_file_test.XXXXXX").string();
  if (mkdtemp(name.data()) == nullptr) throw std::runtime_error("no temporary folder");
  folder_ = name;
}

void scratchFolder::TearDown() {
  fs::remove_all(folder_);
}

void scratchFolder::write(const fs::path& file, const std::string& text) {
  std::ofstream(file, std::ios::binary) << text;
}

std::string scratchFolder::contents(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::set<std::string> scratchFolder::namesIn(const fs::path& folder) {
  std::set<std::string> names;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
    names.insert(entry.path().filename().string());
  }
  return names;
}

void scratchFolder::age(const fs::path& file) {
  fs::last_write_time(file, fs::file_time_type::clock::now() - std::chrono::hours(1));
}

variableForTest::variableForTest(std::string name, const char* value)
    : name_(std::move(name)), wasSet_(std::getenv(name_.c_str()) != nullptr) {
  if (wasSet_) before_ = std::getenv(name_.c_str());
  assign(name_, value);
}

variableForTest::~variableForTest() {
  assign(name_, wasSet_ ? before_.c_str() : nullptr);
}

void variableForTest::assign(const std::string& name, const char* value) {
  if (value == nullptr) {
    unsetenv(name.c_str());
  } else {
    setenv(name.c_str(), value, 1);
  }
}

}  // namespace shell::testing
