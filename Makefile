# SPDX-FileCopyrightText: 2026 The Wycenix developers
# SPDX-License-Identifier: MIT
#
# A thin front over CMake's presets (CMakePresets.json), one build folder a
# preset. Every target first installs the Debian packages it uses: a list of
# tools/packages/ a purpose (tools/ensure-packages); which of them take
# another architecture's is in docs/building.md.
# tests/tools/makefile_packages_test.sh holds each target to its list.
JOBS ?= $(shell nproc)
# $(call in_build,PRESET) COMMAND runs COMMAND with $$dir set to the
# preset's build folder, as CMakePresets.json names it. The recipe's shell
# reads it, not make: make expands a whole recipe before its first line runs,
# so on a fresh machine cmake would not be installed yet.
in_build = dir=$$(cmake -DPRESET=$(1) -P cmake/PresetDir.cmake) &&
ENSURE := tools/ensure-packages
# npm, unless the machine's Node.js brings its own (one not built by Debian
# does, and Debian's npm would not install beside it).
ENSURE_NPM := command -v npm >/dev/null || $(ENSURE) npm
# The regional settings the tests run under (Wine reads them from the C
# library's locales).
LOCALES := tools/ensure-locales pl_PL.UTF-8 en_US.UTF-8
# CPack stores the modes of what it packs (the .deb's members, the zip's
# entries) as the umask left them: packages are made under 022 whatever the
# builder's own.
PACK := umask 022 &&
ARM_ARCHES := arm64 armhf

.PHONY: all run test test-packages build bench startup-bench windows-startup-bench package screenshot asan-test host-tools windows \
        windows-test web serve-web web-test-build web-test web-bench web-screenshot release release-test \
        distro-test clean $(ARM_ARCHES) $(ARM_ARCHES:=-test)

all: build

run:
	$(ENSURE) @run
	cmake --preset run
	cmake --build --preset run -j $(JOBS) --target wycenix
	$(call in_build,run) "$$dir/app/wycenix"

# Every suite: the machine's own build's (with the bounded fuzzer run), the
# Windows build's under Wine, the web build's under Node and in three browser engines, the
# ARM builds' under QEMU, the release made twice and signed once, then every
# suite again under AddressSanitizer and UndefinedBehaviorSanitizer.
test: test-packages
	$(MAKE) --no-print-directory build
	ctest --preset test -j $(JOBS)
	$(MAKE) --no-print-directory windows-test web-test $(ARM_ARCHES:=-test) release-test asan-test

# Everything the tests use, installed without building anything.
test-packages:
	$(ENSURE) @test
	$(ENSURE_NPM)
	$(LOCALES)

# The program with every suite of the machine's own build.
build:
	$(ENSURE) @native-test
	$(ENSURE_NPM)
	$(LOCALES)
	cmake --preset test
	cmake --build --preset test -j $(JOBS)

asan-test:
	$(ENSURE) @native-test
	$(LOCALES)
	cmake --preset asan
	cmake --build --preset asan -j $(JOBS)
	ctest --preset asan -j $(JOBS)

bench:
	$(ENSURE) @bench
	cmake --preset bench
	cmake --build --preset bench -j $(JOBS) --target calc_bench
	$(call in_build,bench) "$$dir/bench/calc_bench"

# Start-up time and memory of the program against a bare Qt window.
startup-bench:
	$(ENSURE) @startup-bench
	$(LOCALES)
	cmake --preset bench
	cmake --build --preset bench -j $(JOBS) --target wycenix startup_probe startup_floor
	$(call in_build,bench) bench/startup.sh "$$dir" 40

# Start-up time and memory of the Windows program under Wine against a Win32
# window that shows the same, 31 pairs of starts; the probe is built here.
windows-startup-bench: host-tools
	$(ENSURE) @windows-startup-bench
	$(LOCALES)
	cmake --preset bench
	cmake --build --preset bench -j $(JOBS) --target startup_probe
	cmake --preset windows
	cmake --build --preset windows -j $(JOBS) --target wycenix startup_floor startup_desktop_holder
	$(call in_build,bench) probe="$$dir/bench/startup_probe" && $(call in_build,windows) \
	  bench/startup-windows.sh "$$probe" "$$dir" 31

# The Debian package, from the program's build.
package:
	$(ENSURE) @package
	cmake --preset run
	$(PACK) cmake --build --preset run -j $(JOBS) --target package
	@$(call in_build,run) ls -l "$$dir"/wycenix_*.deb

