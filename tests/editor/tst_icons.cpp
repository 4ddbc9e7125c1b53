// The pictures of the tool buttons and menu items, and the program's icon.
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QImage>
#include <QtTest>

#include "editor/BorvanFrm.h"
#include "editor/widgets/Icons.h"

namespace {

// How many pixels of the picture can be seen at all.
int VisiblePixels(const QIcon& icon, QIcon::Mode mode = QIcon::Normal) {
    const QImage image = icon.pixmap(QSize(16, 16), 1.0, mode).toImage();
    if (image.size() != QSize(16, 16)) return 0;
    int visible = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) visible += qAlpha(image.pixel(x, y)) > 0;
    return visible;
}

}  // namespace

class TestIcons : public QObject {
    Q_OBJECT

private slots:
    void everyPictureOfTheWindowIsDrawn();
    void unknownNameGivesNoIcon();
    void disabledPictureIsLighterGrey();
    void applicationIconIsTheInstalledFile();
};

// A missing file, resource or SVG engine would leave a button blank.
void TestIcons::everyPictureOfTheWindowIsDrawn() {
    TBorvanFrm w;
    QStringList named;
    auto check = [&](const QObject* item, const QIcon& icon) {
        const QString name = item->property("iconName").toString();
        if (name.isEmpty()) return;
        named << name;
        QVERIFY2(VisiblePixels(icon) > 20, qPrintable(item->objectName() + " / " + name));
    };
    for (const QAbstractButton* b : w.findChildren<QAbstractButton*>()) check(b, b->icon());
    for (const QAction* a : w.findChildren<QAction*>()) check(a, a->icon());
    // Tool buttons, menu items and the two answer buttons.
    QVERIFY2(named.size() > 30, qPrintable(named.join(' ')));
    // Undo and redo are drawn like the others, not taken from the style.
    QVERIFY2(named.contains(QStringLiteral("undo")) && named.contains(QStringLiteral("redo")),
             qPrintable(named.join(' ')));
}

void TestIcons::unknownNameGivesNoIcon() {
    QVERIFY(BorvanIcons::Icon(QStringLiteral("gibt-es-nicht")).isNull());
    QVERIFY(BorvanIcons::Icon(QString()).isNull());
    QVERIFY(!BorvanIcons::Icon(QStringLiteral("save")).isNull());
}

// Disabled buttons show their picture grey and faint.
void TestIcons::disabledPictureIsLighterGrey() {
    const QIcon icon = BorvanIcons::Icon(QStringLiteral("remove"));  // a red bar
    const QColor normal = icon.pixmap(QSize(16, 16), 1.0, QIcon::Normal).toImage().pixelColor(8, 8);
    const QColor faded =
        icon.pixmap(QSize(16, 16), 1.0, QIcon::Disabled).toImage().pixelColor(8, 8);
    QCOMPARE(normal.alpha(), 255);
    QVERIFY(normal.red() > normal.green() + 100);
    QCOMPARE(faded.red(), faded.green());
    QCOMPARE(faded.green(), faded.blue());
    QVERIFY(faded.green() > qGray(normal.rgb()));
    QVERIFY(faded.alpha() < 128);
    // Same outline: the fading changes colours, not where the picture is.
    QCOMPARE(VisiblePixels(icon, QIcon::Disabled), VisiblePixels(icon));
}

// The desktop installs icons/borvan.svg: it must be the picture the window shows.
void TestIcons::applicationIconIsTheInstalledFile() {
    const QIcon installed(QStringLiteral(BORVAN_SOURCE_DIR "/icons/borvan.svg"));
    const QImage shown = BorvanIcons::ApplicationIcon().pixmap(QSize(32, 32), 1.0).toImage();
    QVERIFY(VisiblePixels(BorvanIcons::ApplicationIcon()) > 200);
    QCOMPARE(shown.convertToFormat(QImage::Format_ARGB32),
             installed.pixmap(QSize(32, 32), 1.0).toImage().convertToFormat(QImage::Format_ARGB32));
}

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    TestIcons test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_icons.moc"
