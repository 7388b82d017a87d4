#!/usr/bin/env bash
# Runs a command with a listening screen reader's accessibility bus: meant to run inside
# `dbus-run-session` (a private session bus), it starts at-spi2-core's bus launcher there, sets
# the screen reader flag as a screen reader does, runs the command and ends the launcher again.
#
#   dbus-run-session -- with_accessibility_bus.sh <command> [arguments...]
set -uo pipefail

readonly kBusLauncher=/usr/libexec/at-spi-bus-launcher
if [[ ! -x $kBusLauncher ]]; then
  echo "SKIPPED: at-spi2-core is not installed" >&2
  exit 77
fi

"$kBusLauncher" --launch-immediately >/dev/null 2>&1 &
launcher=$!
trap 'kill "$launcher" 2>/dev/null; wait "$launcher" 2>/dev/null' EXIT

for _ in $(seq 100); do
  dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress \
    >/dev/null 2>&1 && break
  sleep 0.1
done
dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
  org.freedesktop.DBus.Properties.Set string:org.a11y.Status string:ScreenReaderEnabled \
  variant:boolean:true >/dev/null || { echo "FAILED: no accessibility bus" >&2; exit 1; }
"$@"
