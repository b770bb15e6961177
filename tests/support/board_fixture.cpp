#include "tests/support/board_fixture.h"

#include <stdexcept>

#include "pieces/square_math.h"
#include "pieces/trace.h"

namespace pieces::testing {
namespace {

// The game creates, per colour, black first: rooks, queen, knights, bishops, king, pawns.
constexpr std::array<pieceKind, 6> CREATION_ORDER{pieceKind::rook,   pieceKind::queen,
                                                  pieceKind::knight, pieceKind::bishop,
                                                  pieceKind::king,   pieceKind::pawn};

char letterOf(pieceKind kind) {
  switch (kind) {
    case pieceKind::rook:
      return 'r';
    case pieceKind::pawn:
      return 'p';
    case pieceKind::bishop:
      return 'b';
    case pieceKind::king:
      return 'k';
    case pieceKind::knight:
      return 'n';
    case pieceKind::queen:
      return 'q';
  }
  return '?';
}

std::string squaresOf(std::string_view row) {
  std::string squares;
  for (char c : row) {
    if (c != ' ') squares += c;
  }
  if (squares.size() != COLS) throw std::invalid_argument("a drawn row needs 8 squares");
  return squares;
}

bool isWhiteLetter(char c) {
  return c >= 'A' && c <= 'Z';
}
char lower(char c) {
  return isWhiteLetter(c) ? static_cast<char>(c - 'A' + 'a') : c;
}

}  // namespace

squareIndex squareNamed(std::string_view name) {
  return {name.at(0) - 'a', ROWS - (name.at(1) - '0')};
}

targetPoint centreOf(std::string_view name) {
  const squareIndex s = squareNamed(name);
  return {SIZE * s.column + HALF_SIZE, SIZE * s.row + HALF_SIZE};
}

std::vector<targetPoint> centresOf(std::initializer_list<std::string_view> names) {
  std::vector<targetPoint> centres;
  for (std::string_view name : names) centres.push_back(centreOf(name));
  return centres;
}

std::vector<targetPoint> whitePawnTargetsOf(std::initializer_list<std::string_view> names) {
  std::vector<targetPoint> targets = centresOf(names);
  for (targetPoint& target : targets) ++target.y;
  return targets;
}

boardFixture::boardFixture(const drawnBoard& rows) {
  abstractPiece::resetSharedState();
  setTraceStream(&trace_);
  std::array<std::string, ROWS> squares;
  for (int row = 0; row < ROWS; ++row) squares[row] = squaresOf(rows[row]);
  for (bool white : {false, true}) {
    for (pieceKind kind : CREATION_ORDER) {
      for (int row = 0; row < ROWS; ++row) {
        for (int column = 0; column < COLS; ++column) {
          const char c = squares[row][column];
          if (c != '.' && isWhiteLetter(c) == white && lower(c) == letterOf(kind)) {
            create(kind, white, {column, row});
          }
        }
      }
    }
  }
}

boardFixture::~boardFixture() {
  setTraceStream(nullptr);
  owned_.clear();
  abstractPiece::resetSharedState();
}

void boardFixture::create(pieceKind kind, bool white, squareIndex square) {
  const double x = pixelOf(square.column);
  const double y = pixelOf(square.row);
  const platform::image none;
  std::unique_ptr<abstractPiece> piece;
  switch (kind) {
    case pieceKind::rook:
      piece = std::make_unique<rook>(none, x, y, SIZE, white);
      break;
    case pieceKind::queen:
      piece = std::make_unique<queen>(none, x, y, SIZE, white);
      break;
    case pieceKind::knight:
      piece = std::make_unique<knight>(none, x, y, SIZE, white);
      break;
    case pieceKind::bishop:
      piece = std::make_unique<bishop>(none, x, y, SIZE, white);
      break;
    case pieceKind::king: {
      auto k = std::make_unique<king>(none, x, y, SIZE, white);
      k->firstMove = square == squareIndex{4, white ? ROWS - 1 : 0};
      piece = std::move(k);
      break;
    }
    case pieceKind::pawn: {
      auto p = std::make_unique<pawn>(none, x, y, SIZE, white);
      p->firstMove = square.row == (white ? ROWS - 2 : 1);
      piece = std::move(p);
      break;
    }
  }
  cellAt(chessBoard, square) = piece->code();
  owned_.push_back(std::move(piece));
}

abstractPiece* boardFixture::at(std::string_view squareName) const {
  const squareIndex s = squareNamed(squareName);
  for (abstractPiece* piece : abstractPiece::amountOfPieces) {
    if (piece->square() == s) return piece;
  }
  return nullptr;
}

void boardFixture::motion(int x, int y) {
  for (abstractPiece* piece : std::vector(abstractPiece::amountOfPieces)) {
    piece->onClicked(x, y, chessBoard);
  }
}

void boardFixture::release(int x, int y) {
  lastDropped_ = nullptr;
  if (abstractPiece::pieceSelected.empty()) return;
  lastDropped_ = abstractPiece::pieceSelected.front();
  abstractPiece::pieceSelected.front()->mouseUp(x, y, chessBoard);
  abstractPiece::pieceSelected.clear();
}

void boardFixture::dragToPixel(std::string_view from, int toX, int toY) {
  const targetPoint start = centreOf(from);
  constexpr int STEPS = 4;
  for (int i = 0; i <= STEPS; ++i) {
    motion(start.x + (toX - start.x) * i / STEPS, start.y + (toY - start.y) * i / STEPS);
  }
  release(toX, toY);
}

void boardFixture::drag(std::string_view from, std::string_view to) {
  const targetPoint end = centreOf(to);
  dragToPixel(from, end.x, end.y);
}

void boardFixture::settle() {
  abstractPiece::handleAttackBoard(chessBoard);
  abstractPiece::checkKingSafety(0, 1);
}

ruleState stateOf(const boardGrid& chessBoard, const std::vector<const abstractPiece*>& created) {
  ruleState result{chessBoard,
                   {},
                   abstractPiece::amountOfPieces,
                   abstractPiece::attackingKingWhite,
                   abstractPiece::attackingKingBlack,
                   abstractPiece::whiteTurn,
                   abstractPiece::whiteAttackBoard,
                   abstractPiece::blackAttackBoard};
  for (const abstractPiece* piece : created) {
    const abstractPiece& p = *piece;
    int firstMove = -1;
    int inCheck = -1;
    if (p.isKind(pieceKind::pawn)) firstMove = static_cast<const pawn&>(p).firstMove;
    if (p.isKind(pieceKind::king)) {
      firstMove = static_cast<const king&>(p).firstMove;
      inCheck = static_cast<const king&>(p).inCheck;
    }
    result.pieces.push_back({&p, p.x, p.y, p.hitbox, p.index_x, p.index_y, p.visible,
                             p.possibleMove, firstMove, inCheck});
  }
  return result;
}

ruleState withoutListOf(ruleState state, const abstractPiece* piece) {
  for (pieceRecord& record : state.pieces) {
    if (record.piece == piece) record.possibleMove.clear();
  }
  return state;
}

ruleState boardFixture::state() const {
  std::vector<const abstractPiece*> created;
  for (const auto& owned : owned_) created.push_back(owned.get());
  return stateOf(chessBoard, created);
}

void boardFixture::restore(const ruleState& saved) {
  if (saved.pieces.size() != owned_.size()) {
    throw std::invalid_argument("a rule state of another fixture");
  }
  chessBoard = saved.chessBoard;
  for (std::size_t i = 0; i < owned_.size(); ++i) {
    const pieceRecord& record = saved.pieces[i];
    abstractPiece& p = *owned_[i];
    if (record.piece != &p) throw std::invalid_argument("a rule state of another fixture");
    p.x = record.x;
    p.y = record.y;
    p.hitbox = record.hitbox;
    p.index_x = record.index_x;
    p.index_y = record.index_y;
    p.visible = record.visible;
    p.possibleMove = record.possibleMove;
    if (p.isKind(pieceKind::pawn)) static_cast<pawn&>(p).firstMove = record.firstMove == 1;
    if (p.isKind(pieceKind::king)) {
      static_cast<king&>(p).firstMove = record.firstMove == 1;
      static_cast<king&>(p).inCheck = record.inCheck == 1;
    }
  }
  abstractPiece::pieceSelected.clear();
  abstractPiece::amountOfPieces = saved.amountOfPieces;
  abstractPiece::attackingKingWhite = saved.attackingKingWhite;
  abstractPiece::attackingKingBlack = saved.attackingKingBlack;
  abstractPiece::whiteTurn = saved.whiteTurn;
  abstractPiece::whiteAttackBoard = saved.whiteAttackBoard;
  abstractPiece::blackAttackBoard = saved.blackAttackBoard;
}

drawnBoard boardFixture::drawn() const {
  drawnBoard result;
  for (int row = 0; row < ROWS; ++row) {
    std::string& text = drawnRows_[row];
    text.clear();
    for (int column = 0; column < COLS; ++column) {
      const cell& content = chessBoard[row][column];
      char c = '.';
      if (!isEmpty(content)) {
        c = content.substr(1) == "knight" ? 'n' : content[1];
        if (isWhiteCode(content)) c = static_cast<char>(c - 'a' + 'A');
      }
      if (column > 0) text += ' ';
      text += c;
    }
    result[row] = text;
  }
  return result;
}

void PrintTo(const ruleState& state, std::ostream* out) {
  *out << "\n";
  for (const auto& row : state.chessBoard) *out << traceValue(row) << "\n";
  *out << "whiteTurn " << state.whiteTurn << ", registry " << traceValue(state.amountOfPieces)
       << "\ncheckers of white " << traceValue(state.attackingKingWhite) << ", of black "
       << traceValue(state.attackingKingBlack) << "\n";
  for (int row = 0; row < ROWS; ++row) {
    *out << traceValue(state.whiteAttackBoard[row]) << "  "
         << traceValue(state.blackAttackBoard[row]) << "\n";
  }
  for (const pieceRecord& p : state.pieces) {
    *out << p.piece->text() << " at (" << p.x << ", " << p.y << ") index " << p.index_x << ","
         << p.index_y << " box " << p.hitbox.left << "," << p.hitbox.top << " visible " << p.visible
         << " first " << p.firstMove << " check " << p.inCheck << " moves "
         << traceValue(p.possibleMove) << "\n";
  }
}

std::string boardFixture::trace() const {
  handOverTrace();
  return trace_.str();
}

void boardFixture::clearTrace() {
  handOverTrace();
  trace_.str("");
}

std::vector<std::string> boardFixture::traceLines() const {
  std::vector<std::string> lines;
  std::istringstream in(trace());
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

std::vector<std::string> boardFixture::ruleLines() const {
  std::vector<std::string> lines = traceLines();
  lines.resize(lines.size() - DUMP_LINES);
  return lines;
}

}  // namespace pieces::testing
