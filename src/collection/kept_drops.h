// The drops of a game in progress, kept in its file below its record, so that an interrupted game
// can be played again through the rules to where it stood. Each of their lines starts with '%',
// the escape of PGN, so that a PGN reader passes over them.
#pragma once

#include <cstdint>
#include <ctime>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace collection {

// One drop the rules judged, in the words of whoever plays it again; or the place where the game
// was resumed; or a note the record keeps at its place.
struct keptEntry {
  std::string drop;          // empty for a place of resuming or a note
  bool resumedHere = false;  // the game stopped here, and went on when it was resumed
  std::string note;          // what the record says here, as where the game was taken from

  static keptEntry dropOf(std::string words) { return {std::move(words), false, {}}; }
  static keptEntry resumed() { return {{}, true, {}}; }
  static keptEntry noteOf(std::string text) { return {{}, false, std::move(text)}; }
  friend bool operator==(const keptEntry&, const keptEntry&) = default;
};

// The trace a game wrote, told by its length and a hash of its bytes.
struct traceSum {
  std::uint64_t bytes = 0;
  std::uint64_t hash = 14695981039346656037ULL;  // FNV-1a's start
  // Adds the text that comes next.
  void add(std::string_view text);
  friend bool operator==(const traceSum&, const traceSum&) = default;
};

struct keptDrops {
  std::string gameId;
  std::time_t started = 0;  // when the players started the game
  std::vector<keptEntry> entries;
  traceSum trace;  // of everything the drops wrote
  // Which save of the game this is: each counts one more than the one before, in every sitting,
  // so that the latest of a game's files is told by what they hold. 0 in saves of earlier
  // versions, which did not count.
  std::uint64_t saveNumber = 0;
  friend bool operator==(const keptDrops&, const keptDrops&) = default;
};

// The lines that follow the record in the file of a game in progress.
std::string dropsText(const keptDrops& drops);
// The drops below the record in a saved game's text; nothing when there are none or when they
// are cut or not of this program.
std::optional<keptDrops> dropsOf(std::string_view savedText);
// The record of a saved game's text, without the drops below it.
std::string_view recordPartOf(std::string_view savedText);

}  // namespace collection
