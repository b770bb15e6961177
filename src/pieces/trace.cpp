#include "pieces/trace.h"

#include <cmath>
#include <iostream>

#include "pieces/abstract_piece.h"

namespace pieces {
namespace {

std::ostream* currentStream = &std::cout;

}  // namespace

std::ostream& traceStream() {
  return *currentStream;
}
void setTraceStream(std::ostream* stream) {
  currentStream = stream != nullptr ? stream : &std::cout;
}

std::string traceValue(int value) {
  return std::to_string(value);
}

std::string traceValue(double value) {
  if (value == std::floor(value)) return std::to_string(static_cast<long long>(value));
  std::ostringstream text;
  text << value;
  return text.str();
}

std::string traceValue(bool value) {
  return value ? "True" : "False";
}

std::string traceValue(const std::string& squareCode) {
  return squareCode.empty() ? "0" : "'" + squareCode + "'";
}

std::string traceValue(squareIndex square) {
  return "(" + traceValue(square.column) + ", " + traceValue(square.row) + ")";
}

std::string traceValue(targetPoint point) {
  return "(" + traceValue(point.x) + ", " + traceValue(point.y) + ")";
}

std::string traceValue(const abstractPiece* piece) {
  return piece->text();
}

void traceBoardDump(const boardGrid& chessBoard, const attackGrid& white, const attackGrid& black) {
  std::ostream& out = traceStream();
  out << '\n';
  for (const auto& row : chessBoard) out << traceValue(row) << '\n';
  out << '\n';
  for (const auto& row : white) out << traceValue(row) << '\n';
  out << '\n';
  for (const auto& row : black) out << traceValue(row) << '\n';
  out.flush();
}

}  // namespace pieces
