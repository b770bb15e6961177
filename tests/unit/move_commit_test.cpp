#include <gtest/gtest.h>

#include <algorithm>

#include "pieces/square_math.h"
#include "tests/support/board_fixture.h"

namespace pieces::testing {
namespace {

bool contains(const std::vector<std::string>& lines, const std::string& line) {
  return std::find(lines.begin(), lines.end(), line) != lines.end();
}

TEST(MoveCommit, ALegalDropCommitsAndPassesTheTurn) {
  boardFixture game;
  abstractPiece* pawnE2 = game.at("e2");
  game.drag("e2", "e4");
  EXPECT_EQ(pawnE2->square(), squareNamed("e4"));
  EXPECT_FALSE(static_cast<pawn*>(pawnE2)->firstMove);
  EXPECT_EQ(abstractPiece::whiteTurn, 1);
  EXPECT_EQ(game.drawn()[4], ". . . . P . . .");
  EXPECT_EQ(game.drawn()[6], "P P P P . P P P");
  const std::vector<std::string> lines = game.ruleLines();
  ASSERT_GE(lines.size(), 2u);
  EXPECT_EQ(lines[0], "valid move");
  EXPECT_EQ(lines[1], "[(337, 338), (337, 413)]");
  // Every list was regenerated from the new position: e4 now steps one square only.
  EXPECT_EQ(pawnE2->possibleMove, whitePawnTargetsOf({"e5"}));
}

// White in check from the e8 rook; the c3 knight may only block on e4 or e2.
constexpr drawnBoard ROOK_TO_GIVE_CHECK{
    "k . . . . . . r",  //
    ". . . . . . . .",  //
    ". . . . . . . .",  //
    ". . . . . . . .",  //
    ". . . . . . . .",  //
    ". . N . . . . .",  //
    "P . . . . . . .",  //
    ". . . . K . . .",  //
};

TEST(MoveCommit, RefusedDropsChangeNothing) {
  struct refusal {
    const char* what;
    const char* from;
    int toX;
    int toY;
    drawnBoard board = STARTING_POSITION;
    bool blackChecksFirst = false;  // h8 to e8, so that white's lists are narrowed
  };
  const std::vector<refusal> cases{
      {"a piece with an empty list", "e1", 337, 487},
      {"let go in the middle of its own square", "b1", 112, 562},
      {"a square not in the list", "e2", 337, 262},
      {"a rook that cannot move", "a1", 37, 412},
      {"one pixel before its target square", "e2", 300, 337},
      {"a knight move that does not answer the check", "c3", 37, 337, ROOK_TO_GIVE_CHECK, true},
      {"a pawn step that does not answer the check", "a2", 37, 337, ROOK_TO_GIVE_CHECK, true},
  };
  for (const refusal& c : cases) {
    boardFixture game(c.board);
    if (c.blackChecksFirst) {
      abstractPiece::whiteTurn = 1;
      game.settle();
      game.drag("h8", "e8");
      ASSERT_TRUE(game.kingOf(true)->inCheck) << c.what;
    } else {
      game.settle();
    }
    const ruleState before = game.state();
    game.clearTrace();
    game.dragToPixel(c.from, c.toX, c.toY);
    EXPECT_EQ(game.state(), before) << c.what;
    EXPECT_EQ(game.traceLines().size(), 27u) << c.what;  // only the dump
  }
}

constexpr drawnBoard ROOK_ON_C4{
    "k . . . . . . .",  //
    ". . . . . . . .",  //
    ". . . . . . . .",  //
    ". . . . . . . .",  //
    ". . R . . . . .",  //
    ". . . . . . . .",  //
    ". . . . . . . .",  //
    ". . . . K . . .",  //
};

TEST(MoveCommit, APointerOnTheFirstPixelOfASquareDropsOnTheSquareBefore) {
  boardFixture game(ROOK_ON_C4);
  game.dragToPixel("c4", 225, 340);  // (225, 340) counts as (2, 4): the rook's own square
  EXPECT_EQ(game.at("c4")->isKind(pieceKind::rook), true);
  EXPECT_EQ(abstractPiece::whiteTurn, 0);
  game.dragToPixel("c4", 226, 340);
  EXPECT_EQ(game.at("d4")->isKind(pieceKind::rook), true);
  EXPECT_EQ(abstractPiece::whiteTurn, 1);
}

constexpr drawnBoard CAPTURE{
    "k . . . . . . .",  //
    ". . . . . . . .",  //
    ". . . . . . . .",  //
    ". . . n . . . .",  //
    ". . . . P . . .",  //
    ". . . . . . . .",  //
    ". . . . . . . .",  //
    ". . . . K . . .",  //
};

TEST(MoveCommit, ACaptureRemovesTheEnemyPieceFromEveryList) {
  boardFixture game(CAPTURE);
  abstractPiece* knightD5 = game.at("d5");
  game.settle();
  abstractPiece::attackingKingWhite.push_back(knightD5);  // as a stale checker entry would
  game.drag("e4", "d5");
  EXPECT_EQ(game.drawn()[3], ". . . P . . . .");
  EXPECT_FALSE(knightD5->visible);
  EXPECT_EQ(knightD5->x, -100);
  EXPECT_EQ(knightD5->y, -100);
  EXPECT_EQ(knightD5->hitbox, (hitRect{-100, -100, -100, -100}));
  const auto& registry = abstractPiece::amountOfPieces;
  EXPECT_EQ(registry.size(), 3u);
  EXPECT_EQ(std::count(registry.begin(), registry.end(), knightD5), 0);
  EXPECT_TRUE(abstractPiece::attackingKingWhite.empty());
  EXPECT_TRUE(abstractPiece::attackingKingBlack.empty());
  // The dump of this drop still counts the captured knight's attacks: rebuilt before it.
  EXPECT_EQ(abstractPiece::blackAttackBoard[1][2], 1);
}

TEST(MoveCommit, ALandingOnOwnPieceIsTakenBackExactly) {
  struct landing {
    const char* what;
    drawnBoard board;
    const char* from;
    const char* to;
  };
  const std::vector<landing> cases{
      {"queen onto its own pawn", STARTING_POSITION, "d1", "d2"},
      {"knight onto its own pawn", STARTING_POSITION, "b1", "d2"},
      {"moved pawn onto its own knight",
       {
           "k . . . . . . .",  //
           ". . . . . . . .",  //
           ". . . . . . . .",  //
           ". . . . . . . .",  //
           ". . . N . . . .",  //
           ". . . . P . . .",  //
           ". . . . . . . .",  //
           ". . . . K . . .",  //
       },
       "e3",
       "d4"},
  };
  for (const landing& c : cases) {
    boardFixture game(c.board);
    game.settle();
    const ruleState before = game.state();
    game.drag(c.from, c.to);
    EXPECT_EQ(game.state(), before) << c.what;
  }
}

struct castling {
  const char* what;
  drawnBoard board;
  bool whiteMoves;
  const char* kingFrom;
  const char* kingTo;
  const char* rookFrom;
  const char* rookTo;
  const char* rookLine;
};

constexpr drawnBoard CASTLING_BOARD{
    "r . . . k . . r",  //
    "p p p p p p p p",  //
    ". . . . . . . .",  //
    ". . . . . . . .",  //
    ". . . . . . . .",  //
    ". . . . . . . .",  //
    "P P P P P P P P",  //
    "R . . . K . . R",  //
};

TEST(MoveCommit, CastlingMovesTheKingsOwnRookBesideIt) {
  const std::vector<castling> cases{
      {"white king side", CASTLING_BOARD, true, "e1", "g1", "h1", "f1", "5 7"},
      {"white queen side", CASTLING_BOARD, true, "e1", "c1", "a1", "d1", "3 7"},
      {"black king side", CASTLING_BOARD, false, "e8", "g8", "h8", "f8", "5 0"},
      {"black queen side", CASTLING_BOARD, false, "e8", "c8", "a8", "d8", "3 0"},
  };
  for (const castling& c : cases) {
    boardFixture game(c.board);
    abstractPiece::whiteTurn = c.whiteMoves ? 0 : 1;
    abstractPiece* rookPiece = game.at(c.rookFrom);
    game.drag(c.kingFrom, c.kingTo);
    EXPECT_EQ(game.at(c.kingTo)->isKind(pieceKind::king), true) << c.what;
    EXPECT_EQ(game.at(c.rookTo), rookPiece) << c.what;
    EXPECT_EQ(rookPiece->hitbox, restRect(rookPiece->x, rookPiece->y, SIZE)) << c.what;
    EXPECT_EQ(cellAt(game.chessBoard, squareNamed(c.rookTo)), c.whiteMoves ? "wrook" : "brook");
    EXPECT_EQ(cellAt(game.chessBoard, squareNamed(c.rookFrom)), "") << c.what;
    const std::vector<std::string> lines = game.ruleLines();
    ASSERT_GE(lines.size(), 6u) << c.what;
    EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 5),
              (std::vector<std::string>{"valid move", "ran", "True", "ran", c.rookLine}))
        << c.what;
    EXPECT_EQ(lines[5].front(), '[') << c.what;
  }
}

