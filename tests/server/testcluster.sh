#!/usr/bin/env bash
# A throw-away PostgreSQL cluster for one test run, in a folder of its own, reachable only
# through a Unix socket in that folder.
#   testcluster.sh start DIR   initialises and starts it; prints the connection words
#                              (host=DIR port=... user=tavoro) for TAVORO_TEST_SERVER
#   testcluster.sh start-tls DIR PORT
#                              the same, reachable only over TCP at 127.0.0.2:PORT (an address
#                              the program takes for one across the network) with TLS on, its
#                              certificate made here for that address: DIR/root.crt is the
#                              certificate to trust, DIR/stranger.crt one that did not sign it
#   testcluster.sh stop DIR    stops it and removes DIR
# initdb and postgres refuse to run as root: as root they run as the postgres user.
set -euo pipefail
cmd="${1:?start|start-tls|stop}"
dir="${2:?cluster folder}"
port=5432

bindir() {
  local d
  if command -v pg_config >/dev/null && d="$(pg_config --bindir 2>/dev/null)" \
      && [ -x "$d/initdb" ]; then
    echo "$d"; return
  fi
  # Debian keeps the server binaries off PATH, one folder per major version.
  d="$(ls -d /usr/lib/postgresql/*/bin 2>/dev/null | sort -V | tail -n 1)"
  if [ -n "$d" ] && [ -x "$d/initdb" ]; then echo "$d"; return; fi
  d="$(dpkg -L postgresql-15 2>/dev/null | grep '/bin/initdb$' | head -n 1)"
  if [ -n "$d" ]; then dirname "$d"; return; fi
  echo "testcluster.sh: no initdb found (is postgresql installed?)" >&2
  return 1
}

as_owner() {
  if [ "$(id -u)" -eq 0 ]; then
    runuser -u postgres -- "$@"
  else
    "$@"
  fi
}

case "$cmd" in
  start)
    bin="$(bindir)"
    mkdir -p "$dir"
    [ "$(id -u)" -eq 0 ] && chown postgres: "$dir"
    # Owner only: the cluster trusts whoever reaches its socket.
    chmod 700 "$dir"
    as_owner "$bin/initdb" -D "$dir/data" -U tavoro -A trust -E UTF8 --locale=C --no-sync \
      >"$dir/initdb.log" 2>&1 || { cat "$dir/initdb.log" >&2; exit 1; }
    # Speed over durability: the cluster lives for one test run.
    as_owner "$bin/pg_ctl" -D "$dir/data" -l "$dir/server.log" -w -t 60 \
      -o "-c listen_addresses='' -k $dir -p $port -c fsync=off -c synchronous_commit=off \
-c full_page_writes=off -c max_connections=400 -c shared_buffers=64MB -c unix_socket_permissions=0700" start >/dev/null \
      || { cat "$dir/server.log" >&2; exit 1; }
    echo "host=$dir port=$port user=tavoro"
    ;;
  start-tls)
    port="${3:?port}"
    bin="$(bindir)"
    mkdir -p "$dir"
    [ "$(id -u)" -eq 0 ] && chown postgres: "$dir"
    chmod 700 "$dir"
    as_owner "$bin/initdb" -D "$dir/data" -U tavoro -A trust -E UTF8 --locale=C --no-sync \
      >"$dir/initdb.log" 2>&1 || { cat "$dir/initdb.log" >&2; exit 1; }
    # A self-signed certificate for 127.0.0.2 (its own authority), and a stranger's.
    for name in server stranger; do
      as_owner openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes \
        -days 2 -subj "/CN=127.0.0.2" -addext "subjectAltName=IP:127.0.0.2" \
        -keyout "$dir/$name.key" -out "$dir/$name.crt" >"$dir/openssl.log" 2>&1 \
        || { cat "$dir/openssl.log" >&2; exit 1; }
    done
    cp "$dir/server.crt" "$dir/root.crt"
    chmod 600 "$dir/server.key"
    # In the configuration file rather than on the command line, so a test can turn TLS off
    # (ALTER SYSTEM and a reload) and see what a desk does with a server that has none.
    {
      echo "ssl = on"
      echo "ssl_cert_file = '$dir/server.crt'"
      echo "ssl_key_file = '$dir/server.key'"
    } >>"$dir/data/postgresql.conf"
    echo "host all all 127.0.0.2/32 trust" >>"$dir/data/pg_hba.conf"
    as_owner "$bin/pg_ctl" -D "$dir/data" -l "$dir/server.log" -w -t 60 \
      -o "-c listen_addresses=127.0.0.2 -k $dir -p $port -c fsync=off -c synchronous_commit=off \
-c full_page_writes=off -c max_connections=20 -c shared_buffers=16MB -c unix_socket_permissions=0700" start >/dev/null \
      || { cat "$dir/server.log" >&2; exit 1; }
    echo "host=127.0.0.2 port=$port user=tavoro"
    ;;
  stop)
    if [ -f "$dir/data/postmaster.pid" ]; then
      bin="$(bindir)"
      as_owner "$bin/pg_ctl" -D "$dir/data" -m immediate -w stop >/dev/null 2>&1 || true
    fi
    rm -rf "$dir"
    ;;
  *)
    echo "usage: $0 start DIR | start-tls DIR PORT | stop DIR" >&2
    exit 2
    ;;
esac
