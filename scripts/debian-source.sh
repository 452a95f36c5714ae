#!/usr/bin/env bash
# Downloads a Debian source package (first argument) into a folder (second argument) from the source archives of
# the mirrors apt already uses, without changing the system: apt reads deb-src entries derived from the system's
# sources (the one-line form, the deb822 form, or both) and keeps its lists and caches in a scratch folder.
set -euo pipefail
package=$1
destination=$2
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
mkdir -p "$scratch/sources.list.d" "$scratch/lists/partial" "$scratch/cache/archives/partial" "$scratch/download"
# Run as root, apt downloads as its own user, which must reach the lists and write the downloads.
if [ "$(id -u)" -eq 0 ]; then
  chmod 755 "$scratch"
  chown _apt "$scratch/download"
fi

# Where the system's sources are, as apt itself reads them.
eval "$(apt-config shell list Dir::Etc::SourceList/f parts Dir::Etc::SourceParts/d)"

# One-line form: every deb (and deb-src) line becomes a deb-src line; a CD-ROM has no source archive.
shopt -s nullglob
for file in "$list" "$parts"*.list; do
  if [ -f "$file" ]; then cat "$file"; fi
done | sed -nE '/cdrom:/d; s/^[[:space:]]*deb(-src)?[[:space:]]+/deb-src /p' | sort -u >"$scratch/sources.list"
# deb822 form: each entry's types become deb-src.
for file in "$parts"*.sources; do
  sed -E 's/^Types:.*/Types: deb-src/I' "$file" >"$scratch/sources.list.d/${file##*/}"
done
if [ ! -s "$scratch/sources.list" ] && [ -z "$(ls "$scratch/sources.list.d")" ]; then
  echo "no package sources in $list or $parts" >&2
  exit 1
fi

apt=(apt-get -qq -o Dir::Etc::SourceList="$scratch/sources.list" -o Dir::Etc::SourceParts="$scratch/sources.list.d"
     -o Dir::State::Lists="$scratch/lists" -o Dir::Cache="$scratch/cache")
"${apt[@]}" update
(cd "$scratch/download" && "${apt[@]}" source --download-only "$package")
mkdir -p "$destination"
mv "$scratch/download"/* "$destination"
