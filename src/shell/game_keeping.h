// The games played in the window, kept in a PGN collection as the options say.
#pragma once

#include "collection/kept_record.h"
#include "shell/game_options.h"

namespace shell {

// From here on every trace text and every drop also go to the game's record, kept off the game's
// thread; the trace itself is unchanged. Claims the game left unfinished last, for the title
// screen to offer, and recovers every other that other runs left. Call it after the trace is
// routed to its output.
void startKeepingGames(const gameOptions& options);
// Resumes the game left unfinished that the title screen offers, if any: true once its board
// stands as it was left, with its trace written again.
bool resumeOfferedGame();
// How the players ended the game: with a banner, or by leaving it unfinished.
collection::gameEnding howTheGameEnded();
// Appends the game's record, if a move stood, ended as given. True when every record that was to
// be written was. Later calls return the first call's answer.
bool finishKeepingGames(collection::gameEnding ending);

}  // namespace shell
