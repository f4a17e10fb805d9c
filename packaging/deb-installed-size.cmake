# SPDX-FileCopyrightText: 2026 The Wycenix developers
# SPDX-License-Identifier: MIT
#
# Run by CPack on the finished packages. CPack's Installed-Size adds in the
# size on disk of every folder, which the file system decides (4 KiB on
# ext4, a few dozen bytes on tmpfs), so the same files would give another
# .deb in another folder. Each .deb is unpacked and built again by dpkg-deb
# with the size as dpkg-gencontrol counts it from the package's own
# listing: each file in KiB, rounded up, and 1 for every other entry. dpkg-deb
# dates what it packs with SOURCE_DATE_EPOCH, as CPack does.
set(packages ${CPACK_PACKAGE_FILES})
list(FILTER packages INCLUDE REGEX "[.]deb$")
foreach(package IN LISTS packages)
  # A line an entry: its type and mode, owner, size, date, time and name.
  execute_process(COMMAND dpkg-deb --contents "${package}" OUTPUT_VARIABLE listing COMMAND_ERROR_IS_FATAL ANY)
  string(REPLACE "\n" ";" listing "${listing}")
  set(size 1) # the top folder, which CPack does not list
  foreach(line IN LISTS listing)
    if(line MATCHES "^-[^ ]* +[^ ]+ +([0-9]+) ")
      math(EXPR size "${size} + (${CMAKE_MATCH_1} + 1023) / 1024")
    elseif(NOT line STREQUAL "")
      math(EXPR size "${size} + 1") # a folder, or a link to less than 1 KiB
    endif()
  endforeach()
  set(tree "${package}.tree")
  file(REMOVE_RECURSE "${tree}")
  execute_process(COMMAND dpkg-deb --raw-extract "${package}" "${tree}" COMMAND_ERROR_IS_FATAL ANY)
  file(READ "${tree}/DEBIAN/control" control)
  string(REGEX REPLACE "(^|\n)Installed-Size: [0-9]+\n" "\\1Installed-Size: ${size}\n" control "${control}")
  file(WRITE "${tree}/DEBIAN/control" "${control}")
  execute_process(COMMAND dpkg-deb --root-owner-group -Zgzip -z9 --build "${tree}" "${package}"
    OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
  file(REMOVE_RECURSE "${tree}")
endforeach()
