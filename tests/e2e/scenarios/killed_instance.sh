# shellcheck shell=bash
# A first instance killed outright leaves its lock and socket behind; the next start runs anyway
# and can itself be brought to the front by a later start.
scenario() {
  start_and_wait_for_main_window "$PROGRAM_COPY"
  local killed_pid=$STARTED_PID
  kill -KILL "$killed_pid"
  wait_exit "$killed_pid" 10 || fail "the first instance did not die"
  local instance_folder=$XDG_CONFIG_HOME/tarvola/instance
  [[ -n $(ls -A "$instance_folder") ]] || fail "the killed instance left no lock behind to recover from"
  ls -la "$instance_folder" >"$ARTIFACTS/instance-folder-after-kill.txt"

  start_and_wait_for_main_window "$PROGRAM_COPY"
  local next_pid=$STARTED_PID next_window=$MAIN_WINDOW
  screenshot restarted

  # The socket left behind was replaced: a later start reaches the new instance.
  xdotool windowminimize "$next_window"
  wait_until 10 is_minimised "$next_window" || fail "the window could not be minimised"
  start_program "$PROGRAM_COPY"
  local later_pid=$STARTED_PID notice
  notice=$(wait_for_window "$later_pid" '^tarvola$') || fail "the later start showed no notice"
  xdotool windowactivate --sync "$notice"
  xdotool key --clearmodifiers Return
  wait_exit "$later_pid" 10 || fail "the later start did not end"
  wait_until 10 is_active "$next_window" || fail "the restarted instance did not come to the front"
  process_gone "$next_pid" && fail "the restarted instance ended"
  return 0
}
