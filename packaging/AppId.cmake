# The program's identity on Linux desktops, derived from the one place that holds the web
# address (about/WebPage.h): https://www.borvan.example/ gives the reverse-DNS id
# example.borvan.Borvan, used for the desktop entry, the window's desktop file name, the
# icon, the file types' package and the AppStream metainfo.
file(STRINGS ${PROJECT_SOURCE_DIR}/about/WebPage.h _borvan_web_line REGEX "BorvanWebPageAddress")
if(NOT _borvan_web_line MATCHES "\"(https://(www\\.)?([a-z0-9.-]+)/[^\"]*)\"")
    message(FATAL_ERROR "about/WebPage.h: no https address found for the desktop id")
endif()
set(BORVAN_HOMEPAGE "${CMAKE_MATCH_1}")
string(REPLACE "." ";" _borvan_host_parts "${CMAKE_MATCH_3}")
list(REVERSE _borvan_host_parts)
list(JOIN _borvan_host_parts "." _borvan_reversed_host)
set(BORVAN_APP_ID "${_borvan_reversed_host}.${PROJECT_NAME}")
