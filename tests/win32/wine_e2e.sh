#!/usr/bin/env bash
# End to end under Wine, as a user would: starts the Windows program, presses keys
# through the X server (xdotool) and checks what the program shows, through the
# system from another Windows process (vantunum_probe) and on the screen: the
# window and its controls after start-up, a reading appearing and going, both
# refusals' message boxes opening and closing, Enter from the list of maxima, and
# Esc ending the process with status 0.
#
# Usage: wine_e2e.sh vantunum.exe vantunum_probe.exe   with WINEPREFIX set to a
# prefix made by wine-prefix, and an X display with a window manager. With
# VANTUNUM_PPI set to the prefix's resolution (96 when unset), the window's
# designed sizes are expected scaled to it.
set -uo pipefail

exe=${1:?usage: wine_e2e.sh vantunum.exe vantunum_probe.exe}
probe_exe=${2:?usage: wine_e2e.sh vantunum.exe vantunum_probe.exe}
: "${WINEPREFIX:?WINEPREFIX must name a prefix made by wine-prefix}"
# shellcheck source=wine-env.sh
. "$(dirname "$0")/wine-env.sh"
timeout=${E2E_TIMEOUT:-20}  # seconds to wait for any one thing to happen
ppi=${VANTUNUM_PPI:-96}
# A designed size on this screen, rounded as the program rounds it: scaled N.
scaled() { echo $((($1 * ppi + 48) / 96)); }
export PROBE_TIMEOUT=$timeout

# shellcheck source=../support/e2e-checks.sh
. "$(dirname "$0")/../support/e2e-checks.sh"
pid=""
tmp=$(mktemp -d)

cleanup() {
  if [ -n "$pid" ] && kill -0 "$pid" 2>/dev/null; then kill "$pid" 2>/dev/null; fi
  "$wineserver" --kill 2>/dev/null
  rm -rf "$tmp"
}
trap cleanup EXIT

# probe COMMAND [ARGUMENT]: runs one of the probe's checks and counts its lines.
probe() {
  local out="$tmp/probe.out"
  "$wine" "$probe_exe" "$@" >"$out" 2>"$tmp/probe.err"
  local status=$?
  tr -d '\r' <"$out" >"$out.lf"
  while IFS= read -r line; do
    case "$line" in
      "ok: "*) pass "${line#ok: }" ;;
      "FAILED: "*) fail "${line#FAILED: }" ;;
    esac
  done <"$out.lf"
  if [ "$status" -ne 0 ] && ! grep -q '^FAILED: ' "$out.lf"; then
    fail "probe $* exited with status $status: $(head -c 300 "$tmp/probe.err")"
  fi
  return "$status"
}

# Windows path of a file of the build machine (Wine's drive Z: is the root).
windows_path() { echo "Z:${1//\//\\}"; }

key() { xdotool key "$@"; }

alive() { kill -0 "$pid" 2>/dev/null; }

# ---- The executable ----

probe resources "$(windows_path "$exe")"

# ---- Start-up ----

"$wine" "$exe" >"$tmp/app.out" 2>&1 &
pid=$!

window=""
find_window() {
  window=$(xdotool search --onlyvisible --name '^Vantu - Numbers$' 2>/dev/null | head -n1)
  [ -n "$window" ]
}
wait_for find_window || fatal "the window \"Vantu - Numbers\" appears on the X display"
pass "the window \"Vantu - Numbers\" appears on the X display"

geometry=$(xwininfo -id "$window")
width=$(awk '/^  Width:/ {print $2}' <<<"$geometry")
height=$(awk '/^  Height:/ {print $2}' <<<"$geometry")
if [ "$width" = "$(scaled 411)" ] && [ "$height" = "$(scaled 159)" ]; then
  pass "its X window (the client area) is 411 x 159 scaled to $ppi pixels per inch: $width x $height"
else
  fail "its X window is ${width} x ${height}, not 411 x 159 scaled to $ppi pixels per inch"
fi

# The pointer away from the window, so no hint covers it.
xdotool mousemove 0 0
has_focus() { [ "$(xdotool getwindowfocus 2>/dev/null)" = "$window" ]; }
wait_for has_focus || fatal "the window has the keyboard focus"

