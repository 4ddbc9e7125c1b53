#include "print/PdfExport.h"

#include <QIODevice>
#include <QPdfWriter>
#include <exception>
#include <memory>

#include "print/QuestionSheet.h"
#include "questions/Errors.h"
#include "questions/FileIo.h"
#include "questions/Mircls.h"

namespace print {

namespace {

// Hands the PDF writer's bytes to a save's sink. The writer cannot take an exception, so the
// first failure is kept and thrown once painting is over.
class SinkDevice final : public QIODevice {
public:
    explicit SinkDevice(std::unique_ptr<FileSink> sink) : sink_(std::move(sink)) {
        open(QIODevice::WriteOnly);
    }

    void Finish() {
        if (error_) std::rethrow_exception(error_);
        sink_->Finish();
    }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 size) override {
        if (error_) return -1;
        try {
            sink_->Write(std::string_view(data, static_cast<std::size_t>(size)));
            return size;
        } catch (...) {
            error_ = std::current_exception();
            return -1;
        }
    }

private:
    std::unique_ptr<FileSink> sink_;
    std::exception_ptr error_;
};

}  // namespace

void WritePdf(std::string_view fileName, const PrintJob& job) {
    SinkDevice device(CreateFileSink(fileName));
    {
        QPdfWriter writer(&device);
        UseA4(writer);
        writer.setTitle(SheetTitle(job));
        writer.setCreator(QStringLiteral("Borvan"));
        if (PrintQuestions(writer, job) == 0)
            throw EInOutError(5);  // a writer that cannot paint: nothing was written
    }
    device.Finish();
}

}  // namespace print
