# shellcheck shell=bash
# Starts of one user that see different environments still find the one running instance and
# bring it forward: with and without XDG_RUNTIME_DIR, and while another user makes the shared
# temporary runtime folder $TMPDIR/runtime-<uid> and removes it again. The lock and the socket lie
# in the user's configuration folder, and nowhere else.

# expect_refused <which start> <command...>: the start shows the notice, not a main window of its
# own; once the notice is closed it ends with status 0 and the first window is in front again.
expect_refused() {
  local which=$1 pid window
  shift
  xdotool windowminimize "$FIRST_WINDOW"
  wait_until 10 is_minimised "$FIRST_WINDOW" || fail "the first window could not be minimised"
  start_program "$@"
  pid=$STARTED_PID
  window=$(wait_for_window "$pid" '^tarvola$') || fail "the start $which showed no window"
  [[ $(window_title "$window") == tarvola ]] ||
    fail "the start $which ran as a second instance (window \"$(window_title "$window")\")"
  xdotool windowactivate --sync "$window"
  xdotool key --clearmodifiers Return
  wait_exit "$pid" 20 || fail "the start $which did not end after its notice was closed"
  ((EXIT_STATUS == 0)) || fail "the start $which ended with status $EXIT_STATUS"
  wait_until 10 is_active "$FIRST_WINDOW" ||
    fail "the start $which did not bring the first window forward (active: $(active_window))"
  log "the start $which was refused and brought the first window forward"
}

# Makes the folder as another user would: root gives it to nobody, anyone else opens it to all.
make_as_another_user() {
  mkdir -m 700 "$1" || fail "cannot make $1"
  if ((EUID == 0)); then
    chown nobody:nogroup "$1"
  else
    chmod 777 "$1"
  fi
}

scenario() {
  local temporary=$WORK/tmp shared
  shared=$temporary/runtime-$(id -u)
  mkdir -m 1777 "$temporary"
  make_as_another_user "$shared"

  start_and_wait_for_main_window env -u XDG_RUNTIME_DIR TMPDIR="$temporary" "$PROGRAM_COPY"
  FIRST_WINDOW=$MAIN_WINDOW
  local first_pid=$STARTED_PID

  rm -rf "$shared"
  expect_refused "after the other user removed $shared" \
    env -u XDG_RUNTIME_DIR TMPDIR="$temporary" "$PROGRAM_COPY"
  expect_refused "with XDG_RUNTIME_DIR" env TMPDIR="$temporary" "$PROGRAM_COPY"
  make_as_another_user "$shared"
  expect_refused "after the other user made $shared again" \
    env -u XDG_RUNTIME_DIR TMPDIR="$temporary" "$PROGRAM_COPY"

  process_gone "$first_pid" && fail "the first instance ended"
  local instance_folder=$XDG_CONFIG_HOME/tarvola/instance
  folder_listing "$instance_folder" >"$ARTIFACTS/instance-folder.txt"
  grep -q '\.lock$' "$ARTIFACTS/instance-folder.txt" || fail "no lock in $instance_folder"
  grep -q '\.socket$' "$ARTIFACTS/instance-folder.txt" || fail "no socket in $instance_folder"
  local elsewhere
  elsewhere=$(find "$WORK" \( -name '*.lock' -o -name '*.socket' \) ! -path "$instance_folder/*")
  [[ -z $elsewhere ]] || fail "guard files outside $instance_folder: $(tr '\n' ' ' <<<"$elsewhere")"
}
