#include "shell/recorded_drop.h"

#include <array>
#include <charconv>

namespace shell {
namespace {

constexpr std::size_t NUMBERS = 6;

}  // namespace

std::string dropWords(const recordedDrop& drop) {
  std::string words;
  for (const platform::point& at : {drop.pickUp, drop.dragged, drop.released}) {
    if (!words.empty()) words += ' ';
    words += std::to_string(at.x) + ' ' + std::to_string(at.y);
  }
  return words;
}

std::optional<recordedDrop> dropFromWords(std::string_view words) {
  std::array<int, NUMBERS> numbers{};
  const char* at = words.data();
  const char* const end = words.data() + words.size();
  for (std::size_t i = 0; i < NUMBERS; ++i) {
    if (i > 0 && (at == end || *at++ != ' ')) return std::nullopt;
    const auto [next, error] = std::from_chars(at, end, numbers[i]);
    if (error != std::errc()) return std::nullopt;
    at = next;
  }
  if (at != end) return std::nullopt;
  return recordedDrop{{numbers[0], numbers[1]}, {numbers[2], numbers[3]}, {numbers[4], numbers[5]}};
}

}  // namespace shell
