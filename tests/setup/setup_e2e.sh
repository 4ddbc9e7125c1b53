#!/usr/bin/env bash
# Runs the built launcher as a user would: in a working folder with its own setup.dat,
# answering the message box with keystrokes, with a stand-in "rundll32" first on the PATH
# that records what it was given. Needs a running X server (run it under xvfb-run) and xdotool.
# Usage: setup_e2e.sh <path to the built setup program>
set -uo pipefail

setup_program="$(readlink -f "$1")"
work="$(mktemp -d /tmp/setup-e2e-XXXXXX)"
pids=()

cleanup() {
    for p in "${pids[@]}"; do kill "$p" 2>/dev/null; done
    rm -rf "$work"
}
trap cleanup EXIT
source "$(dirname "${BASH_SOURCE[0]}")/e2e_common.sh"

# The stand-in installer: writes its arguments (one per line, bracketed) and its working
# folder, then stays running until released, so the test can see the launcher did not wait.
mkdir -p "$work/bin"
cat >"$work/bin/rundll32" <<'FAKE'
#!/bin/sh
{ echo "$#"; for a in "$@"; do printf '[%s]\n' "$a"; done; pwd; } >"$FAKE_DIR/args.tmp"
mv "$FAKE_DIR/args.tmp" "$FAKE_DIR/args"
i=0
while [ ! -e "$FAKE_DIR/release" ] && [ $i -lt 300 ]; do sleep 0.1; i=$((i + 1)); done
touch "$FAKE_DIR/finished"
FAKE
chmod +x "$work/bin/rundll32"

# A copy of the program beside a setup.dat of its own, which must not be the one read.
mkdir -p "$work/program"
cp "$setup_program" "$work/program/setup"
printf 'Falsch\r\n9.9\r\nfalsch.inf\r\n' >"$work/program/setup.dat"

# run_case <name> <caption regex> <key> <expected exit code> <expected args file or "-">
# The case folder ($work/<name>) must already hold whatever setup.dat the case needs.
run_case() {
    case_name=$1
    local caption=$2 key=$3 want_exit=$4 want_args=$5
    local dir="$work/$case_name" fake="$work/$case_name.fake"
    mkdir -p "$fake"
    (cd "$dir" && FAKE_DIR="$fake" PATH="$work/bin:$PATH" exec "$work/program/setup") &
    local pid=$!
    pids+=("$pid")

    answer_box "$pid" "$caption" "$key" "$want_exit" 20 10 || return

    if [ "$want_args" = "-" ]; then
        # Whatever the launcher started would have been exec'd before it ended; give a
        # slow shell script a moment to write its record anyway.
        sleep 1
        [ ! -e "$fake/args" ] || fail "rundll32 was started: $(cat "$fake/args")"
    else
        if ! wait_until 100 test -e "$fake/args"; then
            fail "rundll32 was not started"
            return
        fi
        # The stand-in is still waiting for its release, and the launcher has ended: it did not wait.
        [ ! -e "$fake/finished" ] || fail "rundll32 had already finished: the launcher waited for it"
        if ! diff -u "$want_args" "$fake/args"; then fail "rundll32 got other arguments"; fi
        touch "$fake/release"
        wait_until 50 test -e "$fake/finished" || fail "rundll32 was not released"
    fi
    echo "ok [$case_name]"
}

expect_args() {  # expect_args <file> <folder> <argument>
    { echo 1; printf '[%s]\n' "$3"; echo "$2"; } >"$1"
}

# Yes with the keyboard's mnemonic, from a folder other than the program's own.
mkdir -p "$work/yes"
printf 'Beispiel\r\n2.0\r\nbeispiel.inf\r\n' >"$work/yes/setup.dat"
expect_args "$work/yes.want" "$work/yes" "advpack.dll,LaunchINFSection beispiel.inf,DefaultInstall2"
run_case yes '^Beispiel - Setup$' alt+y 0 "$work/yes.want"

# Return takes the default button, Yes.
mkdir -p "$work/return"
cp "$work/yes/setup.dat" "$work/return/setup.dat"
expect_args "$work/return.want" "$work/return" "advpack.dll,LaunchINFSection beispiel.inf,DefaultInstall2"
run_case return '^Beispiel - Setup$' Return 0 "$work/return.want"

# No starts nothing.
mkdir -p "$work/no"
cp "$work/yes/setup.dat" "$work/no/setup.dat"
run_case no '^Beispiel - Setup$' alt+n 0 -

# Windows-1252 bytes reach the caption and the installer as text; a shell-like INF name
# is handed over as it is, in one argument, and runs nothing.
mkdir -p "$work/bytes"
printf 'K\xe4se\r\n1\xb72\r\n$(touch pwned) k\xe4se;x.inf\r\nmore\r\n' >"$work/bytes/setup.dat"
expect_args "$work/bytes.want" "$work/bytes" \
    'advpack.dll,LaunchINFSection $(touch pwned) käse;x.inf,DefaultInstall2'
run_case bytes '^Käse - Setup$' alt+y 0 "$work/bytes.want"
[ ! -e "$work/bytes/pwned" ] || fail "a shell ran the INF name"

# An empty setup.dat is no failure: the caption is " - Setup" alone.
mkdir -p "$work/empty"
: >"$work/empty/setup.dat"
expect_args "$work/empty.want" "$work/empty" "advpack.dll,LaunchINFSection ,DefaultInstall2"
run_case empty '^ - Setup$' alt+y 0 "$work/empty.want"

# Failures show only the "Error" box and end with the system's code.
mkdir -p "$work/missing"
run_case missing '^Error$' Return 2 -
mkdir -p "$work/folder/setup.dat"
run_case folder '^Error$' Return 5 -

if [ "$failures" -ne 0 ]; then
    echo "$failures failure(s)"
    exit 1
fi
echo "all cases passed"
