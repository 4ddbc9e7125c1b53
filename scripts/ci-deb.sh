#!/usr/bin/env bash
# Builds the Debian package from the build in ./build (or $BORVAN_BUILD_DIR) with CPack,
# lists its contents and control fields, and runs lintian on it: any error fails.
set -euo pipefail
cd "$(dirname "$0")/.."
BORVAN_EXTRA_PACKAGES="${BORVAN_EXTRA_PACKAGES:-} lintian" bash scripts/deps.sh
bash scripts/build.sh
build="${BORVAN_BUILD_DIR:-build}"

rm -f "$build"/borvan_*.deb
(cd "$build" && cpack -G DEB >/dev/null)
deb=$(ls "$build"/borvan_*.deb)

echo "== $deb"
dpkg-deb -f "$deb" Package Version Architecture Section Maintainer Depends Recommends Homepage
echo "== contents"
dpkg-deb -c "$deb"

# The package holds what the staging install holds.
contents=$(dpkg-deb -c "$deb" | awk '{print $6}')
for f in ./usr/bin/borvan ./usr/bin/borvan-cli ./usr/bin/borvan-setup \
    ./usr/libexec/borvan/borvan-cli-pdf ./usr/lib/borvan/modules/borvan-cli-workbook.so \
    ./usr/share/applications/ ./usr/share/mime/packages/ ./usr/share/metainfo/ \
    ./usr/share/icons/hicolor/scalable/apps/ ./usr/share/man/man1/borvan.1.gz \
    ./usr/share/doc/borvan/copyright ./usr/share/doc/borvan/changelog.gz; do
    grep -qxF "$f" <<<"$contents" || { echo "missing in the package: $f"; exit 1; }
done
for dep in libqt6widgets6 libqt6svg6; do
    dpkg-deb -f "$deb" Depends | grep -q "$dep" || { echo "Depends lacks $dep"; exit 1; }
done
[ -z "$(dpkg-deb --ctrl-tarfile "$deb" | tar -t | grep -E 'postinst|prerm|postrm|preinst')" ] ||
    { echo "the package has maintainer scripts"; exit 1; }

echo "== lintian"
lintian --fail-on error --display-info "$deb"
