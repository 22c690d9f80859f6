#!/usr/bin/env bash
# Starts the program with the given arguments, lets it run for RUN_SECONDS (default 3), then
# asks it to close the way a desktop does at log-out (SIGTERM). Passes when the program was
# still running then, ended by itself with exit code 0 and printed no QML error. Optional checks
# on its error output:
#   EXPECT_ONCE  a text that must appear on exactly one line
#   FORBID       an extended regular expression that no line may match
set -uo pipefail
run_seconds="${RUN_SECONDS:-3}"
err="$(mktemp)"
trap 'rm -f "$err"' EXIT

"$@" 2>"$err" &
pid=$!
sleep "$run_seconds"
if ! kill -0 "$pid" 2>/dev/null; then
  wait "$pid"; rc=$?
  echo "the program ended by itself within ${run_seconds} s, exit code $rc:"; cat "$err"
  exit 1
fi
kill -TERM "$pid"
# A hang guard, not a measure: the program must not need to be killed.
for _ in $(seq 200); do
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.1
done
if kill -0 "$pid" 2>/dev/null; then
  kill -KILL "$pid"
  echo "the program did not end within 20 s of SIGTERM:"; cat "$err"
  exit 1
fi
wait "$pid"; rc=$?
cat "$err"
if [ "$rc" -ne 0 ]; then
  echo "exit code $rc after SIGTERM"
  exit 1
fi
if grep -E "qrc:/|TypeError|ReferenceError" "$err" >/dev/null; then
  echo "QML errors on the way"
  exit 1
fi
if [ -n "${EXPECT_ONCE:-}" ] && [ "$(grep -cF -- "$EXPECT_ONCE" "$err")" -ne 1 ]; then
  echo "expected exactly one line with: $EXPECT_ONCE"
  exit 1
fi
if [ -n "${FORBID:-}" ] && grep -E -- "$FORBID" "$err" >/dev/null; then
  echo "unexpected: a line matches $FORBID"
  exit 1
fi
echo "ran ${run_seconds} s and closed cleanly"
