# The built tarvola-cli end to end: break-even sentences and JSON on the worked examples, the
# batch table of a small route list, bytes that are not UTF-8 in an option, the commute plan and
# the holidays, and the exit status and message of each kind of failure. Run with -DCLI=...
# -DSOURCE=... -DVERSION=V... -DWORK=...
file(MAKE_DIRECTORY ${WORK})

function(run expected_status)
  execute_process(COMMAND ${CLI} ${ARGN} OUTPUT_VARIABLE out ERROR_VARIABLE err
                  RESULT_VARIABLE status)
  if(NOT status EQUAL expected_status)
    message(FATAL_ERROR "tarvola-cli ${ARGN}: exit ${status}, expected ${expected_status}\n${err}")
  endif()
  set(out "${out}" PARENT_SCOPE)
  set(err "${err}" PARENT_SCOPE)
endfunction()

function(expect_equal actual expected what)
  if(NOT actual STREQUAL expected)
    message(FATAL_ERROR "${what}:\n${actual}\nexpected:\n${expected}")
  endif()
endfunction()

# Example A as options: the sentences.
run(0 breakeven --fare 230 --trip-kind round-trip --trips 10 --fares-per-book 10
      --tickets-per-book 11 --pass 9430)
file(READ ${SOURCE}/example_a_breakeven.txt expected)
expect_equal("${out}" "${expected}" "breakeven of example A")

# Example C (amount mode) as JSON: a tie at 11 round trips, every figure and 180 trip counts.
run(0 breakeven --fare=200 --trips=11 --mode=amount --book-price=2000 --pass=4000 --json)
string(JSON trips LENGTH "${out}" trips)
string(JSON tickets GET "${out}" trips 179 tickets)
string(JSON coupons GET "${out}" trips 179 coupons)
string(JSON tieFrom GET "${out}" cheapest 2 from)
string(JSON tieTo GET "${out}" cheapest 2 to)
string(JSON tieWays GET "${out}" cheapest 2 ways)
string(JSON passCoupons GET "${out}" passBeatsCouponsFrom)
string(JSON passTickets GET "${out}" passBeatsTicketsFrom)
string(JSON couponsTickets GET "${out}" couponsBeatTicketsFrom)
expect_equal("${trips}" "180" "trip counts")
# 360 rides: 32 books of 11 for 2,000 yen and 8 rides at 200 yen.
expect_equal("${tickets}|${coupons}" "72000|65600" "trip 180")
string(REGEX REPLACE "[ \n]" "" tieWays "${tieWays}")
expect_equal("${tieFrom}-${tieTo}${tieWays}" [=[11-11["coupons","pass"]]=] "tie at 11")
expect_equal("${passCoupons}|${passTickets}|${couponsTickets}" "12|11|6" "break-even figures")

# No pass price: nulls for the pass, the coupon figure stays.
file(WRITE ${WORK}/defaults.dat "[DATA]\r\n")
run(0 breakeven ${WORK}/defaults.dat --json)
string(JSON passType TYPE "${out}" passBeatsCouponsFrom)
string(JSON tripPassType TYPE "${out}" trips 0 pass)
expect_equal("${passType}|${tripPassType}" "NULL|NULL" "no pass price")

# Inputs are taken as the window takes them, and --json echoes them so: 20 fares per book come
# down to the 11 tickets.
run(0 compare --fare 230 --fares-per-book 20 --tickets-per-book 11 --json)
string(JSON faresPerBook GET "${out}" inputs faresPerBook)
string(JSON couponTotal GET "${out}" couponTotal)
expect_equal("${faresPerBook}|${couponTotal}" "11|4600" "fares per book as the window takes them")

# The batch table: names passed through (a formula guarded), a refused row, the figures.
run(0 batch ${SOURCE}/routes.csv)
file(READ ${SOURCE}/routes_expected.csv expected)
expect_equal("${out}" "${expected}" "batch table")
run(0 batch ${SOURCE}/routes.csv --json -o ${WORK}/routes.json)
file(READ ${WORK}/routes.json json)
string(JSON error GET "${json}" routes 2 error)
string(JSON name GET "${json}" routes 1 name)
expect_equal("${error}|${name}" [[line 5: trips must be a whole number from 1 to 180, not "0"|=1+1]]
             "batch JSON")

