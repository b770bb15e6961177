// A test with a collection of its own in a scratch folder, removed afterwards, and what it needs
// to look at the files there.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <set>
#include <string>

namespace collection::testing {

// How long a test waits for the collection's lock: a moment, unless another holds it.
inline constexpr auto LOCK_LIMIT = std::chrono::milliseconds(300);
// A collection's last game, whole, as a test writes it before the game under test is added.
inline const std::string KEPT = "1. d4 *\n";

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
