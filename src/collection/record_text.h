// What a kept record's text says of itself when it is read back: the game it names, and whether
// it is whole. The name stays with a game in every record of it, so that the collection never
// takes a second copy of one game: a left-over that comes back after a power cut, or one that
// could not be removed once it was appended.
#pragma once

#include <string>
#include <string_view>

namespace collection {

// The tag that carries the name.
inline constexpr std::string_view GAME_ID_TAG = "GameId";

// A name no other game has: 128 random bits in hexadecimal; empty when the system gives none.
std::string newGameId();

// The game the record names in its tags; empty for a record that names none.
std::string gameIdOf(std::string_view record);

// Whether the text is a whole record, as a save that ran to its end leaves it: tags, then the
// moves up to the result its tag gives and a blank line.
bool isWholeRecord(std::string_view text);

}  // namespace collection
