// The input model of the main window: control states, input rules and result commands, no Qt.
//
// ComparisonForm holds what every control of the comparison shows and runs the rules of the inputs
// with the event semantics of the controls they came from:
//   - an edit's change rule runs whenever its text really changes (typing, pasting, a spin writing
//     its position, the program assigning a text), nested inside whatever changed it;
//   - a spin keeps a 16-bit position inside its limits, steps without wrapping and writes every
//     new position into its edit; reading it takes the edit's text only when that is a whole
//     number inside the limits;
//   - a radio button that becomes checked runs its click rule and unchecks the other silently;
//   - the trip-kind box runs its rule when the user picks or edits; the program setting its
//     index runs nothing.
// Every rule ends with the recalculation of the comparison. Focus requests and caret placement
// are recorded as effects for the view to carry out.
#pragma once

#include "core/comparison.h"

#include <array>
#include <cstdint>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

namespace tarvola {

// The six number edits, by their names in the window.
enum class EditId {
  LabeledEdit1,  // the one-way fare, yen
  LabeledEdit2,  // the number of trips (with UpDown2)
  LabeledEdit3,  // a coupon book's price as a number of fares (with UpDown3)
  LabeledEdit4,  // the tickets in one coupon book (with UpDown4)
  LabeledEdit5,  // the pass price, yen
  LabeledEdit6   // a coupon book's price as an amount, yen
};
inline constexpr EditId kAllEdits[] = {EditId::LabeledEdit1, EditId::LabeledEdit2,
                                       EditId::LabeledEdit3, EditId::LabeledEdit4,
                                       EditId::LabeledEdit5, EditId::LabeledEdit6};
inline constexpr int kEditCount = static_cast<int>(std::size(kAllEdits));

// The three spins, each stepping the edit named in its comment.
enum class SpinId {
  UpDown2,  // the trips, LabeledEdit2: 1 to 180
  UpDown3,  // the fares per book, LabeledEdit3: 1 to 100
  UpDown4   // the tickets per book, LabeledEdit4: 1 to 100
};
inline constexpr SpinId kAllSpins[] = {SpinId::UpDown2, SpinId::UpDown3, SpinId::UpDown4};
inline constexpr int kSpinCount = static_cast<int>(std::size(kAllSpins));

// The five result sentences, top to bottom.
enum class LabelId {
  Label1,  // what ordinary tickets cost: "4,600円。"
  Label2,  // what the coupon books cost: books, the rest by ticket, the total
  Label3,  // the pass: how many trips its price is worth, and the price
  Label4,  // what the coupon books save against ordinary tickets
  Label5   // what the pass saves against ordinary tickets
};
inline constexpr LabelId kAllLabels[] = {LabelId::Label1, LabelId::Label2, LabelId::Label3,
                                         LabelId::Label4, LabelId::Label5};
inline constexpr int kLabelCount = static_cast<int>(std::size(kAllLabels));

// The fourteen menu items that the rules switch together: seven of the File menu and their
// twins in the context menu, in the same order.
enum class ResultCommand {
  Copy1,     // File > results (Save3) > copy the results to the clipboard
  TXT1,      // File > results > save them as a text report
  Mail1,     // File > results > hand them to the mail program
  CSV1,      // File > results > export the CSV worksheet
  SaveAs1,   // File > save the inputs as a data file
  Save3,     // File > the results submenu itself
  Clear0,    // File > clear the inputs
  Copy2,     // context menu: as Copy1
  TXT2,      // context menu: as TXT1
  Mail2,     // context menu: as Mail1
  CSV2,      // context menu: as CSV1
  SaveAs1p,  // context menu: as SaveAs1
  Save4,     // context menu: as Save3
  Clear1,    // context menu: as Clear0
};
inline constexpr ResultCommand kAllResultCommands[] = {
    ResultCommand::Copy1,   ResultCommand::TXT1,  ResultCommand::Mail1,  ResultCommand::CSV1,
    ResultCommand::SaveAs1, ResultCommand::Save3, ResultCommand::Clear0, ResultCommand::Copy2,
    ResultCommand::TXT2,    ResultCommand::Mail2, ResultCommand::CSV2,   ResultCommand::SaveAs1p,
    ResultCommand::Save4,   ResultCommand::Clear1};
inline constexpr int kResultCommandCount = static_cast<int>(std::size(kAllResultCommands));

// Background colour of an input: the window colour (never changed), white when a rule enables
// it, the button face when a rule disables it.
enum class InputColor { Window, White, ButtonFace };

struct EditState {
  std::string text;
  bool enabled = false;
  InputColor color = InputColor::ButtonFace;
  int maxLength = 0;  // limits typing only; text set by the program may be longer
};

struct SpinState {
  std::int16_t position = 1;
  std::int16_t min = 1;
  std::int16_t max = 100;
  bool enabled = false;
  EditId edit = EditId::LabeledEdit2;  // the edit the spin writes into

