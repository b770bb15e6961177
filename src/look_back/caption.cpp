#include "look_back/caption.h"

#include <array>
#include <cctype>
#include <optional>
#include <string_view>
#include <vector>

namespace look_back {
namespace {

constexpr std::string_view PROGRAM = "Chess";
constexpr std::string_view DASH = " \u2013 ";
constexpr std::string_view UNDATED = "undated game";
constexpr std::array<std::string_view, 12> MONTHS{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                  "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
constexpr int LAST_YEAR = 9999;
constexpr int LAST_DAY = 31;
constexpr int LAST_HOUR = 23;
constexpr int LAST_MINUTE = 59;

constexpr char DATE_SEPARATOR = '.';
constexpr char TIME_SEPARATOR = ':';
constexpr std::size_t YEAR_DIGITS = 4;
constexpr std::size_t FIELD_DIGITS = 2;
constexpr std::size_t DATE_FIELDS = 3;  // year, month, day
constexpr std::size_t TIME_FIELDS = 2;  // hours and minutes, the seconds after them left out

// The fields of the text between the separators.
std::vector<std::string_view> fieldsOf(std::string_view text, char separator) {
  std::vector<std::string_view> fields;
  for (std::size_t at = 0;;) {
    const std::size_t end = text.find(separator, at);
    fields.push_back(text.substr(at, end == std::string_view::npos ? end : end - at));
    if (end == std::string_view::npos) return fields;
    at = end + 1;
  }
}

// The number the field writes in so many digits, if it is one from `first` to `last`.
std::optional<int> numberIn(std::string_view field, std::size_t digits, int first, int last) {
  if (field.size() != digits) return std::nullopt;
  int number = 0;
  for (const char c : field) {
    if (!std::isdigit(static_cast<unsigned char>(c))) return std::nullopt;
    number = number * 10 + (c - '0');
  }
  if (number < first || number > last) return std::nullopt;
  return number;
}

// "3 Jan 2027", "Jan 2027", "2027" or "", from "2027.01.03" and its partly unknown forms.
std::string dateOf(std::string_view date) {
  const std::vector<std::string_view> fields = fieldsOf(date, DATE_SEPARATOR);
  if (fields.size() != DATE_FIELDS) return "";
  const std::optional<int> year = numberIn(fields[0], YEAR_DIGITS, 0, LAST_YEAR);
  const std::optional<int> month =
      numberIn(fields[1], FIELD_DIGITS, 1, static_cast<int>(MONTHS.size()));
  const std::optional<int> day = numberIn(fields[2], FIELD_DIGITS, 1, LAST_DAY);
  if (!year) return "";
  std::string text = std::to_string(*year);
  if (!month) return text;
  text = std::string(MONTHS[*month - 1]) + " " + text;
  if (!day) return text;
  return std::to_string(*day) + " " + text;
}

// "18:31" from "18:31:05" or "18:31"; "" for anything else.
std::string timeOf(std::string_view time) {
  const std::vector<std::string_view> fields = fieldsOf(time, TIME_SEPARATOR);
  if (fields.size() < TIME_FIELDS || fields.size() > TIME_FIELDS + 1) return "";
  if (!numberIn(fields[0], FIELD_DIGITS, 0, LAST_HOUR)) return "";
  if (!numberIn(fields[1], FIELD_DIGITS, 0, LAST_MINUTE)) return "";
  return std::string(fields[0]) + TIME_SEPARATOR + std::string(fields[1]);
}

std::string_view stopNote(readingStop stop) {
  switch (stop) {
    case readingStop::unreadableMove:
    case readingStop::refusedMove:
    case readingStop::tooManyPlies:
      return ", the record goes on unread";
    case readingStop::cutShort:
      return ", the record is cut short";
    default:
      return "";
  }
}

}  // namespace

std::string whenPlayed(const playedGame& game) {
  const std::string date = dateOf(game.tag("Date"));
  const std::string time = timeOf(game.tag("Time"));
  if (date.empty() && time.empty()) return std::string(UNDATED);
  if (date.empty() || time.empty()) return date + time;
  return date + " " + time;
}

std::string lookBackCaption(const playedGame& game, std::size_t ply) {
  std::string caption(PROGRAM);
  caption += DASH;
  if (game.stop == readingStop::tooLong) return caption + "a game too long to show";
  caption += whenPlayed(game);
  caption += DASH;
  if (game.stop == readingStop::setUpPosition) return caption + "set up from a position, not shown";
  const std::size_t shown = ply < game.plies() ? ply : game.plies();
  return caption + "move " + std::to_string(shown) + " of " + std::to_string(game.plies()) +
         std::string(stopNote(game.stop));
}

}  // namespace look_back
