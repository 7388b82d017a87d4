// Japan's holidays by the rules of the law: a whole year with the enthronement, the moved
// holidays of the Olympic years, substitute holidays before and after the rule of 2007, days
// between two holidays, and the equinox days. (tests/cli compares 2000 to 2030 with an independent
// list as well.)
#include "core/japanese_holidays.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace tarvola {
namespace {

std::string NameOn(const CivilDate& date) {
  for (const Holiday& holiday : JapaneseHolidays(date.year)) {
    if (holiday.date == date) return std::string(holiday.name);
  }
  return {};
}

TEST(JapaneseHolidaysTest, TheYearOfTheEnthronement) {
  const std::vector<Holiday> expected = {
      {{2019, 1, 1}, "元日"},
      {{2019, 1, 14}, "成人の日"},
      {{2019, 2, 11}, "建国記念の日"},
      {{2019, 3, 21}, "春分の日"},
      {{2019, 4, 29}, "昭和の日"},
      {{2019, 4, 30}, "国民の休日"},
      {{2019, 5, 1}, "天皇の即位の日"},
      {{2019, 5, 2}, "国民の休日"},
      {{2019, 5, 3}, "憲法記念日"},
      {{2019, 5, 4}, "みどりの日"},
      {{2019, 5, 5}, "こどもの日"},
      {{2019, 5, 6}, "振替休日"},
      {{2019, 7, 15}, "海の日"},
      {{2019, 8, 11}, "山の日"},
      {{2019, 8, 12}, "振替休日"},
      {{2019, 9, 16}, "敬老の日"},
      {{2019, 9, 23}, "秋分の日"},
      {{2019, 10, 14}, "体育の日"},
      {{2019, 10, 22}, "即位礼正殿の儀の行われる日"},
      {{2019, 11, 3}, "文化の日"},
      {{2019, 11, 4}, "振替休日"},
      {{2019, 11, 23}, "勤労感謝の日"},
  };
  EXPECT_EQ(JapaneseHolidays(2019), expected);
}

TEST(JapaneseHolidaysTest, RulesOfEachPeriod) {
  const struct {
    CivilDate date;
    const char* name;  // "" for a day that is no holiday
  } cases[] = {
      // The Olympic years moved Marine Day, Sports Day and Mountain Day.
      {{2020, 7, 23}, "海の日"},
      {{2020, 7, 24}, "スポーツの日"},
      {{2020, 8, 10}, "山の日"},
      {{2020, 10, 12}, ""},
      {{2021, 7, 19}, ""},
      {{2021, 7, 22}, "海の日"},
      {{2021, 7, 23}, "スポーツの日"},
      {{2021, 8, 8}, "山の日"},
      {{2021, 8, 9}, "振替休日"},
      {{2021, 10, 11}, ""},
      {{2022, 10, 10}, "スポーツの日"},
      {{2018, 12, 23}, "天皇誕生日"},
      {{2019, 12, 23}, ""},
      {{2025, 2, 24}, "振替休日"},
      // Before 2007 the substitute was the Monday only, and a Sunday between two holidays
      // stayed a Sunday; from 2007 the next day that is no holiday.
      {{2006, 1, 2}, "振替休日"},
      {{2003, 5, 4}, ""},
      {{2004, 5, 4}, "国民の休日"},
      {{2006, 5, 4}, "国民の休日"},
      {{2008, 5, 6}, "振替休日"},
      {{2015, 5, 6}, "振替休日"},
      {{2000, 7, 20}, "海の日"},
      {{2003, 7, 21}, "海の日"},
      {{2002, 9, 15}, "敬老の日"},
      {{2002, 9, 16}, "振替休日"},
      {{2003, 9, 15}, "敬老の日"},
      {{2009, 9, 22}, "国民の休日"},
      {{2015, 9, 22}, "国民の休日"},
      {{2026, 9, 22}, "国民の休日"},
      {{2032, 9, 21}, "国民の休日"},
      // Equinoxes.
      {{2000, 3, 20}, "春分の日"},
      {{2000, 9, 23}, "秋分の日"},
      {{2012, 9, 22}, "秋分の日"},
      {{2027, 3, 21}, "春分の日"},
      {{2027, 3, 22}, "振替休日"},
      {{2092, 3, 19}, "春分の日"},
      {{2099, 9, 23}, "秋分の日"},
  };
  for (const auto& c : cases) EXPECT_EQ(NameOn(c.date), c.name) << IsoDateText(c.date);
}

// The holidays the worked examples of the commute plan name for April to September 2027.
TEST(JapaneseHolidaysTest, AprilToSeptember2027) {
  std::vector<CivilDate> dates;
  for (const Holiday& holiday : JapaneseHolidays(2027)) {
    if (holiday.date >= CivilDate{2027, 4, 1} && holiday.date <= CivilDate{2027, 9, 30}) {
      dates.push_back(holiday.date);
    }
  }
  EXPECT_EQ(dates, (std::vector<CivilDate>{{2027, 4, 29},
                                           {2027, 5, 3},
                                           {2027, 5, 4},
                                           {2027, 5, 5},
                                           {2027, 7, 19},
                                           {2027, 8, 11},
                                           {2027, 9, 20},
                                           {2027, 9, 23}}));
}

TEST(JapaneseHolidaysTest, EveryYearIsInOrderWithoutRepeatsAndNothingOutsideTheRange) {
  for (int year = kFirstHolidayYear; year <= kLastHolidayYear; ++year) {
    const std::vector<Holiday> holidays = JapaneseHolidays(year);
    EXPECT_GE(holidays.size(), 15u) << year;
    EXPECT_EQ(
        std::adjacent_find(holidays.begin(), holidays.end(),
                           [](const Holiday& a, const Holiday& b) { return a.date >= b.date; }),
        holidays.end())
        << year;
    for (const Holiday& holiday : holidays) {
      EXPECT_EQ(holiday.date.year, year);
      if (holiday.name == "振替休日") {
        EXPECT_NE(WeekdayOf(holiday.date), Weekday::Sunday) << IsoDateText(holiday.date);
      }
    }
  }
  EXPECT_TRUE(JapaneseHolidays(1999).empty());
  EXPECT_TRUE(JapaneseHolidays(2100).empty());
}

}  // namespace
}  // namespace tarvola
