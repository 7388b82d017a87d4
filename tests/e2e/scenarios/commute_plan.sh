# shellcheck shell=bash
# The commute plan window from the keyboard: the settings file beside the program holds the first
# worked example in its PLAN section (2027-04-01 to 2027-09-30, IC card 208 yen with points
# 10:100:10, tickets 210 yen, passes 7,460 / 21,270 / 40,280 yen, two rides on weekdays) and the
# worked example A is named on the command line; Alt+F and P open "通勤プラン - Tarvola", which a
# screen reader reads as "いちばん安い買い方は 40,280円". Typing 2027-07-31 as the last day (Alt+L)
# gives the second worked example's 28,380 yen. Every input of the window is named, no name twice.
# Escape closes it and the main window stays. Skipped without at-spi2-core or pyatspi.
# shellcheck source=../accessibility.sh
source "$E2E_DIR/accessibility.sh"

write_plan_settings() {
  local line
  for line in "[PLAN]" first=2027-04-01 last=2027-09-30 weekdays=mon,tue,wed,thu,fri \
    holidays=on rides-per-day=2 ic-fare=208 points=10:100:10 ticket-fare=210 \
    tickets-per-book= fares-per-book= book-price= pass-1m=7460 pass-3m=21270 pass-6m=40280; do
    printf '%s\r\n' "$line"
  done >"$PROGRAM_DIR/tarvola.ini"
}

# best_total_reads <figure>: the best total is read with that figure.
best_total_reads() {
  local line
  line=$(read_tree named "いちばん安い買い方は") || return 1
  [[ $line == *"いちばん安い買い方は $1"* ]]
}

scenario() {
  require_pyatspi
  start_accessibility_bus
  set_screen_reader_flag true
  write_plan_settings
  start_program "$PROGRAM_COPY" "$E2E_DIR/../cli/example_a.dat"
  local pid=$STARTED_PID main
  main=$(wait_for_window "$pid" '^example_a\.dat - Tarvola$') ||
    fail "no window titled \"example_a.dat - Tarvola\" (windows: $(windows_of "$pid" '.*' | tr '\n' ' '))"
  wait_until 10 is_active "$main" || fail "the main window never became active"

  press_menu_key "$pid" alt+f 1
  xdotool key --clearmodifiers p
  local plan
  plan=$(wait_for_new_window "$pid" '^通勤プラン - Tarvola$' "$main" 10) ||
    fail "no plan window after Alt+F, P (windows: $(windows_of "$pid" '.*' | tr '\n' ' '))"
  wait_until 10 is_active "$plan" || fail "the plan window did not get the focus"
  record_window plan "$plan"

  wait_until 20 best_total_reads "40,280円" ||
    fail "the best total reads \"$(read_tree named "いちばん安い買い方")\", not 40,280円"
  log "first example: $(read_tree named "いちばん安い買い方は")"
  local inputs
  inputs=$(read_tree inputs) || fail "inputs: $(tail -n 5 "$ARTIFACTS/reader.log")"
  printf '%s\n' "$inputs" >"$ARTIFACTS/inputs.txt"
  import -display "$DISPLAY" -window "$plan" "$ARTIFACTS/plan.png" ||
    fail "could not take a screenshot of the plan window"

  # The last day typed over: the plan follows at once.
  xdotool key --clearmodifiers alt+l ctrl+a
  xdotool type --delay 40 2027-07-31
  wait_until 20 best_total_reads "28,380円" ||
    fail "after the last day 2027-07-31 the best total reads \"$(read_tree named "いちばん安い買い方")\""
  log "second example: $(read_tree named "いちばん安い買い方は")"
  import -display "$DISPLAY" -window "$plan" "$ARTIFACTS/plan-second.png" ||
    fail "could not take a screenshot of the plan window"

  xdotool key --clearmodifiers Escape
  wait_until 10 window_closed "$plan" || fail "Escape did not close the plan window"
  wait_until 10 is_active "$main" || fail "the main window did not come back to the front"

  close_with_alt_f4 "$main" "$pid"
  ((EXIT_STATUS == 0)) || fail "the program ended with status $EXIT_STATUS"
}
