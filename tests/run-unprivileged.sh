#!/bin/sh
# Runs the given test program as the unprivileged user "nobody", so that the cases that
# need a refused access also run where the tests run as root (CI). Exit 77 = skipped.
if [ "$(id -u)" != 0 ]; then
    echo "not root: the normal test run covers these cases"; exit 77
fi
if ! command -v setpriv >/dev/null || ! id nobody >/dev/null 2>&1; then
    echo "setpriv or the user nobody is missing"; exit 77
fi
run() { setpriv --reuid=nobody --regid="$(id -g nobody)" --clear-groups "$@"; }
if ! run test -x "$1"; then
    echo "nobody cannot run $1 (folder permissions)"; exit 77
fi
export TMPDIR="$(mktemp -d)"
chmod 1777 "$TMPDIR"
out="$TMPDIR/out"
run "$@" >"$out" 2>&1
rc=$?
cat "$out"
if [ $rc = 0 ] && grep -q '^\[  SKIPPED \]' "$out"; then rc=77; fi
rm -rf "$TMPDIR"
exit $rc
