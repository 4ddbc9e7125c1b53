#pragma once

// The program's web page: shown by the About box's link, opened by the web command,
// and named in that menu item's hint.
inline constexpr char BorvanWebPageAddress[] = "https://www.borvan.example/";
