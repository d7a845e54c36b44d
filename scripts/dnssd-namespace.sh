#!/usr/bin/env bash
# A DNS-SD daemon for the discovery tests that no multicast can leave: a network namespace
# whose only interface is loopback (multicast on), a system D-Bus when none runs, avahi-daemon
# inside the namespace on lo only, and one service published there. Needs root.
#   eval "$(scripts/dnssd-namespace.sh start)"   starts it all; prints the variables the test reads
#   scripts/dnssd-namespace.sh stop              stops everything that start started
set -euo pipefail

netns=ostrana-dnssd
state=/run/ostrana-dnssd          # what start made, for stop
service=ostrana-ci
type=_ostrana._tcp
port=25432
bus_socket=/run/dbus/system_bus_socket
bus_pidfile=/run/dbus/pid

log() { echo "dnssd-namespace: $*" >&2; }

# True while the process runs (an exited one that its parent has not reaped does not).
running() { [[ -r /proc/$1/status ]] && ! grep -q '^State:[[:space:]]*Z' "/proc/$1/status" 2>/dev/null; }

# The pid recorded in a file of the state, when that process still runs the named program.
recorded_pid() {
  local file=$state/$1.pid program=$2 pid
  [[ -r $file ]] || return 1
  pid=$(<"$file")
  [[ $pid =~ ^[0-9]+$ ]] && running "$pid" || return 1
  [[ $(cat "/proc/$pid/comm" 2>/dev/null) == "$program" ]] || return 1
  echo "$pid"
}

# Ends one process that start recorded: TERM, then KILL after five seconds.
end_recorded() {
  local pid
  pid=$(recorded_pid "$1" "$2") || return 0
  kill -TERM "$pid" 2>/dev/null || return 0
  for _ in $(seq 50); do running "$pid" || return 0; sleep 0.1; done
  kill -KILL "$pid" 2>/dev/null || true
}

bus_answers() {
  [[ -S $bus_socket ]] && timeout 5 dbus-send --system --print-reply --dest=org.freedesktop.DBus \
    /org/freedesktop/DBus org.freedesktop.DBus.GetId >/dev/null 2>&1
}

stop() {
  [[ -d $state ]] || return 0
  end_recorded publish avahi-publish
  end_recorded avahi avahi-daemon
  if [[ -e $state/dbus.pid ]]; then
    end_recorded dbus dbus-daemon
    rm -f "$bus_pidfile" "$bus_socket"
  fi
  if [[ -e $state/netns ]]; then ip netns delete "$netns" 2>/dev/null || true; fi
  rm -rf "$state"
}

start() {
  [[ $(id -u) -eq 0 ]] || { log "needs root"; return 1; }
  for tool in ip dbus-daemon dbus-send avahi-daemon avahi-publish; do
    command -v "$tool" >/dev/null || { log "$tool is not installed"; return 1; }
  done
  stop  # what an earlier run may have left
  mkdir -p "$state"
  trap 'log "start failed; stopping what it started"; stop' ERR

  if ip netns list | grep -qw "$netns"; then ip netns delete "$netns"; fi
  ip netns add "$netns"
  touch "$state/netns"
  ip -n "$netns" link set lo up
  ip -n "$netns" link set lo multicast on

  if ! bus_answers; then
    rm -f "$bus_pidfile"
    ip netns exec "$netns" dbus-daemon --system --fork </dev/null >>"$state/log" 2>&1
    cp "$bus_pidfile" "$state/dbus.pid"
    for _ in $(seq 50); do bus_answers && break; sleep 0.1; done
    bus_answers || { log "the system D-Bus did not come up"; false; }
  fi

  if avahi-daemon --check 2>/dev/null; then
    log "an avahi-daemon already runs on this machine"
    false
  fi
  cat >"$state/avahi-daemon.conf" <<CONF
[server]
host-name=ostrana-dnssd
use-ipv4=yes
use-ipv6=no
allow-interfaces=lo
enable-dbus=yes
[wide-area]
enable-wide-area=no
[publish]
publish-hinfo=no
publish-workstation=no
[reflector]
enable-reflector=no
CONF
  # Daemonised, the call returns once the daemon runs; it writes its own pid file.
  ip netns exec "$netns" avahi-daemon --file="$state/avahi-daemon.conf" --daemonize --no-rlimits \
    </dev/null >>"$state/log" 2>&1
  cp /run/avahi-daemon/pid "$state/avahi.pid"

  ip netns exec "$netns" setsid avahi-publish -s "$service" "$type" "$port" \
    </dev/null >"$state/publish.log" 2>&1 &
  local publisher=$!
  echo "$publisher" >"$state/publish.pid"
  for _ in $(seq 100); do
    grep -q "Established" "$state/publish.log" || ! running "$publisher" && break
    sleep 0.1
  done
  grep -q "Established" "$state/publish.log" || { log "the service was not published"; false; }
  trap - ERR

  echo "export OSTRANA_DNSSD_NETNS=$netns"
  echo "export OSTRANA_DNSSD_SERVICE=$service"
  echo "export OSTRANA_DNSSD_TYPE=$type"
  echo "export OSTRANA_DNSSD_PORT=$port"
  log "service $service.$type.local. on port $port, in network namespace $netns"
}

case "${1:-}" in
  start) start ;;
  stop) stop ;;
  *) echo "usage: $0 start|stop" >&2; exit 2 ;;
esac
