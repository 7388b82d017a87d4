# shellcheck shell=bash
# The program starts and maps its main window, titled "Tarvola".
scenario() {
  start_and_wait_for_main_window "$PROGRAM_COPY"
  is_viewable "$MAIN_WINDOW" || fail "main window is not viewable"
  record_window main-window "$MAIN_WINDOW"
  wait_until 10 is_active "$MAIN_WINDOW" || fail "main window did not become the active window"
  screenshot started
  log "main window $MAIN_WINDOW: $(window_geometry "$MAIN_WINDOW")"
}
