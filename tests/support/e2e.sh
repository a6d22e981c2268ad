# Shared by the end-to-end scripts, Linux and Wine (sourced): counting checks and
# waiting; the main window's definition, read from the program's own (never retyped);
# where things stand on the screen and how many red pixels are there; starting the
# program, waiting for its window and its end, and cleaning up.
#
# The script sets `timeout` (seconds to wait for any one thing), and `ppi` where it
# knows the screen's resolution (else Xft.dpi is asked, as the program asks it), then
# calls load_definition before anything that reads the window.

passed=0
failed=0

summary() { echo "$passed passed, $failed failed"; }

pass() {
  passed=$((passed + 1))
  echo "ok: $1"
}
fail() {
  failed=$((failed + 1))
  echo "FAILED: $1" >&2
}
# A failure the later steps cannot go on from.
fatal() {
  fail "$1"
  summary
  exit 1
}

# wait_for CMD...: runs CMD until it succeeds or the time runs out.
wait_for() {
  local deadline=$((SECONDS + timeout))
  until "$@"; do
    [ "$SECONDS" -ge "$deadline" ] && return 1
    sleep 0.05
  done
}

# ---- Start and clean-up ----

pid=""
main=""
tmp=$(mktemp -d)
# Commands a script adds to the clean-up (the Wine scripts stop the Wine server).
cleanup_hooks=()

cleanup() {
  if [ -n "$pid" ] && kill -0 "$pid" 2>/dev/null; then kill "$pid" 2>/dev/null; fi
  local hook
  for hook in "${cleanup_hooks[@]}"; do $hook; done
  rm -rf "$tmp"
}
trap cleanup EXIT

# load_definition CMD...: takes in the shell variables the command prints from the
# window's definition (see tests/support/Defined.h): form_caption, form_width,
# NumEB_left, list_items, menu_HiraganaMI_keys, help_asking ...
load_definition() {
  local text
  text=$("$@" 2>"$tmp/definition.err" | tr -d '\r') && [ -n "$text" ] ||
    fatal "cannot read the window's definition from $*: $(head -c 300 "$tmp/definition.err")"
  eval "$text"
}

# scaled N: a designed size on this screen, rounded as the program rounds it.
scaled() { echo $((($1 * ppi + 48) / 96)); }
ppi=${ppi:-$(xrdb -query 2>/dev/null | awk '$1 == "Xft.dpi:" {print int($2)}')}
ppi=${ppi:-96}

# Whether the program itself owns its window (_NET_WM_PID is the pid started); not
# so under Wine, whose loader starts the process that opens it.
match_pid=${match_pid:-yes}

# The program's visible top-level windows, one id a line.
app_windows() { xdotool search --onlyvisible --pid "$pid" 2>/dev/null; }
focused_window() { xdotool getwindowfocus 2>/dev/null; }
has_focus() { [ "$(focused_window)" = "$1" ]; }
main_gone() { ! xdotool search --onlyvisible --name "^${form_caption}\$" 2>/dev/null | grep -qx "$main"; }
app_ended() { ! kill -0 "$pid" 2>/dev/null; }
press() { xdotool key "$@"; }

find_main() {
  if [ "$match_pid" = yes ]; then
    main=$(xdotool search --onlyvisible --pid "$pid" --name "^${form_caption}\$" 2>/dev/null | head -n1)
  else
    main=$(xdotool search --onlyvisible --name "^${form_caption}\$" 2>/dev/null | head -n1)
  fi
  [ -n "$main" ]
}

# start_program CMD...: starts the program with the pointer away from where its
# window opens (so no hint covers it), waits for the main window by its defined
# caption (sets main, and width and height of its client area) and for the focus.
start_program() {
  xdpyinfo >/dev/null 2>&1 || fatal "no X display (DISPLAY='${DISPLAY:-}'); run through script/xsession"
  xdotool mousemove 0 0
  "$@" >"$tmp/program.out" 2>&1 &
  pid=$!
  wait_for find_main || fatal "the window \"$form_caption\" did not appear within ${timeout}s"
  pass "the window \"$form_caption\" appears on the X display ($main)"
  read -r width height < <(xwininfo -id "$main" | awk '/^ +Width:/ {w = $2} /^ +Height:/ {h = $2} END {print w, h}')
  [ -n "${width:-}" ] && [ -n "${height:-}" ] || fatal "cannot read the main window's size"
  wait_for has_focus "$main" || fatal "the main window did not get the keyboard focus (focus: $(focused_window))"
}

# ended_with STATUS WHAT: waits for the program to end and checks its exit status.
ended_with() {
  if ! wait_for app_ended; then
    fatal "$2 did not end the program within ${timeout}s (main window gone: $(main_gone && echo yes || echo no), focus: $(focused_window))"
  fi
  wait "$pid"
  local status=$?
  pid=""
  if [ "$status" -eq "$1" ]; then
    pass "$2 ends the program with status $1"
  else
    fail "$2 ended the program with status $status"
  fi
}

end_with_esc() {
  press Escape
  ended_with 0 "Esc"
}

# ---- What the screen shows ----

# The upper-left corner of the window's client area on the screen: "X Y".
origin() { xwininfo -id "$1" | awk '/Absolute upper-left X/ {x = $NF} /Absolute upper-left Y/ {y = $NF} END {print x, y}'; }

# Places of the client area, as "X Y W H" scaled to the screen. The reading's band
# lies below the caption over it and above the help line: nothing else there is red.
reading_band() {
  local top bottom
  top=$(scaled $((Label1_top + Label1_height)))
  bottom=$(scaled "$Label4_top")
  echo "0 $top $(scaled "$form_width") $((bottom - top))"
}
field_band() { echo "$(scaled "$NumEB_left") $(scaled "$NumEB_top") $(scaled "$NumEB_width") $(scaled "$NumEB_height")"; }

# capture WINDOW X Y W H FILE: a rectangle of the window's client area, as a picture.
capture() {
  import -silent -window "$1" -crop "${4}x${5}+${2}+${3}" +repage "$6" 2>/dev/null
}

# red_in FILE: the pixels of a picture close to red (the reading's and the number's
# colour): red above 180, green and blue below 120.
red_in() {
  convert "$1" -depth 8 txt:- 2>/dev/null | awk '
    NR > 1 { s = $0; sub(/^[^(]*\(/, "", s); sub(/\).*/, "", s); split(s, c, ",")
             if (c[1] > 180 && c[2] < 120 && c[3] < 120) n++ }
    END { print n + 0 }'
}

# red_pixels WINDOW X Y W H: red pixels in a rectangle of the window; -1 when it
# cannot be read.
red_pixels() {
  capture "$1" "$2" "$3" "$4" "$5" "$tmp/red.png" && red_in "$tmp/red.png" || echo -1
}

reading_red() { red_pixels "$main" $(reading_band); }
field_red() { red_pixels "$main" $(field_band); }
# reading_shot FILE: the reading's band as a picture.
reading_shot() { capture "$main" $(reading_band) "$1"; }
# same_picture A B: whether two pictures are the same, pixel for pixel.
same_picture() { compare -metric AE "$1" "$2" null: 2>/dev/null; }
