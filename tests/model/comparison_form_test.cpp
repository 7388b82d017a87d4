// Tests of the input model: control states, the rules of the inputs and the result commands.
#include "model/comparison_form.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tarvola {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// All 14 result commands; EnabledCommands keeps this order, so the expected lists in ElementsAre
// follow it.
constexpr ResultCommand kAllCommands[] = {
    ResultCommand::Copy1,   ResultCommand::TXT1,   ResultCommand::Mail1,  ResultCommand::CSV1,
    ResultCommand::SaveAs1, ResultCommand::Save3,  ResultCommand::Clear0, ResultCommand::Copy2,
    ResultCommand::TXT2,    ResultCommand::Mail2,  ResultCommand::CSV2,   ResultCommand::SaveAs1p,
    ResultCommand::Save4,   ResultCommand::Clear1,
};
// Button1 shows this caption whenever no verdict is shown.
constexpr const char* kCloseCaption = "閉じる(&C)";

class ComparisonFormTest : public ::testing::Test {
 protected:
  // Types text into an edit one character at a time, as the keyboard delivers it.
  void Type(EditId edit, std::string_view text) {
    form.SetEditText(edit, "");
    // Each prefix goes through SetEditText, so the rules run after every keystroke; typing 12 into
    // LabeledEdit3 sets 1 and then 12, and the clamp acts on 12. Prefixes are cut by bytes, which
    // suits the ASCII figures typed here.
    for (std::size_t length = 1; length <= text.size(); ++length) {
      form.SetEditText(edit, text.substr(0, length));
    }
  }

  std::string Text(EditId edit) const { return form.Edit(edit).text; }

  std::vector<ResultCommand> EnabledCommands() const {
    std::vector<ResultCommand> enabled;
    for (ResultCommand command : kAllCommands) {
      if (form.CommandEnabled(command)) enabled.push_back(command);
    }
    return enabled;
  }

  ComparisonForm form;
};

// A fresh form before any input, where only the fare box is enabled.
TEST_F(ComparisonFormTest, StartsAsTheFormDefinesIt) {
  struct EditCase {
    EditId id;
    const char* text;
    bool enabled;
    InputColor color;
    int maxLength;
  };
  // The trip and book-count boxes start with their spins' positions as text: 10, 10 and 11.
  const EditCase edits[] = {
      {EditId::LabeledEdit1, "", true, InputColor::Window, 6},
      {EditId::LabeledEdit2, "10", false, InputColor::ButtonFace, 3},
      {EditId::LabeledEdit3, "10", false, InputColor::ButtonFace, 3},
      {EditId::LabeledEdit4, "11", false, InputColor::ButtonFace, 3},
      {EditId::LabeledEdit5, "", false, InputColor::ButtonFace, 7},
      {EditId::LabeledEdit6, "", false, InputColor::ButtonFace, 5},
  };
  for (const EditCase& expected : edits) {
    SCOPED_TRACE(static_cast<int>(expected.id) + 1);
    const EditState& edit = form.Edit(expected.id);
    EXPECT_EQ(edit.text, expected.text);
    EXPECT_EQ(edit.enabled, expected.enabled);
    EXPECT_EQ(edit.color, expected.color);
    EXPECT_EQ(edit.maxLength, expected.maxLength);
  }

  struct SpinCase {
    SpinId id;
    int position, min, max;
    EditId edit;
  };
  const SpinCase spins[] = {
      {SpinId::UpDown2, 10, 1, 180, EditId::LabeledEdit2},
      {SpinId::UpDown3, 10, 1, 100, EditId::LabeledEdit3},
      {SpinId::UpDown4, 11, 1, 100, EditId::LabeledEdit4},
  };
  for (const SpinCase& expected : spins) {
    SCOPED_TRACE(static_cast<int>(expected.id) + 2);
    const SpinState& spin = form.Spin(expected.id);
    EXPECT_EQ(spin.position, expected.position);
    EXPECT_EQ(spin.min, expected.min);
    EXPECT_EQ(spin.max, expected.max);
    EXPECT_FALSE(spin.enabled);
    EXPECT_EQ(spin.edit, expected.edit);
  }

  EXPECT_EQ(TripKindIndex(form.TripKind().kind), 1);
  EXPECT_EQ(form.TripKind().text, "往復");
  EXPECT_FALSE(form.TripKind().enabled);
  EXPECT_EQ(form.TripKind().color, InputColor::ButtonFace);
  EXPECT_TRUE(form.RadioButton1().checked);
  EXPECT_FALSE(form.RadioButton1().enabled);
  EXPECT_FALSE(form.RadioButton2().checked);
  EXPECT_FALSE(form.RadioButton2().enabled);

  // These are the captions as designed, with blank figures; any calculation replaces them, as
  // ZeroOrUnreadableFareIsTheNoFareState shows.
  const char* captions[] = {
      "円。",
      "枚分は、回数券冊(枚)で円、残りが枚で円、合計円。",
      "往復 0.0回分（片道.0.0回分）の、 0円。",
      "回数券で節約になるのは、円。",
      "定期券で節約になるのは、0円。",
  };
  for (int i = 0; i < kLabelCount; ++i) {
    EXPECT_EQ(form.Label(static_cast<LabelId>(i)).caption, captions[i]) << "Label" << i + 1;
    EXPECT_FALSE(form.Label(static_cast<LabelId>(i)).enabled) << "Label" << i + 1;
  }
  EXPECT_EQ(form.Button1().caption, kCloseCaption);
  EXPECT_FALSE(form.Button1().bold);
  EXPECT_THAT(EnabledCommands(), IsEmpty());
  EXPECT_THAT(form.TakeEffects(), IsEmpty());
  // No calculation has run yet, so the stored result holds a zero fare and zero rides.
  EXPECT_EQ(form.LastCalculation().fareYen, 0);
  EXPECT_EQ(form.LastCalculation().rideCount, 0);
}

