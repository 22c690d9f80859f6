#!/usr/bin/env bash
# Holds the program before its event loop (its settings file is a named pipe nobody writes to,
# so reading it blocks), sends SIGNAL and passes when the program ends within 5 s by that
# signal, as a program that is still starting must.
#   signal_during_start.sh SIGNAL SCRATCH_DIR PROGRAM [ARGS...]
set -uo pipefail
signal="$1"
scratch="$2"
shift 2
rm -rf "$scratch"
mkdir -p "$scratch/Kovo"
mkfifo "$scratch/Kovo/ZT460.conf"

# Job control, so that the program does not start with SIGINT ignored as a background job.
set -m
XDG_CONFIG_HOME="$scratch" "$@" &
pid=$!
sleep 2
if ! kill -0 "$pid" 2>/dev/null; then
  wait "$pid"
  echo "the program did not wait on its settings (exit code $?)"
  exit 1
fi
kill -"$signal" "$pid"
for _ in $(seq 50); do
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.1
done
if kill -0 "$pid" 2>/dev/null; then
  kill -KILL "$pid"
  wait "$pid"
  echo "SIG$signal did not end the program within 5 s"
  exit 1
fi
wait "$pid"
rc=$?
expected=$((128 + $(kill -l "$signal")))
if [ "$rc" -ne "$expected" ]; then
  echo "exit code $rc, expected $expected (ended by SIG$signal)"
  exit 1
fi
echo "SIG$signal ended the starting program"
