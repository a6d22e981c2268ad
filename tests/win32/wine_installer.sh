#!/usr/bin/env bash
# The Windows installer under Wine, as a user or an administrator's script would use
# it, in a fresh prefix: a silent install for the current user; its files, Start menu
# shortcut and entry under installed programs, with their values; the program started
# from the shortcut; a silent uninstall through the entry's own command leaving
# nothing behind; an update over an older version, and a move to another folder,
# each keeping one entry and one copy.
#
# Usage: wine_installer.sh PREFIX INSTALLER OLDER_INSTALLER vantunum.exe vantunum_probe.exe
# PREFIX is made afresh (anything there is removed first); OLDER_INSTALLER is the same
# installer stamped with an older version. The environment names the versions and the
# publisher expected: VANTUNUM_VERSION, VANTUNUM_OLDER_VERSION, VANTUNUM_PUBLISHER.
# Needs an X display with a window manager.
set -uo pipefail

prefix=${1:?usage: wine_installer.sh PREFIX INSTALLER OLDER_INSTALLER vantunum.exe vantunum_probe.exe}
installer=${2:?} older=${3:?} exe=${4:?} probe_exe=${5:?}
: "${VANTUNUM_VERSION:?}" "${VANTUNUM_OLDER_VERSION:?}" "${VANTUNUM_PUBLISHER:?}"
here=$(dirname "$0")
# shellcheck source=wine-env.sh
. "$here/wine-env.sh"
# Wine turns Start menu shortcuts into desktop entries of the build machine's user;
# this test's shortcuts stay in the prefix.
export WINEDLLOVERRIDES="$WINEDLLOVERRIDES;winemenubuilder.exe=d"
timeout=${E2E_TIMEOUT:-30}
ppi=96
match_pid=no
export PROBE_TIMEOUT=$timeout

# shellcheck source=../support/e2e.sh
. "$here/../support/e2e.sh"
stop_wine() { "$wineserver" --kill 2>/dev/null; }
cleanup_hooks+=(stop_wine)

# shellcheck source=wine-probe.sh
. "$(dirname "$0")/wine-probe.sh"

windows_path() { echo "Z:${1//\//\\}"; }
# The build machine's path of a Windows path in the prefix.
unix_path() { "$wine" winepath -u "$1" 2>/dev/null | tr -d '\r'; }

rm -rf "$prefix"
bash "$here/wine-prefix" "$prefix" "$ppi" >/dev/null || fatal "cannot make a fresh Wine prefix in $prefix"
export WINEPREFIX=$prefix
load_definition "$wine" "$probe_exe" definition

local_appdata=$("$wine" cmd /c echo %LOCALAPPDATA% | tr -d '\r')
start_menu="$("$wine" cmd /c echo %APPDATA% | tr -d '\r')\\Microsoft\\Windows\\Start Menu\\Programs"
default_dir="$local_appdata\\Programs\\VantuNum"
link="$start_menu\\VantuNum.lnk"
entry_key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\VantuNum'

