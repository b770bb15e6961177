// What the command line asks of the game: where its trace and its record go.
#pragma once

#include <filesystem>

namespace shell {

// Where the games played in the window are kept.
enum class recordChoice {
  collection,  // appended to the collection in the user's data folder
  file,        // appended to the file the user named
  none,        // kept nowhere
};

struct gameOptions {
  bool trace = true;  // false: nothing is written to standard output
  recordChoice record = recordChoice::collection;
  std::filesystem::path recordFile;  // the file named, for recordChoice::file
  bool resume = false;               // start on the board of the game left unfinished, if any
  bool lookBack = false;             // start looking back at the kept games, if there are any
};

}  // namespace shell
