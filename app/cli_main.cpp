// tarvola-cli: the comparison, the report and the worksheet without a window, for scripts,
// spreadsheets and tests. Data files go through the same input model as the window.
#include "app/cli_options.h"
#include "app/json_writer.h"
#include "core/comparison.h"
#include "core/timestamp.h"
#include "files/comparison_data.h"
#include "output/output_file.h"
#include "output/report.h"
#include "output/worksheet.h"
#include "platform/system/clock.h"
#include "platform/system/cp932.h"
#include "model/comparison_form.h"

#include <csignal>
#include <cstdio>
#include <string>
#include <vector>

namespace tarvola {
namespace {

// The process exit codes besides 0: kUsageError (2) when the arguments are refused, kWriteError
// (1) when the report or worksheet cannot be written to the -o file.
constexpr int kUsageError = 2;
constexpr int kWriteError = 1;

// The inputs go into their own object, nested under "inputs" through AddRaw, followed by every
// result figure and text. The integer fields are widened with braces to std::int64_t, which
// refuses any narrowing at compile time.
std::string ComparisonJson(const ComparisonInputs& in, const ComparisonResult& r) {
  JsonObjectWriter inputs;
  inputs.Add("fareText", in.fareText);
  inputs.Add("tripKindIndex", std::int64_t{in.tripKindIndex});
  inputs.Add("tripCount", std::int64_t{in.tripCount});
  inputs.Add("faresMode", in.faresMode);
  inputs.Add("faresPerBook", std::int64_t{in.faresPerBook});
  inputs.Add("ticketsPerBook", std::int64_t{in.ticketsPerBook});
  inputs.Add("bookPriceText", in.bookPriceText);
  inputs.Add("passPriceText", in.passPriceText);

  JsonObjectWriter json;
  json.AddRaw("inputs", inputs.Finish());
  json.Add("FareYen", std::int64_t{r.fareYen});
  json.Add("RideCount", std::int64_t{r.rideCount});
  json.Add("TicketTotal", r.ticketTotal);
  json.Add("CouponTotal", r.couponTotal);
  json.Add("BookPrice", r.bookPrice);
  json.Add("BookCount", std::int64_t{r.bookCount});
  json.Add("BookTickets", std::int64_t{r.bookTickets});
  json.Add("RemainingRides", std::int64_t{r.remainingRides});
  json.Add("BooksCost", r.booksCost);
  json.Add("RemainderCost", r.remainderCost);
  json.Add("PassPrice", r.passPrice);
  json.Add("PassRides", r.passRides);
  json.Add("Label1", r.label1);
  json.Add("Label2", r.label2);
  json.Add("Label3", r.label3);
  json.Add("Label4", r.label4);
  json.Add("Label5", r.label5);
  // Without a verdict the key holds null rather than text, so a reader can tell no verdict from an
  // empty one; verdictBold repeats hasVerdict.
  if (r.hasVerdict) {
    json.Add("verdict", r.verdict);
  } else {
    json.AddNull("verdict");
  }
  json.Add("verdictBold", r.hasVerdict);
  return json.Finish();
}

// fwrite with an explicit size passes every byte of the converted text unchanged, where printf's
// %s would stop at the first NUL.
void PrintBytes(const std::string& bytes) {
  std::fwrite(bytes.data(), 1, bytes.size(), stdout);
}

// Without a data file the option inputs are calculated directly. With one, the file is loaded into
// a form, and that form's inputs and last calculation replace the options; the parser refuses
// requests that give both.
int RunCompare(const CliRequest& request) {
  ComparisonInputs inputs = request.inputs;
  ComparisonResult result;
  if (request.dataFile.empty()) {
    result = CalcCouponTickets(inputs);
  } else {
    ComparisonForm form;
    LoadComparisonData(request.dataFile, form);
    // Overwritten so that the JSON "inputs" show what the file held rather than the start values.
    inputs = form.CurrentInputs();
    result = form.LastCalculation();
  }
  if (request.json) {
    std::printf("%s\n", ComparisonJson(inputs, result).c_str());
    return 0;
  }
  // The five sentences come out in order, and the verdict line follows even when it is empty, so
  // the verdict stays on the line after the five sentences.
  for (const std::string* line :
       {&result.label1, &result.label2, &result.label3, &result.label4, &result.label5}) {
    std::printf("%s\n", line->c_str());
  }
  std::printf("%s\n", result.hasVerdict ? result.verdict.c_str() : "");
  return 0;
}

// The report or the worksheet (UTF-8 text with CR LF) to its file, or to standard output.
int Deliver(const CliRequest& request, const std::string& utf8Text, bool cp932OnOutput) {
  // The CP932 conversion here applies only to standard output; with -o the UTF-8 text is handed to
  // WriteOutputFile unchanged.
  if (request.outputFile.empty()) {
    PrintBytes(cp932OnOutput ? Utf8ToCp932(utf8Text) : utf8Text);
    return 0;
  }
  // A nonzero error_code means the write failed: the message names the path, and the exit code is
  // 1.
  if (const std::error_code error = WriteOutputFile(request.outputFile, utf8Text)) {
    std::fprintf(stderr, "tarvola-cli: %s\n",
                 OutputFileErrorText(request.outputFile, error).c_str());
    return kWriteError;
  }
  return 0;
}

// Only reached for report and csv, and CheckCombination makes both of these carry a data file. The
// report goes out as CP932 only with --encoding cp932, while the worksheet always goes out as
// CP932 on standard output.
int RunOutput(const CliRequest& request) {
  ComparisonForm form;
  LoadComparisonData(request.dataFile, form);
  const std::string timestamp = FormatTimestamp(SystemClock().Now());
  if (request.command == CliCommand::Report) {
    return Deliver(request, ReportText(BuildReport(form, timestamp)),
                   request.encoding == CliEncoding::Cp932);
  }
  return Deliver(request, WorksheetText(BuildWorksheet(form, timestamp)), true);
}

}  // namespace
}  // namespace tarvola

int main(int argc, char** argv) {
  std::signal(SIGXFSZ, SIG_IGN);  // a write past the file size limit fails and is reported
  // argv[0], the program's own name, is left out, so arguments[0] is the command.
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  const tarvola::CliParseResult parsed = tarvola::ParseCliArguments(arguments);
  // A refused request prints the reason, a blank line and the usage to standard error, and exits
  // with 2.
  if (!parsed.request) {
    std::fprintf(stderr, "tarvola-cli: %s\n\n%s", parsed.error.c_str(), tarvola::CliUsage());
    return tarvola::kUsageError;
  }
  const tarvola::CliRequest& request = *parsed.request;
  // Help wins even when it follows other options, because the parser returns a help request before
  // checking the combination.
  if (request.help) {
    std::fputs(tarvola::CliUsage(), stdout);
    return 0;
  }
  if (request.command == tarvola::CliCommand::Compare) return tarvola::RunCompare(request);
  return tarvola::RunOutput(request);
}
