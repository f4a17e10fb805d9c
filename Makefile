# SPDX-FileCopyrightText: 2026 The Wycenix developers
# SPDX-License-Identifier: MIT
#
# A thin front over CMake: every target installs what it needs first.

# Each build is a preset of CMakePresets.json (configure, build and test),
# in a folder of its own, so that no two targets reconfigure one tree. The
# folders are named here only where a target reads what a build made.
BUILD      := build
RUN_BUILD  := build-run
WINDOWS_BUILD := build-windows
WEB_BUILD  := build-web
WEB_TEST_BUILD := build-web-test
JOBS       ?= $(shell nproc)
# The regional settings the tests run under (Wine reads them from the C
# library's locales).
LOCALES    := pl_PL.UTF-8 en_US.UTF-8

RUN_PACKAGES  := cmake ninja-build g++ qt6-base-dev fonts-liberation qt6-translations-l10n
# The Debian package's dependencies are read off the binary.
PACKAGE_PACKAGES := $(RUN_PACKAGES) dpkg-dev file
# The build-machine tools that the Windows, web and ARM builds borrow (the
# icons' drawing, the page's writer, and for their tests the shared cases and
# the screen reader of the sessions).
HOST_PACKAGES := cmake ninja-build g++ qt6-base-dev libxcb1-dev
WINDOWS_PACKAGES := $(HOST_PACKAGES) g++-mingw-w64-x86-64 binutils-mingw-w64-x86-64 nsis zip
WEB_PACKAGES := $(HOST_PACKAGES) emscripten nodejs
# ARM Linux: Debian's cross compiler and the architecture's own Qt, which
# multiarch installs beside the machine's. Naming a foreign architecture's
# package adds that architecture to dpkg (tools/ensure-packages): only these
# targets, make release and make test change the machine so.
ARM_ARCHES := arm64 armhf
PACKAGES_arm64 := g++-aarch64-linux-gnu qt6-base-dev:arm64
PACKAGES_armhf := g++-arm-linux-gnueabihf qt6-base-dev:armhf
ARM_PACKAGES := $(HOST_PACKAGES) dpkg-dev file
# Their tests run under QEMU's user emulation, GoogleTest built from source.
ARM_TEST_PACKAGES := qemu-user-static googletest qt6-translations-l10n lintian xvfb openbox xdotool wmctrl x11-utils
ARM_ALL_PACKAGES := $(ARM_PACKAGES) $(foreach arch,$(ARM_ARCHES),$(PACKAGES_$(arch)))
RELEASE_PACKAGES := $(PACKAGE_PACKAGES) $(WINDOWS_PACKAGES) $(WEB_PACKAGES) $(ARM_ALL_PACKAGES) git rpm osslsigncode gnupg
# clang 19 and its formatter are the same version in Debian 12 and 13, so the
# fuzzer builds and the sources are laid out alike on both.
TEST_PACKAGES := $(RUN_PACKAGES) libgtest-dev libbenchmark-dev clang-19 libclang-rt-19-dev \
                 xvfb openbox xdotool wmctrl x11-utils libxcb1-dev libxcb-damage0-dev valgrind \
                 dpkg-dev file lintian desktop-file-utils appstream binutils-mingw-w64-x86-64 qt6ct fonts-croscore \
                 clang-format-19 reuse rpm rpmlint openssl unzip gpgv python3
WINDOWS_TEST_PACKAGES := $(WINDOWS_PACKAGES) libgtest-dev wine wine64 git xvfb openbox xdotool wmctrl x11-utils
WEB_TEST_PACKAGES := $(WEB_PACKAGES) libgtest-dev googletest chromium
# npm, unless the machine's Node.js brings its own (one not built by Debian
# does, and Debian's npm would not install beside it).
ENSURE_NPM := command -v npm >/dev/null || tools/ensure-packages npm
# CPack stores the modes of what it packs (the .deb's members, the zip's
# entries) as the umask left them: packages are made under 022 whatever the
# builder's own.
PACK := umask 022 &&
TEST_PACKAGES += $(WINDOWS_TEST_PACKAGES) $(WEB_TEST_PACKAGES) $(RELEASE_PACKAGES) $(ARM_TEST_PACKAGES)

