// Parses the commands of tarvola-cli, refusing figures the form never holds.
#include "app/cli_options.h"

#include <charconv>
#include <string_view>

namespace tarvola {
namespace {

// The whole text must be consumed: "12x" stops at 'x' and "" gives an error, so both are refused.
// from_chars takes no leading '+' or space, and a number beyond int gives result_out_of_range,
// which is refused as well. "-3" parses, and it is left to the caller's range check to refuse it.
std::optional<int> ParseWholeNumber(std::string_view text) {
  int value = 0;
  const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
  if (result.ec != std::errc{} || result.ptr != text.data() + text.size()) return std::nullopt;
  return value;
}

// Reads a figure that must lie within [min, max]; returns an error text otherwise.
std::string ReadRange(std::string_view option, std::string_view text, int min, int max,
                      std::int16_t& target) {
  // For example, "--trips 200" gives "--trips must be a whole number from 1 to 180, not "200"",
  // and target stays as it was.
  const auto value = ParseWholeNumber(text);
  if (!value || *value < min || *value > max) {
    return std::string(option) + " must be a whole number from " + std::to_string(min) + " to " +
           std::to_string(max) + ", not \"" + std::string(text) + "\"";
  }
  // The range check above keeps the value within std::int16_t for every range used here (at most
  // 180).
  target = static_cast<std::int16_t>(*value);
  return {};
}

// Exact, case-sensitive names; "Report" is an unknown command.
std::optional<CliCommand> ReadCommand(std::string_view name) {
  if (name == "compare") return CliCommand::Compare;
  if (name == "report") return CliCommand::Report;
  if (name == "csv") return CliCommand::Csv;
  return std::nullopt;
}

// Applies one input option of the compare command; an error text when its value is refused.
std::string ReadInputOption(const std::string& option, const std::string& value,
                            ComparisonInputs& in) {
  // The texts are stored just as given; nothing here checks that they are numbers.
  if (option == "--fare") {
    in.fareText = value;
  } else if (option == "--book-price") {
    in.bookPriceText = value;
  } else if (option == "--pass") {
    in.passPriceText = value;
  } else if (option == "--trip-kind") {
    // The trip kind becomes an index: one-way 0, round-trip 1, none -1.
    if (value == "one-way") {
      in.tripKindIndex = 0;
    } else if (value == "round-trip") {
      in.tripKindIndex = 1;
    } else if (value == "none") {
      in.tripKindIndex = -1;
    } else {
      return "--trip-kind must be one-way, round-trip or none, not \"" + value + "\"";
    }
  } else if (option == "--mode") {
    if (value != "fares" && value != "amount") {
      return "--mode must be fares or amount, not \"" + value + "\"";
    }
    // faresMode is true for "fares" and false for "amount".
    in.faresMode = value == "fares";
  } else if (option == "--trips") {
    return ReadRange(option, value, 1, 180, in.tripCount);
  } else if (option == "--fares-per-book") {
    return ReadRange(option, value, 1, 100, in.faresPerBook);
  } else if (option == "--tickets-per-book") {
    return ReadRange(option, value, 1, 100, in.ticketsPerBook);
  } else {
    return "unknown option \"" + option + "\"";
  }
  return {};
}

// The first rule that applies decides the message. Encoding is compared with its default, so an
// explicit "--encoding utf-8" on csv cannot be told from no option and passes.
std::string CheckCombination(const CliRequest& request) {
  const bool compare = request.command == CliCommand::Compare;
  if (compare && !request.outputFile.empty()) return "-o belongs to report and csv";
  if (!compare && request.json) return "--json belongs to compare";
  if (request.command != CliCommand::Report && request.encoding != CliEncoding::Utf8) {
    return "--encoding belongs to report";
  }
  if (!compare && request.dataFile.empty()) return "a data file is missing";
  // inputOptionsGiven is set only by an input option whose value was accepted.
  if (!request.dataFile.empty() && request.inputOptionsGiven) {
    return "give either a data file or input options, not both";
  }
  return {};
}

// Applies an option that takes a value; an error text when the option or its value is refused.
std::string ReadValueOption(const std::string& option, const std::string& value,
                            CliRequest& request) {
  // -o is taken for every command here; CheckCombination later refuses it for compare. When given
  // twice, the last value wins.
  if (option == "-o" || option == "--output") {
    request.outputFile = value;
    return {};
  }
  if (option == "--encoding") {
    if (value != "utf-8" && value != "cp932") {
      return "--encoding must be utf-8 or cp932, not \"" + value + "\"";
    }
    request.encoding = value == "cp932" ? CliEncoding::Cp932 : CliEncoding::Utf8;
    return {};
  }
  // Report and csv take no input options, so "--fare" with them is reported as unknown.
  if (request.command != CliCommand::Compare) return "unknown option \"" + option + "\"";
  std::string error = ReadInputOption(option, value, request.inputs);
  if (error.empty()) request.inputOptionsGiven = true;
  return error;
}

}  // namespace

// A string literal, so the pointer stays valid for the whole run.
const char* CliUsage() {
  return "Usage: tarvola-cli compare [options | FILE.dat] [--json]\n"
         "       tarvola-cli report FILE.dat [--encoding utf-8|cp932] [-o OUT.txt]\n"
         "       tarvola-cli csv FILE.dat [-o OUT.csv]\n"
         "\n"
         "compare prints the five result sentences and the verdict, one per line (an empty line\n"
         "when there is no verdict), for the inputs of a data file or of these options (defaults\n"
         "are the window's start values):\n"
         "  --fare TEXT                         one-way fare in yen (empty)\n"
         "  --trip-kind one-way|round-trip|none trip kind (round-trip)\n"
         "  --trips N                           number of trips, 1 to 180 (10)\n"
         "  --mode fares|amount                 coupon book priced in fares or as an amount "
         "(fares)\n"
         "  --fares-per-book N                  fares paid for one book, 1 to 100 (10)\n"
         "  --tickets-per-book N                tickets in one book, 1 to 100 (11)\n"
         "  --book-price TEXT                   price of one book in yen, amount mode (empty)\n"
         "  --pass TEXT                         commuter pass price in yen (empty)\n"
         "  --json                              every figure and text as one JSON object\n"
         "\n"
         "report prints the text report of a data file (UTF-8, or the CP932 bytes of the text\n"
         "file); csv prints the CSV worksheet's bytes (CP932). With -o either is written to a "
         "file.\n";
}

// The first argument is the command or help. Each later argument is a flag, the single data file,
// or an option that takes the next argument as its value; e.g. "compare --trips 12 --json" sets
// tripCount 12 and json.
CliParseResult ParseCliArguments(const std::vector<std::string>& arguments) {
  CliRequest request;
  if (arguments.empty()) return {std::nullopt, "a command is missing"};
  // Help as the first argument returns before any command is read, keeping the default command
  // Compare.
  if (arguments[0] == "--help" || arguments[0] == "-h") {
    request.help = true;
    return {request, {}};
  }
  const std::optional<CliCommand> command = ReadCommand(arguments[0]);
  if (!command) return {std::nullopt, "unknown command \"" + arguments[0] + "\""};
  request.command = *command;

  for (std::size_t i = 1; i < arguments.size();) {
    // i is advanced first, so arguments[i] below is this option's value.
    const std::string& option = arguments[i++];
    if (option == "--json") {
      request.json = true;
    } else if (option == "--help" || option == "-h") {
      request.help = true;
    } else if (!option.starts_with("-")) {
      if (!request.dataFile.empty()) return {std::nullopt, "one data file at most"};
      request.dataFile = option;
    } else if (i >= arguments.size()) {
      return {std::nullopt, option + " needs a value"};
    } else {
      // The next argument is taken as the value even when it starts with '-', so "--fare -5"
      // stores "-5".
      const std::string error = ReadValueOption(option, arguments[i++], request);
      if (!error.empty()) return {std::nullopt, error};
    }
  }
  // A help request skips the combination rules, so "report --help" without a data file still shows
  // the usage.
  if (request.help) return {request, {}};
  const std::string error = CheckCombination(request);
  if (!error.empty()) return {std::nullopt, error};
  return {request, {}};
}

}  // namespace tarvola
