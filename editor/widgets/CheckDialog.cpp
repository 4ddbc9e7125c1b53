/*
 * Shows the result of a file check as a three-column list and turns a chosen row back into a place
 * to go. ShowProblems builds one row per Problem and stores the record, the field and, for
 * spelling problems, the word's text field, start and length in item data roles on column 0. It
 * also keeps a copy of the problems, so changeEvent can rewrite the field and problem columns when
 * the language changes. ShowHint builds the line above the list from outdated_, problemCount_ and
 * affectedRecords_, so it must run after those are set. Choose reads the roles back and emits
 * wordChosen or problemChosen.
 */
#include "editor/widgets/CheckDialog.h"

#include <QEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "editor/language/CoreTexts.h"
#include "platform/Fonts.h"

namespace {

// All roles are stored on column 0 only; Choose reads them back from column 0, so both places must
// use the same column.
constexpr int kRecordRole = Qt::UserRole;
constexpr int kFieldRole = Qt::UserRole + 1;
// A misspelt word's text (-1 for other problems), start and length.
constexpr int kTextRole = Qt::UserRole + 2;
constexpr int kStartRole = Qt::UserRole + 3;
constexpr int kLengthRole = Qt::UserRole + 4;

}  // namespace

TCheckDlg::TCheckDlg(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("CheckDlg"));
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
    ProblemList->setRootIsDecorated(false);
    ProblemList->setUniformRowHeights(true);
    ProblemList->setAllColumnsShowFocus(true);
    ProblemList->header()->setStretchLastSection(true);
    // ShowTexts needs ProblemList to exist already, because it sets the list's header labels and
    // tips.
    ShowTexts();

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(HintLabel);
    layout->addWidget(ProblemList);

    // itemActivated comes on a double click and on Enter in the list; Choose returns at once on a
    // null item.
    connect(ProblemList, &QTreeWidget::itemActivated, this,
            [this](QTreeWidgetItem* item) { Choose(item); });
}

void TCheckDlg::ShowTexts() {
    setWindowTitle(tr("Datei prüfen"));
    ProblemList->setHeaderLabels({tr("Datensatz"), tr("Feld"), tr("Problem")});
    ProblemList->setToolTip(tr("Doppelklick oder Eingabetaste: zur Frage springen"));
    ProblemList->setStatusTip(
        tr("Springt mit Doppelklick oder Eingabetaste zu der Frage und dem Feld"));
}

void TCheckDlg::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        ShowTexts();
        ShowHint();
        // The rows keep their order and the current one; their words follow.
        for (int row = 0;
             row < ProblemList->topLevelItemCount() && row < static_cast<int>(problems_.size());
             ++row) {
            // Row i was built from problems_[i], because ShowProblems adds items in the vector's
            // order; the loop's bound on both counts keeps either index in range.
            const Problem& p = problems_[static_cast<std::size_t>(row)];
            QTreeWidgetItem* item = ProblemList->topLevelItem(row);
            item->setText(1, ProblemFieldCaptionText(FieldOf(p)));
            item->setText(2, ProblemTextShown(p));
        }
    }
    QDialog::changeEvent(event);
}

void TCheckDlg::ShowHint() {
    // Outdated wins over the counts: after MarkOutdated the counts stay hidden until the next
    // ShowProblems clears the flag.
    if (outdated_)
        HintLabel->setText(
            tr("Die Datei wurde seit der Prüfung geändert. Wählen Sie "
               "\"Datei prüfen\" (F7) erneut, um die Liste neu "
               "aufzubauen."));
    else if (problemCount_ == 0)
        HintLabel->setText(tr("Keine Probleme gefunden."));
    else
        HintLabel->setText(
            tr("Probleme: %1, betroffene Fragen: %2.").arg(problemCount_).arg(affectedRecords_));
}

void TCheckDlg::ShowProblems(const std::vector<Problem>& problems) {
    // clear deletes the old items, so no stale row can still be activated.
    ProblemList->clear();
    QList<QTreeWidgetItem*> items;
    items.reserve(static_cast<qsizetype>(problems.size()));
    for (const Problem& p : problems) {
        const ProblemField field = FieldOf(p);
        // Example: a spelling problem in record 12 gives a row showing 12 right-aligned in column
        // 0, whose text role holds the RecordField of the misspelt text.
        auto* item = new QTreeWidgetItem(
            {QString::number(p.record), ProblemFieldCaptionText(field), ProblemTextShown(p)});
        item->setData(0, kRecordRole, p.record);
        item->setData(0, kFieldRole, static_cast<int>(field));
        const bool word = p.kind == ProblemKind::Spelling;
        // Choose tests text >= 0 to pick wordChosen, so -1 sends problemChosen for every other
        // kind of problem.
        item->setData(0, kTextRole, word ? static_cast<int>(p.text) : -1);
        item->setData(0, kStartRole, static_cast<int>(p.start));
        item->setData(0, kLengthRole, static_cast<int>(p.length));
        item->setTextAlignment(0, Qt::AlignRight | Qt::AlignVCenter);
        items.append(item);
    }
    ProblemList->addTopLevelItems(items);
    // Only the record and field columns are fitted; the problem column stretches as the last
    // section.
    for (int column = 0; column < 2; ++column) ProblemList->resizeColumnToContents(column);
    // The first row becomes current, so Enter works without a click.
    if (!items.isEmpty()) ProblemList->setCurrentItem(items.first());
    outdated_ = false;
    // The copy lets changeEvent retranslate the rows later; ShowHint comes last because it reads
    // the counts set here.
    problems_ = problems;
    problemCount_ = static_cast<qsizetype>(problems.size());
    affectedRecords_ = RecordsWithProblems(problems);
    ShowHint();
}

// The rows stay as they are; only the hint changes until the next ShowProblems.
void TCheckDlg::MarkOutdated() {
    outdated_ = true;
    ShowHint();
}

void TCheckDlg::keyPressEvent(QKeyEvent* event) {
    // The list itself turns Enter into going to the problem and passes the key on; here it
    // must not close the dialog.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) return;
    QDialog::keyPressEvent(event);
}

// The text role decides the signal: a value >= 0 sends the record, the text field, the start and
// the length; -1 sends the record and the field role cast back to ProblemField.
void TCheckDlg::Choose(QTreeWidgetItem* item) {
    if (!item) return;
    if (const int text = item->data(0, kTextRole).toInt(); text >= 0) {
        emit wordChosen(item->data(0, kRecordRole).toInt(), static_cast<RecordField>(text),
                        item->data(0, kStartRole).toInt(), item->data(0, kLengthRole).toInt());
        return;
    }
    emit problemChosen(item->data(0, kRecordRole).toInt(),
                       static_cast<ProblemField>(item->data(0, kFieldRole).toInt()));
}
