// The comparison shown in the window for the report and worksheet tests: a fare of 200 yen,
// round trip, 10 trips, books of 11 tickets for 10 fares, a pass of 3000 yen.
#pragma once

#include "core/timestamp.h"
#include "model/comparison_form.h"

namespace tarvola {

// Wednesday 5 March 2008, 09:07:59; the date line shows 2008/03/05(水) 09:07.
inline constexpr LocalDateTime kExampleTime{2008, 3, 5, 9, 7, 59};

inline void EnterExampleComparison(ComparisonForm& form) {
  form.SetEditText(EditId::LabeledEdit1, "200");
  form.SetEditText(EditId::LabeledEdit5, "3000");
}

// Switches to the amount mode with `bookPrice` as the price of one book.
inline void UseAmountMode(ComparisonForm& form, std::string_view bookPrice) {
  form.CheckRadioButton2();
  form.SetEditText(EditId::LabeledEdit6, bookPrice);
}

}  // namespace tarvola
