#!/usr/bin/env bash
# A desktop's view of the installed file types, through xdg-utils with the data folders
# at a copy of the staging folder: which type each file gets, and which launcher opens it.
# Usage: xdg_mime.sh STAGE_DIR APP_ID SOURCE_DIR
set -uo pipefail
stage=$1 id=$2 src=$3
questions=application/x-mirelo-questions
raf=application/x-mirelo-raf

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
cp -r "$stage/usr/share" "$tmp/share"

# xdg-utils' generic path (no desktop session) reads the shared MIME database and the
# desktop entries' cache through these folders; the system's keeps text/plain and the rest.
export XDG_DATA_HOME="$tmp/share" XDG_DATA_DIRS=/usr/share XDG_CONFIG_HOME="$tmp/config"
unset XDG_CURRENT_DESKTOP DESKTOP_SESSION KDE_FULL_SESSION GNOME_DESKTOP_SESSION_ID
update-mime-database "$tmp/share/mime"
update-desktop-database "$tmp/share/applications"

files="$tmp/files"
mkdir "$files"
cp "$src/samples/beispiel.qfd" "$files/beispiel.qfd"
cp "$src/samples/beispiel.qfd" "$files/GROSS.QFD"
cp "$src/samples/beispiel.qfd" "$files/fragen.dat"
printf 'Quiz- Mirelo-Datei\n:0000\nAutor    : \nCopyright: \n\n' >"$files/unix.dat"
printf 'Messwerte vom Montag\r\n:0012\r\n' >"$files/messwerte.dat"
printf 'Kurz\r\n' >"$files/kurz.dat"
cp "$src/tests/fixtures/samples/mir-beispiel-dos.raf" "$files/dos.raf"
cp "$src/tests/fixtures/samples/mir-beispiel-win.raf" "$files/win.raf"
printf 'FUJIFILMCCD-RAW 0201FF383501' >"$files/kamera.raf"

failures=0
while read -r name want; do
    got=$(xdg-mime query filetype "$files/$name" 2>&1)
    # "!type" means: anything but that type.
    if [ "$want" = "${want#!}" ]; then [ "$got" = "$want" ]; else [ "$got" != "${want#!}" ]; fi
    ok=$?
    printf '%-14s %-34s %s\n' "$name" "$got" "$([ $ok = 0 ] && echo ok || echo "FAIL (expected $want)")"
    [ $ok = 0 ] || failures=$((failures + 1))
done <<TABLE
beispiel.qfd   $questions
GROSS.QFD      $questions
fragen.dat     $questions
unix.dat       $questions
messwerte.dat  !$questions
kurz.dat       !$questions
dos.raf        $raf
win.raf        $raf
kamera.raf     !$raf
TABLE

# Double-click: the editor opens question files; RAF files open only in its special mode,
# so no launcher claims them.
while read -r type want; do
    got=$(xdg-mime query default "$type" 2>&1)
    printf '%-34s %-30s %s\n' "$type" "${got:-(none)}" \
        "$([ "$got" = "$want" ] && echo ok || echo "FAIL (expected ${want:-none})")"
    [ "$got" = "$want" ] || failures=$((failures + 1))
done <<TABLE
$questions $id.desktop
$raf
TABLE

echo "$failures failure(s)"
[ "$failures" -eq 0 ]
