#pragma once

#include <QDialog>
#include <QSize>
#include <memory>
#include <utility>
#include <vector>

class QFrame;
class QLabel;
class QPushButton;
class TVeloraHotLabel;

namespace Ui {
class AboutBox;
}

// The information window: program name, version, the notices, the application icon and
// the link to the program's web page. Made once at start-up and shown again on each use.
class TAboutBox : public QDialog {
    Q_OBJECT
public:
    explicit TAboutBox(QWidget* parent = nullptr);
    ~TAboutBox() override;

    // The form's components under their form names.
    QFrame* Panel1;
    QLabel* ProgramIcon;
    QLabel* Comments;
    QLabel* Copyright;
    QLabel* Version;
    QLabel* ProductName;
    QFrame* Bevel1;
    QPushButton* Button1;
    QLabel* Label2;
    TVeloraHotLabel* VeloraHotLabel1;

public slots:
    // Runs once when the box is made: caption from the application title, the icon.
    void FormCreate();
    // The link was clicked: the desktop is asked to open the web page; nothing is reported.
    void Label1Click();

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // The version line, and every label grown to its text.
    void ShowTexts();
    std::unique_ptr<Ui::AboutBox> ui_;
    // The labels that fit their text, with their size as designed.
    std::vector<std::pair<QLabel*, QSize>> designed_;
};

// The one About box of the program; made by the program after the main window.
extern TAboutBox* AboutBox;
