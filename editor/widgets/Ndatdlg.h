#pragma once

#include <QDialog>
#include <QString>
#include <memory>

struct StatisticsTexts;

namespace Ui {
class NeueDatDlg;
}

// The three texts of a question file's header, as the user typed them.
struct HeaderTexts {
    QString title;
    QString author;
    QString copyright;
};

// The header dialog: title, author information and copyright line of a question file.
// New shows it with its sample texts; file information fills in the open file's texts and
// changes the caption. Its components carry their form names (TitleEdit, AutorInfoEdit,
// CopyrightInfoEdit, Button1 ...).
class TNeueDatDlg : public QDialog {
    Q_OBJECT
public:
    // Typing stops at this many characters; a longer text put in by the program is kept
    // whole.
    static constexpr int TypingLimit = 36;

    explicit TNeueDatDlg(QWidget* parent = nullptr);
    ~TNeueDatDlg() override;

    // The three texts in the edits.
    HeaderTexts values() const;
    void setValues(const HeaderTexts& texts);

    // Fills GroupBox1 and grows the dialog so that the group is seen (file information of an
    // open file; New leaves the group out of sight).
    void ShowStatistics(const StatisticsTexts& texts);

public slots:
    // Asks the help system for the dialog's topic; the dialog stays open.
    void Button3Click();

protected:
    void showEvent(QShowEvent* event) override;

private:
    std::unique_ptr<Ui::NeueDatDlg> ui_;
};
