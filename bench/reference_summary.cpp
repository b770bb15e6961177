#include "bench/reference_summary.h"

#include <iomanip>
#include <ostream>

namespace bench {
namespace {

constexpr double MICROSECONDS = 1e6;
constexpr int REPETITIONS = 15;
constexpr double SECONDS_PER_REPETITION = 0.2;
constexpr int NAME_WIDTH = 22;
constexpr int COLUMN_WIDTH = 14;

bool isReference(const std::string& name) {
  return name.starts_with(REFERENCE_PREFIX);
}

double secondsPerIteration(const benchmark::BenchmarkReporter::Run& run) {
  return run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
}

}  // namespace

void referenceSummary::ReportRuns(const std::vector<Run>& runs) {
  ConsoleReporter::ReportRuns(runs);
  for (const Run& run : runs) {
    if (run.error_occurred) anyErrors_ = true;
    if (run.error_occurred || run.run_type != Run::RT_Aggregate || run.aggregate_name != "median") {
      continue;
    }
    const std::string& name = run.run_name.function_name;
    (isReference(name) ? references_ : figures_).push_back({name, secondsPerIteration(run)});
  }
}

void referenceSummary::printHeader(std::ostream& out) const {
  out << "\nMedians, each also as a multiple of the references of this run; goal below "
      << std::fixed << std::setprecision(1) << goalSeconds_ * MICROSECONDS << " us\n"
      << std::setw(NAME_WIDTH) << "" << std::setw(COLUMN_WIDTH) << "median us";
  for (const median& reference : references_) {
    out << std::setw(COLUMN_WIDTH) << "x " + reference.name.substr(REFERENCE_PREFIX.size());
  }
  out << "  goal\n";
}

void referenceSummary::printFigure(std::ostream& out, const median& figure) const {
  out << std::left << std::setw(NAME_WIDTH) << figure.name << std::right << std::setprecision(2)
      << std::setw(COLUMN_WIDTH) << figure.seconds * MICROSECONDS;
  for (const median& reference : references_) {
    out << std::setw(COLUMN_WIDTH) << figure.seconds / reference.seconds;
  }
  out << (figure.seconds < goalSeconds_ ? "  met" : "  missed") << '\n';
}

void referenceSummary::Finalize() {
  ConsoleReporter::Finalize();
  std::ostream& out = GetOutputStream();
  const std::ios_base::fmtflags flags = out.flags();
  printHeader(out);
  for (const median& figure : figures_) printFigure(out, figure);
  for (const median& reference : references_) {
    out << std::left << std::setw(NAME_WIDTH) << reference.name << std::right
        << std::setprecision(3) << std::setw(COLUMN_WIDTH) << reference.seconds * MICROSECONDS
        << '\n';
  }
  out.flags(flags);
}

void repeated(benchmark::internal::Benchmark* b) {
  b->Repetitions(REPETITIONS)
      ->ReportAggregatesOnly(true)
      ->MinTime(SECONDS_PER_REPETITION)
      ->Unit(benchmark::kMicrosecond);
}

int runWithSummary(double goalSeconds) {
  referenceSummary summary(goalSeconds);
  benchmark::RunSpecifiedBenchmarks(&summary);
  benchmark::Shutdown();
  return summary.anyErrors() ? 1 : 0;
}

int benchmarkMain(int argc, char** argv, void (*registerAll)(), double goalSeconds) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  registerAll();
  return runWithSummary(goalSeconds);
}

}  // namespace bench
