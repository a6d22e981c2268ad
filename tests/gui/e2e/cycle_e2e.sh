#!/usr/bin/env bash
# End to end, as a user would: starts the real program, drives it only with key
# presses through the X server (xdotool) and checks only what the X server and
# the screen show: the reading appearing and going, a refusal's message box
# opening and closing, and Esc ending the process with status 0.
#
# Usage: cycle_e2e.sh PATH/TO/vantunum PATH/TO/vantunum_print_definition   (needs
# DISPLAY with a window manager; script/xsession provides both)
set -uo pipefail

usage="usage: cycle_e2e.sh PATH/TO/vantunum PATH/TO/vantunum_print_definition"
app=${1:?$usage}
definition=${2:?$usage}
timeout=${E2E_TIMEOUT:-30}  # seconds to wait for any one thing to happen

# shellcheck source=../../support/e2e.sh
. "$(dirname "$0")/../../support/e2e.sh"
load_definition "$definition"

# ---- What the X server and the screen show ----

reading_shown() { [ "$(reading_red)" -gt 0 ]; }
reading_empty() { [ "$(reading_red)" -eq 0 ]; }
field_shown() { [ "$(field_red)" -gt 0 ]; }
field_empty() { [ "$(field_red)" -eq 0 ]; }

# The first visible window of the program other than the main one.
other_window() { app_windows | grep -vx "$main" | head -n1; }
box_open() {
  box=$(other_window)
  [ -n "$box" ]
}
box_gone() { ! app_windows | grep -qx "$box"; }

# ---- The drill ----

start_program "$app"

if wait_for field_shown && reading_empty; then
  pass "at start a number is shown and the reading area is empty"
else
  fail "at start: $(field_red) red pixels in the number field, $(reading_red) in the reading area"
fi

press Return
if wait_for reading_shown; then
  pass "Enter shows a reading"
else
  fail "Enter showed no reading ($(reading_red) red pixels in the reading area)"
fi

press Return
if wait_for reading_empty && field_shown; then
  pass "the next Enter empties the reading and shows a new number"
else
  fail "the next Enter: $(reading_red) red pixels left in the reading area, $(field_red) in the field"
fi

# A drawn number has at most four digits (the list starts at 9999).
press BackSpace BackSpace BackSpace BackSpace BackSpace BackSpace
if wait_for field_empty; then
  pass "Backspace empties the number field"
else
  fail "the number field still shows $(field_red) red pixels after Backspace"
fi

box=""
press Return
wait_for box_open || fatal "Enter on an empty field opened no message box within ${timeout}s"
pass "Enter on an empty field opens a message box ($box)"
owner=$(xprop -id "$box" WM_TRANSIENT_FOR 2>/dev/null | awk '{print $NF}')
if [ -n "$owner" ] && [ "$((owner))" = "$main" ]; then
  pass "the message box belongs to the main window"
else
  fail "the message box is not transient for the main window (WM_TRANSIENT_FOR: ${owner:-none})"
fi

wait_for has_focus "$box" || fatal "the message box did not get the keyboard focus (focus: $(focused_window))"
press Return
if wait_for box_gone; then
  pass "Enter closes the message box"
else
  fatal "the message box is still open after Enter"
fi

# Had the closing Enter reached the main window, it would judge the empty field
# again and open a second box. A digit typed once the focus is back comes after
# that Enter: when the digit shows in the field, the Enter has been handled too.
wait_for has_focus "$main" || fatal "the focus did not come back to the main window (focus: $(focused_window))"
press 5
wait_for field_shown || fatal "a digit typed after the box closed did not reach the field (other window: $(other_window))"
second=$(other_window)
if [ -n "$second" ]; then
  fatal "the key that closed the box reached the main window: another window opened ($second)"
elif reading_empty; then
  pass "the key that closed the box did not reach the main window"
else
  fail "after closing the box $(reading_red) red pixels are in the reading area"
fi

end_with_esc

summary
[ "$failed" -eq 0 ]
