# Tests of the platform layer, the header dialog and the About box. Each is a Qt Test
# program run without a display.
function(borvan_gui_test name)
    add_executable(${name} ${ARGN})
    target_link_libraries(${name} PRIVATE borvan_platform_testing Qt6::Widgets Qt6::Test)
    add_test(NAME ${name} COMMAND ${name})
    set_tests_properties(${name} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endfunction()

# The header dialog is compiled in here on its own, so its tests don't need the whole
# editor.
borvan_gui_test(tst_ndatdlg tst_ndatdlg.cpp
    ${PROJECT_SOURCE_DIR}/editor/Ndatdlg.h
    ${PROJECT_SOURCE_DIR}/editor/Ndatdlg.cpp
    ${PROJECT_SOURCE_DIR}/editor/Ndatdlg.ui)
