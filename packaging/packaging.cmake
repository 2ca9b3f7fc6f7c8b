# Installing tavoro as a desktop program, and the Debian package cpack makes from it
# (tavoro_<version>_amd64.deb in the build folder).
include(GNUInstallDirs)

set(TAVORO_APP_ID org.tavoro.Tavoro)
set(TAVORO_PACKAGING_DIR ${PROJECT_SOURCE_DIR}/packaging)
set(TAVORO_PACKAGE_MAINTAINER "Tavoro maintainers <maintainers@tavoro.invalid>"
    CACHE STRING "Maintainer field of the Debian package")

install(TARGETS tavoro RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${TAVORO_PACKAGING_DIR}/${TAVORO_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)

# The icon is drawn once as SVG; the fixed sizes of the hicolor theme are rendered from it.
install(FILES ${TAVORO_PACKAGING_DIR}/${TAVORO_APP_ID}.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
find_program(TAVORO_RSVG_CONVERT rsvg-convert)
if(TAVORO_RSVG_CONVERT)
  set(icon_files)
  foreach(size 16 22 24 32 48 64 128 256)
    set(png ${PROJECT_BINARY_DIR}/icons/${size}x${size}/${TAVORO_APP_ID}.png)
    add_custom_command(OUTPUT ${png}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_BINARY_DIR}/icons/${size}x${size}
      COMMAND ${TAVORO_RSVG_CONVERT} -w ${size} -h ${size} -o ${png}
              ${TAVORO_PACKAGING_DIR}/${TAVORO_APP_ID}.svg
      DEPENDS ${TAVORO_PACKAGING_DIR}/${TAVORO_APP_ID}.svg
      VERBATIM)
    list(APPEND icon_files ${png})
    install(FILES ${png} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
  endforeach()
  add_custom_target(tavoro_icons ALL DEPENDS ${icon_files})
else()
  message(WARNING "rsvg-convert (librsvg2-bin) not found: the package gets the SVG icon only")
endif()

configure_file(${TAVORO_PACKAGING_DIR}/${TAVORO_APP_ID}.metainfo.xml.in
               ${PROJECT_BINARY_DIR}/packaging/${TAVORO_APP_ID}.metainfo.xml @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/packaging/${TAVORO_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# Debian keeps manual pages compressed.
configure_file(${TAVORO_PACKAGING_DIR}/tavoro.1.in ${PROJECT_BINARY_DIR}/packaging/tavoro.1 @ONLY)
file(ARCHIVE_CREATE OUTPUT ${PROJECT_BINARY_DIR}/packaging/tavoro.1.gz
     PATHS ${PROJECT_BINARY_DIR}/packaging/tavoro.1 FORMAT raw COMPRESSION GZip)
install(FILES ${PROJECT_BINARY_DIR}/packaging/tavoro.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

# The licence goes where Debian looks for it: the copyright file, with the full text.
file(READ ${PROJECT_SOURCE_DIR}/LICENSE licence_text)
string(REGEX REPLACE "\n\n" "\n.\n" licence_text "${licence_text}")
string(REGEX REPLACE "\n\n" "\n.\n" licence_text "${licence_text}")
string(REGEX REPLACE "\n" "\n " licence_text "${licence_text}")
string(REGEX REPLACE "\n $" "\n" licence_text "${licence_text}")
file(READ ${TAVORO_PACKAGING_DIR}/copyright.in copyright_text)
file(WRITE ${PROJECT_BINARY_DIR}/packaging/copyright "${copyright_text} .\n ${licence_text}")
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
             ${PROJECT_SOURCE_DIR}/LICENSE ${TAVORO_PACKAGING_DIR}/copyright.in)
install(FILES ${PROJECT_BINARY_DIR}/packaging/copyright
        DESTINATION ${CMAKE_INSTALL_DOCDIR})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tavoro)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "${TAVORO_PACKAGE_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "front desk of a pool hall")
set(CPACK_PACKAGE_DESCRIPTION
    "Table time per player on a floor plan, sales, tills counted down to the coin with a
printed report, employees with rights, club members and inventory, kept in one SQLite
file and driven from the keyboard.")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The linked libraries come from dpkg-shlibdeps; Qt loads the SQLite driver and the display
# plugins at run time, so they are named here.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libqt6sql6-sqlite, libsqlite3-0, qt6-qpa-plugins")
include(CPack)
