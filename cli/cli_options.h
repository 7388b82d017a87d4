// Command-line parsing of tarvola-cli: the command, the comparison inputs and the output choices.
// Options take their value as "--name value" or "--name=value"; "--" ends the options, so a
// file whose name starts with "-" can follow it.
#pragma once

#include "core/civil_date.h"
#include "core/comparison.h"
#include "model/plan_inputs.h"
#include "platform/system/failure.h"

#include <optional>
#include <string>
#include <vector>

namespace tarvola {

enum class CliCommand { Compare, BreakEven, Chart, Report, Csv, Batch, Holidays, Plan };

enum class CliEncoding { Utf8, Cp932 };

struct CliRequest {
  CliCommand command = CliCommand::Compare;
  ComparisonInputs inputs;  // the form's start values unless an option says otherwise
  bool inputOptionsGiven = false;
  std::string inputFile;   // a comparison data file instead of the input options; batch: the list
  std::string outputFile;  // -o: where the output goes (else stdout; chart: required)
  CliEncoding encoding = CliEncoding::Utf8;  // of the report on standard output
  // chart: the last trip count drawn; without --max-trips, where the comparison is decided
  std::optional<int> maxTrips;
  int holidayYear = 0;  // holidays: the year listed
  // plan: its inputs as the options give them; the period is filled in by CompletePlanInputs
  PlanInputs plan;
  bool planFirstGiven = false;
  bool planLastGiven = false;
  bool json = false;
  bool help = false;
  bool version = false;
};

struct CliParseResult {
  std::optional<CliRequest> request;
  std::optional<Refusal> refusal;  // set when request is empty: what is wrong with the command line
};

CliParseResult ParseCliArguments(const std::vector<std::string>& arguments);

// plan: the first day (the 1st of the month after `today`) and the last (six months on) where no
// option gave them, then the rules across the plan's inputs, naming the options.
std::optional<Refusal> CompletePlanInputs(CliRequest& request, const CivilDate& today);

// Every command and every option the parser takes, each spelling of it ("-o" and "--output"),
// for checking that --help and the manual page name them all.
std::vector<std::string> CliCommandNames();
std::vector<std::string> CliOptionNames();

// The --help text, laid out from the tables of commands, options and inputs, and the --json keys.
std::string CliUsage();

// The --version line.
std::string CliVersionLine();

}  // namespace tarvola
