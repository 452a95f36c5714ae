# Sourced by the scripts that need a private X server: start_xvfb starts Xvfb on a free display (depth 24, so that
# colours read back exact), exports DISPLAY, and stops the server when the script exits, then runs the script's
# own exit trap, which it keeps (so a script sets its trap first).
start_xvfb() {
  local number pid previous
  number=$(mktemp)
  Xvfb -displayfd 3 -screen 0 1600x1400x24 -nolisten tcp 3>"$number" 2>/dev/null &
  pid=$!
  for _ in $(seq 100); do [ -s "$number" ] && break; sleep 0.1; done
  DISPLAY=:$(cat "$number")
  rm -f "$number"
  if [ "$DISPLAY" = : ]; then
    echo "Xvfb did not start" >&2
    kill "$pid" 2>/dev/null
    return 1
  fi
  export DISPLAY
  # trap -p prints the exit trap as a quoted command line: its third word is the command.
  previous=$(trap -p EXIT)
  eval "set -- ${previous:-trap -- : EXIT}"
  trap "kill $pid 2>/dev/null || true
$3" EXIT
}
