#include "shell/game_state.h"

namespace shell {
namespace {

void releasePieces() {
  bbackrank.clear();
  wbackrank.clear();
  bpawns.clear();
  wpawns.clear();
  for (auto* handle : {&brook1, &brook2, &wrook1, &wrook2}) handle->reset();
  for (auto* handle : {&bkinght1, &bkinght2, &wkinght1, &wkinght2}) handle->reset();
  for (auto* handle : {&bbishop1, &bbishop2, &wbishop1, &wbishop2}) handle->reset();
  bqueen.reset();
  wqueen.reset();
  bking.reset();
  wking.reset();
}

}  // namespace

void releaseState() {
  releasePieces();
  pieces::abstractPiece::resetSharedState();
  blackPieces.clear();
  whitePieces.clear();
  blackPiecesDir.clear();
  whitePiecesDir.clear();
  icon = {};
  window = platform::canvas(nullptr);
  chessBoard = {};
  run = false;
  shownScreen = screen::title;
  endingBanner = nullptr;
  mouseLocation = {};
}

}  // namespace shell
