#!/usr/bin/env bash
# CI stage for the Windows launcher: cross-builds setup.exe, checks that it is a 32-bit
# Windows GUI program that imports only system DLLs, then runs it under 32-bit Wine with
# its message box answered by keystrokes. Installing 32-bit Wine upgrades some system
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

out="${BORVAN_BUILD_DIR:-build}/windows/setup.exe"
echo "building $out"
bash setup/build-windows.sh "$out" >/dev/null

echo "checking the executable"
info="$(i686-w64-mingw32-objdump -p "$out")"
problems=0
grep -q "file format pei-i386" <<<"$info" || { echo "not a 32-bit PE file"; problems=1; }
grep -Eq "^Magic[[:space:]]+010b" <<<"$info" || { echo "not PE32"; problems=1; }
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
[ "$problems" -eq 0 ] || exit 1

echo "installing 32-bit Wine"
if ! dpkg --print-foreign-architectures | grep -qx i386; then
    $sudo dpkg --add-architecture i386
fi
$sudo apt-get update -q
$sudo apt-get install -y -q --no-install-recommends wine wine32:i386 xvfb xauth xdotool

echo "running setup.exe under Wine"
timeout 270 xvfb-run -a -s "-screen 0 1024x768x24" bash tests/setup/wine_e2e.sh "$out"