TEST_F(ComparisonFormTest, FareThenPassThenEmptiedPassSwitchesControlsAndCommands) {
  Type(EditId::LabeledEdit1, "230");
  for (EditId id :
       {EditId::LabeledEdit2, EditId::LabeledEdit3, EditId::LabeledEdit4, EditId::LabeledEdit5}) {
    EXPECT_TRUE(form.Edit(id).enabled) << static_cast<int>(id) + 1;
    EXPECT_EQ(form.Edit(id).color, InputColor::White) << static_cast<int>(id) + 1;
  }
  // LabeledEdit6 stays off because RadioButton1, the fares mode, is checked.
  EXPECT_FALSE(form.Edit(EditId::LabeledEdit6).enabled);
  EXPECT_EQ(form.Edit(EditId::LabeledEdit6).color, InputColor::ButtonFace);
  EXPECT_EQ(form.Edit(EditId::LabeledEdit1).color, InputColor::Window);
  EXPECT_TRUE(form.TripKind().enabled);
  EXPECT_EQ(form.TripKind().color, InputColor::White);
  EXPECT_TRUE(form.Spin(SpinId::UpDown2).enabled);
  EXPECT_TRUE(form.Spin(SpinId::UpDown3).enabled);
  EXPECT_TRUE(form.Spin(SpinId::UpDown4).enabled);
  EXPECT_TRUE(form.RadioButton1().enabled);
  EXPECT_TRUE(form.RadioButton2().enabled);
  for (int i = 0; i < kLabelCount; ++i) EXPECT_TRUE(form.Label(static_cast<LabelId>(i)).enabled);
  // With a fare but no pass price only Clear1 is on, because the verdict needs a pass price.
  EXPECT_THAT(EnabledCommands(), ElementsAre(ResultCommand::Clear1));
  EXPECT_EQ(form.Button1().caption, kCloseCaption);
  EXPECT_FALSE(form.Button1().bold);

  Type(EditId::LabeledEdit5, "9430");
  // All 14 commands come on, with the verdict for fare 230 and pass 9,430 that
  // WorkedExampleAGivesTheSentencesAndTheVerdict works out.
  EXPECT_EQ(EnabledCommands().size(), std::size(kAllCommands));
  EXPECT_TRUE(form.Button1().bold);
  EXPECT_EQ(form.Button1().caption, "回数券のほうが、定期券より 5,060円 お得です。");

  // Emptying the pass price disables Clear1 as well, although a fare is present...
  form.SetEditText(EditId::LabeledEdit5, "");
  EXPECT_THAT(EnabledCommands(), IsEmpty());
  EXPECT_EQ(form.Button1().caption, kCloseCaption);
  EXPECT_FALSE(form.Button1().bold);
  EXPECT_TRUE(form.Edit(EditId::LabeledEdit5).enabled);

  // ...until the next change of the fare; the main menu's Clear0 stays off.
  form.SetEditText(EditId::LabeledEdit1, "23");
  EXPECT_THAT(EnabledCommands(), ElementsAre(ResultCommand::Clear1));
}

