// A test with a collection of its own in a scratch folder, removed afterwards, and what it needs
// to look at the files there.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

namespace collection::testing {

class collectionFolder : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  static std::string contents(const std::filesystem::path& file);
  static void write(const std::filesystem::path& file, const std::string& text);
  // The names in the collection's folder.
  std::set<std::string> filesBeside() const;

  std::filesystem::path folder_;
  std::filesystem::path collection_;
};

}  // namespace collection::testing
