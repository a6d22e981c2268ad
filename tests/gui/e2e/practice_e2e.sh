#!/usr/bin/env bash
# End to end, the practice modes as a user meets them: starts the real program,
# drives it only with xdotool through the X server, and checks only what the X
# server and the screen show: the context menu opening on Shift+F10 and choosing
# Hiragana from it by keyboard, a hiragana reading painted, a shortcut (Ctrl+1)
# changing the reading, the "Write the number" drill's score in the window's
# title over a revealed, a wrong and a right answer, Ctrl+R back to the reading
# drill, and Esc ending the program with status 0.
#
# Usage: practice_e2e.sh PATH/TO/vantunum   (needs DISPLAY with a window manager;
# script/xsession provides both)
set -uo pipefail

app=${1:?usage: practice_e2e.sh PATH/TO/vantunum}
timeout=${E2E_TIMEOUT:-10}  # seconds to wait for any one thing to happen

# shellcheck source=../../support/e2e-checks.sh
. "$(dirname "$0")/../../support/e2e-checks.sh"
# shellcheck source=program.sh
. "$(dirname "$0")/program.sh"

title() { xprop -id "$main" WM_NAME 2>/dev/null | sed -n 's/^WM_NAME([A-Z_0-9]*) = "\(.*\)"$/\1/p'; }
title_is() { [ "$(title)" = "$1" ]; }

