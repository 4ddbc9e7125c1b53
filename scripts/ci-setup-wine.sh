#!/usr/bin/env bash
# CI stage for the Windows launcher: cross-builds setup.exe, checks that it is a 32-bit
# Windows GUI program that imports only system DLLs, then runs it under 32-bit Wine with
# its message box answered by keystrokes. Some machines' kernels run no 32-bit programs
# at all; there the same sources are built for 64-bit Windows and run under 64-bit Wine,
# so the launcher's behaviour is still tested. Installing Wine upgrades some system
# packages, so this runs last. Runs as root or through sudo.
set -euo pipefail
cd "$(dirname "$0")/.."
export DEBIAN_FRONTEND=noninteractive

sudo=""
if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi

installed() { dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q "install ok installed"; }

need=()
for p in g++-mingw-w64-i686 binutils-mingw-w64-i686; do installed "$p" || need+=("$p"); done
if [ ${#need[@]} -ne 0 ]; then
    $sudo apt-get update -q
    $sudo apt-get install -y -q --no-install-recommends "${need[@]}"
fi

build="${BORVAN_BUILD_DIR:-build}/windows"
out="$build/setup.exe"
echo "building $out"
bash setup/build-windows.sh "$out" >/dev/null

# check_exe <objdump> <exe> <PE format> <optional-header magic>
check_exe() {
    local info problems=0 dlls
    info="$("$1" -p "$2")"
    grep -q "file format $3" <<<"$info" || { echo "not a $3 file"; problems=1; }
    grep -Eq "^Magic[[:space:]]+$4" <<<"$info" || { echo "wrong optional-header magic"; problems=1; }
    grep -Eq "^Subsystem[[:space:]]+00000002" <<<"$info" || { echo "not a Windows GUI program"; problems=1; }
    dlls="$(sed -n 's/^[[:space:]]*DLL Name: //p' <<<"$info")"
    echo "imports: $(tr '\n' ' ' <<<"$dlls")"
    [ -n "$dlls" ] || { echo "no imports found"; problems=1; }
    while read -r dll; do
        [ -z "$dll" ] && continue
        case "${dll,,}" in
            kernel32.dll | user32.dll | shell32.dll | msvcrt.dll | api-ms-win-crt-*.dll) ;;
            *) echo "imports a DLL that is not the system's: $dll"; problems=1 ;;
        esac
    done <<<"$dlls"
    return "$problems"
}

echo "checking the executable"
check_exe i686-w64-mingw32-objdump "$out" pei-i386 010b

# The smallest 32-bit x86 Linux program: exit(0) through int 0x80. If the kernel cannot
# run it, it cannot run 32-bit Wine either.
probe="$build/probe-i386"
printf '\x7fELF\x01\x01\x01\x00\x00\x00\x00\x00\x00\x00\x00\x00\x02\x00\x03\x00\x01\x00\x00\x00\x54\x80\x04\x08\x34\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x34\x00\x20\x00\x01\x00\x00\x00\x00\x00\x00\x00\x01\x00\x00\x00\x00\x00\x00\x00\x00\x80\x04\x08\x00\x80\x04\x08\x5b\x00\x00\x00\x5b\x00\x00\x00\x05\x00\x00\x00\x00\x10\x00\x00\x31\xdb\x31\xc0\x40\xcd\x80' >"$probe"
chmod +x "$probe"

if "$probe" 2>/dev/null; then
    echo "installing 32-bit Wine"
    if ! dpkg --print-foreign-architectures | grep -qx i386; then
        $sudo dpkg --add-architecture i386
    fi
    $sudo apt-get update -q
    $sudo apt-get install -y -q --no-install-recommends wine wine32:i386 xvfb xauth xdotool
    run_exe="$out"
else
    echo "this machine's kernel runs no 32-bit programs: testing the launcher built for 64-bit Windows under 64-bit Wine"
    $sudo apt-get install -y -q --no-install-recommends g++-mingw-w64-x86-64 binutils-mingw-w64-x86-64 \
        wine wine64 xvfb xauth xdotool
    run_exe="$build/setup64.exe"
    MINGW_CXX=x86_64-w64-mingw32-g++ bash setup/build-windows.sh "$run_exe" >/dev/null
    check_exe x86_64-w64-mingw32-objdump "$run_exe" pei-x86-64 020b
    export WINEARCH=win64 BORVAN_WINE=/usr/lib/wine/wine64 WINELOADER=/usr/lib/wine/wine64
fi

echo "running $run_exe under Wine"
timeout 270 xvfb-run -a -s "-screen 0 1024x768x24 -noreset" bash tests/setup/wine_e2e.sh "$run_exe"
