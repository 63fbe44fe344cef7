#!/usr/bin/env bash
# ./run, ./test, CI's .ci/run and every script under scripts/ answer -h and --help with their usage on
# standard output and status 0, and do nothing else: no package check, no configure, no build,
# nothing written. Needs nothing built.
#   help_test.sh <source dir>
set -uo pipefail
top="$1"
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# The scripts run from a copy beside build folders that hold a configuration, so that any
# folder they make or file they touch shows. The tools they would call are stand-ins that note
# each call and fail.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
tree="$work/tree"
mkdir -p "$tree" "$work/bin" "$work/home"
cp -a "$top/run" "$top/test" "$top/scripts" "$top/.ci" "$tree/"
for build in build build-fuzz build-sanitize; do
  mkdir "$tree/$build"
  : >"$tree/$build/CMakeCache.txt"
  : >"$tree/$build/build.ninja"
done
for tool in cmake ctest ninja apt-get sudo dpkg-query clang++ perl; do
  printf '#!/bin/sh\necho "%s $*" >>"%s/calls"\nexit 1\n' "$tool" "$work" >"$work/bin/$tool"
  chmod +x "$work/bin/$tool"
done
# Everything made so far is dated back: what the scripts write is newer than the mark.
find "$work" -exec touch -h -d '-1 minute' {} +
touch -d '-30 seconds' "$work/before"

# A display is named, so ./run would go past its display check.
bare=(env -i PATH="$work/bin:/usr/bin:/bin" HOME="$work/home" QT_QPA_PLATFORM=offscreen)
scripts=(run test .ci/run)
for script in "$tree"/scripts/*; do
  [ -f "$script" ] && [ -x "$script" ] && scripts+=("scripts/${script##*/}")
done
[ ${#scripts[@]} -ge 8 ] || fail "found only ${scripts[*]}"

for script in "${scripts[@]}"; do
  for option in --help -h; do
    what="$script $option"
    out=$("${bare[@]}" "$tree/$script" "$option" 2>"$work/stderr")
    status=$?
    [ "$status" -eq 0 ] || fail "$what: exit status $status"
    [[ $out == "usage: "*"${script#run}"* ]] && [[ $out == *"--help"* ]] ||
      fail "$what: no usage naming itself and its options: $out"
    [ ! -s "$work/stderr" ] || fail "$what: wrote to standard error: $(cat "$work/stderr")"
    if [ -s "$work/calls" ]; then
      fail "$what: went on to call $(cat "$work/calls")"
      : >"$work/calls"
    fi
  done
done

changed=$(find "$tree" "$work/home" -newer "$work/before")
[ -z "$changed" ] || fail "something was written: $changed"

[ "$failures" -eq 0 ] && echo "every script answered its help"
exit $((failures > 0))
