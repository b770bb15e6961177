// What an append must know of the collection it adds to, read once from its start: whether the
// game is in it already, and what its end leaves open, since a comment or a tag left open by a
// file cut short would swallow a record put after it.
#pragma once

#include <string>
#include <string_view>

namespace collection {

class collectionScan {
 public:
  // Looks for a record that names the game `gameId`; for none when it is empty.
  explicit collectionScan(std::string gameId);

  // Takes the next piece of the collection's text, cut anywhere.
  void take(std::string_view text);
  // Whether a tag of the text so far names the game looked for.
  bool holdsGame() const { return found_; }
  // What goes before a record so that it reads as a game of its own: what closes the tag, the
  // comment or the variations the text leaves open, the result of a game it leaves without one
  // (`*`, unknown), then the line ends up to a blank line.
  std::string separator() const;

 private:
  enum class place { moves, braceComment, lineComment, tagName, tagValue, escaped, tagEnd };

  std::size_t takeMoves(std::string_view text, std::size_t at);
  void takeInMoves(char c, char before);
  std::size_t skipComment(std::string_view text, std::size_t at, char end);
  std::size_t takeTag(std::string_view text, std::size_t at);
  void takeInTag(char c);
  void endTag();
  void endSymbol();
  bool inTag() const;
  // What closes the tag or the comment the text ends in.
  std::string closingOfPlace() const;
  // Whether the last game of the text has begun and no result ended it.
  bool gameOpen() const;

  std::string gameId_;
  place place_ = place::moves;
  std::size_t openVariations_ = 0;
  std::string symbol_;  // the move text's word being read: a move number, a move, a result
  bool gameOpen_ = false;
  std::string tagName_;
  std::string tagValue_;
  bool found_ = false;
  // The text's last two characters; a file starts as if after a blank line.
  char beforeLast_ = '\n';
  char last_ = '\n';
};

}  // namespace collection
