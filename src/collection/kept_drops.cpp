#include "collection/kept_drops.h"

#include <charconv>
#include <sstream>

namespace collection {
namespace {

constexpr std::string_view HEADER = "%chess-drops ";
constexpr std::string_view DROP = "%drop ";
constexpr std::string_view RESUMED = "%resumed";
constexpr std::string_view NOTE = "%note ";
constexpr std::string_view END = "%end ";
constexpr std::uint64_t FNV_PRIME = 1099511628211ULL;
constexpr int HEXADECIMAL = 16;
// Stands for a game without a name, so that the header keeps its number of words.
constexpr std::string_view NO_ID = "-";

// The line that starts at `at`, without its newline; `at` moves past it. Empty at the end.
std::string_view nextLine(std::string_view text, std::size_t& at) {
  const std::size_t end = text.find('\n', at);
  if (end == std::string_view::npos) {
    at = text.size();
    return {};
  }
  const std::string_view line = text.substr(at, end - at);
  at = end + 1;
  return line;
}

template <typename number>
bool read(std::istringstream& words, number& value, int base = 10) {
  std::string word;
  if (!(words >> word)) return false;
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value, base);
  return error == std::errc() && end == word.data() + word.size();
}

std::optional<keptDrops> headerOf(std::string_view line) {
  if (!line.starts_with(HEADER)) return std::nullopt;
  std::istringstream words{std::string(line.substr(HEADER.size()))};
  keptDrops drops;
  long long started = 0;
  if (!(words >> drops.gameId) || !read(words, started)) return std::nullopt;
  if (drops.gameId == NO_ID) drops.gameId.clear();
  drops.started = static_cast<std::time_t>(started);
  return drops;
}

// The end line: so many entries, the sum of the trace they wrote and, but in earlier versions'
// saves, the save's number, which it takes.
bool endOf(std::string_view line, keptDrops& drops) {
  std::istringstream words{std::string(line.substr(END.size()))};
  std::size_t entries = 0;
  if (!read(words, entries) || !read(words, drops.trace.bytes) ||
      !read(words, drops.trace.hash, HEXADECIMAL) || entries != drops.entries.size()) {
    return false;
  }
  // Earlier versions' saves end here.
  if ((words >> std::ws).eof()) return true;
  std::string more;
  return read(words, drops.saveNumber) && !(words >> more);
}

}  // namespace

void traceSum::add(std::string_view text) {
  bytes += text.size();
  for (const char c : text) {
    hash ^= static_cast<unsigned char>(c);
    hash *= FNV_PRIME;
  }
}

std::string dropsText(const keptDrops& drops) {
  std::ostringstream text;
  text << HEADER << (drops.gameId.empty() ? NO_ID : drops.gameId) << ' '
       << static_cast<long long>(drops.started) << '\n';
  for (const keptEntry& entry : drops.entries) {
    if (entry.resumedHere) {
      text << RESUMED << '\n';
    } else if (!entry.note.empty()) {
      text << NOTE << entry.note << '\n';
    } else {
      text << DROP << entry.drop << '\n';
    }
  }
  text << END << drops.entries.size() << ' ' << drops.trace.bytes << ' ' << std::hex
       << drops.trace.hash << std::dec << ' ' << drops.saveNumber << '\n';
  return text.str();
}

std::string_view recordPartOf(std::string_view savedText) {
  const std::size_t header = savedText.find("\n" + std::string(HEADER));
  return header == std::string_view::npos ? savedText : savedText.substr(0, header + 1);
}

std::optional<keptDrops> dropsOf(std::string_view savedText) {
  const std::string_view record = recordPartOf(savedText);
  if (record.size() == savedText.size()) return std::nullopt;
  std::size_t at = record.size();
  std::optional<keptDrops> drops = headerOf(nextLine(savedText, at));
  while (drops) {
    const std::string_view line = nextLine(savedText, at);
    if (line.starts_with(DROP)) {
      drops->entries.push_back(keptEntry::dropOf(std::string(line.substr(DROP.size()))));
    } else if (line == RESUMED) {
      drops->entries.push_back(keptEntry::resumed());
    } else if (line.starts_with(NOTE) && line.size() > NOTE.size()) {
      drops->entries.push_back(keptEntry::noteOf(std::string(line.substr(NOTE.size()))));
    } else if (line.starts_with(END) && endOf(line, *drops) && at == savedText.size()) {
      return drops;
    } else {
      return std::nullopt;
    }
  }
  return std::nullopt;
}

}  // namespace collection
