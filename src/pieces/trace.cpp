#include "pieces/trace.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <initializer_list>
#include <iostream>

#include "pieces/abstract_piece.h"

namespace pieces {
namespace {

// Past this much pending text the stream takes it at once; a drop writes a few kB.
constexpr std::size_t HAND_OVER_BYTES = 64 * 1024;
// The digits a value written without a precision shows, as a stream's default does.
constexpr int DEFAULT_PRECISION = 6;
// Room for any number in either form.
constexpr std::size_t NUMBER_ROOM = 32;
// Room for a pair: two numbers, the brackets and the separator.
constexpr std::size_t PAIR_ROOM = 2 * NUMBER_ROOM + 4;

std::ostream* currentStream = &std::cout;

// Writes the digits of a whole number at `at` and returns their end; most numbers of the trace
// are squares' indexes and attack counts, a single digit.
char* writeDigits(char* at, long long value) {
  if (value >= 0 && value < 10) {
    *at = static_cast<char>('0' + value);
    return at + 1;
  }
  return std::to_chars(at, at + NUMBER_ROOM, value).ptr;
}

void appendWhole(traceBuffer& out, long long value) {
  out.commit(writeDigits(out.room(NUMBER_ROOM), value));
}

void appendPair(traceBuffer& out, int first, int second) {
  char* at = out.room(PAIR_ROOM);
  *at++ = '(';
  at = writeDigits(at, first);
  *at++ = ',';
  *at++ = ' ';
  at = writeDigits(at, second);
  *at++ = ')';
  out.commit(at);
}

}  // namespace

void traceBuffer::grow(std::size_t count) {
  bytes_.resize(std::max(2 * bytes_.size(), used_ + count));
}

std::ostream& traceStream() {
  return *currentStream;
}

void setTraceStream(std::ostream* stream) {
  handOverTrace();
  currentStream = stream != nullptr ? stream : &std::cout;
}

traceBuffer& pendingTrace() {
  static traceBuffer pending;
  return pending;
}

void handOverTrace() {
  traceBuffer& pending = pendingTrace();
  if (pending.empty()) return;
  const std::string_view text = pending.text();
  currentStream->write(text.data(), static_cast<std::streamsize>(text.size()));
  currentStream->flush();
  pending.clear();
}

void handOverTraceWhenLarge() {
  if (pendingTrace().size() >= HAND_OVER_BYTES) handOverTrace();
}

void appendTraceValue(traceBuffer& out, int value) {
  appendWhole(out, value);
}

// A whole value shows no fraction; any other shows as a stream's default format would.
void appendTraceValue(traceBuffer& out, double value) {
  if (value == std::floor(value)) {
    appendWhole(out, static_cast<long long>(value));
    return;
  }
  char* at = out.room(NUMBER_ROOM);
  out.commit(
      std::to_chars(at, at + NUMBER_ROOM, value, std::chars_format::general, DEFAULT_PRECISION)
          .ptr);
}

void appendTraceValue(traceBuffer& out, bool value) {
  out.append(value ? "True" : "False");
}

void appendTraceValue(traceBuffer& out, const cell& squareCode) {
  if (squareCode.empty()) {
    out.append('0');
    return;
  }
  out.append('\'');
  out.append(squareCode);
  out.append('\'');
}

void appendTraceValue(traceBuffer& out, squareIndex square) {
  appendPair(out, square.column, square.row);
}

void appendTraceValue(traceBuffer& out, targetPoint point) {
  appendPair(out, point.x, point.y);
}

void appendTraceValue(traceBuffer& out, const abstractPiece* piece) {
  out.append(piece->isWhite ? "white " : "black ");
  out.append(kindWord(piece->kind()));
}

void traceBoardDump(const boardGrid& chessBoard, const attackGrid& white, const attackGrid& black) {
  traceBuffer& out = pendingTrace();
  out.append('\n');
  for (const auto& row : chessBoard) {
    appendTraceValue(out, row);
    out.append('\n');
  }
  for (const attackGrid* grid : {&white, &black}) {
    out.append('\n');
    for (const auto& row : *grid) {
      appendTraceValue(out, row);
      out.append('\n');
    }
  }
  handOverTrace();
}

}  // namespace pieces
