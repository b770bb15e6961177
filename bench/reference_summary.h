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

}  // namespace bench
