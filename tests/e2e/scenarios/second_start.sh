# shellcheck shell=bash
# A second start of the same program shows the notice captioned with the default title of its
# file name; the first instance stays minimised while the notice is open and comes back to the
# front once it is closed; the second start ends with status 0 having written no file.
scenario() {
  start_and_wait_for_main_window "$PROGRAM_COPY"
  local first_pid=$STARTED_PID first_window=$MAIN_WINDOW
  wait_until 10 is_active "$first_window" || fail "first window never became active"

  xdotool windowminimize "$first_window"
  wait_until 10 is_minimised "$first_window" || fail "first window could not be minimised"
  local files_before
  files_before=$(folder_listing "$PROGRAM_DIR")

  start_program "$PROGRAM_COPY"
  local second_pid=$STARTED_PID notice
  notice=$(wait_for_window "$second_pid" '^tarvola$') || fail "the second start showed no notice"
  [[ $(window_title "$notice") == tarvola ]] ||
    fail "notice caption is \"$(window_title "$notice")\", not \"tarvola\""
  record_window notice "$notice"
  screenshot notice-open
  # The notice is the only window of the second start.
  [[ $(windows_of "$second_pid" '.*' | wc -l) -eq 1 ]] ||
    fail "the second start mapped more than its notice: $(windows_of "$second_pid" '.*' | tr '\n' ' ')"
  is_minimised "$first_window" || fail "the first instance came forward before the notice closed"
  [[ -n $(windows_of "$first_pid" '^Tarvola$') ]] &&
    fail "the first window was restored while the notice is still open"

  xdotool windowactivate --sync "$notice"
  xdotool key --clearmodifiers Return
  wait_exit "$second_pid" 10 || fail "the second start did not end after its notice was closed"
  ((EXIT_STATUS == 0)) || fail "the second start ended with status $EXIT_STATUS"

  wait_until 10 is_viewable "$first_window" || fail "the first window was not restored"
  is_minimised "$first_window" && fail "the first window is still marked hidden"
  wait_until 10 is_active "$first_window" ||
    fail "the first window is not the active window (active: $(active_window))"
  process_gone "$first_pid" && fail "the first instance ended"
  [[ $(folder_listing "$PROGRAM_DIR") == "$files_before" ]] ||
    fail "files beside the program changed: $(folder_listing "$PROGRAM_DIR" | tr '\n' ' ')"
  # The window manager may still be drawing the window's way back (under Wine, for one).
  wait_for_stable_geometry "$first_window" >/dev/null
  record_window first-window-after "$first_window"
  screenshot first-in-front
}
