#include "look_back/played_game.h"

#include <algorithm>
#include <optional>

#include "look_back/game_boundaries.h"
#include "look_back/move_reading.h"

namespace look_back {
namespace {

constexpr std::string_view FEN_TAG = "FEN";
constexpr std::string_view SET_UP_TAG = "SetUp";
constexpr std::string_view SET_UP = "1";
// A set-up tag that names the starting position sets up nothing.
constexpr std::string_view STARTING_FEN =
    "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1";

// A word kept to name where the reading stopped: a long one is cut, at a character's start.
constexpr std::size_t LONGEST_WORD_KEPT = 24;
constexpr std::string_view CUT_WORD = "…";
// UTF-8 writes every byte after a character's first as 10xxxxxx.
constexpr unsigned char CONTINUATION_MASK = 0xC0;
constexpr unsigned char CONTINUATION_BITS = 0x80;

std::string valueOf(const std::vector<pgnTag>& tags, std::string_view name) {
  const auto found = std::find_if(tags.begin(), tags.end(),
                                  [name](const pgnTag& tag) { return tag.name == name; });
  return found == tags.end() ? "" : found->value;
}

bool setUp(const std::vector<pgnTag>& tags) {
  const std::string fen = valueOf(tags, FEN_TAG);
  if (!fen.empty()) return fen != STARTING_FEN;
  return valueOf(tags, SET_UP_TAG) == SET_UP;
}

bool continuesCharacter(char c) {
  return (static_cast<unsigned char>(c) & CONTINUATION_MASK) == CONTINUATION_BITS;
}

std::string keptWord(std::string_view word) {
  if (word.size() <= LONGEST_WORD_KEPT) return std::string(word);
  std::size_t length = LONGEST_WORD_KEPT;
  while (length > 0 && continuesCharacter(word[length])) --length;
  return std::string(word.substr(0, length)) + std::string(CUT_WORD);
}

standard::position emptyBoard() {
  standard::position board;
  for (auto& row : board.board) row.fill(standard::EMPTY);
  board.castling.fill(false);
  return board;
}

playedGame notRead(readingStop stop) {
  playedGame game;
  game.positions.push_back(emptyBoard());
  game.stop = stop;
  return game;
}

// Stops at a word no legal move has: a word that is not a move at all, the last of a text cut
// short, is its cut end.
void stopAt(playedGame& game, std::string_view word, moveText& text) {
  game.stopWord = keptWord(word);
  game.stop = shapedLikeAMove(word) ? readingStop::refusedMove : readingStop::unreadableMove;
  if (game.stop == readingStop::unreadableMove && text.next().kind == wordKind::end) {
    game.stop = readingStop::cutShort;
  }
}

void playMainLine(playedGame& game, moveText& text) {
  for (;;) {
    const moveWord word = text.next();
    switch (word.kind) {
      case wordKind::result:
        game.result = std::string(word.text);
        return;
      case wordKind::end:
      case wordKind::cut:
        game.stop = readingStop::cutShort;
        return;
      case wordKind::move:
        break;
    }
    if (game.plies() == PLY_LIMIT) {
      game.stop = readingStop::tooManyPlies;
      return;
    }
    const std::optional<standard::chessMove> move = moveNamed(game.positions.back(), word.text);
    if (!move) {
      stopAt(game, word.text, text);
      return;
    }
    game.moves.push_back(*move);
    game.positions.push_back(standard::played(game.positions.back(), *move));
  }
}

}  // namespace

std::string playedGame::tag(std::string_view name) const {
  return valueOf(tags, name);
}

playedGame readGame(std::string_view text) {
  moveText words(text);
  if (setUp(words.tags())) {
    playedGame game = notRead(readingStop::setUpPosition);
    game.tags = words.tags();
    return game;
  }
  playedGame game;
  game.tags = words.tags();
  game.positions.push_back(standard::startingPosition());
  playMainLine(game, words);
  return game;
}

playedGame tooLongGame() {
  return notRead(readingStop::tooLong);
}

std::string whereItStops(const playedGame& game) {
  const std::string move = "move " + std::to_string(game.plies() + 1);
  switch (game.stop) {
    case readingStop::none:
      return "";
    case readingStop::cutShort:
      if (game.plies() == 0) return "the record is cut short before its first move";
      return "the record is cut short after move " + std::to_string(game.plies());
    case readingStop::unreadableMove:
      return move + ", \"" + game.stopWord + "\", is not a move standard chess can read";
    case readingStop::refusedMove:
      return move + ", " + game.stopWord + ", is not allowed in its position";
    case readingStop::tooManyPlies:
      return "the record goes on past " + std::to_string(PLY_LIMIT) + " moves";
    case readingStop::setUpPosition:
      return "the game starts from a position of its own (its FEN tag), which is not shown";
    case readingStop::tooLong:
      return "the game's text is longer than " + std::to_string(GAME_TEXT_LIMIT >> 20) + " MB";
  }
  return "";
}

}  // namespace look_back
