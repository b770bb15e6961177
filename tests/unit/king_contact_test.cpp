// The two kings never end a move side by side, and no king is ever left attacked or captured,
// whichever list the move came from.
#include <gtest/gtest.h>

#include <algorithm>

#include "pieces/square_math.h"
#include "tests/support/board_fixture.h"

namespace pieces::testing {
namespace {

using points = std::vector<targetPoint>;

// The position as the other side's commit leaves it, with the kings' lists already made
// against the fresh attack boards, as a pick-up makes them.
void settleFor(boardFixture& game, bool whiteToMove) {
  abstractPiece::whiteTurn = whiteToMove ? 0 : 1;
  game.settle();
  game.settle();
  game.clearTrace();
}

const char* pinnedLine(bool white) {
  return white ? "pinned white" : "pinned black";
}

// A taken-back drop restores everything and writes the exposure line once, followed only by
// the two checker lists.
void expectTakenBack(const boardFixture& game, const ruleState& before, bool white,
                     const std::string& what) {
  EXPECT_EQ(game.state(), before) << what;
  const std::vector<std::string> lines = game.ruleLines();
  ASSERT_GE(lines.size(), 3u) << what;
  EXPECT_EQ(lines[lines.size() - 3], pinnedLine(white)) << what;
  EXPECT_EQ(std::count(lines.begin(), lines.end(), pinnedLine(white)), 1) << what;
}

struct castlingCase {
  const char* what;
  drawnBoard board;
  bool white;
  bool kingSide;
};

struct castlingSquares {
  std::string kingFrom;
  std::string kingTo;
  std::string rookFrom;
  std::string rookTo;
};

castlingSquares squaresOf(const castlingCase& c) {
  const auto on = [&](char file) { return std::string{file, c.white ? '1' : '8'}; };
  if (c.kingSide) return {on('e'), on('g'), on('h'), on('f')};
  return {on('e'), on('c'), on('a'), on('d')};
}

TEST(KingContact, CastlingBesideTheEnemyKingIsTakenBackExactly) {
  const std::vector<castlingCase> cases{
      {"white king side, black king on g2",
       {
           ". . . . . . . .",  //
           ". . . . . . . .",  //
           ". . . . . . . .",  //
           "p . . . . . . .",  //
           ". . . . . . . .",  //
           ". . . . . . . .",  //
           "P P . . . . k .",  //
           "R . . . K . . R",  //
       },
       true,
       true},
      {"white queen side, black king on c2",
       {
           ". . . . . . . .",  //
           ". . . . . . . .",  //
           ". . . . . . . .",  //
           ". . . . . . . p",  //
           ". . . . . . . .",  //
           ". . . . . . . .",  //
           ". . k . . . P P",  //
           "R . . . K . . R",  //
       },
       true,
       false},
      {"black king side, white king on g7",
       {
           "r . . . k . . r",  //
           "p . . . . . K .",  //
           ". . . . . . . .",  //
           ". . . . . . . .",  //
           "P . . . . . . .",  //
           ". . . . . . . .",  //
           ". . . . . . . .",  //
           ". . . . . . . .",  //
       },
       false,
       true},
      {"black queen side, white king on b7",
       {
           "r . . . k . . r",  //
           "p K . . . . . .",  //
           ". . . . . . . .",  //
           ". . . . . . . .",  //
           ". . . . . . . P",  //
           ". . . . . . . .",  //
           ". . . . . . . .",  //
           ". . . . . . . .",  //
       },
       false,
       false},
  };
  for (const castlingCase& c : cases) {
    const castlingSquares s = squaresOf(c);
    boardFixture game(c.board);
    settleFor(game, c.white);
    abstractPiece* rookPiece = game.at(s.rookFrom);
    ASSERT_TRUE(std::count(game.kingOf(c.white)->possibleMove.begin(),
                           game.kingOf(c.white)->possibleMove.end(), centreOf(s.kingTo)))
        << c.what;
    const ruleState before = game.state();
    game.drag(s.kingFrom, s.kingTo);
    expectTakenBack(game, before, c.white, c.what);
    EXPECT_EQ(abstractPiece::whiteToMove(), c.white) << c.what;
    EXPECT_EQ(game.at(s.rookFrom), rookPiece) << c.what;
    EXPECT_EQ(game.at(s.rookTo), nullptr) << c.what;
    EXPECT_EQ(cellAt(game.chessBoard, squareNamed(s.rookTo)), "") << c.what;
  }
}

TEST(KingContact, CastlingWithTheEnemyKingTwoSquaresAwayStands) {
  const std::vector<castlingCase> cases{
      {"white king side, black king on g3",
       {
           ". . . . . . . .",  //
           ". . . . . . . .",  //
           ". . . . . . . .",  //
           ". . . . . . . .",  //
           ". . . . . . . .",  //
           ". . . . . . k .",  //
           "P P . . . . . .",  //
           "R . . . K . . R",  //
       },
       true,
       true},
      {"black queen side, white king on c6",
       {
           "r . . . k . . r",  //
           ". . . . . . p p",  //
           ". . K . . . . .",  //
           ". . . . . . . .",  //
           ". . . . . . . .",  //
           ". . . . . . . .",  //
           ". . . . . . . .",  //
           ". . . . . . . .",  //
       },
       false,
       false},
  };
  for (const castlingCase& c : cases) {
    const castlingSquares s = squaresOf(c);
    boardFixture game(c.board);
    settleFor(game, c.white);
    abstractPiece* rookPiece = game.at(s.rookFrom);
    game.drag(s.kingFrom, s.kingTo);
    EXPECT_EQ(game.at(s.kingTo), game.kingOf(c.white)) << c.what;
    EXPECT_EQ(game.at(s.rookTo), rookPiece) << c.what;
    EXPECT_EQ(abstractPiece::whiteToMove(), !c.white) << c.what;
    const std::vector<std::string> lines = game.traceLines();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), pinnedLine(c.white)), 0) << c.what;
  }
}