# The window as drawn without a display, for a look at the layout.
screenshot:
	$(ENSURE) @run
	cmake --preset run
	cmake --build --preset run -j $(JOBS) --target render_form1
	$(call in_build,run) "$$dir/hosttools/render_form1" "$$dir/form1.png"
	$(call in_build,run) "$$dir/hosttools/render_form1" "$$dir/form1@2x.png" 2
	@$(call in_build,run) echo "Wrote $$dir/form1.png and $$dir/form1@2x.png"

# The tools that run on the build machine for the Windows, web and ARM
# builds and their tests.
host-tools:
	$(ENSURE) @host
	cmake --preset host
	cmake --build --preset host -j $(JOBS)

# The Windows program, cross-compiled: wycenix.exe, its installer and its
# portable archive. The icon is drawn by the host tool.
windows: host-tools
	$(ENSURE) @windows
	cmake --preset windows
	cmake --build --preset windows -j $(JOBS)
	$(call in_build,windows) cd "$$dir" && $(PACK) cpack -G "NSIS;ZIP" >/dev/null
	@$(call in_build,windows) ls -l "$$dir"/wycenix-*-win64.exe "$$dir"/wycenix-*-win64.zip

# The same program with its tests, run under Wine; they read the screen with
# a host tool.
windows-test: host-tools
	$(ENSURE) @windows-test
	$(LOCALES)
	cmake --preset windows-test
	cmake --build --preset windows-test -j $(JOBS)
	ctest --preset windows-test -j $(JOBS)

# The program for ARM Linux (make arm64, make armhf), cross-compiled, and its
# Debian package. The icons are drawn by the host tool.
$(ARM_ARCHES): %: host-tools
	$(ENSURE) @$*
	cmake --preset $*
	$(PACK) cmake --build --preset $* -j $(JOBS) --target package
	@$(call in_build,$*) ls -l "$$dir"/wycenix_*_$*.deb

# The same program with its tests (make arm64-test, make armhf-test), run
# under QEMU; they read the screen with a host tool.
$(ARM_ARCHES:=-test): %-test: host-tools
	$(ENSURE) @$* @arm-test
	cmake --preset $*-test
	cmake --build --preset $*-test -j $(JOBS)
	ctest --preset $*-test -j $(JOBS)

# The web site, compiled to WebAssembly: static files in its build's site/.
# Its page, manifest, service worker and icons come from the host tools.
web: host-tools
	$(ENSURE) @web
	cmake --preset web
	cmake --build --preset web -j $(JOBS)
	@$(call in_build,web) echo "The site: $$dir/site/"

# The site on this machine, for a person to open in a browser.
serve-web: web
	$(call in_build,web) node harness/serve-static.mjs "$$dir/site" 8080

# The same site with its tests; a host tool writes their cases.
web-test-build: host-tools
	$(ENSURE) @web-test
	$(ENSURE_NPM)
	$(LOCALES)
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

# Bytes of the site, and its time and main-thread work to the first input
# against the page without its script and against static controls; then
# Lighthouse's scores.
web-bench: web-test-build $(NPM_BUILD)/harness/node_modules $(NPM_BUILD)/bench/lighthouse/node_modules
	$(call in_build,web-test) node bench/web.mjs "$$dir" $(NPM_BUILD)/harness 100
	$(call in_build,web-test) node bench/lighthouse.mjs "$$dir" $(NPM_BUILD)/bench/lighthouse 3

# The site as a phone shows it, prices typed and totals computed: the site
# and the browser the web tests drive, without their build.
web-screenshot: web $(NPM_BUILD)/harness/node_modules
	$(ENSURE) chromium
	$(call in_build,web) node tools/web-screenshot.mjs "$$dir" $(NPM_BUILD)/harness

# Every artifact of the committed sources, checksummed and described, in
# dist/ (see tools/release for signing).
release:
	$(ENSURE) @release
	tools/release

# Two releases from two clones give the same bytes, and each artifact holds
# what it should; then a signed one verifies.
release-test:
	$(ENSURE) @release-test
	$(ENSURE_NPM)
	tests/release/release_test.sh

# The README's commands and the release in a fresh Debian of the given
# release (bookworm, trixie), as root: see tools/distro-test.
DEBIAN ?= trixie
distro-test:
	tools/distro-test $(DEBIAN)

# Every build folder, but nothing mounted inside one (see tools/clean).
clean:
	$(ENSURE) cmake
	$(call in_build,) tools/clean $$dir build-release build-npm build-distro dist