probe start

origin() { xwininfo -id "$window" | awk -v what="$1" '$0 ~ "Absolute upper-left " what {print $4}'; }
# The colour of one pixel of the window's client area: pixel X Y.
pixel() {
  import -window root -depth 8 -crop "1x1+$(($(origin X) + $1))+$(($(origin Y) + $2))" txt:- 2>/dev/null |
    awk 'NR == 2 {print $3}'
}
# Flat borders: a one-pixel frame, then the field's white, on the left edge of
# the number field (44, 36; 35 high) and of the list (265, 38; 21 high).
edit_frame=$(pixel "$(scaled 44)" "$(scaled 53)") edit_inside=$(pixel $(($(scaled 44) + 1)) "$(scaled 53)")
list_frame=$(pixel "$(scaled 265)" "$(scaled 48)") list_inside=$(pixel $(($(scaled 265) + 1)) "$(scaled 48)")
if [ "$edit_inside" = "#FFFFFF" ] && [ "$list_inside" = "#FFFFFF" ] && [ "$edit_frame" = "$list_frame" ] &&
  [ "$edit_frame" != "#FFFFFF" ] && [ "$edit_frame" != "#F8F8F8" ]; then
  pass "the field and the list have the same flat one-pixel frame"
else
  fail "frames: field $edit_frame then $edit_inside, list $list_frame then $list_inside"
fi

# Red pixels in the reading's band of the window (below "Nihongo Translation").
red_in_reading_band() {
  import -window root -depth 8 -crop "$(scaled 411)x$(scaled 36)+$(origin X)+$(($(origin Y) + $(scaled 102)))" txt:- \
    2>/dev/null | grep -c '#FF0000' || true
}

# ---- The cycle ----

key Return
probe reading
shown() { [ "$(red_in_reading_band)" -gt 20 ]; }
wait_for shown && pass "the reading is painted in red" || fail "no red reading painted ($(red_in_reading_band) red pixels)"

key Return
probe drawn
erased() { [ "$(red_in_reading_band)" -eq 0 ]; }
wait_for erased && pass "the reading is erased from the screen" || fail "the reading stays on the screen"

# An empty field: the "not a number" box, closed with Enter; the field stays empty.
key BackSpace BackSpace BackSpace BackSpace BackSpace
probe field ""
key Return
probe box notanumber
key Return
probe nobox
probe field ""
alive && pass "Enter closing the box leaves the program running" || fatal "the program ended with the box"

# Again, the same box; Esc closes it and the program goes on.
key Return
probe box notanumber
key Escape
probe nobox

# Typed characters: only digits reach the field. Too large: the box, the field kept.
xdotool type '1a0-0 0+0x0.'
probe field "100000"
# They came after the Esc: the program handled it without ending.
alive && pass "Esc closing the box leaves the program running" || fatal "Esc in the box ended the program"
key Return
probe box toolarge
key Return
probe nobox
probe field "100000"

# Enter with the list of maxima focused reads the number, as from the field.
key BackSpace
probe field "10000"
key Tab
key Return
probe reading

# Another maximum picked in the list: the next draw keeps to it.
key Home
key Return
probe drawn 9

# Resting the pointer on the window shows its hint.
xdotool mousemove "$(($(origin X) + $(scaled 200)))" "$(($(origin Y) + $(scaled 140)))"
probe hint
xdotool mousemove 0 0

# ended_with STATUS WHAT: the program ends, with that exit status.
ended_with() {
  wait_for bash -c "! kill -0 $pid 2>/dev/null" || fatal "$2 ends the program"
  wait "$pid"
  local status=$?
  pid=""
  [ "$status" -eq "$1" ] && pass "$2 ends the program with status $1" || fail "$2: the program exited with status $status"
}

# Esc from the list ends the program, with status 0.
key Escape
ended_with 0 "Esc"
probe gone

# Started again: closing it from the system menu ends it the same way.
"$wine" "$exe" >"$tmp/app.out" 2>&1 &
pid=$!
wait_for find_window || fatal "the window appears again"
probe close
ended_with 0 "Close from the system menu"

summary
[ "$failed" -eq 0 ]
