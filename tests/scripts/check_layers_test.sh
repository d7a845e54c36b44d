#!/usr/bin/env bash
# scripts/check-layers.sh against a small tree of its own: the tree as it stands passes, and each
# include that points the wrong way, written in any of the forms the compiler accepts, fails it
# with the including file named.
set -euo pipefail
top=$(cd "$(dirname "$0")/../.." && pwd)
script=$top/scripts/check-layers.sh
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cd "$work"
git init -q .
mkdir -p platform/core platform/os runtime/errors runtime/net runtime/connection include/ostrana \
         sql sqlite tests/peer tests/support
echo '#pragma once'                                  >platform/core/Base.h
echo '#include "platform/core/Base.h"'               >platform/os/Socket.h
echo '#include "platform/core/Base.h"'               >runtime/errors/Errors.h
echo '#include "runtime/errors/Errors.h"'            >runtime/net/Stream.h
echo '#include "runtime/net/Stream.h"'               >include/ostrana/Client.h
printf '#include "ostrana/Client.h"\n#include <vector>\n#include "ostrana/Version.h"\n' \
                                                     >runtime/connection/Connection.h
echo '#include "runtime/connection/Connection.h"'    >sql/Sql.h
echo '#include "runtime/connection/Connection.h"'    >sqlite/Sqlite.h
echo '#pragma once'                                  >tests/peer/wire.h
echo '#include "wire.h"'                             >tests/peer/peer.cpp
echo '#include "runtime/net/Stream.h"'               >tests/support/fixture.h
# The project's Architecture section, whose table must name the layers in the script's order.
sed -n '/^## Architecture/,/^## /p' "$top/README.md" >README.md
cp README.md README.good

failed=0
bash "$script" "$work" >out 2>&1 || { echo "FAIL: the clean tree is refused:"; cat out; failed=1; }

# Each case: the file written, its include line, and what the report must name.
cases=(
  'runtime/net/Up.h|#include "runtime/connection/Connection.h"|net may not include connection'
  'runtime/net/Up.h|#  include "runtime/connection/Connection.h"|net may not include connection'
  'runtime/net/Up.h|	#	include	"runtime/connection/Connection.h"|net may not include connection'
  'runtime/net/Up.h|#include <runtime/connection/Connection.h>|net may not include connection'
  'runtime/net/Up.h|#include <ostrana/Client.h>|net may not include api'
  'runtime/net/Up.h|#include "../connection/Connection.h"|net may not include connection'
  'runtime/net/Up.h|#include "./../connection/Connection.h"|net may not include connection'
  'platform/core/Up.h|#include "../../runtime/errors/Errors.h"|platform may not include errors'
  'include/ostrana/Up.h|#include "../../runtime/connection/Connection.h"|api may not include connection'
  'runtime/net/Up.inl|#include "runtime/connection/Connection.h"|net may not include connection'
  'runtime/net/Up.cxx|#include "runtime/connection/Connection.h"|net may not include connection'
  'runtime/net/up two.h|#include "runtime/connection/Connection.h"|net may not include connection'
  'sqlite/Up.h|#include "sql/Sql.h"|sqlite may not include sql'
  'runtime/net/Up.h|#include "tests/support/fixture.h"|is in no layer of the library'
  'runtime/newfolder/New.h|#include "runtime/errors/Errors.h"|its folder is in no layer'
  'tests/peer/Up.h|#include "runtime/net/Stream.h"|the test peer includes nothing outside'
  'tests/peer/Up.h|#include <runtime/net/Stream.h>|the test peer includes nothing outside'
  'tests/peer/Up.h|#include "../support/fixture.h"|the test peer includes nothing outside'
)
for entry in "${cases[@]}"; do
  IFS='|' read -r file line expected <<<"$entry"
  mkdir -p "$(dirname "$file")"
  printf '%s\n' "$line" >"$file"
  if bash "$script" "$work" >out 2>&1; then
    echo "FAIL: $file with '$line' passes"; failed=1
  elif ! grep -qF "$file: " out || ! grep -qF "$expected" out; then
    echo "FAIL: $file with '$line' is not reported as '$expected':"; cat out; failed=1
  fi
  rm -f "$file"
  rmdir runtime/newfolder 2>/dev/null || true
done

# README tables that disagree with the script's order (a sed edit of the good one @ what it
# does): two rows swapped, a row lost, a folder renamed. Each is refused, with the README named.
readme_cases=(
  '/^| `runtime\/text\/`/{h;d};/^| `runtime\/remote\/`/G@swapped rows'
  '/^| `runtime\/locks\/`/d@a lost row'
  's/^| `schema\/`, `fields\/`/| `fields\/`, `schema\/`/@two folders of one row swapped'
  's/^| `sql\/`/| `sql2\/`/@a renamed folder'
)
for entry in "${readme_cases[@]}"; do
  IFS='@' read -r edit what <<<"$entry"
  sed "$edit" README.good >README.md
  if cmp -s README.md README.good; then
    echo "FAIL: the README case '$what' changed nothing"; failed=1
  elif bash "$script" "$work" >out 2>&1; then
    echo "FAIL: a README table with $what passes"; failed=1
  elif ! grep -qF "README.md: its Architecture table" out; then
    echo "FAIL: a README table with $what is not reported:"; cat out; failed=1
  fi
done
rm -f README.md
if bash "$script" "$work" >out 2>&1; then
  echo "FAIL: a tree without README.md passes"; failed=1
fi
cp README.good README.md

if ((failed)); then exit 1; fi
echo "check-layers: ${#cases[@]} wrong includes and ${#readme_cases[@]} README orders refused, the clean tree passes"
