# SPDX-FileCopyrightText: 2026 The Wycenix developers
# SPDX-License-Identifier: MIT
#
# cmake -DSOURCE=DIR -DWORK=DIR -P changelog_test.cmake
# The release history as the packages get it: a note keeps its ";" and its
# brackets and goes on over indented lines; what is not yet released is no
# package's; a line that is none of a release's, or an unreleased part below
# a release, stops the configure, saying where.
include(${SOURCE}/cmake/Changelog.cmake)
set(PROJECT_VERSION 2.0.0)

function(expect text part)
  string(FIND "${text}" "${part}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "expected\n${part}\nin\n${text}")
  endif()
endfunction()

if(CASE STREQUAL "stray")
  file(WRITE ${WORK}/stray.md "# What changed\n\n## 2.0.0 (2026-12-13)\n\n- A note.\nA stray line.\n")
  wycenix_changelog(${WORK}/stray.md "Someone <someone@example.org>")
  return()
endif()
if(CASE STREQUAL "late")
  file(WRITE ${WORK}/late.md "# What changed\n\n## 2.0.0 (2026-12-13)\n\n- A note.\n\n## Unreleased\n\n- Later.\n")
  wycenix_changelog(${WORK}/late.md "Someone <someone@example.org>")
  return()
endif()

file(WRITE ${WORK}/CHANGELOG.md [=[
# What changed

## Unreleased

- Not yet in any package.

## 2.0.0 (2026-12-13)

- Prices; totals [and an open bracket
  go on over
	two indented lines.
- A closing bracket] and <markup> & more.
- A note longer than a line of Debian's changelog, which lintian would warn of, goes on over
  as many lines as it takes there.

## 1.0.0 (2026-12-12)

- First.
]=])
wycenix_changelog(${WORK}/CHANGELOG.md "Someone <someone@example.org>")
set(first "Prices; totals [and an open bracket go on over two indented lines.")
expect("${WYCENIX_DEBIAN_CHANGELOG}" "wycenix (2.0.0) unstable; urgency=medium\n\n  * ${first}\n  * A closing bracket] and <markup> & more.\n  * A note longer than a line of Debian's changelog, which lintian would warn\n    of, goes on over as many lines as it takes there.\n\n -- Someone <someone@example.org>  Sun, 13 Dec 2026 12:00:00 +0000\n\nwycenix (1.0.0)")
expect("${WYCENIX_APPSTREAM_RELEASES}" "<li>${first}</li>\n          <li>A closing bracket] and &lt;markup&gt; &amp; more.</li>")
expect("${WYCENIX_RPM_CHANGELOG}" "* Sun Dec 13 2026 Someone <someone@example.org> - 2.0.0-1\n- ${first}\n- A closing bracket]")

foreach(text IN ITEMS "${WYCENIX_DEBIAN_CHANGELOG}" "${WYCENIX_APPSTREAM_RELEASES}" "${WYCENIX_RPM_CHANGELOG}")
  string(FIND "${text}" "Not yet" at)
  if(NOT at EQUAL -1)
    message(FATAL_ERROR "an unreleased note reached a package:\n${text}")
  endif()
endforeach()

set(stray_says "stray.md:6: a release's line is a note")
set(late_says "late.md:7: \"## Unreleased\" comes before every release")
foreach(case IN ITEMS stray late)
  execute_process(COMMAND ${CMAKE_COMMAND} -DSOURCE=${SOURCE} -DWORK=${WORK} -DCASE=${case} -P ${CMAKE_CURRENT_LIST_FILE}
    RESULT_VARIABLE result ERROR_VARIABLE error)
  if(result EQUAL 0)
    message(FATAL_ERROR "${case}: let through")
  endif()
  # CMake wraps its messages to the width of a terminal.
  string(REGEX REPLACE "[ \n]+" " " error "${error}")
  expect("${error}" "${${case}_says}")
endforeach()
