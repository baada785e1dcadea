#!/usr/bin/env bash
# Runs a Windows program under Wine for CTest. Wine's background processes (services,
# explorer) inherit the first program's output; sending it through a file keeps them from
# holding CTest's pipe open after the program has ended. The file is passed on as it grows,
# so what a program wrote before it crashed, hung or was stopped still reaches CTest. Any exit
# code but 0 is said in the output too, where a test that CTest judges by its output sees it.
out=$(mktemp)
wine "$@" >"$out" 2>&1 </dev/null &
program=$!
tail -n +1 -s 0.1 -f --pid="$program" "$out"
wait "$program"
rc=$?
rm -f "$out"
[ "$rc" -eq 0 ] || echo "wine-run: exit code $rc" >&2
exit $rc
