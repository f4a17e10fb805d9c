# SPDX-FileCopyrightText: 2026 The Wycenix developers
# SPDX-License-Identifier: MIT
#
# The web site, in ${PROJECT_BINARY_DIR}/site: static files only, for any
# static host. The page (its style sheet inline), manifest and service worker are
# written from the window's tables (and the colours in ui/web/style.css) by
# the native build's sitegen; the icons are drawn from the one picture by its
# iconexport.
set(site ${PROJECT_BINARY_DIR}/site)
set(icon_sizes 32 192 512)
set(site_files wycenix.js wycenix.wasm)
set(copy_icons)
foreach(size IN LISTS icon_sizes)
  list(APPEND site_files icons/wycenix-${size}.png)
  list(APPEND copy_icons COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_CURRENT_BINARY_DIR}/icons/${size}/wycenix.png
    ${site}/icons/wycenix-${size}.png)
endforeach()
list(TRANSFORM site_files PREPEND ${site}/ OUTPUT_VARIABLE site_paths)

add_custom_command(
  OUTPUT ${site_paths} ${site}/index.html ${site}/manifest.webmanifest ${site}/sw.js
  COMMAND ${CMAKE_COMMAND} -E make_directory ${site}/icons
  COMMAND ${CMAKE_COMMAND} -E copy $<TARGET_FILE:wycenix> ${site}/wycenix.js
  COMMAND ${CMAKE_COMMAND} -E copy $<TARGET_FILE_DIR:wycenix>/wycenix.wasm ${site}/wycenix.wasm
  COMMAND host::wycenix_iconexport ${CMAKE_CURRENT_BINARY_DIR}/icons wycenix ${icon_sizes}
  ${copy_icons}
  COMMAND host::wycenix_sitegen ${site} ${PROJECT_SOURCE_DIR}/ui/web/style.css ${PROJECT_SOURCE_DIR}/ui/web/sw.js
    ${site_files}
  # The licences travel with the site; the page itself never needs them.
  COMMAND ${CMAKE_COMMAND} -E copy_directory ${WYCENIX_NOTICES} ${site}
  DEPENDS wycenix ${PROJECT_SOURCE_DIR}/ui/web/style.css ${PROJECT_SOURCE_DIR}/ui/web/sw.js
    ${PROJECT_SOURCE_DIR}/ui/wycenix.xpm
    host::wycenix_iconexport host::wycenix_sitegen
  COMMENT "Assembling the web site")
add_custom_target(wycenix_site ALL DEPENDS ${site}/sw.js)