# The reading's line as a picture (its part of the client area, in proportion).
reading_shot() {
  import -silent -window "$main" "$tmp/full.png" 2>/dev/null &&
    convert "$tmp/full.png" -crop "${width}x$((height * 30 / 100))+0+$((height * 60 / 100))" +repage "$1" 2>/dev/null
}
# Red pixels in a picture, and in the number field's part of the window.
red_in() {
  convert "$1" -depth 8 txt:- 2>/dev/null | awk '
    NR > 1 { s = $0; sub(/^[^(]*\(/, "", s); sub(/\).*/, "", s); split(s, c, ",")
             if (c[1] > 180 && c[2] < 120 && c[3] < 120) n++ }
    END { print n + 0 }'
}
reading_red() { reading_shot "$tmp/reading.png" && red_in "$tmp/reading.png" || echo -1; }
field_red() {
  import -silent -window "$main" "$tmp/full.png" 2>/dev/null &&
    convert "$tmp/full.png" -crop "$((width / 2))x$((height * 26 / 100))+0+$((height * 20 / 100))" +repage \
      "$tmp/field.png" 2>/dev/null && red_in "$tmp/field.png" || echo -1
}
reading_shown() { [ "$(reading_red)" -gt 30 ]; }
field_shown() { [ "$(field_red)" -gt 0 ]; }
field_empty() { [ "$(field_red)" -eq 0 ]; }
# Whether the reading's line now differs from a picture taken before.
reading_changed_from() { reading_shot "$tmp/now.png" && ! compare -metric AE "$1" "$tmp/now.png" null: 2>/dev/null; }

menu=""
menu_open() {
  menu=$(app_windows | grep -vx "$main" | head -n1)
  [ -n "$menu" ]
}
menu_gone() { ! app_windows | grep -qx "$menu"; }

start_program
wait_for field_shown || fatal "no number in the field at start"

# ---- the menu, by keyboard ----
press shift+F10
if wait_for menu_open; then
  pass "Shift+F10 opens the menu ($menu)"
else
  fatal "Shift+F10 opened no menu"
fi
override=$(xwininfo -id "$menu" | awk '/Override Redirect State:/ {print $NF}')
[ "$override" = yes ] && pass "the menu is a popup (no window manager frame)" || fail "the menu window is managed (override redirect: $override)"
read -r mx my < <(xwininfo -id "$menu" | awk '/Absolute upper-left X/ {x = $NF} /Absolute upper-left Y/ {y = $NF} END {print x, y}')
read -r wx wy < <(xwininfo -id "$main" | awk '/Absolute upper-left X/ {x = $NF} /Absolute upper-left Y/ {y = $NF} END {print x, y}')
if [ "$mx" -gt "$wx" ] && [ "$mx" -lt $((wx + width / 2)) ] && [ "$my" -gt "$wy" ] && [ "$my" -lt $((wy + height * 60 / 100)) ]; then
  pass "the menu opens under the number field ($mx,$my; window at $wx,$wy)"
else
  fail "the menu opens at $mx,$my, not under the number field (window at $wx,$wy)"
fi
press Down Down Return
wait_for menu_gone || fatal "choosing Hiragana did not close the menu"
pass "Down, Down, Enter chooses from the menu and closes it"

press Return
if wait_for reading_shown; then
  pass "Enter shows the reading, now in hiragana"
else
  fail "Enter showed no reading ($(reading_red) red pixels)"
fi
reading_shot "$tmp/hiragana.png"

# ---- a shortcut ----
press ctrl+1
if wait_for reading_changed_from "$tmp/hiragana.png" && reading_shown; then
  pass "Ctrl+1 shows the same number's reading in romaji in its place"
else
  fail "Ctrl+1 did not change the reading"
fi
press ctrl+2
same_as_hiragana() { reading_shot "$tmp/again.png" && compare -metric AE "$tmp/hiragana.png" "$tmp/again.png" null: 2>/dev/null; }
if wait_for same_as_hiragana; then
  pass "Ctrl+2 shows the hiragana reading again, pixel for pixel"
else
  fail "Ctrl+2 did not bring the hiragana reading back"
fi

# ---- the writing drill ----
# Up to 9 (Tab to the list, three entries up), so a right answer comes soon.
press Tab Up Up Up
press ctrl+r
if wait_for title_is "Vantu - Numbers - 0/0"; then
  pass "Ctrl+R starts the writing drill: title 'Vantu - Numbers - 0/0'"
else
  fatal "after Ctrl+R the title is '$(title)'"
fi
wait_for field_empty && pass "the field is emptied" || fail "the field is not empty ($(field_red) red pixels)"
wait_for reading_shown && pass "the asked number's reading is shown" || fail "no reading shown for the number asked"

press Return
if wait_for title_is "Vantu - Numbers - 0/1" && wait_for field_shown; then
  pass "Enter on the empty field reveals the number: 0/1, the number in the field"
else
  fail "after Enter on the empty field: title '$(title)', $(field_red) red pixels in the field"
fi
press Return
wait_for field_empty || fail "Enter after a verdict did not empty the field for the next number"
xdotool type 100000
press Return
if wait_for title_is "Vantu - Numbers - 0/2"; then
  pass "100000 is wrong: 0/2"
else
  fail "after answering 100000 the title is '$(title)'"
fi

# The number asked is not known from outside: 7 is answered until it is right.
asked=2 right=0
while [ "$asked" -lt 200 ] && [ "$right" -eq 0 ]; do
  press Return
  wait_for field_empty || fatal "Enter did not ask the next number"
  xdotool type 7
  before=$(title)
  press Return
  asked=$((asked + 1))
  title_moved() { [ "$(title)" != "$before" ]; }
  wait_for title_moved || fatal "answer $asked left the title at '$(title)'"
  if title_is "Vantu - Numbers - 1/$asked"; then
    right=1
  elif ! title_is "Vantu - Numbers - 0/$asked"; then
    fatal "after answer $asked the title is '$(title)'"
  fi
done
[ "$right" -eq 1 ] && pass "a right answer counts: 1/$asked" || fail "7 was never right in $asked numbers up to 9"

press ctrl+r
if wait_for title_is "Vantu - Numbers"; then
  pass "Ctrl+R goes back to the reading drill: title 'Vantu - Numbers'"
else
  fail "after the second Ctrl+R the title is '$(title)'"
fi
wait_for field_shown && pass "a fresh number is drawn" || fail "no number drawn on going back"

end_with_esc

summary
[ "$failed" -eq 0 ]
