#include "game_record.h"

#include <optional>

#include "board_change.h"
#include "board_dumps.h"
#include "departure.h"
#include "pgn_text.h"
#include "standard/attacks.h"
#include "standard/legal_moves.h"
#include "standard/notation.h"

namespace record {
namespace {

using standard::chessMove;
using standard::position;

std::string atLine(long line, const std::string& problem) {
  return "line " + std::to_string(line) + ": " + problem;
}

// The game as the dumps show it, move by move, until it leaves standard chess or the trace
// stops making sense.
class recorder {
 public:
  void take(const dumpFound& dump) {
    if (dump.what != dumpFound::kind::none) sawDump_ = true;
    if (finished_) return;
    switch (dump.what) {
      case dumpFound::kind::complete:
        follow(dump);
        break;
      case dumpFound::kind::incomplete:
        complain(atLine(dump.startLine, "the last board dump is incomplete"));
        break;
      case dumpFound::kind::malformed:
        complain(atLine(dump.startLine, "the board dump starting here is malformed"));
        break;
      case dumpFound::kind::none:
        break;
    }
  }

  recordOutcome outcome() const {
    if (!sawDump_) return {"", "the trace holds no board dump", BAD_TRACE};
    return {pgnText(withResult()), complaint_, complaint_.empty() ? RECORDED : BAD_TRACE};
  }

 private:
  void follow(const dumpFound& dump) {
    if (dump.board == game_.board) return;  // a refused drop or a take-back
    const std::optional<chessMove> move = moveBetween(game_.board, dump.board, game_.whiteToMove);
    if (!move) {
      const std::string side = game_.whiteToMove ? "white" : "black";
      complain(
          atLine(dump.startLine, "this board is not one move of " + side + " from the one before"));
      return;
    }
    const position next = standard::played(game_, *move);
    if (!standard::isLegal(game_, *move) || next.board != dump.board) {
      record_.closingComment = departureComment(game_, *move);
      finished_ = true;
      return;
    }
    record_.moves.push_back(standard::standardAlgebraic(game_, *move));
    game_ = next;
  }

  void complain(const std::string& problem) {
    complaint_ = problem;
    finished_ = true;
  }

  // The rules decide a game that ends in mate or stalemate; any other game is unfinished.
  gameRecord withResult() const {
    gameRecord finished = record_;
    if (!standard::hasLegalMove(game_)) {
      if (!standard::inCheck(game_)) {
        finished.result = DRAWN;
      } else {
        finished.result = game_.whiteToMove ? BLACK_WINS : WHITE_WINS;
      }
    }
    return finished;
  }

  position game_ = standard::startingPosition();
  gameRecord record_;
  std::string complaint_;
  bool sawDump_ = false;
  bool finished_ = false;
};

}  // namespace

recordOutcome recordTrace(std::istream& trace) {
  boardDumps dumps(trace);
  recorder game;
  for (dumpFound dump = dumps.next(); dump.what != dumpFound::kind::none; dump = dumps.next()) {
    game.take(dump);
  }
  return game.outcome();
}

}  // namespace record
