// The record the game keeps: the moves as chess-pgn reads them off the trace, and what only the
// live game knows, its date and time and how it ended.
#pragma once

#include <ctime>
#include <string>
#include <vector>

#include "record/trace_recorder.h"

namespace collection {

enum class gameEnding {
  drawAgreed,      // D
  mateDeclared,    // C: the side to move is the one declared mated
  leftUnfinished,  // the window closed, a signal, a lost display
  interrupted,     // as saved while it is played: what is kept if the program never ends it
};

// What tells one game from another beside its moves.
struct gameOrigin {
  std::time_t started = 0;  // when the players started it
  std::string id;           // its name in every record of it; none when empty
};

// Whether anything happened that a record would hold: a move that stood.
bool worthKeeping(const record::traceRecorder& game);

// The whole record in PGN. A mate or stalemate on the board gives the result whatever ended the
// game; otherwise the ending does. A comment marks each place where the game was interrupted and
// resumed, after so many plies.
std::string keptRecord(const record::traceRecorder& game, gameEnding ending,
                       const gameOrigin& origin, const std::vector<std::size_t>& resumedAt = {});

}  // namespace collection
