#!/usr/bin/env bash
# Size and relocation figures of the catalog library, checked against their
# budgets; exits non-zero when one is exceeded.
#
#   size_report.sh LIBRARY DUMP [STRIP] [READELF]
#
# DUMP is ttenums_dump: it runs the whole catalog into the registry and
# prints one line per entry (type TAB value TAB label). The raw catalog is
# what the library registers: each label and each distinct type name with a
# terminator, and four bytes per value.
set -euo pipefail

max_size_ratio=1.7
max_relocations=120
max_relative=10

[ $# -ge 2 ] || { echo "usage: $0 LIBRARY DUMP [STRIP] [READELF]" >&2; exit 2; }
library=$1 dump=$2 strip=${3:-strip} readelf=${4:-readelf}

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

"$strip" -o "$tmp/stripped" "$library"
stripped=$(wc -c <"$tmp/stripped")

"$dump" >"$tmp/catalog" 2>/dev/null
read -r entries types labels names < <(LC_ALL=C awk -F'\t' '
  { label = $0; sub(/^[^\t]*\t[^\t]*\t/, "", label); labels += length(label) + 1 }
  !($1 in seen) { seen[$1] = 1; types++; names += length($1) + 1 }
  END { print NR, types, labels, names }' "$tmp/catalog")
[ "$entries" -gt 0 ] || { echo "$dump registered nothing" >&2; exit 1; }
raw=$((labels + names + 4 * entries))

"$readelf" -rW "$library" >"$tmp/relocations"
relocations=$(grep -cE '^[0-9a-f]+ +[0-9a-f]+ +R_' "$tmp/relocations" || true)
relative=$(grep -cE ' R_[A-Z0-9_]*_RELATIVE ' "$tmp/relocations" || true)

awk -v lib="$(basename "$library")" -v stripped="$stripped" -v raw="$raw" \
    -v entries="$entries" -v types="$types" -v labels="$labels" -v names="$names" \
    -v relocations="$relocations" -v relative="$relative" \
    -v max_ratio="$max_size_ratio" -v max_rel="$max_relocations" -v max_relative="$max_relative" '
  function verdict(ok) { if (!ok) failed = 1; return ok ? "ok" : "OVER BUDGET" }
  BEGIN {
    ratio = stripped / raw
    printf "%s stripped:     %d bytes\n", lib, stripped
    printf "raw catalog:            %d bytes (%d entries, %d types: labels %d, type names %d, values %d)\n",
      raw, entries, types, labels, names, 4 * entries
    printf "size / raw catalog:     %.3f  (budget %s)  %s\n", ratio, max_ratio, verdict(ratio <= max_ratio)
    printf "dynamic relocations:    %d  (budget %d)  %s\n", relocations, max_rel, verdict(relocations <= max_rel)
    printf "relative relocations:   %d  (budget %d)  %s\n", relative, max_relative, verdict(relative <= max_relative)
    exit failed
  }'
