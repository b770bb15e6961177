#include "collection/kept_record.h"

#include <array>

#include "collection/record_text.h"

namespace collection {
namespace {

constexpr const char* DECLARED_WHITE_MATED = "The players declared white checkmated";
constexpr const char* DECLARED_BLACK_MATED = "The players declared black checkmated";
constexpr const char* DRAW_AGREED = "The players agreed a draw";
constexpr const char* INTERRUPTED = "The game was interrupted before it ended";
// The values the export format gives the Termination tag.
constexpr const char* ENDED_NORMALLY = "normal";
constexpr const char* NOT_ENDED = "unterminated";

std::string formatted(const std::tm& moment, const char* format) {
  std::array<char, 32> text{};
  const std::size_t length = std::strftime(text.data(), text.size(), format, &moment);
  return {text.data(), length};
}

void addComment(record::gameRecord& game, const std::string& comment) {
  if (!game.closingComment.empty()) game.closingComment += "; ";
  game.closingComment += comment;
}

// The result and its comment when the board decides nothing.
void endAsThePlayersDid(record::gameRecord& game, gameEnding ending, bool whiteToMove) {
  switch (ending) {
    case gameEnding::drawAgreed:
      game.result = record::DRAWN;
      addComment(game, DRAW_AGREED);
      break;
    case gameEnding::mateDeclared:
      game.result = whiteToMove ? record::BLACK_WINS : record::WHITE_WINS;
      addComment(game, whiteToMove ? DECLARED_WHITE_MATED : DECLARED_BLACK_MATED);
      break;
    case gameEnding::interrupted:
      addComment(game, INTERRUPTED);
      break;
    case gameEnding::leftUnfinished:
      break;
  }
}

}  // namespace

bool worthKeeping(const record::traceRecorder& game) {
  return game.plyCount() > 0 || !game.record().closingComment.empty();
}

std::string keptRecord(const record::traceRecorder& game, gameEnding ending,
                       const gameOrigin& origin, const std::vector<record::moveComment>& placed) {
  record::gameRecord kept = game.record();
  for (const record::moveComment& comment : placed) {
    // Resumed twice at one place, without a move between: once is all a reader needs.
    const bool again = !kept.moveComments.empty() &&
                       kept.moveComments.back().afterPly == comment.afterPly &&
                       kept.moveComments.back().text == comment.text;
    if (!again) kept.moveComments.push_back(comment);
  }
  const bool decidedOnTheBoard = kept.result != record::UNFINISHED;
  if (!decidedOnTheBoard) endAsThePlayersDid(kept, ending, game.whiteToMove());
  std::tm local{};
  std::tm utc{};
  localtime_r(&origin.started, &local);
  gmtime_r(&origin.started, &utc);
  kept.date = formatted(local, "%Y.%m.%d");
  kept.moreTags = {
      {"Time", formatted(local, "%H:%M:%S")},
      {"UTCDate", formatted(utc, "%Y.%m.%d")},
      {"UTCTime", formatted(utc, "%H:%M:%S")},
      {std::string(PLY_COUNT_TAG), std::to_string(game.plyCount())},
      {"Termination", kept.result == record::UNFINISHED ? NOT_ENDED : ENDED_NORMALLY},
  };
  if (!origin.id.empty()) kept.moreTags.push_back({std::string(GAME_ID_TAG), origin.id});
  return record::pgnText(kept);
}

}  // namespace collection
