// One game's text in PGN taken apart as any reader takes it: its tag pairs, then the words of
// its main line, one at a time, with everything else passed over: comments (`{…}` and `;…`),
// escape lines (`%…`), variations (`(…)`, nested), NAGs (`$n`), move numbers (`12.`, `12...`,
// also joined to the move, `12.e4`), annotation marks standing alone (`!?`) and `e.p.`.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace look_back {

struct pgnTag {
  std::string name;
  std::string value;  // its escapes (\" and \\) undone
};

enum class wordKind {
  move,    // a word of the main line, as written: annotation marks and check signs included
  result,  // 1-0, 0-1, 1/2-1/2 or *: the game's last word
  end,     // the text ended without a result
  cut,     // the text ended inside a comment or a variation
};

struct moveWord {
  wordKind kind;
  std::string_view text;  // the move or the result; empty at the end
};

class moveText {
 public:
  // Reads the tag pairs at the start of `text`, which must outlive this reader.
  explicit moveText(std::string_view text);

  const std::vector<pgnTag>& tags() const { return tags_; }
  // The next word of the main line; once the text has run out, end (cut if it ended inside a
  // comment or a variation, and end after that).
  moveWord next();

 private:
  void readTags();
  void readTag();
  std::string readTagValue();
  // Passes over white space, comments, escape lines, variations and NAGs; false when the text
  // ended inside a comment or a variation.
  bool skipToWord();
  bool skipComment();
  void skipLine();
  bool skipVariation();
  bool atLineStart() const;

  std::string_view text_;
  std::size_t at_ = 0;
  std::vector<pgnTag> tags_;
};

}  // namespace look_back