TEST_F(ComparisonFormTest, AnyPassTextEnablesTheCommandsAndShowsABoldVerdict) {
  Type(EditId::LabeledEdit1, "230");
  // Any pass text counts, even 0: tickets cost 4,370, so the pass wins by 4,370 and saves the
  // whole 4,600 of single fares.
  form.SetEditText(EditId::LabeledEdit5, "0");
  EXPECT_EQ(EnabledCommands().size(), std::size(kAllCommands));
  EXPECT_TRUE(form.Button1().bold);
  EXPECT_EQ(form.Button1().caption, "定期券のほうが、回数券より 4,370円 お得です。");
  EXPECT_EQ(form.Label(LabelId::Label5).caption, "定期券で節約になるのは、4,600円。");
}

TEST_F(ComparisonFormTest, WorkedExampleAGivesTheSentencesAndTheVerdict) {
  Type(EditId::LabeledEdit1, "230");
  Type(EditId::LabeledEdit5, "9430");

  // Fare 230 and 10 round trips make 20 rides, and 20 × 230 = 4,600 at the single fare.
  EXPECT_EQ(form.Label(LabelId::Label1).caption, "4,600円。");
  // A book of 11 tickets costs 10 fares, 2,300; the 9 rides left cost 9 × 230 = 2,070; together
  // 4,370.
  EXPECT_EQ(form.Label(LabelId::Label2).caption,
            "20枚分は、回数券 1冊(11枚)で 2,300円、残りが 9枚で 2,070円、合計 4,370円。");
  // 9,430 ÷ 230 = 41.0 one-way rides, which is 20.5 round trips.
  EXPECT_EQ(form.Label(LabelId::Label3).caption, "往復 20.5回分、片道 41.0回分の、 9,430円。");
  // Savings against single fares are 4,600 − 4,370 = 230 by tickets and 4,600 − 9,430 = −4,830 by
  // the pass; the verdict is the gap, 9,430 − 4,370 = 5,060.
  EXPECT_EQ(form.Label(LabelId::Label4).caption, "回数券で節約になるのは、230円。");
  EXPECT_EQ(form.Label(LabelId::Label5).caption, "定期券で節約になるのは、-4,830円。");
  EXPECT_TRUE(form.Button1().bold);
  EXPECT_EQ(form.Button1().caption, "回数券のほうが、定期券より 5,060円 お得です。");
  EXPECT_EQ(form.LastCalculation().fareYen, 230);
  EXPECT_EQ(form.LastCalculation().rideCount, 20);
}

TEST_F(ComparisonFormTest, ZeroOrUnreadableFareIsTheNoFareState) {
  // 0, 00 and a lone minus all read as no fare, so the form stays in its no-fare state; each case
  // starts from a fresh form.
  for (const char* fare : {"0", "00", "-"}) {
    SCOPED_TRACE(fare);
    ComparisonForm fresh;
    fresh.SetEditText(EditId::LabeledEdit1, fare);
    EXPECT_FALSE(fresh.Edit(EditId::LabeledEdit2).enabled);
    EXPECT_FALSE(fresh.TripKind().enabled);
    EXPECT_FALSE(fresh.RadioButton1().enabled);
    EXPECT_FALSE(fresh.Label(LabelId::Label1).enabled);
    EXPECT_FALSE(fresh.CommandEnabled(ResultCommand::Clear1));
    // The rule recalculated: the form's captions gave way to the figures of an empty fare.
    EXPECT_EQ(fresh.Label(LabelId::Label1).caption, "0円。");
    EXPECT_EQ(fresh.Label(LabelId::Label3).caption, "往復 0.0回分、片道 0.0回分の、 0円。");

    // A valid fare afterwards leaves that state at once.
    fresh.SetEditText(EditId::LabeledEdit1, "230");
    EXPECT_TRUE(fresh.Edit(EditId::LabeledEdit2).enabled);
    EXPECT_TRUE(fresh.CommandEnabled(ResultCommand::Clear1));
    EXPECT_EQ(fresh.Label(LabelId::Label1).caption, "4,600円。");
  }
}

