#!/usr/bin/env bash
# The installed desktop entry, AppStream metainfo and file-type package pass the
# freedesktop validators, and name each other consistently.
# Usage: validate.sh STAGE_DIR APP_ID
set -uo pipefail
stage=$1 id=$2
share="$stage/usr/share"
desktop="$share/applications/$id.desktop"
metainfo="$share/metainfo/$id.metainfo.xml"
mime="$share/mime/packages/$id.xml"

failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}
run() {  # run <what> <command...>: prints the command's report, fails on its exit code
    local what=$1
    shift
    echo "== $what: $*"
    "$@" 2>&1 || fail "$what"
}

out=$(desktop-file-validate "$desktop" 2>&1) || fail "desktop-file-validate"
echo "== desktop-file-validate: ${out:-no remarks}"
# Hints are advice; warnings and errors are not accepted.
grep -E "(error|warning):" <<<"$out" && fail "desktop-file-validate reported problems"

# Infos and pedantic hints are shown; warnings and errors fail.
run "appstreamcli" appstreamcli validate --no-net --pedantic "$metainfo"
run "xmllint (metainfo)" xmllint --noout "$metainfo"
run "xmllint (MIME package)" xmllint --noout "$mime"

# update-mime-database checks the package's elements and attributes; it only warns, so
# any output is a failure here.
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
mkdir -p "$tmp/mime/packages"
cp "$mime" "$tmp/mime/packages/"
out=$(XDG_DATA_DIRS="$tmp" update-mime-database "$tmp/mime" 2>&1) || fail "update-mime-database"
echo "== update-mime-database: ${out:-no remarks}"
[ -z "$out" ] || fail "update-mime-database complained"

# The pieces refer to each other: launcher, icon, binary and file type.
key() { sed -n "s/^$1=//p" "$desktop"; }
[ "$(key Icon)" = "$id" ] || fail "Icon= is '$(key Icon)', expected '$id'"
exec_program=$(key Exec | cut -d' ' -f1)
[ -x "$stage/usr/bin/$exec_program" ] || fail "Exec= names '$exec_program', not installed"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" ||
    fail "metainfo does not launch $id.desktop"
for type in $(key MimeType | tr ';' ' '); do
    grep -q "<mime-type type=\"$type\">" "$mime" || fail "MimeType $type is not in the package"
    grep -q "<mediatype>$type</mediatype>" "$metainfo" || fail "metainfo lacks $type"
done

echo "$failures failure(s)"
[ "$failures" -eq 0 ]
