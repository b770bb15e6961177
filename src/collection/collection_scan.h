// What an append must know of the collection it adds to, read from its start: how much of the
// game the collection holds already, and what its end leaves open, since a comment or a tag left
// open by a file cut short would swallow a record put after it. A scan can stop and go on later
// from where it stopped, with what was appended meanwhile.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace collection {

class collectionScan {
 public:
  // Looks for a record that names the game `gameId`; for none when it is empty.
  explicit collectionScan(std::string gameId);

  // From here on looks for the game `gameId`; what was found of another is forgotten.
  void lookFor(const std::string& gameId);
  // Takes the next piece of the collection's text, cut anywhere.
  void take(std::string_view text);
  // The most moves a record of the text so far that names the game holds, by its PlyCount tag;
  // nothing when none names it. A record that names it without saying holds every move.
  std::optional<std::size_t> heldPlies() const;
  bool holdsGame() const { return heldPlies().has_value(); }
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
  // A word of the move text: a move, a number or a result.
  void takeWord(std::string_view word);
  void beginGame();
  void endGame();
  bool inTag() const;
  // Whether the value of the tag being read is one the scan keeps.
  bool valueCounts() const;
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
  std::optional<std::size_t> held_;       // of the games ended so far
  bool gameNamed_ = false;                // whether the game being read names the one looked for
  std::optional<std::size_t> gamePlies_;  // what the PlyCount tag of the game being read says
  // The text's last two characters; a file starts as if after a blank line.
  char beforeLast_ = '\n';
  char last_ = '\n';
};

}  // namespace collection
