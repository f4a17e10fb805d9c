# SPDX-FileCopyrightText: 2026 The Wycenix developers
# SPDX-License-Identifier: MIT
#
# Sourced by tools/release before it writes anything: the checks of the
# folders a release reads and replaces. check_folders sets dist (the folder
# the artifacts replace whole) and previous (the release this one's
# repositories take in, or nothing), or fails saying why. It reads root,
# name, version, commit and SOURCE_DATE_EPOCH, WYCENIX_DIST,
# WYCENIX_PREVIOUS_DIST and WYCENIX_GPG_KEY.

# A folder that a release of ours wrote: its SHA256SUMS lists its source
# archive and the files of its apt/ and rpm/, each with its right sum, and
# it holds those files, the folders on their way, that file and its
# signature, and nothing else, no link either. Says what else it is.
release_folder() { # DIR
  local dir=$1 sums=$1/SHA256SUMS bad listed strangers
  [ -f "$sums" ] && [ ! -L "$sums" ] || { say "$dir holds no SHA256SUMS"; return 1; }
  bad=$(grep -vE '^[0-9a-f]{64} [ *][^/\\]' "$sums" || true)
  listed=$(cut -c 67- "$sums")
  if [ -n "$bad" ] || grep -qE '(^|/)\.\.?(/|$)' <<<"$listed"; then
    say "$sums holds lines that sum no file inside $dir"
    return 1
  fi
  grep -qxE "$name-[0-9]+(\.[0-9]+)*\.tar\.gz" <<<"$listed" && grep -q '^apt/' <<<"$listed" &&
    grep -q '^rpm/' <<<"$listed" || { say "$sums lists no source archive, apt/ and rpm/, as a release's does"; return 1; }
  strangers=$(
    (cd "$dir" && find . -mindepth 1 \( -type f -o -type d \) -printf '%P\n') | LC_ALL=C sort |
      LC_ALL=C comm -23 - <(
        # Each listed file, and each folder on its way.
        awk '{ n = split($0, part, "/"); path = part[1]; print path
               for (i = 2; i <= n; i++) { path = path "/" part[i]; print path } }
             END { print "SHA256SUMS"; print "SHA256SUMS.asc" }' <<<"$listed" | LC_ALL=C sort -u)
    (cd "$dir" && find . -mindepth 1 ! -type f ! -type d -printf '%P\n')
  ) || { say "could not read $dir"; return 1; }
  if [ -n "$strangers" ]; then
    say "$dir holds what its SHA256SUMS does not list:"
    sed 's/^/  /' <<<"$strangers" >&2
    return 1
  fi
  (cd "$dir" && sha256sum --quiet --strict -c SHA256SUMS) >&2 || { say "$dir does not match its SHA256SUMS (above)"; return 1; }
}

check_folders() {
  # dist is replaced whole, so it may not exist yet, or be empty, or hold an
  # earlier release: nothing of anyone else's. A link would be followed.
  given=${WYCENIX_DIST:-$root/dist}
  while [[ $given == ?*/ ]]; do given=${given%/}; done
  [ ! -L "$given" ] || fail "WYCENIX_DIST=$given is a link; the artifacts replace a folder whole, so name the folder itself"
  dist=$(realpath -m "$given")
  case "$root/" in
  "$dist"/*) fail "WYCENIX_DIST=$dist holds the repository; the artifacts need a folder of their own" ;;
  esac
  case "$dist" in
  "$root"/*)
    top=${dist#"$root"/}
    top=${top%%/*}
    [ -z "$(git ls-tree HEAD -- "$top")" ] ||
      fail "WYCENIX_DIST=$dist is among the sources; the artifacts need a folder of their own"
    ;;
  esac
  if [ -e "$dist" ]; then
    [ -d "$dist" ] || fail "WYCENIX_DIST=$dist is no folder; it would be replaced whole, so name a folder"
    [ -z "$(ls -A "$dist")" ] || release_folder "$dist" ||
      fail "WYCENIX_DIST=$dist is no earlier release (above); it is replaced whole, so empty it or name another"
  fi

  # The previous release, whose repositories this one's take in whole: all of
  # it as its SHA256SUMS says, and nothing else, so that no byte reaches the
  # new sums unchecked; signed by the release's key when this one is signed.
  previous=""
  if [ -n "${WYCENIX_PREVIOUS_DIST:-}" ]; then
    previous=$(realpath -m "$WYCENIX_PREVIOUS_DIST")
    [ -d "$previous" ] && release_folder "$previous" ||
      fail "WYCENIX_PREVIOUS_DIST=$previous is no release (above)"
    if [ -n "${WYCENIX_GPG_KEY:-}" ]; then
      key=$(gpg --batch --with-colons --list-keys "$WYCENIX_GPG_KEY" 2>/dev/null | awk -F: '$1 == "fpr" { print $10; exit }') ||
        key=""
      [ -n "$key" ] || fail "WYCENIX_GPG_KEY=$WYCENIX_GPG_KEY names no key in ${GNUPGHOME:-~/.gnupg}"
      # A good signature by the key itself or one of its subkeys: VALIDSIG's
      # last field is the primary key's fingerprint.
      signers=$(gpg --batch --status-fd 1 --verify "$previous/SHA256SUMS.asc" "$previous/SHA256SUMS" 2>/dev/null |
        awk '$1 == "[GNUPG:]" && $2 == "VALIDSIG" { print $NF }') || signers=""
      grep -qx "$key" <<<"$signers" ||
        fail "WYCENIX_PREVIOUS_DIST=$previous has no SHA256SUMS.asc that the release key $key signed; a signed release takes in only what that key vouched for"
    fi
  fi

  # A version is published once: its packages stay in the repositories, and
  # two different packages under one version break every client that saw the
  # first. The previous release's own version may be made again from its
  # commit (it changes no published file); any other version already there is
  # refused.
  if [ -n "$previous" ]; then
    published=$(find "$previous/apt/pool" "$previous/rpm/packages" -type f \
      \( -name "${name}_${version}_*.deb" -o -name "$name-$version-*.rpm" \) -print -quit)
    if [ -n "$published" ]; then
      archive=$previous/$name-$version.tar.gz
      released_from=""
      # git reads the archive's first block alone, so gzip may end on a broken pipe.
      [ ! -f "$archive" ] || released_from=$({ gzip -dc "$archive" 2>/dev/null || true; } | git get-tar-commit-id) ||
        released_from=""
      [ "$released_from" = "$commit" ] ||
        fail "version $version is already published in $previous${released_from:+, from commit $released_from}; raise the version (project() in CMakeLists.txt) to release commit $commit"
    else
      # A client keeps the lists it has when the new Release is dated no later
      # than them: the dates move forward with the commits' (docs/releasing.md).
      dated=$(sed -n 's/^Date: //p' "$previous/apt/dists/stable/Release" 2>/dev/null) && [ -n "$dated" ] &&
        previous_epoch=$(date -u -d "$dated" +%s) || fail "could not read the Date of $previous/apt/dists/stable/Release"
      [ "$SOURCE_DATE_EPOCH" -gt "$previous_epoch" ] ||
        fail "commit $commit is dated $(date -u -d "@$SOURCE_DATE_EPOCH" '+%F %T') UTC, no later than the previous release ($dated): apt would keep that release's lists and never offer version $version; commit again so that its date is later (git commit --amend --no-edit --date=now)"
    fi
  fi
}