TEST_F(ComparisonFormTest, EmptyingTheFareEmptiesBothMoneyBoxesAndKeepsTheCounts) {
  Type(EditId::LabeledEdit1, "230");
  // Sets a non-default state everywhere: one-way trips (10 round trips become 20), 12 tickets per
  // book, the amount mode with a book price, and a pass price.
  form.PickTripKind(0);
  form.SetEditText(EditId::LabeledEdit4, "12");
  form.CheckRadioButton2();
  form.SetEditText(EditId::LabeledEdit6, "2500");
  Type(EditId::LabeledEdit5, "9430");
  ASSERT_TRUE(form.Button1().bold);

  // Emptying the fare clears both money boxes and the verdict, returns to the fares mode and
  // disables the inputs, but keeps the trip kind and the counts.
  form.SetEditText(EditId::LabeledEdit1, "");

  EXPECT_EQ(Text(EditId::LabeledEdit5), "");
  EXPECT_EQ(Text(EditId::LabeledEdit6), "");
  EXPECT_TRUE(form.RadioButton1().checked);
  EXPECT_FALSE(form.RadioButton2().checked);
  EXPECT_THAT(EnabledCommands(), IsEmpty());
  EXPECT_EQ(form.Button1().caption, kCloseCaption);
  EXPECT_FALSE(form.Button1().bold);
  for (EditId id : {EditId::LabeledEdit2, EditId::LabeledEdit3, EditId::LabeledEdit4,
                    EditId::LabeledEdit5, EditId::LabeledEdit6}) {
    EXPECT_FALSE(form.Edit(id).enabled) << static_cast<int>(id) + 1;
    EXPECT_EQ(form.Edit(id).color, InputColor::ButtonFace) << static_cast<int>(id) + 1;
  }
  EXPECT_FALSE(form.Spin(SpinId::UpDown3).enabled);
  EXPECT_FALSE(form.RadioButton2().enabled);
  for (int i = 0; i < kLabelCount; ++i) EXPECT_FALSE(form.Label(static_cast<LabelId>(i)).enabled);
  EXPECT_EQ(TripKindIndex(form.TripKind().kind), 0);
  EXPECT_EQ(Text(EditId::LabeledEdit2), "20");
  EXPECT_EQ(Text(EditId::LabeledEdit3), "10");
  EXPECT_EQ(Text(EditId::LabeledEdit4), "12");
}

TEST_F(ComparisonFormTest, ChoosingTheOtherTripKindKeepsTheRides) {
  struct Case {
    int fromKind;
    const char* trips;
    int toKind;
    const char* convertedTrips;
    int rides;
    bool tripsRewritten;
  };
  // 10 round trips become 20 one-way. 7 one-way become 3 round trips, or 6 rides, with the odd
  // ride dropped. 100 round trips would be 200 one-way, so the count is held at UpDown2's limit of
  // 180. 1 one-way gives 0 round trips, held at the minimum 1, so there are 2 rides and the text
  // stays unchanged.
  const Case cases[] = {
      {1, "10", 0, "20", 20, true},
      {0, "7", 1, "3", 6, true},
      {1, "100", 0, "180", 180, true},
      {0, "1", 1, "1", 2, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.fromKind << " " << c.trips << " -> " << c.toKind);
    ComparisonForm fresh;
    fresh.SetEditText(EditId::LabeledEdit1, "230");
    fresh.SetTripKind(TripKindFromIndex(c.fromKind));
    fresh.SetEditText(EditId::LabeledEdit2, c.trips);
    // Drops the setup's effects so only those of the pick are checked.
    fresh.TakeEffects();

    fresh.PickTripKind(c.toKind);

    EXPECT_EQ(TripKindIndex(fresh.TripKind().kind), c.toKind);
    EXPECT_EQ(fresh.TripKind().text, TripKindWord(TripKindFromIndex(c.toKind)));
    EXPECT_EQ(fresh.Edit(EditId::LabeledEdit2).text, c.convertedTrips);
    EXPECT_EQ(fresh.LastCalculation().rideCount, c.rides);
    // The caret effect comes only when the trip text was rewritten, and the focus to LabeledEdit2
    // follows every pick.
    if (c.tripsRewritten) {
      EXPECT_THAT(fresh.TakeEffects(),
                  ElementsAre(FormEffect::CaretToEndLabeledEdit2, FormEffect::FocusLabeledEdit2));
    } else {
      EXPECT_THAT(fresh.TakeEffects(), ElementsAre(FormEffect::FocusLabeledEdit2));
    }
  }
}

TEST_F(ComparisonFormTest, PickingTheSelectedTripKindRunsNothing) {
  Type(EditId::LabeledEdit1, "230");
  form.TakeEffects();
  // Index 1 is already selected, so nothing is converted and no effect is queued.
  form.PickTripKind(1);
  EXPECT_THAT(form.TakeEffects(), IsEmpty());
  EXPECT_EQ(Text(EditId::LabeledEdit2), "10");
}

