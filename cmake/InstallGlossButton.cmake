# GlossButton for other Qt 6 programs, after the file-system conventions: the shared library in the
# library folder, its one public header in include/glossbutton, the CMake package beside the library
# (find_package(GlossButton)), and the Qt Designer plugin in Qt's own plugin folder, relative to the
# prefix (under /usr that is where Qt's designer looks; under another prefix point QT_PLUGIN_PATH at it).
# All of it is the install component "glossbutton": `cmake --install <build> --component glossbutton`.
include(CMakePackageConfigHelpers)

set(glossbutton_cmake_dir ${CMAKE_INSTALL_LIBDIR}/cmake/GlossButton)
install(TARGETS glossbutton_shared EXPORT GlossButtonTargets
        LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT glossbutton
        PUBLIC_HEADER DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/glossbutton COMPONENT glossbutton)
install(EXPORT GlossButtonTargets NAMESPACE GlossButton:: DESTINATION ${glossbutton_cmake_dir} COMPONENT glossbutton)
configure_package_config_file(${PROJECT_SOURCE_DIR}/cmake/GlossButtonConfig.cmake.in
                              ${PROJECT_BINARY_DIR}/GlossButtonConfig.cmake INSTALL_DESTINATION ${glossbutton_cmake_dir})
write_basic_package_version_file(${PROJECT_BINARY_DIR}/GlossButtonConfigVersion.cmake VERSION ${PROJECT_VERSION}
                                 COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/GlossButtonConfig.cmake ${PROJECT_BINARY_DIR}/GlossButtonConfigVersion.cmake
        DESTINATION ${glossbutton_cmake_dir} COMPONENT glossbutton)

if(TARGET glossbutton_designer)
  set(designer_plugin_dir ${QT6_INSTALL_PLUGINS}/designer)
  # The plugin finds the library wherever the prefix is.
  file(RELATIVE_PATH plugin_to_lib /prefix/${designer_plugin_dir} /prefix/${CMAKE_INSTALL_LIBDIR})
  set_target_properties(glossbutton_designer PROPERTIES INSTALL_RPATH "$ORIGIN/${plugin_to_lib}")
  install(TARGETS glossbutton_designer LIBRARY DESTINATION ${designer_plugin_dir} COMPONENT glossbutton)
endif()
