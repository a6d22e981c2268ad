# Shared by the end-to-end scripts (sourced): counting checks and waiting.
# The script sets `timeout` (seconds to wait for any one thing) before wait_for.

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
