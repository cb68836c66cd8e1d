#!/usr/bin/env bash
# The layer check over a small tree of its own: every include it must refuse
# is named, and the includes it must let through are not.
# Usage: check_layers_test.sh PATH_TO_CHECK_LAYERS
set -euo pipefail
script=$1
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT
mkdir -p "$tree/scripts" "$tree/src/foundation" "$tree/src/store/ui" "$tree/src/app" "$tree/src/tools"
cp "$script" "$tree/scripts/check-layers"
cat >"$tree/src/store/good.cpp" <<'CPP'
#include "store/good.h"
#include <string>
#include <QMenu>
#include <gtest/gtest.h>
#include "foundation/x.h"
#include <foundation/y.h>
CPP
cat >"$tree/src/store/ui/good_window.cpp" <<'CPP'
#include "store/ui/good_window.h"
CPP
cat >"$tree/src/tools/main.cpp" <<'CPP'
#include "app/tvlm.h"
#include <app/tvlm.h>
CPP
cat >"$tree/src/store/bad.cpp" <<'CPP'
#include "app/tvlm.h"
#include <app/tvlm.h>
#  include   <intake/intake_state.h>
#include "foundation/../app/tvlm.h"
#include <foundation/../../secret.h>
#include "../app/tvlm.h"
#include <devtools/season_generator.h>
#include <store/ui/good_window.h>
CPP
set +e
out=$("$tree/scripts/check-layers" 2>&1)
status=$?
set -e
fail=0
expect() {
  if ! grep -qF -- "$1" <<<"$out"; then
    echo "not reported: $1" >&2
    fail=1
  fi
}
[ "$status" -eq 1 ] || { echo "exit status $status, not 1" >&2; fail=1; }
expect 'src/store/bad.cpp:1:#include "app/tvlm.h"   <- includes from a higher layer (app)'
expect 'src/store/bad.cpp:2:#include <app/tvlm.h>   <- includes from a higher layer (app)'
expect 'src/store/bad.cpp:3:#  include   <intake/intake_state.h>   <- includes from a higher layer (intake)'
expect 'src/store/bad.cpp:4:#include "foundation/../app/tvlm.h"   <- includes a path with ".."'
expect 'src/store/bad.cpp:5:#include <foundation/../../secret.h>   <- includes a path with ".."'
expect 'src/store/bad.cpp:6:#include "../app/tvlm.h"   <- includes a path with ".."'
expect 'src/store/bad.cpp:7:#include <devtools/season_generator.h>   <- includes from above every layer'
expect 'src/store/bad.cpp:8:#include <store/ui/good_window.h>   <- core file includes a ui header'
if grep -qE 'good\.cpp|good_window\.cpp|tools/main' <<<"$out"; then
  echo "reported a good include:" >&2
  grep -E 'good\.cpp|good_window\.cpp|tools/main' <<<"$out" >&2
  fail=1
fi
[ "$fail" -eq 0 ] || { echo "$out" >&2; exit 1; }
echo "check-layers: every case as expected"
