// Reading and writing the DATA section of comparison data files through the input model.
#include "files/comparison_data.h"

#include "platform/system/profile_file.h"

#include <vector>

namespace tarvola {
namespace {

// What a file that leaves an input out gives it: the window's start values.
constexpr std::int32_t kDefaultTripKind = TripKindIndex(kStartTripKind);
constexpr std::int32_t kDefaultTrips = kStartTripCount;
constexpr bool kDefaultFaresMode = kStartFaresMode;
constexpr std::int32_t kDefaultFaresPerBook = kStartFaresPerBook;
constexpr std::int32_t kDefaultTicketsPerBook = kStartTicketsPerBook;

// A text as it is written: blanks and control characters (codes 0 to 32) dropped at both ends.
std::string TrimmedText(std::string_view text) {
  const auto isDropped = [](char c) { return static_cast<unsigned char>(c) <= 32; };
  while (!text.empty() && isDropped(text.front())) text.remove_prefix(1);
  while (!text.empty() && isDropped(text.back())) text.remove_suffix(1);
  return std::string(text);
}

// The eight values a load hands to the controls; the counts as stored, before a spin takes them.
struct StoredInputs {
  std::string fareText;
  std::int32_t tripKindIndex = kDefaultTripKind;
  std::int32_t tripCount = kDefaultTrips;
  bool faresMode = kDefaultFaresMode;
  std::int32_t faresPerBook = kDefaultFaresPerBook;
  std::int32_t ticketsPerBook = kDefaultTicketsPerBook;
  std::string bookPriceText;
  std::string passPriceText;
};

void SetControls(const StoredInputs& stored, ComparisonForm& form) {
  form.SetEditText(EditId::LabeledEdit1, stored.fareText);
  form.SetTripKind(TripKindFromIndex(stored.tripKindIndex));
  form.SetSpinPosition(SpinId::UpDown2, stored.tripCount);
  if (stored.faresMode) {
    form.CheckRadioButton1();
  } else {
    form.CheckRadioButton2();
  }

  // The rules keep the fares per book at or below the tickets per book shown at each moment.
  // The fares go first when they fit under the tickets shown now; otherwise the tickets go
  // first, and go again if the fares shown then pushed them up.
  if (form.Spin(SpinId::UpDown3).PositionFor(stored.faresPerBook) >
      form.SpinPosition(SpinId::UpDown4)) {
    form.SetSpinPosition(SpinId::UpDown4, stored.ticketsPerBook);
  }
  form.SetSpinPosition(SpinId::UpDown3, stored.faresPerBook);
  form.SetSpinPosition(SpinId::UpDown4, stored.ticketsPerBook);

  form.SetEditText(EditId::LabeledEdit6, stored.bookPriceText);
  form.SetEditText(EditId::LabeledEdit5, stored.passPriceText);
  form.Recalculate();
}

}  // namespace

void ApplyComparisonData(const ProfileSection& data, ComparisonForm& form) {
  using namespace data_keys;
  SetControls(
      {data.ReadString(kFare, ""), data.ReadInteger(kTripKind, kDefaultTripKind),
       data.ReadInteger(kTrips, kDefaultTrips), data.ReadBool(kFaresMode, kDefaultFaresMode),
       data.ReadInteger(kFaresPerBook, kDefaultFaresPerBook),
       data.ReadInteger(kTicketsPerBook, kDefaultTicketsPerBook), data.ReadString(kBookPrice, ""),
       data.ReadString(kPassPrice, "")},
      form);
}

ComparisonInputs InputsAsLoaded(const ComparisonInputs& given) {
  ComparisonForm form;
  SetControls({given.fareText, TripKindIndex(given.tripKind), given.tripCount, given.faresMode,
               given.faresPerBook, given.ticketsPerBook, given.bookPriceText, given.passPriceText},
              form);
  return form.CurrentInputs();
}

void LoadComparisonData(const std::string& path, ComparisonForm& form) {
  const ProfileDocument document = ReadProfileFile(path);
  ApplyComparisonData(document.ReadSection(kDataSection, kComparisonDataKeys), form);
}

void PutComparisonData(ProfileDocument& document, ComparisonForm& form,
                       const std::string* fileName) {
  using namespace data_keys;
  const auto number = [](std::int32_t value) { return std::to_string(value); };
  std::vector<ProfileEntry> entries;
  if (fileName != nullptr) entries.push_back({std::string(kFileName), *fileName});
  const ComparisonInputs inputs = form.CurrentInputs();
  entries.push_back({std::string(kFare), TrimmedText(inputs.fareText)});
  entries.push_back({std::string(kTripKind), number(TripKindIndex(inputs.tripKind))});
  entries.push_back({std::string(kTrips), number(inputs.tripCount)});
  entries.push_back({std::string(kFaresMode), inputs.faresMode ? "1" : "0"});
  entries.push_back({std::string(kFaresPerBook), number(inputs.faresPerBook)});
  entries.push_back({std::string(kTicketsPerBook), number(inputs.ticketsPerBook)});
  entries.push_back({std::string(kBookPrice), TrimmedText(inputs.bookPriceText)});
  entries.push_back({std::string(kPassPrice), TrimmedText(inputs.passPriceText)});
  document.RemoveSection(kDataSection);
  document.WriteSection(kDataSection, entries);
}

std::optional<Failure> SaveComparisonData(const std::string& path, bool withFileName,
                                          ComparisonForm& form) {
  return UpdateProfileFile(path, [&](ProfileDocument& document) {
    PutComparisonData(document, form, withFileName ? &path : nullptr);
  });
}

std::string CannotWriteMessage(std::string_view path) {
  return std::string(path) + " に書き込めません";
}

}  // namespace tarvola
