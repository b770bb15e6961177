// A folder of the test's own, removed afterwards, and the few file operations the tests of
// kept files need.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

namespace shell::testing {

class scratchFolder : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  static void write(const std::filesystem::path& file, const std::string& text);
  static std::string contents(const std::filesystem::path& file);
  // The names in the folder.
  static std::set<std::string> namesIn(const std::filesystem::path& folder);
  // Sets the file's time an hour back, as the files a lookup reads are long before it.
  static void age(const std::filesystem::path& file);

  std::filesystem::path folder_;
};

// Sets the variable, or unsets it for a null value, until the object goes; then puts back what
// was there.
class variableForTest {
 public:
  variableForTest(std::string name, const char* value);
  ~variableForTest();
  variableForTest(const variableForTest&) = delete;
  variableForTest& operator=(const variableForTest&) = delete;

 private:
  static void assign(const std::string& name, const char* value);

  std::string name_;
  bool wasSet_;
  std::string before_;
};

}  // namespace shell::testing
