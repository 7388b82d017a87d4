// Command-line parsing of tarvola-cli: the command, the comparison inputs and the output choices.
// Options take their value as "--name value" or "--name=value"; "--" ends the options, so a
// file whose name starts with "-" can follow it.
#pragma once

#include "core/comparison.h"
#include "platform/system/failure.h"

#include <optional>
#include <string>
#include <vector>

namespace tarvola {

enum class CliCommand { Compare, BreakEven, Chart, Report, Csv, Batch, Holidays };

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
  bool json = false;
  bool help = false;
  bool version = false;
};

struct CliParseResult {
  std::optional<CliRequest> request;
  std::optional<Refusal> refusal;  // set when request is empty: what is wrong with the command line
};

CliParseResult ParseCliArguments(const std::vector<std::string>& arguments);

// Every command and every option the parser takes, each spelling of it ("-o" and "--output"),
// for checking that --help and the manual page name them all.
std::vector<std::string> CliCommandNames();
std::vector<std::string> CliOptionNames();

// The --help text: commands, options and the --json keys.
const char* CliUsage();

// The --version line.
std::string CliVersionLine();

}  // namespace tarvola
