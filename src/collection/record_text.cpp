#include "collection/record_text.h"

#include <cerrno>
#include <charconv>
#include <cstdint>

#include "streams/own_files.h"

namespace collection {
namespace {

constexpr std::size_t ID_BYTES = 16;
constexpr std::string_view RESULT_TAG = "Result";
// A record ends with a blank line after its result.
constexpr const char* RECORD_END = "\n\n";

// The value of the tag named so in the record's tags, one a line up to the first blank line;
// empty when there is none.
std::string tagValue(std::string_view record, std::string_view name) {
  const std::string opening = "[" + std::string(name) + " \"";
  const std::string_view tags = record.substr(0, record.find(RECORD_END));
  std::size_t at = tags.starts_with(opening) ? 0 : tags.find("\n" + opening);
  if (at == std::string_view::npos) return {};
  if (at != 0) ++at;
  const std::size_t start = at + opening.size();
  const std::size_t end = tags.find('"', start);
  if (end == std::string_view::npos) return {};
  return std::string(tags.substr(start, end - start));
}

}  // namespace

std::string newGameId() {
  return streams::randomHexadecimal(ID_BYTES);
}

std::string gameIdOf(std::string_view record) {
  return tagValue(record, GAME_ID_TAG);
}

std::optional<std::size_t> countIn(std::string_view text) {
  std::size_t count = 0;
  const char* const end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, count);
  if (text.empty() || error != std::errc() || stop != end) return std::nullopt;
  return count;
}

std::optional<std::size_t> plyCountOf(std::string_view record) {
  return countIn(tagValue(record, PLY_COUNT_TAG));
}

bool isWholeRecord(std::string_view text) {
  const std::string result = tagValue(text, RESULT_TAG);
  if (result.empty() || !text.ends_with(result + RECORD_END)) return false;
  const std::size_t before = text.size() - result.size() - std::string_view(RECORD_END).size();
  return before > 0 && (text[before - 1] == ' ' || text[before - 1] == '\n');
}

}  // namespace collection
