#!/usr/bin/env bash
# End to end under Wine, as a user would: starts the Windows program, presses keys
# through the X server (xdotool) and checks what the program shows, through the
# system from another Windows process (vantunum_probe) and on the screen: the
# window and its controls after start-up, a reading appearing and going, both
# refusals' message boxes opening and closing, Enter from the list of maxima, and
# Esc ending the process with status 0. Then the help box (F1, the menu's last item;
# Esc and Enter closing it) and the practice modes: the context menu
# by right-click and from the keyboard, the shortcuts, readings in each script
# (the longest hiragana one fitting the window), the writing drill's answers, and Say the
# number's: one right in romaji, one wrong in kana.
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
timeout=${E2E_TIMEOUT:-30}  # seconds to wait for any one thing to happen
ppi=${VANTUNUM_PPI:-96}
match_pid=no
export PROBE_TIMEOUT=$timeout

# shellcheck source=../support/e2e.sh
. "$(dirname "$0")/../support/e2e.sh"
stop_wine() { "$wineserver" --kill 2>/dev/null; }
cleanup_hooks+=(stop_wine)

# shellcheck source=wine-probe.sh
. "$(dirname "$0")/wine-probe.sh"

# Windows path of a file of the build machine (Wine's drive Z: is the root).
windows_path() { echo "Z:${1//\//\\}"; }

key() { xdotool key "$@"; }

alive() { kill -0 "$pid" 2>/dev/null; }

# ---- The executable ----

load_definition "$wine" "$probe_exe" definition
probe resources "$(windows_path "$exe")"

# ---- Start-up ----

start_program "$wine" "$exe"
if [ "$width" = "$(scaled "$form_width")" ] && [ "$height" = "$(scaled "$form_height")" ]; then
  pass "its X window (the client area) is $form_width x $form_height scaled to $ppi pixels per inch: $width x $height"
else
  fail "its X window is ${width} x ${height}, not $form_width x $form_height scaled to $ppi pixels per inch"
fi

probe start

# The colour of one pixel of the window's client area: pixel X Y.
pixel() { capture "$main" "$1" "$2" 1 1 "$tmp/pixel.png" && convert "$tmp/pixel.png" -depth 8 txt:- | awk 'NR == 2 {print $3}'; }
# Flat borders: a one-pixel frame, then the field's white, on the left edge of the
# number field and of the list, half way down each.
edge() {
  local left top height
  eval "left=\$${1}_left top=\$${1}_top height=\$${1}_height"
  echo "$(scaled "$left") $(scaled $((top + height / 2)))"
}
read -r ex ey < <(edge NumEB)
read -r lx ly < <(edge MaxRandCB)
edit_frame=$(pixel "$ex" "$ey") edit_inside=$(pixel $((ex + 1)) "$ey")
list_frame=$(pixel "$lx" "$ly") list_inside=$(pixel $((lx + 1)) "$ly")
if [ "$edit_inside" = "#FFFFFF" ] && [ "$list_inside" = "#FFFFFF" ] && [ "$edit_frame" = "$list_frame" ] &&
  [ "$edit_frame" != "#FFFFFF" ] && [ "$edit_frame" != "#F8F8F8" ]; then
  pass "the field and the list have the same flat one-pixel frame"
else
  fail "frames: field $edit_frame then $edit_inside, list $list_frame then $list_inside"
fi

# Points of the client area (scaled) a pointer goes to: the form's bare point, where
# no control stands; the caption over the reading and
# the reading itself, both centred on the window; the list of maxima's middle.
form_point="$(scaled "$bare_x") $(scaled "$bare_y")"
caption_point="$(scaled $((form_width / 2))) $(scaled $((Label1_top + Label1_height / 2)))"
reading_point="$(scaled $((form_width / 2))) $(scaled $((ResultLbl_top + ResultLbl_height / 2)))"
list_point="$(scaled $((MaxRandCB_left + MaxRandCB_width / 2))) $(scaled $((MaxRandCB_top + MaxRandCB_height / 2)))"
# point_on X Y: moves the pointer to a point of the client area.
point_on() {
  local ox oy
  read -r ox oy < <(origin "$main")
  xdotool mousemove $((ox + $1)) $((oy + $2))
}

# ---- The cycle ----

key Return
probe reading
shown() { [ "$(reading_red)" -gt 20 ]; }
wait_for shown && pass "the reading is painted in red" || fail "no red reading painted ($(reading_red) red pixels)"

key Return
probe drawn
erased() { [ "$(reading_red)" -eq 0 ]; }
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

