# SPDX-FileCopyrightText: 2026 The Wycenix developers
# SPDX-License-Identifier: MIT
#
# The web site, in ${PROJECT_BINARY_DIR}/site: static files only, for any
# static host. The page (its style sheet inline), manifest and service worker
# are written from the window's tables and the fixed rules of ui/web/*.css by
# the native build's sitegen; the icons are drawn from the one picture by its
# iconexport. Every file's name is said here (the module's and its WebAssembly's beside
# the program, in app/web.cmake); sitegen and the module are told.
set(site ${PROJECT_BINARY_DIR}/site)
set(site_page index.html)
set(site_manifest manifest.webmanifest)
set(site_worker sw.js)
# site_module and site_wasm: the program's own (app/web.cmake).
set(icon_sizes 32 192 512)

set(site_files ${site_module} ${site_wasm})
set(icon_options)
set(copy_icons)
foreach(size IN LISTS icon_sizes)
  set(icon icons/wycenix-${size}.png)
  list(APPEND site_files ${icon})
  list(APPEND icon_options --icon ${size}=${icon})
  list(APPEND copy_icons COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_CURRENT_BINARY_DIR}/icons/${size}/wycenix.png
    ${site}/${icon})
endforeach()
list(TRANSFORM site_files PREPEND ${site}/ OUTPUT_VARIABLE site_paths)

set(sitegen_options
  --style ${PROJECT_SOURCE_DIR}/ui/web/style.css --narrow-style ${PROJECT_SOURCE_DIR}/ui/web/narrow.css
  --worker-source ${PROJECT_SOURCE_DIR}/ui/web/serviceworker.js --loader-source ${PROJECT_SOURCE_DIR}/ui/web/loader.js
  --page ${site_page} --manifest ${site_manifest} --worker ${site_worker} --module ${site_module} ${icon_options})
add_custom_command(
  OUTPUT ${site_paths} ${site}/${site_page} ${site}/${site_manifest} ${site}/${site_worker}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${site}/icons
  COMMAND ${CMAKE_COMMAND} -E copy $<TARGET_FILE:wycenix> ${site}/${site_module}
  COMMAND ${CMAKE_COMMAND} -E copy $<TARGET_FILE_DIR:wycenix>/${site_wasm} ${site}/${site_wasm}
  COMMAND host::wycenix_iconexport ${CMAKE_CURRENT_BINARY_DIR}/icons wycenix ${icon_sizes}
  ${copy_icons}
  COMMAND host::wycenix_sitegen ${sitegen_options} ${site} ${site_files}
  # The licences travel with the site; the page itself never needs them.
  COMMAND ${CMAKE_COMMAND} -E copy_directory ${WYCENIX_NOTICES} ${site}
  DEPENDS wycenix ${PROJECT_SOURCE_DIR}/ui/web/style.css ${PROJECT_SOURCE_DIR}/ui/web/narrow.css
    ${PROJECT_SOURCE_DIR}/ui/web/serviceworker.js ${PROJECT_SOURCE_DIR}/ui/web/loader.js ${PROJECT_SOURCE_DIR}/ui/wycenix.xpm
    host::wycenix_iconexport host::wycenix_sitegen
  COMMENT "Assembling the web site"
  VERBATIM)
add_custom_target(wycenix_site ALL DEPENDS ${site}/${site_worker})
target_compile_definitions(wycenix PRIVATE WYCENIX_SERVICE_WORKER="${site_worker}")

# The same command for the tests, which make second builds of the site.
list(JOIN sitegen_options "\", \"" options_json)
list(JOIN site_files "\", \"" files_json)
file(GENERATE OUTPUT ${PROJECT_BINARY_DIR}/sitegen.json CONTENT
  "{\"tool\": \"$<TARGET_FILE:host::wycenix_sitegen>\", \"options\": [\"${options_json}\"], \"files\": [\"${files_json}\"]}\n")
