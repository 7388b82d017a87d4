// Parses the commands of tarvola-cli, refusing figures the form never holds.
#include "cli/cli_options.h"

#include "core/japanese_holidays.h"
#include "core/quoted_text.h"
#include "core/text_reading.h"
#include "files/comparison_data.h"
#include "files/route_inputs.h"
#include "resources/app_texts.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>

namespace tarvola {
namespace {

struct CommandName {
  std::string_view name;
  CliCommand command;
};
constexpr auto kCommands = std::to_array<CommandName>({{"compare", CliCommand::Compare},
                                                       {"breakeven", CliCommand::BreakEven},
                                                       {"chart", CliCommand::Chart},
                                                       {"report", CliCommand::Report},
                                                       {"csv", CliCommand::Csv},
                                                       {"batch", CliCommand::Batch},
                                                       {"holidays", CliCommand::Holidays},
                                                       {"plan", CliCommand::Plan}});

constexpr unsigned Bit(CliCommand command) {
  return 1u << static_cast<unsigned>(command);
}
constexpr unsigned kInputCommands =
    Bit(CliCommand::Compare) | Bit(CliCommand::BreakEven) | Bit(CliCommand::Chart);

enum class OptionKind { Json, Output, Encoding, MaxTrips, Input, PlanInput };

struct OptionSpec {
  std::string_view name;
  OptionKind kind;
  unsigned commands;  // the commands that take it
};
constexpr auto kOptions = std::to_array<OptionSpec>({
    {"--json", OptionKind::Json,
     Bit(CliCommand::Compare) | Bit(CliCommand::BreakEven) | Bit(CliCommand::Batch) |
         Bit(CliCommand::Plan)},
    {"--output", OptionKind::Output,
     Bit(CliCommand::Report) | Bit(CliCommand::Csv) | Bit(CliCommand::Chart) |
         Bit(CliCommand::Batch)},
    {"--encoding", OptionKind::Encoding, Bit(CliCommand::Report)},
    {"--max-trips", OptionKind::MaxTrips, Bit(CliCommand::Chart)},
});

// The options read before any other, and the short spelling of --output.
constexpr std::array<std::string_view, 2> kHelpOptions = {"--help", "-h"};
constexpr std::string_view kVersionOption = "--version";
constexpr std::string_view kShortOutputOption = "-o";

bool IsHelpOption(std::string_view argument) {
  return std::find(kHelpOptions.begin(), kHelpOptions.end(), argument) != kHelpOptions.end();
}

std::string_view CommandNameOf(CliCommand command) {
  for (const CommandName& entry : kCommands) {
    if (entry.command == command) return entry.name;
  }
  return {};
}

// The option called `name` for `command`: the plan's inputs and the comparison's share some names
// (--tickets-per-book, --fares-per-book, --book-price).
std::optional<OptionSpec> FindOption(std::string_view name, CliCommand command) {
  if (name == kShortOutputOption) name = "--output";
  for (const OptionSpec& spec : kOptions) {
    if (spec.name == name) return spec;
  }
  if (!name.starts_with("--")) return std::nullopt;
  const std::string_view input = name.substr(2);
  const OptionSpec planInput{name, OptionKind::PlanInput, Bit(CliCommand::Plan)};
  if (command == CliCommand::Plan && IsPlanInputName(input)) return planInput;
  if (IsRouteInputName(input)) return OptionSpec{name, OptionKind::Input, kInputCommands};
  if (IsPlanInputName(input)) return planInput;
  return std::nullopt;
}

// Applies an option with its value, or refuses the value.
std::optional<Refusal> ApplyOption(const OptionSpec& spec, const std::string& value,
                                   CliRequest& request) {
  switch (spec.kind) {
    case OptionKind::Output:
      request.outputFile = value;
      return std::nullopt;
    case OptionKind::Encoding:
      if (value != "utf-8" && value != "cp932") {
        return Refusal{"--encoding must be utf-8 or cp932, not " + Quoted(value)};
      }
      request.encoding = value == "cp932" ? CliEncoding::Cp932 : CliEncoding::Utf8;
      return std::nullopt;
    case OptionKind::MaxTrips: {
      const std::optional<std::int32_t> maxTrips = ParseInteger(value, IntegerForms::DecimalOnly);
      if (!maxTrips || *maxTrips < 1 || *maxTrips > kMaxTripCount) {
        return Refusal{"--max-trips must be a whole number from 1 to " +
                       std::to_string(kMaxTripCount) + ", not " + Quoted(value)};
      }
      request.maxTrips = *maxTrips;
      return std::nullopt;
    }
    case OptionKind::Input: {
      request.inputOptionsGiven = true;
      std::optional<Refusal> refusal = SetRouteInput(spec.name.substr(2), value, request.inputs);
      if (refusal) refusal->message.insert(0, "--");
      return refusal;
    }
    case OptionKind::PlanInput: {
      const std::string_view input = spec.name.substr(2);
      if (input == "first") request.planFirstGiven = true;
      if (input == "last") request.planLastGiven = true;
      std::optional<Refusal> refusal = SetPlanInput(input, value, request.plan);
      if (refusal) refusal->message.insert(0, "--");
      return refusal;
    }
    case OptionKind::Json:
      break;
  }
  return std::nullopt;
}

// The one operand: the year of holidays, the input file of every other command.
std::optional<Refusal> TakeOperand(const std::string& operand, CliRequest& request) {
  if (request.command != CliCommand::Holidays) {
    if (!request.inputFile.empty()) return Refusal{"one input file at most"};
    request.inputFile = operand;
    return std::nullopt;
  }
  if (request.holidayYear != 0) return Refusal{"holidays lists one year at most"};
  const std::optional<std::int32_t> year = ParseInteger(operand, IntegerForms::DecimalOnly);
  if (!year || *year < kFirstHolidayYear || *year > kLastHolidayYear) {
    return Refusal{"holidays needs a year from " + std::to_string(kFirstHolidayYear) + " to " +
                   std::to_string(kLastHolidayYear) + ", not " + Quoted(operand)};
  }
  request.holidayYear = *year;
  return std::nullopt;
}

std::optional<Refusal> CheckCombination(const CliRequest& request) {
  const std::string command(CommandNameOf(request.command));
  switch (request.command) {
    case CliCommand::Report:
    case CliCommand::Csv:
      if (request.inputFile.empty()) return Refusal{command + " needs a data file (FILE.dat)"};
      break;
    case CliCommand::Batch:
      if (request.inputFile.empty()) return Refusal{"batch needs a route list (ROUTES.csv)"};
      break;
    case CliCommand::Chart:
      if (request.outputFile.empty()) return Refusal{"chart needs -o FILE.svg"};
      break;
    case CliCommand::Holidays:
      if (request.holidayYear == 0) return Refusal{"holidays needs a year (YYYY)"};
      break;
    case CliCommand::Plan:
      if (!request.inputFile.empty()) return Refusal{"plan takes no file, only options"};
      break;
    case CliCommand::Compare:
    case CliCommand::BreakEven:
      break;
  }
  if (!request.inputFile.empty() && request.inputOptionsGiven) {
    return Refusal{"give either a data file or input options, not both"};
  }
  return std::nullopt;
}

// --help and --version answer whatever else the command line holds (before a "--").
bool AsksForHelpOrVersion(const std::vector<std::string>& arguments, CliRequest& request) {
  for (const std::string& argument : arguments) {
    if (argument == "--") break;
    if (IsHelpOption(argument)) request.help = true;
    if (argument == kVersionOption) request.version = true;
  }
  if (request.help) request.version = false;
  return request.help || request.version;
}

// Applies the option at arguments[i], "--name value" (moving i on to the value) or
// "--name=value", or refuses it.
std::optional<Refusal> ReadOption(const std::vector<std::string>& arguments, std::size_t& i,
                                  CliRequest& request) {
  const std::string& argument = arguments[i];
  const std::size_t equals = argument.starts_with("--") ? argument.find('=') : std::string::npos;
  const std::string name = argument.substr(0, equals);
  const std::optional<std::string> inlineValue =
      equals == std::string::npos ? std::nullopt : std::optional(argument.substr(equals + 1));

  if (IsHelpOption(name) || name == kVersionOption) return Refusal{name + " takes no value"};
  const std::optional<OptionSpec> spec = FindOption(name, request.command);
  if (!spec) return Refusal{"unknown option " + Quoted(name)};
  if ((spec->commands & Bit(request.command)) == 0) {
    return Refusal{std::string(CommandNameOf(request.command)) + " does not take " + name};
  }
  if (spec->kind == OptionKind::Json) {
    if (inlineValue) return Refusal{name + " takes no value"};
    request.json = true;
    return std::nullopt;
  }
  if (!inlineValue && i + 1 >= arguments.size()) return Refusal{name + " needs a value"};
  const std::string value = inlineValue ? *inlineValue : arguments[++i];
  return ApplyOption(*spec, value, request);
}

}  // namespace

std::vector<std::string> CliCommandNames() {
  std::vector<std::string> names;
  for (const CommandName& entry : kCommands) names.emplace_back(entry.name);
  return names;
}

std::vector<std::string> CliOptionNames() {
  std::vector<std::string> names(kHelpOptions.begin(), kHelpOptions.end());
  names.emplace_back(kVersionOption);
  names.emplace_back(kShortOutputOption);
  for (const OptionSpec& spec : kOptions) names.emplace_back(spec.name);
  for (std::string_view input : kRouteInputNames) names.push_back("--" + std::string(input));
  for (std::string_view input : kPlanInputNames) {
    if (!IsRouteInputName(input)) names.push_back("--" + std::string(input));
  }
  return names;
}

const char* CliUsage() {
  return R"(Usage: tarvola-cli compare   [INPUTS | FILE.dat] [--json]
       tarvola-cli breakeven [INPUTS | FILE.dat] [--json]
       tarvola-cli chart     [INPUTS | FILE.dat] -o FILE.svg [--max-trips N]
       tarvola-cli batch     ROUTES.csv [-o OUT.csv] [--json]
       tarvola-cli report    FILE.dat [--encoding utf-8|cp932] [-o OUT.txt]
       tarvola-cli csv       FILE.dat [-o OUT.csv]
       tarvola-cli plan      [PLAN-INPUTS] [--json]
       tarvola-cli holidays  YEAR
       tarvola-cli --help | --version

compare    the five result sentences and the verdict, one per line (an empty line when there
           is no verdict)
breakeven  for every trip count from 1 to 180: where each way is the cheapest and from which
           trip count the pass beats the coupon books, the pass beats ordinary tickets and the
           coupon books beat ordinary tickets
chart      the costs against trips 1 to N as an SVG picture; without --max-trips N the trip
           axis ends a little after the last break-even point and the entered trip count
           (all 180 when a pair of ways is not decided within them)
batch      many routes at once: a CSV list (UTF-8 or CP932) whose header row names the columns
           with the input names below (without "--") in any order, plus "name" passed through;
           a missing column or an empty cell takes the default. Out: one CSV row (UTF-8, CR LF)
           per route, in the list's order; a refused row carries "line N: problem" in "error"
report     the text report of a data file (UTF-8, or the CP932 bytes of the text file)
csv        the CSV worksheet of a data file (CP932)
plan       what to buy, and when, for the commute days of a period of up to two years: the
           cheapest mix of paper tickets, an IC card with ride points, coupon books and 1-, 3-
           and 6-month passes from any day, one sentence a line (each purchase on a line of its
           own), each way alone, and from how many commute days a month each pass pays
holidays   the national holidays of Japan in YEAR (2000 to 2099), one a line: the date as
           YYYY-MM-DD, a space and the holiday's name

INPUTS (defaults are the window's start values). These, and the cells of a batch list, are taken
as the window would take them from a data file, one control after the other with the window's
rules (fares per book above tickets per book, for one, come down to the tickets); --json shows
the inputs so taken.
  --fare TEXT                 one-way fare in yen (empty)
  --trip-kind KIND            one-way, round-trip (default), none; also 片道, 往復, 0, 1
  --trips N                   number of trips, 1 to 180 (10)
  --mode fares|amount         coupon book priced in fares or as an amount (fares)
  --fares-per-book N          fares paid for one book, 1 to 100 (10)
  --tickets-per-book N        tickets in one book, 1 to 100 (11)
  --book-price TEXT           price of one book in yen, amount mode (empty)
  --pass TEXT                 commuter pass price in yen (empty)
PLAN-INPUTS (plan only). Dates are YYYY-MM-DD from 2000-01-01 to 2099-12-31; an empty price
means that way is not sold, and something must be.
  --first DATE                first day (the 1st of next month)
  --last DATE                 last day, at most 731 days from the first (six months on)
  --weekdays mon,tue,...      commute weekdays of mon tue wed thu fri sat sun (mon to fri)
  --holidays on|off           on: national holidays are days off; off: days like others (on)
  --off DATE,...              days off, whatever their weekday (none)
  --extra DATE,...            commute days, whatever the rules say (none)
  --rides-per-day N           rides a commute day, 1 to 4 (2)
  --ic-fare YEN               IC card fare, 1 to 999999 (none)
  --points K:A:B              the K-th IC ride of a calendar month returns A % of the IC fare as
                              points, every later one B %, each rounded down (none); K 1 to 99,
                              A and B 0 to 100: 10:100:10, 10:0:15
  --ticket-fare YEN           paper ticket fare, 1 to 999999 (none)
  --tickets-per-book N        coupon books of N tickets, 1 to 99 (none), priced by
  --fares-per-book N            N ticket fares (no more than its tickets), or
  --book-price YEN              an amount, 1 to 99999999
  --book-months N             a book's validity in months, 0 (no end) to 12 (3)
  --pass-1m YEN               1-month pass price, 1 to 99999999 (none)
  --pass-3m YEN               3-month pass price (none)
  --pass-6m YEN               6-month pass price (none)

Options take "--name value" or "--name=value"; "--" ends the options (tarvola-cli compare -- -x.dat).
-o FILE is short for --output FILE, and -h for --help.

--json keys (lower camel case, stable):
  compare:   inputs {fareText, tripKindIndex, tripCount, faresMode, faresPerBook,
             ticketsPerBook, bookPriceText, passPriceText}, fareYen, rideCount, ticketTotal,
             couponTotal, bookPrice, bookCount, bookTickets, remainingRides, booksCost,
             remainderCost, passPrice, passRides, label1, label2, label3, label4, label5 (the
             result sentences), verdict (null without a pass price), verdictBold
  breakeven: tripKindIndex, trips [{n, tickets, coupons, pass}], cheapest [{from, to, ways}]
             (ways: "tickets", "coupons", "pass"; more than one is a tie),
             passBeatsCouponsFrom, passBeatsTicketsFrom, couponsBeatTicketsFrom (null for none)
  batch:     routes [{name, ticketTotal, couponTotal, passPrice, couponSaving, passSaving,
             verdict, passBeatsCouponsFrom, passBeatsTicketsFrom, couponsBeatTicketsFrom,
             error}], the CSV's columns; null where the CSV cell is empty
  plan:      inputs {first, last, weekdays [..], holidaysOff, off [..], extra [..], ridesPerDay,
             icFare, points {fromRide, atPercent, afterPercent}, ticketFare, ticketsPerBook,
             faresPerBook, bookPrice, bookMonths, pass1m, pass3m, pass6m}, period {first, last,
             commuteDays, rides}, best {total, purchases [{date, item ("pass1", "pass3",
             "pass6", "couponBook"), price, validUntil}], months [{month ("2027-04"),
             commuteDays, rides, passRides, icRides, ticketRides, couponRides, icPoints,
             couponBooks, paid}]}, ways {ticket, ic, coupon, pass1, pass3, pass6: totals},
             breakEven {pass1, pass3, pass6: commute days a month}; null for what is not sold,
             a validity without end, or a pass that never pays

Exit status: 0 done, 1 a file could not be read or written, 2 a wrong command line.
)";
}

std::string CliVersionLine() {
  return "tarvola-cli (" + std::string(AppCaption) + ") " + std::string(AppVersion) + "\n";
}

std::optional<Refusal> CompletePlanInputs(CliRequest& request, const CivilDate& today) {
  PlanInputs& plan = request.plan;
  if (!request.planFirstGiven) plan.first = DefaultPlanFirst(today);
  if (!request.planLastGiven) plan.last = DefaultPlanLast(plan.first);
  return CheckPlanInputs(plan, "--");
}

CliParseResult ParseCliArguments(const std::vector<std::string>& arguments) {
  CliRequest request;
  if (arguments.empty()) return {std::nullopt, Refusal{"a command is missing"}};
  if (AsksForHelpOrVersion(arguments, request)) return {request, std::nullopt};
  const std::string& first = arguments[0];
  const auto command =
      std::find_if(kCommands.begin(), kCommands.end(),
                   [&first](const CommandName& entry) { return entry.name == first; });
  if (command == kCommands.end())
    return {std::nullopt, Refusal{"unknown command " + Quoted(first)}};
  request.command = command->command;

  bool optionsEnded = false;
  for (std::size_t i = 1; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    if (!optionsEnded && argument == "--") {
      optionsEnded = true;
      continue;
    }
    if (optionsEnded || argument.size() < 2 || argument[0] != '-') {
      if (std::optional<Refusal> refusal = TakeOperand(argument, request)) {
        return {std::nullopt, std::move(refusal)};
      }
      continue;
    }
    if (std::optional<Refusal> refusal = ReadOption(arguments, i, request)) {
      return {std::nullopt, std::move(refusal)};
    }
  }
  if (std::optional<Refusal> refusal = CheckCombination(request)) {
    return {std::nullopt, std::move(refusal)};
  }
  request.inputs = InputsAsLoaded(request.inputs);
  return {request, std::nullopt};
}

}  // namespace tarvola
