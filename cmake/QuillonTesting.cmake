# SPDX-License-Identifier: MIT
# Copyright (c) 2026 Veltor
#
# quillon_add_test(<name> SOURCES <files...> LIBS <targets...> [REAL_X])
# Builds one QtTest executable and registers it with CTest. Tests run
# headless on the offscreen platform with private settings and runtime
# folders, so nothing a test does touches the user's configuration.
# REAL_X tests are run by the test script inside Xvfb on the xcb platform,
# one at a time, as they share the X server's pointer.
function(quillon_add_test name)
    cmake_parse_arguments(T "REAL_X" "" "SOURCES;LIBS" ${ARGN})
    add_executable(${name} ${T_SOURCES})
    target_link_libraries(${name} PRIVATE Qt6::Test Qt6::Widgets ${T_LIBS})
    add_test(NAME ${name} COMMAND ${name})
    set(sandbox ${CMAKE_BINARY_DIR}/test-home/${name})
    if(T_REAL_X)
        set(platform xcb)
        # Real drags move and grab the X server's one pointer: one such
        # test at a time.
        set_tests_properties(${name} PROPERTIES LABELS "realx" RESOURCE_LOCK x_pointer)
    else()
        set(platform offscreen)
    endif()
    set_tests_properties(${name} PROPERTIES
        TIMEOUT 300
        ENVIRONMENT "QT_QPA_PLATFORM=${platform};XDG_CONFIG_HOME=${sandbox}/config;XDG_RUNTIME_DIR=${sandbox}/runtime;HOME=${sandbox}/home;QUILLON_TEST_SANDBOX=${sandbox}")
    file(MAKE_DIRECTORY ${sandbox}/config ${sandbox}/runtime ${sandbox}/home)
    file(CHMOD ${sandbox}/runtime DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
endfunction()
