# shellcheck shell=bash
# Windows only: File > ショートカット作成 > デスクトップ登録, answered Yes, writes Tarvola.lnk on the
# user's desktop and says so; the shell link object loads it back with the running tarvola.exe as
# its target. The submenu's own letter C is the one of クリア above it, so it is shown as Z.
scenario() {
  local helper=$E2E_DESKTOP_LINK_TARGET
  local earlier
  if earlier=$(run_windows_helper "$helper"); then
    rm -f "$(winepath -u "${earlier%%$'\n'*}")" || fail "cannot remove the shortcut of an earlier run"
  fi

  start_and_wait_for_main_window "$PROGRAM_COPY"
  local pid=$STARTED_PID
  wait_until 10 is_active "$MAIN_WINDOW" || fail "the main window never became active"
  press_menu_key "$pid" alt+f 1
  press_menu_key "$pid" z 2
  screenshot shortcut-menu
  press_menu_key "$pid" d 0

  local question notice
  question=$(wait_for_window "$pid" '^確認$' 20) || fail "no question whether to make the shortcut"
  wait_until 10 is_active "$question" || fail "the question did not get the focus"
  screenshot question
  xdotool key --clearmodifiers Return
  notice=$(wait_for_new_window "$pid" '^Tarvola$' "$MAIN_WINDOW" 20) ||
    fail "no notice after the shortcut was made (windows: $(windows_of "$pid" '.*' | tr '\n' ' '))"
  wait_until 10 is_active "$notice" || fail "the notice did not get the focus"
  record_window notice "$notice"
  screenshot notice
  xdotool key --clearmodifiers Return
  wait_until 10 window_closed "$notice" || fail "the notice stayed open after Return"

  local loaded link target expected
  loaded=$(run_windows_helper "$helper") || fail "no shortcut Tarvola.lnk on the desktop loads"
  link=${loaded%%$'\n'*}
  target=${loaded#*$'\n'}
  expected=$(windows_path "$PROGRAM_DIR/tarvola.exe")
  log "the shortcut $link leads to $target"
  [[ $target == "$expected" ]] || fail "the shortcut leads to \"$target\", not to \"$expected\""
  [[ -f $(winepath -u "$link") ]] || fail "no file $link"

  xdotool windowactivate --sync "$MAIN_WINDOW" key --clearmodifiers alt+F4
  wait_exit "$pid" 20 || fail "the program did not end after Alt+F4"
}
