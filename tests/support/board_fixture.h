// A game position drawn as eight strings, with the pieces created as the game creates them.
#pragma once

#include <array>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "pieces/piece_kinds.h"
#include "tests/support/trace_dump.h"

namespace pieces::testing {

// Rows top (row 0, black's side) to bottom; files a-h left to right. Upper case is white,
// lower case black: k q r b n p; '.' is an empty square. Blanks between squares are allowed.
using drawnBoard = std::array<std::string_view, ROWS>;

inline constexpr drawnBoard STARTING_POSITION{
    "r n b q k b n r",  //
    "p p p p p p p p",  //
    ". . . . . . . .",  //
    ". . . . . . . .",  //
    ". . . . . . . .",  //
    ". . . . . . . .",  //
    "P P P P P P P P",  //
    "R N B Q K B N R",  //
};

// Everything a drop can change: the board, every piece created and the shared state.
struct pieceRecord {
  const abstractPiece* piece;
  double x;
  double y;
  hitRect hitbox;
  int index_x;
  int index_y;
  bool visible;
  std::vector<targetPoint> possibleMove;
  int firstMove;  // -1 for kinds without the flag
  int inCheck;    // -1 for kinds without the flag
  friend bool operator==(const pieceRecord&, const pieceRecord&) = default;
};

struct ruleState {
  boardGrid chessBoard;
  std::vector<pieceRecord> pieces;
  std::vector<abstractPiece*> amountOfPieces;
  std::vector<abstractPiece*> attackingKingWhite;
  std::vector<abstractPiece*> attackingKingBlack;
  int whiteTurn;
  attackGrid whiteAttackBoard;
  attackGrid blackAttackBoard;
  friend bool operator==(const ruleState&, const ruleState&) = default;
};

// The rule state of a game: its board, the given pieces (every piece created, captured ones
// included) and the shared state.
ruleState stateOf(const boardGrid& chessBoard, const std::vector<const abstractPiece*>& created);
// The state with one piece's move list left out, as a pick-up may regenerate it.
ruleState withoutListOf(ruleState state, const abstractPiece* piece);

// Readable failure messages: one line per field that a drop can change.
void PrintTo(const ruleState& state, std::ostream* out);

// Owns the pieces of one test; the shared state is fresh for each fixture and the trace
// is captured instead of written to standard output.
class boardFixture {
 public:
  explicit boardFixture(const drawnBoard& rows = STARTING_POSITION);
  ~boardFixture();
  boardFixture(const boardFixture&) = delete;
  boardFixture& operator=(const boardFixture&) = delete;

  // The registered piece on a square named like "e2", or null.
  abstractPiece* at(std::string_view squareName) const;
  king* kingOf(bool white) const { return findKing(white); }

  // The frame loop's calls for one drag: motions with the button held from the centre of
  // `from` to the pixel (toX, toY), then the drop at that pixel.
  void dragToPixel(std::string_view from, int toX, int toY);
  void drag(std::string_view from, std::string_view to);
  // A motion with the button held, offered to every registered piece in registry order.
  void motion(int x, int y);
  // The first motion with the button up: the selected piece is dropped at (x, y).
  void release(int x, int y);
  // The piece let go at the last release, or null when none was selected.
  const abstractPiece* lastDropped() const { return lastDropped_; }

  // The rule state as a commit leaves it: every list regenerated, attack boards rebuilt,
  // the check flag of the king to move refreshed.
  void settle();
  ruleState state() const;
  // Puts the board, every piece and the shared state back as state() recorded them in this
  // fixture, so that one drop can be played again and again from the same position.
  void restore(const ruleState& saved);

  // The board as eight strings in the notation above, blanks between squares.
  drawnBoard drawn() const;
  // Everything the rules wrote so far, the lines they still hold included.
  std::string trace() const;
  std::vector<std::string> traceLines() const;
  // The lines written before the board dump that ends the trace.
  std::vector<std::string> ruleLines() const;
  void clearTrace();

  boardGrid chessBoard{};

 private:
  void create(pieceKind kind, bool white, squareIndex square);

  std::vector<std::unique_ptr<abstractPiece>> owned_;
  std::ostringstream trace_;
  const abstractPiece* lastDropped_ = nullptr;
  mutable std::array<std::string, ROWS> drawnRows_;
};

// "e2" -> (4, 6).
squareIndex squareNamed(std::string_view name);
// The pixel at the middle of a named square, as a target point of most pieces.
targetPoint centreOf(std::string_view name);
std::vector<targetPoint> centresOf(std::initializer_list<std::string_view> names);
// The target points of a white pawn's steps and captures onto the named squares: a pixel below
// their middles, as the pawn counts its rows up from the top of its own square.
std::vector<targetPoint> whitePawnTargetsOf(std::initializer_list<std::string_view> names);

}  // namespace pieces::testing
