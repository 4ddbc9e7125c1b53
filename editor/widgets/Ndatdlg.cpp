#include "editor/widgets/Ndatdlg.h"

#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <algorithm>
#include <string>
#include <utility>

#include "platform/ErrorHandler.h"
#include "platform/Fonts.h"
#include "platform/Help.h"
#include "questions/FileCheck.h"
#include "ui_Ndatdlg.h"

namespace {

// A typing limit that leaves texts set by the program alone. QLineEdit's maxLength would
// cut those too, so user edits (textEdited, which setText never sends) are checked instead:
// an edit that makes the text longer than the limit keeps only as much of what was inserted
// as still fits, like a native edit control with a text limit.
class TypingLimiter : public QObject {
public:
    TypingLimiter(QLineEdit* edit, int limit) : QObject(edit), edit_(edit), limit_(limit) {
        accepted_ = edit->text();
        // textEdited comes before textChanged, so accepted_ still holds the text before
        // the edit when the check runs.
        connect(edit, &QLineEdit::textEdited, this, &TypingLimiter::check);
        connect(edit, &QLineEdit::textChanged, this, [this] { accepted_ = edit_->text(); });
    }

private:
    void check(const QString& now) {
        // Runs from a key press, straight from the event loop.
        platform::RunCommand([&] { limit(now); });
    }

    void limit(const QString& now) {
        const QString before = accepted_;
        if (now.size() <= limit_ || now.size() <= before.size()) return;
        // What the edit replaced: the common start and end of both texts frame it.
        qsizetype head = 0;
        const qsizetype shorter = std::min(before.size(), now.size());
        while (head < shorter && before.at(head) == now.at(head)) ++head;
        qsizetype tail = 0;
        while (tail < shorter - head &&
               before.at(before.size() - 1 - tail) == now.at(now.size() - 1 - tail))
            ++tail;
        const qsizetype removed = before.size() - head - tail;
        const qsizetype inserted = now.size() - head - tail;
        const qsizetype room = limit_ - (before.size() - removed);
        if (room <= 0) {
            // Nothing fits: the edit is refused as a whole.
            const int cursor = static_cast<int>(head);
            edit_->setText(before);
            edit_->setCursorPosition(cursor);
            return;
        }
        const qsizetype kept = std::min(room, inserted);
        const QString result = now.left(head + kept) + now.right(tail);
        edit_->setText(result);
        edit_->setCursorPosition(static_cast<int>(head + kept));
    }

    QLineEdit* edit_;
    int limit_;
    QString accepted_;
};

}  // namespace

TNeueDatDlg::TNeueDatDlg(QWidget* parent) : QDialog(parent), ui_(new Ui::NeueDatDlg) {
    ui_->setupUi(this);
    setFixedSize(388, 153);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    // A window takes no font from its owner.
    setFont(platform::FormFont(11));
    // Modal to its owner only: the owner takes no input while the dialog is up, but the
    // help viewer that the help button opens stays usable beside it.
    setWindowModality(Qt::WindowModal);

    for (QLineEdit* edit : {ui_->TitleEdit, ui_->AutorInfoEdit, ui_->CopyrightInfoEdit})
        new TypingLimiter(edit, TypingLimit);

    // The labels size themselves to their text, so a wider system font never cuts them.
    for (QLabel* label : {ui_->Label1, ui_->Label2, ui_->Label3}) {
        const QSize hint = label->sizeHint();
        label->resize(std::max(label->width(), hint.width()),
                      std::max(label->height(), hint.height()));
    }

    connect(ui_->Button1, &QPushButton::clicked, this, &QDialog::accept);
    connect(ui_->Button2, &QPushButton::clicked, this, &QDialog::reject);
    connect(ui_->Button3, &QPushButton::clicked, this, &TNeueDatDlg::Button3Click);
}

TNeueDatDlg::~TNeueDatDlg() = default;

HeaderTexts TNeueDatDlg::values() const {
    return {ui_->TitleEdit->text(), ui_->AutorInfoEdit->text(), ui_->CopyrightInfoEdit->text()};
}

void TNeueDatDlg::setValues(const HeaderTexts& texts) {
    ui_->TitleEdit->setText(texts.title);
    ui_->AutorInfoEdit->setText(texts.author);
    ui_->CopyrightInfoEdit->setText(texts.copyright);
}

void TNeueDatDlg::Button3Click() {
    platform::RunCommand([] { platform::HelpJump(QStringLiteral("NeueMireloDatei")); });
}

void TNeueDatDlg::ShowStatistics(const StatisticsTexts& texts) {
    constexpr int kLeft = 8, kTop = 20, kGap = 7, kBottom = 8, kBelow = 8;
    const int labelWidth = ui_->GroupBox1->width() - 2 * kLeft;
    const std::pair<QLabel*, const std::string*> lines[] = {
        {ui_->Label4, &texts.count},
        {ui_->Label5, &texts.levels},
        {ui_->Label7, &texts.rightAnswers},
        {ui_->Label6, &texts.schwarzerPeter},
    };
    // Long counts and the right-answer line take two lines rather than being cut.
    int top = kTop;
    for (const auto& [label, text] : lines) {
        label->setText(QString::fromStdString(*text));
        label->setWordWrap(true);
        const int height = std::max(13, label->heightForWidth(labelWidth));
        label->setGeometry(kLeft, top, labelWidth, height);
        top += height + kGap;
    }
    ui_->GroupBox1->resize(ui_->GroupBox1->width(), top - kGap + kBottom);
    setFixedSize(width(), ui_->GroupBox1->geometry().bottom() + 1 + kBelow);
}

void TNeueDatDlg::showEvent(QShowEvent* event) {
    // Centred on the screen, not on the owner.
    QScreen* screen = parentWidget() ? parentWidget()->screen() : QGuiApplication::primaryScreen();
    if (screen) {
        QRect frame = frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.topLeft());
    }
    QDialog::showEvent(event);
}
