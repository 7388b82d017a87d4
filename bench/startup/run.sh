#!/usr/bin/env bash
# Whole-process start-up benchmark: how long the program takes from the start of its process until
# its window is first mapped and until its first painted frame, beside two reference windows
# measured exactly the same way, and the peak memory of all three: a minimal Qt Widgets window
# (minimal_window.cpp: a main window with a menu bar, a group box with an edit and a Japanese label,
# in the program's font) and the program's whole set of widgets and menus without any logic
# (full_window.cpp). Figures are reported, never judged here; the aim is the program within 1.10
# times the minimal window in all three; against the second reference the ratios tell what the
# program's own code costs beyond its widgets.
#
# Run it on a Release build:
#   cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DTARVOLA_BENCHMARKS=ON
#   cmake --build build/release --target tarvola minimal_window full_window first_frame_probe
#   bench/startup/run.sh build/release [runs per program, default 31]
#
# Setting: a private X server (Xvfb, 1280x1024x24) on a display it picks itself, with the openbox
# window manager, a fresh home folder and no desktop session, as the end-to-end tests have it. Each
# start gets its own copy of the executable in a new temporary folder (the program writes its
# settings file beside itself) and its own new runtime folder (XDG_RUNTIME_DIR, where the program's
# single-instance lock lives). One untimed start of each program comes first, to fill the caches;
# then the programs take turns (A B C C B A ...), so a change in the machine's load falls on all.
#
# Method: first_frame_probe (built beside the reference window) takes the time, forks and execs
# the program, and polls the X server about every millisecond over one connection:
# - "mapped" is the first poll at which the window the manager lists for that process
#   (_NET_CLIENT_LIST, _NET_WM_PID) with the main window's title is viewable;
# - "painted" is the first poll at which that window's image (read through MIT-SHM) differs from
#   the blank image it showed on mapping (what lay beneath: Qt windows have no background of their
#   own) in more than a tenth of its pixels, or at once when the first image already holds more
#   than a few colours.
# The probe then closes the window as the user would (WM_DELETE_WINDOW; SIGTERM after 5 s) and
# reaps the process, so one start is wholly gone before the next one begins; the peak memory is
# the reaped process's maximum resident set (ru_maxrss, the figure /usr/bin/time reports as %M).
# Resolution: one poll, about 1 ms before mapping and 3 ms after it (reading and comparing an
# image takes about 2 ms) on a busy 2-CPU machine. Both programs are measured the same way, and
# the probe's own load falls on both alike.
#
# Output: a table of median, minimum and maximum of the time to the first painted frame and of the
# time to mapping, and the median and largest peak memory, then the ratios of the medians (and of
# the minima, the starts least disturbed by other load); with --verbose, every start as it
# happens. On a shared, busy machine the ratio of the medians moves by a few tenths from one
# invocation to the next: run it more than once, or with more starts.
# Exit status: 0 when every start was measured, 1 when one failed, 2 on a usage error, 77 when a
# tool it needs is missing.
set -uo pipefail

readonly kSkipped=77
readonly kDefaultRuns=31

usage() {
  echo "usage: $0 [--verbose] <build dir> [runs per program, default $kDefaultRuns]" >&2
  exit 2
}

VERBOSE=0
if [[ ${1:-} == --verbose ]]; then
  VERBOSE=1
  shift
