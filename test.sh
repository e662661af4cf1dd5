#!/usr/bin/env bash
set -euo pipefail
cd "$(dirname "$0")"
source scripts/common.sh

usage() {
    cat <<'END'
usage: ./test.sh [STEP...] [OPTION...]

  native    all tests that need no screen, on Linux under the sanitizers
  win64     the tests through the 64-bit libraries and their real windows, under Wine with heap checking
  win32     the same through the shipped 32-bit libraries
  pictures  win64, leaving a picture of each dialog in build/pictures
  bench     the benchmarks, optimised
  fuzz      libFuzzer on damaged tables and random events, for 20 minutes
  tidy      clang-tidy on the portable code

Without a step: native win64 win32. Options go to the step's program: --gtest_filter=Rsw.*, -max_total_time=60.
TARVIC_ONLY="VlyLim VlyPmf" builds and tests those plug-ins only.
END
}

passed=0 failed=0

# Shows a GoogleTest log and adds up its results. A run that has died counts as one failure, and its status is shown.
tally() {
    local log=$1 status=$2 good bad
    tr -d '\r' <"$log" | grep -v -e '^Note: ' -e '^\[  PASSED  \]' || true
    # One summary for each round of --gtest_repeat.
    good=$(tr -d '\r' <"$log" | sed -n 's/^\[  PASSED  \] \([0-9]*\) test.*/\1/p' | awk '{ sum += $1 } END { if (NR) print sum }')
    bad=$(grep -c '^\[  FAILED  \].* ms)' "$log" || true)
    ! grep -q ':heap:' "$log" || status=1
    # Wine can end a program with status 0, so the summary line has to be there too.
    if [[ $status != 0 || -z $good ]] && ((bad == 0)); then
        [[ -n $good ]] || status+=" and without its summary"
        echo "$log: ended with status $status"
        bad=1
    fi
    passed=$((passed + ${good:-0})) failed=$((failed + bad))
}

# In the background, so that a signal to this shell is acted on at once. With no time limit: the tests' watchdog stops
# and names a test that hangs, whereas a limit on a whole shard would depend on how many shards share the processors.
in_background() {
    "$@" &
    wait $!
}

# in_shards PRESET COMMAND: shares the tests out among the processors. The command gets the preset and the shard's number.
in_shards() {
    local preset=$1 command=$2 shards shard status jobs=()
    say "Testing $preset"
    shards=$(nproc)
    ((shards <= 8)) || shards=8
    for ((shard = 0; shard < shards; shard++)); do
        GTEST_TOTAL_SHARDS=$shards GTEST_SHARD_INDEX=$shard "$command" "$preset" $shard \
            >"build/$preset/shard-$shard.log" 2>&1 &
        jobs+=($!)
    done
    for shard in "${!jobs[@]}"; do
        wait "${jobs[shard]}" && status=0 || status=$?
        tally "build/$preset/shard-$shard.log" $status
    done
}

native_shard() { in_background "build/$1/bin/tests" --gtest_brief=1 "${options[@]}"; }

wine_shard() {
    start_own_wine "build/$1/wine-$2"
    # With its heap channel on, Wine puts guard bytes behind each block and into freed ones; the tests have them checked.
    WINEDEBUG=-all,err+heap,warn+heap in_background "${runner[@]}" "build/$1/bin/tests.exe" --gtest_brief=1 \
        "${options[@]}"
}

step_native() {
    build native
    in_shards native native_shard
}

under_wine() {
    build "$1"
    [[ -n ${wine_started:-} ]] || start_screen
    choose_runner "$1"
    in_shards "$1" wine_shard
}

step_win64() {
    under_wine win64
    say "Checking the samples in a host on another C runtime"
    if in_background "${runner[@]}" build/win64/bin/standin-ucrt.exe --check >build/win64/ucrt.log 2>&1; then
        tail -n 1 build/win64/ucrt.log
    else
        cat build/win64/ucrt.log
        failed=$((failed + 1))
    fi
}

step_win32() { under_wine win32; }

step_pictures() {
    need imagemagick
    mkdir -p build/pictures
    TARVIC_PICTURES=$PWD/build/pictures under_wine win64
    for bitmap in build/pictures/*.bmp; do
        convert "$bitmap" -alpha off -strip "${bitmap%.bmp}.png" && rm "$bitmap"
    done
}

step_bench() {
    build bench
    build/bench/bin/bench "${options[@]}"
}

# What it finds is left in build/fuzz. Once mended, it goes into tests/fuzz/found, which the native tests replay.
step_fuzz() {
    build fuzz
    mkdir -p build/fuzz/corpus
    build/fuzz/bin/fuzz -max_total_time=1200 -max_len=600 -len_control=0 -timeout=60 -artifact_prefix=build/fuzz/ \
        "${options[@]}" build/fuzz/corpus
}

step_tidy() {
    need clang-tidy
    need_for fuzz
    cmake --preset fuzz >/dev/null
    find framework plugins -name '*.cpp' -not -path '*/win32/*' -print0 |
        xargs -0 -P "$(nproc)" -n 1 clang-tidy -p build/fuzz --quiet 2> >(grep -v 'warnings generated' >&2)
}

steps=() options=()
for argument; do
    case $argument in
        -h | --help) usage && exit ;;
        -*) options+=("$argument") ;;
        *) [[ $(type -t "step_$argument") == function ]] && steps+=("$argument") || { usage >&2 && exit 2; } ;;
    esac
done
((${#steps[@]})) || steps=(native win64 win32)

hold_tree

for step in "${steps[@]}"; do "step_$step"; done
((passed + failed == 0)) || echo "$passed passed, $failed failed"
((failed == 0))
