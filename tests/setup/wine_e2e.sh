#!/usr/bin/env bash
# Runs the Windows launcher setup.exe under Wine as a user would: answers its message box
# with keystrokes and checks what it did. Needs a running X server (run it under
# xvfb-run) and xdotool. 32-bit Wine by default; for a 64-bit build set WINEARCH=win64
# and BORVAN_WINE to the 64-bit loader (/usr/lib/wine/wine64).
# Usage: wine_e2e.sh <path to setup.exe>
set -uo pipefail

setup_exe="$(readlink -f "$1")"
work="$(mktemp -d /tmp/setup-wine-XXXXXX)"

export WINEPREFIX="$work/prefix" WINEARCH="${WINEARCH:-win32}" WINEDEBUG=-all
wine="${BORVAN_WINE:-wine}"
# No downloads of the .NET and HTML engines when the prefix is made: nothing here needs them.
export WINEDLLOVERRIDES="mscoree,mshtml="

cleanup() {
    wineserver -k 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
source "$(dirname "${BASH_SOURCE[0]}")/e2e_common.sh"

stamp() { printf '%s  ' "$(date -u +%H:%M:%S)"; }

stamp; echo "making the Wine prefix"
if ! timeout 150 "$wine" wineboot -i >"$work/wineboot.log" 2>&1; then
    cat "$work/wineboot.log"
    echo "FAIL: wineboot did not finish"
    exit 1
fi
timeout 30 wineserver -w

# run_case <name> <caption regex> <key> <expected exit code>
# Starts setup.exe in $work/<name>. A box that does not show within the time-out fails the
# case: that is also how a Wine without the part for the program's width shows (it ends
# at once with code 0).
run_case() {
    case_name=$1
    local caption=$2 key=$3 want_exit=$4
    stamp; echo "case $case_name"
    (cd "$work/$case_name" && exec "$wine" "$setup_exe") &
    local pid=$!
    answer_box "$pid" "$caption" "$key" "$want_exit" 60 20
}

# An INF of our own whose DefaultInstall2 section copies one file to C:\<folder>.
write_inf() {  # write_inf <path> <folder>
    printf '%s\r\n' '[Version]' 'Signature="$Chicago$"' '' \
        '[DefaultInstall2]' 'CopyFiles=Payload' '' \
        '[DestinationDirs]' "Payload=24,$2" '' \
        '[SourceDisksNames]' '1="Borvan test",,,' '' \
        '[SourceDisksFiles]' 'payload.txt=1' '' \
        '[Payload]' 'payload.txt' >"$1"
}

drive_c="$WINEPREFIX/drive_c"

# Yes: Wine's own rundll32 runs the INF's section, which copies the file.
case_name=yes
mkdir -p "$work/yes"
printf 'Beispiel\r\n2.0\r\nbeispiel.inf\r\n' >"$work/yes/setup.dat"
write_inf "$work/yes/beispiel.inf" borvan-yes
echo "installed by the test" >"$work/yes/payload.txt"
if run_case yes '^Beispiel - Setup$' y 0; then
    if wait_until 600 test -e "$drive_c/borvan-yes/payload.txt"; then
        cmp -s "$work/yes/payload.txt" "$drive_c/borvan-yes/payload.txt" ||
            fail "the installed file differs"
    else
        fail "the INF section did not copy its file"
    fi
fi


# No: nothing starts, so the INF's file never arrives, even once every Wine process is gone.
case_name=no
mkdir -p "$work/no"
printf 'Beispiel\r\n2.0\r\nbeispiel.inf\r\n' >"$work/no/setup.dat"
write_inf "$work/no/beispiel.inf" borvan-no
echo "must not be installed" >"$work/no/payload.txt"
if run_case no '^Beispiel - Setup$' n 0; then
    timeout 60 wineserver -w
    [ ! -e "$drive_c/borvan-no" ] || fail "the installer ran although the answer was No"
fi

# A missing setup.dat: only the "Error" box, exit code 2.
case_name=missing
mkdir -p "$work/missing"
run_case missing '^Error$' Return 2

stamp
if [ "$failures" -ne 0 ]; then
    echo "$failures failure(s)"
    exit 1
fi
echo "all Wine cases passed"
