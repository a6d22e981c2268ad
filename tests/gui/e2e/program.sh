# Shared by the Linux end-to-end scripts (sourced, after tests/support/e2e-checks.sh):
# the real program started and ended, and what the X server says of its windows.
# The script sets `app` (the program) and `timeout` first.

pid=""
tmp=$(mktemp -d)

cleanup() {
  if [ -n "$pid" ] && kill -0 "$pid" 2>/dev/null; then kill "$pid" 2>/dev/null; fi
  rm -rf "$tmp"
}
trap cleanup EXIT

# The program's visible top-level windows, one id a line.
app_windows() { xdotool search --onlyvisible --pid "$pid" 2>/dev/null; }

focused_window() { xdotool getwindowfocus 2>/dev/null; }
has_focus() { [ "$(focused_window)" = "$1" ]; }
main_gone() { ! app_windows | grep -qx "$main"; }
app_ended() { ! kill -0 "$pid" 2>/dev/null; }

press() { xdotool key "$@"; }

main=""
find_main() {
  main=$(xdotool search --onlyvisible --pid "$pid" --name '^Vantu - Numbers$' 2>/dev/null | head -n1)
  [ -n "$main" ]
}

# Starts the program with the pointer away from where its window opens (so no hint
# covers it), waits for the main window (sets main, width and height) and for it to
# take the keyboard focus.
start_program() {
  [ -x "$app" ] || fatal "no program at $app"
  xdpyinfo >/dev/null 2>&1 || fatal "no X display (DISPLAY='${DISPLAY:-}'); run through script/xsession"
  xdotool mousemove 0 0
  "$app" &
  pid=$!
  wait_for find_main || fatal "the main window did not appear within ${timeout}s"
  pass "the main window appeared ($main)"
  read -r width height < <(xwininfo -id "$main" | awk '/^ +Width:/ {w = $2} /^ +Height:/ {h = $2} END {print w, h}')
  [ -n "${width:-}" ] && [ -n "${height:-}" ] || fatal "cannot read the main window's size"
  wait_for has_focus "$main" || fatal "the main window did not get the keyboard focus (focus: $(focused_window))"
}

# Presses Esc and checks that the program ends, with status 0.
end_with_esc() {
  press Escape
  if wait_for app_ended; then
    wait "$pid"
    local status=$?
    pid=""
    if [ "$status" -eq 0 ]; then
      pass "Esc ends the program with status 0"
    else
      fail "Esc ended the program with status $status"
    fi
  else
    fail "the program is still running ${timeout}s after Esc (main window gone: $(main_gone && echo yes || echo no), focus: $(focused_window), main: $main)"
  fi
}
