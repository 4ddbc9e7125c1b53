#include "about/About.h"

#include <QApplication>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

#include "about/VeloraHotLabel.h"
#include "about/WebPage.h"
#include "borvan/Version.h"
#include "platform/ErrorHandler.h"
#include "platform/Fonts.h"
#include "platform/Shell.h"
#include "ui_About.h"

TAboutBox* AboutBox = nullptr;

namespace {

// Labels that aren't fixed in size grow from their designed size to their text, so a wider
// system font or a longer language never cuts a caption; word-wrapped ones keep their width
// and grow downwards. From the designed size, so that a shorter text takes less room again.
void FitLabel(QLabel* label, QSize designed) {
    if (label->wordWrap()) {
        const int height = label->heightForWidth(designed.width());
        label->resize(designed.width(), std::max(designed.height(), height));
    } else {
        const QSize hint = label->sizeHint();
        label->resize(std::max(designed.width(), hint.width()),
                      std::max(designed.height(), hint.height()));
    }
}

}  // namespace

TAboutBox::TAboutBox(QWidget* parent) : QDialog(parent), ui_(new Ui::AboutBox) {
    ui_->setupUi(this);
    Panel1 = ui_->Panel1;
    ProgramIcon = ui_->ProgramIcon;
    Comments = ui_->Comments;
    Copyright = ui_->Copyright;
    Version = ui_->Version;
    ProductName = ui_->ProductName;
    Bevel1 = ui_->Bevel1;
    Button1 = ui_->Button1;
    Label2 = ui_->Label2;
    VeloraHotLabel1 = ui_->VeloraHotLabel1;
    for (QLabel* label :
         {ProductName, Version, static_cast<QLabel*>(VeloraHotLabel1), Comments, Label2})
        designed_.emplace_back(label, label->size());

    setFixedSize(371, 287);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    // Fonts by family and height in pixels: the form's face, the labels' text face.
    setFont(platform::FormFont(11));
    QFont product = platform::TextFont(19);
    product.setBold(true);
    ProductName->setFont(product);
    QFont version = platform::TextFont(13);
    version.setItalic(true);
    Version->setFont(version);
    for (QLabel* notice : {Copyright, Comments, Label2}) notice->setFont(platform::TextFont(11));
    QFont linkFont = platform::FormFont(11);
    linkFont.setUnderline(true);
    VeloraHotLabel1->setFont(linkFont);

    // The panel's face is the desktop's work-space grey.
    QPalette panel = Panel1->palette();
    panel.setColor(QPalette::Window, panel.color(QPalette::Dark));
    Panel1->setPalette(panel);
    // The bevel is a single line along its top edge.
    Bevel1->setFrameRect(QRect(0, 0, Bevel1->width(), 2));

    // The link: its colours as the form stores them; its address in ShowTexts.
    QPalette link = VeloraHotLabel1->palette();
    link.setColor(QPalette::WindowText, clHotLight);
    VeloraHotLabel1->setPalette(link);
    VeloraHotLabel1->NColor = clHotLight;
    VeloraHotLabel1->AColor = clPurple;
    VeloraHotLabel1->MouseInPos = true;

    ShowTexts();

    connect(Button1, &QPushButton::clicked, this, &QDialog::accept);
    connect(VeloraHotLabel1, &TVeloraHotLabel::clicked, this, &TAboutBox::Label1Click);

    platform::RunCommand([this] { FormCreate(); });
}

TAboutBox::~TAboutBox() = default;

void TAboutBox::ShowTexts() {
    // The form's texts leave the link empty.
    VeloraHotLabel1->setText(QString::fromLatin1(BorvanWebPageAddress));
    Version->setText(tr("Version %1 für Windows (32-Bit)").arg(QLatin1String(borvan::kVersion)));
    // ProductName and the link size themselves to their text; the word-wrapped notices grow
    // downwards when needed. Version has a fixed size meant for a narrower font than most
    // systems have, so it may widen too rather than cut the version.
    for (const auto& [label, size] : designed_) FitLabel(label, size);
}

void TAboutBox::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        ui_->retranslateUi(this);
        ShowTexts();
        setWindowTitle(tr("Info über %1").arg(platform::ApplicationTitle()));
    }
    QDialog::changeEvent(event);
}

void TAboutBox::FormCreate() {
    setWindowTitle(tr("Info über %1").arg(platform::ApplicationTitle()));
    const QIcon icon = QApplication::windowIcon();
    ProgramIcon->setPixmap(icon.isNull() ? QPixmap() : icon.pixmap(32, 32));
}

void TAboutBox::Label1Click() {
    platform::RunCommand(
        [this] { platform::ShellOpen(this, QString::fromLatin1(BorvanWebPageAddress)); });
}

void TAboutBox::showEvent(QShowEvent* event) {
    // Centred on the screen.
    if (QScreen* screen =
            parentWidget() ? parentWidget()->screen() : QGuiApplication::primaryScreen()) {
        QRect frame = frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.topLeft());
    }
    QDialog::showEvent(event);
}
