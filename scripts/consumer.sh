#!/usr/bin/env bash
# Builds an application against the installed library, as a user would: installs the build into
# a temporary prefix, checks that every installed header compiles on its own from that prefix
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

# Only what carries OSTRANA_EXPORT is visible: the string factory's class and the reply reader
# are in the client library, but not among its dynamic symbols.
client_lib=$prefix/lib/libostrana_client.so
nm -C "$client_lib" >"$work/symbols"
nm -DC --defined-only "$client_lib" >"$work/exports"
for name in 'zel::OC_StringFactory::' 'zel::PacketRcv::'; do
  grep -qF " $name" "$work/symbols" || { echo "consumer: no $name in $client_lib" >&2; exit 1; }
  if grep -qF " $name" "$work/exports"; then
    echo "consumer: $client_lib exports $name, which no application calls" >&2; exit 1
  fi
done
echo "consumer: the client library exports its entry points, not its internals"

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
