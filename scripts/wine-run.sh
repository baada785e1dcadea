#!/usr/bin/env bash
# Runs a Windows program under Wine for CTest. Wine's background processes (services,
# explorer) inherit the first program's output; sending it through a file keeps them from
# holding CTest's pipe open after the program has ended.
out=$(mktemp)
wine "$@" >"$out" 2>&1 </dev/null
rc=$?
cat "$out"
rm -f "$out"
exit $rc
