#!/usr/bin/env bash
# Holds every include of the library, quoted or in angle brackets, to the order of its layers: a
# file may include its own layer and the layers below it, never one above it, one that the order
# does not relate, or a file of the project outside the layers (tests/, build output). A file in
# a folder that the table does not name fails too, and so does a README whose Architecture table
# lists the folders in another order than the table below. Prints each include that points the wrong
# way and fails when there is any.
#   scripts/check-layers.sh [TOP]      (default: the project this script belongs to)
set -euo pipefail
cd "${1:-$(dirname "$0")/..}"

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

# README's Architecture table states the same order for readers: the folders in the first
# cells of its rows, read top-down, must be the folders above in the same order.
script_folders=()
for line in "${layers[@]}"; do
  rest=${line#*: }
  script_folders+=(${rest%% only:*})
done
readme_folders=()
if [[ -f README.md ]]; then
  readme_folders=($(sed -n '/^## Architecture/,/^## /{s/^| *\([^|]*\)|.*/\1/p}' README.md |
                      grep -o '`[^`]*/`' | tr -d '`' | sed 's:/$::'))
fi
if [[ "${readme_folders[*]:-}" != "${script_folders[*]}" ]]; then
  echo "README.md: its Architecture table names the folders as: ${readme_folders[*]:-(none)}" >&2
  echo "check-layers: the README and this script disagree; this script's order: ${script_folders[*]}" >&2
  exit 1
fi

# The layer of a path: its longest folder prefix in the table ("" when it is in none).
layer_of() {
  local path=$1 best="" best_len=0 f
  for f in "${!folder_layer[@]}"; do
    if [[ $path == "$f"/* && ${#f} -gt $best_len ]]; then best=${folder_layer[$f]}; best_len=${#f}; fi
  done
  printf '%s' "$best"
}

# The project file an include names, as the compiler finds it, relative to the top and with
# "." and ".." taken out; nothing when it names no file of the project (a system header, the
# generated version header). A quoted name is looked up beside the including file first; both
# forms then from the top ("runtime/net/X.h") and from include/ ("ostrana/X.h").
resolve() {
  local from=$1 form=$2 target=$3 candidate
  local candidates=("$target" "include/$target")
  [[ $form == '"' ]] && candidates=("$(dirname "$from")/$target" "${candidates[@]}")
  for candidate in "${candidates[@]}"; do
    [[ -f $candidate ]] || continue
    case /$candidate/ in
      */./* | */../* | *//*) realpath -m --relative-to=. -- "$candidate" ;;
      *) printf '%s\n' "$candidate" ;;
    esac
    return
  done
}

# Each include of a file as 'FORM NAME' lines (FORM is " or <); "#  include" and tabs count.
includes_of() {
  sed -n 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*\(["<]\)\([^">]*\)[">].*/\1 \2/p' "$1"
}

sources='\.(h|hh|hpp|hxx|inl|ipp|tpp|c|cc|cpp|cxx)$'
bad=0
while IFS= read -r file; do
  from_layer=$(layer_of "$file")
  if [[ -z $from_layer ]]; then
    echo "$file: its folder is in no layer of the table"
    bad=1
    continue
  fi
  while IFS=' ' read -r form target; do
    path=$(resolve "$file" "$form" "$target")
    [[ -n $path ]] || continue
    to_layer=$(layer_of "$path")
    if [[ -z $to_layer ]]; then
      echo "$file: includes $form$target: $path is in no layer of the library"
      bad=1
    elif [[ ${allowed[$from_layer]} != *" $to_layer "* ]]; then
      echo "$file: includes $form$target: $from_layer may not include $to_layer"
      bad=1
    fi
  done < <(includes_of "$file")
done < <(git ls-files -co --exclude-standard -- platform runtime include schema fields sql sqlite reports \
           | grep -E "$sources")

# The test peer speaks the wire on its own: it includes nothing outside tests/peer.
while IFS= read -r file; do
  while IFS=' ' read -r form target; do
    path=$(resolve "$file" "$form" "$target")
    if [[ -n $path && $path != tests/peer/* ]]; then
      echo "$file: includes $form$target: the test peer includes nothing outside tests/peer"
      bad=1
    fi
  done < <(includes_of "$file")
done < <(git ls-files -co --exclude-standard -- tests/peer | grep -E "$sources")

if ((bad)); then
  echo "check-layers: includes point the wrong way (order: ${names[*]})" >&2
  exit 1
fi
echo "check-layers: every include points down (${names[*]})"
