#!/bin/bash
# with_postgres.sh COMMAND...: runs the command with LANTERNFALL_TEST_POSTGRES set to the URL of a throw-away
# PostgreSQL. The server listens only on a socket in a private folder, and goes when the command ends.
set -euo pipefail

[ $# -gt 0 ] || { echo "usage: $0 COMMAND..." >&2; exit 2; }
programs=$(find /usr/lib/postgresql -maxdepth 2 -name bin 2>/dev/null | sort -V | tail -n 1 || true)
[ -x "$programs/initdb" ] || { echo "$0: PostgreSQL is not installed (Debian: postgresql)" >&2; exit 1; }

folder=$(mktemp -d /tmp/lanternfall-postgres.XXXXXX)
as_owner=()
if [ "$(id -u)" = 0 ]; then # PostgreSQL refuses to run as root.
    chown nobody "$folder"
    as_owner=(runuser -u nobody --)
fi
postgres() { (cd "$folder" && "${as_owner[@]}" "$programs/$1" -D data "${@:2}" >/dev/null); }
trap 'postgres pg_ctl stop -m immediate 2>/dev/null || true; rm -rf "$folder"' EXIT

postgres initdb --username lanternfall --auth trust --encoding UTF8 --locale C --no-sync
postgres pg_ctl start --wait --log server.log -o "-c listen_addresses= -c fsync=off -k $folder" ||
    { cat "$folder/server.log" >&2; exit 1; }

LANTERNFALL_TEST_POSTGRES="postgres://lanternfall@/postgres?host=$folder" "$@"
