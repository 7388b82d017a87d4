// Shared pieces of the file tests: a temporary folder, data files written from UTF-8 lines, and
// the inputs a form shows, comparable as one value.
#pragma once

#include "model/comparison_form.h"
#include "platform/system/cp932.h"
#include "tests/support/temporary_folder.h"

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

namespace tarvola {

// Lines (UTF-8) as a file holds them: CP932, each ending in CR LF.
inline std::string FileBytes(const std::vector<std::string>& lines) {
  std::string bytes;
  for (const std::string& line : lines) bytes += Utf8ToCp932(line) + "\r\n";
  return bytes;
}

// Everything of the inputs a data file holds, as the form shows and reads it.
struct InputsShown {
  std::string fare;
  std::int32_t tripKind = 1;
  std::string tripsText;
  std::int16_t trips = 10;
  bool faresMode = true;
  std::string faresPerBookText;
  std::int16_t faresPerBook = 10;
  std::string ticketsPerBookText;
  std::int16_t ticketsPerBook = 11;
  std::string bookPrice;
  std::string passPrice;
  bool operator==(const InputsShown&) const = default;
};

inline InputsShown Shown(ComparisonForm& form) {
  const ComparisonInputs inputs = form.CurrentInputs();
  return {inputs.fareText,
          TripKindIndex(inputs.tripKind),
          form.Edit(EditId::LabeledEdit2).text,
          inputs.tripCount,
          inputs.faresMode,
          form.Edit(EditId::LabeledEdit3).text,
          inputs.faresPerBook,
          form.Edit(EditId::LabeledEdit4).text,
          inputs.ticketsPerBook,
          inputs.bookPriceText,
          inputs.passPriceText};
}

// The inputs of a form that has never been touched.
inline InputsShown DefaultInputs() {
  return {"", 1, "10", 10, true, "10", 10, "11", 11, "", ""};
}

inline void PrintTo(const InputsShown& shown, std::ostream* out) {
  *out << "{fare \"" << shown.fare << "\", trip kind " << shown.tripKind << ", trips \""
       << shown.tripsText << "\"=" << shown.trips << ", " << (shown.faresMode ? "fares" : "amount")
       << " mode, fares per book \"" << shown.faresPerBookText << "\"=" << shown.faresPerBook
       << ", tickets per book \"" << shown.ticketsPerBookText << "\"=" << shown.ticketsPerBook
       << ", book price \"" << shown.bookPrice << "\", pass price \"" << shown.passPrice << "\"}";
}

// A form brought to these inputs the way a user would: fare first, then the rest. The tickets per
// book go before and after the fares per book, which the rules keep at or below them.
inline void EnterInputs(ComparisonForm& form, const InputsShown& inputs) {
  form.SetEditText(EditId::LabeledEdit1, inputs.fare);
  form.SetTripKind(TripKindFromIndex(inputs.tripKind));
  form.SetSpinPosition(SpinId::UpDown2, inputs.trips);
  if (inputs.faresMode) {
    form.CheckRadioButton1();
  } else {
    form.CheckRadioButton2();
  }
  form.SetSpinPosition(SpinId::UpDown4, inputs.ticketsPerBook);
  form.SetSpinPosition(SpinId::UpDown3, inputs.faresPerBook);
  form.SetSpinPosition(SpinId::UpDown4, inputs.ticketsPerBook);
  form.SetEditText(EditId::LabeledEdit6, inputs.bookPrice);
  form.SetEditText(EditId::LabeledEdit5, inputs.passPrice);
}

}  // namespace tarvola
