# shellcheck shell=bash
# A settings file with "State" 2 starts the window maximised; closing it maximised writes
# "State" 2 again and keeps the normal bounds it was given.
scenario() {
  local settings=$PROGRAM_DIR/tarvola.ini left=96 top=72 width=481
  printf '[POSITION]\r\nLeft=%d\r\nTop=%d\r\nRight=%d\r\nBottom=%d\r\nState=2\r\n' \
    "$left" "$top" "$((left + width))" "$((top + 400))" >"$settings"
  printf '[MODE]\r\n状態保存=1\r\n' | iconv -f UTF-8 -t CP932 >>"$settings" ||
    fail "could not write the settings file"

  start_and_wait_for_main_window "$PROGRAM_COPY"
  local pid=$STARTED_PID
  wait_until 10 is_maximised "$MAIN_WINDOW" ||
    fail "the window is not maximised: $(xprop -id "$MAIN_WINDOW" _NET_WM_STATE)"
  record_window started "$MAIN_WINDOW"
  screenshot started

  close_with_alt_f4 "$MAIN_WINDOW" "$pid"
  ((EXIT_STATUS == 0)) || fail "the program ended with status $EXIT_STATUS"

  local written line
  written=$(read_cp932_file "$settings") || fail "no readable settings file"
  printf '%s\n' "$written" >"$ARTIFACTS/settings.txt"
  for line in "Left=$left" "Top=$top" "Right=$((left + width))" "State=2" "ShowCmd=3"; do
    grep -qxF -- "$line" <<<"$written" || fail "the settings file lacks \"$line\""
  done
}

is_maximised() {
  local state
  state=$(xprop -id "$1" _NET_WM_STATE)
  [[ $state == *_NET_WM_STATE_MAXIMIZED_VERT* && $state == *_NET_WM_STATE_MAXIMIZED_HORZ* ]]
}