TEST_F(ComparisonFormTest, TypingInTheTripKindBoxCompletesOrSelectsNothing) {
  struct Case {
    const char* text;
    bool typed;
    int index;
    const char* shown;
  };
  // A typed text that begins an item's text completes to that item and selects it; deletions,
  // pastes and any other text leave no kind selected.
  const Case cases[] = {
      {"片", true, 0, "片道"},
      {"往", true, 1, "往復"},
      {"往", false, -1, "往"},  // Backspace or deletion
      {"x", true, -1, "x"},
      {"", false, -1, ""},
      // Pasting, deleting or undoing back to an item's whole text selects nothing either.
      {"片道", false, -1, "片道"},
      {"往復", false, -1, "往復"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    ComparisonForm fresh;
    fresh.SetEditText(EditId::LabeledEdit1, "230");
    fresh.TakeEffects();
    fresh.EditTripKindText(c.text, c.typed);
    EXPECT_EQ(TripKindIndex(fresh.TripKind().kind), c.index);
    EXPECT_EQ(fresh.TripKind().text, c.shown);
    const std::vector<FormEffect> effects = fresh.TakeEffects();
    // Whatever the text, the last effect returns the focus to LabeledEdit2.
    ASSERT_FALSE(effects.empty());
    EXPECT_EQ(effects.back(), FormEffect::FocusLabeledEdit2);
  }
}

TEST_F(ComparisonFormTest, PastingAnItemsTextConvertsTheTripsAsForNoTripKind) {
  Type(EditId::LabeledEdit1, "230");
  ASSERT_EQ(TripKindIndex(form.TripKind().kind), 1);
  // Untyped text equal to an item's whole text still selects no kind: the trips stay 10, but no
  // rides are counted, so Label1 shows 0.
  form.EditTripKindText("片道", false);
  EXPECT_EQ(TripKindIndex(form.TripKind().kind), -1);
  EXPECT_EQ(Text(EditId::LabeledEdit2), "10");
  EXPECT_EQ(form.Label(LabelId::Label1).caption, "0円。");

  // Only a pick selects the item, converting from the no rides counted last.
  form.PickTripKind(0);
  EXPECT_EQ(TripKindIndex(form.TripKind().kind), 0);
  // From 0 rides a one-way pick gives 0 trips, held at the minimum of 1, so Label1 shows one fare,
  // 230.
  EXPECT_EQ(Text(EditId::LabeledEdit2), "1");
  EXPECT_EQ(form.Label(LabelId::Label1).caption, "230円。");
}

TEST_F(ComparisonFormTest, NoTripKindTwiceHalvesThenSetsOneTrip) {
  Type(EditId::LabeledEdit1, "230");
  // The first change to no kind keeps the trip text 10 but counts no rides; a second change while
  // no kind is selected sets the text to 1.
  form.EditTripKindText("x", true);
  EXPECT_EQ(Text(EditId::LabeledEdit2), "10");
  EXPECT_EQ(form.LastCalculation().rideCount, 0);
  EXPECT_EQ(form.Label(LabelId::Label1).caption, "0円。");

  form.EditTripKindText("", false);
  EXPECT_EQ(Text(EditId::LabeledEdit2), "1");
  EXPECT_EQ(form.LastCalculation().rideCount, 0);
}

TEST_F(ComparisonFormTest, SettingTheTripKindIndexRunsNoRule) {
  Type(EditId::LabeledEdit1, "230");
  form.TakeEffects();
  // Index 2 lies outside the list and comes out as -1 with an empty text; SetTripKind converts no
  // trips and queues no effect.
  for (int index : {0, -1, 2, 1}) {
    form.SetTripKind(TripKindFromIndex(index));
    EXPECT_EQ(TripKindIndex(form.TripKind().kind), index == 2 ? -1 : index);
    EXPECT_EQ(form.TripKind().text,
              index >= 0 && index <= 1 ? TripKindWord(TripKindFromIndex(index)) : "");
  }
  form.SetTripKind(TripKind::OneWay);
  EXPECT_EQ(Text(EditId::LabeledEdit2), "10");
  // This is still the 20 rides of the round-trip calculation made when the fare was typed, because
  // no rule recalculated (one-way 10 would count 10).
  EXPECT_EQ(form.LastCalculation().rideCount, 20);
  EXPECT_THAT(form.TakeEffects(), IsEmpty());
}

TEST_F(ComparisonFormTest, FaresPerBookStaysAtOrBelowTicketsPerBook) {
  Type(EditId::LabeledEdit1, "230");
  // Typing 12 passes through 1 and then 12, which is cut to the 11 tickets per book; a book then
  // costs 11 × 230 = 2,530.
  Type(EditId::LabeledEdit3, "12");
  EXPECT_EQ(Text(EditId::LabeledEdit3), "11");
  EXPECT_EQ(form.LastCalculation().bookPrice, 11 * 230);

  // At the limit, clearing the box to type anew leaves it empty: the position did not change.
  form.SetEditText(EditId::LabeledEdit3, "");
  EXPECT_EQ(Text(EditId::LabeledEdit3), "");
  EXPECT_EQ(form.CurrentInputs().faresPerBook, 11);

  // With 10 fares per book, typing 9 tickets is raised back to 10.
  form.SetEditText(EditId::LabeledEdit3, "10");
  Type(EditId::LabeledEdit4, "9");
  EXPECT_EQ(Text(EditId::LabeledEdit4), "10");
  EXPECT_EQ(form.CurrentInputs().ticketsPerBook, 10);

  // Stepping down stops at the fares per book.
  form.StepSpin(SpinId::UpDown4, -1);
  EXPECT_EQ(Text(EditId::LabeledEdit4), "10");
}

TEST_F(ComparisonFormTest, AmountModeLetsTicketsFallUntilTheNextBookEdit) {
  Type(EditId::LabeledEdit1, "230");
  form.CheckRadioButton2();
  // In the amount mode the tickets per book may fall below the 10 fares per book.
  Type(EditId::LabeledEdit4, "9");
  EXPECT_EQ(Text(EditId::LabeledEdit4), "9");
  EXPECT_EQ(Text(EditId::LabeledEdit3), "10");

  // Any change of the book price pulls the fares per book down to the 9 tickets.
  form.SetEditText(EditId::LabeledEdit6, "2000");
  EXPECT_EQ(Text(EditId::LabeledEdit3), "9");
  EXPECT_EQ(form.CurrentInputs().faresPerBook, 9);

  // Back in the fares mode nothing pulls them together until one of the three boxes changes.
  Type(EditId::LabeledEdit4, "8");
  form.CheckRadioButton1();
  EXPECT_EQ(Text(EditId::LabeledEdit3), "9");
  EXPECT_EQ(Text(EditId::LabeledEdit4), "8");
  // Stepping down from 8 would give 7, but in the fares mode the value is raised to the 9 fares
  // per book.
  form.StepSpin(SpinId::UpDown4, -1);
  EXPECT_EQ(Text(EditId::LabeledEdit4), "9");
}

TEST_F(ComparisonFormTest, SpinsClampStepWithoutWrappingAndWriteTheirEdit) {
  Type(EditId::LabeledEdit1, "230");
  struct Case {
    SpinId spin;
    int set;
    int step;
    const char* shown;
  };
  // All cases run on one form, each setting a position and then stepping; values beyond the limits
  // are clamped, not wrapped, so 1 − 1 stays 1 and 180 + 1 stays 180.
  const Case cases[] = {
      {SpinId::UpDown2, 180, 1, "180"},      {SpinId::UpDown2, 500, 0, "180"},
      {SpinId::UpDown2, 1, -1, "1"},         {SpinId::UpDown2, -7, 0, "1"},
      {SpinId::UpDown2, 65536 + 5, 0, "5"},  // low 16 bits, as a stored value is taken
      {SpinId::UpDown2, 5, 3, "8"},          {SpinId::UpDown4, 100, 1, "100"},
      {SpinId::UpDown4, 50, -1000000, "10"},  // fares mode keeps it at the fares per book
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.set << " " << c.step);
    form.SetSpinPosition(c.spin, c.set);
    form.StepSpin(c.spin, c.step);
    EXPECT_EQ(Text(form.Spin(c.spin).edit), c.shown);
    // The edit text and the spin's position agree after every set and step.
    EXPECT_EQ(std::to_string(form.SpinPosition(c.spin)), c.shown);
  }
}

