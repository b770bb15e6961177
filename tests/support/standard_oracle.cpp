#include "tests/support/standard_oracle.h"

#include <algorithm>
#include <cstdlib>
#include <string_view>

#include "standard/attacks.h"
#include "standard/castling.h"
#include "standard/legal_moves.h"

namespace oracle {
namespace {

constexpr char WHITE_CODE = 'w';
constexpr char BLACK_CODE = 'b';
constexpr int CASTLING_STEP = 2;
constexpr int QUEEN_SIDE_KNIGHT_COLUMN = 1;

struct kindName {
  char kind;
  std::string_view name;
};
constexpr std::array<kindName, 6> KIND_NAMES{{{standard::KING, "king"},
                                              {standard::QUEEN, "queen"},
                                              {standard::ROOK, "rook"},
                                              {standard::BISHOP, "bishop"},
                                              {standard::KNIGHT, "knight"},
                                              {standard::PAWN, "pawn"}}};

standard::square squareOf(squareIndex s) {
  return {s.column, s.row};
}

squareIndex indexOf(standard::square s) {
  return {s.column, s.row};
}

std::string codeOf(char piece) {
  if (piece == standard::EMPTY) return {};
  for (const kindName& entry : KIND_NAMES) {
    if (entry.kind == standard::kindOf(piece)) {
      return (standard::isWhitePiece(piece) ? WHITE_CODE : BLACK_CODE) + std::string(entry.name);
    }
  }
  return {};
}

char kindNamed(std::string_view name) {
  for (const kindName& entry : KIND_NAMES) {
    if (entry.name == name) return entry.kind;
  }
  return standard::EMPTY;
}

char pieceOfCode(const std::string& code) {
  if (code.empty()) return standard::EMPTY;
  return standard::pieceOf(kindNamed(std::string_view(code).substr(1)), code.front() == WHITE_CODE);
}

standard::pieceGrid gridOf(const boardGrid& board) {
  standard::pieceGrid grid{};
  for (int row = 0; row < standard::BOARD_SIDE; ++row) {
    for (int column = 0; column < standard::BOARD_SIDE; ++column) {
      grid[row][column] = pieceOfCode(board[row][column]);
    }
  }
  return grid;
}

char pieceAt(const position& p, squareIndex s) {
  return standard::at(p.game.board, squareOf(s));
}

int colourIndex(bool white) {
  return white ? 0 : 1;
}

const standard::castlingSide& castlingSideOf(side s) {
  return s == side::king ? standard::KING_SIDE : standard::QUEEN_SIDE;
}

// The move as standard chess writes it, its kind read from its shape.
standard::chessMove standardMove(const position& p, move m, char promotion) {
  const moveKind kind = kindOf(p, m);
  return {squareOf(m.from), squareOf(m.to), kind == moveKind::castling, kind == moveKind::enPassant,
          kind == moveKind::promotion ? promotion : standard::EMPTY};
}

// Castling as the game may allow it: standard castling with the relaxed conditions dropped.
bool castlesRelaxed(const position& p, side s, castlingRelaxation relaxed) {
  standard::castlingConditions conditions =
      standard::castlingConditionsOf(p.game, castlingSideOf(s));
  if (relaxed.rookMayHaveMoved && !p.kingHasMoved(p.whiteToMove())) conditions.rightKept = true;
  if (relaxed.knightSquareMayBeOccupied) conditions.occupied[QUEEN_SIDE_KNIGHT_COLUMN] = false;
  if (relaxed.crossedSquareMayBeAttacked) conditions.crossesAttack = false;
  return conditions.met();
}

}  // namespace

bool position::kingHasMoved(bool white) const {
  return kingMoved[colourIndex(white)];
}

bool position::castlingRightLost(bool white, side s) const {
  return !game.castling[standard::castlingRight(white, castlingSideOf(s))];
}

position startingPosition() {
  return {};
}

position positionOf(const boardGrid& board, bool whiteToMove) {
  position p;
  p.game.board = gridOf(board);
  p.game.whiteToMove = whiteToMove;
  for (bool white : {true, false}) {
    const int row = standard::homeRow(white);
    const bool kingHome =
        p.game.board[row][standard::KING_START_COLUMN] == standard::pieceOf(standard::KING, white);
    p.kingMoved[colourIndex(white)] = !kingHome;
    for (const standard::castlingSide& s : standard::CASTLING_SIDES) {
      p.game.castling[standard::castlingRight(white, s)] =
          kingHome && p.game.board[row][s.rookFrom] == standard::pieceOf(standard::ROOK, white);
    }
  }
  return p;
}

boardGrid codesOf(const standard::pieceGrid& board) {
  boardGrid codes;
  for (int row = 0; row < standard::BOARD_SIDE; ++row) {
    for (int column = 0; column < standard::BOARD_SIDE; ++column) {
      codes[row][column] = codeOf(board[row][column]);
    }
  }
  return codes;
}

boardGrid boardOf(const position& p) {
  return codesOf(p.game.board);
}

std::string kindOn(const position& p, squareIndex s) {
  const std::string code = codeOf(pieceAt(p, s));
  return code.empty() ? code : code.substr(1);
}

moveKind kindOf(const position& p, move m) {
  const char kind = standard::kindOf(pieceAt(p, m.from));
  const bool white = standard::isWhitePiece(pieceAt(p, m.from));
  const bool fromKingHome =
      m.from == squareIndex{standard::KING_START_COLUMN, standard::homeRow(white)};
  if (kind == standard::KING && fromKingHome && m.to.row == m.from.row &&
      std::abs(m.to.column - m.from.column) == CASTLING_STEP) {
    return moveKind::castling;
  }
  if (kind != standard::PAWN) return moveKind::ordinary;
  if (m.to.column != m.from.column && pieceAt(p, m.to) == standard::EMPTY) {
    return moveKind::enPassant;
  }
  if (m.to.row == standard::lastRow(white)) return moveKind::promotion;
  return moveKind::ordinary;
}

bool attacked(const boardGrid& board, squareIndex square, bool byWhite) {
  return standard::attacked(gridOf(board), squareOf(square), byWhite);
}

bool attacked(const position& p, squareIndex square, bool byWhite) {
  return standard::attacked(p.game.board, squareOf(square), byWhite);
}

std::optional<squareIndex> kingSquare(const position& p, bool white) {
  const std::optional<standard::square> king = standard::kingSquare(p.game.board, white);
  if (!king) return std::nullopt;
  return indexOf(*king);
}

bool inCheck(const position& p) {
  return standard::inCheck(p.game);
}

std::vector<squareIndex> checkers(const position& p) {
  std::vector<squareIndex> found;
  const std::optional<standard::square> king = standard::kingSquare(p.game.board, p.whiteToMove());
  if (!king) return found;
  for (standard::square s : standard::attackersOf(p.game.board, *king, !p.whiteToMove())) {
    found.push_back(indexOf(s));
  }
  return found;
}

std::vector<squareIndex> squaresBetween(squareIndex a, squareIndex b) {
  const int dc = b.column - a.column;
  const int dr = b.row - a.row;
  std::vector<squareIndex> between;
  if ((dc == 0 && dr == 0) || (dc != 0 && dr != 0 && std::abs(dc) != std::abs(dr))) {
    return between;
  }
  const int stepColumn = (dc > 0) - (dc < 0);
  const int stepRow = (dr > 0) - (dr < 0);
  for (squareIndex s{a.column + stepColumn, a.row + stepRow}; s != b;
       s = {s.column + stepColumn, s.row + stepRow}) {
    between.push_back(s);
  }
  return between;
}

std::vector<move> legalMoves(const position& p, castlingRelaxation relaxed) {
  std::vector<move> moves;
  for (const standard::chessMove& m : standard::legalMoves(p.game)) {
    // The game knows no promotion: reaching the last row is one move, whatever it becomes.
    if (m.promotion == standard::EMPTY || m.promotion == standard::QUEEN) {
      moves.push_back({indexOf(m.from), indexOf(m.to)});
    }
  }
  const int row = standard::homeRow(p.whiteToMove());
  for (side s : {side::king, side::queen}) {
    const move castling{{standard::KING_START_COLUMN, row}, {castlingSideOf(s).kingTo, row}};
    if (std::find(moves.begin(), moves.end(), castling) == moves.end() &&
        castlesRelaxed(p, s, relaxed)) {
      moves.push_back(castling);
    }
  }
  return moves;
}

bool isLegal(const position& p, move m, castlingRelaxation relaxed) {
  const std::vector<move> legal = legalMoves(p, relaxed);
  return std::find(legal.begin(), legal.end(), m) != legal.end();
}

position after(const position& p, move m, const std::string& promotedTo) {
  position next = p;
  const char piece = pieceAt(p, m.from);
  const char kind = kindNamed(promotedTo);
  // A pawn that stays one is no promotion.
  next.game =
      standard::played(p.game, standardMove(p, m, kind == standard::PAWN ? standard::EMPTY : kind));
  if (standard::kindOf(piece) == standard::KING) {
    next.kingMoved[colourIndex(standard::isWhitePiece(piece))] = true;
  }
  return next;
}

std::string nameOf(squareIndex s) {
  return standard::squareName(squareOf(s));
}

std::string nameOf(move m) {
  return nameOf(m.from) + "-" + nameOf(m.to);
}

}  // namespace oracle
