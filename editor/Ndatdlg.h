#pragma once

#include <QDialog>
#include <memory>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
struct StatisticsTexts;

namespace Ui {
class NeueDatDlg;
}

// The header dialog: title, author information and copyright line of a question file.
// New shows it with its sample texts; file information fills in the open file's texts and
// changes the caption. The components are public members under their form names
// (TitleEdit, AutorInfoEdit, CopyrightInfoEdit, Button1 ...).
class TNeueDatDlg : public QDialog {
    Q_OBJECT
public:
    // Typing stops at this many characters; a longer text put in by the program is kept
    // whole.
    static constexpr int TypingLimit = 36;

    explicit TNeueDatDlg(QWidget* parent = nullptr);
    ~TNeueDatDlg() override;

    QLineEdit* TitleEdit;
    QLineEdit* AutorInfoEdit;
    QLineEdit* CopyrightInfoEdit;
    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label3;
    QPushButton* Button1;
    QPushButton* Button2;
    QPushButton* Button3;
    QGroupBox* GroupBox1;
    QLabel* Label4;
    QLabel* Label5;
    QLabel* Label6;
    // Below the levels: how often each right answer is used.
    QLabel* Label7;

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