// A stored or computed figure set into a spin is taken by its low 16 bits as a signed number.
TEST(SpinStateTest, TakesTheLow16BitsAsSigned) {
  // Limits of the whole int16 range let only the 16-bit cut show: 65535 is 0xFFFF and reads as −1,
  // and 32768 reads as −32768.
  const SpinState widest{0, INT16_MIN, INT16_MAX, false, EditId::LabeledEdit2};
  const struct {
    std::int32_t value;
    std::int16_t position;
  } cases[] = {
      {500, 500},  {0, 0},          {65546, 10},  // 65536 + 10
      {65535, -1}, {32768, -32768}, {-1, -1},    {0x10005, 5},
  };
  for (const auto& entry : cases) EXPECT_EQ(widest.PositionFor(entry.value), entry.position);
  // With limits of 1 to 180 the cut value is then clamped: 65536 + 500 gives 500, held at 180, and
  // 65535 gives −1, held at 1.
  const SpinState trips{10, 1, 180, false, EditId::LabeledEdit2};
  EXPECT_EQ(trips.PositionFor(65536 + 500), 180);
  EXPECT_EQ(trips.PositionFor(65535), 1);
}

TEST_F(ComparisonFormTest, SpinReadsItsEditOnlyWhenItHoldsAPositionInItsLimits) {
  struct Case {
    const char* text;
    int read;
  };
  // The last valid position before each text is 15.
  const Case cases[] = {
      {"16", 16},   {"016", 16},
      {" 16", 16},  {"+16", 16},
      {"180", 180}, {"16 ", 15},
      {"", 15},     {"0", 15},
      {"181", 15},  {"-5", 15},
      {"1.5", 15},  {"x10", 15},
      {"+", 15},    {"99999999999999999999", 15},
  };
  Type(EditId::LabeledEdit1, "230");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // Resetting to 15 before each text makes a refused text count as 15. Leading blanks, a plus
    // and leading zeros are read, while a trailing blank, a lone sign, fractions, other
    // characters, and numbers outside 1 to 180 or too large to read are all refused.
    form.SetEditText(EditId::LabeledEdit2, "15");
    form.SetEditText(EditId::LabeledEdit2, c.text);
    EXPECT_EQ(Text(EditId::LabeledEdit2), c.text);
    EXPECT_EQ(form.CurrentInputs().tripCount, c.read);
    // Round trips are the default kind, so the rides are twice the trips.
    EXPECT_EQ(form.LastCalculation().rideCount, 2 * c.read);
  }
}

