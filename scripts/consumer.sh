#!/usr/bin/env bash
# Builds an application against the installed library, as a user would: installs the build into
# a temporary prefix, checks that the client library exports what the installed headers declare
# and nothing else, that every installed header compiles on its own from that prefix
# and that the example client needs no other, builds examples/consumer once through
# find_package(Ostrana) and once through pkg-config (ostrana.pc), checks that a project adding
# the library with add_subdirectory keeps its build type and gets no tests, and runs both
# consumer builds against the bundled test peer when it is built.
#   scripts/consumer.sh [BUILD_DIR]      (default: build; configured and built when needed)
set -euo pipefail
cd "$(dirname "$0")/.."

build_dir=${1:-build}
work=$(mktemp -d)
prefix=$work/prefix
peer_pid=
cleanup() {
  if [[ -n $peer_pid ]]; then kill "$peer_pid" 2>/dev/null || true; wait "$peer_pid" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap cleanup EXIT

jobs=$(nproc)
[[ -f $build_dir/CMakeCache.txt ]] || cmake -S . -B "$build_dir" >/dev/null
cmake --build "$build_dir" -j "$jobs" --target ostrana_shared ostrana_client
cmake --install "$build_dir" --prefix "$prefix" >/dev/null
echo "consumer: installed into $prefix"

# Only the API is visible. Every symbol that the client library exports is named by the installed
# headers: each part of its qualified name (namespace, class, function; a typeinfo or vtable
# stands for its class) is a word of those headers. The standard library's own symbols are not
# ours; InitBackpointers is the entry point that a host finds by name; a class of the shared
# runtime whose typeinfo the client emits as well is the shared library's.
client_lib=$prefix/lib/libostrana_client.so
shared_lib=$prefix/lib/libostrana_shared.so
find "$prefix/include/ostrana" -name '*.h' -exec grep -ohE '[A-Za-z_][A-Za-z0-9_]*' {} + |
  sort -u >"$work/header-words"
# The shared library's classes: the owners of its exported members.
{ echo InitBackpointers; nm -DC --defined-only "$shared_lib" | cut -d' ' -f3- |
    sed -nE 's/^(zel::[^(]*)::[^:(]+(\(.*)?$/\1/p'; } | sort -u >"$work/allowed"
nm -DC --defined-only "$client_lib" | cut -d' ' -f3- |
  awk -v words="$work/header-words" -v allowed="$work/allowed" '
    BEGIN {
      while ((getline w < words) > 0) known[w] = 1
      while ((getline w < allowed) > 0) ok[w] = 1
    }
    !($0 in ok) {
      name = $0
      if (sub(/^(typeinfo name for|typeinfo for|vtable for|VTT for|construction vtable for) /, "", name) &&
          name in ok) next
      sub(/^(non-virtual thunk to|virtual thunk to|covariant return thunk to|guard variable for) /, "", name)
      if (name ~ /^std::/) next
      sub(/\(.*/, "", name)
      gsub(/\[abi:[^]]*\]/, "", name)
      while (gsub(/<[^<>]*>/, "", name)) {}
      n = split(name, parts, "::")
      for (i = 1; i <= n; i++) {
        part = parts[i]
        sub(/^~/, "", part)
        if (part != "" && part !~ /^operator/ && !(part in known)) { print; next }
      }
    }' | sort -u >"$work/internal-exports"
if [[ -s $work/internal-exports ]]; then
  echo "consumer: $client_lib exports what no installed header declares:" >&2
  cat "$work/internal-exports" >&2
  exit 1
fi
echo "consumer: the client library exports what the installed headers declare, nothing else"

# The other way round: a function that an installed header declares at namespace scope and
# that either library defines is exported, else an application that calls it fails to link.
# (Such a function left hidden stays a local symbol of the library.)
find "$prefix/include/ostrana" -name '*.h' -exec grep -hE '^[A-Za-z_[]' {} + |
  grep -oE '\b[A-Za-z_][A-Za-z0-9_]*\(' | tr -d '(' | sort -u >"$work/declared-functions"
for lib in "$client_lib" "$shared_lib"; do
  nm -C "$lib" | awk '$2 == "t" { $1 = ""; $2 = ""; sub(/^  /, ""); print }' |
    grep -vF '[clone ' | sed -nE 's/^zel::([a-z]+::)*([A-Za-z_][A-Za-z0-9_]*)\(.*/\2 &/p' |
    awk -v declared="$work/declared-functions" '
      BEGIN { while ((getline w < declared) > 0) known[w] = 1 }
      $1 in known { sub(/^[^ ]* /, ""); print }' >"$work/hidden-api"
  if [[ -s $work/hidden-api ]]; then
    echo "consumer: $lib hides functions that the installed headers declare:" >&2
    cat "$work/hidden-api" >&2
    exit 1
  fi
done
echo "consumer: every function that the installed headers declare is exported"

# Each installed header on its own, with nothing but the prefix on the include path.
export PKG_CONFIG_PATH=$prefix/lib/pkgconfig
read -ra cflags < <(pkg-config --cflags ostrana)
find "$prefix/include/ostrana" -name '*.h' -printf '%P\n' | sort |
  xargs -P "$jobs" -I{} sh -c 'cd "$0" && printf "#include \"ostrana/{}\"\n" |
    g++ -std=c++20 -fsyntax-only -Wall -Wextra -Wpedantic -Werror "$@" -x c++ - ||
    { echo "consumer: {} does not compile on its own" >&2; exit 255; }' "$work" "${cflags[@]}"
echo "consumer: every installed header compiles on its own"

# The example client names the library by its ostrana/ headers alone, and compiles with the
# prefix for the library and only tests/peer of the tree, for the bundled peer that it starts:
# a library header it took from the tree would not be found.
if grep -nE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' examples/example_client.cpp examples/consumer/main.cpp |
     grep -vE '"(ostrana|tests/peer)/'; then
  echo "consumer: the examples include library headers other than ostrana/ ones" >&2; exit 1
fi
mkdir -p "$work/peer-only"
ln -s "$PWD/tests" "$work/peer-only/tests"
(cd "$work" && g++ -std=c++20 -fsyntax-only -Wall -Wextra -Wpedantic -Werror "${cflags[@]}" \
   -I"$work/peer-only" "$OLDPWD/examples/example_client.cpp")
echo "consumer: the example client includes installed headers only"

# Through find_package: the consumer's own CMake project, pointed at the prefix.
cmake -S examples/consumer -B "$work/with-cmake" -DCMAKE_PREFIX_PATH="$prefix" >/dev/null
cmake --build "$work/with-cmake" -j "$jobs" >/dev/null
echo "consumer: built through find_package(Ostrana)"

# Through pkg-config: the README's link line.
g++ -std=c++20 -Wall -Wextra -Wpedantic -Werror examples/consumer/main.cpp -o "$work/with-pkg-config" \
  $(pkg-config --cflags --libs ostrana) -Wl,-rpath,"$prefix/lib"
echo "consumer: built through pkg-config (ostrana.pc)"

# Through add_subdirectory: the parent keeps its (empty) build type, and neither tests nor
# benchmarks are configured.
mkdir -p "$work/parent"
cat >"$work/parent/CMakeLists.txt" <<PARENT
cmake_minimum_required(VERSION 3.25)
project(parent LANGUAGES CXX)
add_subdirectory("$PWD" ostrana)
add_executable(app "$PWD/examples/consumer/main.cpp")
target_link_libraries(app PRIVATE Ostrana::client)
PARENT
cmake -S "$work/parent" -B "$work/parent/build" >/dev/null
if grep -q '^CMAKE_BUILD_TYPE:[A-Z]*=.' "$work/parent/build/CMakeCache.txt"; then
  echo "consumer: the library set the build type of the project that added it" >&2; exit 1
fi
cmake --build "$work/parent/build" --target help >"$work/parent/targets"
if grep -qE '_tests$|_bench$' "$work/parent/targets"; then
  echo "consumer: the library configured its tests in the project that added it" >&2; exit 1
fi
echo "consumer: added through add_subdirectory without tests and with the parent's build type"

peer=$build_dir/tests/ostrana-test-peer
if [[ ! -x $peer ]]; then
  echo "consumer: $peer is not built; not running the consumer"
  exit 0
fi

# A port that nothing answers on, then the peer on it; each wait is bounded.
start_peer() {
  local port attempt
  for attempt in 1 2 3 4 5 6 7 8 9 10; do
    port=$((20000 + RANDOM % 40000))
    if (exec 3<>"/dev/tcp/127.0.0.1/$port") 2>/dev/null; then continue; fi
    "$peer" --port "$port" >"$work/peer.log" 2>&1 &
    peer_pid=$!
    for _ in $(seq 100); do  # 10 seconds at most
      if (exec 3<>"/dev/tcp/127.0.0.1/$port") 2>/dev/null; then echo "$port"; return 0; fi
      kill -0 "$peer_pid" 2>/dev/null || break
      sleep 0.1
    done
    kill "$peer_pid" 2>/dev/null || true
    wait "$peer_pid" 2>/dev/null || true
    peer_pid=
  done
  echo "consumer: the test peer did not start:" >&2
  cat "$work/peer.log" >&2
  return 1
}
start_peer >"$work/port"
port=$(cat "$work/port")
echo "consumer: test peer on 127.0.0.1:$port"
timeout 60 "$work/with-cmake/ostrana_consumer" 127.0.0.1 "$port"
timeout 60 "$work/with-pkg-config" 127.0.0.1 "$port"
echo "consumer: both builds talked to the test peer"
