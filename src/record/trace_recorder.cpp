#include "record/trace_recorder.h"

#include <optional>

#include "record/board_change.h"
#include "record/departure.h"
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

}  // namespace

void traceRecorder::takeLine(std::string_view text, bool ended) {
  if (std::optional<dumpFound> dump = dumps_.take(text, ++lineNumber_, ended)) take(*dump);
}

void traceRecorder::takeText(std::string_view text) {
  for (std::size_t newline = text.find('\n'); newline != std::string_view::npos;
       newline = text.find('\n')) {
    if (waiting_.empty()) {
      takeLine(text.substr(0, newline));
    } else {
      waiting_.append(text.substr(0, newline));
      takeLine(waiting_);
      waiting_.clear();
    }
    text.remove_prefix(newline + 1);
  }
  waiting_.append(text);
}

void traceRecorder::endOfTrace() {
  if (!waiting_.empty()) takeLine(waiting_, false);
  waiting_.clear();
  if (std::optional<dumpFound> dump = dumps_.end()) take(*dump);
}

// The game as the dumps show it, move by move, until it leaves standard chess or the trace
// stops making sense.
void traceRecorder::take(const dumpFound& dump) {
  sawDump_ = true;
  if (dump.what == dumpFound::kind::complete && dump.board != lastBoard_) {
    lastBoard_ = dump.board;
    ++boardChanges_;
  }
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

void traceRecorder::follow(const dumpFound& dump) {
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

void traceRecorder::complain(const std::string& problem) {
  complaint_ = problem;
  finished_ = true;
}

// The rules decide a game that ends in mate or stalemate; any other game is unfinished.
gameRecord traceRecorder::record() const {
  gameRecord sofar = record_;
  if (!standard::hasLegalMove(game_)) {
    if (!standard::inCheck(game_)) {
      sofar.result = DRAWN;
    } else {
      sofar.result = game_.whiteToMove ? BLACK_WINS : WHITE_WINS;
    }
  }
  return sofar;
}

recordOutcome traceRecorder::outcome() const {
  if (!sawDump_) return {"", "the trace holds no board dump", BAD_TRACE};
  return {pgnText(record()), complaint_, complaint_.empty() ? RECORDED : BAD_TRACE};
}

}  // namespace record
