// Parses the commands of tarvola-cli, refusing figures the form never holds, and lays out its
// --help from the same tables.
#include "cli/cli_options.h"

#include "cli/help_layout.h"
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

// One row per command. The same table drives parsing the command word, CliCommandNames and both
// parts of the help.
struct CommandName {
  std::string_view name;
  CliCommand command;
  std::string_view helpOperands;  // what follows the command in the usage lines
  std::string_view helpText;      // what it does
};
// The order here is the order of the usage lines and of the command descriptions; the first entry
// is the one printed after "Usage: ".
constexpr auto kCommands = std::to_array<CommandName>({
    {"compare", CliCommand::Compare, "[INPUTS | FILE.dat] [--json]",
     "the five result sentences and the verdict, one per line (an empty line when there is no "
     "verdict)"},
    {"breakeven", CliCommand::BreakEven, "[INPUTS | FILE.dat] [--json]",
     "for every trip count from 1 to 180: where each way is the cheapest and from which trip count "
     "the pass beats the coupon books, the pass beats ordinary tickets and the coupon books beat "
     "ordinary tickets"},
    {"chart", CliCommand::Chart, "[INPUTS | FILE.dat] -o FILE.svg [--max-trips N]",
     "the costs against trips 1 to N as an SVG picture; without --max-trips N the trip axis ends "
     "a little after the last break-even point and the entered trip count (all 180 when a pair "
     "of ways is not decided within them)"},
    {"batch", CliCommand::Batch, "ROUTES.csv [-o OUT.csv] [--json]",
     "many routes at once: a CSV list (UTF-8 or CP932) whose header row names the columns with "
     "the input names below (without \"--\") in any order, plus \"name\" passed through; a "
     "missing column or an empty cell takes the default. Out: one CSV row (UTF-8, CR LF) per "
     "route, in the list's order; a refused row carries \"line N: problem\" in \"error\""},
    {"report", CliCommand::Report, "FILE.dat [--encoding utf-8|cp932] [-o OUT.txt]",
     "the text report of a data file (UTF-8, or the CP932 bytes of the text file)"},
    {"csv", CliCommand::Csv, "FILE.dat [-o OUT.csv]", "the CSV worksheet of a data file (CP932)"},
    {"plan", CliCommand::Plan, "[PLAN-INPUTS] [--json]",
     "what to buy, and when, for the commute days of a period of up to two years: the cheapest "
     "mix of paper tickets, an IC card with ride points, coupon books and 1-, 3- and 6-month "
     "passes from any day, one sentence a line (each purchase on a line of its own), each way "
     "alone, and from how many commute days a month each pass pays"},
    {"holidays", CliCommand::Holidays, "YEAR",
     "the national holidays of Japan in YEAR (2000 to 2099), one a line: the date as YYYY-MM-DD, "
     "a space and the holiday's name"},
});

// One bit per command, from its enum value, so a set of commands fits in one unsigned. This holds
// only while every CliCommand value stays below the bit width of unsigned.
constexpr unsigned Bit(CliCommand command) {
  return 1u << static_cast<unsigned>(command);
}
// The commands that take the comparison inputs as options, given to every route-input option built
// in FindOption.
constexpr unsigned kInputCommands =
    Bit(CliCommand::Compare) | Bit(CliCommand::BreakEven) | Bit(CliCommand::Chart);

enum class OptionKind { Help, Version, Json, Output, Encoding, MaxTrips, Input, PlanInput };

