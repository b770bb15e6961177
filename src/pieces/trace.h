// The diagnostic trace: how its values are written, and where its text goes. The lines are
// formatted into one buffer that keeps its capacity and handed to the stream whole, at each board
// dump, so that a drop costs one write to the stream rather than one per value.
#pragma once

#include <array>
#include <cstddef>
#include <ostream>
#include <string>
#include <type_traits>
#include <vector>

#include "pieces/board.h"

namespace pieces {

class abstractPiece;

// Standard output unless a test or benchmark points it elsewhere. Setting another stream first
// hands what waits to the one set before.
std::ostream& traceStream();
void setTraceStream(std::ostream* stream);

// The lines written since the stream last took them, each ending in a newline.
std::string& pendingTrace();
// Writes the pending lines to the stream and flushes it; the buffer keeps its capacity.
void handOverTrace();
// Hands over once the pending text is large, so that no drop holds much of it here.
void handOverTraceWhenLarge();

// Appends a value in trace format: a number in decimal, a flag as True or False, a square code
// quoted and an empty cell as 0, a pair as (a, b), a piece by its colour and kind, a sequence as
// its items between [ and ].
void appendTraceValue(std::string& out, int value);
void appendTraceValue(std::string& out, double value);
void appendTraceValue(std::string& out, bool value);
void appendTraceValue(std::string& out, const cell& squareCode);
void appendTraceValue(std::string& out, squareIndex square);
void appendTraceValue(std::string& out, targetPoint point);
void appendTraceValue(std::string& out, const abstractPiece* piece);

template <typename T>
void appendTraceItems(std::string& out, const T* items, std::size_t count) {
  out += '[';
  for (std::size_t i = 0; i < count; ++i) {
    if (i > 0) out += ", ";
    appendTraceValue(out, items[i]);
  }
  out += ']';
}

template <typename T>
void appendTraceValue(std::string& out, const std::vector<T>& items) {
  appendTraceItems(out, items.data(), items.size());
}

template <typename T, std::size_t N>
void appendTraceValue(std::string& out, const std::array<T, N>& items) {
  appendTraceItems(out, items.data(), N);
}

// One value in trace format on its own, for tests and their reports.
template <typename T>
std::string traceValue(const T& value) {
  std::string text;
  appendTraceValue(text, value);
  return text;
}

// Writes one line made of the given texts and values, each value in trace format.
template <typename... Parts>
void traceLine(const Parts&... parts) {
  std::string& line = pendingTrace();
  const auto append = [&line](const auto& part) {
    if constexpr (std::is_convertible_v<decltype(part), const char*>) {
      line += part;
    } else {
      appendTraceValue(line, part);
    }
  };
  (append(parts), ...);
  line += '\n';
  handOverTraceWhenLarge();
}

// The 27-line board dump written after every drop, then the drop's whole trace handed over.
void traceBoardDump(const boardGrid& chessBoard, const attackGrid& white, const attackGrid& black);

}  // namespace pieces
