#!/usr/bin/env bash
# scripts/debian-source.sh against a table of apt configurations (the one-line form, the deb822 form, both, and
# entries apt or the script must pass over), each pointing at a local archive of one source package: the package
# must arrive, and the configured sources, lists and caches must stay byte for byte as they were.
set -euo pipefail
script=$(cd "$(dirname "$0")/.." && pwd)/scripts/debian-source.sh
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
chmod 755 "$work"  # apt's download user reads the archive when the test runs as root

# The archive: one source package in a suite whose sources only it lists; apt trusts it by the entries' option.
archive=$work/archive
pool=$archive/pool/main/f/fixture
mkdir -p "$pool" "$archive/dists/bookworm/main/source"
echo "the source" >"$pool/fixture_1.0.orig.tar.gz"
echo "Source: fixture" >"$pool/fixture_1.0-1.dsc"
{
  printf 'Package: fixture\nBinary: fixture\nVersion: 1.0-1\nMaintainer: Nobody <nobody@example.org>\n'
  printf 'Architecture: all\nFormat: 3.0 (quilt)\nDirectory: pool/main/f/fixture\nChecksums-Sha256:\n'
  (cd "$pool" && for f in *; do echo " $(sha256sum <"$f" | cut -d' ' -f1) $(stat -c %s "$f") $f"; done)
} >"$archive/dists/bookworm/main/source/Sources"
{
  printf 'Suite: bookworm\nCodename: bookworm\nComponents: main\nDate: %s\nSHA256:\n' "$(date -Ru)"
  echo " $(sha256sum <"$archive/dists/bookworm/main/source/Sources" | cut -d' ' -f1)" \
       "$(stat -c %s "$archive/dists/bookworm/main/source/Sources") main/source/Sources"
} >"$archive/dists/bookworm/Release"

one_line="deb [trusted=yes] file:$archive bookworm main"
deb822="Types: deb
URIs: file:$archive
Suites: bookworm
Components: main
Trusted: yes"
cdrom="deb cdrom:[Debian GNU/Linux 12 _Bookworm_ - Official amd64 DVD Binary-1]/ bookworm main"
unreadable="deb nowhere"

# name | sources.list | sources.list.d/system.sources | sources.list.d/other.list.disabled | outcome
cases=(
  "one-line form|$one_line||$unreadable|fetched"
  "one-line form after a CD-ROM and a comment|$cdrom
# deb-src file:/nowhere bookworm main
$one_line|||fetched"
  "deb822 form||$deb822||fetched"
  "both forms|$one_line|$deb822||fetched"
  "no sources|# $one_line|||refused"
)

state() { (cd "$1" && find . -printf '%M %s %p\n' -type f -exec sha256sum {} + | sort); }
failures=0
for entry in "${cases[@]}"; do
  IFS='|' read -r -d '' name list sources disabled outcome <<<"$entry" || true
  outcome=${outcome%$'\n'}
  system=$work/system
  rm -rf "$system" "$work/destination"
  mkdir -p "$system/sources.list.d" "$system/lists/partial" "$system/cache"
  echo "$list" >"$system/sources.list"
  [ -z "$sources" ] || echo "$sources" >"$system/sources.list.d/system.sources"
  [ -z "$disabled" ] || echo "$disabled" >"$system/sources.list.d/other.list.disabled"
  cat >"$system/apt.conf" <<EOF
Dir::Etc::SourceList "$system/sources.list";
Dir::Etc::SourceParts "$system/sources.list.d";
Dir::State::Lists "$system/lists";
Dir::Cache "$system/cache";
EOF
  before=$(state "$system")
  if APT_CONFIG=$system/apt.conf bash "$script" fixture "$work/destination" >"$work/log" 2>&1; then result=fetched; else result=refused; fi
  problem=
  [ "$result" = "$outcome" ] || problem="$result, expected $outcome"
  if [ "$result" = fetched ] && ! cmp -s "$work/destination/fixture_1.0.orig.tar.gz" "$pool/fixture_1.0.orig.tar.gz"; then
    problem="the source did not arrive"
  fi
  [ "$(state "$system")" = "$before" ] || problem="the configured sources, lists or caches changed"
  if [ -n "$problem" ]; then
    echo "$name: $problem" >&2
    sed 's/^/  /' "$work/log" >&2
    failures=$((failures + 1))
  fi
done
[ "$failures" -eq 0 ] || exit 1
echo "${#cases[@]} apt configurations: each fetched or refused as expected, none changed"
