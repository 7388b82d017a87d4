# shellcheck shell=bash
# The instance name is the file name without folder and extension, compared case-sensitively:
# the same name in another folder is refused, other names and other letter cases run alongside.
scenario() {
  start_and_wait_for_main_window "$PROGRAM_COPY"
  local first_pid=$STARTED_PID

  local elsewhere=$WORK/elsewhere
  mkdir -p "$elsewhere"
  cp "$PROGRAM_COPY" "$elsewhere/tarvola"
  cp "$PROGRAM_COPY" "$elsewhere/tarvola-copy"
  cp "$PROGRAM_COPY" "$elsewhere/Tarvola"
  cp "$PROGRAM_COPY" "$elsewhere/tarvola.bin"

  # Same file name, other folder: refused.
  start_program "$elsewhere/tarvola"
  local refused_pid=$STARTED_PID notice
  notice=$(wait_for_window "$refused_pid" '^tarvola$') || fail "the same name elsewhere was not refused"
  xdotool windowactivate --sync "$notice"
  xdotool key --clearmodifiers Return
  wait_exit "$refused_pid" 10 || fail "the refused start did not end"

  # Other names run alongside, each with its own main window.
  local copy
  for copy in tarvola-copy Tarvola; do
    start_and_wait_for_main_window "$elsewhere/$copy"
    log "$copy runs alongside as process $STARTED_PID"
  done
  # "tarvola.bin" has the instance name "tarvola": refused again.
  start_program "$elsewhere/tarvola.bin"
  wait_for_window "$STARTED_PID" '^tarvola$' >/dev/null || fail "tarvola.bin was not refused"
  screenshot side-by-side
  process_gone "$first_pid" && fail "the first instance ended"
  return 0
}