// Lists as the commit's rebuild makes the kings' lists: against the attack boards of before
// it (here all zeros). White is in check by the c2 knight, so a pick-up keeps them.
constexpr drawnBoard KEPT_LISTS{
    ". . . . . . . .",  //
    ". . . . . . . .",  //
    ". . . . . . . .",  //
    ". . . . n k . .",  // a knight beside the black king
    ". . . K . . . .",  //
    ". . . . . . . .",  //
    ". . n . . . . .",  //
    ". . . . . . . .",  //
};

TEST(KingContact, AKingMoveFromAListMadeBeforeTheRebuildEndsNeitherBesideTheKingNorAttacked) {
  struct kingMove {
    const char* to;
    bool stands;
  };
  const std::vector<kingMove> cases{
      {"e4", false},  // beside the black king
      {"e5", false},  // captures the knight standing beside the black king
      {"c4", false},  // attacked by the e5 knight
      {"d5", true},
  };
  boardFixture game(KEPT_LISTS);
  abstractPiece::whiteTurn = 0;
  game.settle();
  game.clearTrace();
  ASSERT_EQ(abstractPiece::attackingKingWhite.size(), 1u);
  ASSERT_EQ(game.kingOf(true)->possibleMove,
            centresOf({"e4", "c4", "d3", "d5", "e3", "c3", "c5", "e5"}));
  const ruleState before = game.state();
  abstractPiece* knightE5 = game.at("e5");
  for (const kingMove& c : cases) {
    game.restore(before);
    game.clearTrace();
    game.drag("d4", c.to);
    if (c.stands) {
      EXPECT_EQ(game.at(c.to), game.kingOf(true)) << c.to;
      EXPECT_FALSE(abstractPiece::whiteToMove()) << c.to;
    } else {
      expectTakenBack(game, before, true, c.to);
      EXPECT_TRUE(knightE5->visible) << c.to;
    }
  }
}

TEST(KingContact, AListMadeAtPickUpHoldsNoSquareBesideTheOtherKing) {
  drawnBoard board = KEPT_LISTS;
  board[6] = ". . . . . . . .";  // no check: a pick-up makes the list afresh
  boardFixture game(board);
  settleFor(game, true);
  EXPECT_EQ(game.kingOf(true)->possibleMove, centresOf({"d5", "e3", "c3", "c5"}));
  for (const char* to : {"e4", "e5"}) {
    const ruleState before = game.state();
    game.clearTrace();
    game.drag("d4", to);
    EXPECT_EQ(game.state(), before) << to;
    EXPECT_EQ(game.traceLines().size(), DUMP_LINES) << to;  // refused
  }
}

struct checkCase {
  const char* what;
  drawnBoard board;
  const char* checkFrom;
  const char* checkTo;
  const char* kingSquare;
  std::vector<const char*> kingAnswers;  // none of them beside the black king
  const char* answerTakenBack;           // or null when every answer stands
};

