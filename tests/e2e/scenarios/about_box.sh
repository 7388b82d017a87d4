# shellcheck shell=bash
# The About box opened from the Help menu with the keyboard: captioned "バージョン情報", centred
# over the main window, white along its top edge; Esc closes it and leaves the program running;
# Alt+F4 then ends the program with status 0.
scenario() {
  start_and_wait_for_main_window "$PROGRAM_COPY"
  local pid=$STARTED_PID
  wait_for_stable_geometry "$MAIN_WINDOW" >/dev/null || fail "the window did not settle"
  wait_until 10 is_active "$MAIN_WINDOW" || fail "the main window never became active"

  press_menu_key "$pid" alt+h 1
  xdotool key --clearmodifiers a
  local about
  about=$(wait_for_window "$pid" '^バージョン情報$' 10) || fail "no window titled バージョン情報"
  wait_until 10 menus_open "$pid" 0 || fail "the Help menu stayed open"
  wait_until 10 is_active "$about" || fail "the About box did not get the focus"
  record_window about "$about"
  screenshot about

  # Centred over the main window. The toolkit places the frame, not the client area, where it
  # centres it, so the box may sit up to a title bar's height (about 20 pixels) higher.
  local main_w main_h main_x main_y about_w about_h about_x about_y
  read -r main_w main_h main_x main_y < <(window_geometry "$MAIN_WINDOW")
  read -r about_w about_h about_x about_y < <(window_geometry "$about")
  local off_x=$(((about_x + about_w / 2) - (main_x + main_w / 2)))
  local off_y=$(((about_y + about_h / 2) - (main_y + main_h / 2)))
  log "About box ${about_w}x${about_h} at $about_x,$about_y, centre off by $off_x,$off_y"
  ((off_x >= -8 && off_x <= 8 && off_y >= -32 && off_y <= 8)) ||
    fail "the About box is not centred over the main window (off by $off_x,$off_y)"

  # The background starts white at the top edge, whatever colour it ends in.
  if command -v convert >/dev/null 2>&1; then
    local top_colour
    top_colour=$(import -display "$DISPLAY" -window "$about" png:- 2>/dev/null |
      convert png:- -crop 1x1+2+0 -format '%[hex:p{0,0}]' info:) || fail "could not read the About box"
    log "About box top edge #$top_colour"
    [[ ${top_colour^^} == FFFFFF* ]] || fail "the top edge of the About box is #$top_colour, not white"
  fi

  xdotool key --clearmodifiers Escape
  wait_until 10 window_closed "$about" || fail "the About box stayed open after Esc"
  [[ -z $(windows_of "$pid" '^バージョン情報$') ]] || fail "a window バージョン情報 is still shown"
  process_gone "$pid" && fail "the program ended with the About box"
  is_viewable "$MAIN_WINDOW" || fail "the main window is no longer shown"
  wait_until 10 is_active "$MAIN_WINDOW" || fail "the main window did not come back to the front"
  screenshot after-about

  xdotool key --clearmodifiers alt+F4
  wait_exit "$pid" 10 || fail "the program did not end after Alt+F4"
  ((EXIT_STATUS == 0)) || fail "the program ended with status $EXIT_STATUS"
}