// A fixed option's row, used both to recognise and check the option and to write its help line.
struct OptionSpec {
  std::string_view name;
  std::string_view shortName;  // "" for none
  OptionKind kind;
  unsigned commands;           // the commands that take it; 0 for --help and --version
  std::string_view helpValue;  // what its value looks like; "" for an option without one
  std::string_view helpText;   // what it does
};
// Only the options with fixed names are listed. Input options are recognised in FindOption from
// the route and plan input tables, and their help lines come from those tables too.
constexpr auto kOptions = std::to_array<OptionSpec>({
    {"--json", "", OptionKind::Json,
     Bit(CliCommand::Compare) | Bit(CliCommand::BreakEven) | Bit(CliCommand::Batch) |
         Bit(CliCommand::Plan),
     "", "the result as JSON (keys below)"},
    {"--output", "-o", OptionKind::Output,
     Bit(CliCommand::Report) | Bit(CliCommand::Csv) | Bit(CliCommand::Chart) |
         Bit(CliCommand::Batch),
     "FILE", "the file to write (else standard output)"},
    {"--encoding", "", OptionKind::Encoding, Bit(CliCommand::Report), "utf-8|cp932",
     "the report's encoding on standard output (utf-8)"},
    {"--max-trips", "", OptionKind::MaxTrips, Bit(CliCommand::Chart), "N",
     "the last trip count drawn, 1 to 180"},
    {"--help", "-h", OptionKind::Help, 0, "", "this text"},
    {"--version", "", OptionKind::Version, 0, "", "the program's name and version"},
});

// The emptiness check keeps an option without a short name from matching an empty argument.
// Without it, "" would count as --version in AsksForHelpOrVersion.
constexpr bool IsNamed(const OptionSpec& spec, std::string_view name) {
  return spec.name == name || (!spec.shortName.empty() && spec.shortName == name);
}

// True when `argument` spells an option of `kind`, long or short.
bool IsOptionOfKind(std::string_view argument, OptionKind kind) {
  // Looks at the fixed table only, so input options never count as a kind.
  return std::any_of(kOptions.begin(), kOptions.end(), [&](const OptionSpec& spec) {
    return spec.kind == kind && IsNamed(spec, argument);
  });
}

// An empty view for a command missing from kCommands.
std::string_view CommandNameOf(CliCommand command) {
  for (const CommandName& entry : kCommands) {
    if (entry.command == command) return entry.name;
  }
  return {};
}

// The option called `name` for `command`: the plan's inputs and the comparison's share some names
// (--tickets-per-book, --fares-per-book, --book-price).
std::optional<OptionSpec> FindOption(std::string_view name, CliCommand command) {
  // Fixed options are checked first, so an input can never shadow one of them.
  for (const OptionSpec& spec : kOptions) {
    if (IsNamed(spec, name)) return spec;
  }
  // Input options exist only in long form.
  if (!name.starts_with("--")) return std::nullopt;
  const std::string_view input = name.substr(2);
  // The inputs' lines in the help come from their own tables.
  const OptionSpec planInput{name, "", OptionKind::PlanInput, Bit(CliCommand::Plan), "", ""};
  // Under plan, a name shared with the route inputs goes to the plan. For example, --book-price
  // sets the plan's book price there and the comparison's under compare.
  if (command == CliCommand::Plan && IsPlanInputName(input)) return planInput;
  if (IsRouteInputName(input)) {
    return OptionSpec{name, "", OptionKind::Input, kInputCommands, "", ""};
  }
  // A plan-only name under another command still yields a spec, marked for plan only. ReadOption
  // then answers "compare does not take --first" rather than "unknown option".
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
      // Only these exact lowercase spellings are accepted.
      if (value != "utf-8" && value != "cp932") {
        return Refusal{"--encoding must be utf-8 or cp932, not " + Quoted(value)};
      }
      request.encoding = value == "cp932" ? CliEncoding::Cp932 : CliEncoding::Utf8;
      return std::nullopt;
    case OptionKind::MaxTrips: {
      // DecimalOnly keeps the digits plain; values below 1 or above kMaxTripCount are refused
      // along with text that does not parse.
      const std::optional<std::int32_t> maxTrips = ParseInteger(value, IntegerForms::DecimalOnly);
      if (!maxTrips || *maxTrips < 1 || *maxTrips > kMaxTripCount) {
        return Refusal{"--max-trips must be a whole number from 1 to " +
                       std::to_string(kMaxTripCount) + ", not " + Quoted(value)};
      }
      request.maxTrips = *maxTrips;
      return std::nullopt;
    }
    case OptionKind::Input: {
      // The flag is set before the value is checked. A refusal ends the parse anyway, so it only
      // matters when the value is taken, for CheckCombination's file-or-options rule.
      request.inputOptionsGiven = true;
      std::optional<Refusal> refusal = SetRouteInput(spec.name.substr(2), value, request.inputs);
      // The setter's message gets "--" in front, so it names the input as the option was spelled.
      if (refusal) refusal->message.insert(0, "--");
      return refusal;
    }
    case OptionKind::PlanInput: {
      const std::string_view input = spec.name.substr(2);
      // Marks a given first or last day, so that CompletePlanInputs does not replace it with its
      // default.
      if (input == "first") request.planFirstGiven = true;
      if (input == "last") request.planLastGiven = true;
      std::optional<Refusal> refusal = SetPlanInput(input, value, request.plan);
      if (refusal) refusal->message.insert(0, "--");
      return refusal;
    }
    case OptionKind::Help:
    case OptionKind::Version:
    case OptionKind::Json:
      // ReadOption handles these kinds before ApplyOption and never passes them here; the break
      // keeps the switch complete.
      break;
  }
  return std::nullopt;
}

