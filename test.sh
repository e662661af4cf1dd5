#!/usr/bin/env bash
set -euo pipefail
cd "$(dirname "$0")"
source scripts/common.sh

usage() {
    cat <<'END'
usage: ./test.sh [STEP...] [--gtest_... | --benchmark_...]

  native    all tests that need no screen, on Linux under the sanitizers
  win64     the tests through the 64-bit libraries and their real windows, under Wine
  win32     the same through the shipped 32-bit libraries
  bench     the benchmarks, optimised
  pictures  win64, leaving a picture of each dialog in build/pictures

Without a step: native win64 win32. TARVIC_ONLY="VlyLim VlyPmf" builds and tests those plug-ins only.
END
}

suite() {
    local preset=$1 program=build/$1/bin/tests
    build "$preset" || exit
    if [[ $preset == win* ]]; then
        program+=.exe
        [[ -n ${wine_started:-} ]] || start_screen
    fi
    choose_runner "$preset"
    say "Testing $preset"
    timeout --kill-after=10 600 "${runner[@]}" "$program" --gtest_brief=1 "${options[@]}"
}

pictures() {
    need imagemagick
    mkdir -p build/pictures
    TARVIC_PICTURES=$PWD/build/pictures suite win64 || local failed=1
    for bitmap in build/pictures/*.bmp; do
        convert "$bitmap" -alpha off -strip "${bitmap%.bmp}.png" && rm "$bitmap"
    done
    return "${failed:-0}"
}

steps=() options=()
for argument; do
    case $argument in
        native | win64 | win32 | bench | pictures) steps+=("$argument") ;;
        --gtest_* | --benchmark_*) options+=("$argument") ;;
        -h | --help) usage && exit ;;
        *) usage >&2 && exit 2 ;;
    esac
done
((${#steps[@]})) || steps=(native win64 win32)

for step in "${steps[@]}"; do
    case $step in
        bench) build bench && build/bench/bin/bench "${options[@]}" ;;
        pictures) pictures ;;
        *) suite "$step" ;;
    esac
done
