# shellcheck shell=bash
# Installed into a folder the user may not write, as under /usr: the settings go to
# $XDG_CONFIG_HOME/tarvola, the close says nothing, and the next start brings the window's place
# and the inputs back from there. Root may write any folder, so as root the program runs as the
# user nobody, for whom the program's folder (root's, mode 755) is read-only; any other user gets
# the folder made read-only.
scenario() {
  local run_as=()
  if ((EUID == 0)); then
    run_as=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
    run_as_user_nobody
  else
    chmod 555 "$PROGRAM_DIR"
  fi
  "${run_as[@]}" touch "$PROGRAM_DIR/probe" 2>/dev/null &&
    fail "the program's folder $PROGRAM_DIR may be written by the user running the program"
  local settings=$XDG_CONFIG_HOME/tarvola/tarvola.ini left=150 top=120

  # First start: type a fare, turn the save-state option on (Settings, "終了時の状態を保存(&S)"),
  # move the window and close it.
  start_and_wait_for_main_window "${run_as[@]}" "$PROGRAM_COPY"
  local pid=$STARTED_PID x y w h
  wait_for_stable_geometry "$MAIN_WINDOW" >/dev/null || fail "the window did not settle"
  wait_until 10 is_active "$MAIN_WINDOW" || fail "the main window never became active"
  xdotool type --delay 40 230
  press_menu_key "$pid" alt+s 1
  press_menu_key "$pid" s 0
  xdotool windowmove --sync "$MAIN_WINDOW" "$left" "$top"
  read -r w h x y < <(wait_for_stable_geometry "$MAIN_WINDOW") || fail "the window did not settle"
  screenshot first-run
  close_and_wait "$pid"
  [[ -e $PROGRAM_DIR/tarvola.ini ]] && fail "a settings file appeared beside the program"
  expect_settings "$settings" first-close "Left=$x" "Top=$y" "Right=$((x + w))" "状態保存=1" \
    "片道料金=230"

  # Second start: the window comes back where it was; the fare it restored is written again.
  start_and_wait_for_main_window "${run_as[@]}" "$PROGRAM_COPY"
  pid=$STARTED_PID
  local again
  again=$(wait_for_stable_geometry "$MAIN_WINDOW") || fail "the window did not settle"
  record_window second-run "$MAIN_WINDOW"
  screenshot second-run
  [[ $again == "$w $h $x $y" ]] || fail "the window came back as $again, not as $w $h $x $y"
  close_and_wait "$pid"
  expect_settings "$settings" second-close "Left=$x" "Top=$y" "状態保存=1" "片道料金=230"
}

# Gives the user nobody a home, configuration and runtime folder of its own and a way to the
# program; the sanitizers' suppression list is copied where nobody may read it.
run_as_user_nobody() {
  local user_home=$WORK/nobody-home
  chmod 711 "$WORK"
  export HOME=$user_home XDG_RUNTIME_DIR=$WORK/nobody-runtime
  export XDG_CONFIG_HOME=$HOME/.config XDG_DATA_HOME=$HOME/.local/share
  export XDG_CACHE_HOME=$HOME/.cache XDG_STATE_HOME=$HOME/.local/state
  mkdir -p "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_CACHE_HOME" "$XDG_STATE_HOME"
  mkdir -m 700 "$XDG_RUNTIME_DIR"
  chown -R nobody:nogroup "$HOME" "$XDG_RUNTIME_DIR"
  cp "$E2E_DIR/../../tools/lsan.supp" "$WORK/lsan.supp" && chmod 644 "$WORK/lsan.supp"
  export LSAN_OPTIONS=suppressions=$WORK/lsan.supp:print_suppressions=0
}

# Closes the main window with Alt+F4; an error box about the settings file would hold it open.
close_and_wait() {
  xdotool windowactivate --sync "$MAIN_WINDOW" key --clearmodifiers alt+F4
  wait_exit "$1" 10 ||
    fail "the program did not end after Alt+F4 (windows: $(windows_of "$1" '.*' | tr '\n' ' '))"
  ((EXIT_STATUS == 0)) || fail "the program ended with status $EXIT_STATUS"
}

# expect_settings <file> <record name> <line...>: the settings file holds each line.
expect_settings() {
  local file=$1 name=$2 written line
  shift 2
  written=$(read_cp932_file "$file") || fail "no readable settings file $file"
  printf '%s\n' "$written" >"$ARTIFACTS/$name.txt"
  for line in "$@"; do
    grep -qxF -- "$line" <<<"$written" || fail "after the $name the settings file lacks \"$line\""
  done
}
