// What a kept record's text says of itself when it is read back: the game it names, and whether
// it is whole. The name stays with a game in every record of it, so that the collection never
// takes a second copy of one game: a left-over that comes back after a power cut, or one that
// could not be removed once it was appended.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace collection {

// The tag that carries the name.
inline constexpr std::string_view GAME_ID_TAG = "GameId";
// The tag that says how many moves the record holds.
inline constexpr std::string_view PLY_COUNT_TAG = "PlyCount";

// The number the text is, in decimal and nothing else; nothing for any other text.
std::optional<std::size_t> countIn(std::string_view text);

// A name no other game has: 128 random bits in hexadecimal.
std::string newGameId();

// The game the record names in its tags; empty for a record that names none.
std::string gameIdOf(std::string_view record);
// How many moves the record says it holds, by its PlyCount tag; nothing when it does not say.
std::optional<std::size_t> plyCountOf(std::string_view record);

// Whether the text is a whole record, as a save that ran to its end leaves it: tags, then the
// moves up to the result its tag gives and a blank line.
bool isWholeRecord(std::string_view text);

}  // namespace collection
