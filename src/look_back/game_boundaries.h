// Where the games of a collection begin, found from its end backwards a chunk at a time, so that
// the newest game is at hand at once, however long the collection. A game begins at a tag pair
// line (`[Name "value"]`) whose line before, blank lines and escape lines (`%…`) passed over, is
// not one: the first line of its tag section. A line inside a comment that reads as a whole tag
// pair would be taken for one; no program writes such a line.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "look_back/collection_file.h"

namespace look_back {

// A game's text longer than this is not read: a game too long to show.
constexpr std::size_t GAME_TEXT_LIMIT = std::size_t{4} << 20;

enum class foundKind {
  game,     // a game's text
  nothing,  // only white space before the end
  noTags,   // text before the end, but no tag pair begins a game in it
  tooLong,  // no game begins within GAME_TEXT_LIMIT before the end
};

struct foundGame {
  foundKind kind = foundKind::nothing;
  std::uint64_t start = 0;  // where the game's text begins, past a byte-order mark
  std::string text;         // from start to the end asked for
};

class gameBoundaries {
 public:
  explicit gameBoundaries(collectionFile& file) : file_(file) {}

  // The game whose text ends at `end`: the start of the game after it, or the file's size for
  // the newest. What it read is kept for the game before, which ends where this one begins.
  foundGame gameEndingAt(std::uint64_t end);

 private:
  // Keeps only the bytes before `end`, or none if the window does not reach it.
  void keepBefore(std::uint64_t end);
  // Reads the chunk before the window, larger as the window grows, never farther back than
  // GAME_TEXT_LIMIT from `end`; false when the file gave less than asked.
  bool extendBackward(std::uint64_t end);
  // Where the line that ends at `lineEnd` begins, if the window holds it whole.
  bool findLineStart(std::uint64_t lineEnd, std::uint64_t& lineStart) const;
  // The line from `start` to `end`, both in the window, without a byte-order mark at the file's
  // start.
  std::string_view lineAt(std::uint64_t start, std::uint64_t end) const;
  // The game whose text runs from `start`, in the window, to the window's end.
  foundGame gameFrom(std::uint64_t start) const;

  collectionFile& file_;
  std::string window_;  // the bytes from windowStart_ on
  std::uint64_t windowStart_ = 0;
};

}  // namespace look_back
