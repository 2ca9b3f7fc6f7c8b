# Installing tavoro as a desktop program, and the Debian package cpack makes from it
# (tavoro_<version>_amd64.deb in the build folder).
include(GNUInstallDirs)

set(TAVORO_APP_ID org.tavoro.Tavoro)
set(TAVORO_PACKAGING_DIR ${PROJECT_SOURCE_DIR}/packaging)
set(TAVORO_PACKAGE_MAINTAINER "Tavoro maintainers <maintainers@tavoro.invalid>"
    CACHE STRING "Maintainer field of the Debian package")

install(TARGETS tavoro RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${TAVORO_QM_FILES} DESTINATION ${CMAKE_INSTALL_DATADIR}/tavoro/translations)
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

# Debian keeps manual pages and changelogs compressed at the best ratio, with no time stamp in
# the gzip header (gzip -9n), so the same source gives the same package.
find_program(TAVORO_GZIP gzip REQUIRED)
function(tavoro_gzip input output)
  execute_process(COMMAND ${TAVORO_GZIP} -9 -n -c ${input} OUTPUT_FILE ${output}
                  RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "gzip could not compress ${input}")
  endif()
endfunction()

configure_file(${TAVORO_PACKAGING_DIR}/tavoro.1.in ${PROJECT_BINARY_DIR}/packaging/tavoro.1 @ONLY)
tavoro_gzip(${PROJECT_BINARY_DIR}/packaging/tavoro.1 ${PROJECT_BINARY_DIR}/packaging/tavoro.1.gz)
install(FILES ${PROJECT_BINARY_DIR}/packaging/tavoro.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

tavoro_gzip(${TAVORO_PACKAGING_DIR}/changelog ${PROJECT_BINARY_DIR}/packaging/changelog.gz)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${TAVORO_PACKAGING_DIR}/changelog)
install(FILES ${PROJECT_BINARY_DIR}/packaging/changelog.gz DESTINATION ${CMAKE_INSTALL_DOCDIR})

# The licence goes where Debian looks for it: the copyright file names GPL-3.0-or-later and
# points to the full text Debian keeps in /usr/share/common-licenses.
install(FILES ${TAVORO_PACKAGING_DIR}/copyright DESTINATION ${CMAKE_INSTALL_DOCDIR})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tavoro)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "${TAVORO_PACKAGE_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "front desk of a pool hall")
set(CPACK_PACKAGE_DESCRIPTION
    "Table time per player on a floor plan, sales, tills counted down to the coin
with a printed report, employees with rights, club members and inventory, kept
in one SQLite file (or on a PostgreSQL server shared by several desks) and
driven from the keyboard.")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The linked libraries come from dpkg-shlibdeps; Qt loads the SQL drivers (the file's and the
# shared server's) and the display plugins at run time, and the reports print in the DejaVu
# faces (upright, bold and oblique), so they are named here, with the serial port, Modbus and
# network libraries the light controllers and the counter's printers and display are driven
# through.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# libsqlite3-0 is linked (the backups' online copy) and also named, as the SQL driver's own.
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "libqt6sql6-sqlite, libqt6sql6-psql, libsqlite3-0, qt6-qpa-plugins, fonts-dejavu-core, \
fonts-dejavu-extra, libqt6serialbus6, libqt6serialport6, libqt6network6")
# Qt's own texts (the standard buttons' Cancel, Yes, No) in the hall's language.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n")
include(CPack)
