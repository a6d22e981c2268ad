# Shared by the Wine end-to-end scripts (sourced, after tests/support/e2e.sh and
# wine-env.sh): running one of the probe's checks ($probe_exe) and counting its lines.

# probe COMMAND [ARGUMENT...]: runs the check; each "ok: " line passes, each "FAILED: "
# line fails, and so does an exit status the probe gave no reason for. Returns the
# probe's status; its output stays in $tmp/probe.out.lf.
probe() {
  local out="$tmp/probe.out"
  "$wine" "$probe_exe" "$@" >"$out" 2>"$tmp/probe.err"
  local status=$?
  # A probe that failed with no word at all, on either stream, never reached its checks
  # (Wine did not start it; seen once in a few hundred runs): it is run once more.
  if [ "$status" -ne 0 ] && [ ! -s "$out" ] && [ ! -s "$tmp/probe.err" ]; then
    echo "probe $* exited with status $status before any check; run again"
    "$wine" "$probe_exe" "$@" >"$out" 2>"$tmp/probe.err"
    status=$?
  fi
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
