# The Debian packages (`cpack` in a build folder where everything was built), one for each install
# component: sorivan (the program, regcomponent and the banner library, with maintainer scripts that
# register the banner library system-wide on install and remove exactly that registration on removal),
# libglossbutton1 (the button's shared library) and libglossbutton-dev (what building against it needs,
# with the Qt Designer plugin). Dependencies come from the shared libraries each one links.
if(NOT SORIVAN_WITH_BROWSER)
  return()
endif()

set(CPACK_GENERATOR DEB)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL sorivan glossbutton glossbutton_dev)
set(CPACK_PACKAGE_NAME ${SORIVAN_PROGRAM_PACKAGE})
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "${SORIVAN_PACKAGE_MAINTAINER}")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SOURCE ${SORIVAN_PROGRAM_PACKAGE})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The designer plugin links the button library of the other package, which is not installed yet.
get_target_property(button_library_dir glossbutton_shared BINARY_DIR)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS_PRIVATE_DIRS ${button_library_dir})
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

# The program.
set(CPACK_DEBIAN_SORIVAN_PACKAGE_NAME ${SORIVAN_PROGRAM_PACKAGE})
set(CPACK_DEBIAN_SORIVAN_PACKAGE_SECTION net)
set(CPACK_DEBIAN_SORIVAN_DESCRIPTION "sends friend requests to everyone who posted on a club's board
Sorivan reads the member IDs of everyone who posted on a club's board, then
opens each member's friend-request page in its own browser pane, fills in
and submits the form, and skips members already linked.

It comes with Tavoline, its animated banner control library, and
regcomponent, which registers such control libraries.")
# What the shared libraries cannot tell: Qt's window-system plugins are loaded at run time, and so are
# Qt's own translations, which give the message boxes' standard buttons in Korean. (The engine's helper
# program comes with the engine library's own dependency information.)
set(CPACK_DEBIAN_SORIVAN_PACKAGE_DEPENDS "qt6-qpa-plugins, qt6-translations-l10n")
# Links open through xdg-open; the captions are Korean.
set(CPACK_DEBIAN_SORIVAN_PACKAGE_RECOMMENDS "xdg-utils, fonts-nanum")
set(SORIVAN_PACKAGE_BANNER_LIBRARY ${CPACK_PACKAGING_INSTALL_PREFIX}/${SORIVAN_PRIVATE_LIBDIR}/libtavoline.so)
set(SORIVAN_PACKAGE_REGCOMPONENT ${CPACK_PACKAGING_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/regcomponent)
set(SORIVAN_PACKAGE_REGISTRY_DIR ${CPACK_PACKAGING_INSTALL_PREFIX}/${CMAKE_INSTALL_DATADIR}/sorivan)
set(scripts)
foreach(script postinst prerm postrm)
  configure_file(${PROJECT_SOURCE_DIR}/cmake/debian/${script}.in ${PROJECT_BINARY_DIR}/debian/${script} @ONLY
                 FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
  list(APPEND scripts ${PROJECT_BINARY_DIR}/debian/${script})
endforeach()
set(CPACK_DEBIAN_SORIVAN_PACKAGE_CONTROL_EXTRA ${scripts})

set(button_description "owner-drawn push button for Qt 6 programs
GlossButton is a Qt 6 widget: a push button that paints its own face in one
of eight styles and six colour presets, with a hover look, an access key
and an accessible interface.
")

# The button's shared library, with its shlibs entry and dpkg's ldconfig trigger.
set(CPACK_DEBIAN_GLOSSBUTTON_PACKAGE_NAME ${SORIVAN_BUTTON_LIBRARY_PACKAGE})
set(CPACK_DEBIAN_GLOSSBUTTON_PACKAGE_SECTION libs)
set(CPACK_DEBIAN_GLOSSBUTTON_DESCRIPTION "${button_description}
This package holds the shared library.")
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS ON)
set(CPACK_DEBIAN_GLOSSBUTTON_PACKAGE_CONTROL_EXTRA ${PROJECT_SOURCE_DIR}/cmake/debian/libglossbutton1/triggers)
# CPack adds maintainer scripts that call ldconfig to such a package; the trigger does that work.
set(CPACK_SORIVAN_TRIGGERED_PACKAGE ${SORIVAN_BUTTON_LIBRARY_PACKAGE})
set(CPACK_POST_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/cmake/debian/drop_ldconfig_scripts.cmake)

# Building against the button, and the button in Qt Designer.
set(CPACK_DEBIAN_GLOSSBUTTON_DEV_PACKAGE_NAME ${SORIVAN_BUTTON_DEV_PACKAGE})
set(CPACK_DEBIAN_GLOSSBUTTON_DEV_PACKAGE_SECTION libdevel)
set(CPACK_DEBIAN_GLOSSBUTTON_DEV_DESCRIPTION "${button_description}
This package holds what building against the library needs: the header,
the CMake package GlossButton and the link to the library; and the plugin
that puts the button in Qt Designer's widget box.")
# The CMake package finds Qt 6 Widgets for its users.
set(CPACK_DEBIAN_GLOSSBUTTON_DEV_PACKAGE_DEPENDS
    "${SORIVAN_BUTTON_LIBRARY_PACKAGE} (= ${PROJECT_VERSION}), qt6-base-dev")
set(CPACK_DEBIAN_GLOSSBUTTON_DEV_PACKAGE_SUGGESTS "designer-qt6")

include(CPack)
