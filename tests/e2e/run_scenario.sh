#!/usr/bin/env bash
# Runs one end-to-end scenario against the real program: a private X server (Xvfb) with the
# openbox window manager, a fresh home and runtime folder, and a copy of the program in a
# temporary folder, so that nothing it writes lands in the build tree. Everything started here is
# ended again on the way out, whether the scenario passed, failed or ran out of time.
#
#   run_scenario.sh <program> <scenario file> <artifact folder> [scenario arguments...]
#
# A <program> named *.exe is a Windows program: it runs under Wine (wine.sh).
# The scenario file defines a function `scenario`, which runs with the helpers of lib.sh; the
# scenario arguments are in SCENARIO_ARGS. CTest also gives them APP_VERSION (the version the
# program writes, "V1.2") and OUTPUT_FIXTURES (the folder of the fixtures made at configure time).
# Exit status: 0 passed, 1 failed, 77 skipped (a required tool is missing).
set -uo pipefail

readonly kTimeLimitSeconds=${E2E_TIME_LIMIT:-90}
readonly kSkipped=77

if (($# < 3)); then
  echo "usage: $0 <program> <scenario file> <artifact folder> [scenario arguments...]" >&2
  exit 2
fi

# A time limit of our own, below CTest's, so that a hanging scenario still tears down.
if [[ -z ${E2E_UNDER_TIME_LIMIT:-} ]]; then
  export E2E_UNDER_TIME_LIMIT=1
  exec timeout --kill-after=10 "$kTimeLimitSeconds" bash "$0" "$@"
fi

for tool in Xvfb openbox xdotool xwininfo xprop xclip; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    echo "SKIPPED: $tool is not installed; the end-to-end scenarios need Xvfb, openbox, xdotool," \
      "xwininfo, xprop and xclip" >&2
    exit "$kSkipped"
  fi
done

PROGRAM=$(realpath "$1")
SCENARIO_FILE=$(realpath "$2")
ARTIFACTS=$3
E2E_DIR=$(dirname "$(realpath "$0")")
readonly PROGRAM SCENARIO_FILE ARTIFACTS E2E_DIR
# shellcheck disable=SC2034  # read by the scenarios
SCENARIO_ARGS=("${@:4}")

rm -rf "$ARTIFACTS"
mkdir -p "$ARTIFACTS"

# shellcheck source=lib.sh
source "$E2E_DIR/lib.sh"
# A Windows program runs under Wine, from a copy of its whole folder.
if [[ $PROGRAM == *.exe ]]; then
  # shellcheck source=wine.sh
  source "$E2E_DIR/wine.sh"
fi

trap e2e_teardown EXIT
trap 'echo "FAIL: interrupted or out of time" >&2; exit 1' INT TERM HUP

e2e_prepare_environment
e2e_start_display
# shellcheck source=/dev/null
source "$SCENARIO_FILE" || fail "cannot load the scenario $SCENARIO_FILE"
declare -F scenario >/dev/null || fail "$SCENARIO_FILE defines no function scenario"
scenario
echo "PASS: $(basename "$SCENARIO_FILE" .sh)"
