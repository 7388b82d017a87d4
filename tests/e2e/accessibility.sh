# shellcheck shell=bash
# Helpers of the scenarios that read the window as assistive technology does, sourced by those
# scenarios: a private session bus with at-spi2-core's accessibility bus, the desktop's screen
# reader flag, and Orca, the screen reader, whose debug log records every text it speaks.
# Sourcing defines functions only; they use the variables and helpers of lib.sh.

readonly kBusLauncher=/usr/libexec/at-spi-bus-launcher
# The system's Python, for which python3-pyatspi is installed (not one first on the path).
readonly kPython=/usr/bin/python3

# skip <reason>: ends the scenario as not run (exit status 77), saying plainly why.
skip() {
  echo "SKIPPED: the scenario did not run: $1" >&2
  exit 77
}

# Starts a private session bus and the accessibility bus on it, as a desktop session does, with
# the screen reader flag off. Skipped without at-spi2-core or dbus-daemon.
start_accessibility_bus() {
  if [[ ! -x $kBusLauncher ]] || ! command -v dbus-daemon >/dev/null; then
    skip "at-spi2-core's bus launcher or dbus-daemon is not installed"
  fi
  local address_file=$WORK/session-bus-address
  dbus-daemon --session --nofork --print-address=3 3>"$address_file" \
    >"$ARTIFACTS/session-bus.log" 2>&1 &
  track_pid $!
  wait_until 10 grep -qs . "$address_file" || fail "the session bus did not start"
  DBUS_SESSION_BUS_ADDRESS=$(head -n1 "$address_file")
  export DBUS_SESSION_BUS_ADDRESS
  unset NO_AT_BRIDGE
  "$kBusLauncher" --launch-immediately >"$ARTIFACTS/at-spi-bus.log" 2>&1 &
  track_pid $!
  wait_until 10 a11y_bus_ready || fail "the accessibility bus did not start"
  log "accessibility bus on $DBUS_SESSION_BUS_ADDRESS"
}

a11y_bus_ready() {
  dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress \
    >/dev/null 2>&1
}

# read_tree <check> [argument]: read_accessibility_tree.py on the program's tree; its complaints
# go to reader.log in the artifact folder.
read_tree() {
  timeout 30 "$kPython" "$E2E_DIR/read_accessibility_tree.py" "$@" 2>>"$ARTIFACTS/reader.log"
}

# Ends the scenario as not run where the tree cannot be read.
require_pyatspi() {
  "$kPython" -c 'import pyatspi' 2>/dev/null || skip "python3-pyatspi is not installed"
}

# set_screen_reader_flag true|false: what a desktop does when its screen reader is turned on or
# off: it tells every program through the accessibility status.
set_screen_reader_flag() {
  dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
    org.freedesktop.DBus.Properties.Set string:org.a11y.Status string:ScreenReaderEnabled \
    "variant:boolean:$1" >/dev/null || fail "could not set the screen reader flag to $1"
}

# --- Orca ---------------------------------------------------------------------------------------

ORCA_LOG=

# Ends the scenario as not run where Orca, or the library it reads the bus with, is missing.
require_orca() {
  command -v orca >/dev/null || skip "Orca, the screen reader, is not installed"
  require_pyatspi
}

# Starts Orca with settings of its own in the scenario's folder: no speech synthesizer (what it
# would say is still written to its debug log), no braille, no sounds, and a debug log written
# out line by line, so that the scenario reads what Orca says as it says it.
start_orca() {
  local settings=$WORK/orca
  mkdir -p "$settings"
  cat >"$settings/user-settings.conf" <<'EOF'
{"general": {"speechServerFactory": "", "enableBraille": false, "enableSound": false},
 "profiles": {"default": {"profile": ["Default", "default"], "pronunciations": {},
                          "keybindings": {}}},
 "pronunciations": {}, "keybindings": {}}
EOF
  cat >"$settings/orca-customizations.py" <<'EOF'
import orca.debug
if orca.debug.debugFile:
    orca.debug.debugFile.reconfigure(line_buffering=True)
EOF
  ORCA_LOG=$ARTIFACTS/orca-debug.log
  orca --user-prefs "$settings" --debug-file "$ORCA_LOG" >"$ARTIFACTS/orca-output.log" 2>&1 &
  ORCA_PID=$!
  track_pid "$ORCA_PID"
  # Orca says that it is on once it runs; one that ends before cannot run here.
  mark_speech
  wait_until 60 orca_started || fail "Orca did not start within a minute"
  if process_gone "$ORCA_PID"; then
    skip "Orca ended at its start: $(tail -n 3 "$ARTIFACTS/orca-output.log" | tr '\n' ' ')"
  fi
  log "Orca runs as process $ORCA_PID"
}

# Orca's own first words (in the C locale), or its end.
orca_started() { said_since_mark "Screen reader on." || process_gone "$ORCA_PID"; }

# What Orca spoke in the debug log on stdin, one text a line, in order; the line breaks of a text
# become spaces. In the log a text stands as:
#   <time> - SPEECH OUTPUT: '<text>'[ voice=<name>]{<voice settings>}
spoken_texts() {
  awk '
    inside { text = text " " $0 }
    !inside && (start = index($0, " - SPEECH OUTPUT: \x27")) {
      text = substr($0, start + 19)
      inside = 1
    }
    inside && text ~ /\x27( voice=[^{]*)? ?\{[^}]*\}$/ {
      sub(/\x27( voice=[^{]*)? ?\{[^}]*\}$/, "", text)
      print text
      inside = 0
    }'
}

SPEECH_MARK=0

# Marks the place in Orca's log from which the next step's texts count.
mark_speech() { SPEECH_MARK=$(stat -c %s "$ORCA_LOG" 2>/dev/null || echo 0); }

# The texts spoken since the mark.
speech_since_mark() { tail -c "+$((SPEECH_MARK + 1))" "$ORCA_LOG" 2>/dev/null | spoken_texts; }

said_since_mark() { speech_since_mark | grep -qF -- "$1"; }

# expect_speech <what> <text>...: waits until Orca has spoken every text since the mark (each
# in some line), and keeps what it spoke under <artifact folder>/speech-<what>.txt.
expect_speech() {
  local what=$1 text
  shift
  for text in "$@"; do
    if ! wait_until 30 said_since_mark "$text"; then
      speech_since_mark >"$ARTIFACTS/speech-$what.txt"
      fail "$what: Orca did not say \"$text\"; it said: $(speech_since_mark | tr '\n' '|')"
    fi
  done
  speech_since_mark >"$ARTIFACTS/speech-$what.txt"
  log "$what: Orca said $(speech_since_mark | tr '\n' '|')"
}

# expect_utterance <what> <text>: like expect_speech, for a text Orca speaks on its own.
expect_utterance() {
  if ! wait_until 30 uttered_since_mark "$2"; then
    speech_since_mark >"$ARTIFACTS/speech-$1.txt"
    fail "$1: Orca did not say \"$2\" alone; it said: $(speech_since_mark | tr '\n' '|')"
  fi
}

uttered_since_mark() { speech_since_mark | grep -qxF -- "$1"; }

# press <key>...: marks Orca's speech and presses the keys (xdotool's names).
press() {
  mark_speech
  xdotool key --clearmodifiers "$@"
}

# type_text <text>: marks Orca's speech and types the text.
type_text() {
  mark_speech
  xdotool type --delay 80 "$1"
}
