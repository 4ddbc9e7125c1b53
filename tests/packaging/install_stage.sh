#!/usr/bin/env bash
# Installs the build into a staging folder under /usr, as the Debian package does, and
# checks that exactly the files a desktop needs are there and usable. The other packaging
# tests work on this folder.
# Usage: install_stage.sh BUILD_DIR STAGE_DIR APP_ID
set -euo pipefail
build=$1 stage=$2 id=$3

rm -rf "$stage"
DESTDIR="$stage" cmake --install "$build" --prefix /usr >/dev/null

libdir=$(sed -n 's/^CMAKE_INSTALL_LIBDIR:PATH=//p' "$build/CMakeCache.txt")
expected=(
    "$libdir/borvan/modules/borvan-cli-workbook.so"
    bin/borvan bin/borvan-cli bin/borvan-setup libexec/borvan/borvan-cli-pdf
    share/man/man1/borvan.1.gz share/man/man1/borvan-cli.1.gz share/man/man1/borvan-setup.1.gz
    "share/applications/$id.desktop"
    "share/mime/packages/$id.xml"
    "share/metainfo/$id.metainfo.xml"
    "share/icons/hicolor/scalable/apps/$id.svg"
    share/doc/borvan/README.md share/doc/borvan/LICENSE
    share/doc/borvan/copyright share/doc/borvan/changelog.gz
)
for size in 16 32 48 64 128 256; do
    expected+=("share/icons/hicolor/${size}x${size}/apps/$id.png")
done

failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

# Nothing missing and nothing else (no libraries, headers or test programs).
diff <(printf '%s\n' "${expected[@]}" | sort) \
    <(cd "$stage/usr" && find . -type f -printf '%P\n' | sort) ||
    fail "installed files differ from the list (< missing, > unexpected)"

for program in bin/borvan bin/borvan-cli bin/borvan-setup libexec/borvan/borvan-cli-pdf; do
    [ -x "$stage/usr/$program" ] || fail "/usr/$program is not executable"
done
while IFS= read -r -d '' f; do
    mode=$(stat -c %a "$f")
    [ "$mode" = 644 ] || [ "$mode" = 755 ] || fail "unusual mode $mode: ${f#"$stage"}"
done < <(find "$stage" -mindepth 1 -print0)

# The installed borvan-cli finds its pdf program and its workbook module where the install
# put them.
sample="$(dirname "$0")/../../samples/beispiel.qfd"
out=$(mktemp -d)
if QT_QPA_PLATFORM=offscreen "$stage/usr/bin/borvan-cli" pdf "$sample" "$out/q.pdf"; then
    [ "$(head -c 5 "$out/q.pdf")" = "%PDF-" ] || fail "installed borvan-cli pdf wrote no PDF"
else
    fail "installed borvan-cli pdf failed"
fi
"$stage/usr/bin/borvan-cli" convert "$sample" "$out/q.xlsx" &&
    "$stage/usr/bin/borvan-cli" convert "$out/q.xlsx" "$out/q.json" ||
    fail "installed borvan-cli cannot convert a workbook"
rm -rf "$out"

# Each bitmap is a real PNG of its size.
for size in 16 32 48 64 128 256; do
    png="$stage/usr/share/icons/hicolor/${size}x${size}/apps/$id.png"
    [ -f "$png" ] || continue
    got=$(identify -format '%m %wx%h' "$png")
    [ "$got" = "PNG ${size}x${size}" ] || fail "$png is '$got', expected 'PNG ${size}x${size}'"
done

# The man pages render without complaints from groff.
for page in borvan borvan-cli borvan-setup; do
    f="$stage/usr/share/man/man1/$page.1.gz"
    [ -f "$f" ] || continue
    warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$f" 2>&1 >/dev/null || true)
    [ -z "$warnings" ] || fail "man page $page: $warnings"
    LC_ALL=C.UTF-8 MANWIDTH=80 man -E UTF-8 -l "$f" 2>/dev/null | grep -q "RÜCKGABEWERT" ||
        fail "man page $page lacks its exit status section"
done

# The compressed files carry no time stamp, so rebuilding gives the same package.
for f in share/man/man1/borvan.1.gz share/doc/borvan/changelog.gz; do
    [ -f "$stage/usr/$f" ] || continue
    [ "$(od -An -tu4 -j4 -N4 "$stage/usr/$f" | tr -d ' ')" = 0 ] || fail "$f has a time stamp"
done

echo "$failures failure(s)"
[ "$failures" -eq 0 ]
