// Comparison data files: one set of comparison inputs as the DATA section of an INI file, read
// into the input model and written from it. The settings file keeps the last inputs the same way.
#pragma once

#include "model/comparison_form.h"
#include "model/comparison_inputs_table.h"
#include "platform/system/failure.h"
#include "platform/system/profile_document.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace tarvola {

inline constexpr std::string_view kDataSection = "DATA";

// The keys of the DATA section, in the order they are written.
namespace data_keys {
inline constexpr std::string_view kFileName = "ファイル名";  // the file's own path; never read
inline constexpr std::string_view kFare = InputRow(ComparisonInput::Fare).dataKey;
inline constexpr std::string_view kTripKind = InputRow(ComparisonInput::TripKind).dataKey;
inline constexpr std::string_view kTrips = InputRow(ComparisonInput::Trips).dataKey;
inline constexpr std::string_view kFaresMode = InputRow(ComparisonInput::Mode).dataKey;
inline constexpr std::string_view kFaresPerBook = InputRow(ComparisonInput::FaresPerBook).dataKey;
inline constexpr std::string_view kTicketsPerBook =
    InputRow(ComparisonInput::TicketsPerBook).dataKey;
inline constexpr std::string_view kBookPrice = InputRow(ComparisonInput::BookPrice).dataKey;
inline constexpr std::string_view kPassPrice = InputRow(ComparisonInput::Pass).dataKey;
}  // namespace data_keys

// The eight keys that hold inputs: what a load reads.
inline constexpr auto kComparisonDataKeys = InputColumn<&ComparisonInputRow::dataKey>();

// Sets the inputs of `form` from a DATA section read with kComparisonDataKeys, one control after
// the other, so that each change runs its rule with its recalculation as typing would. A key that
// is missing or unreadable sets its default, whatever the control showed before. The trip kind is
// set without its rule; of the two radio buttons only the one that becomes checked runs its rule.
// A stored pair of fares per book not above tickets per book arrives intact. Ends with one
// recalculation, so that the results always match the inputs.
void ApplyComparisonData(const ProfileSection& data, ComparisonForm& form);

// The inputs a new form holds once `given` was loaded into it as a data file's values are: set
// control by control with the rules running, so that they are inputs the window can show (fares
// per book above tickets per book, for one, do not survive).
ComparisonInputs InputsAsLoaded(const ComparisonInputs& given);

// Reads the DATA section of the file at `path` (bytes) into `form`. Never fails and never
// reports: a missing file, a folder, a file of another kind or without a DATA section, and
// unreadable values give the defaults.
void LoadComparisonData(const std::string& path, ComparisonForm& form);

// Replaces the DATA section of `document` (appended at its end) with the inputs of `form`,
// headed by the key "ファイル名" with `*fileName` when that is given. Other sections stay.
void PutComparisonData(ProfileDocument& document, ComparisonForm& form,
                       const std::string* fileName);

// Replaces the DATA section of the file at `path` (bytes) with the inputs of `form`; with
// `withFileName` the section starts with "ファイル名" and `path`. The file is created when it
// does not exist and replaced as a whole otherwise, so that a failure leaves it as it was. An
// existing file that cannot be read whole, or may not be written, is refused. Gives nothing when
// the file was written.
std::optional<Failure> SaveComparisonData(const std::string& path, bool withFileName,
                                          ComparisonForm& form);

// The error box's message for a file that could not be written: "<path> に書き込めません".
std::string CannotWriteMessage(std::string_view path);

}  // namespace tarvola
