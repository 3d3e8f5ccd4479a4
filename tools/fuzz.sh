#!/usr/bin/env bash
# Builds the fuzz preset (clang, libFuzzer, address and undefined-behaviour sanitizers) and
# fuzzes one target for SECONDS, starting from its corpus in the repository.
#
#   tools/fuzz.sh TARGET SECONDS [libFuzzer options...]
#   targets: the folders of fuzz/corpus/ (save_decoders, digit_text, content, scenario_script)
#
# New inputs go to build/fuzz/corpus/TARGET (the repository's corpus is only read); a
# finding is written as build/fuzz/findings/TARGET/crash-... . Copy an input worth keeping
# into fuzz/corpus/TARGET/: the test suite replays every file there.
set -euo pipefail
cd "$(dirname "$0")/.."

if [ $# -lt 2 ]; then
  echo "usage: tools/fuzz.sh TARGET SECONDS [libFuzzer options...]" >&2
  echo "targets: $(ls fuzz/corpus | tr '\n' ' ')" >&2
  exit 2
fi
target=$1 seconds=$2
shift 2
if [ ! -d "fuzz/corpus/$target" ]; then
  echo "tools/fuzz.sh: no target '$target' (targets: $(ls fuzz/corpus | tr '\n' ' '))" >&2
  exit 2
fi
command -v clang++ >/dev/null || tools/install-deps.sh

jobs=${FUZZ_BUILD_JOBS:-4}
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j "$jobs" --target "fuzz_$target"

work=build/fuzz/corpus/$target findings=build/fuzz/findings/$target
mkdir -p "$work" "$findings"
# Leaks are the sanitizer build's to find; a one-time static (the script target's session)
# is not one.
ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=0} SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy \
  "build/fuzz/fuzz/fuzz_$target" -max_total_time="$seconds" -dict="fuzz/dict/$target.dict" \
  -artifact_prefix="$findings/" -print_final_stats=1 "$@" "$work" "fuzz/corpus/$target"
