# shellcheck shell=bash
# A data file whose name is not valid UTF-8 (any bytes but "/" may name a file) still loads when
# named on the command line, and names the window with the bytes it cannot show replaced.
scenario() {
  local data=$WORK/$'\xff\xfe.dat'
  printf '[DATA]\r\n片道料金=230\r\n回数=22\r\n' | iconv -f UTF-8 -t CP932 >"$data" ||
    fail "could not write the data file"

  start_program "$PROGRAM_COPY" "$data"
  local pid=$STARTED_PID window
  window=$(wait_for_window "$pid" '\.dat - Tarvola$') ||
    fail "the file was not loaded (windows: $(windows_of "$pid" '.*' | tr '\n' ' '))"
  [[ $(window_title "$window") == $'\uFFFD\uFFFD.dat - Tarvola' ]] ||
    fail "unexpected caption: $(window_title "$window")"
  screenshot loaded
  close_with_alt_f4 "$window" "$pid"
}
