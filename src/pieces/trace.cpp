#include "pieces/trace.h"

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

std::ostream* currentStream = &std::cout;

template <typename... Format>
void appendNumber(std::string& out, auto value, Format... format) {
  std::array<char, NUMBER_ROOM> digits{};
  const std::to_chars_result written =
      std::to_chars(digits.data(), digits.data() + digits.size(), value, format...);
  out.append(digits.data(), written.ptr);
}

template <typename First, typename Second>
void appendPair(std::string& out, First first, Second second) {
  out += '(';
  appendTraceValue(out, first);
  out += ", ";
  appendTraceValue(out, second);
  out += ')';
}

}  // namespace

std::ostream& traceStream() {
  return *currentStream;
}

void setTraceStream(std::ostream* stream) {
  handOverTrace();
  currentStream = stream != nullptr ? stream : &std::cout;
}

std::string& pendingTrace() {
  static std::string pending;
  return pending;
}

void handOverTrace() {
  std::string& pending = pendingTrace();
  if (pending.empty()) return;
  currentStream->write(pending.data(), static_cast<std::streamsize>(pending.size()));
  currentStream->flush();
  pending.clear();
}

void handOverTraceWhenLarge() {
  if (pendingTrace().size() >= HAND_OVER_BYTES) handOverTrace();
}

void appendTraceValue(std::string& out, int value) {
  appendNumber(out, value);
}

// A whole value shows no fraction; any other shows as a stream's default format would.
void appendTraceValue(std::string& out, double value) {
  if (value == std::floor(value)) {
    appendNumber(out, static_cast<long long>(value));
  } else {
    appendNumber(out, value, std::chars_format::general, DEFAULT_PRECISION);
  }
}

void appendTraceValue(std::string& out, bool value) {
  out += value ? "True" : "False";
}

void appendTraceValue(std::string& out, const cell& squareCode) {
  if (squareCode.empty()) {
    out += '0';
    return;
  }
  out += '\'';
  out += squareCode;
  out += '\'';
}

void appendTraceValue(std::string& out, squareIndex square) {
  appendPair(out, square.column, square.row);
}

void appendTraceValue(std::string& out, targetPoint point) {
  appendPair(out, point.x, point.y);
}

void appendTraceValue(std::string& out, const abstractPiece* piece) {
  out += piece->isWhite ? "white " : "black ";
  out += kindWord(piece->kind());
}

void traceBoardDump(const boardGrid& chessBoard, const attackGrid& white, const attackGrid& black) {
  std::string& out = pendingTrace();
  out += '\n';
  for (const auto& row : chessBoard) {
    appendTraceValue(out, row);
    out += '\n';
  }
  for (const attackGrid* grid : {&white, &black}) {
    out += '\n';
    for (const auto& row : *grid) {
      appendTraceValue(out, row);
      out += '\n';
    }
  }
  handOverTrace();
}

}  // namespace pieces
