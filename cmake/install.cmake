# `cmake --install` puts the programs, their manual pages, the desktop entry
# with its icon and the demo workspace where a Linux program's files belong
# (GNUInstallDirs); `cpack -G DEB` makes the Debian package of the same files.
set(kes_programs kgraph kmenu kshot kestrella)
install(TARGETS ${kes_programs} RUNTIME DESTINATION "${CMAKE_INSTALL_BINDIR}")
install(DIRECTORY "${CMAKE_SOURCE_DIR}/demo/" DESTINATION "${CMAKE_INSTALL_DATADIR}/kestrella")
install(FILES "${CMAKE_SOURCE_DIR}/packaging/kestrella.desktop" DESTINATION "${CMAKE_INSTALL_DATADIR}/applications")
install(FILES "${CMAKE_SOURCE_DIR}/packaging/kestrella.svg"
  DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps")

# Manual pages are installed compressed, as Debian keeps them; -n leaves the
# name and time out, so the same page always gives the same bytes.
set(kes_man_pages)
foreach(program IN LISTS kes_programs)
  set(page "${CMAKE_BINARY_DIR}/man/${program}.1")
  add_custom_command(OUTPUT "${page}.gz"
    COMMAND "${CMAKE_COMMAND}" -E copy "${CMAKE_SOURCE_DIR}/packaging/man/${program}.1" "${page}"
    COMMAND gzip -9nf "${page}"
    DEPENDS "${CMAKE_SOURCE_DIR}/packaging/man/${program}.1"
    VERBATIM)
  list(APPEND kes_man_pages "${page}.gz")
endforeach()
add_custom_target(man_pages ALL DEPENDS ${kes_man_pages})
install(FILES ${kes_man_pages} DESTINATION "${CMAKE_INSTALL_MANDIR}/man1")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME kestrella)
set(CPACK_PACKAGE_VENDOR KESTRELLA)
set(CPACK_PACKAGE_CONTACT "KESTRELLA developers <kestrella@example.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "charts and technical studies of daily prices")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "KESTRELLA draws the price chart of futures, options, indices and stocks from
their daily prices, with cursors, drawing tools and about thirty technical
studies (MACD, stochastic, RSI, ADX, parabolic stop and reverse, ...). A menu
program keeps the settings, symbol keys and data directories and runs the
data utilities. It reads text price files in a field order of the user's
choice and MetaStock and CSI data directories.")
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# SDL2, libpng and zlib come from the libraries the programs link; the screen
# fonts are read at run time.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS console-setup-linux)
# Printing goes through lp and lpstat.
set(CPACK_DEBIAN_PACKAGE_SUGGESTS cups-client)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
include(CPack)
