# The Debian package (`cpack` in the build folder): the installation under /usr, its dependencies read
# from the shared libraries it links, and maintainer scripts that register the banner library
# system-wide on install and remove exactly that registration on removal.
if(NOT SORIVAN_WITH_BROWSER)
  return()
endif()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME sorivan)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "Sorivan developers <sorivan@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "sends a friend request to everyone who posted on a club's board")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "${CPACK_PACKAGE_DESCRIPTION_SUMMARY}
 Sorivan reads the member IDs of everyone who posted on a club's board, then opens each member's
 friend-request page in its own browser pane, fills in and submits the form, and skips members
 already linked. It comes with Tavoline, its animated banner control library.")
set(CPACK_DEBIAN_PACKAGE_SECTION net)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# What the shared libraries cannot tell: Qt's window-system plugins are loaded at run time. (The
# engine's helper program comes with the engine library's own dependency information.)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins")
# Links open through xdg-open; the captions are Korean.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils, fonts-nanum")

set(SORIVAN_PACKAGE_BANNER_LIBRARY ${CPACK_PACKAGING_INSTALL_PREFIX}/${SORIVAN_PRIVATE_LIBDIR}/libtavoline.so)
set(SORIVAN_PACKAGE_REGCOMPONENT ${CPACK_PACKAGING_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/regcomponent)
set(SORIVAN_PACKAGE_REGISTRY_DIR ${CPACK_PACKAGING_INSTALL_PREFIX}/${CMAKE_INSTALL_DATADIR}/sorivan)
set(scripts)
foreach(script postinst prerm postrm)
  configure_file(${PROJECT_SOURCE_DIR}/cmake/debian/${script}.in ${PROJECT_BINARY_DIR}/debian/${script} @ONLY
                 FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
  list(APPEND scripts ${PROJECT_BINARY_DIR}/debian/${script})
endforeach()
set(CPACK_DEBIAN_PACKAGE_CONTROL_EXTRA ${scripts})
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

include(CPack)