// The one operand: the year of holidays, the input file of every other command.
std::optional<Refusal> TakeOperand(const std::string& operand, CliRequest& request) {
  // Every command but holidays takes at most one operand, as its input file. Whether that command
  // wants a file at all is left to CheckCombination.
  if (request.command != CliCommand::Holidays) {
    if (!request.inputFile.empty()) return Refusal{"one input file at most"};
    request.inputFile = operand;
    return std::nullopt;
  }
  // A holidayYear of 0 stands for no year yet. A year is stored only after it passes the range
  // check.
  if (request.holidayYear != 0) return Refusal{"holidays lists one year at most"};
  const std::optional<std::int32_t> year = ParseInteger(operand, IntegerForms::DecimalOnly);
  if (!year || *year < kFirstHolidayYear || *year > kLastHolidayYear) {
    return Refusal{"holidays needs a year from " + std::to_string(kFirstHolidayYear) + " to " +
                   std::to_string(kLastHolidayYear) + ", not " + Quoted(operand)};
  }
  request.holidayYear = *year;
  return std::nullopt;
}

// Refuses what each command needs and lacks, then the one rule shared by all commands: a data file
// and input options exclude each other. Holidays' operand goes to holidayYear, so its inputFile
// stays empty and passes that rule.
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
  // inputOptionsGiven is only set by route-input options, so plan inputs never meet this rule.
  if (!request.inputFile.empty() && request.inputOptionsGiven) {
    return Refusal{"give either a data file or input options, not both"};
  }
  return std::nullopt;
}

// --help and --version answer whatever else the command line holds (before a "--").
bool AsksForHelpOrVersion(const std::vector<std::string>& arguments, CliRequest& request) {
  // The scan stops at "--", so a file named "-h" after it stays an operand. The scan runs before
  // the command word is checked, so even an unknown command with --help prints the help.
  for (const std::string& argument : arguments) {
    if (argument == "--") break;
    if (IsOptionOfKind(argument, OptionKind::Help)) request.help = true;
    if (IsOptionOfKind(argument, OptionKind::Version)) request.version = true;
  }
  // With both asked, the help wins and the version line is not printed.
  if (request.help) request.version = false;
  return request.help || request.version;
}

// Applies the option at arguments[i], "--name value" (moving i on to the value) or
// "--name=value", or refuses it.
std::optional<Refusal> ReadOption(const std::vector<std::string>& arguments, std::size_t& i,
                                  CliRequest& request) {
  const std::string& argument = arguments[i];
  // '=' is sought only in a long option. For example, "--max-trips=30" gives name "--max-trips"
  // and value "30", and "--output=a=b.svg" splits at the first '=' into value "a=b.svg". A short
  // "-o=x" is looked up whole and refused as unknown.
  const std::size_t equals = argument.starts_with("--") ? argument.find('=') : std::string::npos;
  const std::string name = argument.substr(0, equals);
  const std::optional<std::string> inlineValue =
      equals == std::string::npos ? std::nullopt : std::optional(argument.substr(equals + 1));

  const std::optional<OptionSpec> spec = FindOption(name, request.command);
  if (!spec) return Refusal{"unknown option " + Quoted(name)};
  // An exact --help or --version never gets here, since AsksForHelpOrVersion answered it first;
  // only a spelling with "=", such as "--help=x", is left to refuse.
  if (spec->kind == OptionKind::Help || spec->kind == OptionKind::Version) {
    return Refusal{name + " takes no value"};
  }
  // The command's bit must be in the option's set. --help and --version have an empty set but were
  // refused just above.
  if ((spec->commands & Bit(request.command)) == 0) {
    return Refusal{std::string(CommandNameOf(request.command)) + " does not take " + name};
  }
  if (spec->kind == OptionKind::Json) {
    if (inlineValue) return Refusal{name + " takes no value"};
    request.json = true;
    return std::nullopt;
  }
  // A value taken from the next argument is taken whatever it looks like. For example, "-o -x.svg"
  // writes to "-x.svg". Advancing i makes the main loop skip it.
  if (!inlineValue && i + 1 >= arguments.size()) return Refusal{name + " needs a value"};
  const std::string value = inlineValue ? *inlineValue : arguments[++i];
  return ApplyOption(*spec, value, request);
}

}  // namespace

