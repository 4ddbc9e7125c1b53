// The About box and its link label.
#include <QApplication>
#include <QEnterEvent>
#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>

#include "about/About.h"
#include "about/VeloraHotLabel.h"
#include "about/WebPage.h"
#include "borvan/Version.h"
#include "platform/ErrorHandler.h"
#include "platform/Fonts.h"
#include "platform/testing/RecordingShell.h"

namespace {

// Counts the paints a widget receives.
class PaintCounter : public QObject {
public:
    // Installs itself on the widget, so each event reaches eventFilter before the widget, until
    // either object is destroyed.
    explicit PaintCounter(QWidget* widget) { widget->installEventFilter(this); }
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) ++paints;
        // Returning false lets the paint go on to the widget, so counting changes nothing on
        // screen.
        return false;
    }
};

void Enter(QWidget* widget) {
    // Local, window and global positions of a point inside the widget, so the label sees an enter
    // without a real mouse move.
    QEnterEvent event(QPointF(2, 2), QPointF(2, 2), widget->mapToGlobal(QPointF(2, 2)));
    // sendEvent is synchronous, so the widget has handled the event when this returns and the
    // tests can check its state at once.
    QApplication::sendEvent(widget, &event);
}

void Leave(QWidget* widget) {
    // A leave event carries no position.
    QEvent event(QEvent::Leave);
    QApplication::sendEvent(widget, &event);
}

}  // namespace

// The first group of tests covers the box and its children; the last three cover the hot label on
// its own.
class TestAbout : public QObject {
    Q_OBJECT
private slots:
    // The title the application sets when it starts.
    void initTestCase() { platform::SetApplicationTitle(QStringLiteral("Borvan für Mirelo")); }
    void layout_data();
    void layout();
    void textsAndFonts();
    void captionFollowsApplicationTitle();
    void showsApplicationIcon();
    void okAndEnterClose();
    void linkOpensWebPageAndBoxStaysOpen();
    void linkColoursFollowMouse();
    void realMouseMovesSwitchColours();

    void hotLabelDefaults();
    void writingNColorChangesNothingOnScreen();
    void handlerTakesPlaceOfRepaint();
};

void TestAbout::layout_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("rect");
    QTest::addColumn<bool>("fixed");  // false: the label may grow to fit its text
    // Each row names a child by objectName, with its geometry relative to its parent. That parent
    // is the box for every row except ProgramIcon, which lies inside Panel1.
    QTest::newRow("Panel1") << "Panel1" << QRect(8, 12, 61, 233) << true;
    QTest::newRow("ProgramIcon") << "ProgramIcon" << QRect(4, 4, 49, 49) << true;
    QTest::newRow("ProductName") << "ProductName" << QRect(84, 12, 160, 22) << false;
    QTest::newRow("Version") << "Version" << QRect(92, 40, 205, 17) << false;
    QTest::newRow("Copyright") << "Copyright" << QRect(84, 64, 277, 45) << true;
    QTest::newRow("Bevel1") << "Bevel1" << QRect(84, 112, 277, 9) << true;
    QTest::newRow("Comments") << "Comments" << QRect(84, 124, 266, 42) << false;
    QTest::newRow("Label2") << "Label2" << QRect(84, 172, 268, 70) << false;
    QTest::newRow("VeloraHotLabel1") << "VeloraHotLabel1" << QRect(8, 260, 149, 13) << false;
    QTest::newRow("Button1") << "Button1" << QRect(295, 256, 70, 25) << true;
}