# A list of more routes than the limit is refused before any is computed, and writes nothing.
string(REPEAT "230\n" 1000001 routes)
file(WRITE ${WORK}/too_long.csv "fare\n${routes}")
file(REMOVE ${WORK}/too_long.json)
run(1 batch ${WORK}/too_long.csv --json -o ${WORK}/too_long.json)
if(NOT err MATCHES "line 1000002: more than 1000000 routes" OR EXISTS ${WORK}/too_long.json)
  message(FATAL_ERROR "an over-long list: ${err}")
endif()

# An option that is not UTF-8 still gives valid JSON, with U+FFFD in its place.
string(ASCII 255 invalid)
run(0 compare --fare=230${invalid} --json)
string(JSON fare GET "${out}" inputs fareText)
string(HEX "${fare}" fare_hex)
expect_equal("${fare_hex}" "323330efbfbd" "fare text in JSON")

# The commute plan: the second worked example as sentences, the coupon example as JSON.
run(0 plan --first 2027-04-01 --last 2027-07-31 --ic-fare 208 --ticket-fare 210
      --points 10:100:10 --pass-1m 7460 --pass-3m 21270 --pass-6m 40280)
file(READ ${SOURCE}/plan_example_2.txt expected)
expect_equal("${out}" "${expected}" "plan of the second worked example")
run(0 plan --first=2027-04-01 --last=2027-04-30 --weekdays=mon,tue,wed --ticket-fare=250
      --tickets-per-book=12 --fares-per-book=10 --pass-1m=9000 --json)
string(JSON total GET "${out}" best total)
string(JSON books GET "${out}" best months 0 couponBooks)
string(JSON item GET "${out}" best purchases 1 item)
string(JSON validUntil GET "${out}" best purchases 1 validUntil)
string(JSON coupon GET "${out}" ways coupon)
string(JSON icType TYPE "${out}" ways ic)
string(JSON breakEven GET "${out}" breakEven pass1)
expect_equal("${total}|${books}|${item}|${validUntil}|${coupon}|${icType}|${breakEven}"
             "5000|2|couponBook|2027-07-18|5000|NULL|19" "plan of the coupon example")

# The holidays of the year of the enthronement.
run(0 holidays 2019)
string(REGEX MATCHALL "\n" lines "${out}")
list(LENGTH lines count)
if(NOT count EQUAL 22 OR NOT out MATCHES "\n2019-10-22 即位礼正殿の儀の行われる日\n")
  message(FATAL_ERROR "holidays 2019:\n${out}")
endif()

# Failures: program name, problem and hint on stderr; 2 for usage, 1 for files.
run(2 plan --ic-fare 208 --pass-1m=0)
if(NOT err MATCHES "^tarvola-cli: --pass-1m must be .*, not \"0\"\n.*--help")
  message(FATAL_ERROR "plan option message: ${err}")
endif()
run(2 plan --ic-fare 208 --first 2027-04-01 --last 2029-04-01)
if(NOT err MATCHES "^tarvola-cli: the period from --first to --last may be 731 days at most")
  message(FATAL_ERROR "plan period message: ${err}")
endif()
run(2 holidays 2100)
run(2 breakeven --trips=181)
if(NOT err MATCHES "^tarvola-cli: --trips must be .*\n.*--help")
  message(FATAL_ERROR "usage error message: ${err}")
endif()
run(2 chart --fare 230)
run(1 compare ${WORK}/missing.dat)
if(NOT err MATCHES "^tarvola-cli: cannot read .*missing.dat")
  message(FATAL_ERROR "read error message: ${err}")
endif()
run(1 batch ${WORK})
run(1 chart --fare 230 -o ${WORK}/no/such/folder/cost.svg)
file(WRITE ${WORK}/bad_header.csv "fare,colour\n230,red\n")
run(1 batch ${WORK}/bad_header.csv)
if(NOT err MATCHES "unknown column \"colour\"")
  message(FATAL_ERROR "header error message: ${err}")
endif()
if(EXISTS /dev/full)
  execute_process(COMMAND ${CLI} breakeven --fare 230 OUTPUT_FILE /dev/full
                  ERROR_VARIABLE err RESULT_VARIABLE status)
  if(NOT status EQUAL 1 OR NOT err MATCHES "cannot write to standard output")
    message(FATAL_ERROR "a full standard output gave ${status}: ${err}")
  endif()
endif()
run(0 --help)
run(0 batch --version)
expect_equal("${out}" "tarvola-cli (Tarvola) ${VERSION}\n" "version line")