# Another maximum picked in the list (its first entry): the next draw keeps to it.
key Home
key Return
probe drawn "${list_items[0]}"

# Resting the pointer on the window shows its hint.
point_on $form_point
probe hint
xdotool mousemove 0 0

# Esc from the list ends the program, with status 0.
key Escape
ended_with 0 "Esc"
probe gone

# Started again: closing it from the system menu ends it the same way.
start_program "$wine" "$exe"
probe close
ended_with 0 "Close from the system menu"

# ---- The practice modes ----

start_program "$wine" "$exe"
probe start

# The help: F1 opens it in the window's colour; Esc closes it, and so does Enter,
# which reads nothing on its way; the menu's last item opens it too.
help_in_window_colour() {
  local box
  box=$(xdotool search --onlyvisible --name "^${help_title}\$" 2>/dev/null | head -n1)
  [ -n "$box" ] && capture "$box" 1 1 1 1 "$tmp/help-pixel.png" &&
    [ "$(convert "$tmp/help-pixel.png" -depth 8 txt:- | awk 'NR == 2 {print $3}')" = "$form_color" ]
}
key F1
probe help
wait_for help_in_window_colour && pass "the help box is drawn in the window's colour" ||
  fail "the help box is not drawn in the window's colour"
key Escape
probe nobox
alive && pass "Esc closing the help leaves the program running" || fatal "Esc in the help ended the program"
key F1
probe help
key Return
probe nobox
probe drawn
key shift+F10
probe menu
# Up from the top of the menu is its last item.
key Up Return
probe nomenu
probe help
key Escape
probe nobox

# right_click X Y: a right-click at a point of the client area (scaled already).
right_click() {
  point_on "$1" "$2"
  xdotool click 3
}

# A right-click on the form, on a label and on the list opens the menu where
# clicked; Esc closes only the menu.
for place in "$form_point the form" "$caption_point the label \"$Label1_text\"" "$list_point the list of maxima"; do
  read -r x y what <<<"$place"
  right_click "$x" "$y"
  echo "right-click on $what"
  probe menu "$x" "$y"
  key Escape
  probe nomenu
done
xdotool mousemove 0 0
alive && pass "Esc in the menu leaves the program running" || fatal "Esc in the menu ended the program"

# Shift+F10 and the Menu key open it below the focused control: the field, the list.
for keys in shift+F10 Menu; do
  key "$keys"
  probe menu
  key Escape
  probe nomenu
done
key Tab
for keys in shift+F10 Menu; do
  key "$keys"
  probe menu
  key Escape
  probe nomenu
done
key shift+Tab

# The longest reading: 99999 in romaji, then Hiragana chosen in the menu by keyboard
# (the second item of the Script sub-menu), shrunk to fit the window; kanji, romaji and hiragana again by
# their shortcuts.
key BackSpace BackSpace BackSpace BackSpace BackSpace
probe field ""
xdotool type --delay 60 99999
probe field "99999"
key Return
probe reading romaji
key shift+F10
probe menu
# Through the Script sub-menu: Down to its line, Right into it, Down to the item.
for step in $menu_HiraganaMI_keys; do key "$step"; done
key Return
probe nomenu
probe reading hiragana
wait_for shown && pass "the hiragana reading is painted in red" || fail "no red hiragana painted ($(reading_red))"
# A right-click on the reading itself: the label lets it through to the form.
echo "right-click on the reading"
right_click $reading_point
probe menu $reading_point
key Escape
probe nomenu
xdotool mousemove 0 0
for step in "ctrl+3 kanji" "ctrl+1 romaji" "ctrl+2 hiragana"; do
  read -r keys script <<<"$step"
  key "$keys"
  probe reading "$script"
  wait_for shown && pass "the $script reading is painted in red" || fail "no red $script reading painted"
done
probe field "99999"

# The topics: one of each drawn and read with Enter, each in a script, every character
# with a glyph; then the drill's own numbers again, in hiragana.
for step in "ctrl+1 ctrl+5 largenumber romaji" "ctrl+2 ctrl+6 price hiragana" "ctrl+3 ctrl+7 time kanji" \
            "ctrl+2 ctrl+8 date hiragana" "ctrl+1 ctrl+9 counter romaji"; do
  read -r scriptkey topickey topic script <<<"$step"
  key "$scriptkey"
  key "$topickey"
  key Return
  probe topicreading "$topic" "$script"
done
key ctrl+4
key ctrl+2