void TestAbout::layout() {
    QFETCH(QString, name);
    QFETCH(QRect, rect);
    QFETCH(bool, fixed);
    TAboutBox box;
    // Equal minimum and maximum sizes mean the box cannot be resized.
    QCOMPARE(box.size(), QSize(371, 287));
    QCOMPARE(box.minimumSize(), box.maximumSize());
    auto* widget = box.findChild<QWidget*>(name);
    QVERIFY2(widget, qPrintable(name));
    if (fixed) {
        QCOMPARE(widget->geometry(), rect);
    } else {
        // A growing label keeps its top-left corner but may be wider or taller than the designed
        // rectangle.
        QCOMPARE(widget->pos(), rect.topLeft());
        QVERIFY(widget->width() >= rect.width());
        QVERIFY(widget->height() >= rect.height());
    }
    if (name == QLatin1String("ProgramIcon")) QCOMPARE(widget->parentWidget(), box.Panel1);
    // Every label shows its whole text and stays inside the box, clear of the button.
    if (auto* label = qobject_cast<QLabel*>(widget); label && !label->text().isEmpty()) {
        // A wrapping label's needed height depends on its width, so heightForWidth is asked at the
        // current width; a single-line label needs its sizeHint.
        const QSize need = label->wordWrap()
                               ? QSize(label->width(), label->heightForWidth(label->width()))
                               : label->sizeHint();
        QVERIFY2(label->width() >= need.width() && label->height() >= need.height(),
                 qPrintable(name + QStringLiteral(" is cut")));
        QVERIFY(box.rect().contains(label->geometry()));
        // The link label may grow and is left out of the button check.
        if (label != box.VeloraHotLabel1)
            QVERIFY(!label->geometry().intersects(box.Button1->geometry()));
    }
}

void TestAbout::textsAndFonts() {
    TAboutBox box;
    QCOMPARE(box.ProductName->text(), QStringLiteral("Borvan für Mirelo"));
    // The version is the one the build was made with.
    QVERIFY(QRegularExpression(QStringLiteral("^\\d+\\.\\d+\\.\\d+$"))
                .match(QLatin1String(borvan::kVersion))
                .hasMatch());
    QCOMPARE(
        box.Version->text(),
        QStringLiteral("Version %1 für Windows (32-Bit)").arg(QLatin1String(borvan::kVersion)));
    // Heights in pixels; the text face where the system has it, else the desktop's.
    const QFont text = platform::TextFont(11);
    QCOMPARE(box.ProductName->font().pixelSize(), 19);
    QVERIFY(box.ProductName->font().bold());
    QCOMPARE(box.Version->font().pixelSize(), 13);
    QVERIFY(box.Version->font().italic());
    QVERIFY(!box.Version->font().bold());
    for (QLabel* label : {box.ProductName, box.Version, box.Copyright, box.Comments, box.Label2})
        QCOMPARE(label->font().families(), text.families());
    for (QLabel* notice : {box.Copyright, box.Comments, box.Label2}) {
        QCOMPARE(notice->font().pixelSize(), 11);
        QVERIFY(!notice->font().bold() && !notice->font().italic());
    }
    // The box and the link take their families from FormFont, not from TextFont.
    QCOMPARE(box.font().pixelSize(), 11);
    QCOMPARE(box.font().families(), platform::FormFont().families());
    QCOMPARE(box.VeloraHotLabel1->font().pixelSize(), 11);
    QCOMPARE(box.VeloraHotLabel1->font().families(), platform::FormFont().families());

    QVERIFY(box.Copyright->text().contains(QStringLiteral("Copyright")));
    QVERIFY(box.Copyright->text().contains(QStringLiteral("Velora")));
    QVERIFY(box.Comments->text().contains(QStringLiteral("Alle Rechte vorbehalten")));
    QVERIFY(box.Comments->text().contains(QStringLiteral("deutsche")));
    QVERIFY(box.Comments->text().contains(QStringLiteral("international")));
    QVERIFY(box.Label2->text().contains(QStringLiteral("weitergegeben")));
    QVERIFY(box.Label2->text().contains(QStringLiteral("Handbücher")));
    for (QLabel* notice : {box.Copyright, box.Comments, box.Label2}) QVERIFY(notice->wordWrap());

    // The link shows the web page address as Latin-1 text, underlined, with a pointing-hand
    // cursor.
    QCOMPARE(box.VeloraHotLabel1->text(), QString::fromLatin1(BorvanWebPageAddress));
    QVERIFY(box.VeloraHotLabel1->font().underline());
    QCOMPARE(box.VeloraHotLabel1->cursor().shape(), Qt::PointingHandCursor);

    QCOMPARE(box.Button1->text(), QStringLiteral("&OK"));
    // It is the default button, which is what lets Return close the box in okAndEnterClose.
    QVERIFY(box.Button1->isDefault());
}

