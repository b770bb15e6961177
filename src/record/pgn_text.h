// A game in the PGN export format: the Seven Tag Roster, then the move text.
#pragma once

#include <string>
#include <vector>

namespace record {

constexpr const char* UNFINISHED = "*";
constexpr const char* WHITE_WINS = "1-0";
constexpr const char* BLACK_WINS = "0-1";
constexpr const char* DRAWN = "1/2-1/2";
constexpr const char* UNKNOWN_DATE = "????.??.??";

struct pgnTag {
  std::string name;
  std::string value;
};

// A comment in the move text after so many plies.
struct moveComment {
  std::size_t afterPly;
  std::string text;
};

struct gameRecord {
  std::vector<std::string> moves;         // in Standard Algebraic Notation, white's first
  std::vector<moveComment> moveComments;  // in the order of their plies
  std::string closingComment;             // after the last move; empty for none
  std::string result = UNFINISHED;
  std::string date = UNKNOWN_DATE;  // the day the game started, as YYYY.MM.DD
  std::vector<pgnTag> moreTags;     // after the Seven Tag Roster, in this order
};

// The whole game, lines within the export format's width, ended by an empty line.
std::string pgnText(const gameRecord& game);

}  // namespace record
