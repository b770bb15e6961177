// Games as the keeper saves them beside the collection, made from an opening's trace, for the
// tests of the files a game leaves and of the keeper.
#pragma once

#include <cstdint>
#include <ctime>
#include <string>
#include <vector>

#include "collection/kept_record.h"

namespace collection::testing {

// When the games below started: 2025-12-31 23:30:05 UTC.
inline constexpr std::time_t FIRST_STARTED = 1767223805;
// The opening the games below play: 1. e4 e5 2. Nf3.
inline constexpr std::size_t OPENING_PLIES = 3;

// The trace of each drop of the opening, as the game hands it over with the drop.
std::vector<std::string> openingDropTraces();
// The words a drop of the opening is kept by: any six numbers do, as nothing plays them back.
std::string dropWordsOf(std::size_t drop);

// A game's file after `plies` drops of the opening, each a move, as the keeper's save number
// `saveNumber` writes it: the record ended as given, then the drops.
std::string savedGame(std::size_t plies, const std::string& id,
                      gameEnding ending = gameEnding::interrupted, std::uint64_t saveNumber = 1);
// The record alone, as the collection gets it.
std::string recordOfSaved(std::size_t plies, const std::string& id,
                          gameEnding ending = gameEnding::interrupted);

}  // namespace collection::testing
