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

set(CPACK_PACKAGE_NAME tallyvex)
set(CPACK_PACKAGE_VENDOR "Tallyvex")
set(CPACK_PACKAGE_CONTACT "Tallyvex <maintainers@tallyvex.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Bit calculator for 32-bit values")
set(CPACK_PACKAGE_DESCRIPTION
    "Shows one 32-bit value as bit boxes, bytes, words, characters and an IEEE 754 float, in hexadecimal, unsigned or signed decimal; every view can be edited.")
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_HOMEPAGE_URL "https://${TALLYVEX_WEB_ADDRESS}/")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
# dpkg-shlibdeps finds the Qt libraries the executable links, so the package declares them.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The xcb platform plugin is how Qt reaches an X11 or XWayland desktop; it is not a linked library.
# The same goes for the SVG plugin that draws the icon large, and for the fonts of the look.
set(CPACK_DEBIAN_PACKAGE_DEPENDS
  "qt6-qpa-plugins, libqt6svg6, fonts-paratype, fonts-dejavu-extra, fonts-symbola")
include(CPack)
