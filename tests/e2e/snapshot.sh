# shellcheck shell=bash
# A scenario for looking at the window rather than testing it: starts the program with the given
# arguments, waits for its main window and saves the screen as window.png in the artifact folder.
#
#   bash tests/e2e/run_scenario.sh <build>/app/tarvola tests/e2e/snapshot.sh <folder> [arguments...]
scenario() {
  start_program "$PROGRAM_COPY" "${SCENARIO_ARGS[@]}"
  MAIN_WINDOW=$(wait_for_window "$STARTED_PID" 'Tarvola$') || fail "no main window appeared"
  wait_for_stable_geometry "$MAIN_WINDOW" >/dev/null
  screenshot window
  record_window window "$MAIN_WINDOW"
  log "saved $ARTIFACTS/window.png"
}
