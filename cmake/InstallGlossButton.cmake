# GlossButton for other Qt 6 programs, after the file-system conventions and Debian's split of a library:
# the component "glossbutton" (package libglossbutton1) is the shared library alone, in the multiarch
# library folder; "glossbutton_dev" (package libglossbutton-dev) is what building against it needs, the
# `.so` link, the one public header in include/glossbutton and the CMake package beside the library
# (find_package(GlossButton)), and the Qt Designer plugin in Qt's own plugin folder, relative to the
# prefix (under /usr that is where Qt's designer looks; under another prefix point QT_PLUGIN_PATH at it).
include(CMakePackageConfigHelpers)

# Debian's multiarch folder (lib/x86_64-linux-gnu), where the loader, CMake and Qt look under /usr and
# /usr/local alike; GNUInstallDirs picks it only when the prefix is /usr when configuring.
if(CMAKE_LIBRARY_ARCHITECTURE AND CMAKE_INSTALL_LIBDIR STREQUAL "lib")
  set(glossbutton_libdir lib/${CMAKE_LIBRARY_ARCHITECTURE})
else()
  set(glossbutton_libdir ${CMAKE_INSTALL_LIBDIR})
endif()
set(glossbutton_cmake_dir ${glossbutton_libdir}/cmake/GlossButton)
install(TARGETS glossbutton_shared EXPORT GlossButtonTargets
        LIBRARY DESTINATION ${glossbutton_libdir} COMPONENT glossbutton NAMELINK_COMPONENT glossbutton_dev
        PUBLIC_HEADER DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/glossbutton COMPONENT glossbutton_dev)
install(EXPORT GlossButtonTargets NAMESPACE GlossButton:: DESTINATION ${glossbutton_cmake_dir} COMPONENT glossbutton_dev)
configure_package_config_file(${PROJECT_SOURCE_DIR}/cmake/GlossButtonConfig.cmake.in
                              ${PROJECT_BINARY_DIR}/GlossButtonConfig.cmake INSTALL_DESTINATION ${glossbutton_cmake_dir})
write_basic_package_version_file(${PROJECT_BINARY_DIR}/GlossButtonConfigVersion.cmake VERSION ${PROJECT_VERSION}
                                 COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/GlossButtonConfig.cmake ${PROJECT_BINARY_DIR}/GlossButtonConfigVersion.cmake
        DESTINATION ${glossbutton_cmake_dir} COMPONENT glossbutton_dev)

if(TARGET glossbutton_designer)
  set(designer_plugin_dir ${QT6_INSTALL_PLUGINS}/designer)
  # The plugin finds the library wherever the prefix is.
  file(RELATIVE_PATH plugin_to_lib /prefix/${designer_plugin_dir} /prefix/${glossbutton_libdir})
  set_target_properties(glossbutton_designer PROPERTIES INSTALL_RPATH "$ORIGIN/${plugin_to_lib}")
  install(TARGETS glossbutton_designer LIBRARY DESTINATION ${designer_plugin_dir} COMPONENT glossbutton_dev)
endif()

sorivan_package_documents(${SORIVAN_BUTTON_LIBRARY_PACKAGE} glossbutton)
sorivan_package_documents(${SORIVAN_BUTTON_DEV_PACKAGE} glossbutton_dev)
