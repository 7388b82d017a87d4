// Parses "tarvola-cli compare [options]" into comparison inputs, refusing figures the form never
// holds.
#include "app/cli_options.h"

#include <charconv>
#include <string_view>

namespace tarvola {
namespace {

std::optional<int> ParseWholeNumber(std::string_view text) {
  int value = 0;
  const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
  if (result.ec != std::errc{} || result.ptr != text.data() + text.size()) return std::nullopt;
  return value;
}

// Reads a figure that must lie within [min, max]; returns an error text otherwise.
std::string ReadRange(std::string_view option, std::string_view text, int min, int max,
                      std::int16_t& target) {
  const auto value = ParseWholeNumber(text);
  if (!value || *value < min || *value > max) {
    return std::string(option) + " must be a whole number from " + std::to_string(min) + " to " +
           std::to_string(max) + ", not \"" + std::string(text) + "\"";
  }
  target = static_cast<std::int16_t>(*value);
  return {};
}

}  // namespace

const char* CliUsage() {
  return "Usage: tarvola-cli compare [options]\n"
         "\n"
         "Compares ordinary tickets, coupon ticket books and a commuter pass, and prints the five\n"
         "result sentences and the verdict, one per line (an empty line when there is no "
         "verdict).\n"
         "\n"
         "Options (defaults are the window's start values):\n"
         "  --fare TEXT                         one-way fare in yen (empty)\n"
         "  --trip-kind one-way|round-trip|none trip kind (round-trip)\n"
         "  --trips N                           number of trips, 1 to 180 (10)\n"
         "  --mode fares|amount                 coupon book priced in fares or as an amount "
         "(fares)\n"
         "  --fares-per-book N                  fares paid for one book, 1 to 100 (10)\n"
         "  --tickets-per-book N                tickets in one book, 1 to 100 (11)\n"
         "  --book-price TEXT                   price of one book in yen, amount mode (empty)\n"
         "  --pass TEXT                         commuter pass price in yen (empty)\n"
         "  --json                              print every figure and text as one JSON object\n"
         "  --help                              show this text\n";
}

CliParseResult ParseCliArguments(const std::vector<std::string>& arguments) {
  CliRequest request;
  std::size_t i = 0;
  if (i < arguments.size() && (arguments[i] == "--help" || arguments[i] == "-h")) {
    request.help = true;
    return {request, {}};
  }
  if (i >= arguments.size()) return {std::nullopt, "a command is missing"};
  request.command = arguments[i++];
  if (request.command != "compare") {
    return {std::nullopt, "unknown command \"" + request.command + "\""};
  }

  while (i < arguments.size()) {
    const std::string& option = arguments[i++];
    if (option == "--json") {
      request.json = true;
      continue;
    }
    if (option == "--help" || option == "-h") {
      request.help = true;
      continue;
    }
    if (!option.starts_with("--")) {
      request.files.push_back(option);
      continue;
    }
    if (i >= arguments.size()) return {std::nullopt, option + " needs a value"};
    const std::string& value = arguments[i++];
    ComparisonInputs& in = request.inputs;
    std::string error;
    if (option == "--fare") {
      in.fareText = value;
    } else if (option == "--book-price") {
      in.bookPriceText = value;
    } else if (option == "--pass") {
      in.passPriceText = value;
    } else if (option == "--trip-kind") {
      if (value == "one-way") {
        in.tripKindIndex = 0;
      } else if (value == "round-trip") {
        in.tripKindIndex = 1;
      } else if (value == "none") {
        in.tripKindIndex = -1;
      } else {
        error = "--trip-kind must be one-way, round-trip or none, not \"" + value + "\"";
      }
    } else if (option == "--mode") {
      if (value == "fares" || value == "amount") {
        in.faresMode = value == "fares";
      } else {
        error = "--mode must be fares or amount, not \"" + value + "\"";
      }
    } else if (option == "--trips") {
      error = ReadRange(option, value, 1, 180, in.tripCount);
    } else if (option == "--fares-per-book") {
      error = ReadRange(option, value, 1, 100, in.faresPerBook);
    } else if (option == "--tickets-per-book") {
      error = ReadRange(option, value, 1, 100, in.ticketsPerBook);
    } else {
      error = "unknown option \"" + option + "\"";
    }
    if (!error.empty()) return {std::nullopt, error};
  }
  return {request, {}};
}

}  // namespace tarvola
