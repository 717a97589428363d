# `cmake --install build`, and `cpack --config build/CPackConfig.cmake` for a .deb in build/.

include(GNUInstallDirs)

install(TARGETS sorandi)
install(FILES packaging/sorandi.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES packaging/sorandi.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES docs/panduan.md DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/sorandi)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_DIRECTORY ${PROJECT_BINARY_DIR})
set(CPACK_PACKAGE_NAME sorandi)
set(CPACK_PACKAGE_CONTACT "Sorandi developers")
set(CPACK_PACKAGE_DESCRIPTION "Registers, test plans, scoring, class reports, ledgers and report cards
of an Indonesian senior secondary school.")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# What the program loads or starts while it runs, which the linker cannot tell.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation, fonts-dejavu-core, cups-client")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS xdg-utils)
include(CPack)
