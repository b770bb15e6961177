#include "shell/game_command_line.h"

#include <cstdlib>
#include <iostream>

namespace shell {
namespace {

constexpr std::string_view NO_TRACE = "no-trace";
constexpr std::string_view RECORD = "record";
constexpr std::string_view NO_RECORD = "no-record";
constexpr std::string_view RESUME = "resume";
constexpr std::string_view LOOK_BACK = "look-back";

const commandLine::programUsage GAME = {
    "chess",
    "A chess board for two players sharing one mouse, in a window.",
    "",
    {
        {NO_TRACE, "", "write no trace to standard output"},
        {RECORD, "FILE", "keep the games played in FILE"},
        {NO_RECORD, "", "keep no record of the games played"},
        {RESUME, "", "go on at once with the game left unfinished, if there is one"},
        {LOOK_BACK, "", "look back at once at the kept games, if there are any"},
    },
    {
        {"G", "on the title screen: begin a game from the starting position"},
        {"R", "on the title screen, when offered: go on with the game left unfinished"},
        {"D", "during the game: end it with the banner \"Draw\""},
        {"C", "during the game: end it with the banner \"Checkmate\""},
        {"L", "on the title screen, with games kept: look back at them on the board"},
        {"Left, Right", "looking back: one move back, one move on (held, they repeat)"},
        {"Home, End", "looking back: the starting position, the last position"},
        {"Up, Down", "looking back: the older, the newer kept game (also Page Up, Page Down)"},
        {"P", "looking back: play the game on from the position shown, as a new game"},
        {"Escape", "looking back: back to the title screen"},
    },
};

std::filesystem::path folderTypedIn() {
  const char* folder = std::getenv(CALLER_DIRECTORY_VARIABLE);
  if (folder != nullptr && *folder != '\0') return folder;
  std::error_code unknown;
  return std::filesystem::current_path(unknown);
}

}  // namespace

std::variant<gameOptions, int> readGameOptions(int argc, char** argv,
                                               const std::filesystem::path& callerFolder,
                                               std::ostream& out, std::ostream& errors) {
  std::variant<commandLine::parsedLine, int> line =
      commandLine::parse(GAME, argc, argv, out, errors);
  if (const int* status = std::get_if<int>(&line)) return *status;
  gameOptions options;
  // Of --record and --no-record, the last one given counts.
  for (const commandLine::givenOption& given : std::get<commandLine::parsedLine>(line).options) {
    if (given.name == NO_TRACE) options.trace = false;
    if (given.name == RESUME) options.resume = true;
    if (given.name == LOOK_BACK) options.lookBack = true;
    if (given.name == NO_RECORD) {
      options.record = recordChoice::none;
      options.recordFile.clear();
    }
    if (given.name == RECORD) {
      if (given.argument.empty()) {
        return commandLine::wrongUsage(GAME, "--record needs FILE", errors);
      }
      options.record = recordChoice::file;
      options.recordFile = callerFolder / given.argument;
    }
  }
  return options;
}

std::variant<gameOptions, int> readGameOptions(int argc, char** argv) {
  return readGameOptions(argc, argv, folderTypedIn(), std::cout, std::cerr);
}

}  // namespace shell