TEST(KingContact, TheKingsAnswersToCheckNeverStepBesideTheOtherKing) {
  const std::vector<checkCase> cases{
      {"double check, black king on g5",
       {
           ". . . . r . . .",  //
           ". . . . . . . .",  //
           ". . . . n . . .",  //
           ". . . . . . k .",  //
           ". . . . K . . .",  //
           ". . . . . . . .",  //
           ". . . . . . . .",  //
           ". . . . . . . R",  //
       },
       "e6",
       "c5",
       "e4",
       {"d4", "e3", "f3", "d5"},
       "e3"},  // back along the rook's file, which its ray does not count
      {"line check by a rook beside the king, which the black king defends",
       {
           ". . r . . . . .",  //
           ". . . . . . . .",  //
           ". . . . . . . .",  //
           ". . . . . . . .",  //
           ". . . . . . . .",  //
           ". . . . . . . .",  //
           ". . . k . . . .",  //
           ". K . . . . . .",  //
       },
       "c8",
       "c1",
       "b1",
       {"b2", "a2"},
       nullptr},
      {"knight check, black king on g4",
       {
           ". . . . . . . .",  //
           ". . . . . . . .",  //
           ". . . . . . . .",  //
           ". n . . . . . .",  //
           ". . . . K . k .",  //
           ". . . . . . . .",  //
           ". . . . . . . .",  //
           ". . . . . . . .",  //
       },
       "b5",
       "c3",
       "e4",
       {"d4", "e3", "e5", "d3"},
       nullptr},
  };
  for (const checkCase& c : cases) {
    boardFixture game(c.board);
    settleFor(game, false);
    game.drag(c.checkFrom, c.checkTo);
    ASSERT_TRUE(abstractPiece::whiteToMove()) << c.what;
    king* whiteKing = game.kingOf(true);
    ASSERT_TRUE(whiteKing->inCheck) << c.what;
    points expected;
    for (const char* name : c.kingAnswers) expected.push_back(centreOf(name));
    EXPECT_EQ(whiteKing->possibleMove, expected) << c.what;
    const ruleState before = game.state();
    for (const char* answer : c.kingAnswers) {
      game.restore(before);
      game.clearTrace();
      game.drag(c.kingSquare, answer);
      const std::string what = std::string(c.what) + ", king to " + answer;
      if (c.answerTakenBack != nullptr && std::string_view(answer) == c.answerTakenBack) {
        expectTakenBack(game, before, true, what);
      } else {
        EXPECT_EQ(game.at(answer), whiteKing) << what;
        EXPECT_FALSE(abstractPiece::whiteToMove()) << what;
      }
    }
  }
}

// Black's bishop gives check from a5 when it is black's turn.
constexpr drawnBoard ROOK_BESIDE_ITS_KING{
    ". . . . k . . .",  //
    ". . . . . . . .",  //
    ". b . . . . . .",  //
    ". . . . . . . .",  //
    ". . . . . . . .",  //
    ". . . . . . . .",  //
    ". . . . . . . .",  //
    ". . . R K . . .",  //
};

TEST(KingContact, ADropOnAKingsOwnSquareNeverPassesTheTurn) {
  struct drop {
    const char* what;
    const char* from;
    int toX;
    int toY;
    bool inCheck;
    bool committed;  // then taken back, as it lands on a piece of its own colour
  };
  const std::vector<drop> cases{
      {"the king let go on its own square", "e1", 337, 562, false, false},
      {"the king let go on the first pixel of f1, which counts as e1", "e1", 375, 562, false,
       false},
      {"the king in check let go on its own square", "e1", 337, 562, true, false},
      {"the rook let go on its own king", "d1", 337, 562, false, true},
      {"the rook let go on its own king in check", "d1", 337, 562, true, false},
  };
  for (const drop& c : cases) {
    boardFixture game(ROOK_BESIDE_ITS_KING);
    if (c.inCheck) {
      settleFor(game, false);
      game.drag("b6", "a5");
      ASSERT_TRUE(game.kingOf(true)->inCheck) << c.what;
      game.clearTrace();
    } else {
      settleFor(game, true);
    }
    king* whiteKing = game.kingOf(true);
    const ruleState before = game.state();
    game.dragToPixel(c.from, c.toX, c.toY);
    EXPECT_EQ(game.state(), before) << c.what;
    EXPECT_EQ(game.at("e1"), whiteKing) << c.what;
    EXPECT_EQ(game.traceLines().size() > DUMP_LINES, c.committed) << c.what;
  }
}

}  // namespace
}  // namespace pieces::testing