  // The position the spin takes when the program sets `value`: its low 16 bits as a signed
  // number, brought inside the limits.
  std::int16_t PositionFor(std::int32_t value) const;
};

struct TripKindState {
  tarvola::TripKind kind = TripKind::RoundTrip;  // None: nothing selected in the list
  std::string text = "往復";
  bool enabled = false;
  InputColor color = InputColor::ButtonFace;
};

struct RadioState {
  bool checked = false;
  bool enabled = false;
};

struct LabelState {
  std::string caption;
  bool enabled = false;
};

struct CloseButtonState {
  std::string caption;
  bool bold = false;
};

// Something the view must do after a rule ran.
enum class FormEffect {
  FocusLabeledEdit1,
  FocusLabeledEdit2,
  CaretToEndLabeledEdit2,  // caret after the last character, nothing selected
  CaretToEndLabeledEdit5,
  ResetWindowCaption,  // the caption becomes the application title alone
};

class ComparisonForm {
 public:
  // The list of trip kinds, in the order of their indices.
  static constexpr tarvola::TripKind kTripKindItems[2] = {tarvola::TripKind::OneWay,
                                                          tarvola::TripKind::RoundTrip};
  static constexpr const char* kCloseCaption = "閉じる(&C)";

  ComparisonForm();

  // --- What the user or the program does ---

  // The key filter of the three money boxes: true when a typed character may reach the edit
  // (the digits 0 to 9 and Backspace only).
  static bool LabeledEdit1KeyPress(char32_t typed);

  // Assigns an edit's text; runs its change rule when the text differs. For the three spin
  // edits the spin takes the text at its next reading.
  void SetEditText(EditId edit, std::string_view text);

  // The spin's arrows or the Up/Down keys in its edit: steps the position by delta, stopping at
  // the limits, and writes it into the edit.
  void StepSpin(SpinId spin, int delta);

  // The program setting a spin's position: taken by its low 16 bits, clamped to the limits and,
  // when that differs from the position as read, written into the edit.
  void SetSpinPosition(SpinId spin, int position);

  // The user picks an item from the trip-kind list.
  void PickTripKind(int index);

  // The user edited the trip-kind text. When a typed character made it the beginning of an
  // item, the text completes to that item and selects it; any other edit selects nothing.
  void EditTripKindText(std::string_view text, bool characterTyped);

  // The program sets the selected trip kind without running any rule.
  void SetTripKind(tarvola::TripKind kind);

  // A radio button becoming checked, by a click or by the program; nothing when already checked.
  void CheckRadioButton1();
  void CheckRadioButton2();

  // The clear command of both menus.
  void Clear1Click();

  // Recalculates the comparison from the inputs as they stand, as every rule does at its end:
  // for a change made without a rule (the trip kind set by the program) to reach the results.
  void Recalculate();

  // --- What the controls show ---
  const EditState& Edit(EditId edit) const;
  const SpinState& Spin(SpinId spin) const;
  // The spin's position as a reading takes it: the edit's text when valid, else the last one.
  std::int16_t SpinPosition(SpinId spin) const;
  const TripKindState& TripKind() const { return tripKind_; }
  const RadioState& RadioButton1() const { return radio1_; }
  const RadioState& RadioButton2() const { return radio2_; }
  const LabelState& Label(LabelId label) const;
  const CloseButtonState& Button1() const { return button1_; }
  bool CommandEnabled(ResultCommand command) const;

  // The inputs as the next calculation would read them, and the figures of the last one.
  ComparisonInputs CurrentInputs() const;
  const ComparisonResult& LastCalculation() const { return calculation_; }

  // Effects recorded since the last call, in order.
  std::vector<FormEffect> TakeEffects();

 private:
  // --- The rules, under the names the controls know them by ---
  void LabeledEdit1Change();
  void ComboBox1Change();
  void LabeledEdit2Change();
  void RadioButton1Click();
  void RadioButton2Click();
  void LabeledEdit3Change();  // also the change rule of LabeledEdit6
  void LabeledEdit4Change();
  void LabeledEdit5Change();

  EditState& MutableEdit(EditId edit);
  // A spin edit's new text becomes the spin's position when it is one inside the limits.
  void TakeSpinText(EditId edit);
  SpinState& MutableSpin(SpinId spin);
  void RunChangeRule(EditId edit);

  std::array<EditState, kEditCount> edits_;
  std::array<SpinState, kSpinCount> spins_;
  TripKindState tripKind_;
  RadioState radio1_;
  RadioState radio2_;
  std::array<LabelState, kLabelCount> labels_;
  CloseButtonState button1_;
  std::array<bool, kResultCommandCount> commands_{};
  ComparisonResult calculation_;
  std::vector<FormEffect> effects_;
};

}  // namespace tarvola
