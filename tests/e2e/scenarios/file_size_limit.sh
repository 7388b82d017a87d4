# shellcheck shell=bash
# Started with files limited to no size at all (ulimit -f 0), the program cannot write its settings
# file at close: the error box says so and the program then ends with status 0, where SIGXFSZ
# would kill it without a word. The settings file stays as it was.
scenario() {
  local settings=$PROGRAM_DIR/tarvola.ini
  printf '[MODE]\r\n' >"$settings"
  printf '状態保存=1\r\n' | iconv -f UTF-8 -t CP932 >>"$settings" || fail "could not write $settings"
  local before
  before=$(od -An -tx1 "$settings")

  # shellcheck disable=SC2016  # $0 belongs to the inner shell
  start_program bash -c 'ulimit -f 0 && exec "$0"' "$PROGRAM_COPY"
  local pid=$STARTED_PID main error_box
  main=$(wait_for_window "$pid" '^Tarvola$') || fail "the program showed no window under the limit"
  wait_for_stable_geometry "$main" >/dev/null || fail "the window did not settle"

  xdotool windowactivate --sync "$main" key --clearmodifiers alt+F4
  error_box=$(wait_for_new_window "$pid" '^Tarvola$' "$main" 10) ||
    fail "no error box at close (the program $(process_gone "$pid" && echo ended || echo runs))"
  wait_until 10 is_active "$error_box" || fail "the error box did not get the focus"
  record_window error-box "$error_box"
  screenshot error-box

  xdotool key --clearmodifiers Return
  wait_exit "$pid" 10 || fail "the program did not end after the error box"
  ((EXIT_STATUS == 0)) || fail "the program ended with status $EXIT_STATUS"
  [[ $(od -An -tx1 "$settings") == "$before" ]] || fail "the settings file changed"
  [[ $(folder_listing "$PROGRAM_DIR") == $'tarvola\ntarvola.ini' ]] ||
    fail "the program folder holds $(folder_listing "$PROGRAM_DIR" | tr '\n' ' ')"
}
