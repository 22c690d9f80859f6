#!/usr/bin/env bash
# Fails when a source file of one layer includes a header of a layer it may not use. The
# layers, lowest first: rdm, link, model, sim, rig, utils, check, controller, app (see HACKING.md).
# Tests, benchmarks and fuzz targets may use anything and are not checked.
set -uo pipefail
root="${1:?source root}"
cd "$root" || exit 2

# layer -> the folders its includes may name
declare -A allowed=(
  [rdm]="rdm"
  [link]="link rdm"
  [model]="model rdm"
  [sim]="sim rdm"
  [rig]="rig sim model rdm"
  [utils]="utils model rdm"
  [check]="check link rdm"
  [controller]="controller check link model rdm rig utils"
  [app]="app controller check utils rig sim model link rdm"
)
# Two edges below the model and the simulator that the order allows: the simulator stands
# behind the link's seams (it implements the USB port, reads the link clock and answers the
# interface's own request codes and identity block, which are the bus's wire format), and the
# model names the link's one instance to post its requests to by slot name.
seams="link/usbport.h link/linkclock.h link/zt460.h link/identityscrambler.h link/usbtransfercost.h"
linkinstance="link/zt460.h"

status=0
for layer in "${!allowed[@]}"; do
  [ -d "$layer" ] || continue
  while IFS=: read -r file line header; do
    folder="${header%%/*}"
    ok=0
    for a in ${allowed[$layer]}; do [ "$folder" = "$a" ] && ok=1; done
    if [ "$layer" = sim ]; then
      for s in $seams; do [ "$header" = "$s" ] && ok=1; done
    fi
    [ "$layer" = model ] && [ "$header" = "$linkinstance" ] && ok=1
    if [ "$ok" -eq 0 ]; then
      echo "$file:$line: the $layer layer includes $header"
      status=1
    fi
  done < <(grep -rnoE '^#include "[a-z]+/[^"]+"' --include='*.h' --include='*.cpp' "$layer" \
             | sed -E 's/#include "([^"]+)"/\1/')
done
exit $status
