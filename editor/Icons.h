#pragma once

#include <QIcon>
#include <QString>

// The pictures of the tool buttons and menu items. They are drawn as vector shapes, so
// they stay sharp at every size and need no image plug-in.
namespace BorvanIcons {

// An icon by name ("new", "open", "save", "cut", ...); a null icon for an unknown name.
QIcon Icon(const QString& name);

// The program's own icon (window, About box).
QIcon ApplicationIcon();

}  // namespace BorvanIcons
