# shellcheck shell=bash
# Twenty starts of the same program at the same moment: exactly one becomes the running instance
# with its main window; every other start shows the notice and, once the notice is closed, ends
# with status 0, and the one main window remains.
readonly kRacingStarts=20

# Prints the visible windows of a process whose title is exactly the given text.
windows_titled() {
  local window
  for window in $(windows_of "$1" '.*'); do
    [[ $(window_title "$window") == "$2" ]] && echo "$window"
  done
  return 0
}

# Prints how many windows with exactly that title the processes show.
count_titled() {
  local title=$1 pid
  shift
  for pid in "$@"; do windows_titled "$pid" "$title"; done | wc -l
}

# counts_are <main windows> <notices> <pids...>: the main windows are titled "Tarvola", the
# notices carry the default title of the file name, "tarvola".
counts_are() {
  local main=$1 notices=$2
  shift 2
  (($(count_titled Tarvola "$@") == main && $(count_titled tarvola "$@") == notices))
}

scenario() {
  # Every start waits at a shared gate (opening a FIFO for reading blocks until it is opened for
  # writing), so that all of them go on together.
  local gate=$WORK/gate pids=() index
  mkfifo "$gate" || fail "cannot make the gate"
  for ((index = 0; index < kRacingStarts; index++)); do
    (
      : <"$gate"
      exec "$PROGRAM_COPY"
    ) >>"$ARTIFACTS/program-output.log" 2>&1 &
    pids+=("$!")
    track_pid "$!"
  done
  sleep 1
  : >"$gate"
  log "released $kRacingStarts starts: ${pids[*]}"

  local refused=$((kRacingStarts - 1))
  wait_until 60 counts_are 1 "$refused" "${pids[@]}" ||
    fail "expected 1 main window and $refused notices, saw $(count_titled Tarvola "${pids[@]}")" \
      "and $(count_titled tarvola "${pids[@]}")"
  screenshot race

  local pid running_pid="" notice
  for pid in "${pids[@]}"; do
    if [[ -n $(windows_titled "$pid" Tarvola) ]]; then
      running_pid=$pid
      continue
    fi
    notice=$(windows_titled "$pid" tarvola | head -n1)
    xdotool windowactivate --sync "$notice"
    xdotool key --clearmodifiers Return
  done
  for pid in "${pids[@]}"; do
    [[ $pid == "$running_pid" ]] && continue
    wait_exit "$pid" 20 || fail "the refused start $pid did not end after its notice was closed"
    ((EXIT_STATUS == 0)) || fail "the refused start $pid ended with status $EXIT_STATUS"
  done

  process_gone "$running_pid" && fail "the running instance ended"
  counts_are 1 0 "${pids[@]}" || fail "not exactly the one main window remains"
  screenshot one-window-remains
}
