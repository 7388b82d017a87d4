// Command-line parsing of tarvola-cli: the command, the comparison inputs and the output choices.
#pragma once

#include "core/comparison.h"

#include <optional>
#include <string>
#include <vector>

namespace tarvola {

enum class CliCommand { Compare, Report, Csv };

enum class CliEncoding { Utf8, Cp932 };

struct CliRequest {
  CliCommand command = CliCommand::Compare;
  ComparisonInputs inputs;  // the form's start values unless an option says otherwise
  bool inputOptionsGiven = false;
  std::string dataFile;    // a comparison data file to load instead of the input options
  std::string outputFile;  // -o: where the report or the worksheet goes (else stdout)
  CliEncoding encoding = CliEncoding::Utf8;  // of the report on standard output
  bool json = false;
  bool help = false;
};

struct CliParseResult {
  std::optional<CliRequest> request;
  std::string error;  // set when request is empty
};

CliParseResult ParseCliArguments(const std::vector<std::string>& arguments);

const char* CliUsage();

}  // namespace tarvola
