# SPDX-FileCopyrightText: 2026 The Wycenix developers
# SPDX-License-Identifier: MIT
#
# Run by CPack on the staged files, before the installer is made: the
# installer's File commands and its uninstaller's Delete and RMDir commands,
# one a file or folder in name order. CMake's own (File /r and CPack's
# lists) follow the order in which the file system lists a folder, which
# differs between file systems (ext4, tmpfs), so the same files would give
# another installer in another folder.
if(DEFINED CPACK_PACKAGE_FILES)
  return() # after packing: nothing to list
endif()
set(staged "${CPACK_TEMPORARY_INSTALL_DIRECTORY}")
file(GLOB_RECURSE files LIST_DIRECTORIES false RELATIVE "${staged}" "${staged}/*")
file(GLOB_RECURSE folders LIST_DIRECTORIES true RELATIVE "${staged}" "${staged}/*")
list(REMOVE_ITEM folders ${files})
# file(GLOB) sorts, but by the collation of nothing: sort again, in byte order.
list(SORT files)
list(SORT folders)
if(NOT files)
  message(FATAL_ERROR "no staged files in ${staged} for the installer")
endif()

set(install "")
set(at "//") # no folder's name
foreach(file IN LISTS files)
  if(file MATCHES "[\"$`]")
    message(FATAL_ERROR "the installer cannot name ${file}")
  endif()
  get_filename_component(folder "${file}" DIRECTORY)
  if(NOT folder STREQUAL at)
    set(at "${folder}")
    if(folder STREQUAL "")
      string(APPEND install "  SetOutPath \"$INSTDIR\"\n")
    else()
      string(REPLACE "/" "\\" windows_folder "${folder}")
      string(APPEND install "  SetOutPath \"$INSTDIR\\${windows_folder}\"\n")
    endif()
  endif()
  string(REPLACE "/" "\\" windows_file "${file}")
  string(APPEND install "  File \"\${INST_DIR}\\${windows_file}\"\n")
endforeach()
# What follows in the installer (its shortcuts' working folder) expects the
# top folder.
string(APPEND install "  SetOutPath \"$INSTDIR\"")

set(uninstall "")
foreach(file IN LISTS files)
  string(REPLACE "/" "\\" windows_file "${file}")
  string(APPEND uninstall "  Delete \"$INSTDIR\\${windows_file}\"\n")
endforeach()
# The deepest folder first, each once empty.
list(REVERSE folders)
foreach(folder IN LISTS folders)
  string(REPLACE "/" "\\" windows_folder "${folder}")
  string(APPEND uninstall "  RMDir \"$INSTDIR\\${windows_folder}\"\n")
endforeach()

set(CPACK_WYCENIX_NSIS_INSTALL "${install}")
set(CPACK_WYCENIX_NSIS_UNINSTALL "${uninstall}")
