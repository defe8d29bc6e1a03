# What `cmake --install` puts where (GNUInstallDirs): the program, its assets, and what a desktop
# needs to show the game: the desktop entry, the icons in the hicolor theme, the AppStream
# metainfo and the manual page. Icons and the manual are made here from their one source (the
# logo sprite and --help), so they cannot drift from it.
include(GNUInstallDirs)

find_program(RSVG_CONVERT rsvg-convert REQUIRED)
find_program(HELP2MAN help2man REQUIRED)

set(TARVELO_DESKTOP_DIR ${CMAKE_BINARY_DIR}/desktop)
set(TARVELO_ICON_SOURCE ${CMAKE_SOURCE_DIR}/assets/sprites/Logo.svg)

configure_file(dist/tarvelo.desktop.in ${TARVELO_DESKTOP_DIR}/${TARVELO_APP_ID}.desktop @ONLY)
configure_file(dist/tarvelo.metainfo.xml.in ${TARVELO_DESKTOP_DIR}/${TARVELO_APP_ID}.metainfo.xml @ONLY)

set(TARVELO_ICON_PNGS "")
foreach(size 64 128 256 512)
  set(png ${TARVELO_DESKTOP_DIR}/icons/${size}x${size}/${TARVELO_APP_ID}.png)
  add_custom_command(OUTPUT ${png}
                     COMMAND ${CMAKE_COMMAND} -E make_directory ${TARVELO_DESKTOP_DIR}/icons/${size}x${size}
                     COMMAND ${RSVG_CONVERT} --width ${size} --height ${size} --output ${png} ${TARVELO_ICON_SOURCE}
                     DEPENDS ${TARVELO_ICON_SOURCE}
                     COMMENT "Drawing the ${size} px icon")
  list(APPEND TARVELO_ICON_PNGS ${png})
  install(FILES ${png} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()

# The manual shows the installed assets folder, not the build tree's link that --help finds here.
set(TARVELO_MAN_PAGE ${TARVELO_DESKTOP_DIR}/tarvelo.6)
add_custom_command(OUTPUT ${TARVELO_MAN_PAGE}
                   COMMAND ${CMAKE_COMMAND} -DHELP2MAN=${HELP2MAN} -DPROGRAM=$<TARGET_FILE:tarvelo>
                           -DINCLUDE=${CMAKE_SOURCE_DIR}/dist/tarvelo.h2m -DOUTPUT=${TARVELO_MAN_PAGE}
                           -DBUILD_ASSETS=${CMAKE_BINARY_DIR}/assets
                           -DINSTALLED_ASSETS=${CMAKE_INSTALL_FULL_DATADIR}/tarvelo -P ${CMAKE_SOURCE_DIR}/cmake/ManPage.cmake
                   DEPENDS tarvelo ${CMAKE_SOURCE_DIR}/dist/tarvelo.h2m ${CMAKE_SOURCE_DIR}/cmake/ManPage.cmake
                   COMMENT "Writing the manual page from --help")

add_custom_target(tarvelo_desktop_files ALL DEPENDS ${TARVELO_ICON_PNGS} ${TARVELO_MAN_PAGE})

install(TARGETS tarvelo RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY assets/ DESTINATION ${CMAKE_INSTALL_DATADIR}/tarvelo PATTERN README.md EXCLUDE)
install(FILES ${TARVELO_DESKTOP_DIR}/${TARVELO_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${TARVELO_DESKTOP_DIR}/${TARVELO_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${TARVELO_ICON_SOURCE} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
        RENAME ${TARVELO_APP_ID}.svg)
install(FILES ${TARVELO_MAN_PAGE} DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
