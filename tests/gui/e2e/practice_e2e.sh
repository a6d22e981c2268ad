#!/usr/bin/env bash
# End to end, the practice modes as a user meets them: starts the real program,
# drives it only with xdotool through the X server, and checks only what the X
# server and the screen show: the context menu opening on Shift+F10 and choosing
# Hiragana from it by keyboard, a hiragana reading painted, a shortcut (Ctrl+1)
# changing the reading, the "Write the number" drill's score in the window's
# title over a revealed, a wrong and a right answer, Ctrl+R back to the reading
# drill, and Esc ending the program with status 0.
#
# The number the writing drill asks is known from outside as a user knows it: by its
# reading. Each reading from 0 to 9 is first shown by the reading drill and its
# picture kept; the asked reading is then the picture it matches.
#
# Usage: practice_e2e.sh PATH/TO/vantunum PATH/TO/vantunum_print_definition   (needs
# DISPLAY with a window manager; script/xsession provides both)
set -uo pipefail

usage="usage: practice_e2e.sh PATH/TO/vantunum PATH/TO/vantunum_print_definition"
app=${1:?$usage}
definition=${2:?$usage}
timeout=${E2E_TIMEOUT:-30}  # seconds to wait for any one thing to happen

# shellcheck source=../../support/e2e.sh
. "$(dirname "$0")/../../support/e2e.sh"
load_definition "$definition"

title() { xprop -id "$main" WM_NAME 2>/dev/null | sed -n 's/^WM_NAME([A-Z_0-9]*) = "\(.*\)"$/\1/p'; }
title_is() { [ "$(title)" = "$1" ]; }
# The score as the title tells it: R of N right.
score_is() { title_is "$form_caption - ${1%/*} of ${1#*/} right"; }

reading_shown() { [ "$(reading_red)" -gt 30 ]; }
reading_empty() { [ "$(reading_red)" -eq 0 ]; }
field_shown() { [ "$(field_red)" -gt 0 ]; }
field_empty() { [ "$(field_red)" -eq 0 ]; }
# Whether the reading's band now differs from a picture taken before.
reading_changed_from() { reading_shot "$tmp/now.png" && ! same_picture "$1" "$tmp/now.png"; }
reading_same_as() { reading_shot "$tmp/now.png" && same_picture "$1" "$tmp/now.png"; }

menu=""
menu_open() {
  menu=$(app_windows | grep -vx "$main" | head -n1)
  [ -n "$menu" ]
}
menu_gone() { ! app_windows | grep -qx "$menu"; }
# Whether the menu and the sub-menu of its highlighted line are both shown.
sub_menu_shown() { [ "$(app_windows | grep -cvx "$main")" -ge 2 ]; }
# Presses the keys of a path in the open menu, one by one; Right only once the
# sub-menu it goes into is shown (FLTK's menu takes it into a shown one only).
walk_menu() {
  local key
  for key in "$@"; do
    if [ "$key" = Right ]; then wait_for sub_menu_shown || fail "no sub-menu shown to go into"; fi
    press "$key"
  done
}


start_program "$app"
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
# Below the focused number field: its left edge within the field's, its top between
# the field's foot and the reading.
read -r mx my < <(origin "$menu")
read -r wx wy < <(origin "$main")
read -r fx fy fw fh < <(field_band)
read -r _ ry _ _ < <(reading_band)
if [ "$mx" -ge $((wx + fx)) ] && [ "$mx" -lt $((wx + fx + fw)) ] && [ "$my" -ge $((wy + fy + fh)) ] &&
  [ "$my" -lt $((wy + ry)) ]; then
  pass "the menu opens under the number field ($mx,$my; window at $wx,$wy)"
else
  fail "the menu opens at $mx,$my, not under the number field (window at $wx,$wy)"
