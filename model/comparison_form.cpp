// The input rules of the comparison window, run on plain state so that the window, the
// command-line companion and the tests share them.
#include "model/comparison_form.h"

#include "model/comparison_inputs_table.h"

#include "core/text_reading.h"

#include <algorithm>
#include <initializer_list>
#include <optional>
#include <string>

namespace tarvola {
namespace {

// An input takes input on a white ground and is greyed to the button face while disabled.
template <typename Input>
void EnableInput(Input& input, bool enabled) {
  // Works on any state with enabled and color fields, here EditState and TripKindState. Once a
  // rule has run on an input, its colour is White or ButtonFace and never the Window colour that
  // the constructor gives LabeledEdit1.
  input.enabled = enabled;
  input.color = enabled ? InputColor::White : InputColor::ButtonFace;
}

// These are the captions shown before the first calculation, in LabelId order. Recalculate
// replaces all five captions but leaves each label's enabled flag alone.
constexpr const char* kInitialLabelCaptions[kLabelCount] = {
    "円。",
    "枚分は、回数券冊(枚)で円、残りが枚で円、合計円。",
    "往復 0.0回分（片道.0.0回分）の、 0円。",
    "回数券で節約になるのは、円。",
    "定期券で節約になるのは、0円。",
};

// Backspace as a character code, the one non-digit that the key filter lets through.
constexpr char32_t kBackspace = 8;

// Each id's underlying value is its slot in the matching array, so these arrays are indexed in
// enum order.
int Index(EditId id) {
  return static_cast<int>(id);
}
int Index(SpinId id) {
  return static_cast<int>(id);
}
int Index(LabelId id) {
  return static_cast<int>(id);
}
int Index(ResultCommand id) {
  return static_cast<int>(id);
}

// A spin edit holds a valid position when its text is a decimal whole number inside the spin's
// limits.
bool ReadSpinText(std::string_view text, const SpinState& spin, std::int16_t& position) {
  // Only decimal digits are read. Any text outside min to max leaves position untouched, so the
  // spin keeps its last position. For example, "0" is refused by all three spins, since each has a
  // minimum of 1.
  const std::optional<std::int32_t> value = ParseInteger(text, IntegerForms::DecimalOnly);
  if (!value || *value < spin.min || *value > spin.max) return false;
  // The cast cannot lose anything, because the value was just checked against limits that are
  // themselves int16_t.
  position = static_cast<std::int16_t>(*value);
  return true;
}

}  // namespace

std::int16_t SpinState::PositionFor(std::int32_t value) const {
  // The value is truncated to 16 bits and then clamped. For example, 70000 keeps its low bits as
  // 4464 and clamps to max; 65537 becomes 1; -1 stays -1 and clamps to min.
  const auto wrapped = static_cast<std::int16_t>(static_cast<std::uint16_t>(value));
  return std::clamp(wrapped, min, max);
}

ComparisonForm::ComparisonForm() {
  // The fare is the one input open at start; the others wait for it.
  for (const EditId edit : kAllEdits) {
    // The table row gives the edit's start text and its typing limit, so a start value changes in
    // one place.
    const ComparisonInputRow& row = InputRowOf(edit);
    const bool open = edit == EditId::LabeledEdit1;
    edits_[Index(edit)] = {std::string(row.startText), open,
                           open ? InputColor::Window : InputColor::ButtonFace, row.typingLimit};
  }

  // Fields are position, min, max, enabled and edit. All three spins start disabled, and each
  // start position matches its edit's start text, which the input table's static_assert checks.
  spins_[Index(SpinId::UpDown2)] = {kStartTripCount, 1, kMaxTripCount, false, EditId::LabeledEdit2};
  spins_[Index(SpinId::UpDown3)] = {kStartFaresPerBook, 1, kMaxBookFigure, false,
                                    EditId::LabeledEdit3};
  spins_[Index(SpinId::UpDown4)] = {kStartTicketsPerBook, 1, kMaxBookFigure, false,
                                    EditId::LabeledEdit4};

  tripKind_ = {kStartTripKind, std::string(TripKindWord(kStartTripKind)), false,
               InputColor::ButtonFace};
  // Exactly one of the two radio buttons starts checked.
  radio1_ = {kStartFaresMode, false};
  radio2_ = {!kStartFaresMode, false};
  for (int i = 0; i < kLabelCount; ++i) labels_[i] = {kInitialLabelCaptions[i], false};
  button1_ = {kCloseCaption, false};
}

// Only ASCII 0 to 9 pass, so full-width digits and minus signs are refused as well.
bool ComparisonForm::LabeledEdit1KeyPress(char32_t typed) {
  return (typed >= U'0' && typed <= U'9') || typed == kBackspace;
}

void ComparisonForm::SetEditText(EditId edit, std::string_view text) {
  EditState& state = MutableEdit(edit);
  // Returning on equal text keeps a rule from running without a change. It also ends the recursion
  // when a rule writes the edit it belongs to, as LabeledEdit3Change does through SetSpinPosition.
  if (state.text == text) return;
  state.text = text;
  // The spin takes the new text before the rule runs, so the rule and its recalculation read the
  // new position.
  TakeSpinText(edit);
  RunChangeRule(edit);
}

void ComparisonForm::StepSpin(SpinId spin, int delta) {
  const std::int16_t current = SpinPosition(spin);
  const SpinState& state = Spin(spin);
  // The sum is taken in 64 bits so that a large delta cannot overflow. For example, position 179
  // with delta +5 and max 180 gives 180, with no wrap.
  const std::int64_t stepped =
      std::clamp<std::int64_t>(std::int64_t{current} + delta, state.min, state.max);
  SetSpinPosition(spin, static_cast<int>(stepped));
}

void ComparisonForm::SetSpinPosition(SpinId spin, int position) {
  const std::int16_t current = SpinPosition(spin);
  SpinState& state = MutableSpin(spin);
  const std::int16_t clamped = state.PositionFor(position);
  // This compares against the position before the call. An unchanged clamped value writes nothing
  // and runs no rule.
  if (clamped == current) return;
  state.position = clamped;
  // Writing the text re-enters SetEditText. TakeSpinText parses it back to the same position, and
  // the edit's change rule runs.
  SetEditText(state.edit, std::to_string(clamped));
}

void ComparisonForm::PickTripKind(int index) {
  const tarvola::TripKind kind = TripKindFromIndex(index);
  // An index that yields None, or the kind already selected, runs no rule.
  if (kind == TripKind::None || kind == tripKind_.kind) return;
  tripKind_.kind = kind;
  tripKind_.text = TripKindWord(kind);
  ComboBox1Change();
}

void ComparisonForm::EditTripKindText(std::string_view text, bool characterTyped) {
  // The selection is cleared first. Deleting or pasting text therefore leaves nothing selected,
  // even when the text spells a whole item.
  tripKind_.kind = TripKind::None;
  tripKind_.text = text;
  if (characterTyped && !text.empty()) {
    // The first item, in kTripKindItems order, whose word begins with the text wins, and its full
    // word replaces the text.
    for (const tarvola::TripKind kind : kTripKindItems) {
      if (TripKindWord(kind).starts_with(text)) {
        tripKind_.kind = kind;
        tripKind_.text = TripKindWord(kind);
        break;
      }
    }
  }
  ComboBox1Change();
}

// No rule runs here. A caller must call Recalculate for the change to reach the results.
void ComparisonForm::SetTripKind(tarvola::TripKind kind) {
  tripKind_.kind = kind;
  tripKind_.text = TripKindWord(kind);
}

// The other button is unchecked directly, so only the newly checked button's click rule runs.
void ComparisonForm::CheckRadioButton1() {
  if (radio1_.checked) return;
  radio1_.checked = true;
  radio2_.checked = false;
  RadioButton1Click();
}

void ComparisonForm::CheckRadioButton2() {
  if (radio2_.checked) return;
  radio2_.checked = true;
  radio1_.checked = false;
  RadioButton2Click();
}

void ComparisonForm::Clear1Click() {
  // Clearing the fare runs LabeledEdit1Change's disabling branch, which empties the pass and
  // book-price edits. The recorded effects end up in this order: FocusLabeledEdit1, then
  // CaretToEndLabeledEdit2 (only if the trips text changed), then ResetWindowCaption. Edits 3 and
  // 4 keep their texts.
  SetEditText(EditId::LabeledEdit1, "");
  effects_.push_back(FormEffect::FocusLabeledEdit1);
  SetEditText(EditId::LabeledEdit2, "10");
  effects_.push_back(FormEffect::ResetWindowCaption);
}

void ComparisonForm::LabeledEdit1Change() {
  // These references point into a std::array, so they stay valid through the nested rules that the
  // SetEditText calls below run.
  EditState& edit2 = MutableEdit(EditId::LabeledEdit2);
  EditState& edit3 = MutableEdit(EditId::LabeledEdit3);
  EditState& edit4 = MutableEdit(EditId::LabeledEdit4);
  EditState& edit5 = MutableEdit(EditId::LabeledEdit5);
  EditState& edit6 = MutableEdit(EditId::LabeledEdit6);
  SpinState& spin2 = MutableSpin(SpinId::UpDown2);
  SpinState& spin3 = MutableSpin(SpinId::UpDown3);
  SpinState& spin4 = MutableSpin(SpinId::UpDown4);
  const auto setLabels = [this](std::initializer_list<LabelId> ids, bool enabled) {
    for (LabelId id : ids) labels_[Index(id)].enabled = enabled;
  };
  // Any fare that reads as a nonzero number opens the other inputs.
  if (TextToInteger(Edit(EditId::LabeledEdit1).text) != 0) {
    EnableInput(tripKind_, true);
    EnableInput(edit2, true);
    spin2.enabled = true;
    setLabels({LabelId::Label1}, true);
    radio1_.enabled = true;
    radio2_.enabled = true;
    const bool faresMode = radio1_.checked;
    // In fares mode the fares-per-book edit and spin are open and the book-price edit is closed;
    // in amount mode it is the other way round.
    EnableInput(edit3, faresMode);
    spin3.enabled = faresMode;
    EnableInput(edit6, !faresMode);
    EnableInput(edit4, true);
    spin4.enabled = true;
    setLabels({LabelId::Label2, LabelId::Label4}, true);
    EnableInput(edit5, true);
    setLabels({LabelId::Label3, LabelId::Label5}, true);
    // Only the context menu's clear command follows the fare here.
    commands_[Index(ResultCommand::Clear1)] = true;
  } else {
    EnableInput(tripKind_, false);
    EnableInput(edit2, false);
    spin2.enabled = false;
    setLabels({LabelId::Label1}, false);
    // This must come before edit3 and spin3 are disabled. If radio 2 was checked,
    // RadioButton1Click re-enables them, and the two lines below close them again.
    CheckRadioButton1();
    radio1_.enabled = false;
    EnableInput(edit3, false);
    spin3.enabled = false;
    EnableInput(edit4, false);
    spin4.enabled = false;
    radio2_.enabled = false;
    // Emptying edits 6 and 5 runs their change rules. Emptying the pass edit disables all fourteen
    // commands and resets the close button.
    SetEditText(EditId::LabeledEdit6, "");
    EnableInput(edit6, false);
    setLabels({LabelId::Label2, LabelId::Label4}, false);
    SetEditText(EditId::LabeledEdit5, "");
    EnableInput(edit5, false);
    setLabels({LabelId::Label3, LabelId::Label5}, false);
    commands_[Index(ResultCommand::Clear1)] = false;
  }
  Recalculate();
}

void ComparisonForm::ComboBox1Change() {
  // Keep the number of one-way rides of the last calculation.
  const std::int32_t rides = calculation_.rideCount;
  // A one-way trip count equals the rides, and any other kind halves them. For example, 20 rides
  // give 10 trips and 21 give 10. Zero rides clamp to the spin's minimum of 1.
  SetSpinPosition(SpinId::UpDown2, tripKind_.kind == TripKind::OneWay ? rides : rides / 2);
  // If the position changed, the nested LabeledEdit2Change has already recorded its caret effect
  // ahead of this focus effect.
  effects_.push_back(FormEffect::FocusLabeledEdit2);
  Recalculate();
}

void ComparisonForm::LabeledEdit2Change() {
  effects_.push_back(FormEffect::CaretToEndLabeledEdit2);
  Recalculate();
}

void ComparisonForm::RadioButton1Click() {
  EnableInput(MutableEdit(EditId::LabeledEdit3), true);
  MutableSpin(SpinId::UpDown3).enabled = true;
  // The book-price text is kept while it is disabled. CurrentInputs still passes it, and faresMode
  // tells the calculation which one to use.
  EnableInput(MutableEdit(EditId::LabeledEdit6), false);
  Recalculate();
}

void ComparisonForm::RadioButton2Click() {
  EnableInput(MutableEdit(EditId::LabeledEdit3), false);
  MutableSpin(SpinId::UpDown3).enabled = false;
  EditState& edit6 = MutableEdit(EditId::LabeledEdit6);
  EnableInput(edit6, true);
  // A book price is proposed only when the edit reads as zero. For example, 10 fares per book with
  // a last-calculated fare of 230 writes "2300", which runs LabeledEdit3Change as LabeledEdit6's
  // rule.
  if (TextToInteger(edit6.text) == 0) {
    // The book price the fares mode implied, exact even where it exceeds 32 bits.
    const std::int64_t proposal =
        std::int64_t{SpinPosition(SpinId::UpDown3)} * calculation_.fareYen;
    SetEditText(EditId::LabeledEdit6, std::to_string(proposal));
  }
  Recalculate();
}

void ComparisonForm::LabeledEdit3Change() {
  const std::int16_t ticketsPerBook = SpinPosition(SpinId::UpDown4);
  // Fares per book may not exceed tickets per book. For example, with 11 tickets, typing 12 fares
  // pulls UpDown3 back to 11. The write re-enters this rule once, and the second pass finds the
  // positions already equal.
  if (SpinPosition(SpinId::UpDown3) >= ticketsPerBook) {
    SetSpinPosition(SpinId::UpDown3, ticketsPerBook);
  }
  Recalculate();
}

void ComparisonForm::LabeledEdit4Change() {
  // Only in fares mode are tickets pushed up to the fares. For example, with 10 fares, typing 8
  // tickets sets UpDown4 to 10.
  if (radio1_.checked) {
    const std::int16_t faresPerBook = SpinPosition(SpinId::UpDown3);
    if (SpinPosition(SpinId::UpDown4) <= faresPerBook) {
      SetSpinPosition(SpinId::UpDown4, faresPerBook);
    }
  }
  Recalculate();
}

void ComparisonForm::LabeledEdit5Change() {
  constexpr ResultCommand kMainMenu[] = {
      ResultCommand::Copy1,   ResultCommand::TXT1,  ResultCommand::Mail1, ResultCommand::CSV1,
      ResultCommand::SaveAs1, ResultCommand::Save3, ResultCommand::Clear0};
  constexpr ResultCommand kContextMenu[] = {
      ResultCommand::Copy2,    ResultCommand::TXT2,  ResultCommand::Mail2, ResultCommand::CSV2,
      ResultCommand::SaveAs1p, ResultCommand::Save4, ResultCommand::Clear1};
  const auto setCommands = [this](const auto& commands, bool enabled) {
    for (ResultCommand command : commands) commands_[Index(command)] = enabled;
  };

  // The test is whether the pass text is empty, not its value, so "0" still enables every command.
  if (!Edit(EditId::LabeledEdit5).text.empty()) {
    effects_.push_back(FormEffect::CaretToEndLabeledEdit5);
    setCommands(kMainMenu, true);
    setCommands(kContextMenu, true);
  } else {
    setCommands(kMainMenu, false);
    // The close button is reset before recalculating, so a verdict returns at once if the
    // calculation still gives one.
    button1_ = {kCloseCaption, false};
    setCommands(kContextMenu, false);
  }
  Recalculate();
}

const EditState& ComparisonForm::Edit(EditId edit) const {
  return edits_[Index(edit)];
}

const SpinState& ComparisonForm::Spin(SpinId spin) const {
  return spins_[Index(spin)];
}

std::int16_t ComparisonForm::SpinPosition(SpinId spin) const {
  return Spin(spin).position;
}

const LabelState& ComparisonForm::Label(LabelId label) const {
  return labels_[Index(label)];
}

bool ComparisonForm::CommandEnabled(ResultCommand command) const {
  return commands_[Index(command)];
}

// Counts come from the spins, not the edit texts, so an invalid spin text yields the last valid
// position. The fare and book-price texts are both passed whatever the mode.
ComparisonInputs ComparisonForm::CurrentInputs() const {
  ComparisonInputs inputs;
  inputs.fareText = Edit(EditId::LabeledEdit1).text;
  inputs.tripKind = tripKind_.kind;
  inputs.tripCount = SpinPosition(SpinId::UpDown2);
  inputs.faresMode = radio1_.checked;
  inputs.faresPerBook = SpinPosition(SpinId::UpDown3);
  inputs.ticketsPerBook = SpinPosition(SpinId::UpDown4);
  inputs.bookPriceText = Edit(EditId::LabeledEdit6).text;
  inputs.passPriceText = Edit(EditId::LabeledEdit5).text;
  return inputs;
}

std::vector<FormEffect> ComparisonForm::TakeEffects() {
  std::vector<FormEffect> taken;
  // Swapping leaves effects_ empty, so each effect is handed over once.
  taken.swap(effects_);
  return taken;
}

EditState& ComparisonForm::MutableEdit(EditId edit) {
  return edits_[Index(edit)];
}

SpinState& ComparisonForm::MutableSpin(SpinId spin) {
  return spins_[Index(spin)];
}

void ComparisonForm::TakeSpinText(EditId edit) {
  // LabeledEdit1, 5 and 6 have no spin bound to them, so for those edits the loop changes nothing.
  for (SpinState& spin : spins_) {
    if (spin.edit != edit) continue;
    std::int16_t position = 0;
    // Text that is not a whole number inside the limits leaves the spin's previous position in
    // place.
    if (ReadSpinText(Edit(edit).text, spin, position)) spin.position = position;
  }
}

void ComparisonForm::RunChangeRule(EditId edit) {
  switch (edit) {
    case EditId::LabeledEdit1:
      LabeledEdit1Change();
      break;
    case EditId::LabeledEdit2:
      LabeledEdit2Change();
      break;
    case EditId::LabeledEdit3:
    // The book-price edit shares the fares-per-book rule.
    case EditId::LabeledEdit6:
      LabeledEdit3Change();
      break;
    case EditId::LabeledEdit4:
      LabeledEdit4Change();
      break;
    case EditId::LabeledEdit5:
      LabeledEdit5Change();
      break;
  }
}

void ComparisonForm::Recalculate() {
  // The result is kept in calculation_. ComboBox1Change reads its ride count and RadioButton2Click
  // reads its fare at the next rule.
  calculation_ = CalcCouponTickets(CurrentInputs());
  labels_[Index(LabelId::Label1)].caption = calculation_.label1;
  labels_[Index(LabelId::Label2)].caption = calculation_.label2;
  labels_[Index(LabelId::Label4)].caption = calculation_.label4;
  labels_[Index(LabelId::Label3)].caption = calculation_.label3;
  labels_[Index(LabelId::Label5)].caption = calculation_.label5;
  // Without a verdict, the button keeps whatever caption and weight it already had.
  if (calculation_.hasVerdict) {
    button1_.bold = true;
    button1_.caption = calculation_.verdict;
  }
}

}  // namespace tarvola
