/*
 * Shows a file check's problems in a modeless dialog, one row per problem with its record number,
 * field caption and text, under a hint line that counts them. Each row keeps the record number and
 * the field in data roles of its first column. Activating a row, by double click or Enter, emits
 * problemChosen with those two values. The owner can keep the dialog open and call MarkOutdated
 * when the checked file has changed since.
 */
#include "editor/CheckDialog.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "platform/Fonts.h"

namespace {

// Data roles on column 0 that let Choose read a row's record number and field back without parsing
// the shown texts.
constexpr int kRecordRole = Qt::UserRole;
constexpr int kFieldRole = Qt::UserRole + 1;

}  // namespace

TCheckDlg::TCheckDlg(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("CheckDlg"));
    setWindowTitle(QStringLiteral("Datei prüfen"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setModal(false);
    setFont(platform::FormFont(11));
    resize(520, 300);

    HintLabel = new QLabel(this);
    HintLabel->setObjectName(QStringLiteral("HintLabel"));
    HintLabel->setWordWrap(true);

    ProblemList = new QTreeWidget(this);
    ProblemList->setObjectName(QStringLiteral("ProblemList"));
    ProblemList->setColumnCount(3);
    ProblemList->setHeaderLabels(
        {QStringLiteral("Datensatz"), QStringLiteral("Feld"), QStringLiteral("Problem")});
    ProblemList->setRootIsDecorated(false);
    ProblemList->setUniformRowHeights(true);
    ProblemList->setAllColumnsShowFocus(true);
    ProblemList->header()->setStretchLastSection(true);
    ProblemList->setToolTip(QStringLiteral("Doppelklick oder Eingabetaste: zur Frage springen"));
    ProblemList->setStatusTip(
        QStringLiteral("Springt mit Doppelklick oder Eingabetaste zu der Frage und dem Feld"));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(HintLabel);
    layout->addWidget(ProblemList);

    connect(ProblemList, &QTreeWidget::itemActivated, this,
            [this](QTreeWidgetItem* item) { Choose(item); });
}

// Rebuilds the list from scratch on every call, so rows from an earlier check never stay behind.
void TCheckDlg::ShowProblems(const std::vector<Problem>& problems) {
    ProblemList->clear();
    QList<QTreeWidgetItem*> items;
    items.reserve(static_cast<qsizetype>(problems.size()));
    for (const Problem& p : problems) {
        const ProblemField field = FieldOf(p.kind);
        auto* item =
            new QTreeWidgetItem({QString::number(p.record),
                                 QString::fromStdString(std::string(ProblemFieldCaption(field))),
                                 QString::fromStdString(ProblemText(p))});
        item->setData(0, kRecordRole, p.record);
        item->setData(0, kFieldRole, static_cast<int>(field));
        item->setTextAlignment(0, Qt::AlignRight | Qt::AlignVCenter);
        items.append(item);
    }
    // All rows are added in one call after the loop, not one by one.
    ProblemList->addTopLevelItems(items);
    // Only the record and field columns fit their contents; the last column stretches to take the
    // rest of the width.
    for (int column = 0; column < 2; ++column) ProblemList->resizeColumnToContents(column);
    // Makes the first row current so Enter works at once without a click; an empty list has no row
    // to select.
    if (!items.isEmpty()) ProblemList->setCurrentItem(items.first());
    // For example, five problems spread over three questions read "Probleme: 5, betroffene Fragen:
    // 3.", with the second count taken from RecordsWithProblems.
    HintLabel->setText(problems.empty() ? QStringLiteral("Keine Probleme gefunden.")
                                        : QStringLiteral("Probleme: %1, betroffene Fragen: %2.")
                                              .arg(problems.size())
                                              .arg(RecordsWithProblems(problems)));
}

// Keeps the rows as they are and only replaces the hint, so the user can still jump to the old
// entries.
void TCheckDlg::MarkOutdated() {
    HintLabel->setText(
        QStringLiteral("Die Datei wurde seit der Prüfung geändert. Wählen Sie "
                       "\"Datei prüfen\" (F7) erneut, um die Liste neu "
                       "aufzubauen."));
}

void TCheckDlg::keyPressEvent(QKeyEvent* event) {
    // The list itself turns Enter into going to the problem and passes the key on; here it
    // must not close the dialog.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) return;
    QDialog::keyPressEvent(event);
}

// A null item is ignored; otherwise the field is cast back from the int that ShowProblems stored.
void TCheckDlg::Choose(QTreeWidgetItem* item) {
    if (!item) return;
    emit problemChosen(item->data(0, kRecordRole).toInt(),
                       static_cast<ProblemField>(item->data(0, kFieldRole).toInt()));
}
