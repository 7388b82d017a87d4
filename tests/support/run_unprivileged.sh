#!/usr/bin/env bash
# Runs cases of a test program as the user nobody, for the permission checks that root is never
# refused (and whose cases skip themselves as root): as root the program is copied where nobody may
# run it and started with setpriv, as the read-only-install scenario starts the window program,
# with a temporary folder of nobody's. Fails when no case ran or one skipped itself. Exit status 77
# (skipped) when not run as root: the test program's own run covers these cases then.
#
#   run_unprivileged.sh <test program> <arguments, such as --gtest_filter=...>
set -uo pipefail

readonly kSkipped=77

if (($# < 1)); then
  echo "usage: $0 <test program> [arguments...]" >&2
  exit 2
fi
if ((EUID != 0)); then
  echo "SKIPPED: not running as root; the test program's own run covers these cases"
  exit "$kSkipped"
fi

work=$(mktemp -d "${TMPDIR:-/tmp}/tarvola-unprivileged.XXXXXX") || exit 1
trap 'rm -rf "$work"' EXIT
chmod 711 "$work"
install -m 755 "$1" "$work/program" || exit 1
install -d -m 700 -o nobody -g nogroup "$work/tmp" || exit 1
# A sanitizer build reads its suppressions as nobody too.
if [[ ${LSAN_OPTIONS:-} =~ suppressions=([^:]*) ]]; then
  install -m 644 "${BASH_REMATCH[1]}" "$work/lsan.supp" || exit 1
  LSAN_OPTIONS=${LSAN_OPTIONS/"${BASH_REMATCH[1]}"/$work/lsan.supp}
  export LSAN_OPTIONS
fi

cd "$work" || exit 1
output=$(TMPDIR=$work/tmp setpriv --reuid=nobody --regid=nogroup --clear-groups \
  "$work/program" "${@:2}" 2>&1)
status=$?
echo "$output"
((status == 0)) || exit "$status"
if ! grep -q '^\[  PASSED  \] [1-9]' <<<"$output" || grep -q '^\[  SKIPPED \]' <<<"$output"; then
  echo "FAIL: no case ran as nobody, or one skipped itself" >&2
  exit 1
fi