TEST(MoveCommit, OnlyTheHomeRookCastlesEvenWithAnotherRookInTheOtherCorner) {
  boardFixture game({
      "k . . . . . . R",  //
      ". . . . . . . .",  //
      ". . . . . . . .",  //
      ". . . . . . . .",  //
      ". . . . . . . .",  //
      ". . . . . . . .",  //
      ". . . . . . . .",  //
      ". . . . K . . R",  //
  });
  abstractPiece* farRook = game.at("h8");
  abstractPiece* homeRook = game.at("h1");
  ASSERT_LT(std::find(abstractPiece::amountOfPieces.begin(), abstractPiece::amountOfPieces.end(),
                      farRook),
            std::find(abstractPiece::amountOfPieces.begin(), abstractPiece::amountOfPieces.end(),
                      homeRook));
  game.drag("e1", "g1");
  EXPECT_EQ(game.at("f1"), homeRook);
  EXPECT_EQ(game.at("h8"), farRook);
  EXPECT_EQ(game.drawn()[0], "k . . . . . . R");
  EXPECT_EQ(game.drawn()[7], ". . . . . R K .");
}

TEST(MoveCommit, AKingThatHasMovedNeverCastles) {
  boardFixture game(CASTLING_BOARD);
  game.drag("e1", "f1");
  game.drag("e8", "d8");
  game.drag("f1", "e1");
  game.drag("d8", "e8");
  game.clearTrace();
  game.drag("e1", "g1");
  EXPECT_EQ(game.at("e1")->isKind(pieceKind::king), true);
  EXPECT_EQ(abstractPiece::whiteTurn, 4);
  game.clearTrace();
  game.drag("e1", "f1");
  const std::vector<std::string> lines = game.ruleLines();
  ASSERT_GE(lines.size(), 3u);
  EXPECT_EQ(lines[1], "ran");
  EXPECT_EQ(lines[2], "False");
  EXPECT_FALSE(contains(lines, "5 7"));
}

