// The lines of a replay script, each held up to a bound, so that no line, however long, is
// ever held whole.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <streambuf>
#include <string_view>
#include <vector>

namespace replay {

// Far more than any command with its arguments; a comment may run on past it.
constexpr std::size_t SCRIPT_LINE_LIMIT = 1024;

struct scriptLine {
  std::string_view text;  // without its newline, at most SCRIPT_LINE_LIMIT bytes; valid until
                          // the next call
  std::uint64_t number;   // counted from 1
  bool cut;               // the line went on past the limit; the rest was skipped
};

class scriptLines {
 public:
  explicit scriptLines(std::streambuf& source);

  // The next line that is not empty, or nothing at the end of the script. A byte-order mark at
  // the start of the script is skipped, as editors write one.
  std::optional<scriptLine> next();

 private:
  bool fill();
  void skipByteOrderMark();
  // Drops the rest of a cut line, up to and including its newline.
  void skipRestOfLine();

  std::streambuf& source_;
  std::vector<char> buffer_;
  std::size_t start_ = 0;
  std::size_t end_ = 0;
  std::uint64_t number_ = 0;
  bool exhausted_ = false;
  bool started_ = false;
  bool skipping_ = false;
};

}  // namespace replay
