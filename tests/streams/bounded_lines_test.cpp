// Bounded lines read as the filters read them: through a real pipe fed in pieces, each piece taken
// by a read of its own, and from a file larger than one read block.
#include "streams/bounded_lines.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

#include "streams/descriptor_streams.h"

namespace streams::testing {
namespace {

using namespace std::chrono_literals;

constexpr std::size_t BOUND = 16;
constexpr auto PATIENCE = 20s;
constexpr auto LOOK_AGAIN = 1ms;

struct lineRead {
  std::string text;
  std::uint64_t number;
  bool ended;
  bool cut;
  bool operator==(const lineRead&) const = default;
};

void PrintTo(const lineRead& line, std::ostream* out) {
  *out << line.number << ": \"" << line.text << "\"" << (line.ended ? "" : " unended")
       << (line.cut ? " cut" : "");
}

std::vector<lineRead> allLines(boundedLines& lines) {
  std::vector<lineRead> read;
  while (const std::optional<boundedLine> line = lines.next()) {
    read.push_back({std::string(line->text), line->number, line->ended, line->cut});
  }
  return read;
}

// Bytes written but not yet read from the pipe.
int unread(int descriptor) {
  int count = 0;
  return ::ioctl(descriptor, FIONREAD, &count) == 0 ? count : -1;
}

// Writes each piece only once the reader has taken the one before, so that each comes to the
// reader in a read of its own, as from a program writing a line in several writes.
void writeInPieces(int readEnd, int writeEnd, const std::vector<std::string>& pieces) {
  for (const std::string& piece : pieces) {
    const auto deadline = std::chrono::steady_clock::now() + PATIENCE;
    while (unread(readEnd) > 0 && std::chrono::steady_clock::now() < deadline) {
      std::this_thread::sleep_for(LOOK_AGAIN);
    }
    ASSERT_EQ(::write(writeEnd, piece.data(), piece.size()), static_cast<ssize_t>(piece.size()));
  }
  ::close(writeEnd);
}

std::vector<lineRead> throughPipe(const std::vector<std::string>& pieces,
                                  emptyLines empty = emptyLines::given) {
  int ends[2];
  EXPECT_EQ(::pipe(ends), 0);
  std::thread writer(writeInPieces, ends[0], ends[1], pieces);
  descriptorInput input(ends[0]);
  boundedLines lines(input, BOUND, empty);
  std::vector<lineRead> read = allLines(lines);
  writer.join();
  ::close(ends[0]);
  return read;
}

std::string joined(const std::vector<std::string>& pieces) {
  std::string whole;
  for (const std::string& piece : pieces) whole += piece;
  return whole;
}

TEST(BoundedLines, ALineComingInPiecesReadsAsTheSameLineComingWhole) {
  const std::string overlong(BOUND + 5, 'x');
  const std::string atTheBound(BOUND, 'y');
  const std::vector<lineRead> cutThenNext = {
      {"ab", 1, true, false}, {std::string(BOUND, 'x'), 2, false, true}, {"next", 3, true, false}};
  const std::vector<lineRead> wholeThenNext = {
      {"ab", 1, true, false}, {atTheBound, 2, true, false}, {"next", 3, true, false}};
  // (what, pieces, lines)
  const std::vector<std::tuple<std::string, std::vector<std::string>, std::vector<lineRead>>>
      cases = {
          {"overlong, split before the bound",
           {"ab\nxxxx", overlong.substr(4, 8), overlong.substr(12) + "\nnext\n"},
           cutThenNext},
          {"overlong, split one past the bound",
           {"ab\n" + overlong.substr(0, BOUND + 1), overlong.substr(BOUND + 1) + "\nne", "xt\n"},
           cutThenNext},
          {"overlong, its newline alone", {"ab\n" + overlong, "\n", "next\n"}, cutThenNext},
          {"at the bound, split before its newline",
           {"ab\n" + atTheBound.substr(0, 3), atTheBound.substr(3), "\nnext\n"},
           wholeThenNext},
          {"at the bound, byte by byte",
           {"ab\n", "y", "yyyyyyy", "yyyyyyyy", "\n", "next", "\n"},
           wholeThenNext},
      };
  for (const auto& [what, pieces, expected] : cases) {
    EXPECT_EQ(throughPipe(pieces), expected) << what << ", in pieces";
    EXPECT_EQ(throughPipe({joined(pieces)}), expected) << what << ", whole";
  }
}

TEST(BoundedLines, AnInputOfManyReadBlocksGivesEveryLineAndAnUnendedLast) {
  std::string text;
  std::vector<lineRead> expected;
  // Lines of every length from 0 to the bound, so that block ends fall at every place in a line.
  for (std::uint64_t number = 1; text.size() < 5 * 64 * 1024; ++number) {
    const std::string line(number % (BOUND + 1), static_cast<char>('a' + number % 26));
    text += line + "\n";
    expected.push_back({line, number, true, false});
  }
  text += "last";
  expected.push_back({"last", expected.size() + 1, false, false});

  std::FILE* file = std::tmpfile();
  ASSERT_NE(file, nullptr);
  ASSERT_EQ(std::fwrite(text.data(), 1, text.size(), file), text.size());
  std::fflush(file);
  std::rewind(file);
  descriptorInput fromFile(::dup(fileno(file)));
  boundedLines lines(fromFile, BOUND);
  EXPECT_EQ(allLines(lines), expected) << "from a file";
  std::fclose(file);

  std::vector<std::string> pieces;
  for (std::size_t start = 0; start < text.size(); start += 7919) {
    pieces.push_back(text.substr(start, 7919));
  }
  EXPECT_EQ(throughPipe(pieces), expected) << "through a pipe";
}

TEST(BoundedLines, EmptyLinesPassedOverStillCountAndALeadingMarkGoesBeforeTheBound) {
  EXPECT_EQ(throughPipe({"\n\na\n", "\n", "\nb"}, emptyLines::passedOver),
            (std::vector<lineRead>{{"a", 3, true, false}, {"b", 6, false, false}}));
  EXPECT_EQ(
      throughPipe({"\n\na\n"}),
      (std::vector<lineRead>{{"", 1, true, false}, {"", 2, true, false}, {"a", 3, true, false}}));

  const std::string mark = "\xef\xbb\xbf";
  const std::string full(BOUND, 'z');
  // The mark split over two reads, then a line as long as the bound after it.
  int ends[2];
  ASSERT_EQ(::pipe(ends), 0);
  std::thread writer(
      writeInPieces, ends[0], ends[1],
      std::vector<std::string>{mark.substr(0, 1), mark.substr(1) + full + "\n" + mark + "z\n"});
  descriptorInput input(ends[0]);
  boundedLines lines(input, BOUND);
  lines.dropLeading(mark);
  EXPECT_EQ(allLines(lines),
            (std::vector<lineRead>{{full, 1, true, false}, {mark + "z", 2, true, false}}));
  writer.join();
  ::close(ends[0]);
}

}  // namespace
}  // namespace streams::testing