// The command words in kCommands' order.
std::vector<std::string> CliCommandNames() {
  std::vector<std::string> names;
  for (const CommandName& entry : kCommands) names.emplace_back(entry.name);
  return names;
}

// The names of the fixed options, long then short, followed by the route inputs and the plan
// inputs. Plan inputs that share a route input's name are skipped, so each name appears once.
std::vector<std::string> CliOptionNames() {
  std::vector<std::string> names;
  for (const OptionSpec& spec : kOptions) {
    names.emplace_back(spec.name);
    if (!spec.shortName.empty()) names.emplace_back(spec.shortName);
  }
  for (std::string_view input : kRouteInputNames) names.push_back("--" + std::string(input));
  for (std::string_view input : kPlanInputNames) {
    if (!IsRouteInputName(input)) names.push_back("--" + std::string(input));
  }
  return names;
}

// The usage lines, the command descriptions, the options, the inputs of both kinds, the JSON keys
// and the exit statuses, in that order, all laid out with AppendHelpEntry from the tables above.
std::string CliUsage() {
  std::string help;
  // The longest command word is computed at compile time. With the table above, that is
  // "breakeven" at 9 characters.
  constexpr std::size_t kCommandWidth =
      std::max_element(kCommands.begin(), kCommands.end(), [](const auto& a, const auto& b) {
        return a.name.size() < b.name.size();
      })->name.size();
  for (const CommandName& entry : kCommands) {
    // The first line is found by address and gets "Usage: "; the rest are indented by the same
    // seven characters.
    help += &entry == kCommands.data() ? "Usage: " : "       ";
    help += "tarvola-cli ";
    help += entry.name;
    // Pads each command word to one past the longest. For example, "csv" gets 9 + 1 - 3 = 7 spaces
    // and "breakeven" gets 1, so the operands line up.
    help.append(kCommandWidth + 1 - entry.name.size(), ' ');
    help += entry.helpOperands;
    help += '\n';
  }
  help += "       tarvola-cli --help | --version\n\n";
  for (const CommandName& entry : kCommands) {
    // The descriptions start two columns past the longest command word.
    AppendHelpEntry(help, entry.name, kCommandWidth + 2, entry.helpText);
  }

  constexpr std::size_t kTextColumn = 30;
  help += "\nOPTIONS\n";
  for (const OptionSpec& spec : kOptions) {
    std::string term = "  ";
    if (!spec.shortName.empty()) term += std::string(spec.shortName) + ", ";
    term += spec.name;
    if (!spec.helpValue.empty()) term += " " + std::string(spec.helpValue);
    std::string text;
    // Each option's text starts with the commands that take it, in kCommands' order. For example,
    // --encoding gets "report: ". --help and --version take no command and get no prefix.
    for (const CommandName& entry : kCommands) {
      if ((spec.commands & Bit(entry.command)) == 0) continue;
      text += (text.empty() ? "" : ", ") + std::string(entry.name);
    }
    if (!text.empty()) text += ": ";
    AppendHelpEntry(help, term, kTextColumn, text + std::string(spec.helpText));
  }

  help += '\n';
  AppendHelpEntry(help, "", 0,
                  "INPUTS (defaults are the window's start values). These, and the cells of a "
                  "batch list, are taken as the window would take them from a data file, one "
                  "control after the other with the window's rules (fares per book above tickets "
                  "per book, for one, come down to the tickets); --json shows the inputs so "
                  "taken.");
  // An input's line: "--name VALUE", then what it is and, in brackets, its default.
  const auto appendInput = [&help](std::string_view name, std::string_view value,
                                   std::string_view text, std::string_view start) {
    // The option spelled as typed with its value form, then the text with the default in brackets.
    AppendHelpEntry(help, "  --" + std::string(name) + " " + std::string(value), kTextColumn,
                    std::string(text) + " (" + std::string(start) + ")");
  };
  for (const ComparisonInputRow& row : kComparisonInputRows) {
    // An input that starts empty shows "empty" as its default rather than empty brackets.
    appendInput(row.routeName, row.helpValue, row.helpText,
                row.startText.empty() ? "empty" : row.startText);
  }
  AppendHelpEntry(help, "", 0,
                  "PLAN-INPUTS (plan only). Dates are YYYY-MM-DD from 2000-01-01 to 2099-12-31; "
                  "an empty price means that way is not sold, and something must be.");
  for (const PlanInputRow& row : kPlanInputRows) {
    appendInput(row.name, row.helpValue, row.helpText, row.helpDefault);
  }

  help += '\n';
  AppendHelpEntry(help, "", 0,
                  "Options take \"--name value\" or \"--name=value\"; \"--\" ends the options, "
                  "so that a file named like an option can follow:");
  help += "  tarvola-cli compare -- -x.dat\n";
  help += '\n';
  help += R"(--json keys (lower camel case, stable):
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
             a validity without end, or a pass that never pays)";
  help += "\n\n";
  AppendHelpEntry(help, "", 0,
                  "Exit status: 0 done, 1 a file could not be read or written, 2 a wrong command "
                  "line.");
  return help;
}

