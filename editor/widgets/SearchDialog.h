#pragma once

#include <QDialog>
#include <QString>

#include "questions/Search.h"

class QCheckBox;
class QGroupBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

// The search window: search text with the texts of this session, replacement, where to
// search, the three options and the direction. Non-modal; it only asks, the main window
// searches. The texts are kept while the program runs and never written anywhere.
class SearchDialog : public QDialog {
    Q_OBJECT

public:
    explicit SearchDialog(QWidget* parent = nullptr);

    // Shows the window for searching, or with the replacement and its buttons, beside the
    // main window so the record form stays in sight; the search text is selected for typing.
    void ShowFor(bool replace);
    bool ReplaceMode() const { return replaceMode_; }

    QString Text() const;
    QString Replacement() const;
    SearchOptions Options() const;
    void SetOptions(const SearchOptions& options);
    SearchDirection Direction() const;
    void SetText(const QString& text);
    // Where the last search ended up, in the window's own status line.
    void SetStatus(const QString& text);
    QString Status() const;

    // Puts the text first in the drop-down list, which keeps the last ten.
    void RememberText(const QString& text);
    QStringList History() const;

    static constexpr int HistorySize = 10;

signals:
    void FindNextRequested();
    void ReplaceRequested();
    void ReplaceAllRequested();
    // Closed with Esc, "Schließen" or its close box: the main window takes the keyboard back.
    void Closed();

protected:
    void changeEvent(QEvent* event) override;

private:
    void PlaceBesideParent();
    // Captions, hints and the title in the editor's language.
    void ShowTexts();

    QComboBox* text_;
    QLabel* textLabel_;
    QLabel* replaceLabel_;
    QLabel* scopeLabel_;
    QGroupBox* direction_;
    QLineEdit* replacement_;
    QComboBox* scope_;
    QCheckBox* matchCase_;
    QCheckBox* wholeWord_;
    QCheckBox* umlauts_;
    QRadioButton* forward_;
    QRadioButton* backward_;
    QPushButton* findNext_;
    QPushButton* replace_;
    QPushButton* replaceAll_;
    QPushButton* close_;
    QLabel* status_;
    bool replaceMode_ = false;
    bool placed_ = false;
};
