#!/usr/bin/env bash
# Makes the AppStream screenshot: the editor's window with the sample question file, in a
# virtual X server, saved as packaging/screenshots/hauptfenster.png (committed; the
# metainfo names its published copy on the web page). Run after a build.
set -euo pipefail
cd "$(dirname "$0")/.."
build="${BORVAN_BUILD_DIR:-build}"
out="${1:-packaging/screenshots/hauptfenster.png}"

if [ -z "${DISPLAY:-}" ]; then
    exec xvfb-run -a -s "-screen 0 1024x768x24" bash "$0" "$@"
fi

mkdir -p "$(dirname "$out")"
QT_QPA_PLATFORM=xcb "$build/editor/borvan" samples/beispiel.qfd &
pid=$!
trap 'kill $pid 2>/dev/null' EXIT
wid=$(timeout 20 xdotool search --sync --onlyvisible --name 'beispiel\.qfd\]' | head -1)
# Let the window paint itself completely before it is taken.
sleep 1
import -window "$wid" "$out"
echo "$out: $(identify -format '%wx%h' "$out")"
