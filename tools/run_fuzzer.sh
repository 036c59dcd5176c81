#!/usr/bin/env bash
# One bounded fuzzing run: seeds from the regression inputs and the sample data,
# a fresh working corpus, and one summary line (executions, their rate, coverage) for the log.
# Any crash, sanitizer report, leak or hang fails the run.
set -euo pipefail
target=$1 name=$2 seconds=$3 sourcedir=$4 seeddir=${5:-}
work=$(mktemp -d /tmp/tavin-fuzz-XXXXXX)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/corpus"
regressions="$sourcedir/regressions/$name"
# Leaks inside the decoding libraries' own error paths are theirs, not the game's.
export LSAN_OPTIONS="suppressions=$sourcedir/lsan-suppressions.txt${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
# Regression inputs first: each must pass on its own.
if [ -d "$regressions" ] && [ -n "$(ls -A "$regressions")" ]; then
  "$target" -runs=0 "$regressions"/* > "$work/regress.log" 2>&1 || { cat "$work/regress.log"; exit 1; }
  cp "$regressions"/* "$work/corpus/"
fi
if [ -n "$seeddir" ] && [ -d "$seeddir/$name" ]; then
  find "$seeddir/$name" -type f -size -2M -exec cp {} "$work/corpus/" \; 2>/dev/null || true
fi
# A target's own flags, one a line ('#' lines are comments).
flags=()
if [ -f "$sourcedir/options/$name" ]; then
  while read -r flag; do
    case "$flag" in ''|'#'*) ;; *) flags+=("$flag") ;; esac
  done < "$sourcedir/options/$name"
fi
set +e
"$target" "$work/corpus" ${flags[@]+"${flags[@]}"} -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 \
  -print_final_stats=1 -artifact_prefix="$work/" > "$work/run.log" 2>&1
code=$?
logs=("$work/run.log") replayed=""
# A target that fuzzes without a leak search after each leaking input (its library leaks on
# most inputs, so the searches would take most of the time) still has every leak reported
# at the run's end; then each input of the corpus it built is run once more with a search
# after it, which names the input of a leak of our own.
if [[ " ${flags[*]-} " == *" -detect_leaks=0 "* ]] &&
   { [ $code -eq 0 ] || grep -q 'LeakSanitizer: detected memory leaks' "$work/run.log"; }; then
  "$target" "$work/corpus" ${flags[@]+"${flags[@]}"} -detect_leaks=1 -runs=0 -timeout=10 \
    -rss_limit_mb=4096 -artifact_prefix="$work/" > "$work/replay.log" 2>&1
  replayCode=$?
  [ $code -eq 0 ] && code=$replayCode
  logs+=("$work/replay.log")
  replayed=", $(find "$work/corpus" -type f | wc -l) inputs replayed with leak searches"
fi
set -e
# A run that fails prints its statistics twice.
execs=$(grep -o 'stat::number_of_executed_units: [0-9]*' "$work/run.log" | head -n 1 | grep -o '[0-9]*$' || echo 0)
rate=$(grep -o 'stat::average_exec_per_sec: *[0-9]*' "$work/run.log" | head -n 1 | grep -o '[0-9]*$' || echo 0)
cov=$(grep -o 'cov: [0-9]*' "$work/run.log" | tail -n 1 | grep -o '[0-9]*$' || echo 0)
echo "fuzz $name: $execs executions in ${seconds}s ($rate a second), coverage $cov edges$replayed"
if [ $code -ne 0 ]; then
  for log in "${logs[@]}"; do tail -n 60 "$log"; done
  for a in "$work"/crash-* "$work"/leak-* "$work"/timeout-* "$work"/oom-*; do
    [ -e "$a" ] && echo "artifact: $a (copy it to $regressions/ once mended)" && xxd "$a" | head -20
  done
  exit 1
fi
