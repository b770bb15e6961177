#include "record/board_dumps.h"

#include <array>
#include <optional>
#include <string_view>

namespace record {
namespace {

using standard::BISHOP;
using standard::BOARD_SIDE;
using standard::EMPTY;
using standard::KING;
using standard::KNIGHT;
using standard::PAWN;
using standard::QUEEN;
using standard::ROOK;

// An empty line before each of three grids: the board, white's and black's attack counts.
constexpr int DUMP_LINES = 3 * (BOARD_SIDE + 1);
constexpr std::string_view ROW_OPEN = "[";
constexpr std::string_view ROW_CLOSE = "]";
constexpr std::string_view SEPARATOR = ", ";
constexpr std::string_view EMPTY_CELL = "0";
constexpr char QUOTE = '\'';
constexpr char WHITE_CODE = 'w';
constexpr char BLACK_CODE = 'b';

struct kindWord {
  std::string_view word;
  char kind;
};
constexpr std::array<kindWord, 6> KIND_WORDS{{{"pawn", PAWN},
                                              {"rook", ROOK},
                                              {"knight", KNIGHT},
                                              {"bishop", BISHOP},
                                              {"queen", QUEEN},
                                              {"king", KING}}};

bool take(std::string_view& text, std::string_view prefix) {
  if (!text.starts_with(prefix)) return false;
  text.remove_prefix(prefix.size());
  return true;
}

// A square code such as 'wking' between quotes, or 0, as its piece letter.
std::optional<char> cell(std::string_view& text) {
  if (take(text, EMPTY_CELL)) return EMPTY;
  if (text.size() < 2 || text[0] != QUOTE || (text[1] != WHITE_CODE && text[1] != BLACK_CODE)) {
    return std::nullopt;
  }
  const bool white = text[1] == WHITE_CODE;
  text.remove_prefix(2);
  for (const kindWord& entry : KIND_WORDS) {
    if (text.starts_with(entry.word) && text.size() > entry.word.size() &&
        text[entry.word.size()] == QUOTE) {
      text.remove_prefix(entry.word.size() + 1);
      return standard::pieceOf(entry.kind, white);
    }
  }
  return std::nullopt;
}

bool count(std::string_view& text) {
  std::size_t digits = 0;
  while (digits < text.size() && text[digits] >= '0' && text[digits] <= '9') ++digits;
  text.remove_prefix(digits);
  return digits > 0;
}

// Eight items written as the trace writes a sequence; each item read by `item`.
template <typename Item>
bool row(std::string_view text, Item item) {
  if (!take(text, ROW_OPEN)) return false;
  for (int column = 0; column < BOARD_SIDE; ++column) {
    if (column > 0 && !take(text, SEPARATOR)) return false;
    if (!item(text, column)) return false;
  }
  return text == ROW_CLOSE;
}

bool boardRow(std::string_view text, std::array<char, BOARD_SIDE>& cells) {
  return row(text, [&](std::string_view& rest, int column) {
    const std::optional<char> piece = cell(rest);
    if (piece) cells[column] = *piece;
    return piece.has_value();
  });
}

bool countRow(std::string_view text) {
  return row(text, [](std::string_view& rest, int) { return count(rest); });
}

// What the line at this distance from the dump's empty first line must be; board rows are
// written into the dump as they are read.
bool expected(int offset, std::string_view text, dumpFound& dump) {
  constexpr int GRID_LINES = BOARD_SIDE + 1;  // the empty line before a grid, then its rows
  const int row = offset % GRID_LINES - 1;
  if (row < 0) return text.empty();
  if (offset < GRID_LINES) return boardRow(text, dump.board[row]);
  return countRow(text);
}

}  // namespace

std::optional<dumpFound> dumpReader::take(std::string_view text, long number, bool ended) {
  if (open_) {
    if (!expected(offset_, text, *open_)) {
      // A line that stops short of its newline is where a killed game stopped writing.
      const auto broken = ended ? dumpFound::kind::malformed : dumpFound::kind::incomplete;
      const long start = open_->startLine;
      open_.reset();
      return dumpFound{broken, {}, start};
    }
    if (++offset_ < DUMP_LINES) return std::nullopt;
    std::optional<dumpFound> whole = std::move(open_);
    open_.reset();
    return whole;
  }
  if (text.empty()) {
    emptyLine_ = number;
    return std::nullopt;
  }
  const std::optional<long> before = emptyLine_;
  emptyLine_.reset();
  if (!before) return std::nullopt;
  dumpFound found{dumpFound::kind::complete, {}, *before};
  if (boardRow(text, found.board[0])) {
    open_ = found;
    offset_ = 2;
    return std::nullopt;
  }
  if (!ended) return dumpFound{dumpFound::kind::incomplete, {}, *before};
  return std::nullopt;
}

std::optional<dumpFound> dumpReader::end() {
  std::optional<long> start;
  if (open_) start = open_->startLine;
  // Nothing but a dump writes an empty line, so one at the very end is a dump cut short.
  if (emptyLine_) start = *emptyLine_;
  open_.reset();
  emptyLine_.reset();
  if (!start) return std::nullopt;
  return dumpFound{dumpFound::kind::incomplete, {}, *start};
}

}  // namespace record
