#!/usr/bin/env bash
# ./run stops at once, with one line, where no window can be shown; the check passes where a
# display answers. Needs nothing built.
#   check_display_test.sh <source dir>
set -uo pipefail
top="$1"
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
bare=(env -i PATH=/usr/bin:/bin HOME="${HOME:-/tmp}")

# No display at all: ./run itself, before any package or build step.
out=$("${bare[@]}" "$top/run" 2>&1 >/dev/null); status=$?
stdout=$("${bare[@]}" "$top/run" 2>/dev/null)
[ "$status" -ne 0 ] || fail "./run without a display ended with status 0"
[ "$(printf '%s\n' "$out" | wc -l)" -eq 1 ] || fail "./run said more than one line: $out"
[[ $out == *"graphical session"* ]] || fail "./run did not name the reason: $out"
[ -z "$stdout" ] || fail "./run went on: $stdout"

check() {  # check <expected status> <what> VAR=value...
  local expected="$1" what="$2"
  shift 2
  "${bare[@]}" "$@" "$top/scripts/check-display" 2>/dev/null
  local got=$?
  if [ "$expected" = 0 ] && [ "$got" -ne 0 ]; then fail "$what: refused"; fi
  if [ "$expected" != 0 ] && [ "$got" -eq 0 ]; then fail "$what: accepted"; fi
}

runtime=$(mktemp -d)
trap 'kill "$listener" 2>/dev/null; rm -rf "$runtime"' EXIT
perl -MSocket -e '
  socket(my $s, PF_UNIX, SOCK_STREAM, 0) or die; bind($s, pack_sockaddr_un(shift)) or die;
  listen($s, 5) or die; sleep 60;' "$runtime/wayland-7" &
listener=$!
for _ in $(seq 50); do [ -S "$runtime/wayland-7" ] && break; sleep 0.1; done

check 0 "a platform named" QT_QPA_PLATFORM=offscreen
check 1 "an X display nobody serves" DISPLAY=:987
check 1 "a malformed DISPLAY" DISPLAY=nonsense
check 0 "a Wayland socket that answers" XDG_RUNTIME_DIR="$runtime" WAYLAND_DISPLAY=wayland-7
check 0 "a Wayland socket by its full path" WAYLAND_DISPLAY="$runtime/wayland-7"
check 1 "a Wayland name without its runtime folder" WAYLAND_DISPLAY=wayland-7
kill "$listener"; wait "$listener" 2>/dev/null
check 1 "a Wayland socket left behind by a closed server" XDG_RUNTIME_DIR="$runtime" \
  WAYLAND_DISPLAY=wayland-7

[ "$failures" -eq 0 ] && echo "all display checks passed"
exit $((failures > 0))
