// The games played in the window, kept in a PGN collection as the options say.
#pragma once

#include <vector>

#include "collection/kept_record.h"
#include "shell/game_options.h"
#include "shell/played_back.h"

namespace shell {

// From here on every drop, with its trace, also goes to the game's record, kept off the game's
// thread; the trace itself is unchanged. Claims the games other runs left beside the collection:
// the one left unfinished last is offered on the title screen (the offer is installed), and every
// other goes to the collection. Call it after the trace is routed to its output.
void startKeepingGames(const gameOptions& options);
// Drops made again through the rules, with their trace held back, go on to the output and to the
// record as a game played straight through would have sent them, with the places and notes
// among them.
void handOverPlayedBack(const std::vector<playedBackEntry>& entries);
// How the players ended the game: with a banner, or by leaving it unfinished.
collection::gameEnding howTheGameEnded();
// Appends the game's record, if a move stood, ended as given. True when every record that was to
// be written was. Later calls return the first call's answer.
bool finishKeepingGames(collection::gameEnding ending);

}  // namespace shell
