#include "standard_chess.h"

#include <algorithm>
#include <cstdlib>

namespace oracle {
namespace {

constexpr int BOARD_SIZE = 8;
constexpr int LAST = BOARD_SIZE - 1;
constexpr int KING_FILE = 4;
constexpr int KING_SIDE_ROOK_FILE = 7;
constexpr int QUEEN_SIDE_ROOK_FILE = 0;
constexpr int CASTLING_STEP = 2;
constexpr int DOUBLE_STEP = 2;

struct offset {
  int dc;
  int dr;
};

constexpr std::array<offset, 8> KNIGHT_JUMPS{
    {{1, 2}, {2, 1}, {-1, 2}, {-2, 1}, {1, -2}, {2, -1}, {-1, -2}, {-2, -1}}};
constexpr std::array<offset, 4> STRAIGHT{{{1, 0}, {-1, 0}, {0, 1}, {0, -1}}};
constexpr std::array<offset, 4> DIAGONAL{{{1, 1}, {1, -1}, {-1, 1}, {-1, -1}}};
constexpr std::array<offset, 8> ALL_AROUND{
    {{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {1, 1}, {1, -1}, {-1, 1}, {-1, -1}}};

bool inside(int column, int row) {
  return column >= 0 && column < BOARD_SIZE && row >= 0 && row < BOARD_SIZE;
}

squareIndex shifted(squareIndex s, offset o, int times = 1) {
  return {s.column + o.dc * times, s.row + o.dr * times};
}

bool inside(squareIndex s) {
  return inside(s.column, s.row);
}

const std::string& at(const boardGrid& board, squareIndex s) {
  return board[s.row][s.column];
}

std::string& at(boardGrid& board, squareIndex s) {
  return board[s.row][s.column];
}

bool whiteCode(const std::string& code) {
  return !code.empty() && code.front() == 'w';
}

std::string kindOfCode(const std::string& code) {
  return code.empty() ? std::string() : code.substr(1);
}

bool holds(const boardGrid& board, squareIndex s, bool white, const char* kind) {
  return inside(s) && !at(board, s).empty() && whiteCode(at(board, s)) == white &&
         kindOfCode(at(board, s)) == kind;
}

int homeRow(bool white) {
  return white ? LAST : 0;
}

// White pawns walk toward row 0.
int forward(bool white) {
  return white ? -1 : 1;
}

int colourIndex(bool white) {
  return white ? 0 : 1;
}

int cornerIndex(bool white, side s) {
  return 2 * colourIndex(white) + (s == side::king ? 0 : 1);
}

int rookFileOf(side s) {
  return s == side::king ? KING_SIDE_ROOK_FILE : QUEEN_SIDE_ROOK_FILE;
}

// The first piece met along a ray holds one of the two kinds of the colour.
bool rayMeets(const boardGrid& board, squareIndex from, offset o, bool white, const char* first,
              const char* second) {
  for (squareIndex s = shifted(from, o); inside(s); s = shifted(s, o)) {
    if (at(board, s).empty()) continue;
    return holds(board, s, white, first) || holds(board, s, white, second);
  }
  return false;
}

// Whether the piece on `from` attacks `target`, the squares between them as they stand.
bool reaches(const boardGrid& board, squareIndex from, squareIndex target) {
  const std::string& code = at(board, from);
  const std::string kind = kindOfCode(code);
  const int dc = target.column - from.column;
  const int dr = target.row - from.row;
  if (kind == "knight") return std::abs(dc * dr) == 2;
  if (kind == "king") return std::max(std::abs(dc), std::abs(dr)) == 1;
  if (kind == "pawn") return std::abs(dc) == 1 && dr == forward(whiteCode(code));
  const bool straight = (dc == 0) != (dr == 0);
  const bool diagonal = dc != 0 && std::abs(dc) == std::abs(dr);
  const bool line = (kind == "rook" && straight) || (kind == "bishop" && diagonal) ||
                    (kind == "queen" && (straight || diagonal));
  if (!line) return false;
  const std::vector<squareIndex> between = squaresBetween(from, target);
  return std::all_of(between.begin(), between.end(),
                     [&](squareIndex s) { return at(board, s).empty(); });
}

class generator {
 public:
  generator(const position& p, castlingRelaxation relaxed)
      : p_(p), relaxed_(relaxed), white_(p.whiteToMove) {}

  std::vector<move> pseudoLegal() {
    for (int row = 0; row < BOARD_SIZE; ++row) {
      for (int column = 0; column < BOARD_SIZE; ++column) {
        const std::string& code = p_.board[row][column];
        if (code.empty() || whiteCode(code) != white_) continue;
        piece({column, row}, kindOfCode(code));
      }
    }
    return moves_;
  }

 private:
  void piece(squareIndex from, const std::string& kind) {
    if (kind == "pawn") pawn(from);
    if (kind == "knight") steps(from, KNIGHT_JUMPS);
    if (kind == "king") {
      steps(from, ALL_AROUND);
      castling(from);
    }
    if (kind == "bishop" || kind == "queen") rays(from, DIAGONAL);
    if (kind == "rook" || kind == "queen") rays(from, STRAIGHT);
  }

  bool enemyOn(squareIndex s) const {
    return !at(p_.board, s).empty() && whiteCode(at(p_.board, s)) != white_;
  }

  void add(squareIndex from, squareIndex to) { moves_.push_back({from, to}); }

  void pawn(squareIndex from) {
    const offset ahead{0, forward(white_)};
    const squareIndex one = shifted(from, ahead);
    if (inside(one) && at(p_.board, one).empty()) {
      add(from, one);
      const squareIndex two = shifted(from, ahead, 2);
      if (from.row == homeRow(white_) + forward(white_) && at(p_.board, two).empty()) {
        add(from, two);
      }
    }
    for (int side : {-1, 1}) {
      const squareIndex diagonal = shifted(from, {side, forward(white_)});
      if (!inside(diagonal)) continue;
      if (enemyOn(diagonal) || p_.enPassantSquare == diagonal) add(from, diagonal);
    }
  }

  template <std::size_t N>
  void steps(squareIndex from, const std::array<offset, N>& offsets) {
    for (offset o : offsets) {
      const squareIndex to = shifted(from, o);
      if (inside(to) && (at(p_.board, to).empty() || enemyOn(to))) add(from, to);
    }
  }

  void rays(squareIndex from, const std::array<offset, 4>& offsets) {
    for (offset o : offsets) {
      for (squareIndex to = shifted(from, o); inside(to); to = shifted(to, o)) {
        if (at(p_.board, to).empty()) {
          add(from, to);
          continue;
        }
        if (enemyOn(to)) add(from, to);
        break;
      }
    }
  }

  // Neither king nor rook has moved; the king may not leave or cross an attacked square (where
  // it lands is left to the legality test); every square between king and rook must be empty.
  void castling(squareIndex from) {
    const int row = homeRow(white_);
    if (p_.kingHasMoved(white_) || from != squareIndex{KING_FILE, row} ||
        attacked(p_.board, from, !white_)) {
      return;
    }
    for (side s : {side::king, side::queen}) {
      if (p_.rookHasLeft(white_, s) && !relaxed_.rookMayHaveMoved) continue;
      const int rookFile = rookFileOf(s);
      if (!holds(p_.board, {rookFile, row}, white_, "rook")) continue;
      const int step = s == side::king ? 1 : -1;
      const int landing = KING_FILE + CASTLING_STEP * step;
      bool clear = true;
      for (int column = KING_FILE + step; column != rookFile; column += step) {
        const bool knightSquare = column != landing && column != KING_FILE + step;
        if (!(knightSquare && relaxed_.knightSquareMayBeOccupied)) {
          clear = clear && p_.board[row][column].empty();
        }
      }
      const squareIndex crossed{KING_FILE + step, row};
      if (clear && (relaxed_.crossedSquareMayBeAttacked || !attacked(p_.board, crossed, !white_))) {
        add(from, {landing, row});
      }
    }
  }

  const position& p_;
  const castlingRelaxation relaxed_;
  const bool white_;
  std::vector<move> moves_;
};

}  // namespace

bool position::kingHasMoved(bool white) const {
  return kingMoved[colourIndex(white)];
}

bool position::rookHasLeft(bool white, side s) const {
  return rookLeftCorner[cornerIndex(white, s)];
}

position startingPosition() {
  static const std::array<const char*, BOARD_SIZE> BACK_RANK{"rook", "knight", "bishop", "queen",
                                                             "king", "bishop", "knight", "rook"};
  position p;
  for (int column = 0; column < BOARD_SIZE; ++column) {
    p.board[0][column] = std::string("b") + BACK_RANK[column];
    p.board[1][column] = "bpawn";
    p.board[LAST - 1][column] = "wpawn";
    p.board[LAST][column] = std::string("w") + BACK_RANK[column];
  }
  return p;
}

position positionOf(const boardGrid& board, bool whiteToMove) {
  position p;
  p.board = board;
  p.whiteToMove = whiteToMove;
  for (bool white : {true, false}) {
    const int row = homeRow(white);
    p.kingMoved[colourIndex(white)] = !holds(board, {KING_FILE, row}, white, "king");
    for (side s : {side::king, side::queen}) {
      p.rookLeftCorner[cornerIndex(white, s)] = !holds(board, {rookFileOf(s), row}, white, "rook");
    }
  }
  return p;
}

moveKind kindOf(const position& p, move m) {
  const std::string kind = kindOfCode(at(p.board, m.from));
  if (kind == "king" && std::abs(m.to.column - m.from.column) == CASTLING_STEP) {
    return moveKind::castling;
  }
  if (kind != "pawn") return moveKind::ordinary;
  if (m.to.column != m.from.column && at(p.board, m.to).empty()) return moveKind::enPassant;
  if (m.to.row == homeRow(!whiteCode(at(p.board, m.from)))) return moveKind::promotion;
  return moveKind::ordinary;
}

bool attacked(const boardGrid& board, squareIndex square, bool byWhite) {
  for (offset o : KNIGHT_JUMPS) {
    if (holds(board, shifted(square, o), byWhite, "knight")) return true;
  }
  for (offset o : ALL_AROUND) {
    if (holds(board, shifted(square, o), byWhite, "king")) return true;
  }
  // A pawn attacks diagonally forward, so it stands one row behind the square it attacks.
  for (int side : {-1, 1}) {
    if (holds(board, shifted(square, {side, -forward(byWhite)}), byWhite, "pawn")) return true;
  }
  for (offset o : STRAIGHT) {
    if (rayMeets(board, square, o, byWhite, "rook", "queen")) return true;
  }
  for (offset o : DIAGONAL) {
    if (rayMeets(board, square, o, byWhite, "bishop", "queen")) return true;
  }
  return false;
}

std::optional<squareIndex> kingSquare(const boardGrid& board, bool white) {
  for (int row = 0; row < BOARD_SIZE; ++row) {
    for (int column = 0; column < BOARD_SIZE; ++column) {
      if (holds(board, {column, row}, white, "king")) return squareIndex{column, row};
    }
  }
  return std::nullopt;
}

bool inCheck(const position& p) {
  const auto k = kingSquare(p.board, p.whiteToMove);
  return k && attacked(p.board, *k, !p.whiteToMove);
}

std::vector<squareIndex> checkers(const position& p) {
  std::vector<squareIndex> found;
  const auto k = kingSquare(p.board, p.whiteToMove);
  if (!k) return found;
  for (int row = 0; row < BOARD_SIZE; ++row) {
    for (int column = 0; column < BOARD_SIZE; ++column) {
      const std::string& code = p.board[row][column];
      if (!code.empty() && whiteCode(code) != p.whiteToMove &&
          reaches(p.board, {column, row}, *k)) {
        found.push_back({column, row});
      }
    }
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
  const offset o{(dc > 0) - (dc < 0), (dr > 0) - (dr < 0)};
  for (squareIndex s = shifted(a, o); s != b; s = shifted(s, o)) between.push_back(s);
  return between;
}

std::vector<move> legalMoves(const position& p, castlingRelaxation relaxed) {
  std::vector<move> legal;
  for (move m : generator(p, relaxed).pseudoLegal()) {
    const position next = after(p, m, "queen");
    const auto k = kingSquare(next.board, p.whiteToMove);
    if (!k || !attacked(next.board, *k, !p.whiteToMove)) legal.push_back(m);
  }
  return legal;
}

bool isLegal(const position& p, move m, castlingRelaxation relaxed) {
  const std::vector<move> legal = legalMoves(p, relaxed);
  return std::find(legal.begin(), legal.end(), m) != legal.end();
}

position after(const position& p, move m, const std::string& promotedTo) {
  position next = p;
  const moveKind kind = kindOf(p, m);
  const std::string code = at(p.board, m.from);
  const bool white = whiteCode(code);
  at(next.board, m.to) = kind == moveKind::promotion ? code.substr(0, 1) + promotedTo : code;
  at(next.board, m.from).clear();
  if (kind == moveKind::enPassant) at(next.board, {m.to.column, m.from.row}).clear();
  if (kind == moveKind::castling) {
    const bool kingSide = m.to.column > m.from.column;
    const squareIndex corner{rookFileOf(kingSide ? side::king : side::queen), m.from.row};
    const squareIndex besideKing{m.to.column + (kingSide ? -1 : 1), m.from.row};
    at(next.board, besideKing) = at(next.board, corner);
    at(next.board, corner).clear();
  }
  if (kindOfCode(code) == "king") next.kingMoved[colourIndex(white)] = true;
  // A rook that leaves its corner, or is taken there, can castle no more.
  for (bool colour : {true, false}) {
    for (side s : {side::king, side::queen}) {
      const squareIndex corner{rookFileOf(s), homeRow(colour)};
      if (m.from == corner || m.to == corner) next.rookLeftCorner[cornerIndex(colour, s)] = true;
    }
  }
  next.enPassantSquare.reset();
  if (kindOfCode(code) == "pawn" && std::abs(m.to.row - m.from.row) == DOUBLE_STEP) {
    next.enPassantSquare = squareIndex{m.from.column, (m.from.row + m.to.row) / 2};
  }
  next.whiteToMove = !p.whiteToMove;
  return next;
}

std::string nameOf(squareIndex s) {
  return {static_cast<char>('a' + s.column), static_cast<char>('0' + BOARD_SIZE - s.row)};
}

std::string nameOf(move m) {
  return nameOf(m.from) + "-" + nameOf(m.to);
}

}  // namespace oracle
