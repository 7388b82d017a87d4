// The fare comparison: ordinary tickets, coupon books and a commuter pass for one route.
#pragma once

#include "core/trip_kind.h"

#include <cstdint>
#include <string>

namespace tarvola {

// The limits the window's spins keep the counts within.
inline constexpr int kMaxTripCount = 180;   // number of trips, from 1
inline constexpr int kMaxBookFigure = 100;  // fares per book and tickets per book, from 1

// The start values of the inputs: the window opens with them, and a data file or a route list
// that leaves an input out gives it this value. The texts (fare, book price, pass) start empty.
inline constexpr TripKind kStartTripKind = TripKind::RoundTrip;
inline constexpr std::int16_t kStartTripCount = 10;
inline constexpr bool kStartFaresMode = true;
inline constexpr std::int16_t kStartFaresPerBook = 10;
inline constexpr std::int16_t kStartTicketsPerBook = 11;

// The inputs as the controls hold them at the moment of a calculation.
struct ComparisonInputs {
  std::string fareText;  // one-way fare in yen, as typed
  TripKind tripKind = kStartTripKind;
  std::int16_t tripCount = kStartTripCount;  // number of trips, 1..180
  bool faresMode = kStartFaresMode;          // book priced in fares (true) or as an amount (false)
  std::int16_t faresPerBook = kStartFaresPerBook;  // fares paid for one book, 1..100 (fares mode)
  std::int16_t ticketsPerBook = kStartTicketsPerBook;  // tickets in one book, 1..100
  std::string bookPriceText;                           // price of one book in yen (amount mode)
  std::string passPriceText;                           // commuter pass price in yen
};

// Everything one calculation produces. The first four figures are the ones the input rules
// keep between calculations; the sentences are UTF-8.
struct ComparisonResult {
  std::int32_t fareYen = 0;
  std::int32_t rideCount = 0;
  double ticketTotal = 0;
  double couponTotal = 0;

  std::int64_t bookPrice = 0;
  std::int32_t bookCount = 0;
  std::int32_t bookTickets = 0;
  std::int32_t remainingRides = 0;
  double booksCost = 0;
  double remainderCost = 0;
  double passPrice = 0;
  double passRides = 0;

  std::string label1;  // ticket-by-ticket total
  std::string label2;  // coupon breakdown
  std::string label3;  // what the pass is worth in rides
  std::string label4;  // coupon saving
  std::string label5;  // pass saving

  // The verdict is written only while a pass price is entered; it is then shown in bold.
  bool hasVerdict = false;
  std::string verdict;
};

// The figures of CalcCouponTickets without its sentences: fare, rides, ticket total, the coupon
// route and its total. The pass figures, the labels and the verdict are left empty.
ComparisonResult CalcCouponFigures(const ComparisonInputs& inputs);

// The pass price as the calculation reads it (0 for an empty or unreadable text).
double PassPriceOf(const ComparisonInputs& inputs);

// Computes the ticket total and the coupon route, then runs CalcCommuterPass.
ComparisonResult CalcCouponTickets(const ComparisonInputs& inputs);

// Adds the pass figures, Label3, Label5 and the verdict to a result whose fare, ticket total
// and coupon total CalcCouponTickets has just filled in.
void CalcCommuterPass(const ComparisonInputs& inputs, ComparisonResult& result);

}  // namespace tarvola
