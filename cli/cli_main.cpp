// tarvola-cli: the comparison, its break-even figures, the cost chart, route lists, the report,
// the worksheet, the commute plan and the holiday calendar without a window, for scripts,
// spreadsheets and tests. Data files go through the same input model as the window; everything is
// computed by the same core.
#include "cli/batch_table.h"
#include "cli/cli_json.h"
#include "cli/cli_options.h"
#include "cli/cli_streams.h"
#include "core/break_even.h"
#include "core/commute_plan.h"
#include "core/comparison.h"
#include "core/japanese_holidays.h"
#include "core/timestamp.h"
#include "files/comparison_data.h"
#include "files/route_list.h"
#include "model/comparison_form.h"
#include "output/break_even_text.h"
#include "output/cost_chart.h"
#include "output/output_file.h"
#include "output/plan_text.h"
#include "output/report.h"
#include "output/route_batch.h"
#include "output/worksheet.h"
#include "platform/system/atomic_file_write.h"
#include "platform/system/clock.h"
#include "platform/system/cp932.h"
#include "platform/system/file_read.h"
#include "platform/system/profile_file.h"
#include "resources/app_texts.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tarvola {
namespace {

constexpr int kUsageError = 2;
constexpr int kFileError = 1;

constexpr std::string_view kUsageHint = "Run \"tarvola-cli --help\" for the commands and options.";
constexpr std::string_view kReadHint = "Check the file's name and that you may read it.";
constexpr std::string_view kWriteHint =
    "Check that the folder exists and that you may write there.";

// The program name, the problem and a hint, on standard error; returns the exit status.
int Fail(int status, std::string_view problem, std::string_view hint) {
  WriteCliStream(stderr, "tarvola-cli: " + std::string(problem) + "\n" + std::string(hint) + "\n");
  return status;
}

void PrintBytes(std::string_view bytes, CliEncoding encoding = CliEncoding::Utf8) {
  WriteCliStream(stdout, bytes, encoding == CliEncoding::Cp932);
}

int CannotRead(const std::string& path, const Failure& failure) {
  const std::string reason =
      IsMissingFile(failure) ? std::string("no such file") : failure.Describe();
  return Fail(kFileError, "cannot read \"" + path + "\": " + reason, kReadHint);
}

// Writes UTF-8 `text` as it is (chart, batch) or as CP932 (report, worksheet) to the -o file, or
// prints it when there is none.
int Deliver(const CliRequest& request, std::string_view text, CliEncoding encoding) {
  const bool cp932 = encoding == CliEncoding::Cp932;
  if (request.outputFile.empty()) {
    PrintBytes(cp932 ? Utf8ToCp932(text) : text, encoding);
    return 0;
  }
  const std::optional<Failure> failure = cp932 ? WriteOutputFile(request.outputFile, text)
                                               : WriteFileAtomically(request.outputFile, text);
  if (failure) {
    return Fail(kFileError, CannotCreateFileMessage(request.outputFile, failure->error.message()),
                kWriteHint);
  }
  return 0;
}

// Loads the data file into `form`; false (with the message printed) when it cannot be read.
// The file is read once and its bytes become the document, so it is never held twice.
bool LoadDataFile(const std::string& path, ComparisonForm& form) {
  std::string bytes;
  if (const std::optional<Failure> failure = ReadWholeFile(path, kMaxProfileFileBytes, bytes)) {
    CannotRead(path, *failure);
    return false;
  }
  const ProfileDocument document = ProfileDocument::FromBytes(std::move(bytes));
  ApplyComparisonData(document.ReadSection(kDataSection, kComparisonDataKeys), form);
  return true;
}

// The inputs of the data file, or of the options when there is none.
std::optional<ComparisonInputs> RequestedInputs(const CliRequest& request) {
  if (request.inputFile.empty()) return request.inputs;
  ComparisonForm form;
  if (!LoadDataFile(request.inputFile, form)) return std::nullopt;
  return form.CurrentInputs();
}

int RunCompare(const CliRequest& request) {
  const std::optional<ComparisonInputs> inputs = RequestedInputs(request);
  if (!inputs) return kFileError;
  const ComparisonResult result = CalcCouponTickets(*inputs);
  if (request.json) {
    PrintBytes(ComparisonJson(*inputs, result) + "\n");
    return 0;
  }
  for (const std::string* line :
       {&result.label1, &result.label2, &result.label3, &result.label4, &result.label5}) {
    PrintBytes(*line + "\n");
  }
  PrintBytes((result.hasVerdict ? result.verdict : std::string()) + "\n");
  return 0;
}

int RunBreakEven(const CliRequest& request) {
  const std::optional<ComparisonInputs> inputs = RequestedInputs(request);
  if (!inputs) return kFileError;
  const BreakEven breakEven = CalcBreakEven(*inputs);
  if (request.json) {
    PrintBytes(BreakEvenJson(breakEven) + "\n");
    return 0;
  }
  for (const std::string& sentence : BreakEvenSentences(breakEven)) PrintBytes(sentence + "\n");
  return 0;
}

int RunChart(const CliRequest& request) {
  const std::optional<ComparisonInputs> inputs = RequestedInputs(request);
  if (!inputs) return kFileError;
  const BreakEven breakEven = CalcBreakEven(*inputs);
  const int maxTrips = request.maxTrips.value_or(DefaultChartTrips(breakEven));
  return Deliver(request, CostChartSvg(breakEven, maxTrips), CliEncoding::Utf8);
}

int RunBatch(const CliRequest& request) {
  std::string bytes;
  if (const std::optional<Failure> failure =
          ReadWholeFile(request.inputFile, kMaxRouteListBytes, bytes)) {
    return CannotRead(request.inputFile, *failure);
  }

  // The list is refused whole, if at all, before its first route is computed: a refused list
  // writes nothing.
  BatchTable table(request.json);
  const RouteListResult list = ReadRouteList(bytes, [&table](const RouteRow& row) {
    table.Add(!row.refusal ? EvaluateBatchRoute(row.name, row.inputs)
                           : RefusedBatchRoute(row.name, *row.refusal));
  });
  if (list.refusal) {
    return Fail(kFileError, "cannot use \"" + request.inputFile + "\": " + list.refusal->message,
                "The first row names the columns: name, fare, trip-kind, trips, mode, "
                "fares-per-book, tickets-per-book, book-price, pass.");
  }
  return Deliver(request, table.Finish(), CliEncoding::Utf8);
}

int RunOutput(const CliRequest& request) {
  ComparisonForm form;
  if (!LoadDataFile(request.inputFile, form)) return kFileError;
  const std::string timestamp = FormatTimestamp(SystemClock().Now());
  if (request.command == CliCommand::Report) {
    // The report file is always CP932, as the window writes it; --encoding chooses for stdout.
    const CliEncoding encoding = request.outputFile.empty() ? request.encoding : CliEncoding::Cp932;
    return Deliver(request, ReportText(BuildReport(form, timestamp)), encoding);
  }
  return Deliver(request, WorksheetText(BuildWorksheet(form, timestamp)), CliEncoding::Cp932);
}

int RunHolidays(const CliRequest& request) {
  std::string lines;
  for (const Holiday& holiday : JapaneseHolidays(request.holidayYear)) {
    lines += IsoDateText(holiday.date) + " " + std::string(holiday.name) + "\n";
  }
  PrintBytes(lines);
  return 0;
}

int RunPlan(CliRequest request) {
  const LocalDateTime now = SystemClock().Now();
  if (std::optional<Refusal> refusal =
          CompletePlanInputs(request, {now.year, now.month, now.day})) {
    return Fail(kUsageError, refusal->message, kUsageHint);
  }
  const std::optional<CommutePlanResult> result =
      CalcCommutePlan(CommutePlanInputsOf(request.plan));
  if (!result) return Fail(kUsageError, "the plan's inputs are out of its limits", kUsageHint);
  if (request.json) {
    PrintBytes(PlanJson(request.plan, *result) + "\n");
    return 0;
  }
  std::string lines;
  for (const std::string& sentence : CommutePlanSentences(*result)) lines += sentence + "\n";
  PrintBytes(lines);
  return 0;
}

int Run(const CliRequest& request) {
  switch (request.command) {
    case CliCommand::Compare:
      return RunCompare(request);
    case CliCommand::BreakEven:
      return RunBreakEven(request);
    case CliCommand::Chart:
      return RunChart(request);
    case CliCommand::Batch:
      return RunBatch(request);
    case CliCommand::Report:
    case CliCommand::Csv:
      return RunOutput(request);
    case CliCommand::Holidays:
      return RunHolidays(request);
    case CliCommand::Plan:
      return RunPlan(request);
  }
  return kUsageError;
}

}  // namespace
}  // namespace tarvola

int main(int argc, char** argv) {
#ifdef SIGXFSZ
  std::signal(SIGXFSZ, SIG_IGN);  // a write past the file size limit fails and is reported
#endif
  tarvola::PrepareCliStreams();
  const std::vector<std::string> arguments = tarvola::CliArguments(argc, argv);
  const tarvola::CliParseResult parsed = tarvola::ParseCliArguments(arguments);
  if (!parsed.request) {
    return tarvola::Fail(tarvola::kUsageError, parsed.refusal->message, tarvola::kUsageHint);
  }
  const tarvola::CliRequest& request = *parsed.request;
  if (request.help) {
    tarvola::PrintBytes(tarvola::CliUsage());
    return 0;
  }
  if (request.version) {
    tarvola::PrintBytes(tarvola::CliVersionLine());
    return 0;
  }
  const int status = tarvola::Run(request);
  // Output that did not reach its destination (a full disk behind a redirection) is a failure.
  if (std::fflush(stdout) != 0 || std::ferror(stdout) != 0) {
    return tarvola::Fail(tarvola::kFileError,
                         std::string("cannot write to standard output: ") + std::strerror(errno),
                         tarvola::kWriteHint);
  }
  return status;
}
