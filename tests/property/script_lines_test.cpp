#include <gtest/gtest.h>

#include "pieces/board.h"
#include "replay/script_parser.h"
#include "replay/script_writer.h"

namespace property {
namespace {

using replay::parsedLine;
using replay::parseLine;
using replay::scriptLineFor;

// A failing game is handed over as a script, so every command must read back as itself.
TEST(ScriptLines, EveryDragAndEveryPointerCommandReadsBackAsItself) {
  for (int from = 0; from < pieces::ROWS * pieces::COLS; ++from) {
    for (int to = 0; to < pieces::ROWS * pieces::COLS; ++to) {
      const replay::dragCommand drag{{from % pieces::COLS, from / pieces::COLS},
                                     {to % pieces::COLS, to / pieces::COLS}};
      ASSERT_EQ(parseLine(scriptLineFor(drag), 1), parsedLine{drag}) << scriptLineFor(drag);
    }
  }
  for (replay::pointerAction action :
       {replay::pointerAction::down, replay::pointerAction::move, replay::pointerAction::up}) {
    for (int pixel = 0; pixel < pieces::WINDOW_EDGE; ++pixel) {
      const replay::pointerCommand command{action, {pixel, pieces::WINDOW_EDGE - 1 - pixel}};
      ASSERT_EQ(parseLine(scriptLineFor(command), 1), parsedLine{command})
          << scriptLineFor(command);
    }
  }
}

TEST(ScriptLines, SquaresAreNamedAsPlayersNameThem) {
  EXPECT_EQ(scriptLineFor(replay::dragCommand{{4, 6}, {4, 4}}), "drag e2 e4");
  EXPECT_EQ(scriptLineFor(replay::dragCommand{{0, 7}, {7, 0}}), "drag a1 h8");
  EXPECT_EQ(scriptLineFor(replay::pointerCommand{replay::pointerAction::up, {0, 599}}), "up 0 599");
}

}  // namespace
}  // namespace property
