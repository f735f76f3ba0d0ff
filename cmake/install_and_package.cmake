# Installing under the usual prefixes and the Debian package built from that
# install tree (cpack -G DEB from the build directory).
install(TARGETS qtz RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
if(TARGET qtz-book)
  install(TARGETS qtz-book RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
endif()
if(QINGLAN_GUI)
  install(TARGETS qinglan RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
endif()
# The shipped data directory, help pages included; the programs look for it
# beside themselves, at ../share/qinglan/QTDB.
install(DIRECTORY ${QINGLAN_SHIPPED_DIR}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/qinglan/QTDB)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/qinglan.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/qinglan.svg
  DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/qinglan-project.xml
  DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages RENAME qinglan.xml)

set(CPACK_PACKAGE_NAME qinglan)
set(CPACK_PACKAGE_VENDOR "Qinglan")
set(CPACK_PACKAGE_CONTACT "Qinglan <qinglan@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "青岚空调负荷计算 - air-conditioning cooling and heating loads of a building")
set(CPACK_PACKAGE_DESCRIPTION
  "Collects the site, the building, its design parameters and every heat-transfer surface room by room, and computes per room the hourly summer cooling load, the winter air-conditioning heat load and the space-heating load. Includes the desktop program qinglan and the command line qtz.")
set(CPACK_PACKAGE_INSTALL_DIRECTORY qinglan)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_STRIP_FILES ON)
# Chinese type for every dialog, and Qt's own dialogs in Chinese.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-noto-cjk, qt6-translations-l10n")
include(CPack)
