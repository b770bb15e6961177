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

// The comment at each place where the game was interrupted and resumed.
inline constexpr const char* RESUMED_HERE = "The game was interrupted here and resumed";

// Whether anything happened that a record would hold: a move that stood.
bool worthKeeping(const record::traceRecorder& game);

// The whole record in PGN. A mate or stalemate on the board gives the result whatever ended the
// game; otherwise the ending does. The comments `placed`, in the order of their plies, stand
// where the game put them: where it was interrupted and resumed, where it was taken from.
std::string keptRecord(const record::traceRecorder& game, gameEnding ending,
                       const gameOrigin& origin,
                       const std::vector<record::moveComment>& placed = {});

}  // namespace collection
