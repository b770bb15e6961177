// The diagnostic trace: how its values are written, and where its text goes. The lines are
// formatted into one buffer that keeps its capacity and handed to the stream whole, at each board
// dump, so that a drop costs one write to the stream rather than one per value.
#pragma once

#include <array>
#include <cstddef>
#include <cstring>
#include <ostream>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "pieces/board.h"

namespace pieces {

class abstractPiece;

// Text built by appending, written straight into memory it keeps when it is cleared, so that a
// drop's trace costs no allocation once the first drops have sized it.
class traceBuffer {
 public:
  // Where up to `count` more bytes may be written; commit() then says how far they went.
  char* room(std::size_t count) {
    if (count > bytes_.size() - used_) grow(count);
    return bytes_.data() + used_;
  }
  void commit(const char* end) { used_ = static_cast<std::size_t>(end - bytes_.data()); }
  void append(std::string_view text) {
    char* at = room(text.size());
    std::memcpy(at, text.data(), text.size());
    commit(at + text.size());
  }
  void append(char c) {
    *room(1) = c;
    ++used_;
  }

  std::string_view text() const { return {bytes_.data(), used_}; }
  std::size_t size() const { return used_; }
  bool empty() const { return used_ == 0; }
  void clear() { used_ = 0; }

 private:
  void grow(std::size_t count);

  std::vector<char> bytes_;  // as large as the buffer has ever needed; the text is its start
  std::size_t used_ = 0;
};

// Standard output unless a test or benchmark points it elsewhere. Setting another stream first
// hands what waits to the one set before.
std::ostream& traceStream();
void setTraceStream(std::ostream* stream);

// The lines written since the stream last took them, each ending in a newline.
traceBuffer& pendingTrace();
// Writes the pending lines to the stream and flushes it; the buffer keeps its capacity.
void handOverTrace();
// Hands over once the pending text is large, so that no drop holds much of it here.
void handOverTraceWhenLarge();

// Appends a value in trace format: a number in decimal, a flag as True or False, a square code
// quoted and an empty cell as 0, a pair as (a, b), a piece by its colour and kind, a sequence as
// its items between [ and ].
void appendTraceValue(traceBuffer& out, int value);
void appendTraceValue(traceBuffer& out, double value);
void appendTraceValue(traceBuffer& out, bool value);
void appendTraceValue(traceBuffer& out, const cell& squareCode);
void appendTraceValue(traceBuffer& out, squareIndex square);
void appendTraceValue(traceBuffer& out, targetPoint point);
void appendTraceValue(traceBuffer& out, const abstractPiece* piece);

template <typename T>
void appendTraceItems(traceBuffer& out, const T* items, std::size_t count) {
  out.append('[');
  for (std::size_t i = 0; i < count; ++i) {
    if (i > 0) out.append(", ");
    appendTraceValue(out, items[i]);
  }
  out.append(']');
}

template <typename T>
void appendTraceValue(traceBuffer& out, const std::vector<T>& items) {
  appendTraceItems(out, items.data(), items.size());
}

template <typename T, std::size_t N>
void appendTraceValue(traceBuffer& out, const std::array<T, N>& items) {
  appendTraceItems(out, items.data(), N);
}

// One value in trace format on its own, for tests and their reports.
template <typename T>
std::string traceValue(const T& value) {
  traceBuffer text;
  appendTraceValue(text, value);
  return std::string(text.text());
}

// Writes one line made of the given texts and values, each value in trace format.
template <typename... Parts>
void traceLine(const Parts&... parts) {
  traceBuffer& line = pendingTrace();
  const auto append = [&line](const auto& part) {
    if constexpr (std::is_convertible_v<decltype(part), const char*>) {
      line.append(std::string_view(part));
    } else {
      appendTraceValue(line, part);
    }
  };
  (append(parts), ...);
  line.append('\n');
  handOverTraceWhenLarge();
}

// The 27-line board dump written after every drop, then the drop's whole trace handed over.
void traceBoardDump(const boardGrid& chessBoard, const attackGrid& white, const attackGrid& black);

}  // namespace pieces
