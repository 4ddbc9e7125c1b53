#pragma once

#include <QDate>
#include <QString>
#include <cstdint>
#include <functional>
#include <vector>

class QPagedPaintDevice;
class QPaintDevice;
class TMireloFile;

namespace print {

// What to put on paper: the file's header texts and the chosen records, with or without
// solutions, and the answer key.
struct PrintJob {
    const TMireloFile* file = nullptr;
    // Indexes into file->Records in the order they are printed; each is numbered by its
    // position in the file, so the sheet, the key and the editor name a question alike.
    std::vector<std::int32_t> records;
    bool solutions = true;
    bool answerKey = false;
    // The header's text when the file has no title (the file's name, say).
    QString fallbackTitle;
    QDate date = QDate::currentDate();
    // The pages to paint, from 1 (a printer's page range); 0 paints from the first or to
    // the last. Every page still counts the whole layout ("Seite 2 von 9").
    int fromPage = 0;
    int toPage = 0;
};

// The title each page's header shows: the file's, else the job's fallback.
QString SheetTitle(const PrintJob& job);

// A4 upright with the sheet's margins, for a device whose page is ours to choose (a PDF
// file); a printer keeps the page its dialog set.
void UseA4(QPagedPaintDevice& device);

// Lays the job out on the device's page and paints it. Returns how many pages the whole
// layout has, or 0 when the device cannot be painted on.
int PrintQuestions(QPagedPaintDevice& device, const PrintJob& job);
// The same on a device of one page's size that does not page itself: newPage is called
// before each page after the first.
int PrintQuestions(QPaintDevice& device, const std::function<void()>& newPage, const PrintJob& job);

}  // namespace print
