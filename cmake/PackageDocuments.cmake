# The Debian packages' names, their maintainer, and what Debian wants in each package's documentation
# folder: the machine-readable copyright file and the compressed changelog. These are install rules of
# each package's component, so `cmake --install` lays them out as the packages do.
set(SORIVAN_PROGRAM_PACKAGE sorivan)
set(SORIVAN_BUTTON_LIBRARY_PACKAGE libglossbutton1)
set(SORIVAN_BUTTON_DEV_PACKAGE libglossbutton-dev)

# The maintainer, as Debian's own tools find the packager: DEBFULLNAME and DEBEMAIL, else git's user
# for this source tree, else the author of its last commit.
if(NOT SORIVAN_PACKAGE_MAINTAINER)
  set(_maintainer "")
  if(DEFINED ENV{DEBEMAIL} AND NOT "$ENV{DEBEMAIL}" STREQUAL "")
    if(DEFINED ENV{DEBFULLNAME} AND NOT "$ENV{DEBFULLNAME}" STREQUAL "")
      set(_maintainer "$ENV{DEBFULLNAME} <$ENV{DEBEMAIL}>")
    else()
      set(_maintainer "$ENV{DEBEMAIL}")
    endif()
  endif()
  find_program(SORIVAN_GIT git)
  if(NOT _maintainer AND SORIVAN_GIT)
    execute_process(COMMAND ${SORIVAN_GIT} -C ${PROJECT_SOURCE_DIR} config user.name OUTPUT_VARIABLE _name
                    OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
    execute_process(COMMAND ${SORIVAN_GIT} -C ${PROJECT_SOURCE_DIR} config user.email OUTPUT_VARIABLE _email
                    OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
    if(_name AND _email)
      set(_maintainer "${_name} <${_email}>")
    else()
      execute_process(COMMAND ${SORIVAN_GIT} -C ${PROJECT_SOURCE_DIR} log -1 "--format=%an <%ae>"
                      OUTPUT_VARIABLE _maintainer OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
    endif()
  endif()
  set(SORIVAN_PACKAGE_MAINTAINER "${_maintainer}" CACHE STRING
      "Maintainer of the Debian packages, as Name <address> (default: DEBFULLNAME and DEBEMAIL, or git's user)")
endif()
if(NOT SORIVAN_PACKAGE_MAINTAINER MATCHES "^[^<>]+ <[^<>@ ]+@[^<>@ ]+\\.[^<>@ ]+>$")
  message(WARNING "The Debian packages need a maintainer with a real address: give "
                  "-DSORIVAN_PACKAGE_MAINTAINER=\"Name <address>\" (now: '${SORIVAN_PACKAGE_MAINTAINER}').")
endif()

# The changelog's date: SOURCE_DATE_EPOCH when the build is to be reproducible, else now.
string(TIMESTAMP SORIVAN_PACKAGE_DATE "%a, %d %b %Y %H:%M:%S +0000" UTC)
configure_file(${PROJECT_SOURCE_DIR}/cmake/debian/changelog.in ${PROJECT_BINARY_DIR}/debian/changelog @ONLY)

find_program(SORIVAN_GZIP gzip REQUIRED)
# Compresses <source> into <output> as Debian wants it: at the highest level, without name or time.
function(sorivan_gzip source output)
  get_filename_component(name ${output} NAME_WLE)
  get_filename_component(dir ${output} DIRECTORY)
  add_custom_command(OUTPUT ${output}
                     COMMAND ${CMAKE_COMMAND} -E make_directory ${dir}
                     COMMAND ${CMAKE_COMMAND} -E copy ${source} ${dir}/${name}
                     COMMAND ${SORIVAN_GZIP} -9nf ${dir}/${name}
                     DEPENDS ${source} VERBATIM)
endfunction()

set(_changelog_gz ${PROJECT_BINARY_DIR}/debian/gz/changelog.gz)
sorivan_gzip(${PROJECT_BINARY_DIR}/debian/changelog ${_changelog_gz})
add_custom_target(package_documents ALL DEPENDS ${_changelog_gz})

# sorivan_package_documents(<package> <component>): the copyright file and the changelog in
# share/doc/<package>.
function(sorivan_package_documents package component)
  install(FILES ${PROJECT_SOURCE_DIR}/cmake/debian/copyright ${_changelog_gz}
          DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/${package} COMPONENT ${component})
endfunction()
