# shellcheck shell=bash
# Twenty starts of the same program at the same moment: exactly one becomes the running instance
# with its main window; every other start shows the notice and, once the notice is closed, ends
# with status 0, and the one main window remains. On a busy machine a notice may not be found at
# the first look, or lose the focus before its key: the notices are answered in rounds until
# every refused start has ended, and a start that is left is named.
readonly kRacingStarts=20

# Prints the visible windows of a process whose title is exactly the given text.
windows_titled() {
  local window
  for window in $(windows_of "$1" '.*'); do
    [[ $(window_title "$window") == "$2" ]] && echo "$window"
  done
  return 0
}

# Prints the visible windows titled exactly "Tarvola" (main windows) or "tarvola" (the notices,
# captioned with the default title of the file name), each with its title. The display is the
# scenario's own, so they are the starts' windows.
visible_windows_and_titles() {
  local window
  for window in $(xdotool search --all --onlyvisible --name '^tarvola$' 2>/dev/null); do
    echo "$window $(window_title "$window")"
  done
  return 0
}

# counts_are <main windows> <notices>
counts_are() {
  local windows
  windows=$(visible_windows_and_titles)
  (($(grep -c ' Tarvola$' <<<"$windows") == $1 && $(grep -c ' tarvola$' <<<"$windows") == $2))
}

scenario() {
  # Every start says it is ready and then waits at a shared gate (opening a FIFO for reading
  # blocks until it is opened for writing); once all are ready the gate opens for all of them
  # together, and stays open for one that is a moment late.
  local gate=$WORK/gate ready=$WORK/ready pids=() index gate_fd
  mkfifo "$gate" || fail "cannot make the gate"
  for ((index = 0; index < kRacingStarts; index++)); do
    (
      echo >>"$ready"
      : <"$gate"
      exec "$PROGRAM_COPY"
    ) >>"$ARTIFACTS/program-output.log" 2>&1 &
    pids+=("$!")
    track_pid "$!"
  done
  wait_until 60 all_ready "$ready" || fail "not every start came to the gate"
  exec {gate_fd}<>"$gate"
  log "released $kRacingStarts starts: ${pids[*]}"

  local refused=$((kRacingStarts - 1))
  wait_until 120 counts_are 1 "$refused" ||
    fail "expected 1 main window and $refused notices, saw: $(visible_windows_and_titles | tr '\n' ' ')"
  exec {gate_fd}>&-
  screenshot race

  local pid running_pid=""
  REFUSED_PIDS=()
  for pid in "${pids[@]}"; do
    if [[ -n $(windows_titled "$pid" Tarvola) ]]; then
      running_pid=$pid
    else
      REFUSED_PIDS+=("$pid")
    fi
  done
  log "running instance: $running_pid"
  wait_until 120 answer_notices || fail "refused starts still running: $(describe_running_starts)"
  for pid in "${REFUSED_PIDS[@]}"; do
    wait_exit "$pid" 0 || fail "the refused start $pid did not end"
    ((EXIT_STATUS == 0)) || fail "the refused start $pid ended with status $EXIT_STATUS"
  done

  process_gone "$running_pid" && fail "the running instance ended"
  counts_are 1 0 || fail "not exactly the one main window remains"
  screenshot one-window-remains
}

# True once every start has said it is ready.
all_ready() { (($(wc -l <"$1" 2>/dev/null || echo 0) >= kRacingStarts)); }

# One round over the notices on the screen: each is made the active window and, if it is, closed
# with Return, and its closing awaited for a moment. A notice that is not shown yet, that lost the
# focus before the key, or that stays open, is answered in a later round. True once every refused
# start has ended.
answer_notices() {
  local window pid
  for window in $(visible_windows_and_titles | awk '$2 == "tarvola" { print $1 }'); do
    timeout 5 xdotool windowactivate --sync "$window" 2>/dev/null || continue
    is_active "$window" || continue
    xdotool key --clearmodifiers Return
    wait_until 5 window_closed "$window"
  done
  for pid in "${REFUSED_PIDS[@]}"; do
    process_gone "$pid" || return 1
  done
}

# The refused starts still running, each with the titles of its visible windows.
describe_running_starts() {
  local pid window titles
  for pid in "${REFUSED_PIDS[@]}"; do
    process_gone "$pid" && continue
    titles=""
    for window in $(windows_of "$pid" '.*'); do titles+=" \"$(window_title "$window")\""; done
    printf '%s (windows:%s) ' "$pid" "${titles:- none}"
  done
}
