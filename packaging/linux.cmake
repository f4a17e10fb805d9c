# SPDX-FileCopyrightText: 2026 The Wycenix developers
# SPDX-License-Identifier: MIT
#
# The Linux installation and its Debian package.
# The summary as a title or a sentence begins: with a capital.
string(SUBSTRING "${WYCENIX_SUMMARY}" 0 1 first)
string(TOUPPER "${first}" first)
string(SUBSTRING "${WYCENIX_SUMMARY}" 1 -1 rest)
set(WYCENIX_SUMMARY_TITLE "${first}${rest}")
configure_file(${WYCENIX_APP_ID}.metainfo.xml.in ${CMAKE_CURRENT_BINARY_DIR}/${WYCENIX_APP_ID}.metainfo.xml @ONLY)
configure_file(${WYCENIX_APP_ID}.desktop.in ${CMAKE_CURRENT_BINARY_DIR}/${WYCENIX_APP_ID}.desktop @ONLY)

# Debian wants the changelog and the manual page compressed, reproducibly.
file(CONFIGURE OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/changelog CONTENT "${WYCENIX_DEBIAN_CHANGELOG}")
set(changelog_gz ${CMAKE_CURRENT_BINARY_DIR}/changelog.gz)
set(manpage_gz ${CMAKE_CURRENT_BINARY_DIR}/wycenix.1.gz)
# The manual page's name line, version and month come from the project and
# its newest release.
configure_file(wycenix.1.in ${CMAKE_CURRENT_BINARY_DIR}/wycenix.1 @ONLY)
add_custom_command(
  OUTPUT ${changelog_gz} ${manpage_gz}
  COMMAND gzip -9 -n -k -f ${CMAKE_CURRENT_BINARY_DIR}/changelog ${CMAKE_CURRENT_BINARY_DIR}/wycenix.1
  DEPENDS ${CMAKE_CURRENT_BINARY_DIR}/changelog ${CMAKE_CURRENT_BINARY_DIR}/wycenix.1
    ${PROJECT_SOURCE_DIR}/CHANGELOG.md
  VERBATIM)
add_custom_target(wycenix_docs ALL DEPENDS ${changelog_gz} ${manpage_gz})

install(FILES ${CMAKE_CURRENT_BINARY_DIR}/${WYCENIX_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/${WYCENIX_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
foreach(size IN LISTS WYCENIX_ICON_SIZES)
  install(FILES ${icon_dir}/${size}/${WYCENIX_APP_ID}.png
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
install(FILES copyright ${changelog_gz} DESTINATION ${CMAKE_INSTALL_DOCDIR})
install(FILES ${manpage_gz} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

# The Debian package (and, for a release, the RPM package): their library
# dependencies are read off the binary; the fonts are named because the layout
# is measured with them.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_DESCRIPTION
  "Wycenix adds up the prices of the parts of a computer set and shows the net
price and the gross price with 22 % VAT. Its window speaks Polish.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation")
# Qt's own texts (a box's right-click menu) in the user's language. Only
# recommended: without them those few texts are English, and nothing fails.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS OFF)
# The same bytes on any file system (the script says why).
set(CPACK_POST_BUILD_SCRIPTS ${CMAKE_CURRENT_SOURCE_DIR}/deb-installed-size.cmake)
# A cross build's packages are named for the machine they run on, not the one
# that built them (CPack would ask dpkg and uname here).
if(CMAKE_CROSSCOMPILING)
  set(CPACK_DEBIAN_PACKAGE_ARCHITECTURE ${WYCENIX_DEBIAN_ARCH})
  set(CPACK_RPM_PACKAGE_ARCHITECTURE ${WYCENIX_RPM_ARCH})
endif()

# The RPM package, from the same install rules; rpmbuild reads its library
# dependencies (Qt 6 among them) off the binary. Built by `make release`.
set(CPACK_RPM_FILE_NAME RPM-DEFAULT)
set(CPACK_RPM_PACKAGE_LICENSE MIT)
set(CPACK_RPM_PACKAGE_GROUP "Applications/Office")
set(CPACK_RPM_PACKAGE_DESCRIPTION "${CPACK_PACKAGE_DESCRIPTION}")
set(CPACK_RPM_PACKAGE_AUTOREQ ON)
set(CPACK_RPM_PACKAGE_RELOCATABLE OFF)
set(CPACK_PACKAGE_RELOCATABLE OFF)
set(CPACK_RPM_PACKAGE_SUMMARY "${WYCENIX_SUMMARY_TITLE}")
# The fonts by what they provide, as RPM distributions name fonts.
set(CPACK_RPM_PACKAGE_REQUIRES "font(liberationsans), font(liberationserif)")
set(rpm_changelog ${CMAKE_CURRENT_BINARY_DIR}/rpm-changelog)
file(CONFIGURE OUTPUT ${rpm_changelog} CONTENT "${WYCENIX_RPM_CHANGELOG}")
set(CPACK_RPM_CHANGELOG_FILE ${rpm_changelog})
# The same bytes from the same commit, whenever and wherever it is built:
# times from SOURCE_DATE_EPOCH, and no build host's name; Debian's rpm keeps
# its database in the build tree, not the home folder. CPack has no
# variable for a weak dependency, so Qt's translations (as above, by Fedora's
# name) are recommended among these lines of the RPM's header.
set(CPACK_RPM_SPEC_MORE_DEFINE "%define use_source_date_epoch_as_buildtime 1
%define clamp_mtime_to_source_date_epoch 1
%define _buildhost wycenix.build
%define _dbpath ${CMAKE_BINARY_DIR}/rpmdb
%define packager ${CPACK_PACKAGE_CONTACT}
Recommends: qt6-qttranslations")
# Directories that the system owns are not the package's.
set(CPACK_RPM_EXCLUDE_FROM_AUTO_FILELIST_ADDITION
  /usr/share/applications /usr/share/metainfo /usr/share/icons /usr/share/icons/hicolor /usr/share/man
  /usr/share/man/man1)
