#!/usr/bin/env bash
# Builds the Debian package from the build tree, checks what it declares and holds, unpacks it
# into a scratch root and starts the unpacked program on the simulated interface.
#   check_package.sh BUILD_DIR SCRATCH_DIR GUI_DIR QML_DIR
# GUI_DIR holds the program's QML documents, QML_DIR is where Qt keeps its QML modules.
set -euo pipefail
build="$1"
scratch="$2"
gui="$3"
qmlroot="$4"
here="$(cd "$(dirname "$0")" && pwd)"
rm -rf "$scratch"
mkdir -p "$scratch"

fail() { echo "FAIL: $*"; exit 1; }

(cd "$build" && cpack -G DEB -B "$scratch/cpack" >"$scratch/cpack.log" 2>&1) \
  || { cat "$scratch/cpack.log"; fail "cpack -G DEB failed"; }
debs=("$scratch"/cpack/zt460_*.deb)
[ -f "${debs[0]}" ] || fail "no zt460_*.deb made"
deb="${debs[0]}"
echo "package: $(basename "$deb")"

# Debian's package checker, pedantic and with its informational tags: no error, no warning and,
# for a hardened build (ZT460_HARDENED=1; not the Debug, sanitizer and fuzz builds), nothing
# about the hardening of the program.
lintian_out="$(lintian --pedantic -I "$deb" 2>&1 | grep -v 'running with root privileges' || true)"
echo "$lintian_out"
if grep -Eq '^[EW]: ' <<<"$lintian_out"; then
  fail "lintian reports errors or warnings"
fi
if [ "${ZT460_HARDENED:-1}" = 1 ] && grep -q 'hardening' <<<"$lintian_out"; then
  fail "lintian reports hardening tags"
fi

# What the program needs at run time: the libraries it links and the QML modules it imports.
depends="$(dpkg-deb -f "$deb" Depends)"
for needed in libusb-1.0-0 libqt5core5a libqt5gui5 libqt5qml5 libqt5quick5 \
              qml-module-qtquick2 qml-module-qtquick-window2 qml-module-qtquick-controls2 \
              qml-module-qtquick-templates2 qml-module-qtquick-layouts; do
  grep -Eq "(^|, )$needed( |,|$)" <<<"$depends" || fail "Depends lacks $needed: $depends"
done
# Its images are PNGs made at build time: no SVG renderer, nor the widgets library it brings.
for unneeded in libqt5svg5 libqt5widgets5; do
  ! grep -Eq "(^|, )$unneeded( |,|$)" <<<"$depends" || fail "Depends names $unneeded: $depends"
done

# What the program uses when it is there: the desktop's applications for the manual, and Qt's
# Polish catalogues, without which Qt's own words stay English in the Polish program.
recommends="$(dpkg-deb -f "$deb" Recommends)"
for wanted in xdg-utils qttranslations5-l10n; do
  grep -Eq "(^|, )$wanted( |,|$)" <<<"$recommends" || fail "Recommends lacks $wanted: $recommends"
done

# Every QML module the documents import is loaded at run time, so its Debian package must be
# named. Qt looks for a module in a folder with the major version on one of its parts (QtQuick.2,
# QtQuick/Controls.2), then without.
find_qmldir() {
  local path="${1//.//}" major="${2%%.*}" i j candidate part
  local -a parts
  IFS=/ read -ra parts <<<"$path"
  for ((i = ${#parts[@]} - 1; i >= 0; i--)); do
    candidate=""
    for ((j = 0; j < ${#parts[@]}; j++)); do
      part="${parts[j]}"
      [ "$j" -eq "$i" ] && part="$part.$major"
      candidate="$candidate/$part"
    done
    [ -f "$qmlroot$candidate/qmldir" ] && { echo "$qmlroot$candidate/qmldir"; return; }
  done
  [ -f "$qmlroot/$path/qmldir" ] && echo "$qmlroot/$path/qmldir"
}
imports="$(grep -rhoE '^[[:space:]]*import[[:space:]]+Qt[A-Za-z.]*[[:space:]]+[0-9.]+' "$gui" \
           | awk '{print $2, $3}' | sort -u)"
[ -n "$imports" ] || fail "no QML imports found in $gui"
while read -r module version; do
  qmldir="$(find_qmldir "$module" "$version")"
  [ -n "$qmldir" ] || fail "QML module $module $version is not under $qmlroot"
  owner="$(dpkg -S "$qmldir" | cut -d: -f1)"
  grep -Eq "(^|, )$owner( |,|$)" <<<"$depends" || fail "Depends lacks $owner (import $module)"
done <<<"$imports"

dpkg -x "$deb" "$scratch/root"
root="$scratch/root"
for file in usr/bin/zt460 \
            usr/share/applications/zt460.desktop \
            usr/share/metainfo/pl.kovo.zt460.metainfo.xml \
            usr/share/icons/hicolor/scalable/apps/zt460.svg \
            usr/lib/udev/rules.d/60-zt460.rules \
            usr/share/zt460/manual/ZT460_M_EN_1-3.pdf \
            usr/share/zt460/manual/ZT460_M_PL_1-3.pdf \
            usr/share/doc/zt460/copyright \
            usr/share/doc/zt460/changelog.gz \
            usr/share/doc/zt460/rig-format.md \
            usr/share/doc/zt460/examples/builtin.json \
            usr/share/man/man1/zt460.1.gz \
            usr/share/man/pl/man1/zt460.1.gz; do
  [ -s "$root/$file" ] || fail "the package lacks /$file"
done
strays="$(dpkg-deb -c "$deb" | awk '{print $6}' | grep -Ev '^\./usr/(bin|lib/udev|share)/|^\./(usr/(lib/)?)?$' || true)"
[ -z "$strays" ] || fail "files outside the expected folders: $strays"

desktop="$root/usr/share/applications/zt460.desktop"
desktop-file-validate "$desktop" || fail "desktop-file-validate"
appstreamcli validate --no-net "$root/usr/share/metainfo/pl.kovo.zt460.metainfo.xml" \
  || fail "appstreamcli validate"
grep -qx 'Exec=zt460' "$desktop" || fail "the desktop entry does not start zt460"
grep -qx 'Icon=zt460' "$desktop" || fail "the desktop entry's icon is not zt460"
grep -q '^Comment\[pl\]=' "$desktop" || fail "the desktop entry has no Polish comment"

# The seat's user gets the interface: a uaccess tag for 16C0:0786, set before
# 73-seat-late.rules turns tags into access rights.
rule="$root/usr/lib/udev/rules.d/60-zt460.rules"
grep -v '^#' "$rule" | grep -q 'ATTR{idVendor}=="16c0"' || fail "udev rule: vendor"
grep -v '^#' "$rule" | grep -q 'ATTR{idProduct}=="0786"' || fail "udev rule: product"
grep -v '^#' "$rule" | grep -q 'TAG+="uaccess"' || fail "udev rule: uaccess"

# The manuals name where the rig format and the rig to start from are installed.
for manual in "$root"/usr/share/zt460/manual/*.pdf; do
  for named in /usr/share/doc/zt460/rig-format.md /usr/share/doc/zt460/examples/builtin.json; do
    pdftotext "$manual" - | tr -d '\n' | grep -qF "$named" || fail "$(basename "$manual") does not name $named"
  done
done
# The installed example is a rig the program runs on.
RUN_SECONDS=4 "$here/run_and_close.sh" "$root/usr/bin/zt460" \
  --simulate="$root/usr/share/doc/zt460/examples/builtin.json"
RUN_SECONDS=4 "$here/run_and_close.sh" "$root/usr/bin/zt460" --simulate
echo "package checked"
