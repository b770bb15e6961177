// The game shell's module-level state, created by start-up and used by the frame loop.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "pieces/piece_kinds.h"
#include "platform/frame_clock.h"
#include "platform/image.h"
#include "platform/input.h"

namespace shell {

constexpr int WINDOW_X = 600;
constexpr int WINDOW_Y = 600;
constexpr int fps = 60;
constexpr int ROWS = 8;
constexpr int COLS = 8;
constexpr int SIZE = WINDOW_X / 8;
// The window's caption, but while a kept game is looked back at.
constexpr const char* CAPTION = "Chess";

// Pawns by name ("pawn 0" to "pawn 7"), walked only in insertion order.
using pawnMap = std::vector<std::pair<std::string, std::unique_ptr<pieces::pawn>>>;

inline platform::canvas window{nullptr};
inline platform::image icon;
inline bool run = false;
inline platform::frameClock clock;

inline std::vector<std::string> blackPiecesDir;
inline std::vector<std::string> whitePiecesDir;
inline std::vector<platform::image> blackPieces;
inline std::vector<platform::image> whitePieces;

inline pawnMap bpawns;
inline pawnMap wpawns;
inline std::vector<pieces::abstractPiece*> bbackrank;
inline std::vector<pieces::abstractPiece*> wbackrank;
inline pieces::boardGrid chessBoard;

inline std::unique_ptr<pieces::rook> brook1;
inline std::unique_ptr<pieces::rook> brook2;
inline std::unique_ptr<pieces::queen> bqueen;
inline std::unique_ptr<pieces::knight> bkinght1;
inline std::unique_ptr<pieces::knight> bkinght2;
inline std::unique_ptr<pieces::bishop> bbishop1;
inline std::unique_ptr<pieces::bishop> bbishop2;
inline std::unique_ptr<pieces::king> bking;
inline std::unique_ptr<pieces::rook> wrook1;
inline std::unique_ptr<pieces::rook> wrook2;
inline std::unique_ptr<pieces::queen> wqueen;
inline std::unique_ptr<pieces::knight> wkinght1;
inline std::unique_ptr<pieces::knight> wkinght2;
inline std::unique_ptr<pieces::bishop> wbishop1;
inline std::unique_ptr<pieces::bishop> wbishop2;
inline std::unique_ptr<pieces::king> wking;

// The screens the frame loop runs, one at a time.
enum class screen {
  title,     // the keys that begin, and what else there is to do
  game,      // the board in play
  lookBack,  // a kept game, stepped through move by move
};
inline screen shownScreen = screen::title;
// Whether the game screen runs.
inline bool mainRun() {
  return shownScreen == screen::game;
}
// The banner the players ended the game with; null while they have not.
inline const char* endingBanner = nullptr;
inline platform::point mouseLocation;

// Destroys the pieces and images and resets the rules' shared state, so nothing outlives the
// platform layer and a test can build a fresh game.
void releaseState();

}  // namespace shell