TEST_F(ComparisonFormTest, TripsOutsideTheLimitsShowButCountTheLastValidNumber) {
  Type(EditId::LabeledEdit1, "230");
  // Typing 200 passes through 2, 20 and 200; 20 is the last value that fits the limit of 180, so
  // 40 rides are counted while 200 is shown.
  Type(EditId::LabeledEdit2, "200");
  EXPECT_EQ(Text(EditId::LabeledEdit2), "200");
  EXPECT_EQ(form.LastCalculation().rideCount, 40);

  // The arrows step from the last valid position.
  form.StepSpin(SpinId::UpDown2, 1);
  // 20 + 1 = 21 replaces the shown 200.
  EXPECT_EQ(Text(EditId::LabeledEdit2), "21");
}

TEST_F(ComparisonFormTest, AmountModeProposesTheBookPriceOnlyWhenNoneIsThere) {
  struct Case {
    const char* fare;
    const char* faresPerBook;
    const char* ticketsPerBook;
    const char* bookPriceBefore;
    const char* proposal;
  };
  // When the book price is empty, 0 or unreadable, checking RadioButton2 proposes fares per book ×
  // fare, e.g. 10 × 230 = 2,300 or 100 × 999,999 = 99,999,900; a readable price such as 2,500
  // stays.
  const Case cases[] = {
      {"230", "10", "11", "", "2300"},
      {"230", "10", "11", "0", "2300"},
      {"230", "10", "11", "abc", "2300"},
      {"230", "10", "11", "2500", "2500"},
      {"999999", "100", "100", "", "99999900"},
      // A loaded fare whose product leaves 32 bits: the exact figure, not a wrapped one.
      {"2147483647", "10", "11", "", "21474836470"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fare);
    ComparisonForm fresh;
    // The ticket count is set before the fare count so a fare count of 100 is not cut by the
    // starting 11 tickets per book; the book price is set while its box is still disabled.
    fresh.SetEditText(EditId::LabeledEdit1, c.fare);
    fresh.SetEditText(EditId::LabeledEdit4, c.ticketsPerBook);
    fresh.SetEditText(EditId::LabeledEdit3, c.faresPerBook);
    fresh.SetEditText(EditId::LabeledEdit6, c.bookPriceBefore);

    fresh.CheckRadioButton2();

    EXPECT_EQ(fresh.Edit(EditId::LabeledEdit6).text, c.proposal);
    EXPECT_TRUE(fresh.Edit(EditId::LabeledEdit6).enabled);
    EXPECT_EQ(fresh.Edit(EditId::LabeledEdit6).color, InputColor::White);
    EXPECT_FALSE(fresh.Edit(EditId::LabeledEdit3).enabled);
    EXPECT_FALSE(fresh.Spin(SpinId::UpDown3).enabled);
    EXPECT_FALSE(fresh.RadioButton1().checked);
  }
}

