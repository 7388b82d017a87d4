// The plan window's texts, whose they are, and the plan or the refusal they give.
#include "ui/plan_form.h"

#include "ui/accessible_texts.h"

#include <algorithm>
#include <cctype>
#include <utility>

namespace tarvola {
namespace {

namespace texts = accessible_texts;

// Pairs an input's name with the description whose name and description fields InputsMessage puts
// into messages.
struct InputWords {
  std::string_view input;
  const texts::Description& words;
};

// How the window names each input in a message: as its control is named.
const InputWords kInputWords[] = {
    {"first", texts::PlanFirst},
    {"last", texts::PlanLast},
    {"weekdays", texts::PlanWeekdays},
    {"holidays", texts::PlanHolidaysOff},
    {"off", texts::PlanDaysOff},
    {"extra", texts::PlanExtraDays},
    {"rides-per-day", texts::PlanRidesPerDay},
    {"ic-fare", texts::PlanIcFare},
    {"points", texts::PlanPoints},
    {"ticket-fare", texts::PlanTicketFare},
    {"tickets-per-book", texts::PlanTicketsPerBook},
    {"fares-per-book", texts::PlanFaresPerBook},
    {"book-price", texts::PlanBookPrice},
    {"book-months", texts::PlanBookMonths},
    {"pass-1m", texts::PlanPass1},
    {"pass-3m", texts::PlanPass3},
    {"pass-6m", texts::PlanPass6},
};

// Only the counts are compared, so each name in kPlanInputNames must still appear here by hand.
static_assert(std::size(kInputWords) == kPlanInputNames.size());

// The input must be in kInputWords: the result of find_if is dereferenced without a check against
// the end.
const texts::Description& WordsFor(std::string_view input) {
  const auto* found = std::find_if(std::begin(kInputWords), std::end(kInputWords),
                                   [&](const InputWords& entry) { return entry.input == input; });
  return found->words;
}

// Used when no fare, book of tickets or pass has been entered.
constexpr std::string_view kNothingSold =
    "買えるものがありません。ICカードの運賃、切符の運賃、回数券、定期券の値段のどれかを入れてくださ"
    "い"
    "。";

// The inputs a rule across inputs names, in the order it names them. Its message is the
// companion's; the window names the inputs in its own words instead.
constexpr std::string_view kNameMark = "\x01";

// For each table entry, takes the first "\x01" + name that is not followed by a letter, a digit or
// '-', so each input is found at most once; for example "\x01last … \x01first" gives {"last",
// "first"}, and "\x01off-peak" gives nothing.
std::vector<std::string_view> NamedInputs(std::string_view message) {
  std::vector<std::pair<std::size_t, std::string_view>> found;
  for (const InputWords& entry : kInputWords) {
    const std::string marked = std::string(kNameMark) + std::string(entry.input);
    for (std::size_t at = message.find(marked); at != std::string_view::npos;
         at = message.find(marked, at + 1)) {
      // "\x01off" is not the start of a longer name.
      const std::size_t end = at + marked.size();
      if (end < message.size() &&
          (std::isalnum(static_cast<unsigned char>(message[end])) || message[end] == '-')) {
        continue;
      }
      found.emplace_back(at, entry.input);
      break;
    }
  }
  // The pairs sort by position first, so the inputs come back in the order the message names them.
  std::sort(found.begin(), found.end());
  std::vector<std::string_view> inputs;
  for (const auto& [at, input] : found) inputs.push_back(input);
  return inputs;
}

// 「最後の日」と「最初の日」を確かめてください。最後の日は、最初の日から数えて731日目まで。...
// The descriptions say what each takes, the rules across inputs included.
std::string InputsMessage(const std::vector<std::string_view>& inputs) {
  // First the inputs' names, each quoted and joined, then one sentence per input giving its name
  // and description.
  std::string message;
  for (std::size_t index = 0; index < inputs.size(); ++index) {
    if (index > 0) message += "と";
    message += "「";
    message += WordsFor(inputs[index]).name;
    message += "」";
  }
  message += "を確かめてください。";
  for (const std::string_view input : inputs) {
    const texts::Description& words = WordsFor(input);
    message += words.name;
    message += "は、";
    message += words.description;
    message += "。";
  }
  return message;
}

// These two inputs are kept as a pair: setting either one makes both the user's.
bool IsBookPrice(std::string_view name) {
  return name == "fares-per-book" || name == "book-price";
}

}  // namespace

PlanForm::PlanForm() {
  // With no input set by the user yet, every text becomes its start text.
  SetStartValues(PlanInputs{});
}

// Gives kInputCount for a name not in kPlanInputNames, which each caller checks.
std::size_t PlanForm::IndexOf(std::string_view name) {
  return static_cast<std::size_t>(std::find(kPlanInputNames.begin(), kPlanInputNames.end(), name) -
                                  kPlanInputNames.begin());
}

void PlanForm::SetStartValues(const PlanInputs& start) {
  start_ = start;
  for (std::size_t index = 0; index < kInputCount; ++index) {
    // Texts the user set stay; only the others follow the new start values.
    if (!users_[index]) texts_[index] = PlanInputText(kPlanInputNames[index], start_);
  }
}

void PlanForm::SetUserText(std::string_view name, std::string text) {
  const std::size_t index = IndexOf(name);
  // Unknown names are ignored.
  if (index == kInputCount) return;
  texts_[index] = std::move(text);
  users_[index] = true;
  // Marking the partner too keeps SetStartValues from replacing its text, which stays as it was.
  if (IsBookPrice(name)) {
    users_[IndexOf("fares-per-book")] = true;
    users_[IndexOf("book-price")] = true;
  }
}

void PlanForm::TakeKeptValues(std::span<const ProfileEntry> kept) {
  for (const ProfileEntry& entry : kept) {
    PlanInputs scratch;
    // Parsing into a scratch value only checks the text: unknown names and texts that SetPlanInput
    // refuses are skipped.
    if (IndexOf(entry.key) == kInputCount || SetPlanInput(entry.key, entry.value, scratch)) {
      continue;
    }
    SetUserText(entry.key, entry.value);
  }
}

const std::string& PlanForm::Text(std::string_view name) const {
  // Unknown names get a reference to this static empty string.
  static const std::string kNone;
  const std::size_t index = IndexOf(name);
  return index == kInputCount ? kNone : texts_[index];
}

bool PlanForm::IsUsers(std::string_view name) const {
  const std::size_t index = IndexOf(name);
  return index != kInputCount && users_[index];
}

// Entries come in the order of kPlanInputNames.
std::vector<ProfileEntry> PlanForm::UsersValues() const {
  std::vector<ProfileEntry> values;
  for (std::size_t index = 0; index < kInputCount; ++index) {
    if (users_[index]) values.push_back({std::string(kPlanInputNames[index]), texts_[index]});
  }
  return values;
}

std::optional<Refusal> PlanForm::CalcPlan(CommutePlanResult& result) const {
  PlanInputs inputs;
  for (std::size_t index = 0; index < kInputCount; ++index) {
    // The first text that fails to parse ends the calculation, and the message names that input
    // alone.
    if (SetPlanInput(kPlanInputNames[index], texts_[index], inputs)) {
      return Refusal{InputsMessage({kPlanInputNames[index]})};
    }
  }
  // Passing kNameMark makes the refusal mark each input it names, which NamedInputs then finds.
  if (std::optional<Refusal> refusal = CheckPlanInputs(inputs, kNameMark)) {
    // When nothing can be bought, this message replaces the refusal, whatever the refusal said.
    if (!inputs.icFare && !inputs.ticketFare && !inputs.ticketsPerBook && !inputs.pass1Month &&
        !inputs.pass3Months && !inputs.pass6Months) {
      return Refusal{std::string(kNothingSold)};
    }
    const std::vector<std::string_view> named = NamedInputs(refusal->message);
    // A message that names no input is passed on as it is.
    return Refusal{named.empty() ? refusal->message : InputsMessage(named)};
  }
  std::optional<CommutePlanResult> plan = CalcCommutePlan(CommutePlanInputsOf(inputs));
  if (!plan) return Refusal{"この入力では通勤プランを計算できません。"};
  // `result` is written only on success; each refusal leaves it unchanged.
  result = std::move(*plan);
  return std::nullopt;
}

}  // namespace tarvola
