#!/usr/bin/env bash
# Builds the plug-ins and starts the stand-in host; with no display, or with --check, runs its check instead.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/common.sh

case ${1:-} in
    "" | --check) ;;
    *)
        echo "usage: ./run.sh [--check]"
        echo "Builds the plug-ins into build/win32/dist and starts the stand-in host."
        echo "With --check, or with no display, it opens and saves every sample without a person."
        [[ $1 == --help || $1 == -h ]] && exit || exit 2
        ;;
esac
hold_tree

preset=win32
build win32 standin_program
say "The plug-ins are in build/win32/dist"
if ! kernel_runs_32_bits; then
    say "This kernel does not run 32-bit programs, so the host gets a 64-bit build of the same sources"
    preset=win64
    build win64 standin_program
fi

if [[ $# == 0 && -n ${DISPLAY:-} ]]; then
    choose_runner $preset
    "${runner[@]}" build/$preset/bin/standin.exe
else
    start_screen
    choose_runner $preset
    timeout --kill-after=10 300 "${runner[@]}" build/$preset/bin/standin.exe --check
fi
