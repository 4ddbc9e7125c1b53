// Fails (exit status 1) when a translation file has a fault that would show the user an
// untranslated or broken text; the build runs it over every .ts file.
#include <QCoreApplication>
#include <QFile>
#include <cstdio>

#include "translations/TsCheck.h"

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    int faults = 0;
    for (const QString& name : QCoreApplication::arguments().mid(1)) {
        QFile file(name);
        if (!file.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "%s: cannot read\n", qPrintable(name));
            ++faults;
            continue;
        }
        for (const TsProblem& p : CheckTranslationFile(file.readAll())) {
            std::fprintf(stderr, "%s:%lld: %s\n", qPrintable(name), static_cast<long long>(p.line),
                         p.what.toUtf8().constData());
            ++faults;
        }
    }
    return faults == 0 ? 0 : 1;
}
