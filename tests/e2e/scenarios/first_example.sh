# shellcheck shell=bash
# The first example typed into the window: fare 230 yen and a pass of 9,430 yen, the rest as the
# window starts (round trips, 10 of them, books of 11 tickets for 10 fares). The report copied
# through the File menu and read back from the clipboard holds, below its date, the lines of
# first_example_report.txt: the five result sentences and the verdict among them. The scenario runs
# against the Linux window and against tarvola.exe under Wine, so both give the same report.
scenario() {
  local expected=$E2E_DIR/first_example_report.txt
  start_and_wait_for_main_window "$PROGRAM_COPY"
  local pid=$STARTED_PID height
  read -r _ height _ < <(wait_for_stable_geometry "$MAIN_WINDOW") || fail "the window did not settle"
  wait_until 10 is_active "$MAIN_WINDOW" || fail "the main window never became active"

  # The fare box has the focus at start. The pass box: at the designed size the layout's grid of
  # 344 pixels ends 4 pixels above the window's bottom edge; its third row starts 209 pixels down,
  # the group box 3 pixels below that, and the edit is 72 × 20 at 42,21 in the group box, which
  # is 7 pixels from the left.
  xdotool type --delay 40 230
  local pass_x=$((7 + 42 + 72 / 2)) pass_y=$((height - 4 - 344 + 209 + 3 + 21 + 20 / 2))
  log "clicking LabeledEdit5 at $pass_x,$pass_y"
  xdotool mousemove --window "$MAIN_WINDOW" "$pass_x" "$pass_y" click 1
  xdotool type --delay 40 9430
  screenshot typed

  # File, then "比較結果を保存(&S)", then its "クリップボードにコピー(&C)".
  press_menu_key "$pid" alt+f 1
  press_menu_key "$pid" s 2
  press_menu_key "$pid" c 0
  wait_until 10 clipboard_holds_report || fail "the clipboard holds no report: $(clipboard_text)"
  clipboard_text | tr -d '\r' >"$ARTIFACTS/report.txt"
  if ! diff <(tail -n +2 "$ARTIFACTS/report.txt") "$expected" >"$ARTIFACTS/report.diff"; then
    fail "the report differs from $(basename "$expected"): $(cat "$ARTIFACTS/report.diff")"
  fi
  log "the report below its date is the expected one"

  xdotool windowactivate --sync "$MAIN_WINDOW" key --clearmodifiers alt+F4
  wait_exit "$pid" 20 || fail "the program did not end after Alt+F4"
  ((EXIT_STATUS == 0)) || fail "the program ended with status $EXIT_STATUS"
}

# True once the clipboard's text ends with the report's last line.
clipboard_holds_report() { clipboard_text | tr -d '\r' | tail -n 1 | grep -q '^by『Tarvola』'; }