.PHONY: all run test test-packages distro-test build bench startup-bench web-bench package screenshot web-screenshot asan-test windows windows-test \
        web serve-web web-test web-test-build host-tools release release-test clean $(ARM_ARCHES) $(ARM_ARCHES:=-test)

all: build

# Everything the tests use, installed without building anything.
test-packages:
	tools/ensure-packages $(TEST_PACKAGES)
	$(ENSURE_NPM)
	tools/ensure-locales $(LOCALES)

build: test-packages
	cmake --preset test
	cmake --build --preset test -j $(JOBS)

run:
	tools/ensure-packages $(RUN_PACKAGES)
	cmake --preset run
	cmake --build --preset run -j $(JOBS) --target wycenix
	$(RUN_BUILD)/app/wycenix

# Every suite in the normal build (with the bounded fuzzer run), the Windows
# build's suites under Wine, the web build's under Node and in Chromium, the
# ARM builds' under QEMU, the release made twice and signed once, then every
# suite again under AddressSanitizer and UndefinedBehaviorSanitizer.
test: build
	ctest --preset test -j $(JOBS)
	$(MAKE) --no-print-directory windows-test
	$(MAKE) --no-print-directory web-test
	$(MAKE) --no-print-directory $(ARM_ARCHES:=-test)
	$(MAKE) --no-print-directory release-test
	$(MAKE) --no-print-directory asan-test

asan-test:
	tools/ensure-packages $(TEST_PACKAGES)
	tools/ensure-locales $(LOCALES)
	cmake --preset asan
	cmake --build --preset asan -j $(JOBS)
	ctest --preset asan -j $(JOBS)

bench: build
	$(BUILD)/bench/calc_bench

# Start-up time and memory of the program against a bare Qt window.
startup-bench: build
	bench/startup.sh $(BUILD) 40

# The Debian package, in $(RUN_BUILD)/, from the program's build.
package:
	tools/ensure-packages $(PACKAGE_PACKAGES)
	cmake --preset run
	$(PACK) cmake --build --preset run -j $(JOBS) --target package

# The window as drawn without a display, for a look at the layout.
screenshot:
	tools/ensure-packages $(RUN_PACKAGES)
	cmake --preset run
	cmake --build --preset run -j $(JOBS) --target render_form1
	$(RUN_BUILD)/hosttools/render_form1 $(RUN_BUILD)/form1.png
	$(RUN_BUILD)/hosttools/render_form1 $(RUN_BUILD)/form1@2x.png 2
	@echo "Wrote $(RUN_BUILD)/form1.png and $(RUN_BUILD)/form1@2x.png"

# The tools that run on the build machine for the Windows, web and ARM
# builds and their tests, from a configure that needs none of the test, fuzz
# or benchmark packages.
host-tools:
	tools/ensure-packages $(HOST_PACKAGES)
	cmake --preset host
	cmake --build --preset host -j $(JOBS) --target wycenix_iconexport wycenix_sitegen wycenix_webcases \
	  wycenix_headingcolor

# The Windows program, cross-compiled: wycenix.exe, its installer and its
# portable archive, in $(WINDOWS_BUILD)/. The icon is drawn by the host tool.
windows: host-tools
	tools/ensure-packages $(WINDOWS_PACKAGES)
	cmake --preset windows
	cmake --build --preset windows -j $(JOBS)
	cd $(WINDOWS_BUILD) && $(PACK) cpack -G "NSIS;ZIP" >/dev/null
	@ls -l $(WINDOWS_BUILD)/wycenix-*-win64.exe $(WINDOWS_BUILD)/wycenix-*-win64.zip