# What the prefix holds outside Windows' own folder: every file and folder of drive C,
# and every registry line naming the program.
snapshot() {
  "$wineserver" --wait
  (cd "$prefix/drive_c" && find . -path ./windows -prune -o -print | LC_ALL=C sort)
}
registry_mentions() { grep -i -h vantunum "$prefix"/*.reg; }
before="$tmp/before.txt"
snapshot >"$before"
[ -z "$(registry_mentions)" ] || fatal "the fresh prefix's registry already names the program"

# install WHICH ARGUMENT...: runs an installer silently and waits for it.
install() {
  local which=$1
  shift
  "$wine" "$which" /S "$@" >"$tmp/install.out" 2>&1
  local status=$?
  "$wineserver" --wait
  local what
  what="$(basename "$which") /S${*:+ $*}"
  [ "$status" -eq 0 ] && pass "$what installs silently" ||
    fail "$what ended with status $status: $(head -c 300 "$tmp/install.out")"
}

# value NAME: a value of the program's entry under installed programs ("" when absent).
value() {
  "$wine" reg query "$entry_key" /v "$1" 2>/dev/null | tr -d '\r' |
    awk -v name="$1" '$1 == name { sub(/^ *[^ ]+ +[^ ]+ +/, ""); print }'
}
# entries: how many entries under installed programs, the user's and the machine's,
# are the program's (their display name is VantuNum).
entries() {
  local root
  for root in HKCU HKLM; do
    "$wine" reg query "$root\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall" /s 2>/dev/null | tr -d '\r'
  done | grep -c -E '^ +DisplayName +REG_SZ +VantuNum$'
}
expect() {
  if [ "$2" = "$3" ]; then pass "$1 is \"$3\""; else fail "$1 is \"$2\", not \"$3\""; fi
}

# installed DIR VERSION: the program installed in the Windows folder DIR as VERSION:
# its files, its shortcut and its entry.
installed() {
  local dir=$1 version=$2 unix
  unix=$(unix_path "$dir")
  expect "the files installed in $dir" "$(cd "$unix" 2>/dev/null && ls | tr '\n' ' ')" "Uninstall.exe vantunum.exe "
  cmp -s "$exe" "$unix/vantunum.exe" && pass "the installed program is the one built" ||
    fail "$unix/vantunum.exe differs from $exe"
  [ -f "$(unix_path "$link")" ] && pass "the Start menu has the shortcut VantuNum" || fail "no shortcut $link"
  probe shortcut "$link" "$dir\\vantunum.exe"
  expect "the number of the program's entries" "$(entries)" 1
  expect "DisplayName" "$(value DisplayName)" VantuNum
  expect "DisplayVersion" "$(value DisplayVersion)" "$version"
  expect "Publisher" "$(value Publisher)" "$publisher"
  expect "DisplayIcon" "$(value DisplayIcon)" "$dir\\vantunum.exe,0"
  expect "InstallLocation" "$(value InstallLocation)" "$dir"
  expect "UninstallString" "$(value UninstallString)" "\"$dir\\Uninstall.exe\""
  expect "QuietUninstallString" "$(value QuietUninstallString)" "\"$dir\\Uninstall.exe\" /S"
  # The size in KiB of what is in the folder, as the installer sums it.
  local bytes
  bytes=$(cat "$unix"/* 2>/dev/null | wc -c)
  expect "EstimatedSize" "$(($(value EstimatedSize)))" "$((bytes / 1024))"
}

# uninstall: runs the entry's quiet uninstall command, as Windows' settings do, and
# waits for it (the uninstaller hands over to a copy of itself and returns at once).
uninstall() {
  local command program arguments
  command=$(value QuietUninstallString)
  [ -n "$command" ] || { fail "no QuietUninstallString to uninstall with"; return; }
  program=${command#\"}
  program=${program%%\"*}
  arguments=${command#\"$program\"}
  # shellcheck disable=SC2086
  "$wine" "$program" $arguments >"$tmp/uninstall.out" 2>&1
  local status=$?
  "$wineserver" --wait
  [ "$status" -eq 0 ] && pass "the quiet uninstall command runs" ||
    fail "the quiet uninstall command ended with status $status: $(head -c 300 "$tmp/uninstall.out")"
}

# nothing_left: the prefix as before the first install, but for the user's programs
# folder, which the first install made and Windows keeps for every per-user program,
# and the uninstaller's temporary copy in the user's Temp folder: an uninstaller cannot
# delete its own running file, so it runs from a copy there (~nsuN.tmp\Un.exe), as
# every uninstaller of this kind does.
nothing_left() {
  snapshot >"$tmp/after.txt"
  local added removed
  added=$(comm -13 "$before" "$tmp/after.txt" | grep -v -x -E \
    "\./users/[^/]*/AppData/Local/Programs|\./users/[^/]*/Temp/~nsu[0-9A-F]+\.tmp(/Un\.exe)?")
  removed=$(comm -23 "$before" "$tmp/after.txt")
  [ -z "$added$removed" ] && pass "$1: no file or folder is left behind, none is taken away" ||
    fail "$1: left behind: ${added:-none}; taken away: ${removed:-none}"
  local programs
  programs=$(unix_path "$local_appdata\\Programs")
  [ -z "$(ls -A "$programs" 2>/dev/null)" ] && pass "$1: the user's programs folder is empty" ||
    fail "$1: the user's programs folder holds $(ls -A "$programs")"
  expect "$1: the number of the program's entries" "$(entries)" 0
  local mentions
  mentions=$(registry_mentions)
  [ -z "$mentions" ] && pass "$1: the registry names the program nowhere" ||
    fail "$1: the registry still names the program: $(head -c 300 <<<"$mentions")"
}

# ---- The installer file ----

probe version "$(windows_path "$installer")" "VantuNum $VANTUNUM_VERSION Setup"
publisher=$VANTUNUM_PUBLISHER

# ---- Installed silently for the current user, where per-user programs go ----

install "$installer"
installed "$default_dir" "$VANTUNUM_VERSION"
"$wine" reg query 'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\VantuNum' >/dev/null 2>&1 &&
  fail "an entry for all users was written" || pass "no entry for all users (no administrator rights used)"

# The program started from its Start menu shortcut, as a user starts it: it is the
# installed program, as it opens, and Esc ends it. (The shortcut is opened by the shell,
# which does not hand over the program's process; the Wine server's end is waited for.)
start_program bash -c '"$1" start "$2" && "$3" --wait' - "$wine" "$link" "$wineserver"
probe from "$default_dir\\vantunum.exe"
probe start
xdotool key Escape
probe gone
wait_for app_ended && pass "Esc ends the program started from the shortcut: no Wine process is left" ||
  fail "Wine processes are still running after Esc in the program started from the shortcut"
pid=""

uninstall
nothing_left "uninstalled"

# ---- An update over an older version, and a move ----

# (/D= takes the rest of the command line as it stands; Wine would quote a folder with
# a blank in it, which the installer then does not read as /D=.)
older_dir='C:\OlderVantuNum'
install "$older" "/D=$older_dir"
expect "the older version's DisplayVersion" "$(value DisplayVersion)" "$VANTUNUM_OLDER_VERSION"
expect "the older version's InstallLocation" "$(value InstallLocation)" "$older_dir"
# The new version goes where the older one is, into one entry.
install "$installer"
installed "$older_dir" "$VANTUNUM_VERSION"
[ ! -e "$(unix_path "$default_dir")" ] && pass "nothing was installed in the default folder" ||
  fail "the update also installed into $default_dir"
# Installed in another folder, it takes the older copy away: one copy, one entry.
moved_dir='C:\VantuNum'
install "$installer" "/D=$moved_dir"
installed "$moved_dir" "$VANTUNUM_VERSION"
[ ! -e "$(unix_path "$older_dir")" ] && pass "the copy in the former folder is gone" ||
  fail "$older_dir is still there: $(ls -A "$(unix_path "$older_dir")")"

uninstall
nothing_left "uninstalled after the update"

summary
[ "$failed" -eq 0 ]
