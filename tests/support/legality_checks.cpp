#include "tests/support/legality_checks.h"

#include <algorithm>

#include "pieces/square_math.h"
#include "tests/support/deliberate_differences.h"

namespace pieces::testing {
namespace {

using oracle::differenceCovering;
using oracle::differenceKind;
using oracle::nameOf;

bool contains(const std::vector<std::string>& trace, const char* line) {
  return std::find(trace.begin(), trace.end(), line) != trace.end();
}

const pieceRecord* recordOf(const ruleState& state, const abstractPiece* piece) {
  for (const pieceRecord& record : state.pieces) {
    if (record.piece == piece) return &record;
  }
  return nullptr;
}

bool lists(const pieceRecord& record, squareIndex to) {
  return std::any_of(record.possibleMove.begin(), record.possibleMove.end(),
                     [&](targetPoint t) { return squareOf(t) == to; });
}

std::string boardText(const boardGrid& board) {
  std::string text;
  for (const auto& row : board) {
    text += "\n   ";
    for (const cell& c : row) text += " " + (c.empty() ? std::string(".") : c);
  }
  return text;
}

}  // namespace

std::vector<std::string> legalityReferee::judge(const ruleState& before, const ruleState& after,
                                                const abstractPiece& mover, squareIndex from,
                                                std::optional<squareIndex> dropSquare,
                                                const std::vector<std::string>& trace) {
  std::vector<std::string> problems;
  outcome_ = {};
  if (before.chessBoard != oracle::boardOf(position_) ||
      (before.whiteTurn % 2 == 0) != position_.whiteToMove()) {
    problems.push_back("the game before the drop is not the one the oracle followed:" +
                       boardText(before.chessBoard));
    return problems;
  }
  if (after.whiteTurn == before.whiteTurn + 1) {
    const pieceRecord* moved = recordOf(after, &mover);
    if (moved == nullptr) return problems;
    outcome_.captured = after.amountOfPieces.size() < before.amountOfPieces.size();
    judgeCommit(after, {from, {moved->index_x, moved->index_y}}, problems);
  } else if (dropSquare && *dropSquare != from) {
    outcome_.takenBack = contains(trace, "valid move");
    judgeRefusal({from, *dropSquare}, problems);
  }
  return problems;
}

void legalityReferee::judgeCommit(const ruleState& after, oracle::move m,
                                  std::vector<std::string>& problems) {
  outcome_.committed = true;
  outcome_.castled = oracle::kindOf(position_, m) == oracle::moveKind::castling;
  if (!oracle::isLegal(position_, m) &&
      differenceCovering(differenceKind::gameAllows, position_, m) == nullptr) {
    problems.push_back(nameOf(m) + " stands, yet it is no legal move");
  }
  const oracle::position next = oracle::after(position_, m, oracle::promotedKind(position_, m));
  if (oracle::boardOf(next) != after.chessBoard) {
    problems.push_back(nameOf(m) + " left the board" + boardText(after.chessBoard) +
                       "\n  instead of" + boardText(oracle::boardOf(next)));
  }
  position_ = next;
  if (!oracle::inCheck(position_)) return;
  const std::size_t found = problems.size();
  judgeAnswers(after, problems);
  outcome_.checkAnswered = problems.size() == found;
}

void legalityReferee::judgeRefusal(oracle::move m, std::vector<std::string>& problems) const {
  if (oracle::isLegal(position_, m) &&
      differenceCovering(differenceKind::gameRefuses, position_, m) == nullptr) {
    problems.push_back(nameOf(m) + " is a legal move, yet it was refused");
  }
}

void legalityReferee::judgeAnswers(const ruleState& after,
                                   std::vector<std::string>& problems) const {
  const std::vector<oracle::move> answers = oracle::legalMoves(position_);
  for (const abstractPiece* piece : after.amountOfPieces) {
    if (piece->isWhite != position_.whiteToMove()) continue;
    const pieceRecord& record = *recordOf(after, piece);
    const squareIndex from{record.index_x, record.index_y};
    for (oracle::move answer : answers) {
      if (answer.from == from && !lists(record, answer.to) &&
          differenceCovering(differenceKind::gameRefuses, position_, answer) == nullptr) {
        problems.push_back("in check, the answer " + nameOf(answer) + " is not listed");
      }
    }
    for (targetPoint target : record.possibleMove) {
      const oracle::move listed{from, squareOf(target)};
      if (std::find(answers.begin(), answers.end(), listed) == answers.end() &&
          differenceCovering(differenceKind::listedButTakenBack, position_, listed) == nullptr) {
        problems.push_back("in check, " + nameOf(listed) + " is listed, yet it is no answer");
      }
    }
  }
}

}  // namespace pieces::testing
