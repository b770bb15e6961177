// The record of a game built from its trace as the trace arrives, one line or one piece of text
// at a time: the one way from board dumps to a record, for chess-pgn and for the game itself.
#pragma once

#include <string>
#include <string_view>

#include "record/board_dumps.h"
#include "record/game_record.h"
#include "record/pgn_text.h"
#include "standard/position.h"

namespace record {

class traceRecorder {
 public:
  // Takes the next line of the trace, without its line end; `ended` is false for a last line
  // that stops short of its newline.
  void takeLine(std::string_view text, bool ended = true);
  // Takes trace text as it comes, cut anywhere: whole lines are taken at once, a last piece
  // without its newline waits for the rest.
  void takeText(std::string_view text);
  // The trace has ended: a piece still waiting is its last line, a dump begun is cut short.
  void endOfTrace();

  // The record so far: the moves, the closing comment once the game left standard chess, and
  // the result standard chess gives the position (`*` unless it is mate or stalemate).
  gameRecord record() const;
  // The half-moves in the record.
  int plyCount() const { return static_cast<int>(record_.moves.size()); }
  // The side to move in the game, even past the end of the record: every board change is a move.
  bool whiteToMove() const { return boardChanges_ % 2 == 0; }
  // What chess-pgn gives for the trace read so far.
  recordOutcome outcome() const;

 private:
  void take(const dumpFound& dump);
  void follow(const dumpFound& dump);
  void complain(const std::string& problem);

  dumpReader dumps_;
  std::string waiting_;  // text after the last newline taken
  long lineNumber_ = 0;
  standard::position game_ = standard::startingPosition();
  standard::pieceGrid lastBoard_ = standard::startingPosition().board;
  long boardChanges_ = 0;
  gameRecord record_;
  std::string complaint_;
  bool sawDump_ = false;
  bool finished_ = false;
};

}  // namespace record
