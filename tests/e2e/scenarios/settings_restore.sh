# shellcheck shell=bash
# With the save-state option on, the settings file brings back the window's normal position and
# size, the option and the inputs, and the close writes them again.
scenario() {
  local settings=$PROGRAM_DIR/tarvola.ini left=96 top=72 width=481
  printf '[POSITION]\r\nLeft=%d\r\nTop=%d\r\nRight=%d\r\nBottom=%d\r\nState=0\r\n' \
    "$left" "$top" "$((left + width))" "$((top + 400))" >"$settings"
  printf '[MODE]\r\n状態保存=1\r\n[DATA]\r\n片道料金=230\r\n定期券金額=9430\r\n' |
    iconv -f UTF-8 -t CP932 >>"$settings" || fail "could not write the settings file"

  start_and_wait_for_main_window "$PROGRAM_COPY"
  local pid=$STARTED_PID x y w
  read -r w _ x y < <(wait_for_stable_geometry "$MAIN_WINDOW") || fail "the window did not settle"
  record_window started "$MAIN_WINDOW"
  screenshot started
  ((x == left && y == top && w == width)) ||
    fail "the window is ${w} wide at $x,$y; stored were $width at $left,$top"

  close_with_alt_f4 "$MAIN_WINDOW" "$pid"
  ((EXIT_STATUS == 0)) || fail "the program ended with status $EXIT_STATUS"

  local written line
  written=$(read_cp932_file "$settings") || fail "no readable settings file"
  printf '%s\n' "$written" >"$ARTIFACTS/settings.txt"
  for line in "[PROGRAM]" "Version=$APP_VERSION" "Left=$left" "Top=$top" "Right=$((left + width))" \
    "State=0" "ShowCmd=1" "状態保存=1" "片道料金=230" "定期券金額=9430"; do
    grep -qxF -- "$line" <<<"$written" || fail "the settings file lacks \"$line\""
  done
}
