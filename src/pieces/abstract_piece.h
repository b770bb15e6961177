// The piece model: the base class of every piece, with the shared game state.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "pieces/board.h"
#include "platform/image.h"

namespace pieces {

enum class pieceKind { rook, pawn, bishop, king, knight, queen };

// The kind as the square codes and the trace name it: "rook", "pawn", ...
const char* kindWord(pieceKind kind);

class ruleSnapshot;

class abstractPiece {
 public:
  // Registers the new piece at the end of amountOfPieces.
  abstractPiece(platform::image texture, double x, double y, int size, bool whiteOrBlack);
  // Unregisters the piece from every shared list, so a test can build a fresh game.
  virtual ~abstractPiece();
  abstractPiece(const abstractPiece&) = delete;
  abstractPiece& operator=(const abstractPiece&) = delete;

  virtual pieceKind kind() const = 0;
  bool isKind(pieceKind k) const { return kind() == k; }
  // Short text for the trace, for example "white rook".
  std::string text() const;
  // The square code this piece leaves on the board, for example "wrook".
  std::string code() const;

  // Draws the piece scaled to size x size with its top-left corner at (x, y).
  void draw(platform::canvas& window);

  // Pick-up and drag: see drag_and_drop.cpp.
  void onClicked(int mouseX, int mouseY, boardGrid& chessBoard);
  void move(int mouseX, int mouseY);
  void onDragged(int mouseX, int mouseY);
  void mouseUp(int mouseX, int mouseY, boardGrid& chessBoard);
  void returnBack();

  // Appends the piece's target points to possibleMove and registers it as a checker.
  virtual void createValidMoves(const boardGrid& chessBoard) = 0;

  // Rule state kept in step with the board after every commit.
  static void handleAttackBoard(boardGrid& chessBoard);
  static void checkKingSafety(int moveNum1, int moveNum2);

  // Commit and capture of a drop on square (countX - 1, countY - 1).
  void checkCaptured(boardGrid& chessBoard, int countX, int countY);
  void checkValidMove(boardGrid& chessBoard, int countX, int countY, const cell& oldString);

  // Line-check response helpers.
  static void findLocation(boardGrid& chessBoard, abstractPiece* attacker, abstractPiece* piece,
                           std::vector<targetPoint>& badMoves);
  static void createBlockingMoves(std::vector<squareIndex>& attackingMoves,
                                  const std::vector<squareIndex>& removeList, abstractPiece* piece,
                                  std::vector<targetPoint>& badMoves);

  squareIndex square() const { return {index_x, index_y}; }

  platform::image texture;
  int size;
  double x;
  double y;
  hitRect hitbox;
  bool visible = true;
  bool isWhite;
  std::optional<squareIndex> lastLocation;
  std::vector<targetPoint> possibleMove;
  int index_x;
  int index_y;
  cell tempString;

  // Shared game state, one for the whole program.
  static std::vector<abstractPiece*> pieceSelected;
  static std::vector<abstractPiece*> amountOfPieces;
  static int whiteTurn;
  static attackGrid whiteAttackBoard;
  static attackGrid blackAttackBoard;
  static std::vector<abstractPiece*> attackingKingWhite;
  static std::vector<abstractPiece*> attackingKingBlack;

  // Back to the values before the first piece is created (tests build many games).
  static void resetSharedState();
  static bool whiteToMove() { return whiteTurn % 2 == 0; }

 private:
  void refuseDrop(boardGrid& chessBoard, squareIndex dropSquare, const cell& oldString);
  void commitMove(boardGrid& chessBoard, squareIndex dropSquare);
  void moveCastlingRook(boardGrid& chessBoard);
  void runCheckResponse(boardGrid& chessBoard, squareIndex dropSquare);
  void takeBack(boardGrid& chessBoard);

  // The rule state as it stood before the drop being committed; restores a take-back.
  static std::shared_ptr<ruleSnapshot> commitStart;
};

}  // namespace pieces
