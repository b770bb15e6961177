#include "shell/starting_position.h"

#include <array>
#include <string>

#include "shell/game_state.h"
#include "shell/piece_images.h"

namespace shell {
namespace {

constexpr int BLACK_BACK_ROW = 0;
constexpr int BLACK_PAWN_ROW = 1;
constexpr int WHITE_PAWN_ROW = 6;
constexpr int WHITE_BACK_ROW = 7;

constexpr bool WHITE_SIDE = true;
constexpr bool BLACK_SIDE = false;

// Kind words of the back rank from column 0 to column 7.
constexpr std::array<const char*, COLS> BACK_RANK_KINDS{"rook", "knight", "bishop", "queen",
                                                        "king", "bishop", "knight", "rook"};

void writeStartingCodes() {
  chessBoard = {};
  for (int column = 0; column < COLS; ++column) {
    const std::string kind = BACK_RANK_KINDS[column];
    chessBoard[BLACK_BACK_ROW][column] = "b" + kind;
    chessBoard[BLACK_PAWN_ROW][column] = "bpawn";
    chessBoard[WHITE_PAWN_ROW][column] = "wpawn";
    chessBoard[WHITE_BACK_ROW][column] = "w" + kind;
  }
}

double at(int index) {
  return SIZE * index;
}

template <typename Kind>
std::unique_ptr<Kind> create(const platform::image& texture, int column, int row, bool white) {
  return std::make_unique<Kind>(texture, at(column), at(row), SIZE, white);
}

void createPawns(pawnMap& pawns, const std::vector<platform::image>& images, int row, bool white) {
  for (int k = 0; k < COLS; ++k) {
    pawns.emplace_back("pawn " + std::to_string(k),
                       create<pieces::pawn>(images[PAWN_IMAGE], k, row, white));
  }
}

// One colour's named back-rank handles, in creation and drawing order.
struct backRankHandles {
  std::unique_ptr<pieces::rook>& rook1;
  std::unique_ptr<pieces::rook>& rook2;
  std::unique_ptr<pieces::queen>& queen;
  std::unique_ptr<pieces::knight>& knight1;
  std::unique_ptr<pieces::knight>& knight2;
  std::unique_ptr<pieces::bishop>& bishop1;
  std::unique_ptr<pieces::bishop>& bishop2;
  std::unique_ptr<pieces::king>& king;
};

backRankHandles blackHandles() {
  return {brook1, brook2, bqueen, bkinght1, bkinght2, bbishop1, bbishop2, bking};
}

backRankHandles whiteHandles() {
  return {wrook1, wrook2, wqueen, wkinght1, wkinght2, wbishop1, wbishop2, wking};
}

void createBackRank(const backRankHandles& side, const std::vector<platform::image>& images,
                    int row, bool white) {
  side.rook1 = create<pieces::rook>(images[ROOK_IMAGE], 0, row, white);
  side.rook2 = create<pieces::rook>(images[ROOK_IMAGE], 7, row, white);
  side.queen = create<pieces::queen>(images[QUEEN_IMAGE], 3, row, white);
  side.knight1 = create<pieces::knight>(images[KNIGHT_IMAGE], 1, row, white);
  side.knight2 = create<pieces::knight>(images[KNIGHT_IMAGE], 6, row, white);
  side.bishop1 = create<pieces::bishop>(images[BISHOP_IMAGE], 2, row, white);
  side.bishop2 = create<pieces::bishop>(images[BISHOP_IMAGE], 5, row, white);
  side.king = create<pieces::king>(images[KING_IMAGE], 4, row, white);
}

std::vector<pieces::abstractPiece*> drawingOrder(const backRankHandles& side) {
  return {side.rook1.get(),   side.rook2.get(),   side.queen.get(),   side.knight1.get(),
          side.knight2.get(), side.bishop1.get(), side.bishop2.get(), side.king.get()};
}

}  // namespace

void setUpStartingPosition() {
  bpawns.clear();
  wpawns.clear();
  bbackrank.clear();
  wbackrank.clear();
  writeStartingCodes();
  createBackRank(blackHandles(), blackPieces, BLACK_BACK_ROW, BLACK_SIDE);
  createPawns(bpawns, blackPieces, BLACK_PAWN_ROW, BLACK_SIDE);
  createBackRank(whiteHandles(), whitePieces, WHITE_BACK_ROW, WHITE_SIDE);
  createPawns(wpawns, whitePieces, WHITE_PAWN_ROW, WHITE_SIDE);
  wbackrank = drawingOrder(whiteHandles());
  bbackrank = drawingOrder(blackHandles());
}

void restartPosition() {
  pieces::abstractPiece::resetSharedState();
  setUpStartingPosition();
}

}  // namespace shell
