// A test with a folder of its own for the collections it writes, removed afterwards.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace look_back::testing {

class scratchFolder : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // The file of that name in the folder, holding the text.
  std::string written(const std::string& name, const std::string& text) const;

  std::filesystem::path folder_;
};

}  // namespace look_back::testing
