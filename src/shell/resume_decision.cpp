#include "shell/resume_decision.h"

#include "collection/kept_drops.h"
#include "shell/drop_playback.h"
#include "shell/held_trace.h"
#include "shell/recorded_drop.h"

namespace shell {
namespace {

// Plays the drops back; why they did not play back as they were played, or empty.
std::string playBackDrops(const collection::keptDrops& drops,
                          std::vector<playedBackEntry>& entries) {
  heldTrace trace;
  collection::traceSum written;
  for (const collection::keptEntry& entry : drops.entries) {
    if (entry.resumedHere || !entry.note.empty()) {
      entries.push_back({"", "", entry.resumedHere, entry.note});
      continue;
    }
    const std::optional<recordedDrop> drop = dropFromWords(entry.drop);
    if (!drop) return "a drop it keeps is not one of this program's";
    if (!playBack(*drop)) return "a drop it keeps picks up no piece";
    entries.push_back(playedBackEntry::dropOf(entry.drop, trace.taken()));
    written.add(entries.back().trace);
  }
  if (!(written == drops.trace)) return "played again, its drops write another trace";
  return {};
}

}  // namespace

std::string whyNotOffered(const collection::leftOver& game, bool& silent) {
  silent = true;
  if (game.saved().empty()) return "it left no whole save";
  if (!game.unfinished()) return "the players ended it";
  if (game.record().size() == game.saved().size()) return "it was saved before drops were kept";
  silent = false;
  if (!game.drops()) return "its drops are cut or not of this program";
  return {};
}

std::optional<collection::leftOver> takeGameToOffer(std::vector<collection::leftOver>& games,
                                                    std::string& why) {
  why.clear();
  if (games.empty()) return std::nullopt;
  bool silent = false;
  const std::string refusal = whyNotOffered(games.front(), silent);
  if (!refusal.empty()) {
    if (!silent) why = refusal;
    return std::nullopt;
  }
  std::optional<collection::leftOver> newest(std::move(games.front()));
  games.erase(games.begin());
  return newest;
}

resumeVerdict playBackLeftOver(const collection::leftOver& game,
                               std::optional<std::size_t> pliesKept) {
  resumeVerdict verdict;
  bool silent = false;
  verdict.refusal = whyNotOffered(game, silent);
  if (verdict.refusal.empty() && pliesKept && *pliesKept >= game.plies()) {
    verdict.refusal = "the collection holds it already";
  }
  if (verdict.refusal.empty()) verdict.refusal = playBackDrops(*game.drops(), verdict.entries);
  return verdict;
}

}  // namespace shell
