#pragma once

#include <QCoreApplication>
#include <QString>

// Names the editor shows in more than one place.
namespace borvan {

// The application's title: window captions, the error box, the help viewer.
inline const QString ApplicationTitle = QStringLiteral("Borvan für Mirelo");
// The name of a file that has none yet; Save asks for one while it stands.
inline const QString UntitledName = QStringLiteral("Unbenannt");

// The two in the editor's language: the names above stay what files and callers compare.
inline QString ApplicationTitleText() {
    return QCoreApplication::translate("borvan", "Borvan für Mirelo");
}
inline QString UntitledNameText() {
    return QCoreApplication::translate("borvan", "Unbenannt");
}

}  // namespace borvan
