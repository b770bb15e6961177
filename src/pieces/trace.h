// The diagnostic trace: where it goes and how its values are written.
#pragma once

#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "pieces/board.h"

namespace pieces {

class abstractPiece;

// Standard output unless a test or benchmark points it elsewhere.
std::ostream& traceStream();
void setTraceStream(std::ostream* stream);

std::string traceValue(int value);
std::string traceValue(double value);
std::string traceValue(bool value);
std::string traceValue(const std::string& squareCode);
std::string traceValue(squareIndex square);
std::string traceValue(targetPoint point);
std::string traceValue(const abstractPiece* piece);

template <typename T>
std::string traceValue(const std::vector<T>& items) {
  std::string text = "[";
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (i > 0) text += ", ";
    text += traceValue(items[i]);
  }
  return text + "]";
}

template <typename T, std::size_t N>
std::string traceValue(const std::array<T, N>& items) {
  return traceValue(std::vector<T>(items.begin(), items.end()));
}

// Writes one line made of the given texts and values, each value in trace format.
template <typename... Parts>
void traceLine(const Parts&... parts) {
  std::string line;
  ((line +=
    [](const auto& part) {
      if constexpr (std::is_convertible_v<decltype(part), const char*>) {
        return std::string(part);
      } else {
        return traceValue(part);
      }
    }(parts)),
   ...);
  traceStream() << line << '\n';
}

// The 27-line board dump written after every drop; flushed at once.
void traceBoardDump(const boardGrid& chessBoard, const attackGrid& white, const attackGrid& black);

}  // namespace pieces
