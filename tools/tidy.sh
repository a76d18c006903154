#!/usr/bin/env bash
# Runs clang-tidy with the project's .clang-tidy over every source file of src/ and tools/, in parallel, and prints
# each finding once as "file:line:column: warning: text [check]". Exits with 1 when there is any.
#
# A file is checked again only when its preprocessed text, its flags, .clang-tidy or clang-tidy itself have changed:
# build/tidy/clean/ keeps a mark for each combination that gave no finding.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
folder="$root/build/tidy"
jobs=${TIDY_JOBS:-$(nproc)}

# Only the compile database is needed, and no precompiled header: clang cannot read those of g++.
cmake -S "$root" -B "$folder" -G Ninja -DCMAKE_CXX_FLAGS="-O2 -DNDEBUG" --log-level=WARNING >/dev/null
mkdir -p "$folder/clean" "$folder/findings"
rm -f "$folder/findings/"*

salt=$( (cat "$root/.clang-tidy"; clang-tidy --version) | sha1sum | cut -c1-40)

# One line per translation unit: the file, then its command.
awk -F'"' '/"command":/ { command = $4 } /"file":/ { print $4 "\t" command }' "$folder/compile_commands.json" |
    grep -E "^$root/(src|tools)/" >"$folder/units.tsv"

check_unit() {
    local file=$1 command=$2 key="" text
    # The preprocessed text stands for the file and all that it includes. Without it the file is always checked.
    if text=$(eval "$(sed -E 's| -o [^ ]+ -c | -E -P -o /dev/stdout |' <<<"$command")" 2>/dev/null); then
        key=$( (echo "$salt $command"; echo "$text") | sha1sum | cut -c1-40)
        [ -e "$folder/clean/$key" ] && return 0
    fi
    local out="$folder/findings/$(echo "$file" | sha1sum | cut -c1-40)"
    clang-tidy -p "$folder" --quiet --extra-arg=-w "$file" >"$out" 2>/dev/null || true
    if grep -qE '(warning|error):' "$out"; then return 0; fi
    rm -f "$out"
    [ -z "$key" ] || touch "$folder/clean/$key"
}
export -f check_unit
export folder salt

cd "$folder"
tr '\n' '\0' <units.tsv | xargs -0 -P "$jobs" -I{} bash -c 'IFS=$'"'"'\t'"'"' read -r file command <<<"$1"; check_unit "$file" "$command"' _ {}

findings=$(cat "$folder/findings/"* 2>/dev/null | grep -E '^/.*:[0-9]+:[0-9]+: (warning|error):' | sed "s|^$root/||" | sort -u || true)
if [ -n "$findings" ]; then
    echo "$findings"
    echo "clang-tidy: $(echo "$findings" | wc -l) findings. build/tidy/findings/ has them with their context." >&2
    exit 1
fi
