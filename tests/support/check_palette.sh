#!/usr/bin/env bash
# Fails when a QML document or script of gui/ other than the palette (gui/style/Palette.qml)
# spells a colour: a "#rgb"/"#rrggbb"/"#aarrggbb" string, a colour name in quotes, or a colour
# made with Qt.rgba, Qt.rgb, Qt.hsla or Qt.hsva. The pages and the kit name a role instead.
set -uo pipefail
root="${1:?source root}"
cd "$root" || exit 2

names='white|black|transparent|red|green|blue|yellow|orange|gray|grey|darkgray|darkgrey|lightgray|lightgrey|cyan|magenta'
found=$(grep -rnE --include='*.qml' --include='*.js' \
          -e "[\"'](#[0-9a-fA-F]{3}|#[0-9a-fA-F]{6}|#[0-9a-fA-F]{8})[\"']" \
          -e "[\"'](${names})[\"']" \
          -e 'Qt\.(rgba|rgb|hsla|hsva)\(' \
          gui | grep -v '^gui/style/Palette\.qml:')
if [ -n "$found" ]; then
  echo "colours spelt outside gui/style/Palette.qml; name a role of the palette instead:"
  echo "$found"
  exit 1
fi
exit 0