# The same program with its tests, in build-windows-test/; they read the
# screen with a host tool.
windows-test: host-tools
	tools/ensure-packages $(WINDOWS_TEST_PACKAGES)
	tools/ensure-locales $(LOCALES)
	cmake --preset windows-test
	cmake --build --preset windows-test -j $(JOBS)
	ctest --preset windows-test -j $(JOBS)

# The program for ARM Linux (make arm64, make armhf), cross-compiled, and its
# Debian package, in build-ARCH/. The icons are drawn by the host tool.
$(ARM_ARCHES): %: host-tools
	tools/ensure-packages $(ARM_PACKAGES) $(PACKAGES_$*)
	cmake --preset $*
	$(PACK) cmake --build --preset $* -j $(JOBS) --target package
	@ls -l build-$*/wycenix_*_$*.deb

# The same program with its tests (make arm64-test, make armhf-test), in
# build-ARCH-test/, run under QEMU; they read the screen with a host tool.
$(ARM_ARCHES:=-test): %-test: host-tools
	tools/ensure-packages $(ARM_PACKAGES) $(PACKAGES_$*) $(ARM_TEST_PACKAGES)
	cmake --preset $*-test
	cmake --build --preset $*-test -j $(JOBS)
	ctest --preset $*-test -j $(JOBS)

# The web site, compiled to WebAssembly: static files in $(WEB_BUILD)/site/.
# Its page, manifest, service worker and icons come from the host tools.
web: host-tools
	tools/ensure-packages $(WEB_PACKAGES)
	cmake --preset web
	cmake --build --preset web -j $(JOBS)
	@echo "The site: $(WEB_BUILD)/site/"

# The site on this machine, for a person to open in a browser.
serve-web: web
	node harness/serve-static.mjs $(WEB_BUILD)/site 8080

# The same site with its tests, in build-web-test/; a host tool writes their
# cases.
web-test-build: host-tools
	tools/ensure-packages $(WEB_TEST_PACKAGES)
	$(ENSURE_NPM)
	cmake --preset web-test
	cmake --build --preset web-test -j $(JOBS)

web-test: web-test-build
	ctest --preset web-test -j $(JOBS)

# Each npm lock file's packages for the targets a person runs, installed by
# npm ci into a folder of their own under $(NPM_BUILD)/ when the lock file
# changes (the tests install theirs into their own build tree, the same way).
NPM_BUILD := build-npm
$(NPM_BUILD)/%/node_modules: %/package-lock.json %/package.json
	harness/npm-install $* $(NPM_BUILD)/$*
	touch $@

# Bytes of the site and its time to the first input against a page of
# static controls.
web-bench: web-test-build $(NPM_BUILD)/tests/ui/web/node_modules $(NPM_BUILD)/bench/lighthouse/node_modules
	node bench/web.mjs $(WEB_TEST_BUILD) $(NPM_BUILD)/tests/ui/web 100
	node bench/lighthouse.mjs $(WEB_TEST_BUILD) $(NPM_BUILD)/bench/lighthouse 3

# The site as a phone shows it, prices typed and totals computed: the site
# and the browser the web tests drive, without their build.
web-screenshot: web $(NPM_BUILD)/tests/ui/web/node_modules
	tools/ensure-packages chromium
	node tools/web-screenshot.mjs $(WEB_BUILD) $(NPM_BUILD)/tests/ui/web

# Every artifact of the committed sources, checksummed and described, in
# dist/ (see tools/release for signing).
release:
	tools/ensure-packages $(RELEASE_PACKAGES)
	tools/release

# Two releases from two clones give the same bytes, and each artifact holds
# what it should; then a signed one verifies.
release-test: build
	tools/ensure-packages $(TEST_PACKAGES)
	tests/release/release_test.sh $(BUILD)/tests/clickpoints.txt

# The README's commands and the release in a fresh Debian of the given
# release (bookworm, trixie), as root: see tools/distro-test.
DEBIAN ?= trixie
distro-test:
	tools/distro-test $(DEBIAN)

clean:
	rm -rf $(BUILD) build-* dist
