#include "look_back/move_reading.h"

#include <string>

#include "standard/castling.h"
#include "standard/legal_moves.h"
#include "standard/notation.h"

namespace look_back {
namespace {

// Marks that tell nothing of which move it is.
constexpr std::string_view IGNORED_MARKS = "+#!?=";
constexpr std::string_view ZERO_CASTLING = "0-0";
constexpr std::string_view KING_SIDE_CASTLING = "O-O";
constexpr std::string_view QUEEN_SIDE_CASTLING = "O-O-O";
constexpr std::size_t SQUARE_NAME = 2;
constexpr std::string_view PIECE_LETTERS = "KQRBN";
constexpr char CAPTURE = 'x';

// The word as it must equal the notation of its move once both are written alike.
std::string normalised(std::string_view word) {
  std::string text;
  for (const char c : word) {
    if (IGNORED_MARKS.find(c) == std::string_view::npos) text += c;
  }
  if (text.rfind(ZERO_CASTLING, 0) == 0) {
    for (char& c : text) {
      if (c == '0') c = 'O';
    }
  }
  return text;
}

bool isFile(char c) {
  return c >= 'a' && c <= 'h';
}

bool isRank(char c) {
  return c >= '1' && c <= '8';
}

// Drops the last character if it is one the test takes.
template <typename Test>
void dropLastIf(std::string_view& text, Test test) {
  if (!text.empty() && test(text.back())) text.remove_suffix(1);
}

bool isPromotionKind(char c) {
  return c == standard::QUEEN || c == standard::ROOK || c == standard::BISHOP ||
         c == standard::KNIGHT;
}

// Whether the move lands where the normalised word says, which only a few legal moves do.
bool landsAsWritten(const standard::chessMove& move, const std::string& text) {
  if (text == KING_SIDE_CASTLING || text == QUEEN_SIDE_CASTLING) {
    return move.castling &&
           move.to.column ==
               (text == KING_SIDE_CASTLING ? standard::KING_SIDE : standard::QUEEN_SIDE).kingTo;
  }
  std::string_view square = text;
  if (!square.empty() && isPromotionKind(square.back())) square.remove_suffix(1);
  if (square.size() < SQUARE_NAME) return false;
  return standard::squareName(move.to) == square.substr(square.size() - SQUARE_NAME);
}

}  // namespace

std::optional<standard::chessMove> moveNamed(const standard::position& game,
                                             std::string_view word) {
  const std::string text = normalised(word);
  for (const standard::chessMove& move : standard::legalMoves(game)) {
    if (landsAsWritten(move, text) && normalised(standard::standardAlgebraic(game, move)) == text) {
      return move;
    }
  }
  return std::nullopt;
}

bool shapedLikeAMove(std::string_view word) {
  const std::string text = normalised(word);
  if (text == KING_SIDE_CASTLING || text == QUEEN_SIDE_CASTLING) return true;
  // From its end: a promotion's kind, the square, a capture, the origin's rank and file.
  std::string_view rest = text;
  if (!rest.empty() && PIECE_LETTERS.find(rest.front()) != std::string_view::npos) {
    rest.remove_prefix(1);
  }
  dropLastIf(rest, isPromotionKind);
  if (rest.size() < SQUARE_NAME || !isFile(rest[rest.size() - SQUARE_NAME]) ||
      !isRank(rest.back())) {
    return false;
  }
  rest.remove_suffix(SQUARE_NAME);
  dropLastIf(rest, [](char c) { return c == CAPTURE; });
  dropLastIf(rest, isRank);
  dropLastIf(rest, isFile);
  return rest.empty();
}

}  // namespace look_back
