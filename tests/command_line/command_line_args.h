// A command line as main() receives it, built from a list of words.
#pragma once

#include <string>
#include <vector>

namespace commandLine {

// Owns the words and the argv array over them, which getopt_long may reorder.
class commandLineArgs {
 public:
  commandLineArgs(std::string program, const std::vector<std::string>& arguments)
      : words_{std::move(program)} {
    words_.insert(words_.end(), arguments.begin(), arguments.end());
    for (std::string& word : words_) argv_.push_back(word.data());
    argv_.push_back(nullptr);
  }

  int argc() const { return static_cast<int>(words_.size()); }
  char** argv() { return argv_.data(); }

 private:
  std::vector<std::string> words_;
  std::vector<char*> argv_;
};

}  // namespace commandLine
