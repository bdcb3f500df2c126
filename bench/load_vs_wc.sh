#!/bin/sh
# Sets the load of a 1,000,000-line number-date price file (load_benchmark)
# against counting the lines of the same file with `wc -l`, and prints both
# times and their ratio. Usage: bench/load_vs_wc.sh [build folder]
set -eu

build=${1:-build}
benchmark="$build/bench/load_benchmark"
[ -x "$benchmark" ] || { echo "no $benchmark: build the target load_benchmark first" >&2; exit 1; }

dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT INT TERM
file="$dir/BENCH.PRN"

# The same lines as PriceLine in load_benchmark.cpp (close, high, low and open
# in cents): integer arithmetic only.
awk 'BEGIN {
  for (k = 0; k < 1000000; k++) {
    c = 10000 + (k * 37) % 5000; h = c + 125; l = c - 125; o = c + (k % 5 - 2) * 25
    printf "%d %d.%02d %d.%02d %d.%02d %d.%02d %d %d\r\n", 800101 + k % 28,
      int(c / 100), c % 100, int(h / 100), h % 100, int(l / 100), l % 100,
      int(o / 100), o % 100, 1000 + k % 9000, k % 300
  }
}' > "$file"

# Milliseconds of one load: the median of the benchmark's repetitions.
"$benchmark" --benchmark_repetitions=5 --benchmark_format=csv > "$dir/load.csv" 2> /dev/null
# Its label gives the size of the file it loaded, which must be this one's.
load_ms=$(awk -F, '$1 ~ /_median"?$/ { print $3 }' "$dir/load.csv")
load_bytes=$(awk -F, '$1 ~ /_median"?$/ { gsub(/[^0-9]/, "", $8); print $8 }' "$dir/load.csv")
file_bytes=$(wc -c < "$file")
[ "$load_bytes" = "$file_bytes" ] || { echo "the benchmark loaded $load_bytes bytes, this file has $file_bytes" >&2; exit 1; }

# Milliseconds of one `wc -l`: the mean of 20 runs, each a whole process
# started from this shell.
runs=20
start=$(date +%s%N)
i=0
while [ $i -lt $runs ]; do wc -l < "$file" > /dev/null; i=$((i + 1)); done
end=$(date +%s%N)
wc_ms=$(awk -v s="$start" -v e="$end" -v n=$runs 'BEGIN { printf "%.3f", (e - s) / 1e6 / n }')

echo "file:     $(wc -l < "$file") lines, $file_bytes bytes"
echo "load:     $load_ms ms"
echo "wc -l:    $wc_ms ms"
awk -v a="$load_ms" -v b="$wc_ms" 'BEGIN { printf "ratio:    %.1f (load / wc -l)\n", a / b }'
