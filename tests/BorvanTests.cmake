# How the Qt Test programs are registered, and the tools of the tests that need a real X
# server. Included once from tests/CMakeLists.txt, so every folder below uses the same.

# A real X server with a real keyboard and mouse: xvfb-run starts the server, xdotool types
# and moves. Tests that need them are registered only where both are installed.
find_program(BORVAN_XVFB_RUN xvfb-run)
find_program(BORVAN_XDOTOOL xdotool)
if(BORVAN_XVFB_RUN AND BORVAN_XDOTOOL)
    set(BORVAN_REAL_X ON)
    # The command that runs a program under its own X server. -noreset: by default the
    # server resets when its last client leaves, and a program started in that moment (the
    # next case of a test that starts one program after another) cannot connect.
    set(BORVAN_XVFB_COMMAND ${BORVAN_XVFB_RUN} -a -s "-screen 0 1024x768x24 -noreset")
else()
    set(BORVAN_REAL_X OFF)
    message(STATUS "xvfb-run or xdotool not found: the tests with a real X server are left out")
endif()

# borvan_qt_test(NAME SOURCES file... [LIBRARIES target...] [REAL_X])
# Builds a Qt Test program and registers it as a test of the same name, run without a
# display. With REAL_X it runs under its own X server instead, with BORVAN_XDOTOOL naming
# xdotool for it, and is left out where xvfb-run or xdotool is missing.
function(borvan_qt_test name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "REAL_X" "" "SOURCES;LIBRARIES")
    if(arg_UNPARSED_ARGUMENTS)
        message(FATAL_ERROR "borvan_qt_test(${name}): unknown arguments ${arg_UNPARSED_ARGUMENTS}")
    endif()
    add_executable(${name} ${arg_SOURCES})
    target_link_libraries(${name} PRIVATE ${arg_LIBRARIES} Qt6::Widgets Qt6::Test)
    # Settings, data, state (the recovery copies) and caches of the test's own, never the
    # user's.
    set(xdg ${CMAKE_CURRENT_BINARY_DIR}/xdg/${name})
    set(xdg_env "XDG_CONFIG_HOME=${xdg}/config;XDG_DATA_HOME=${xdg}/data"
                "XDG_STATE_HOME=${xdg}/state;XDG_CACHE_HOME=${xdg}/cache")
    if(NOT arg_REAL_X)
        add_test(NAME ${name} COMMAND ${name})
        set_tests_properties(${name} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen;${xdg_env}")
    elseif(BORVAN_REAL_X)
        add_test(NAME ${name} COMMAND ${BORVAN_XVFB_COMMAND} $<TARGET_FILE:${name}>)
        set_tests_properties(${name} PROPERTIES
            ENVIRONMENT "QT_QPA_PLATFORM=xcb;BORVAN_XDOTOOL=${BORVAN_XDOTOOL};${xdg_env}"
            TIMEOUT 120)
    endif()
endfunction()
