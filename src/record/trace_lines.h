// The lines of a trace, read in large blocks so that a long game streams through quickly.
#pragma once

#include <cstdint>
#include <istream>
#include <optional>
#include <string_view>
#include <vector>

namespace record {

struct traceLine {
  std::string_view text;  // without its line end; valid until the next call
  std::uint64_t number;   // counted from 1
  bool ended;             // false for a last line that stops short of its newline
};

class traceLines {
 public:
  explicit traceLines(std::istream& input);

  // The next line, or nothing at the end of the input.
  std::optional<traceLine> next();

 private:
  bool fill();

  std::istream& input_;
  std::vector<char> buffer_;
  std::size_t start_ = 0;
  std::size_t end_ = 0;
  std::uint64_t number_ = 0;
  bool exhausted_ = false;
};

}  // namespace record
