#!/usr/bin/env bash
# Holds every #include "..." of the library to the order of its layers: a file may include its
# own layer and the layers below it, never one above it or one that the order does not relate.
# Prints each include that points the wrong way and fails when there is any.
set -euo pipefail
cd "$(dirname "$0")/.."

# The layers, bottom-up: each line is "name: folders". A layer may include what stands on the
# lines above it, except where its own line says "only:" with the layers it stands on.
layers=(
  "platform: platform"
  "errors: runtime/errors"
  "locks: runtime/locks"
  "net: runtime/net"
  "api: include/ostrana"
  "packets: runtime/packets"
  "text: runtime/text"
  "remote: runtime/remote"
  "rows: runtime/rows"
  "notify: runtime/notify"
  "discovery: runtime/discovery"
  "connection: runtime/connection"
  "locale: runtime/locale"
  "objects: schema fields"
  "sql: sql"
  "sqlite: sqlite only: platform errors locks net api packets text remote rows notify discovery connection locale"
  "reports: reports only: platform errors locks net api packets text remote rows notify discovery connection locale objects sql"
)

declare -A folder_layer=() allowed=()
names=()
for line in "${layers[@]}"; do
  name=${line%%:*}
  rest=${line#*: }
  folders=${rest%% only:*}
  for f in $folders; do folder_layer[$f]=$name; done
  if [[ $rest == *" only:"* ]]; then
    allowed[$name]=" $name ${rest#* only: } "
  else
    allowed[$name]=" $name ${names[*]:-} "
  fi
  names+=("$name")
done

# The layer of a path: its longest folder prefix in the table ("" when it is in none).
layer_of() {
  local path=$1 best="" best_len=0 f
  for f in "${!folder_layer[@]}"; do
    if [[ $path == "$f"/* && ${#f} -gt $best_len ]]; then best=${folder_layer[$f]}; best_len=${#f}; fi
  done
  printf '%s' "$best"
}

# An include names a file from the project's top ("runtime/net/X.h"), from include/ ("ostrana/X.h")
# or, failing both, from the including file's own folder.
resolve() {
  local from=$1 target=$2
  if [[ -e $target ]]; then printf '%s' "$target"
  elif [[ -e include/$target ]]; then printf '%s' "include/$target"
  else printf '%s' "$(dirname "$from")/$target"
  fi
}

bad=0
while IFS= read -r file; do
  from_layer=$(layer_of "$file")
  [[ -n $from_layer ]] || continue
  while IFS= read -r target; do
    path=$(resolve "$file" "$target")
    to_layer=$(layer_of "$path")
    [[ -n $to_layer ]] || continue
    if [[ ${allowed[$from_layer]} != *" $to_layer "* ]]; then
      echo "$file: includes \"$target\": $from_layer may not include $to_layer"
      bad=1
    fi
  done < <(sed -n 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"\([^"]*\)".*/\1/p' "$file")
done < <(git ls-files -co --exclude-standard -- platform runtime include schema fields sql sqlite reports \
           | grep -E '\.(h|hpp|cpp|cc)$')

# The test peer speaks the wire on its own: it includes nothing of the library.
while IFS= read -r file; do
  if grep -qE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"(platform|runtime|ostrana|schema|fields|sql|sqlite|reports)/' "$file"; then
    echo "$file: the test peer includes the library"
    bad=1
  fi
done < <(git ls-files -co --exclude-standard -- tests/peer | grep -E '\.(h|cpp|cc)$')

if ((bad)); then
  echo "check-layers: includes point the wrong way (order: ${names[*]})" >&2
  exit 1
fi
echo "check-layers: every include points down (${names[*]})"
