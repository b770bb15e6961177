#include "look_back/kept_games.h"

namespace look_back {
namespace {

std::string nothingIn(const std::string& path) {
  return "nothing to look back at: no game is kept in " + path;
}

std::string notPgn(const std::string& path, const std::string& why) {
  return "cannot look back at " + path + ": " + why;
}

}  // namespace

keptGames::keptGames(std::unique_ptr<collectionFile> file)
    : file_(std::move(file)), boundaries_(std::make_unique<gameBoundaries>(*file_)) {}

openedCollection keptGames::open(const std::string& path) {
  openedFile opened = collectionFile::open(path);
  if (opened.missing) return {openingOutcome::noGames, std::nullopt, nothingIn(path)};
  if (!opened.file) return {openingOutcome::refused, std::nullopt, opened.refusal};
  keptGames games(std::move(opened.file));
  const foundGame newest = games.boundaries_->gameEndingAt(games.file_->size());
  switch (newest.kind) {
    case foundKind::game:
      games.starts_.push_back(newest.start);
      games.show(0, newest.text);
      return {openingOutcome::opened, std::move(games), ""};
    case foundKind::nothing:
      return {openingOutcome::noGames, std::nullopt, nothingIn(path)};
    case foundKind::noTags:
      return {openingOutcome::refused, std::nullopt,
              notPgn(path, "it is not PGN: no game's tags are in it")};
    case foundKind::tooLong:
      break;
  }
  return {openingOutcome::refused, std::nullopt,
          notPgn(path, "no game in PGN begins in its last " +
                           std::to_string(GAME_TEXT_LIMIT >> 20) + " MB")};
}

std::string keptGames::textOf(std::size_t age) {
  const std::uint64_t end = age == 0 ? file_->size() : starts_[age - 1];
  return file_->readAt(starts_[age], static_cast<std::size_t>(end - starts_[age]));
}

void keptGames::show(std::size_t age, const std::string& text) {
  shownAge_ = age;
  shown_ = readGame(text);
}

bool keptGames::stepOlder() {
  const std::size_t older = shownAge_ + 1;
  if (older < starts_.size()) {
    show(older, textOf(older));
    return true;
  }
  if (older == starts_.size() && !oldestReached_) {
    const foundGame found = boundaries_->gameEndingAt(starts_.back());
    if (found.kind == foundKind::game) {
      starts_.push_back(found.start);
      show(older, found.text);
      return true;
    }
    oldestReached_ = true;
    tooLongBefore_ = found.kind == foundKind::tooLong;
  }
  if (older != starts_.size() || !tooLongBefore_) return false;
  shownAge_ = older;
  shown_ = tooLongGame();
  return true;
}

bool keptGames::stepNewer() {
  if (shownAge_ == 0) return false;
  show(shownAge_ - 1, textOf(shownAge_ - 1));
  return true;
}

}  // namespace look_back
