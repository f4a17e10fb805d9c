# SPDX-FileCopyrightText: 2026 The Wycenix developers
# SPDX-License-Identifier: MIT
#
# The Linux installation and its Debian package.
configure_file(${WYCENIX_APP_ID}.metainfo.xml.in ${CMAKE_CURRENT_BINARY_DIR}/${WYCENIX_APP_ID}.metainfo.xml @ONLY)

# Debian wants the changelog and the manual page compressed, reproducibly.
configure_file(changelog.in ${CMAKE_CURRENT_BINARY_DIR}/changelog @ONLY)
set(changelog_gz ${CMAKE_CURRENT_BINARY_DIR}/changelog.gz)
set(manpage_gz ${CMAKE_CURRENT_BINARY_DIR}/wycenix.1.gz)
add_custom_command(
  OUTPUT ${changelog_gz} ${manpage_gz}
  COMMAND gzip -9 -n -c ${CMAKE_CURRENT_BINARY_DIR}/changelog > ${changelog_gz}
  COMMAND gzip -9 -n -c ${CMAKE_CURRENT_SOURCE_DIR}/wycenix.1 > ${manpage_gz}
  DEPENDS ${CMAKE_CURRENT_BINARY_DIR}/changelog wycenix.1)
add_custom_target(wycenix_docs ALL DEPENDS ${changelog_gz} ${manpage_gz})

install(FILES ${WYCENIX_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/${WYCENIX_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
foreach(size IN LISTS WYCENIX_ICON_SIZES)
  install(FILES ${icon_dir}/${size}/${WYCENIX_APP_ID}.png
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
install(FILES copyright ${changelog_gz} DESTINATION ${CMAKE_INSTALL_DOCDIR})
install(FILES ${manpage_gz} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

# The Debian package: its library dependencies are read off the binary; the
# fonts are named because the layout is measured with them.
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
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS OFF)
