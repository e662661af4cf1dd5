#!/usr/bin/env bash
# Formats the sources, or with --check only tells which are not.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/common.sh
trap - EXIT
need clang-format

if [[ ${1:-} == --check ]]; then mode=(--dry-run --Werror); else mode=(-i); fi
find framework plugins standin tests bench \( -name '*.cpp' -o -name '*.h' \) -print0 2>/dev/null |
    xargs -0 -P "$(nproc)" -n 20 clang-format "${mode[@]}"
