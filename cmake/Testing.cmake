# How tests are built and run: one CTest test per test program, all offscreen. Every test program gets
# a home of its own in the build tree, so browser profiles and registries never meet, and system data
# folders of its own, so a registration installed on the machine never shows up in a test.
set(SORIVAN_TEST_ENV
  "QT_QPA_PLATFORM=offscreen"
  "QTWEBENGINE_DISABLE_SANDBOX=1"
  "QTWEBENGINE_CHROMIUM_FLAGS=--disable-gpu --disable-background-networking --disable-component-update --disable-sync --no-first-run --disable-quic"
  "NO_PROXY=127.0.0.1,localhost"
  "no_proxy=127.0.0.1,localhost"
  "ASAN_OPTIONS=detect_leaks=1:abort_on_error=0:detect_odr_violation=0"
  "LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/tests/support/lsan.supp:print_suppressions=0"
  "UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1"
)
if(TARGET democlub)
  list(APPEND SORIVAN_TEST_ENV "SORIVAN_DEMOCLUB=$<TARGET_FILE:democlub>")
endif()

# sorivan_test_environment(name out_var): the environment of the test `name`, with a home and data
# folders of its own in the build tree.
function(sorivan_test_environment name out_var)
  set(home ${CMAKE_BINARY_DIR}/test-home/${name})
  file(MAKE_DIRECTORY ${home}/data ${home}/system-data ${home}/config ${home}/cache ${home}/state ${home}/runtime)
  file(CHMOD ${home}/runtime DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
  set(${out_var} ${SORIVAN_TEST_ENV} "HOME=${home}" "XDG_DATA_HOME=${home}/data" "XDG_DATA_DIRS=${home}/system-data"
      "XDG_CONFIG_HOME=${home}/config" "XDG_CACHE_HOME=${home}/cache" "XDG_STATE_HOME=${home}/state"
      "XDG_RUNTIME_DIR=${home}/runtime" PARENT_SCOPE)
endfunction()

# sorivan_add_test(name SOURCES ... [LIBS ...] [LABELS ...] [TIMEOUT s] [BROWSER])
# BROWSER marks a test that needs Qt WebEngine: it is left out of builds without the browser.
function(sorivan_add_test name)
  cmake_parse_arguments(T "BROWSER" "TIMEOUT" "SOURCES;LIBS;LABELS" ${ARGN})
  if(T_BROWSER AND NOT SORIVAN_WITH_BROWSER)
    return()
  endif()
  if(NOT T_TIMEOUT)
    set(T_TIMEOUT 300)
  endif()
  add_executable(${name} ${T_SOURCES})
  set(support test_support)
  if(T_BROWSER)
    set(support test_support_browser)
  endif()
  target_link_libraries(${name} PRIVATE ${T_LIBS} ${support})
  add_test(NAME ${name} COMMAND ${name})
  sorivan_test_environment(${name} env)
  set(labels ${T_LABELS})
  if(T_BROWSER)
    list(APPEND labels browser)
    # The engine's own code trips the sized-delete check and keeps its allocations to the end: only
    # our code's errors count in a browser test.
    list(APPEND env "ASAN_OPTIONS=detect_leaks=0:new_delete_type_mismatch=0:abort_on_error=0:detect_odr_violation=0")
  endif()
  # Tests of lifetimes in browser panes also run in a sanitizer build with the browser.
  if("sanitize-browser" IN_LIST labels)
    if(NOT TARGET sanitize_browser_tests)
      add_custom_target(sanitize_browser_tests)
    endif()
    add_dependencies(sanitize_browser_tests ${name})
  endif()
  set_tests_properties(${name} PROPERTIES ENVIRONMENT "${env}" TIMEOUT ${T_TIMEOUT} LABELS "${labels}")
endfunction()
