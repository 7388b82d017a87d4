// Comparison data files: what a save writes, what a load sets, and how loading runs the rules.
#include "files/comparison_data.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "tests/files/data_file_fixtures.h"

namespace tarvola {
namespace {

class ComparisonDataTest : public testing::Test {
 protected:
  TemporaryFolder folder;
  const std::string path = folder.Path("route.dat");
};

// Every input survives a save and a load into a form that showed something else.
TEST_F(ComparisonDataTest, SavedInputsLoadBackIntoAnotherForm) {
  const InputsShown cases[] = {
      {"230", 0, "37", 37, true, "9", 9, "12", 12, "", "9430"},
      {"1234", -1, "180", 180, false, "100", 100, "100", 100, "21000", "0"},
      {"abc", 1, "1", 1, true, "1", 1, "1", 1, "", "x"},  // texts are not validated
      {"", 1, "10", 10, true, "10", 10, "11", 11, "", ""},
  };
  for (const InputsShown& inputs : cases) {
    ComparisonForm saved;
    EnterInputs(saved, inputs);
    ASSERT_EQ(Shown(saved), inputs);
    ASSERT_FALSE(SaveComparisonData(path, true, saved));

    ComparisonForm loaded;
    EnterInputs(loaded, {"999", 0, "5", 5, false, "3", 3, "4", 4, "777", "1"});
    LoadComparisonData(path, loaded);
    EXPECT_EQ(Shown(loaded), inputs);
    const ComparisonResult expected = CalcCouponTickets(saved.CurrentInputs());
    EXPECT_EQ(loaded.LastCalculation().label2, expected.label2);
    EXPECT_EQ(loaded.LastCalculation().label3, expected.label3);
    EXPECT_EQ(loaded.Button1().caption, saved.Button1().caption);
  }
}

TEST_F(ComparisonDataTest, WritesTheKeysInOrderAsTheFileForm) {
  ComparisonForm form;
  EnterInputs(form, {"230", 1, "10", 10, false, "10", 10, "11", 11, "", "9430"});
  form.SetEditText(EditId::LabeledEdit6, "");  // an empty amount is written as an empty value
  form.SetEditText(EditId::LabeledEdit5, " 9430\t\x01");
  ASSERT_FALSE(SaveComparisonData(path, true, form));

  EXPECT_EQ(ReadBytes(path),
            FileBytes({"[DATA]", "ファイル名=" + path, "片道料金=230", "行程区分=1", "回数=10",
                       "回数券区分=0", "回数券金額換算=10", "回数券枚数換算=11",
                       "回数券金額=", "定期券金額=9430"}));
}

TEST_F(ComparisonDataTest, SavingReplacesOnlyTheDataSection) {
  WriteBytes(path, FileBytes({"; kept", "[Other]", "x=1", "[data]", "片道料金=5", "ファイル名=old",
                              "[Last]", "y = \"2\""}));
  ComparisonForm form;
  ASSERT_FALSE(SaveComparisonData(path, false, form));

  EXPECT_EQ(ReadBytes(path),
            FileBytes({"; kept", "[Other]", "x=1", "[Last]", "y = \"2\"", "[DATA]",
                       "片道料金=", "行程区分=1", "回数=10", "回数券区分=1", "回数券金額換算=10",
                       "回数券枚数換算=11", "回数券金額=", "定期券金額="}));
}

struct LoadCase {
  const char* name;
  std::vector<std::string> lines;
  InputsShown expected;
};

// Hand-written files. The form starts from inputs unlike every default, so that a key that is
// missing or unreadable visibly takes its default.
TEST_F(ComparisonDataTest, LoadsHandWrittenFilesByTheValueRules) {
  const InputsShown before = {"999", 0, "5", 5, false, "3", 3, "4", 4, "777", "1"};
  InputsShown defaultsWithFare = DefaultInputs();
  defaultsWithFare.fare = "230";
  const auto with = [&](auto change) {
    InputsShown inputs = defaultsWithFare;
    change(inputs);
    return inputs;
  };
  const LoadCase cases[] = {
      {"only the fare: every other input takes its default",
       {"[DATA]", "片道料金=230"},
       defaultsWithFare},
      {"names in other letter case", {"[data]", "片道料金=230"}, defaultsWithFare},
      {"trip kind 2 selects nothing",
       {"[DATA]", "片道料金=230", "行程区分=2"},
       with([](InputsShown& i) { i.tripKind = -1; })},
      {"trip kind 0x1", {"[DATA]", "片道料金=230", "行程区分=0x1"}, defaultsWithFare},
      {"trip kind abc", {"[DATA]", "片道料金=230", "行程区分=abc"}, defaultsWithFare},
      {"500 trips", {"[DATA]", "片道料金=230", "回数=500"}, with([](InputsShown& i) {
         i.tripsText = "180", i.trips = 180;
       })},
      {"0 trips", {"[DATA]", "片道料金=230", "回数=0"}, with([](InputsShown& i) {
         i.tripsText = "1", i.trips = 1;
       })},
      {"65546 trips: the low 16 bits", {"[DATA]", "片道料金=230", "回数=65546"}, defaultsWithFare},
      {"coupon mode 0 checks the amount mode",
       {"[DATA]", "片道料金=230", "回数券区分=0", "回数券金額=2100"},
       with([](InputsShown& i) { i.faresMode = false, i.bookPrice = "2100"; })},
      {"coupon mode yes is unreadable",
       {"[DATA]", "片道料金=230", "回数券区分=yes"},
       defaultsWithFare},
      {"a stored pair above the tickets shown arrives intact",
       {"[DATA]", "片道料金=230", "回数券金額換算=50", "回数券枚数換算=60"},
       with([](InputsShown& i) {
         i.faresPerBookText = "50", i.faresPerBook = 50, i.ticketsPerBookText = "60",
         i.ticketsPerBook = 60;
       })},
      {"a stored pair below the fares shown arrives intact",
       {"[DATA]", "片道料金=230", "回数券金額換算=1", "回数券枚数換算=2"},
       with([](InputsShown& i) {
         i.faresPerBookText = "1", i.faresPerBook = 1, i.ticketsPerBookText = "2",
         i.ticketsPerBook = 2;
       })},
      {"fares above tickets are limited by the rules",
       {"[DATA]", "片道料金=230", "回数券金額換算=50", "回数券枚数換算=20"},
       with([](InputsShown& i) {
         i.faresPerBookText = "20", i.faresPerBook = 20, i.ticketsPerBookText = "20",
         i.ticketsPerBook = 20;
       })},
      {"texts come unchanged, quotes and blanks around them dropped",
       {"[DATA]", "片道料金= \"１２３４５６７８\" ", "定期券金額=  9430 "},
       with([](InputsShown& i) { i.fare = "１２３４５６７８", i.passPrice = "9430"; })},
      {"no DATA section", {"[OTHER]", "片道料金=230"}, DefaultInputs()},
  };
  for (const LoadCase& entry : cases) {
    WriteBytes(path, FileBytes(entry.lines));
    ComparisonForm form;
    EnterInputs(form, before);
    LoadComparisonData(path, form);
    EXPECT_EQ(Shown(form), entry.expected) << entry.name;
  }
}

// The amount mode lets the tickets per book fall below the fares per book; a file in the fares
// mode with a pair above both still arrives intact.
TEST_F(ComparisonDataTest, AStoredPairArrivesIntactWhateverTheFormShowed) {
  WriteBytes(path, FileBytes({"[DATA]", "片道料金=230", "回数券金額換算=7", "回数券枚数換算=8"}));
  ComparisonForm form;
  form.SetEditText(EditId::LabeledEdit1, "230");
  form.CheckRadioButton2();
  form.SetSpinPosition(SpinId::UpDown4, 5);
  ASSERT_EQ(form.SpinPosition(SpinId::UpDown3), 10);
  ASSERT_EQ(form.SpinPosition(SpinId::UpDown4), 5);

  LoadComparisonData(path, form);
  EXPECT_TRUE(form.RadioButton1().checked);
  EXPECT_EQ(form.Edit(EditId::LabeledEdit3).text, "7");
  EXPECT_EQ(form.Edit(EditId::LabeledEdit4).text, "8");
}

// Loading sets each control as typing would: the fare enables the inputs, the pass price the
// result commands, and the last step's results match the inputs, the trip kind included.
TEST_F(ComparisonDataTest, LoadingRunsTheRulesAndEndsWithMatchingResults) {
  ComparisonForm form;
  EnterInputs(form, {"230", 1, "10", 10, true, "10", 10, "11", 11, "", "9430"});
  ASSERT_EQ(form.LastCalculation().rideCount, 20);

  // Differs only in the trip kind, which is set without its rule.
  WriteBytes(path,
             FileBytes({"[DATA]", "片道料金=230", "行程区分=0", "回数=10", "定期券金額=9430"}));
  LoadComparisonData(path, form);
  EXPECT_EQ(form.Edit(EditId::LabeledEdit2).text, "10");
  EXPECT_EQ(form.LastCalculation().rideCount, 10);
  EXPECT_EQ(form.LastCalculation().label1, CalcCouponTickets(form.CurrentInputs()).label1);

  WriteBytes(path, FileBytes({"[DATA]", "片道料金=230", "定期券金額=9430"}));
  ComparisonForm fresh;
  LoadComparisonData(path, fresh);
  EXPECT_TRUE(fresh.Edit(EditId::LabeledEdit5).enabled);
  EXPECT_TRUE(fresh.CommandEnabled(ResultCommand::SaveAs1));
  EXPECT_TRUE(fresh.Button1().bold);

  // A file without a fare brings the no-fare state; the money boxes then take their texts
  // while disabled.
  WriteBytes(path, FileBytes({"[DATA]", "回数券金額=2100", "定期券金額=9430"}));
  LoadComparisonData(path, fresh);
  EXPECT_FALSE(fresh.Edit(EditId::LabeledEdit5).enabled);
  EXPECT_FALSE(fresh.Edit(EditId::LabeledEdit2).enabled);
  EXPECT_EQ(fresh.Edit(EditId::LabeledEdit5).text, "9430");
  EXPECT_EQ(fresh.Edit(EditId::LabeledEdit6).text, "2100");
}

// Reading never fails: whatever the path names, the inputs take their defaults.
TEST_F(ComparisonDataTest, LoadsDefaultsFromAnythingThatIsNoDataFile) {
  std::filesystem::create_directory(folder.Path("folder"));
#ifndef _WIN32
  ASSERT_EQ(mkfifo(folder.Path("pipe").c_str(), 0600), 0);  // no writer: must not block
#endif
  std::string binary;
  for (int i = 0; i < 200000; ++i) binary += static_cast<char>((i * 7919 + i / 13) % 256);
  WriteBytes(folder.Path("binary"), binary);
  WriteBytes(folder.Path("invalid.dat"),
             "[DATA]\r\n\x95\xD0\x93\xB9\x97\xBF\x8B\xE0=\x81\xFF\x85\r\n");
  // Sparse files of zeros: one of 100 MB, one larger than any settings file is taken to be.
  for (const auto& [name, size] : {std::pair{"zeros100", 100ll << 20}, {"zeros300", 300ll << 20}}) {
    const std::string sparse = folder.Path(name);
    WriteBytes(sparse, "");
    std::filesystem::resize_file(sparse, static_cast<std::uintmax_t>(size));
  }

#ifdef _WIN32
  for (const char* name : {"missing", "folder", "binary", "zeros100", "zeros300"}) {
#else
  for (const char* name : {"missing", "folder", "pipe", "binary", "zeros100", "zeros300"}) {
#endif
    ComparisonForm form;
    EnterInputs(form, {"999", 0, "5", 5, false, "3", 3, "4", 4, "777", "1"});
    LoadComparisonData(folder.Path(name), form);
    EXPECT_EQ(Shown(form), DefaultInputs()) << name;
  }
  ComparisonForm form;
  LoadComparisonData(folder.Path("invalid.dat"), form);
  EXPECT_EQ(form.Edit(EditId::LabeledEdit1).text, Cp932ToUtf8("\x81\xFF\x85"));
}

}  // namespace
}  // namespace tarvola
