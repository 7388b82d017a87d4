# shellcheck shell=bash
# The chart window from the keyboard: the worked example A named on the command line, then
# Alt+F and G open "回数ごとの比較 - Tarvola"; its screenshot holds the three series' colours
# (blue tickets, orange coupons, green pass); Escape closes it and the main window stays.
scenario() {
  local data=$E2E_DIR/../cli/example_a.dat
  start_program "$PROGRAM_COPY" "$data"
  local pid=$STARTED_PID main
  main=$(wait_for_window "$pid" '^example_a\.dat - Tarvola$') ||
    fail "no window titled \"example_a.dat - Tarvola\" (windows: $(windows_of "$pid" '.*' | tr '\n' ' '))"
  wait_until 10 is_active "$main" || fail "the main window never became active"

  press_menu_key "$pid" alt+f 1
  xdotool key --clearmodifiers g
  local chart
  chart=$(wait_for_new_window "$pid" '^回数ごとの比較 - Tarvola$' "$main" 10) ||
    fail "no chart window after Alt+F, G (windows: $(windows_of "$pid" '.*' | tr '\n' ' '))"
  wait_until 10 is_active "$chart" || fail "the chart window did not get the focus"
  record_window chart "$chart"
  sleep 0.5
  import -display "$DISPLAY" -window "$chart" "$ARTIFACTS/chart.png" ||
    fail "could not take a screenshot of the chart window"

  local histogram colour count
  histogram=$(convert "$ARTIFACTS/chart.png" -format %c histogram:info:-) ||
    fail "could not read the screenshot"
  for colour in 0072B2 D55E00 009E73; do
    count=$(sed -n "s/^ *\([0-9]*\): ([0-9,]*) #$colour.*/\1/p" <<<"$histogram")
    ((${count:-0} >= 200)) || fail "colour #$colour covers ${count:-0} pixels of the chart window"
  done

  xdotool key --clearmodifiers Escape
  wait_until 10 window_closed "$chart" || fail "Escape did not close the chart window"
  wait_until 10 is_active "$main" || fail "the main window did not come back to the front"

  close_with_alt_f4 "$main" "$pid"
  ((EXIT_STATUS == 0)) || fail "the program ended with status $EXIT_STATUS"
}
