#!/bin/sh
# The script runner as a program: each case is an exit code, a message the error output must
# hold, the options and the script. Usage: ScriptProgramCases.sh PATH_TO_terragrid-script
runner=$1
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
failed=0

check() { # expected-code message options script [output]
  code=0
  printf '%b' "$4" | eval "\"$runner\" $3 -" >"${5:-/dev/null}" 2>"$data/err" || code=$?
  if [ "$code" -ne "$1" ] || ! grep -qF -- "$2" "$data/err"; then
    echo "FAILED: options '$3' script '$4': exit $code (want $1), error output:"
    cat "$data/err"
    failed=1
  fi
}

check 2 "line 2: unknown command bogus" "--data-dir $data" 'frames 1\nbogus\n'
check 2 "line 1: wait takes seconds from 0 to 86400" "--data-dir $data" 'wait 40000000\n'
check 2 "line 1: wait takes seconds from 0 to 86400" "--data-dir $data" 'wait 1e30\n'
check 2 "line 1: frames takes a count from 0 to 5184000" "--data-dir $data" 'frames 99999999999\n'
check 2 "--data-dir needs a directory" "--data-dir ''" 'frames 1\n'
check 2 "--screen needs WxH" "--data-dir $data --screen 12" ''
check 2 "--pixels-per-mm needs a density above 0" "--data-dir $data --pixels-per-mm 0" ''
# One table serves both programs; an option of the desktop program is not the runner's.
check 2 "unknown option --frames" "--data-dir $data --frames 3" ''
# Output that cannot be written is a failure, also when the script itself is fine.
if [ -w /dev/full ]; then
  check 1 "cannot write the output" "--data-dir $data" 'frames 1\nstate\n' /dev/full
  check 1 "cannot write the output" "--data-dir $data" '' /dev/full
fi
# A comment line far longer than any command is refused without being kept whole.
head -c 3000000 /dev/zero | tr '\0' '#' >"$data/long.script"
code=0
$runner --data-dir "$data" "$data/long.script" >/dev/null 2>"$data/err" || code=$?
if [ "$code" -ne 2 ] || ! grep -q "line 1: too long" "$data/err"; then
  echo "FAILED: a long comment line: exit $code"; cat "$data/err"; failed=1
fi
# The usage lists every command of the script language.
for command in frames wait click down move up touch untouch hintdown hintup place drop screen density state \
    catalogue; do
  $runner --help | grep -q "^  $command\b" || { echo "FAILED: --help lacks $command"; failed=1; }
done
exit $failed
