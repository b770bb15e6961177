// One game of a collection read and played through standard chess from the starting position:
// its tags, the position after each ply and the move of each, and, where the record goes on
// past what could be read, where and why it stops.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "look_back/move_text.h"
#include "standard/position.h"

namespace look_back {

// More plies than any game can last under the 75-move and fivefold repetition rules (a little
// under 17,700); a record longer than this is read up to here.
constexpr std::size_t PLY_LIMIT = 20000;

enum class readingStop {
  none,            // read whole, up to its result
  cutShort,        // the text ends before its result: every move in it is read
  unreadableMove,  // a word where a move should be that is not one (`Zz9`, `--`)
  refusedMove,     // a move standard chess does not allow in its position
  tooManyPlies,    // the record goes on past PLY_LIMIT
  setUpPosition,   // it starts from a position of its own (a FEN tag): nothing of it is read
  tooLong,         // its text is longer than GAME_TEXT_LIMIT: nothing of it is read
};

struct playedGame {
  std::vector<pgnTag> tags;
  // In playing order; moves[k] leads from positions[k] to positions[k + 1].
  std::vector<standard::chessMove> moves;
  // positions[0] is the starting position, or an empty board for a game none of which is read
  // (setUpPosition, tooLong); then one position after each move.
  std::vector<standard::position> positions;
  readingStop stop = readingStop::none;
  std::string stopWord;  // the word it stopped at, for unreadableMove and refusedMove
  std::string result;    // the record's result word; empty when it has none

  // The plies read: the last position is positions[plies()].
  std::size_t plies() const { return moves.size(); }
  // The value of the first tag of that name; empty if there is none.
  std::string tag(std::string_view name) const;
};

// The game the text holds, read as far as standard chess can play it.
playedGame readGame(std::string_view text);
// What stands for a game whose text is longer than GAME_TEXT_LIMIT.
playedGame tooLongGame();

// One line of where the reading stopped and why, as "move 24, Ke3, is not allowed in its
// position"; empty for a game read whole.
std::string whereItStops(const playedGame& game);

}  // namespace look_back
