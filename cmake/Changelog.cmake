# SPDX-FileCopyrightText: 2026 The Wycenix developers
# SPDX-License-Identifier: MIT
#
# The one release history, CHANGELOG.md at the root ("## VERSION (YYYY-MM-DD)"
# and its notes as "- " lines, newest first), written out in the forms the
# packages want: AppStream <releases>, a Debian changelog, an RPM changelog.
# Above the releases, "## Unreleased" gathers what the next one will bring;
# no package tells it until the release takes its heading.
include_guard(GLOBAL)

# wycenix_changelog(PATH AUTHOR) sets, in the caller's scope:
#   WYCENIX_APPSTREAM_RELEASES  the <release> elements
#   WYCENIX_DEBIAN_CHANGELOG    the text of debian/changelog
#   WYCENIX_RPM_CHANGELOG       the text of the %changelog section
#   WYCENIX_RELEASE_MONTH       the newest release's month, as "December 2026"
# and stops the configure when the newest entry is not PROJECT_VERSION.
function(wycenix_changelog path author)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${path})
  file(READ ${path} text)
  # Each line becomes a list element, where ";" would split it and an
  # unmatched "[" would join it to the next: the three characters wait as
  # stand-ins until the notes are written out (_wycenix_changelog_entry).
  string(REPLACE ";" "${_wycenix_semicolon}" text "${text}")
  string(REPLACE "[" "${_wycenix_open}" text "${text}")
  string(REPLACE "]" "${_wycenix_close}" text "${text}")
  string(REPLACE "\r" "" text "${text}")
  string(REPLACE "\n" ";" lines "${text}")
  set(appstream "")
  set(debian "")
  set(rpm "")
  set(version "")
  set(newest "")
  set(number 0)
  # A trailing empty entry closes the last release.
  foreach(line IN LISTS lines ITEMS "## END")
    math(EXPR number "${number} + 1")
    if(line STREQUAL "## Unreleased")
      if(version)
        message(FATAL_ERROR "${path}:${number}: \"## Unreleased\" comes before every release")
      endif()
    elseif(line MATCHES "^## ")
      if(version)
        _wycenix_changelog_entry()
      endif()
      if(line STREQUAL "## END")
        break()
      endif()
      if(NOT line MATCHES "^## ([0-9.]+) \\(([0-9][0-9][0-9][0-9])-([0-9][0-9])-([0-9][0-9])\\)$")
        message(FATAL_ERROR "${path}: a release heading is \"## VERSION (YYYY-MM-DD)\", not \"${line}\"")
      endif()
      set(version ${CMAKE_MATCH_1})
      set(year ${CMAKE_MATCH_2})
      set(month ${CMAKE_MATCH_3})
      set(day ${CMAKE_MATCH_4})
      set(notes "")
      if(NOT newest)
        set(newest ${version})
      endif()
    elseif(NOT version OR line MATCHES "^[ \t]*$")
      # The title and whatever precedes the first release; blank lines.
    elseif(line MATCHES "^- (.+)$")
      list(APPEND notes "${CMAKE_MATCH_1}")
    elseif(line MATCHES "^[ \t]+(.+)$" AND notes)
      # A note carried on over an indented line, as Markdown reads it.
      list(POP_BACK notes note)
      list(APPEND notes "${note} ${CMAKE_MATCH_1}")
    else()
      message(FATAL_ERROR "${path}:${number}: a release's line is a note (\"- \"), its indented continuation "
        "or blank, not \"${line}\"")
    endif()
  endforeach()
  if(NOT newest STREQUAL PROJECT_VERSION)
    message(FATAL_ERROR "${path}: the newest release is \"${newest}\", the project's version ${PROJECT_VERSION}")
  endif()
  set(WYCENIX_APPSTREAM_RELEASES "${appstream}" PARENT_SCOPE)
  set(WYCENIX_DEBIAN_CHANGELOG "${debian}" PARENT_SCOPE)
  set(WYCENIX_RPM_CHANGELOG "${rpm}" PARENT_SCOPE)
  set(WYCENIX_RELEASE_MONTH "${newest_month}" PARENT_SCOPE)
endfunction()

