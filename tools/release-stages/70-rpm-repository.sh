#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Wycenix developers
# SPDX-License-Identifier: MIT
#
# The RPM repository beside the APT one: createrepo_c's layout over copies
# of the .rpms, dated with the commit, with the wycenix.repo users add; when
# the release's OpenPGP key is given, this release's new packages and
# repomd.xml are signed with it. It keeps every version: the previous release's
# packages (WYCENIX_PREVIOUS_DIST) as they were signed, and its metadata
# files beside the new ones, for clients whose cached repomd.xml names them.
# Needs: 20-linux-packages 45-published-artifacts
# Leaves: out/rpm/.
set -euo pipefail
# shellcheck source=common.sh
. "$(dirname "$0")/common.sh"
linux_identity

say "RPM repository"
rpm_repo=$out/rpm
mkdir -p "$rpm_repo/packages"
[ -z "$previous" ] || cp "$previous/rpm/packages"/*.rpm "$rpm_repo/packages/"
# This release's new packages; a published one stays as it was signed.
ours=()
for package in "$out/$name"-*.rpm; do
  [ ! -e "$rpm_repo/packages/${package##*/}" ] || continue
  cp "$package" "$rpm_repo/packages/"
  ours+=("$rpm_repo/packages/${package##*/}")
done
if [ -n "${WYCENIX_GPG_KEY:-}" ] && [ ${#ours[@]} -gt 0 ]; then
  # Debian's rpm looks for gpg under the name gpg2, and keeps its database
  # in the home folder unless told otherwise.
  rpmsign --define "__gpg $(command -v gpg)" --define "_gpg_name $WYCENIX_GPG_KEY" --define "_dbpath $work/rpmdb" \
    --addsign "${ours[@]}" >"$work/rpmsign.log" 2>&1 ||
    fail_showing "$work/rpmsign.log" "rpmsign with $WYCENIX_GPG_KEY failed"
fi
# The metadata carries each package's file time.
touch -d "@$SOURCE_DATE_EPOCH" "$rpm_repo"/packages/*.rpm
createrepo_c --no-database --general-compress-type=gz --revision "$SOURCE_DATE_EPOCH" --set-timestamp-to-revision \
  "$rpm_repo" >"$work/createrepo.log" 2>&1 || fail_showing "$work/createrepo.log" "createrepo_c failed"
# Each metadata file's name begins with its hash, so the previous ones
# stand beside the new without clashing; repomd.xml itself is the new one.
if [ -n "$previous" ]; then
  # With +, a copy that fails fails find.
  find "$previous/rpm/repodata" -maxdepth 1 -type f ! -name 'repomd.xml*' -exec cp -t "$rpm_repo/repodata/" {} +
fi
printf '%s\n' "[$name]" "name=$WYCENIX_NAME" "baseurl=$WYCENIX_DOWNLOADS/rpm/" "enabled=1" "gpgcheck=1" \
  "repo_gpgcheck=1" "gpgkey=$WYCENIX_DOWNLOADS/rpm/$name.asc" >"$rpm_repo/$name.repo"
if [ -n "${WYCENIX_GPG_KEY:-}" ]; then
  sign_once rpm/repodata/repomd.xml rpm/repodata/repomd.xml.asc --armor --detach-sign
  export_key --armor >"$rpm_repo/$name.asc"
fi
