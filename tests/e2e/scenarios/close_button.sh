# shellcheck shell=bash
# Clicking the full-width button at the bottom ("閉じる(&C)") ends the program with status 0.
scenario() {
  start_and_wait_for_main_window "$PROGRAM_COPY"
  local pid=$STARTED_PID width height
  read -r width height _ < <(wait_for_stable_geometry "$MAIN_WINDOW") ||
    fail "the window did not settle"
  # At the designed client height of 344 the layout's rows are 63, 146, 87 and 48 pixels high;
  # the button fills the last row less 3 pixels above and below, and the client area ends
  # 4 pixels above the window's bottom edge.
  local last_row=48
  local click_x=$((width / 2)) click_y=$((height - 4 - last_row / 2))
  log "clicking Button1 at $click_x,$click_y of ${width}x${height}"
  screenshot before-click
  xdotool mousemove --window "$MAIN_WINDOW" "$click_x" "$click_y" click 1
  wait_exit "$pid" 10 || fail "the program did not end after Button1 was clicked"
  ((EXIT_STATUS == 0)) || fail "the program ended with status $EXIT_STATUS"
}
