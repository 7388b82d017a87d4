# shellcheck shell=bash
# Windows only: the portable release runs from a folder whose name has a blank and Japanese
# characters, loads a data file with a Japanese name given on the command line (Wine's code page
# for the narrow arguments has no Japanese: the program takes the wide ones), and the close writes
# its settings beside itself, none into %APPDATA%.
scenario() {
  local data=$WORK/経路.dat settings=$PROGRAM_DIR/tarvola.ini
  printf '[DATA]\r\n片道料金=230\r\n回数=22\r\n' | iconv -f UTF-8 -t CP932 >"$data" ||
    fail "could not write the data file"

  touch "$WORK/started"
  start_program "$PROGRAM_COPY" "$(windows_path "$data")"
  local pid=$STARTED_PID window
  window=$(wait_for_window "$pid" '^経路\.dat - Tarvola$') ||
    fail "no window titled \"経路.dat - Tarvola\" (windows: $(windows_of "$pid" '.*' | tr '\n' ' '))"
  record_window started "$window"
  wait_for_stable_geometry "$window" >/dev/null
  screenshot started
  [[ -e $settings ]] && fail "the settings file was written before the window closed"

  xdotool windowactivate --sync "$window" key --clearmodifiers alt+F4
  wait_exit "$pid" 20 || fail "the program did not end after Alt+F4"
  ((EXIT_STATUS == 0)) || fail "the program ended with status $EXIT_STATUS"

  local written line
  written=$(iconv -f CP932 -t UTF-8 "$settings" | tr -d '\r') || fail "no readable settings file"
  printf '%s\n' "$written" >"$ARTIFACTS/settings.txt"
  local folder
  folder=$(windows_path "$PROGRAM_DIR") || fail "no Windows path for $PROGRAM_DIR"
  for line in "[PROGRAM]" "Name=tarvola.exe" "Path=${folder}\\" "Version=V1.8"; do
    grep -qxF -- "$line" <<<"$written" || fail "the settings file lacks \"$line\": $written"
  done
  local appdata
  appdata=$(find "$WINEPREFIX/drive_c/users" -path '*/AppData/Roaming/Tarvola*' -newer "$WORK/started")
  [[ -z $appdata ]] || fail "settings went to %APPDATA% as well: $appdata"
}
