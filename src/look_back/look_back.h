// Looking back at the kept games: the library's manual, and the one header a screen needs.
//
//   look_back::openedCollection opened = look_back::keptGames::open(path);
//   switch (opened.outcome) …  // opened, noGames or refused, with one line in opened.line
//   look_back::keptGames& games = *opened.games;  // the newest game shown
//   const look_back::playedGame& game = games.shown();
//   game.positions[k]                      // the board after k plies, 0 to game.plies()
//   look_back::lookBackCaption(game, k)    // "Chess – 3 Jan 2027 18:31 – move 23 of 41"
//   games.stepOlder(), games.stepNewer()   // another game, false at either end
//   look_back::dragsToPlayOn(game, k)      // the drags that play it again up to k, or why not
//   look_back::whereItStops(game)          // one line, for a game not read to its result
//
// kept_games.h reads the collection from its end, game by game (collection_file.h the file,
// game_boundaries.h where its games begin); played_game.h plays one game's text through standard
// chess (move_text.h takes the text apart, move_reading.h reads its moves); caption.h and
// play_on.h give what the screen shows and what playing on needs. Nothing here writes a byte.
#pragma once

#include "look_back/caption.h"
#include "look_back/kept_games.h"
#include "look_back/play_on.h"
#include "look_back/played_game.h"
