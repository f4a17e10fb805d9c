# SPDX-FileCopyrightText: 2026 The Wycenix developers
# SPDX-License-Identifier: MIT
#
# What every stage of a release shares: where things are (the driver,
# tools/release, exports them), how a stage says what it does and fails
# (harness/lib.sh, the driver's too), how a build is configured and built, how a
# folder is zipped and signed, and how a published file is kept.
#   root   the repository            commit  the commit released
#   work   the build trees           out     where the artifacts gather
#   name   the package's name        version the version released
#   jobs   parallel build jobs       SOURCE_DATE_EPOCH  the commit's time
#   previous  the previous release's folder (WYCENIX_PREVIOUS_DIST), checked
#             against its sums and signature, or empty
# shellcheck source=../../harness/lib.sh
. "$(dirname "${BASH_SOURCE[0]}")/../../harness/lib.sh"
script_name=release
for variable in root work out name version jobs commit SOURCE_DATE_EPOCH; do
  [ -n "${!variable:-}" ] || misuse "$variable is not set; run tools/release"
done
[ -n "${previous+set}" ] || misuse "previous is not set; run tools/release"
# The build-machine tools that the cross builds borrow from the Linux build,
# which 20-linux-packages leaves.
host_tools=$work/linux/WycenixHostTools.cmake

# The project's name as people read it and its downloads address, as the
# Linux build's configure wrote them (20-linux-packages leaves them).
linux_identity() {
  # shellcheck source=/dev/null
  . "$work/linux/identity.sh" || fail "no $work/linux/identity.sh: the stage 20-linux-packages leaves it"
}

# Each build is a preset of its own (CMakePresets.json), in a folder of work.
configure() { # PRESET DIR [CMAKE ARG...]
  local preset=$1 dir=$2
  shift 2
  cmake --preset "$preset" -B "$dir" "$@" >"$dir.configure.log" 2>&1 ||
    fail_showing "$dir.configure.log" "configuring $dir failed"
}
build() { # DIR
  cmake --build "$1" -j "$jobs" >"$1.build.log" 2>&1 || fail_showing "$1.build.log" "building $1 failed" 50
}

# Every file of a folder with the commit's time, then zipped in name order
# under one top folder: the same bytes from the same files.
zip_folder() { # PARENT NAME ZIP
  find "$1/$2" -exec touch -h -d "@$SOURCE_DATE_EPOCH" {} +
  (cd "$1" && find "$2" -print | sort | zip -q -X -D -9 -@ "$3")
}

# A version is published once: each of PATHs (under out/) that the previous
# release published is carried over byte for byte in place of the one just
# made. The same commit gives the same bytes, so they differ only where
# this builder's tools do, which is said.
carry_published() { # PATH...
  local path
  for path in "$@"; do
    [ -n "$previous" ] && [ -f "$previous/$path" ] || continue
    cmp -s "$previous/$path" "$out/$path" || say "$path as built here differs from the one published, which is kept"
    cp "$previous/$path" "$out/$path"
  done
}

# Signs with the release's OpenPGP key, which the repositories' stages and
# the sums' use when one is given.
gpg_sign() { # GPG_ARG...
  gpg --batch --yes --local-user "$WYCENIX_GPG_KEY" "$@" || fail "signing with $WYCENIX_GPG_KEY failed (gpg $*)"
}
# FILE's signature (both under out/): the previous release's when it
# published the same FILE, as that key signed it (the driver checked its
# sums' signature), or a new one. A signature carries its time, so signing
# again would change a published file.
sign_once() { # FILE SIGNATURE GPG_ARG...
  local file=$1 signature=$2
  shift 2
  if [ -n "$previous" ] && [ -f "$previous/$signature" ] && cmp -s "$previous/$file" "$out/$file"; then
    cp "$previous/$signature" "$out/$signature"
  else
    gpg_sign "$@" --output "$out/$signature" "$out/$file"
  fi
}
export_key() { # GPG_ARG...: the release's public key, without other keys' signatures
  gpg --batch --export --export-options export-minimal "$@" "$WYCENIX_GPG_KEY"
}
