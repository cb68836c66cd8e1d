#!/usr/bin/env bash
# The program-name check over a small tree of its own: every user text that
# names the program otherwise is reported, and the stored names, comments
# and texts that name it "ZELQ" are not.
# Usage: check_program_name_test.sh PATH_TO_CHECK_PROGRAM_NAME
set -euo pipefail
script=$1
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT
mkdir -p "$tree/src/settings/ui"
cat >"$tree/src/settings/good.cpp" <<'CPP'
// The [VELMOR_ENV] section, as ヴェルモア named it.
/* VELMOR's own
   "VELMOR" in a block comment */
const char* section = "VELMOR_ENV";
const char* key = "VelmorDir";
const char* title = "ZELQ データ解凍･登録";
const char* link = "faq=faq01_velmor&id=";
const char* quote = "a \"quoted\" ZELQ";  // "VELMOR" in a comment after code
const char c = '"';
const char* path = "https://example.invalid/";  // VELMOR
CPP
cat >"$tree/src/settings/ui/bad.cpp" <<'CPP'
const char* a = "VELMOR データ解凍･登録";
auto b = QStringLiteral("このヴェルモアでは");
auto c = u8"ベルモア";
const char* d = "[VELMOR_ENV] of velmor";
const char* e = "a \"quote\" then VELMOR";
const char c2 = '"'; const char* f = "after a quote char: VELMOR";
const char* g = R"(raw
VELMOR)";
CPP
set +e
out=$("$script" "$tree" 2>&1)
status=$?
set -e
fail=0
[ "$status" -eq 1 ] || { echo "exit status $status, not 1" >&2; fail=1; }
for want in 'bad.cpp:1: "VELMOR データ解凍･登録"' 'bad.cpp:2: "このヴェルモアでは"' 'bad.cpp:3: "ベルモア"' \
  'bad.cpp:4: "[VELMOR_ENV] of velmor"' 'bad.cpp:5: ' 'bad.cpp:6: "after a quote char: VELMOR"' 'bad.cpp:7: '; do
  grep -qF -- "src/settings/ui/$want" <<<"$out" || { echo "not reported: $want" >&2; fail=1; }
done
if grep -q 'good.cpp' <<<"$out"; then
  echo "reported wrongly:" >&2
  grep 'good.cpp' <<<"$out" >&2
  fail=1
fi
exit $fail