void TestAbout::captionFollowsApplicationTitle() {
    // This is the title set in initTestCase. It is restored right after the second box is built,
    // so the later tests see it.
    const QString saved = platform::ApplicationTitle();
    QCOMPARE(saved, QStringLiteral("Borvan für Mirelo"));
    TAboutBox standard;
    QCOMPARE(standard.windowTitle(), QStringLiteral("Info über Borvan für Mirelo"));

    platform::SetApplicationTitle(QStringLiteral("Anderer Titel"));
    TAboutBox other;
    // Restored before comparing, so a failing compare cannot leave the changed title behind for
    // other tests.
    platform::SetApplicationTitle(saved);
    QCOMPARE(other.windowTitle(), QStringLiteral("Info über Anderer Titel"));
    // The caption is taken when the box is made, not when it is shown.
    other.show();
    QCOMPARE(other.windowTitle(), QStringLiteral("Info über Anderer Titel"));
}

void TestAbout::showsApplicationIcon() {
    {
        // Scoped so this box, made while there is no application icon, is gone before the icon is
        // set.
        TAboutBox box;
        QVERIFY(box.ProgramIcon->pixmap().isNull());
    }
    QPixmap picture(32, 32);
    picture.fill(Qt::red);
    QApplication::setWindowIcon(QIcon(picture));
    TAboutBox box;
    // The icon is reset right after the box is made, and the box still shows red. So the picture
    // is taken at construction.
    QApplication::setWindowIcon(QIcon());
    const QPixmap shown = box.ProgramIcon->pixmap();
    QVERIFY(!shown.isNull());
    // The centre pixel of the 32x32 red fill shows that the picture displayed is the application's
    // icon.
    QCOMPARE(shown.toImage().pixelColor(16, 16), QColor(Qt::red));
    QCOMPARE(box.ProgramIcon->alignment(), Qt::AlignCenter);
}

void TestAbout::okAndEnterClose() {
    TAboutBox box;
    box.open();
    // open() does not block, so the test can click. The click must accept the box and hide it.
    QTest::mouseClick(box.Button1, Qt::LeftButton);
    QCOMPARE(box.result(), int(QDialog::Accepted));
    QVERIFY(!box.isVisible());

    // The same box shows again, and Enter closes it.
    box.setResult(QDialog::Rejected);
    box.open();
    // The key goes to the focused widget, so the box must be active first, unlike for the click
    // above.
    QVERIFY(QTest::qWaitForWindowActive(&box));
    QTest::keyClick(&box, Qt::Key_Return);
    QCOMPARE(box.result(), int(QDialog::Accepted));
    QVERIFY(!box.isVisible());
}

void TestAbout::linkOpensWebPageAndBoxStaysOpen() {
    // While it exists, the recording shell collects each open request with its address and owner
    // instead of opening anything.
    platform::testing::RecordingShell shell;
    TAboutBox box;
    box.open();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    QTest::mouseClick(box.VeloraHotLabel1, Qt::LeftButton);
    QCOMPARE(shell.opened.size(), std::size_t(1));
    QCOMPARE(shell.opened[0].address, QString::fromLatin1(BorvanWebPageAddress));
    // The owner handed to the shell is the box, not the label.
    QCOMPARE(shell.opened[0].owner.data(), static_cast<QWidget*>(&box));
    QVERIFY(box.isVisible());

    // Pressing on the link and letting go elsewhere opens nothing.
    QTest::mousePress(box.VeloraHotLabel1, Qt::LeftButton);
    // The release at (-5, -5) lies outside the label, so no click completes.
    QTest::mouseRelease(box.VeloraHotLabel1, Qt::LeftButton, {}, QPoint(-5, -5));
    QCOMPARE(shell.opened.size(), std::size_t(1));
}

void TestAbout::linkColoursFollowMouse() {
    TAboutBox box;
    TVeloraHotLabel* link = box.VeloraHotLabel1;
    // These are the colours as the form sets them, before any mouse event.
    QCOMPARE(link->FontColor(), clHotLight);
    QCOMPARE(link->NColor, clHotLight);
    QCOMPARE(link->AColor, clPurple);
    QVERIFY(link->MouseInPos);  // as stored in the form, before the mouse ever came

    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    Enter(link);
    QCOMPARE(link->FontColor(), clPurple);
    QVERIFY(link->MouseInPos);
    Leave(link);
    QCOMPARE(link->FontColor(), clHotLight);
    QVERIFY(!link->MouseInPos);
    // The same flag is readable through the property system, so MouseInPos is a Qt property.
    QCOMPARE(link->property("MouseInPos").toBool(), false);
}

