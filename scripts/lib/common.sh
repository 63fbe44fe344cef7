# Sourced by ./run, ./test and the scripts under scripts/: what more than one of them does.

# answer_help ARG...: with -h or --help among the arguments, prints the comment at the top of
# the running script (from its second line to the first line that is not a comment) and exits
# with status 0; otherwise does nothing.
answer_help() {
  local arg
  for arg in "$@"; do
    if [ "$arg" = -h ] || [ "$arg" = --help ]; then
      sed -n '2,${/^#/!q;s/^# \{0,1\}//;p}' "$0"
      exit 0
    fi
  done
}

# configured_as BUILD -DNAME=VALUE...: BUILD holds a Ninja build whose cache has each of these
# values. A compiler given by name compares as the path it is found at, as the cache keeps it.
configured_as() {
  local build="$1" option name value
  shift
  [ -f "$build/CMakeCache.txt" ] && [ -f "$build/build.ninja" ] || return 1
  for option in "$@"; do
    name="${option#-D}" value="${option#*=}"
    name="${name%%=*}" name="${name%%:*}"
    if [[ $name == CMAKE_*_COMPILER && $value != */* ]]; then
      value="$(command -v "$value" || printf '%s' "$value")"
    fi
    [ "$(sed -n "s/^$name:[A-Z]*=//p" "$build/CMakeCache.txt")" = "$value" ] || return 1
  done
}

# configure_build SOURCE BUILD -DNAME=VALUE...: configures BUILD with Ninja unless it is already
# configured with these values. Later changes to a CMakeLists.txt need nothing here: the build
# re-runs CMake by itself.
configure_build() {
  local source="$1" build="$2"
  shift 2
  configured_as "$build" "$@" || cmake -S "$source" -B "$build" -G Ninja "$@" >/dev/null
}
