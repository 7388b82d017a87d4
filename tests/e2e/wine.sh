# shellcheck shell=bash
# Wine for the end-to-end scenarios, sourced by run_scenario.sh after lib.sh when the program is a
# Windows program (*.exe). The program's whole folder (the portable release: the .exe, its DLLs,
# plugins, translations and qt.conf) is copied into a folder whose name has a blank and Japanese
# characters (or the name E2E_PROGRAM_FOLDER), and PROGRAM_COPY is a launcher beside it that starts the copy with Wine, in the
# prefix E2E_WINEPREFIX (made with its Japanese font by wine_prefix.sh, the fixture
# e2e.wine_prefix). The process Wine runs keeps the launcher's process id, so the scenarios find
# its windows as they do a Linux program's.

if [[ -z ${E2E_WINEPREFIX:-} ]]; then
  echo "FAIL: E2E_WINEPREFIX names no Wine prefix for $PROGRAM" >&2
  exit 1
fi
if ! command -v wine >/dev/null 2>&1; then
  echo "SKIPPED: wine is not installed" >&2
  exit 77
fi

# Wine takes a few seconds to start a program, more on a busy machine.
# shellcheck disable=SC2034  # read by lib.sh
E2E_WINDOW_SECONDS=60

e2e_prepare_environment() {
  WORK=$(mktemp -d "${TMPDIR:-/tmp}/tarvola-e2e.XXXXXX") || exit 1
  use_private_home "$WORK"
  # Qt's own platform on Windows; Wine quietly, without its Mono and Gecko installers.
  export QT_QPA_PLATFORM=windows WINEPREFIX=$E2E_WINEPREFIX WINEARCH=win64 WINEDEBUG=-all
  # Nor does Wine's menu builder turn shortcuts into desktop entries.
  export WINEDLLOVERRIDES='mscoree,mshtml=;winemenubuilder.exe=d'
  PROGRAM_DIR="$WORK/${E2E_PROGRAM_FOLDER:-プログラム フォルダ}"
  cp -R "$(dirname "$PROGRAM")" "$PROGRAM_DIR" || exit 1
  mkdir -p "$WORK/launcher"
  PROGRAM_COPY=$WORK/launcher/tarvola
  printf '#!/bin/sh\nexec wine "%s/%s" "$@"\n' "$PROGRAM_DIR" "$(basename "$PROGRAM")" \
    >"$PROGRAM_COPY"
  chmod +x "$PROGRAM_COPY"
}

# Ends every process this scenario started, then whatever still runs in the prefix (the
# wineserver among it), and removes the scenario's folder.
e2e_teardown() {
  local status=$?
  trap - EXIT INT TERM HUP
  end_tracked_processes
  wineserver -k 2>/dev/null
  wineserver -w 2>/dev/null
  [[ -n ${WORK:-} ]] && rm -rf "$WORK"
  exit "$status"
}

# The Windows path of a file under Wine's drive Z: (the whole Unix file system).
windows_path() { winepath -w "$1" 2>/dev/null; }

# Runs a Windows helper program of the tests in the prefix and prints what it writes.
run_windows_helper() { wine "$@" 2>/dev/null; }

# Wine gives a popup menu the window type of a normal window and keeps the window manager out of
# it (override-redirect): menus are counted by the latter.
open_menu_count() {
  local window count=0
  for window in $(xdotool search --all --onlyvisible --pid "$1" 2>/dev/null); do
    xwininfo -id "$window" 2>/dev/null | grep -q 'Override Redirect State: yes' &&
      count=$((count + 1))
  done
  echo "$count"
}
