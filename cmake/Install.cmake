# What `cmake --install` puts into the prefix, and the Debian package made from it.

include(GNUInstallDirs)

set(TALLYVEX_APP_ID "example.tallyvex.Tallyvex" CACHE STRING
    "Reverse-DNS identifier of the desktop entry, the icon and the AppStream metadata")

configure_file(data/tallyvex.desktop.in ${TALLYVEX_APP_ID}.desktop @ONLY)
configure_file(data/tallyvex.metainfo.xml.in ${TALLYVEX_APP_ID}.metainfo.xml @ONLY)

install(TARGETS tallyvex RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/${TALLYVEX_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/${TALLYVEX_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
# The icon under the name the desktop entry gives it: the hand-drawn 16 and 32 pixel images,
# the scalable drawing rendered at 48 and 128, and the drawing itself for every other size.
install(FILES data/icons/tallyvex.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
        RENAME ${TALLYVEX_APP_ID}.svg)
foreach(size 16 32 48 128)
  install(FILES ${CMAKE_CURRENT_BINARY_DIR}/icons/tallyvex-${size}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
          RENAME ${TALLYVEX_APP_ID}.png)
endforeach()

# The manual page and the package's changelog, compressed as Debian wants them: at the highest
# level, with no file name or time in the header, so that every build gives the same bytes.
find_program(GZIP gzip REQUIRED)
configure_file(data/tallyvex.1.in tallyvex.1 @ONLY)
configure_file(data/debian/changelog debian/changelog COPYONLY)
set(compressed_docs ${CMAKE_CURRENT_BINARY_DIR}/tallyvex.1.gz
  ${CMAKE_CURRENT_BINARY_DIR}/debian/changelog.gz)
add_custom_command(OUTPUT ${compressed_docs}
  COMMAND ${GZIP} -9nkf tallyvex.1 debian/changelog
  DEPENDS ${CMAKE_CURRENT_BINARY_DIR}/tallyvex.1 ${CMAKE_CURRENT_BINARY_DIR}/debian/changelog
  WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}
  COMMENT "Compressing the manual page and the changelog"
  VERBATIM)
add_custom_target(tallyvex_compressed_docs ALL DEPENDS ${compressed_docs})
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/tallyvex.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

set(CPACK_PACKAGE_NAME tallyvex)
set(CPACK_PACKAGE_VENDOR "Tallyvex")
set(CPACK_PACKAGE_CONTACT "Tallyvex <maintainers@tallyvex.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Bit calculator for 32-bit values")
# Debian's extended description, under the summary: lines of at most 80 characters.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Shows one 32-bit value as bit boxes, bytes, words, characters and an
IEEE 754 float, in hexadecimal, unsigned or signed decimal; every view
can be edited. From a shell, prints every view of values as text or JSON.")
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_HOMEPAGE_URL "https://${TALLYVEX_WEB_ADDRESS}/")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
# dpkg-shlibdeps finds the Qt libraries the executable links, so the package declares them.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# What the program loads at run time besides its linked libraries. The X11 platform plugin comes
# with libqt6gui6, which the program links; the Wayland one comes with qt6-wayland, without which
# a desktop with Wayland alone has no platform for the window. The fonts are the look's, which
# fontconfig opens by name. (The desktop draws the installed SVG icon with its own library; the
# program draws its window icon from images compiled in, and loads no image or icon plugin.)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
  "qt6-wayland, fonts-paratype, fonts-dejavu-extra, fonts-symbola")

# The licence in Debian's machine-readable form, its text taken from LICENSE: each line
# indented by one space, an empty line written as " .".
file(READ LICENSE licence)
string(FIND "${licence}" "Permission is hereby granted" licence_start)
string(SUBSTRING "${licence}" ${licence_start} -1 licence_text)
string(STRIP "${licence_text}" licence_text)
string(REPLACE "\n\n" "\n.\n" licence_text "${licence_text}")
string(REPLACE "\n" "\n " licence_text "${licence_text}")
configure_file(data/debian/copyright.in debian/copyright @ONLY)
set(package_doc_dir ${CMAKE_INSTALL_DATADIR}/doc/tallyvex)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/debian/copyright
  ${CMAKE_CURRENT_BINARY_DIR}/debian/changelog.gz DESTINATION ${package_doc_dir})
set(CPACK_TALLYVEX_SOURCE_DIR ${PROJECT_SOURCE_DIR})
set(CPACK_PROJECT_CONFIG_FILE ${PROJECT_SOURCE_DIR}/cmake/PackageTime.cmake)
include(CPack)