void TestAbout::realMouseMovesSwitchColours() {
    TAboutBox box;
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    TVeloraHotLabel* link = box.VeloraHotLabel1;
    // The mouse starts on a point away from the link, so the next move is a real enter.
    QTest::mouseMove(&box, QPoint(200, 20));
    QTest::mouseMove(link, QPoint(5, 5));
    // Real moves arrive through the event loop, so QTRY_COMPARE keeps processing events until the
    // colour changes or it times out.
    QTRY_COMPARE(link->FontColor(), clPurple);
    QVERIFY(link->MouseInPos);
    QTest::mouseMove(&box, QPoint(200, 20));
    QTRY_COMPARE(link->FontColor(), clHotLight);
    QVERIFY(!link->MouseInPos);
}

void TestAbout::hotLabelDefaults() {
    QWidget parent;
    // A parent with its own WindowText colour shows that NColor starts from the palette the label
    // inherits.
    QPalette pal = parent.palette();
    pal.setColor(QPalette::WindowText, QColor(10, 20, 30));
    parent.setPalette(pal);
    TVeloraHotLabel label(&parent);
    QCOMPARE(label.NColor, QColor(10, 20, 30));
    // AColor starts as the palette's HighlightedText colour.
    QCOMPARE(label.AColor, label.palette().color(QPalette::HighlightedText));
    QVERIFY(!label.MouseInPos);
    // Both handlers start empty, which is the case in which the label repaints itself.
    QVERIFY(!label.OnMouseEnter);
    QVERIFY(!label.OnMouseExit);
}

void TestAbout::writingNColorChangesNothingOnScreen() {
    QWidget window;
    window.resize(200, 50);
    TVeloraHotLabel label(&window);
    label.setText(QStringLiteral("Verweis"));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QColor before = label.FontColor();

    // NColor is written as a plain member and AColor through the property. Neither changes the
    // colour on screen until the mouse crosses.
    label.NColor = Qt::red;
    label.setProperty("AColor", QColor(Qt::green));
    QCOMPARE(label.AColor, QColor(Qt::green));
    QCOMPARE(label.FontColor(), before);

    Enter(&label);
    // Enter shows the new AColor, and Leave shows the new NColor.
    QCOMPARE(label.FontColor(), QColor(Qt::green));
    Leave(&label);
    QCOMPARE(label.FontColor(), QColor(Qt::red));
}

void TestAbout::handlerTakesPlaceOfRepaint() {
    QWidget window;
    window.resize(200, 50);
    TVeloraHotLabel label(&window);
    label.setText(QStringLiteral("Verweis"));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Paints pending from showing the window are drained first, so the counter sees only the
    // paints caused by Enter and Leave.
    QCoreApplication::processEvents();
    PaintCounter counter(&label);

    // Without handlers the label paints itself at once, before any event is processed.
    Enter(&label);
    // There is exactly one paint per crossing, already done when sendEvent returns.
    QCOMPARE(counter.paints, 1);
    Leave(&label);
    QCOMPARE(counter.paints, 2);

    // With handlers they are called instead, with the label as sender.
    std::vector<std::pair<QString, QObject*>> calls;
    label.OnMouseEnter = [&](QObject* sender) { calls.emplace_back("enter", sender); };
    label.OnMouseExit = [&](QObject* sender) { calls.emplace_back("exit", sender); };
    Enter(&label);
    // With handlers set no paint happens, yet MouseInPos and FontColor still change.
    QCOMPARE(counter.paints, 2);
    QVERIFY(label.MouseInPos);
    QCOMPARE(label.FontColor(), label.AColor);
    Leave(&label);
    QCOMPARE(counter.paints, 2);
    QVERIFY(!label.MouseInPos);
    QCOMPARE(calls.size(), std::size_t(2));
    QCOMPARE(calls[0].first, QStringLiteral("enter"));
    // Each handler gets the label itself as sender.
    QCOMPARE(calls[0].second, &label);
    QCOMPARE(calls[1].first, QStringLiteral("exit"));
    QCOMPARE(calls[1].second, &label);
}

// QTEST_MAIN creates the QApplication that the widgets need and runs every private slot. The moc
// include supplies the Q_OBJECT code for a class declared in this .cpp.
QTEST_MAIN(TestAbout)
#include "tst_about.moc"