fi
# Through the Script sub-menu: Down to its line, Right into it, Down to the item.
# shellcheck disable=SC2086 # the path is one key name a word
walk_menu $menu_HiraganaMI_keys
press Return
wait_for menu_gone || fatal "choosing $menu_HiraganaMI_caption did not close the menu"
pass "$menu_HiraganaMI_keys, Enter choose $menu_HiraganaMI_caption from its sub-menu and close the menu"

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
if wait_for reading_same_as "$tmp/hiragana.png"; then
  pass "Ctrl+2 shows the hiragana reading again, pixel for pixel"
else
  fail "Ctrl+2 did not bring the hiragana reading back"
fi

# ---- the readings of 0 to 9, as the reading drill shows them ----
press Return
wait_for reading_empty || fatal "Enter after a reading did not draw a new number"
for n in 0 1 2 3 4 5 6 7 8 9; do
  press BackSpace BackSpace BackSpace BackSpace BackSpace BackSpace
  wait_for field_empty || fatal "Backspace did not empty the field"
  press "$n" Return
  wait_for reading_shown || fatal "no reading shown for $n"
  reading_shot "$tmp/reading-$n.png" || fatal "cannot capture the reading of $n"
  press Return
  wait_for reading_empty || fatal "Enter after the reading of $n did not draw a new number"
done
for n in 1 2 3 4 5 6 7 8 9; do
  same_picture "$tmp/reading-0.png" "$tmp/reading-$n.png" && fatal "the readings of 0 and $n look the same"
done
pass "the readings of 0 to 9 are shown, each its own"

# asked: sets `asked` to the number whose reading the window shows.
asked() {
  asked=""
  wait_for reading_shown || fatal "no reading shown for the number asked"
  reading_shot "$tmp/asked.png" || fatal "cannot capture the asked reading"
  local n
  for n in 0 1 2 3 4 5 6 7 8 9; do
    if same_picture "$tmp/asked.png" "$tmp/reading-$n.png"; then
      asked=$n
      return
    fi
  done
  fatal "the asked reading is none of those of 0 to 9"
}

# ---- the writing drill ----
# Up to 9, the list's first entry (Tab to the list, Up to its top), so that every
# number asked is one of the readings seen.
press Tab
for _ in $(seq 1 "$list_index"); do press Up; done
press ctrl+r
if wait_for score_is 0/0; then
  pass "Ctrl+R starts the writing drill: title '$form_caption - 0 of 0 right'"
else
  fatal "after Ctrl+R the title is '$(title)'"
fi
wait_for field_empty && pass "the field is emptied" || fail "the field is not empty ($(field_red) red pixels)"
asked
pass "the asked number's reading is shown: $asked"

press Return
if wait_for score_is 0/1 && wait_for field_shown; then
  pass "Enter on the empty field reveals the number: 0/1, the number in the field"
else
  fail "after Enter on the empty field: title '$(title)', $(field_red) red pixels in the field"
fi
press Return
wait_for field_empty || fail "Enter after a verdict did not empty the field for the next number"
xdotool type 100000
press Return
if wait_for score_is 0/2; then
  pass "100000 is wrong: 0/2"
else
  fail "after answering 100000 the title is '$(title)'"
fi

press Return
wait_for field_empty || fatal "Enter did not ask the next number"
asked
xdotool type $(((asked + 1) % 10))
press Return
if wait_for score_is 0/3; then
  pass "a wrong digit for $asked counts as asked, not right: 0/3"
else
  fail "after a wrong digit for $asked the title is '$(title)'"
fi

press Return
wait_for field_empty || fatal "Enter did not ask the next number"
asked
xdotool type "$asked"
press Return
if wait_for score_is 1/4; then
  pass "the right answer $asked counts: 1/4"
else
  fail "after answering $asked the title is '$(title)'"
fi

press ctrl+r
if wait_for title_is "$form_caption"; then
  pass "Ctrl+R goes back to the reading drill: title '$form_caption'"
else
  fail "after the second Ctrl+R the title is '$(title)'"
fi
wait_for field_shown && pass "a fresh number is drawn" || fail "no number drawn on going back"

end_with_esc

summary
[ "$failed" -eq 0 ]
