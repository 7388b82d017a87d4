// Command-line parsing of tarvola-cli: the command, the comparison inputs and the output choices.
#pragma once

#include "core/comparison.h"

#include <optional>
#include <string>
#include <vector>

namespace tarvola {

struct CliRequest {
  std::string command;      // "compare"
  ComparisonInputs inputs;  // the form's start values unless an option says otherwise
  std::vector<std::string> files;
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
