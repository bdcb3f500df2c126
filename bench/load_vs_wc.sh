#!/usr/bin/env bash
# The load of long price files set against counting their lines: kshot, with
# no keys, on a workspace whose key F1 is the long file, side by side with
# `wc -l` on the same file, both as whole processes in one hyperfine call, for
# 1,000,000 and 5,000,000 lines in the number-date layout ("DC") and in the
# standard-date comma layout ("PRN"). A case is five such calls of 10 runs
# each; it prints one line with the median of their ratios of the two
# medians, so that a drift of the machine's speed between the runs of one
# command and the other counts little. At 5,000,000 lines it also prints the
# peak resident memory of kshot as /usr/bin/time -v reports it.
#   bench/load_vs_wc.sh [build folder, default build/release]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/release}
kshot=$(realpath "$build/kshot")
[ -x "$kshot" ] || { echo "no $kshot: build it first" >&2; exit 1; }
for tool in hyperfine /usr/bin/time; do
  command -v "$tool" >/dev/null || { echo "needs $tool (the Debian packages hyperfine and time)" >&2; exit 1; }
done

dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT INT TERM

# Line k of a file of `count` lines, from integer arithmetic only: a date that
# steps a day at a time, close, high and low in cents, a volume.
write_prices() {
  awk -v layout="$1" -v count="$2" 'BEGIN {
    for (k = 0; k < count; k++) {
      c = 10000 + (k * 37) % 5000; h = c + 125; l = c - 125
      yy = (50 + int(k / 5000)) % 100; mm = 1 + int(k / 28) % 12; dd = 1 + k % 28
      if (layout == "DC")
        printf "%02d%02d%02d %d.%02d %d.%02d %d.%02d %d 0 0\r\n", yy, mm, dd,
          int(c / 100), c % 100, int(h / 100), h % 100, int(l / 100), l % 100, 1000 + k % 9000
      else
        printf "%02d/%02d/%02d,%d.%02d,%d.%02d,%d.%02d,%d.%02d,%d,0\r\n", mm, dd, yy, int(c / 100), c % 100,
          int(h / 100), h % 100, int(l / 100), l % 100, int(c / 100), c % 100, 1000 + k % 9000
    }
  }'
}

# A workspace whose F1 is LONG in the layout's extension and settings.
make_workspace() {
  local workspace=$1 layout=$2 count=$3
  mkdir -p "$workspace"
  if [ "$layout" = DC ]; then
    printf ' 14,M, 7, 21, 7, 7, 5, 9, 5, 1,DC,I,DCHLOVI,,,,\r\n' > "$workspace/DCVALU"
  else
    printf ' 14,M, 7, 21, 7, 7, 5, 9, 5, 1,PRN,S,DOHLCVI,,,,\r\n' > "$workspace/DCVALU"
  fi
  { printf 'LONG\r\n'; for _ in $(seq 18); do printf '\r\n'; done; } > "$workspace/dcsymbol"
  write_prices "$layout" "$count" > "$workspace/LONG.$layout"
}

for layout in DC PRN; do
  for count in 1000000 5000000; do
    workspace=$dir/$layout$count
    make_workspace "$workspace" "$layout" "$count"
    # The chart must be drawn, or the time would be that of a failure.
    "$kshot" --dir "$workspace" --text "$dir/screen.txt" > /dev/null
    grep -q "^LONG.$layout  C=" "$dir/screen.txt" || { echo "kshot did not chart LONG.$layout" >&2; exit 1; }
    for _ in 1 2 3 4 5; do
      hyperfine -N --warmup 3 --runs 10 --export-csv "$dir/times.csv" \
        "$kshot --dir $workspace" "wc -l $workspace/LONG.$layout" > /dev/null 2>&1
      # Columns: command, mean, stddev, median, ...; the kshot row comes first.
      awk -F, 'NR == 2 { load = $4 } NR == 3 { count = $4 } END { print load / count }' "$dir/times.csv"
    done | sort -n | awk -v case="load $layout $count lines" 'NR == 3 { printf "%s: %.2f x wc -l\n", case, $1 }'
    if [ "$count" = 5000000 ]; then
      /usr/bin/time -v "$kshot" --dir "$workspace" 2> "$dir/time.txt" > /dev/null
      awk -F': ' -v case="peak memory $layout $count lines" \
        '/Maximum resident set size/ { printf "%s: %.1f MiB (kshot)\n", case, $2 / 1024 }' "$dir/time.txt"
    fi
    rm -rf "$workspace"
  done
done
