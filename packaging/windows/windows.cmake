# SPDX-FileCopyrightText: 2026 The Wycenix developers
# SPDX-License-Identifier: MIT
#
# The Windows program's resources, its installer (NSIS) and its portable
# archive (ZIP): `cmake --build . --target package`.
target_sources(wycenix PRIVATE ${WYCENIX_RC})
set_source_files_properties(${WYCENIX_RC} PROPERTIES OBJECT_DEPENDS "${WYCENIX_ICO};${WYCENIX_MANIFEST}")
add_dependencies(wycenix wycenix_icons)

install(TARGETS wycenix RUNTIME DESTINATION .)
# LICENSE.txt and the notices of the libraries linked in (app/CMakeLists.txt).
install(DIRECTORY ${PROJECT_BINARY_DIR}/app/notices/ DESTINATION .)

set(CPACK_GENERATOR NSIS ZIP)
set(CPACK_PACKAGE_FILE_NAME ${PROJECT_NAME}-${PROJECT_VERSION}-win64)
set(CPACK_PACKAGE_INSTALL_DIRECTORY ${WYCENIX_NAME})
set(CPACK_PACKAGE_INSTALL_REGISTRY_KEY ${WYCENIX_NAME})
set(CPACK_PACKAGE_EXECUTABLES ${PROJECT_NAME} ${WYCENIX_NAME}) # the Start-menu shortcut
set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY OFF)

# A 64-bit installer: the default 32-bit stub does not start where only
# 64-bit Windows programs run. It stores no file times, so the same files
# give the same installer.
set(CPACK_NSIS_DEFINES "Target amd64-unicode\n  SetDateSave off")

# Authenticode, when a release is given a certificate and its key: the
# program before it is packed, the installer once made, and the uninstaller
# as makensis writes it. No double quote may stand in CPACK_NSIS_DEFINES.
set(WYCENIX_CODESIGN_CERT "" CACHE FILEPATH "PEM certificate that signs the Windows programs")
set(WYCENIX_CODESIGN_KEY "" CACHE FILEPATH "its PEM private key")
if(WYCENIX_CODESIGN_CERT)
  # makensis splits the command at blanks, and no double quote can stand in
  # the defines to hold a path together: a path that would be split is said
  # now rather than signing with half of it.
  foreach(path IN ITEMS "${PROJECT_SOURCE_DIR}" "${WYCENIX_CODESIGN_CERT}" "${WYCENIX_CODESIGN_KEY}")
    if(path MATCHES "[ \t'\"]")
      message(FATAL_ERROR "The installer's signing cannot name \"${path}\", which holds a blank or a quote")
    endif()
  endforeach()
  string(APPEND CPACK_NSIS_DEFINES "\n  !uninstfinalize '${PROJECT_SOURCE_DIR}/cmake/codesign "
    "${WYCENIX_CODESIGN_CERT} ${WYCENIX_CODESIGN_KEY} %1'")
  configure_file(windows/codesign.cmake.in ${CMAKE_CURRENT_BINARY_DIR}/codesign.cmake @ONLY)
  list(APPEND CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_BINARY_DIR}/codesign.cmake)
  set(CPACK_POST_BUILD_SCRIPTS ${CMAKE_CURRENT_BINARY_DIR}/codesign.cmake)
endif()
# The installer's lists of files, in name order whatever the file system
# (windows/nsis-file-lists.cmake writes them into the two variables below,
# which the installer's script names in place of CMake's own); an installer
# made without them would install nothing, and says so.
list(APPEND CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_SOURCE_DIR}/windows/nsis-file-lists.cmake)
set(CPACK_WYCENIX_NSIS_INSTALL "!error \"no list of the files to install\"")
set(CPACK_WYCENIX_NSIS_UNINSTALL "!error \"no list of the files to remove\"")
set(CPACK_NSIS_PACKAGE_NAME ${WYCENIX_NAME})
set(CPACK_NSIS_DISPLAY_NAME ${WYCENIX_NAME})
set(CPACK_NSIS_INSTALL_ROOT "$PROGRAMFILES64")
set(CPACK_NSIS_EXECUTABLES_DIRECTORY .)
set(CPACK_NSIS_INSTALLED_ICON_NAME ${PROJECT_NAME}.exe)
set(CPACK_NSIS_MUI_ICON ${WYCENIX_ICO})
set(CPACK_NSIS_MUI_UNIICON ${WYCENIX_ICO})
set(CPACK_NSIS_CONTACT ${WYCENIX_CONTACT_EMAIL})
set(CPACK_NSIS_MANIFEST_DPI_AWARE ON)

# The program speaks one language, and so does its installer: CMake's own
# installer script, with that as its one language.
set(template_dir ${CMAKE_CURRENT_BINARY_DIR}/nsis)
file(READ ${CMAKE_ROOT}/Modules/Internal/CPack/NSIS.template.in template)
string(REGEX REPLACE "  !insertmacro MUI_LANGUAGE \"[A-Za-z]+\"[^\n]*\n" "" template "${template}")
string(REPLACE ";Languages\n" ";Languages\n\n  !insertmacro MUI_LANGUAGE \"${WYCENIX_NSIS_LANGUAGE}\"\n" template "${template}")

# Run over an installed Wycenix, the installer offers to remove it first with
# its own uninstaller (a silent install does so without asking), so that no
# file of the old version stays behind and one entry stands among the
# installed programs. It asks in its own language (makensis reads the script
# as UTF-8). Its File commands and its uninstaller's list are ours, in name
# order whatever the file system (windows/nsis-file-lists.cmake). Each pair
# is a text of CMake's template and what stands in its place.
set(CPACK_NSIS_ENABLE_UNINSTALL_BEFORE_INSTALL ON)
foreach(pair IN ITEMS
    "is already installed. $\\n$\\nDo you want to uninstall the old version before installing the new one?|jest już zainstalowany.$\\n$\\nCzy przed instalacją nowej wersji odinstalować poprzednią?"
    "\"Uninstall failed.\"|\"Nie udało się odinstalować poprzedniej wersji.\""
    "  @CPACK_NSIS_FULL_INSTALL@\n|@CPACK_WYCENIX_NSIS_INSTALL@\n"
    "@CPACK_NSIS_DELETE_FILES@\n@CPACK_NSIS_DELETE_DIRECTORIES@\n|@CPACK_WYCENIX_NSIS_UNINSTALL@\n")
  string(REPLACE "|" ";" pair "${pair}")
  list(GET pair 0 theirs)
  list(GET pair 1 ours)
  string(FIND "${template}" "${theirs}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "CMake's NSIS template no longer holds \"${theirs}\": the installer's changes to it need a look")
  endif()
  string(REPLACE "${theirs}" "${ours}" template "${template}")
endforeach()
file(WRITE ${template_dir}/NSIS.template.in "${template}")
list(PREPEND CMAKE_MODULE_PATH ${template_dir})
