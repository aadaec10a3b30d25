# What the tests written in shell share. Sourced; gives them a scratch folder as the current one.
set -uo pipefail

scratch=$(mktemp -d)
cd "$scratch" || exit
export XDG_DATA_HOME=$scratch/data
trap 'jobs -p | xargs -r kill 2>/dev/null; wait; rm -rf "$scratch"' EXIT

fail() {
  echo "FAILED: $*"
  exit 1
}

# expect_refusal PATTERN COMMAND...: it exits with 1, and its one line of error matches.
expect_refusal() {
  local pattern=$1 complaint status
  shift
  complaint=$("$@" 2>&1 >/dev/null)
  status=$?
  [[ $status == 1 && $complaint != *$'\n'* && $complaint =~ $pattern ]] ||
    fail "$* ended with $status and said: $complaint"
}

# eventually COMMAND...: it succeeds within a minute. Only a real window runs on the real clock.
eventually() {
  local deadline=$((SECONDS + 60))
  until "$@"; do
    ((SECONDS < deadline)) || fail "never came true: $*"
    sleep 0.1
  done
}
