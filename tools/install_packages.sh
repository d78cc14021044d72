#!/usr/bin/env bash
# install_packages.sh GROUP...
# Installs what is missing of those groups of packages.txt.
set -euo pipefail

list=$(dirname "${BASH_SOURCE[0]}")/packages.txt
readonly list

fail() {
  echo "$*" >&2
  exit 1
}

if ! command -v dpkg-query >/dev/null; then
  echo "This is not Debian: install the counterparts of $list by hand." >&2
  exit 0
fi

missing=()
for group in "$@"; do
  packages=$(awk -v wanted="[$group]" '/^\[/ { group = $0 } /^[a-z]/ && group == wanted' "$list")
  [[ $packages ]] || fail "$list has no group $group."
  for package in $packages; do
    status=$(dpkg-query --show --showformat='${db:Status-Status} ' "$package" 2>/dev/null || true)
    [[ " $status" == *" installed "* ]] || missing+=("$package")
  done
done
((${#missing[@]} > 0)) || exit 0

echo "Installing: ${missing[*]}"
as_root=()
if ((EUID != 0)); then
  command -v sudo >/dev/null || fail "There is no sudo: install these packages as root."
  as_root=(sudo)
fi
# A third party's broken source must not keep us from Debian's own packages.
"${as_root[@]}" apt-get update || true
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
  apt-get install --yes --no-install-recommends "${missing[@]}"
