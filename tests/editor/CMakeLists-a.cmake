# Tests of the platform layer, the header dialog and the About box. Each is a Qt Test
# program run without a display.
function(borvan_gui_test name)
    add_executable(${name} ${ARGN})
    target_link_libraries(${name} PRIVATE borvan_platform_testing Qt6::Widgets Qt6::Test)
    add_test(NAME ${name} COMMAND ${name})
    set_tests_properties(${name} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endfunction()

# The header dialog is compiled in here on its own, so its tests don't need the whole
# editor. Its form goes through uic by hand: a form listed among the sources of a target in
# this folder would be claimed by every automatic uic run here.
qt6_wrap_ui(ndatdlg_form ${PROJECT_SOURCE_DIR}/editor/Ndatdlg.ui)
borvan_gui_test(tst_ndatdlg tst_ndatdlg.cpp
    ${PROJECT_SOURCE_DIR}/editor/Ndatdlg.h
    ${PROJECT_SOURCE_DIR}/editor/Ndatdlg.cpp
    ${ndatdlg_form})
set_target_properties(tst_ndatdlg PROPERTIES AUTOUIC OFF)
target_include_directories(tst_ndatdlg PRIVATE ${CMAKE_CURRENT_BINARY_DIR})

borvan_gui_test(tst_about tst_about.cpp)
target_link_libraries(tst_about PRIVATE borvan_about)

borvan_gui_test(tst_platform_dialogs tst_platform_dialogs.cpp ModalDriver.h)
borvan_gui_test(tst_platform_errors tst_platform_errors.cpp ModalDriver.h)
borvan_gui_test(tst_platform_ansi tst_platform_ansi.cpp)
borvan_gui_test(tst_platform_help tst_platform_help.cpp)
