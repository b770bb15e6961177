#include "tests/support/kept_collections.h"

namespace look_back::testing {
namespace {

constexpr std::size_t GAME_ID_DIGITS = 32;
constexpr const char* FORTY_PLIES =
    "1. e4 e5 2. Nf3 Nc6 3. Bb5 a6 4. Ba4 Nf6 5. O-O Be7 6. Re1 b5 7. Bb3 d6 8. c3\n"
    "O-O 9. h3 Nb8 10. d4 Nbd7 11. c4 c6 12. cxb5 axb5 13. Nc3 Bb7 14. Bg5 b4 15.\n"
    "Nb1 h6 16. Bh4 c5 17. dxe5 Nxe4 18. Bxe7 Qxe7 19. exd6 Qf6 20. Nbd2 Nxd6\n"
    "{The players agreed a draw}";

}  // namespace

std::string keptRecord(const std::string& date, const std::string& time, const std::string& id,
                       const std::string& moves, const std::string& result) {
  return "[Event \"?\"]\n[Site \"?\"]\n[Date \"" + date +
         "\"]\n[Round \"?\"]\n[White \"?\"]\n[Black \"?\"]\n[Result \"" + result + "\"]\n[Time \"" +
         time + "\"]\n[UTCDate \"" + date + "\"]\n[UTCTime \"" + time +
         "\"]\n[Termination \"normal\"]\n[GameId \"" + id + "\"]\n\n" + moves + " " + result +
         "\n\n";
}

std::string numberedRecord(int number) {
  std::string id = std::to_string(number);
  id.insert(0, GAME_ID_DIGITS - id.size(), '0');
  return keptRecord("2026.01.01", "00:30:05", id, FORTY_PLIES, "1/2-1/2");
}

std::string numberedCollection(int games) {
  std::string text;
  for (int number = 0; number < games; ++number) text += numberedRecord(number);
  return text;
}

}  // namespace look_back::testing