std::string CliVersionLine() {
  return "tarvola-cli (" + std::string(AppCaption) + ") " + std::string(AppVersion) + "\n";
}

// The order matters: the default last day is derived from the first day, so a first day given
// without a last day moves the default last day with it. Dates are filled in before
// CheckPlanInputs, whose messages are prefixed "--" to name the options.
std::optional<Refusal> CompletePlanInputs(CliRequest& request, const CivilDate& today) {
  PlanInputs& plan = request.plan;
  if (!request.planFirstGiven) plan.first = DefaultPlanFirst(today);
  if (!request.planLastGiven) plan.last = DefaultPlanLast(plan.first);
  return CheckPlanInputs(plan, "--");
}

CliParseResult ParseCliArguments(const std::vector<std::string>& arguments) {
  CliRequest request;
  // An empty command line is refused before the help scan, so it never prints the help.
  if (arguments.empty()) return {std::nullopt, Refusal{"a command is missing"}};
  if (AsksForHelpOrVersion(arguments, request)) return {request, std::nullopt};
  const std::string& first = arguments[0];
  const auto command =
      std::find_if(kCommands.begin(), kCommands.end(),
                   [&first](const CommandName& entry) { return entry.name == first; });
  // The first argument must be a command word exactly; an option there is refused as an unknown
  // command unless it asked for help or the version.
  if (command == kCommands.end())
    return {std::nullopt, Refusal{"unknown command " + Quoted(first)}};
  request.command = command->command;

  bool optionsEnded = false;
  for (std::size_t i = 1; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    // Only the first "--" ends the options; a later one is taken as an operand.
    if (!optionsEnded && argument == "--") {
      optionsEnded = true;
      continue;
    }
    // A lone "-", and any argument not starting with '-', is an operand, as is everything after
    // "--".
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
  // Combinations are checked only once every argument is read, since an operand or option that
  // satisfies a need may come after the option that needs it.
  if (std::optional<Refusal> refusal = CheckCombination(request)) {
    return {std::nullopt, std::move(refusal)};
  }
  // Option-given inputs pass through InputsAsLoaded, so they end up as a data file with the same
  // figures would leave them, as the INPUTS help describes.
  request.inputs = InputsAsLoaded(request.inputs);
  return {request, std::nullopt};
}

}  // namespace tarvola
