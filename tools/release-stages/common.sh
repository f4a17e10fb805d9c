# SPDX-FileCopyrightText: 2026 The Wycenix developers
# SPDX-License-Identifier: MIT
#
# What every stage of a release shares: where things are (the driver,
# tools/release, exports them), the release's identity, how a stage fails
# and how a build is configured and built (steps.sh, the driver's too), and
# how a folder is zipped and signed.
#   root   the repository            commit  the commit released
#   work   the build trees           out     where the artifacts gather
#   jobs   parallel build jobs       SOURCE_DATE_EPOCH  the commit's time
for variable in root work out jobs commit SOURCE_DATE_EPOCH; do
  [ -n "${!variable:-}" ] || { echo "release: $variable is not set; run tools/release" >&2; exit 2; }
done
# The name, version and downloads address, as the Linux build's configure
# wrote them.
# shellcheck source=/dev/null
. "$work/linux/identity.sh"
version=$WYCENIX_VERSION name=$WYCENIX_PACKAGE
# The build-machine tools that the cross builds borrow from the Linux build.
host_tools=$work/linux/WycenixHostTools.cmake

# shellcheck source=steps.sh
. "$(dirname "${BASH_SOURCE[0]}")/steps.sh"

# Every file of a folder with the commit's time, then zipped in name order
# under one top folder: the same bytes from the same files.
zip_folder() { # PARENT NAME ZIP
  find "$1/$2" -exec touch -h -d "@$SOURCE_DATE_EPOCH" {} +
  (cd "$1" && find "$2" -print | sort | zip -q -X -D -9 -@ "$3")
}

# Signs with the release's OpenPGP key, which the repositories' stages and
# the sums' use when one is given.
gpg_sign() { # GPG_ARG...
  gpg --batch --yes --local-user "$WYCENIX_GPG_KEY" "$@" || fail "signing with $WYCENIX_GPG_KEY failed (gpg $*)"
}
export_key() { # GPG_ARG...: the release's public key, without other keys' signatures
  gpg --batch --export --export-options export-minimal "$@" "$WYCENIX_GPG_KEY"
}