# asked SCRIPT: the writing drill asks a number; sets $asked to it.
asked() {
  asked=""
  probe asked "$1"
  asked=$(sed -n 's/^asked: //p' "$tmp/probe.out.lf")
  [ -n "$asked" ] || fatal "no number is asked"
}
# answered CAPTION HELP FIELD: the caption's score, the verdict on the help line and
# what the field shows after an answer.
answered() {
  probe caption "$1"
  probe label Label4 "$2$help_next"
  probe field "$3"
  probe nobox
}

# Ctrl+R: the writing drill, in hiragana.
key ctrl+r
probe caption "$form_caption - 0 of 0 right"
asked hiragana
probe label Label4 "$help_asking"

# Right.
xdotool type --delay 60 "$asked"
key Return
answered "$form_caption - 1 of 1 right" "○ Right: $asked" "$asked"

# Wrong: another number; it stays in the field, the help line names the one asked.
key Return
asked hiragana
other=$(((asked + 1) % 10000))
xdotool type --delay 60 "$other"
key Return
answered "$form_caption - 1 of 2 right" "× Wrong: $other - it was ○ $asked" "$other"

# Above 99999: wrong too, no message box.
key Return
asked hiragana
xdotool type --delay 60 100000
key Return
answered "$form_caption - 1 of 3 right" "× Wrong: 100000 - it was ○ $asked" "100000"

# Empty: the number is shown and counts as asked.
key Return
asked hiragana
key Return
answered "$form_caption - 1 of 4 right" "The number was ○ $asked" "$asked"

# Pasted junk: the box, the field emptied, the same number still asked, no score.
key Return
asked hiragana
junk_asked=$asked
probe clipboard "12ab"
key ctrl+v
probe field "12ab"
key Return
probe box notanumber
key Return
probe nobox
probe field ""
probe caption "$form_caption - 1 of 4 right"
asked hiragana
[ "$asked" = "$junk_asked" ] && pass "the same number stays asked" || fail "asked $asked after the junk, not $junk_asked"

# Another script while asking: the same number's reading in it.
key ctrl+3
asked kanji
[ "$asked" = "$junk_asked" ] && pass "the asked number's reading turns into kanji" || fail "asked $asked in kanji"

# Ctrl+R again: the reading drill as at start, with a fresh draw.
key ctrl+r
probe caption "$form_caption"
probe label Label4 "$Label4_text"
probe drawn

# Ctrl+Y: Say the number, the right reading shown in romaji.
# saying: a number is asked; sets $say_number, $say_romaji and $say_hiragana.
saying() {
  probe saying
  say_number=$(sed -n 's/^saying: //p' "$tmp/probe.out.lf")
  say_romaji=$(sed -n 's/^romaji: //p' "$tmp/probe.out.lf")
  say_hiragana=$(sed -n 's/^hiragana: //p' "$tmp/probe.out.lf")
  [ -n "$say_number" ] || fatal "no number is asked to say"
}
key ctrl+1
key ctrl+y
probe caption "$form_caption - 0 of 0 right"
saying
# Right, in romaji as typed: capitals, and the house hyphens.
typed=$(echo "$say_romaji" | tr 'a-z' 'A-Z')
xdotool type --delay 60 "$typed"
probe field "$typed"
key Return
probe caption "$form_caption - 1 of 1 right"
probe sayverdict "$say_number" "$typed"
probe field "$typed"
probe nobox
# Wrong, in kana: the field takes them whole, the answer stays beside the right reading.
key Return
saying
# xdotool puts kana on a spare key whose map it changes for each one; Wine may miss a key
# typed just after the map changes (more often on a busy machine), so the answer is one
# kana, typed once and erased first, and typed again while the field stays without it.
type_kana() {
  local try
  for try in 1 2 3; do
    xdotool type --delay 60 "$1"
    "$wine" "$probe_exe" field "$1" >/dev/null 2>&1 && return 0
    echo "the kana $1 did not reach the field (try $try): typed again"
  done
  return 1
}
type_kana "ぜ"
key BackSpace
probe field ""
type_kana "ぜ"
probe field "ぜ"
key Return
probe caption "$form_caption - 1 of 2 right"
probe field "ぜ"
probe nobox
probe sayverdict "$say_number" "ぜ"
# Ctrl+R: the reading drill as it was.
key ctrl+r
probe caption "$form_caption"
probe label Label4 "$Label4_text"
probe drawn

# Esc ends the program from the writing drill too, its score as it was left.
key ctrl+r
probe caption "$form_caption - 1 of 4 right"
key Escape
ended_with 0 "Esc in the writing drill"

summary
[ "$failed" -eq 0 ]
