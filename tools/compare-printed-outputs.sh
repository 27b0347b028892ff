#!/usr/bin/env bash
# Compares what two builds print and the data files they made, byte for byte: every list in
# every format and counted, the README's searches and --all and more in every format and
# counted, refusals, --help, --list and --version (standard output, standard error with the
# build's path made neutral, and the exit status), then every file of each build's data/ and
# its DATA.md. For a change that means to print the same: run it with the build of main and
# the build of the change. Usage: tools/compare-printed-outputs.sh OLD_BUILD NEW_BUILD
# Exit status 1 when anything differs (the honours file, whose layout may change, is only
# reported).
set -u
if [ $# -ne 2 ]; then
  echo "usage: $0 OLD_BUILD NEW_BUILD" >&2
  exit 2
fi
old=$(cd "$1" && pwd) new=$(cd "$2" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# run BUILD OUT ARGS...: the command's standard output, standard error and status.
run() {
  local build=$1 out=$2
  shift 2
  "$build/quorvandellist" --data-dir "$build/data" "$@" >"$out.out" 2>"$out.err" </dev/null
  echo $? >"$out.status"
  sed -i "s#$build#BUILD#g" "$out.err"
}

commands=()  # each a command line, its words separated by "|"
for list in $("$old/quorvandellist" --data-dir "$old/data" --list | awk '{print $1}'); do
  for format in text tsv csv json; do commands+=("--list|$list|--format|$format"); done
  commands+=("--list|$list|--count")
done
for search in '--search|Ted Williams' '--search|fox|--exact' '--search|fox' '--search|williams' \
  '--search|1941' '--search|194' '--search|Bob Johnson' '--search|Williams, Ted' \
  '--search|T Williams' '--search|zz' '--search|newhouser' '--all' \
  '--all|--team|yankees|--award|mvp' '--all|--league|al|--years|1920-1929' \
  '--all|--award|wins' '--all|--award|strikeouts' '--search|ruth|--award|home-runs' \
  '--all|--team|cardinals' '--search|Ruth|--year|1927'; do
  for format in text tsv csv json; do commands+=("$search|--format|$format"); done
  commands+=("$search|--count")
done
commands+=('--list|al-home-runs|--years|1920-1929|--format|csv' '--list|nl-mvp|--team|cardinals'
  '--list|al-wins|--team|tigers|--format|json' '--list|hall-of-fame|--league|al' '--list|al-mpv'
  '--list' '--help' '--version' '--award|nothing|--all'
  '--list|world-series|--team|giants|--format|tsv' '--list|pennant-winners|--league|nl|--format|csv'
  '--all|--award|wins,strikeouts|--year|1924' '--all|--team|brooklyn|--award|mvp|--count'
  '--list|teams|--team|new york' '--search|Gerhig' '--search|mantle mickey'
  '--list|al-mvp|--team|yankes' '--year|19x4' '--list|al-mvp|--year|1900|--format|json')

differences=0
bytes=0
for command in "${commands[@]}"; do
  IFS='|' read -r -a words <<<"$command"
  run "$old" "$work/old" "${words[@]}"
  run "$new" "$work/new" "${words[@]}"
  bytes=$((bytes + $(stat -c %s "$work/old.out")))
  for part in out err status; do
    if ! cmp -s "$work/old.$part" "$work/new.$part"; then
      echo "differs ($part): ${words[*]}"
      differences=$((differences + 1))
    fi
  done
done
echo "${#commands[@]} commands compared (their $bytes bytes of standard output, standard error" \
  "and exit status): $differences differ"

files=0
for file in "$old"/data/* "$old/DATA.md"; do
  name=${file#"$old"/}
  files=$((files + 1))
  if ! cmp -s "$file" "$new/$name"; then
    if [ "$name" = data/honours.tsv ]; then
      echo "differs: $name (its layout may change; what the commands print of it is compared above)"
    else
      echo "differs: $name"
      differences=$((differences + 1))
    fi
  fi
done
echo "$files data files compared"
[ "$differences" -eq 0 ]
