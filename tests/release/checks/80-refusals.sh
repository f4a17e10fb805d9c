#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Wycenix developers
# SPDX-License-Identifier: MIT
#
# A release is refused before it builds or writes anything, and what it was
# given is left as it was: from a work tree with changes, or from a clone
# whose path rpmbuild cannot take; into a dist that is not its own (the
# repository, one of its sources, one that holds the repository, a file, a
# link, a downloads folder with files its SHA256SUMS does not list, and one
# whose SHA256SUMS lists all but sums one wrongly); over a previous release
# into which packages or metadata were slipped that its SHA256SUMS does not
# list.
set -euo pipefail
# shellcheck source=../common.sh
. "$(dirname "$0")/../common.sh"

touch "$a/uncommitted"
refused "$a" "uncommitted changes"
rm "$a/uncommitted"

# rpmbuild's scripts would split this path at the blank, after every other
# stage had built.
spaced="$work/with blank/wycenix"
git clone -q --no-hardlinks "$a" "$spaced"
refused "$spaced" "which rpmbuild cannot take in a path"

# Folders and files of someone else's.
downloads=$work/downloads
mkdir -p "$downloads/photos"
echo "a file it sums" >"$downloads/summed.txt"
echo "a file it does not" >"$downloads/unsummed.txt"
echo "a photo" >"$downloads/photos/holiday.jpg"
(cd "$downloads" && sha256sum summed.txt >SHA256SUMS)
# Everything listed, but one sum wrong: no release of ours.
image=$work/image
mkdir -p "$image/debian"
echo "an image" >"$image/debian/x.iso"
echo "notes" >"$work/notes.txt"
cp "$work/notes.txt" "$image/"
(cd "$image" && sha256sum debian/x.iso notes.txt >SHA256SUMS)
alter_digit "$image/SHA256SUMS" '[0-9a-f]\{64\}  debian/x.iso'
ln -s "$downloads" "$work/linked"
for taken in "$a" "$a/calc" "$work" "$downloads" "$image" "$work/notes.txt"; do
  refused "$a" "WYCENIX_DIST=$taken" WYCENIX_DIST="$taken" -- "$taken"
done
for given in "$work/linked" "$work/linked/"; do
  refused "$a" "is a link" WYCENIX_DIST="$given" -- "$work/linked" "$downloads"
done

# The first release with a file slipped in that its sums do not list: a
# package of a version never released, a package renamed, stray metadata.
pool=apt/pool/main/w/wycenix
slipped=$work/slipped
for slip in "wycenix_${version}_amd64.deb $pool/wycenix_9.9.9_amd64.deb" \
  "wycenix-$version-1.x86_64.rpm rpm/packages/wycenix-9.9.9-1.x86_64.rpm" \
  "SHA256SUMS rpm/repodata/stray.xml.gz"; do
  read -r from to <<<"$slip"
  rm -rf "$slipped"
  cp -r "$dist" "$slipped"
  cp "$dist/$from" "$slipped/$to"
  refused "$a" "$to" WYCENIX_DIST="$work/new" WYCENIX_PREVIOUS_DIST="$slipped" -- "$slipped" "$work/new"
done
