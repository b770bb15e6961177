// The lines of an input read in blocks, each held up to a bound, so that a long input streams
// through quickly and no line, however long, is ever held whole: both filters read this way.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <streambuf>
#include <string_view>
#include <vector>

namespace streams {

struct boundedLine {
  std::string_view text;  // without its newline, at most the bound's bytes; valid until the
                          // next call
  std::uint64_t number;   // counted from 1, empty lines too
  bool ended;             // its newline came: false for a cut line, and for a last line that
                          // stops short of its newline
  bool cut;               // the line went on past the bound; the next call skips the rest of it
};

enum class emptyLines { given, passedOver };

class boundedLines {
 public:
  // Lines of `source` of at most `bound` bytes each, read through sgetn. Empty lines are given
  // like any other, or passed over (still counted), which costs little even in the millions.
  boundedLines(std::streambuf& source, std::size_t bound, emptyLines empty = emptyLines::given);

  // Drops `prefix` if the input starts with it, as an editor's byte-order mark; before the bound
  // applies and before the first next().
  void dropLeading(std::string_view prefix);
  // The next line, or nothing at the end of the input.
  std::optional<boundedLine> next();

 private:
  // Keeps the unread part, at most one bound's worth, and appends what one read gives; false
  // once nothing more arrives.
  bool fill();
  // Drops the rest of a cut line, up to and including its newline.
  void skipRestOfLine();
  void passOverEmptyLines();

  std::streambuf& source_;
  const std::size_t bound_;
  const emptyLines empty_;
  std::vector<char> buffer_;
  std::size_t start_ = 0;
  std::size_t end_ = 0;
  std::uint64_t number_ = 0;
  bool exhausted_ = false;
  bool skipping_ = false;
};

}  // namespace streams
