// The console report of Google Benchmark, followed by each figure as a multiple of the
// references measured in the same run, and whether it meets its goal.
#pragma once

#include <benchmark/benchmark.h>

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace bench {

// Benchmarks named with this prefix are references; every other one is a figure.
inline constexpr std::string_view REFERENCE_PREFIX = "reference/";

class referenceSummary : public benchmark::ConsoleReporter {
 public:
  // Plain columns, no colours: the report is read in logs as often as on a terminal.
  explicit referenceSummary(double goalSeconds)
      : ConsoleReporter(OO_Tabular), goalSeconds_(goalSeconds) {}

  void ReportRuns(const std::vector<Run>& runs) override;
  void Finalize() override;
  // True once any benchmark stopped with an error.
  bool anyErrors() const { return anyErrors_; }

 private:
  struct median {
    std::string name;
    double seconds;
  };

  void printHeader(std::ostream& out) const;
  void printFigure(std::ostream& out, const median& figure) const;

  double goalSeconds_;
  bool anyErrors_ = false;
  std::vector<median> references_;
  std::vector<median> figures_;
};

// Runs a benchmark in 15 repetitions of at least 0.2 s, reported as aggregates in microseconds,
// so that the summary has a median of each.
void repeated(benchmark::internal::Benchmark* b);
// Runs every registered benchmark through the summary and shuts Google Benchmark down; the exit
// status: 1 if any benchmark stopped with an error, 0 otherwise.
int runWithSummary(double goalSeconds);
// The whole of a benchmark program: takes Google Benchmark's options, registers the program's
// benchmarks and runs them through the summary; the exit status, 1 for an option it does not
// know.
int benchmarkMain(int argc, char** argv, void (*registerAll)(), double goalSeconds);

}  // namespace bench