TEST_F(ComparisonFormTest, ReturningToTheAmountModeKeepsTheTypedBookPrice) {
  Type(EditId::LabeledEdit1, "230");
  form.CheckRadioButton2();
  ASSERT_EQ(Text(EditId::LabeledEdit6), "2300");
  // The typed price replaces the proposal and must survive both mode switches.
  form.SetEditText(EditId::LabeledEdit6, "2500");

  form.CheckRadioButton1();
  EXPECT_FALSE(form.Edit(EditId::LabeledEdit6).enabled);
  EXPECT_EQ(Text(EditId::LabeledEdit6), "2500");
  EXPECT_TRUE(form.Edit(EditId::LabeledEdit3).enabled);
  // The fares mode prices a book at 10 × 230 = 2,300 and ignores the kept 2,500 until the amount
  // mode returns.
  EXPECT_EQ(form.LastCalculation().bookPrice, 2300);

  form.CheckRadioButton2();
  EXPECT_EQ(Text(EditId::LabeledEdit6), "2500");
  EXPECT_EQ(form.LastCalculation().bookPrice, 2500);
}

TEST_F(ComparisonFormTest, ClearReturnsToTheNoFareStateAndResetsTheTrips) {
  Type(EditId::LabeledEdit1, "230");
  form.PickTripKind(0);
  Type(EditId::LabeledEdit2, "25");
  form.SetEditText(EditId::LabeledEdit3, "8");
  form.SetEditText(EditId::LabeledEdit4, "9");
  Type(EditId::LabeledEdit5, "9430");
  form.TakeEffects();

  // Clear1 empties the fare and the pass price and sets the trips back to 10, while the trip kind
  // and the book counts stay.
  form.Clear1Click();

  EXPECT_EQ(Text(EditId::LabeledEdit1), "");
  EXPECT_EQ(Text(EditId::LabeledEdit2), "10");
  EXPECT_EQ(Text(EditId::LabeledEdit5), "");
  EXPECT_EQ(form.CurrentInputs().tripCount, 10);
  EXPECT_EQ(TripKindIndex(form.TripKind().kind), 0);
  EXPECT_EQ(Text(EditId::LabeledEdit3), "8");
  EXPECT_EQ(Text(EditId::LabeledEdit4), "9");
  EXPECT_FALSE(form.Edit(EditId::LabeledEdit2).enabled);
  EXPECT_THAT(EnabledCommands(), IsEmpty());
  EXPECT_EQ(form.Button1().caption, kCloseCaption);
  // The effects come in this order: focus to the fare box, caret to the end of the trips box, then
  // the window caption reset.
  EXPECT_THAT(form.TakeEffects(),
              ElementsAre(FormEffect::FocusLabeledEdit1, FormEffect::CaretToEndLabeledEdit2,
                          FormEffect::ResetWindowCaption));
}

TEST_F(ComparisonFormTest, PassPriceTypingPlacesTheCaret) {
  Type(EditId::LabeledEdit1, "230");
  form.TakeEffects();
  form.SetEditText(EditId::LabeledEdit5, "9");
  // Only a change that leaves text places the caret; the same text again or an emptied box queues
  // nothing.
  EXPECT_THAT(form.TakeEffects(), ElementsAre(FormEffect::CaretToEndLabeledEdit5));
  form.SetEditText(EditId::LabeledEdit5, "9");
  EXPECT_THAT(form.TakeEffects(), IsEmpty());
  form.SetEditText(EditId::LabeledEdit5, "");
  EXPECT_THAT(form.TakeEffects(), IsEmpty());
}

TEST(ComparisonFormKeyFilter, PassesDigitsAndBackspaceOnly) {
  // The key filter is static and needs no form, only the typed character.
  for (char32_t digit = U'0'; digit <= U'9'; ++digit) {
    EXPECT_TRUE(ComparisonForm::LabeledEdit1KeyPress(digit)) << static_cast<int>(digit);
  }
  // 8 is Backspace, the only key other than the ASCII digits that passes.
  EXPECT_TRUE(ComparisonForm::LabeledEdit1KeyPress(8));
  // Letters, blanks, signs, separators, control keys and digits outside ASCII, such as full-width
  // ones, are all refused.
  const char32_t refused[] = {
      U'a',  U' ',  U'-',  U'+', U'.', U',',
      U'/',  U':',  3,     22,   24,   26,  // Ctrl+C, Ctrl+V, Ctrl+X, Ctrl+Z
      13,    27,    127,   0,               // Enter, Escape, Delete, NUL
      U'０', U'９', U'円', U'٣',
  };
  for (char32_t typed : refused) {
    EXPECT_FALSE(ComparisonForm::LabeledEdit1KeyPress(typed)) << static_cast<int>(typed);
  }
}

}  // namespace
}  // namespace tarvola
