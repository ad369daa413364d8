# What `cmake --install` lays out, after the file-system conventions: the program and regcomponent in
# bin, the banner library in a private library folder (only the registry names it), the desktop entry
# with the icon in the sizes desktops use, and the documentation. The registration itself is the
# installer's step: `regcomponent --system <libdir>/sorivan/libtavoline.so` (the package does it).
# GlossButton for other programs (library, header, CMake package, designer plugin) has its own file.
# The program's files are the install component "sorivan"; the target sorivan_files builds all of them,
# so a build of the program alone (run.sh) builds that target and installs them with
# `cmake --install <build> --component sorivan`.
include(${PROJECT_SOURCE_DIR}/cmake/PackageDocuments.cmake)
include(${PROJECT_SOURCE_DIR}/cmake/InstallGlossButton.cmake)
if(NOT SORIVAN_WITH_BROWSER)
  return()
endif()

install(TARGETS sorivan regcomponent RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT sorivan)
install(TARGETS tavoline LIBRARY DESTINATION ${SORIVAN_PRIVATE_LIBDIR} NAMELINK_SKIP COMPONENT sorivan)

install(FILES ${PROJECT_SOURCE_DIR}/app/resources/sorivan.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications
        COMPONENT sorivan)
set(icon_sizes 16 22 24 32 48 64 128 256)
set(icon_dir ${PROJECT_BINARY_DIR}/icons)
set(icon_files)
foreach(size ${icon_sizes})
  list(APPEND icon_files ${icon_dir}/${size}/sorivan.png)
  install(FILES ${icon_dir}/${size}/sorivan.png DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
          COMPONENT sorivan)
endforeach()
add_custom_command(OUTPUT ${icon_files}
                   COMMAND iconsizes ${PROJECT_SOURCE_DIR}/app/resources/sorivan.png ${icon_dir} ${icon_sizes}
                   DEPENDS iconsizes ${PROJECT_SOURCE_DIR}/app/resources/sorivan.png
                   COMMENT "Scaling the program's icon for the desktop")
add_custom_target(desktop_icons ALL DEPENDS ${icon_files})

set(manual_pages)
foreach(page sorivan.1 regcomponent.1)
  sorivan_gzip(${PROJECT_SOURCE_DIR}/docs/man/${page} ${PROJECT_BINARY_DIR}/man/${page}.gz)
  list(APPEND manual_pages ${PROJECT_BINARY_DIR}/man/${page}.gz)
endforeach()
add_custom_target(manual_pages ALL DEPENDS ${manual_pages})
install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1 COMPONENT sorivan)

sorivan_package_documents(${SORIVAN_PROGRAM_PACKAGE} sorivan)
install(FILES ${PROJECT_SOURCE_DIR}/README.md ${PROJECT_SOURCE_DIR}/docs/main-window.png
              ${PROJECT_SOURCE_DIR}/docs/glossbutton-gallery.png ${PROJECT_SOURCE_DIR}/docs/glossbutton-designer.png
              ${PROJECT_SOURCE_DIR}/docs/glossbutton-layout.png
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/sorivan COMPONENT sorivan)

add_custom_target(sorivan_files)
add_dependencies(sorivan_files sorivan regcomponent tavoline desktop_icons manual_pages package_documents)
