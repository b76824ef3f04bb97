#!/usr/bin/env bash
# Installs the missing packages of cmake/packages.txt. With "check", also those that only ./check needs.
set -euo pipefail

list="$(dirname "$0")/../../cmake/packages.txt"
if [ "${1:-}" = check ]; then keep='/^\[/d'; else keep='/^\[/,$d'; fi
mapfile -t packages < <(sed -e '/^#/d' -e "$keep" "$list")

if ! grep -qsx 'VERSION_CODENAME=bookworm' /etc/os-release; then
    echo "This is not Debian 12, so nothing is installed. The build needs what these Debian packages hold:" >&2
    echo "  ${packages[*]}" >&2
    exit 0
fi

missing=()
for package in "${packages[@]}"; do
    dpkg-query -W -f '${Status}' "$package" 2>/dev/null | grep -q 'ok installed' || missing+=("$package")
done
[ ${#missing[@]} -gt 0 ] || exit 0

echo "Installing ${missing[*]}" >&2
as_root=(env DEBIAN_FRONTEND=noninteractive)
[ "$(id -u)" -eq 0 ] || as_root=(sudo "${as_root[@]}")
"${as_root[@]}" apt-get update -qq >&2
"${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2
