#!/usr/bin/env bash
# Tries the README's two commands as a newcomer would on a fresh Debian 12 machine: makes a
# minimal bookworm root (debootstrap --variant=minbase, then only git), clones what is
# committed here into it, and runs, as root inside it, `./build.sh run` (the program must come
# up and wait at its first start, with no database server installed) and `./build.sh test`
# (the whole suite must pass). Run by hand, as root, not by CI:
#   tests/freshroot/fresh-root.sh [ROOT-FOLDER]    (a new folder under /var/tmp by default)
# The folder is kept afterwards for a look inside; remove it with rm -rf when done.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
[ "$(id -u)" -eq 0 ] || { echo "fresh-root.sh: run it as root (debootstrap and chroot)" >&2; exit 2; }
root="${1:-$(mktemp -d /var/tmp/tavoro-root.XXXXXX)}"
mkdir -p "$root"

# The mirror this machine's own apt sources name for bookworm (deb822 or one-line form).
mirror() {
  local uri
  uri=$(awk '/^URIs:/ {u=$2} /^Suites:/ && / bookworm( |$)/ && u != "" {print u; exit}' \
          /etc/apt/sources.list.d/*.sources 2>/dev/null || true)
  [ -n "$uri" ] || uri=$(awk '$1 == "deb" && $3 == "bookworm" {print $2; exit}' \
          /etc/apt/sources.list /etc/apt/sources.list.d/*.list 2>/dev/null || true)
  echo "${uri:-http://deb.debian.org/debian}"
}

command -v debootstrap >/dev/null || apt-get install -y --no-install-recommends debootstrap
if [ ! -x "$root/usr/bin/apt-get" ]; then
  debootstrap --variant=minbase bookworm "$root" "$(mirror)"
fi
# The test cluster runs as the postgres user, who must be able to walk into the root.
chmod 755 "$root"
# Nothing installed in the root may start a service there (a database server above all).
printf '#!/bin/sh\nexit 101\n' >"$root/usr/sbin/policy-rc.d"
chmod 755 "$root/usr/sbin/policy-rc.d"
cp /etc/resolv.conf "$root/etc/resolv.conf" 2>/dev/null || true

mounts=()
mount_in() { mount "$@" && mounts+=("${@: -1}"); }
cleanup() {
  local i
  for ((i = ${#mounts[@]} - 1; i >= 0; i--)); do umount -l "${mounts[$i]}" 2>/dev/null || true; done
}
trap cleanup EXIT
mount_in -t proc proc "$root/proc"
mount_in --bind /dev "$root/dev"
mount_in -t devpts -o newinstance,ptmxmode=0666 devpts "$root/dev/pts"
mount_in -t tmpfs tmpfs "$root/dev/shm"
mount_in -t tmpfs tmpfs "$root/tmp"

# TAVORO_JOBS, when set, is handed on (a machine shared with others builds and tests with fewer).
inroot() {
  chroot "$root" /usr/bin/env -i HOME=/root LANG=C.UTF-8 TERM=dumb TAVORO_JOBS="${TAVORO_JOBS:-}" \
    PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin /bin/bash -c "$1"
}

inroot 'apt-get update -qq && DEBIAN_FRONTEND=noninteractive apt-get install -y -qq git >/dev/null'
rm -rf "$root/root/tavoro" "$root/root/tavoro.bundle"
git -C "$here" bundle create "$root/root/tavoro.bundle" HEAD
inroot 'git clone -q /root/tavoro.bundle /root/tavoro'

server_installed() {
  inroot 'dpkg-query -W -f="\${Status}" postgresql 2>/dev/null | grep -q "install ok installed"'
}
# A root kept from an earlier run may hold the server the tests installed; run must add none.
server_before=0
server_installed && server_before=1

echo "== ./build.sh run"
inroot 'mkdir -p /root/hall && cd /root/hall && QT_QPA_PLATFORM=offscreen exec /root/tavoro/build.sh run' \
  >"$root/root/run.log" 2>&1 &
runner=$!
# The program started inside the root (other copies may run on this machine outside it).
program_in_root() {
  local pid
  for pid in $(pgrep -x tavoro 2>/dev/null); do
    [ "$(readlink "/proc/$pid/root" 2>/dev/null)" = "$(readlink -f "$root")" ] && echo "$pid"
  done
}
up=0
for _ in $(seq 3600); do
  kill -0 "$runner" 2>/dev/null || break
  if [ -n "$(program_in_root)" ]; then
    sleep 5
    [ -n "$(program_in_root)" ] && up=1
    break
  fi
  sleep 1
done
for pid in $(program_in_root); do kill "$pid" 2>/dev/null || true; done
wait "$runner" 2>/dev/null || true
failures=0
if [ "$up" -ne 1 ]; then
  echo "FAIL: ./build.sh run did not bring the program up"; tail -n 30 "$root/root/run.log"
  failures=$((failures + 1))
fi
[ -z "$(ls -A "$root/root/hall")" ] || { echo "FAIL: the first start created files unasked"; failures=$((failures + 1)); }
if [ "$server_before" -eq 0 ] && server_installed; then
  echo "FAIL: ./build.sh run installed a database server"; failures=$((failures + 1))
fi

echo "== ./build.sh test"
if ! inroot 'cd /root/tavoro && ./build.sh test' 2>&1 | tee "$root/root/test.log" | tail -n 25; then
  echo "FAIL: ./build.sh test"; failures=$((failures + 1))
fi
[ "$failures" -eq 0 ] && echo "fresh root $root: both commands passed"
exit $((failures > 0))
