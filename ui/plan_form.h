// The plan window's inputs as texts under the names of kPlanInputNames: which of them the user
// set (those stay), which follow the main window's start values, and the plan they compute or
// the message that says which input to put right. No Qt.
#pragma once

#include "core/commute_plan.h"
#include "model/plan_inputs.h"
#include "platform/system/failure.h"
#include "platform/system/profile_document.h"

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tarvola {

class PlanForm {
 public:
  static constexpr std::size_t kInputCount = kPlanInputNames.size();

  PlanForm();

  // The start values (PlanInputsFromComparison): every input the user has not set takes its own.
  void SetStartValues(const PlanInputs& start);

  // A text the user typed or picked; from now on it is the user's and start values leave it be.
  // The two prices of a coupon book (fares-per-book and book-price) are one choice and become the
  // user's together. `name` is one of kPlanInputNames.
  void SetUserText(std::string_view name, std::string text);

  // Values kept from an earlier session (the settings file's PLAN section): each one that its
  // input reads becomes the user's, the others are passed over and their inputs keep following
  // the start values.
  void TakeKeptValues(std::span<const ProfileEntry> kept);

  const std::string& Text(std::string_view name) const;
  bool IsUsers(std::string_view name) const;

  // The user's texts, in the order of kPlanInputNames, for the settings file.
  std::vector<ProfileEntry> UsersValues() const;

  // Reads every text and computes the plan into `result`. Refuses when an input or the rules
  // across them do not hold; the message names the input by the window's words and says what it
  // takes.
  std::optional<Refusal> CalcPlan(CommutePlanResult& result) const;

 private:
  static std::size_t IndexOf(std::string_view name);

  PlanInputs start_;
  std::array<std::string, kInputCount> texts_;
  std::array<bool, kInputCount> users_{};
};

}  // namespace tarvola
