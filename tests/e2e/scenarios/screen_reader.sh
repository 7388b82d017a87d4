# shellcheck shell=bash
# The window read the way a screen reader reads it: the program on the accessibility bus of
# at-spi2-core (a private session bus with the bus launcher, the screen reader flag set), driven
# with real keys, its tree read with pyatspi. Every input is named, no name twice, no unnamed
# filler; the results are reachable by Tab after the pass price, each read as its whole sentence;
# the button is announced as closing, with the verdict as its description; the save-state item
# is checkable with its state. Skipped without the at-spi2-core bus launcher or pyatspi.
# shellcheck source=../accessibility.sh
source "$E2E_DIR/accessibility.sh"

key() { xdotool key --clearmodifiers "$@"; sleep 0.3; }

# The focused object's line from the reader: role, name, description, text, separated by "|".
focused_line() { read_tree focused; }

scenario() {
  require_pyatspi
  start_accessibility_bus
  # What a screen reader does when it starts: tell every program that one listens.
  set_screen_reader_flag true
  start_and_wait_for_main_window "$PROGRAM_COPY"
  wait_for_stable_geometry "$MAIN_WINDOW" >/dev/null || fail "the window did not settle"
  wait_until 10 is_active "$MAIN_WINDOW" || fail "the main window never became active"

  local inputs
  inputs=$(read_tree inputs) || fail "inputs: $(tail -n 5 "$ARTIFACTS/reader.log")"
  printf '%s\n' "$inputs" >"$ARTIFACTS/inputs.txt"
  log "inputs read: $(wc -l <<<"$inputs")"

  # The fare is focused at start; type it, then walk by Tab to the pass price and type that.
  local line
  line=$(focused_line) || fail "no focused object at start"
  [[ $line == *"片道運賃（円）"* ]] || fail "the focus starts on \"$line\", not the fare"
  xdotool type --delay 80 230
  for _ in 1 2 3 4 5 6 7 8 9; do
    line=$(focused_line)
    [[ $line == *"定期券の値段（円）"* ]] && break
    key Tab
  done
  [[ $line == *"定期券の値段（円）"* ]] || fail "Tab never reached the pass price (last \"$line\")"
  xdotool type --delay 80 9430
  sleep 0.5

  local button
  button=$(read_tree button) || fail "no button in the tree"
  log "button: $button"
  [[ ${button%%|*} == "閉じる" ]] || fail "the button is announced as \"${button%%|*}\""
  [[ $button == *"お得です。"* || $button == *"同じ金額です。"* ]] ||
    fail "the button's description is not the verdict: \"$button\""

  # Tab from the pass price: five result sentences, then the button.
  local results=()
  for _ in 1 2 3 4 5 6; do
    key Tab
    line=$(focused_line) || fail "nothing focused after Tab"
    [[ $line == "push button|"* ]] && break
    results+=("$line")
  done
  printf '%s\n' "${results[@]}" >"$ARTIFACTS/results.txt"
  ((${#results[@]} == 5)) || fail "Tab reached ${#results[@]} results before the button"
  [[ ${results[0]} == *"230円区間を、往復10回通うと、"*"円。"* ]] ||
    fail "the fare's result reads \"${results[0]}\""
  [[ ${results[3]} == *"9430円は、"*"円。"* ]] || fail "the pass's result reads \"${results[3]}\""
  local result
  for result in "${results[@]}"; do
    [[ $result == label\|* ]] || fail "a result is not read as text: \"$result\""
    # The text interface holds the same whole sentence as the name.
    local fields
    IFS='|' read -r -a fields <<<"$result"
    [[ ${fields[1]} == "${fields[3]}" ]] || fail "name and text differ: \"$result\""
  done
  [[ $line == "push button|閉じる|"* ]] || fail "after the results Tab reached \"$line\""

  # The save-state item, in the open Settings menu, unchecked and then checked.
  local items
  press_menu_key "$STARTED_PID" alt+s 1
  items=$(read_tree check-items) || fail "no checkable menu item"
  log "check items: $items"
  [[ $items == *"終了時の状態を保存"*"|unchecked"* ]] || fail "the save-state item reads \"$items\""
  key Return
  sleep 1
  xdotool key --clearmodifiers alt+s
  sleep 1
  items=$(read_tree check-items) || fail "no checkable menu item"
  log "check items: $items"
  [[ $items == *"終了時の状態を保存"*"|checked"* ]] || fail "the checked item reads \"$items\""
  # The first Esc closes the menu, the second leaves the menu bar for the button again.
  key Escape
  key Escape
  wait_until 10 menus_open "$STARTED_PID" 0 || fail "the Settings menu stayed open"
  line=$(focused_line)
  [[ $line == "push button|閉じる|"* ]] || fail "after the menu the focus is on \"$line\""

  screenshot read
  # Enter on the button does what its name says: the program closes.
  key Return
  wait_exit "$STARTED_PID" 10 || fail "Enter on the button did not close the program"
  ((EXIT_STATUS == 0)) || fail "the program ended with status $EXIT_STATUS"
}
