// Writing the month table of the commute plan.
#include "output/plan_month_table.h"

#include <cstdio>

namespace tarvola {
namespace {

// Writes the label, then the nine figures in the header's column order, each after a comma. They
// are all widened to std::int64_t so that one list can hold the int counts together with icPoints
// and paid. The row ends with CR LF.
void AppendRow(std::string& csv, const std::string& label, const PlanMonth& month) {
  csv += label;
  for (const std::int64_t figure :
       {std::int64_t{month.commuteDays}, std::int64_t{month.rides}, std::int64_t{month.passRides},
        std::int64_t{month.icRides}, std::int64_t{month.ticketRides},
        std::int64_t{month.couponRides}, month.icPoints, std::int64_t{month.couponBooks},
        month.paid}) {
    csv += ',';
    csv += std::to_string(figure);
  }
  csv += "\r\n";
}

}  // namespace

// The totals row is a PlanMonth that starts from its defaults, with each month added in field by
// field. With no months the table is only the header and that row.
std::string PlanMonthTableCsv(const CommutePlanResult& result) {
  std::string csv = "月,通う日,乗車,定期券,ICカード,切符,回数券,ポイント,回数券の購入,支払い\r\n";
  PlanMonth total;
  for (const PlanMonth& month : result.best.months) {
    char label[16];
    // %04d-%02d turns year 2027 and month 4 into "2027-04"; snprintf never writes past the 16
    // bytes.
    std::snprintf(label, sizeof label, "%04d-%02d", month.year, month.month);
    AppendRow(csv, label, month);
    total.commuteDays += month.commuteDays;
    total.rides += month.rides;
    total.passRides += month.passRides;
    total.icRides += month.icRides;
    total.ticketRides += month.ticketRides;
    total.couponRides += month.couponRides;
    total.icPoints += month.icPoints;
    total.couponBooks += month.couponBooks;
    total.paid += month.paid;
  }
  AppendRow(csv, "合計", total);
  return csv;
}

}  // namespace tarvola
