#include "tests/support/fen_position.h"

#include <cctype>
#include <sstream>
#include <stdexcept>
#include <string>

namespace standard::testing {
namespace {

constexpr std::string_view PIECE_LETTERS = "KQRBNPkqrbnp";
constexpr std::string_view NONE = "-";
constexpr std::string_view WHITE_TO_MOVE = "w";
constexpr std::string_view BLACK_TO_MOVE = "b";
constexpr char ROW_END = '/';

// The rights' letters in the order of castlingRight().
constexpr std::string_view CASTLING_LETTERS = "KQkq";

bool readPlacement(std::string_view placement, pieceGrid& board) {
  for (auto& row : board) row.fill(EMPTY);
  int row = 0;
  int column = 0;
  for (char c : placement) {
    if (c == ROW_END) {
      if (column != BOARD_SIDE) return false;
      ++row;
      column = 0;
    } else if (std::isdigit(static_cast<unsigned char>(c))) {
      column += c - '0';
    } else if (PIECE_LETTERS.find(c) != std::string_view::npos && onBoard(column, row)) {
      board[row][column++] = c;
    } else {
      return false;
    }
    if (column > BOARD_SIDE) return false;
  }
  return row == BOARD_SIDE - 1 && column == BOARD_SIDE;
}

bool readCastling(std::string_view rights, position& game) {
  game.castling.fill(false);
  if (rights == NONE) return true;
  for (char c : rights) {
    const std::size_t right = CASTLING_LETTERS.find(c);
    if (right == std::string_view::npos) return false;
    game.castling[right] = true;
  }
  return true;
}

bool readEnPassant(std::string_view target, position& game) {
  if (target == NONE) return true;
  if (target.size() != 2) return false;
  const square s{target[0] - 'a', BOARD_SIDE - (target[1] - '0')};
  if (!onBoard(s)) return false;
  game.enPassantTarget = s;
  return true;
}

}  // namespace

position positionFromFen(std::string_view fen) {
  std::istringstream fields{std::string(fen)};
  std::string placement, toMove, rights, enPassant;
  fields >> placement >> toMove >> rights >> enPassant;
  position game;
  game.whiteToMove = toMove == WHITE_TO_MOVE;
  if (readPlacement(placement, game.board) && (game.whiteToMove || toMove == BLACK_TO_MOVE) &&
      readCastling(rights, game) && readEnPassant(enPassant, game)) {
    return game;
  }
  throw std::invalid_argument("not a position: " + std::string(fen));
}

}  // namespace standard::testing
