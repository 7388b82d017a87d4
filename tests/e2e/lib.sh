# shellcheck shell=bash
# Helpers of the end-to-end scenarios, sourced by run_scenario.sh. Windows are found by the
# process that owns them (_NET_WM_PID) and checked with xdotool, xwininfo and xprop.
#
# Set for the scenarios: PROGRAM_DIR (the temporary folder holding the program's copy), PROGRAM_COPY
# (that copy, named "tarvola"), ARTIFACTS (screenshots and logs), WORK (the scenario's own folder).
#
# Sourcing defines functions only. Those up to the line "Scenario harness" need nothing of the
# harness and serve other scripts too (bench/startup/run.sh): a private home and display,
# processes started and ended, waiting.

E2E_STARTED_PIDS=()

# Records a process started in the background so that end_tracked_processes ends it.
track_pid() { E2E_STARTED_PIDS+=("$1"); }

# Ends every tracked process, newest first: politely, then by force after five seconds.
end_tracked_processes() {
  local pid index
  for ((index = ${#E2E_STARTED_PIDS[@]} - 1; index >= 0; index--)); do
    kill -TERM "${E2E_STARTED_PIDS[index]}" 2>/dev/null
  done
  for pid in "${E2E_STARTED_PIDS[@]}"; do
    wait_until 5 process_gone "$pid" || kill -KILL "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
  done
  E2E_STARTED_PIDS=()
}

process_gone() { ! kill -0 "$1" 2>/dev/null; }

# wait_until <seconds> <command...>: true as soon as the command succeeds, false after the time.
wait_until() {
  local seconds=$1 deadline
  shift
  deadline=$((SECONDS + seconds))
  while ! "$@"; do
    ((SECONDS >= deadline)) && return 1
    sleep 0.1
  done
}

# use_private_home <folder>: a fresh home with its XDG folders under the folder, and nothing of
# the desktop session this may run in: no session bus, no Wayland, no styles; X11, plain UTF-8.
use_private_home() {
  export HOME=$1/home
  export XDG_CONFIG_HOME=$HOME/.config XDG_DATA_HOME=$HOME/.local/share
  export XDG_CACHE_HOME=$HOME/.cache XDG_STATE_HOME=$HOME/.local/state
  mkdir -p "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_CACHE_HOME" "$XDG_STATE_HOME"
  unset DBUS_SESSION_BUS_ADDRESS WAYLAND_DISPLAY SESSION_MANAGER QT_STYLE_OVERRIDE QT_SCALE_FACTOR
  export QT_QPA_PLATFORM=xcb NO_AT_BRIDGE=1 LANG=C.UTF-8 LC_ALL=C.UTF-8
}

# start_private_display <log folder>: starts Xvfb (1280x1024x24) on a display number it picks
# itself, then openbox, waits for both and exports DISPLAY. Both are tracked; false with a message
# on stderr when one did not start.
start_private_display() {
  local logs=$1 display_file=$1/display-number
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset \
    3>"$display_file" 2>"$logs/xvfb.log" &
  track_pid $!
  if ! wait_until 20 grep -qs '^[0-9]\+$' "$display_file"; then
    echo "Xvfb did not start" >&2
    return 1
  fi
  DISPLAY=:$(head -n1 "$display_file")
  export DISPLAY
  openbox --sm-disable >"$logs/openbox.log" 2>&1 &
  track_pid $!
  if ! wait_until 20 window_manager_running; then
    echo "openbox did not start on $DISPLAY" >&2
    return 1
  fi
}

window_manager_running() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }

# ---------------------------------------------------------------------------------------------
# Scenario harness: the helpers below use the variables that run_scenario.sh sets.

log() { echo "[e2e] $*"; }

# Ends the scenario as failed, with a screenshot and the window tree for the record.
fail() {
  echo "FAIL: $*" >&2
  screenshot failure
  xwininfo -root -tree >"$ARTIFACTS/failure-window-tree.txt" 2>&1
  exit 1
}

e2e_prepare_environment() {
  WORK=$(mktemp -d "${TMPDIR:-/tmp}/tarvola-e2e.XXXXXX") || exit 1
  use_private_home "$WORK"
  export XDG_RUNTIME_DIR=$WORK/runtime
  mkdir -m 700 "$XDG_RUNTIME_DIR"
  # Only read by sanitizer builds: leaks of system libraries are not the program's.
  export LSAN_OPTIONS=suppressions=$E2E_DIR/../../tools/lsan.supp:print_suppressions=0
  PROGRAM_DIR=$WORK/program
  mkdir -p "$PROGRAM_DIR"
  PROGRAM_COPY=$PROGRAM_DIR/tarvola
  cp "$PROGRAM" "$PROGRAM_COPY" || exit 1
}

# Starts the private display with its window manager; its logs go to the artifact folder.
e2e_start_display() {
  start_private_display "$ARTIFACTS" || fail "no display to run on"
  log "display $DISPLAY with openbox"
}

# Ends every process this scenario started and removes its folder.
e2e_teardown() {
  local status=$?
  trap - EXIT INT TERM HUP
  end_tracked_processes
  if [[ -n ${WORK:-} ]]; then
    chmod -R u+w "$WORK" 2>/dev/null # a scenario may have made folders read-only
    rm -rf "$WORK"
  fi
  exit "$status"
}

# start_program <path> [arguments...]: starts a copy of the program; its id is left in
# STARTED_PID. Its output goes to the artifact folder.
start_program() {
  "$@" >>"$ARTIFACTS/program-output.log" 2>&1 &
  STARTED_PID=$!
  track_pid "$STARTED_PID"
  log "started $1 as process $STARTED_PID"
}

# wait_exit <pid> <seconds>: waits for a program started here to end; its exit status is left in
# EXIT_STATUS. False when it is still running after the time.
# shellcheck disable=SC2034  # EXIT_STATUS is read by the scenarios
wait_exit() {
  wait_until "$2" process_gone "$1" || return 1
  wait "$1"
  EXIT_STATUS=$?
}

# close_with_alt_f4 <window> <pid>: closes the window with Alt+F4 and waits for its program to
# end (status in EXIT_STATUS); fails the scenario when it does not.
close_with_alt_f4() {
  xdotool windowactivate --sync "$1" key --clearmodifiers alt+F4
  wait_exit "$2" 10 || fail "the program did not end after Alt+F4"
}

# read_cp932_file <file>: the file's text as UTF-8 with LF line ends; false when it is not CP932.
read_cp932_file() { iconv -f CP932 -t UTF-8 "$1" | tr -d '\r'; }

# Prints the visible windows of a process whose title matches the pattern (xdotool's extended
# regular expression, which ignores letter case), one per line.
windows_of() { xdotool search --all --onlyvisible --pid "$1" --name "$2" 2>/dev/null; }

# How long a window may take to appear unless a call says otherwise (a program under Wine starts
# more slowly: tests/e2e/wine.sh raises it).
E2E_WINDOW_SECONDS=${E2E_WINDOW_SECONDS:-20}

# wait_for_window <pid> <title pattern> [seconds]: prints the first matching window once mapped.
wait_for_window() { wait_for_new_window "$1" "$2" "" "${3:-$E2E_WINDOW_SECONDS}"; }

window_title() { xdotool getwindowname "$1"; }
active_window() { xdotool getactivewindow 2>/dev/null; }
is_active() { [[ $(active_window) == "$1" ]]; }

# Prints "width height x y" of a window's own area (inside the window manager's frame): the
# program's client window, menu bar included.
window_geometry() {
  xwininfo -id "$1" | awk '
    /Absolute upper-left X:/ { x = $NF }
    /Absolute upper-left Y:/ { y = $NF }
    /^ *Width:/ { w = $NF }
    /^ *Height:/ { h = $NF }
    END { print w, h, x, y }'
}

is_viewable() { xwininfo -id "$1" | grep -q 'Map State: IsViewable'; }
is_minimised() { xprop -id "$1" _NET_WM_STATE | grep -q '_NET_WM_STATE_HIDDEN'; }

# wait_for_stable_geometry <window> [seconds]: waits until the geometry stays the same for half a
# second (the program may answer one resize with another) and prints it.
wait_for_stable_geometry() {
  local window=$1 seconds=${2:-10} deadline last current
  deadline=$((SECONDS + seconds))
  last=$(window_geometry "$window")
  while ((SECONDS < deadline)); do
    sleep 0.5
    current=$(window_geometry "$window")
    if [[ $current == "$last" ]]; then
      echo "$current"
      return 0
    fi
    last=$current
  done
  return 1
}

# screenshot <name>: the whole screen as <artifact folder>/<name>.png (xwd if ImageMagick is
# missing).
screenshot() {
  [[ -n ${DISPLAY:-} ]] || return 0
  if command -v import >/dev/null 2>&1; then
    import -display "$DISPLAY" -window root "$ARTIFACTS/$1.png" 2>/dev/null
  elif command -v xwd >/dev/null 2>&1; then
    xwd -display "$DISPLAY" -root -silent >"$ARTIFACTS/$1.xwd" 2>/dev/null
  fi
}

# Names of the files in a folder, one per line, sorted.
folder_listing() { find "$1" -mindepth 1 -maxdepth 1 -printf '%f\n' | sort; }

# Keeps xwininfo's and xprop's view of a window as evidence under <artifact folder>/<name>.txt.
record_window() {
  { xwininfo -id "$2"; xprop -id "$2" WM_NAME _NET_WM_NAME _NET_WM_PID _NET_WM_STATE WM_CLASS; } \
    >"$ARTIFACTS/$1.txt" 2>&1
}

# start_and_wait_for_main_window <path> [arguments...]: starts a copy (or a command that runs
# one in its place) and waits for its main window "Tarvola"; leaves the process in STARTED_PID
# and the window in MAIN_WINDOW.
start_and_wait_for_main_window() {
  start_program "$@"
  MAIN_WINDOW=$(wait_for_window "$STARTED_PID" '^Tarvola$') ||
    fail "$1 (process $STARTED_PID) showed no window titled Tarvola"
  [[ $(window_title "$MAIN_WINDOW") == Tarvola ]] ||
    fail "main window title is \"$(window_title "$MAIN_WINDOW")\", not \"Tarvola\""
}

# wait_for_new_window <pid> <title pattern> <window to leave out> [seconds]: like wait_for_window,
# for a second window of the process with a title the first one may share.
wait_for_new_window() {
  local pid=$1 pattern=$2 excluded=$3 seconds=${4:-$E2E_WINDOW_SECONDS} deadline found
  deadline=$((SECONDS + seconds))
  while ((SECONDS < deadline)); do
    found=$(windows_of "$pid" "$pattern" | grep -vx -- "$excluded" | head -n1)
    if [[ -n $found ]]; then
      echo "$found"
      return 0
    fi
    sleep 0.1
  done
  return 1
}

# True once the window is no longer mapped (closed, hidden or destroyed).
window_closed() { ! xwininfo -id "$1" 2>/dev/null | grep -q 'Map State: IsViewable'; }

# Prints how many menus of the process are open: the menu bar's drop-down and its submenus.
open_menu_count() {
  local window count=0
  for window in $(xdotool search --all --onlyvisible --pid "$1" 2>/dev/null); do
    xprop -id "$window" _NET_WM_WINDOW_TYPE 2>/dev/null | grep -q '_MENU' && count=$((count + 1))
  done
  echo "$count"
}

# press_menu_key <pid> <key> <menus open afterwards>: presses a key (xdotool's name, such as
# alt+f or s) and waits until that many menus of the process are open.
press_menu_key() {
  xdotool key --clearmodifiers "$2"
  wait_until 10 menus_open "$1" "$3" ||
    fail "after $2, $(open_menu_count "$1") menus are open instead of $3"
}
menus_open() { [[ $(open_menu_count "$1") == "$2" ]]; }

# The text on the clipboard (the CLIPBOARD selection) as UTF-8; fails when no program holds it.
clipboard_text() { timeout 5 xclip -o -selection clipboard 2>/dev/null; }