fi
(($# >= 1 && $# <= 2)) || usage
BUILD_DIR=$(realpath "$1") || usage
RUNS=${2:-$kDefaultRuns}
[[ $RUNS =~ ^[1-9][0-9]*$ ]] || usage

PROGRAM=$BUILD_DIR/app/tarvola
REFERENCE=$BUILD_DIR/bench/minimal_window
FULL_REFERENCE=$BUILD_DIR/bench/full_window
PROBE=$BUILD_DIR/bench/first_frame_probe
for binary in "$PROGRAM" "$REFERENCE" "$FULL_REFERENCE" "$PROBE"; do
  if [[ ! -x $binary ]]; then
    echo "$binary is missing; build it with:" >&2
    echo "  cmake --build $BUILD_DIR --target tarvola minimal_window full_window first_frame_probe" >&2
    exit 2
  fi
done
for tool in Xvfb openbox xprop; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    echo "SKIPPED: $tool is not installed; the start-up benchmark needs Xvfb, openbox and xprop" >&2
    exit "$kSkipped"
  fi
done
build_type=$(sed -n 's/^CMAKE_BUILD_TYPE:STRING=//p' "$BUILD_DIR/CMakeCache.txt" 2>/dev/null)
[[ $build_type == Release ]] ||
  echo "note: $BUILD_DIR is a '${build_type:-unknown}' build; the figures are meant for Release" >&2

# shellcheck source=../../tests/e2e/lib.sh
source "$(dirname "$(realpath "$0")")/../../tests/e2e/lib.sh"

WORK=$(mktemp -d "${TMPDIR:-/tmp}/tarvola-startup.XXXXXX") || exit 1

teardown() {
  local status=$?
  trap - EXIT INT TERM HUP
  end_tracked_processes
  rm -rf "$WORK"
  exit "$status"
}
trap teardown EXIT
trap 'echo "interrupted" >&2; exit 1' INT TERM HUP

# measure_start <binary> <name of the copy> <window title>: one start of a fresh copy in a fresh
# folder with a fresh runtime folder; prints the probe's line "mapped_ms=.. painted_ms=.. ...".
START_COUNT=0
measure_start() {
  local folder
  START_COUNT=$((START_COUNT + 1))
  folder=$WORK/start-$START_COUNT
  mkdir -p "$folder/program" || return 1
  mkdir -m 700 "$folder/runtime" || return 1
  cp "$1" "$folder/program/$2" || return 1
  (cd "$folder/program" && XDG_RUNTIME_DIR=$folder/runtime "$PROBE" --title "$3" -- "./$2")
  local status=$?
  rm -rf "$folder"
  return "$status"
}

# field <name> <probe line>: the value of one field of the probe's line.
field() { sed -n "s/.*\\b$1=\\([0-9.]*\\).*/\\1/p" <<<"$2"; }

# stats <values...>: "median min max" of the numbers.
stats() {
  printf '%s\n' "$@" | sort -g | awk '
    { value[NR] = $1 }
    END {
      median = (NR % 2) ? value[(NR + 1) / 2] : (value[NR / 2] + value[NR / 2 + 1]) / 2
      printf "%.1f %.1f %.1f\n", median, value[1], value[NR]
    }'
}

use_private_home "$WORK"
start_private_display "$WORK" || exit 1

declare -A PAINTED MAPPED RSS
names=(tarvola minimal full)
declare -A BINARY=([tarvola]=$PROGRAM [minimal]=$REFERENCE [full]=$FULL_REFERENCE)
declare -A COPY_NAME=([tarvola]=tarvola [minimal]=minimal_window [full]=full_window)
# The main windows' titles: a start that shows only a message box (the program's notice that it
# is already running) is a failure, not a fast start.
declare -A TITLE=([tarvola]=Tarvola [minimal]=Minimal [full]=Widgets)

for name in "${names[@]}"; do
  measure_start "${BINARY[$name]}" "${COPY_NAME[$name]}" "${TITLE[$name]}" >/dev/null || {
    echo "the untimed first start of $name failed" >&2
    exit 1
  }
done

for ((run = 1; run <= RUNS; run++)); do
  # A B C C B A: each order is followed by its reverse.
  if ((run % 2)); then order=(tarvola minimal full); else order=(full minimal tarvola); fi
  for name in "${order[@]}"; do
    line=$(measure_start "${BINARY[$name]}" "${COPY_NAME[$name]}" "${TITLE[$name]}") || {
      echo "start $run of $name failed" >&2
      exit 1
    }
    PAINTED[$name]+="$(field painted_ms "$line") "
    MAPPED[$name]+="$(field mapped_ms "$line") "
    RSS[$name]+="$(field max_rss_kb "$line") "
    ((VERBOSE)) && printf 'start %2d %-8s %s\n' "$run" "$name" "$line" >&2
  done
done

# shellcheck disable=SC2086  # the lists are meant to split into their numbers
{
  read -r tarvola_painted tarvola_painted_min tarvola_painted_max < <(stats ${PAINTED[tarvola]})
  read -r minimal_painted minimal_painted_min minimal_painted_max < <(stats ${PAINTED[minimal]})
  read -r tarvola_mapped tarvola_mapped_min tarvola_mapped_max < <(stats ${MAPPED[tarvola]})
  read -r minimal_mapped minimal_mapped_min minimal_mapped_max < <(stats ${MAPPED[minimal]})
  read -r tarvola_rss _ tarvola_rss_max < <(stats ${RSS[tarvola]})
  read -r minimal_rss _ minimal_rss_max < <(stats ${RSS[minimal]})
  read -r full_painted full_painted_min full_painted_max < <(stats ${PAINTED[full]})
  read -r full_mapped full_mapped_min full_mapped_max < <(stats ${MAPPED[full]})
  read -r full_rss _ full_rss_max < <(stats ${RSS[full]})
}
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }

echo "Start-up until the window is mapped and until its first painted frame, $RUNS starts each" \
  "(Xvfb + openbox on $DISPLAY, $(nproc) CPUs, load $(cut -d' ' -f1-3 /proc/loadavg))"
printf '%-16s %19s %19s %19s\n' "" "painted ms" "mapped ms" "peak RSS KiB"
printf '%-16s %6s %6s %6s %6s %6s %6s %9s %9s\n' program median min max median min max median max
row() {
  printf '%-16s %6s %6s %6s %6s %6s %6s %9.0f %9.0f\n' "$@"
}
row tarvola "$tarvola_painted" "$tarvola_painted_min" "$tarvola_painted_max" "$tarvola_mapped" \
  "$tarvola_mapped_min" "$tarvola_mapped_max" "$tarvola_rss" "$tarvola_rss_max"
row minimal_window "$minimal_painted" "$minimal_painted_min" "$minimal_painted_max" \
  "$minimal_mapped" "$minimal_mapped_min" "$minimal_mapped_max" "$minimal_rss" "$minimal_rss_max"
row full_window "$full_painted" "$full_painted_min" "$full_painted_max" "$full_mapped" \
  "$full_mapped_min" "$full_mapped_max" "$full_rss" "$full_rss_max"
# ratios <painted> <painted min> <mapped> <mapped min> <rss>: the program's against a reference's.
ratios() {
  echo "  painted: medians $(ratio "$tarvola_painted" "$1"), minima $(ratio "$tarvola_painted_min" "$2")"
  echo "  mapped:  medians $(ratio "$tarvola_mapped" "$3"), minima $(ratio "$tarvola_mapped_min" "$4")"
  echo "  peak memory: medians $(ratio "$tarvola_rss" "$5")"
}
echo "ratios tarvola / minimal_window (aim: at most 1.10 each):"
ratios "$minimal_painted" "$minimal_painted_min" "$minimal_mapped" "$minimal_mapped_min" \
  "$minimal_rss"
echo "ratios tarvola / full_window (the program's own code beyond its widgets):"
ratios "$full_painted" "$full_painted_min" "$full_mapped" "$full_mapped_min" "$full_rss"
echo "(mapped: time until the window is viewable; painted: until its first frame is drawn;" \
  "peak RSS: the starts' maximum resident sets)"
