#!/usr/bin/env bash
# The sequence tester's command line: help on asking, and usage with status 2 for anything it does not
# understand, never a search started by mistake.
set -uo pipefail
tester=$1
out=$(mktemp) err=$(mktemp)
trap 'rm -f "$out" "$err"' EXIT
failures=0

# arguments | status | where the usage goes (stdout or stderr)
while IFS='|' read -r arguments status stream; do
  read -ra words <<<"$arguments"
  timeout 30 "$tester" "${words[@]}" >"$out" 2>"$err"
  got=$?
  other=$([ "$stream" = stdout ] && echo "$err" || echo "$out")
  shown=$([ "$stream" = stdout ] && echo "$out" || echo "$err")
  if [ "$got" -ne "$status" ] || ! grep -q '^usage: zapamo_sequences' "$shown" || [ -s "$other" ]; then
    echo "zapamo_sequences $arguments: status $got (wanted $status), usage wanted on $stream"
    cat "$out" "$err"
    failures=$((failures + 1))
  fi
done <<'ROWS'
--help|0|stdout
-h|0|stdout
--bogus|2|stderr
--seconds 5 --verbose 1|2|stderr
--seconds|2|stderr
--seconds soon|2|stderr
--runs 99999999999|2|stderr
--mode onscreen|2|stderr
--replay only-a-world|2|stderr
ROWS
exit $((failures > 0))