# NOTE in lines of at most 80 characters, as Debian's changelog has them
# (lintian warns of longer ones): FIRST before its first line, NEXT before
# each line after; a word longer than a line stands alone.
function(_wycenix_wrapped first next note out)
  string(REGEX MATCHALL "[^ ]+" words "${note}")
  set(text "")
  set(line "${first}")
  set(empty TRUE)
  foreach(word IN LISTS words)
    string(LENGTH "${line} ${word}" length)
    if(empty)
      string(APPEND line "${word}")
      set(empty FALSE)
    elseif(length GREATER 80)
      string(APPEND text "${line}\n")
      set(line "${next}${word}")
    else()
      string(APPEND line " ${word}")
    endif()
  endforeach()
  string(APPEND text "${line}\n")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

# VARIABLE's ";" and brackets back in place of their stand-ins.
macro(_wycenix_restored variable)
  string(REPLACE "${_wycenix_semicolon}" ";" ${variable} "${${variable}}")
  string(REPLACE "${_wycenix_open}" "[" ${variable} "${${variable}}")
  string(REPLACE "${_wycenix_close}" "]" ${variable} "${${variable}}")
endmacro()

# One release, from the variables of wycenix_changelog's loop.
macro(_wycenix_changelog_entry)
  # The day of the week (Sakamoto's method), which both changelogs name.
  # Without leading zeros, which would read as octal.
  string(REGEX REPLACE "^0" "" m "${month}")
  string(REGEX REPLACE "^0" "" d "${day}")
  set(y ${year})
  if(m LESS 3)
    math(EXPR y "${y} - 1")
  endif()
  list(GET _wycenix_month_offsets ${m} offset)
  math(EXPR weekday "(${y} + ${y} / 4 - ${y} / 100 + ${y} / 400 + ${offset} + ${d}) % 7")
  list(GET _wycenix_weekdays ${weekday} weekday_name)
  list(GET _wycenix_months ${m} month_name)
  if(version STREQUAL newest)
    list(GET _wycenix_month_names ${m} newest_month)
    string(APPEND newest_month " ${year}")
  endif()

  set(xml_notes "")
  set(debian_notes "")
  set(rpm_notes "")
  foreach(note IN LISTS notes)
    # Wrapped while its ";" and brackets are stand-ins, which a list keeps.
    _wycenix_wrapped("  * " "    " "${note}" debian_note)
    _wycenix_restored(debian_note)
    _wycenix_restored(note)
    string(REPLACE "&" "&amp;" xml_note "${note}")
    string(REPLACE "<" "&lt;" xml_note "${xml_note}")
    string(REPLACE ">" "&gt;" xml_note "${xml_note}")
    string(APPEND xml_notes "          <li>${xml_note}</li>\n")
    string(APPEND debian_notes "${debian_note}")
    string(APPEND rpm_notes "- ${note}\n")
  endforeach()
  string(APPEND appstream
    "    <release version=\"${version}\" date=\"${year}-${month}-${day}\">\n"
    "      <description>\n        <ul>\n${xml_notes}        </ul>\n      </description>\n    </release>\n")
  if(debian)
    string(APPEND debian "\n")
  endif()
  string(APPEND debian "wycenix (${version}) unstable; urgency=medium\n\n${debian_notes}\n"
    " -- ${author}  ${weekday_name}, ${d} ${month_name} ${year} 12:00:00 +0000\n")
  if(rpm)
    string(APPEND rpm "\n")
  endif()
  # The RPM release of each version is 1, CPack's own.
  string(APPEND rpm "* ${weekday_name} ${month_name} ${d} ${year} ${author} - ${version}-1\n${rpm_notes}")
endmacro()

# Stand-ins that no text holds: ASCII's unit, record and group separators.
string(ASCII 31 _wycenix_semicolon)
string(ASCII 30 _wycenix_open)
string(ASCII 29 _wycenix_close)
set(_wycenix_month_offsets X 0 3 2 5 0 3 5 1 4 6 2 4)
set(_wycenix_weekdays Sun Mon Tue Wed Thu Fri Sat)
set(_wycenix_months X Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
set(_wycenix_month_names X January February March April May June July August September October November December)
