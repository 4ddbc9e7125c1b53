#pragma once

#include <QIcon>
#include <QString>

// The pictures of the tool buttons and menu items: the SVG files of icons/, built into the
// program as a resource, so they stay sharp at every size.
namespace BorvanIcons {

// An icon by name ("new", "open", "save", "cut", ...); a null icon for an unknown name.
QIcon Icon(const QString& name);

// The program's own icon (window, About box); icons/borvan.svg is also the one installed
// for the desktop.
QIcon ApplicationIcon();

}  // namespace BorvanIcons
