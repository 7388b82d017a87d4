# shellcheck shell=bash
# A data file named on the command line is loaded at start-up and names the window. Closing with
# the save-state option off writes the settings file beside the program with PROGRAM alone.
scenario() {
  local data=$WORK/経路.dat settings=$PROGRAM_DIR/tarvola.ini
  printf '[DATA]\r\n片道料金=230\r\n回数=22\r\n' | iconv -f UTF-8 -t CP932 >"$data" ||
    fail "could not write the data file"

  start_program "$PROGRAM_COPY" "$data"
  local pid=$STARTED_PID window
  window=$(wait_for_window "$pid" '^経路\.dat - Tarvola$') ||
    fail "no window titled \"経路.dat - Tarvola\" (windows: $(windows_of "$pid" '.*' | tr '\n' ' '))"
  record_window started "$window"
  screenshot started
  [[ -e $settings ]] && fail "the settings file was written before the window closed"

  close_with_alt_f4 "$window" "$pid"
  ((EXIT_STATUS == 0)) || fail "the program ended with status $EXIT_STATUS"

  local written
  written=$(read_cp932_file "$settings") || fail "no readable settings file"
  printf '%s\n' "$written" >"$ARTIFACTS/settings.txt"
  [[ $written == $'[PROGRAM]\nName=tarvola\nPath='"$PROGRAM_DIR"$'/\nVersion='"$APP_VERSION" ]] ||
    fail "the settings file holds more or other than PROGRAM: $written"
}