TEST(MoveCommit, ATakeBackRestoresTheFirstMoveFlags) {
  struct takeBack {
    const char* what;
    drawnBoard board;
    const char* from;
    const char* to;
  };
  const std::vector<takeBack> cases{
      {"a pinned pawn's two-square step",
       {
           "k . . . . . . .",  //
           ". . . . . . . .",  //
           ". . . . . . . .",  //
           "b . . . . . . .",  //
           ". . . . . . . .",  //
           ". . . . . . . .",  //
           ". . . P . . . .",  //
           ". . . . K . . .",  //
       },
       "d2",
       "d4"},
      {"a pawn from its start square onto its own knight",
       {
           "k . . . . . . .",  //
           ". . . . . . . .",  //
           ". . . . . . . .",  //
           ". . . . . . . .",  //
           ". . . . . . . .",  //
           ". . . N . . . .",  //
           ". . . . P . . .",  //
           ". . . . K . . .",  //
       },
       "e2",
       "d3"},
      {"castling onto a square the g8 rook attacks",
       {
           "k . . . . . r .",  //
           ". . . . . . . .",  //
           ". . . . . . . .",  //
           ". . . . . . . .",  //
           ". . . . . . . .",  //
           ". . . . . . . .",  //
           ". . . . . . . .",  //
           ". . . . K . . R",  //
       },
       "e1",
       "g1"},
  };
  for (const takeBack& c : cases) {
    boardFixture game(c.board);
    game.settle();
    game.settle();  // the king's list as a pick-up makes it
    abstractPiece* mover = game.at(c.from);
    const ruleState before = game.state();
    game.drag(c.from, c.to);
    EXPECT_EQ(game.state(), before) << c.what;
    const bool firstMove = mover->isKind(pieceKind::pawn) ? static_cast<pawn*>(mover)->firstMove
                                                          : static_cast<king*>(mover)->firstMove;
    EXPECT_TRUE(firstMove) << c.what;
    EXPECT_EQ(game.at(c.from), mover) << c.what;
  }
}

constexpr drawnBoard FREE_TO_CASTLE{
    ". . k . . . . .",  //
    ". . . . . . . .",  //
    ". b . . . . . .",  //
    ". . . . . . . r",  //
    ". . . . . n . .",  //
    ". . . . . p . .",  //
    ". . . . . . . .",  //
    "R . . . K . . R",  //
};

TEST(MoveCommit, NoCastlingWhileInCheck) {
  struct check {
    const char* by;
    const char* from;
    const char* to;
  };
  const std::vector<check> cases{
      {"a knight", "f4", "d3"},
      {"a rook", "h5", "e5"},
      {"a bishop", "b6", "a5"},
      {"a pawn", "f3", "f2"},
  };
  for (const check& c : cases) {
    boardFixture game(FREE_TO_CASTLE);
    abstractPiece::whiteTurn = 1;
    game.settle();
    game.drag(c.from, c.to);
    king* whiteKing = game.kingOf(true);
    ASSERT_TRUE(whiteKing->inCheck) << c.by;
    for (const char* target : {"g1", "c1"}) {
      EXPECT_EQ(std::count(whiteKing->possibleMove.begin(), whiteKing->possibleMove.end(),
                           centreOf(target)),
                0)
          << c.by << ", " << target;
      const ruleState before = game.state();
      game.clearTrace();
      game.drag("e1", target);
      EXPECT_EQ(game.state(), before) << c.by << ", " << target;
      EXPECT_EQ(game.traceLines().size(), 27u) << c.by << ", " << target;  // refused
    }
  }
}

}  // namespace
}  // namespace pieces::testing
