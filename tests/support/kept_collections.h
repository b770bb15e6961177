// Collections of kept games written as text, as this program keeps them, for the tests and the
// benchmarks of looking back at them.
#pragma once

#include <string>

namespace look_back::testing {

// A record as the game keeps it: its tags, the move text given, then the result.
std::string keptRecord(const std::string& date, const std::string& time, const std::string& id,
                       const std::string& moves, const std::string& result);
// A kept record of forty plies ended by a draw, whose GameId is its number with leading zeros.
std::string numberedRecord(int number);
// The records numbered 0 to games - 1, in that order: about 600 bytes a game.
std::string numberedCollection(int games);

}  // namespace look_back::testing
